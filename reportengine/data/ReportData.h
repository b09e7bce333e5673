#pragma once

#include "template/ReportExpression.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace Korvane::Reporting {

class Report;

// The database connections of one printing: the program's shared connection for its own file
// (or a table never located), a read-only connection for any other file, closed at the end.
class ReportConnections
{
public:
    ReportConnections() = default;
    ~ReportConnections();
    ReportConnections(const ReportConnections&) = delete;
    ReportConnections& operator=(const ReportConnections&) = delete;

    QSqlDatabase forPath(const QString& databasePath);

private:
    QHash<QString, QString> m_opened; // canonical path -> connection name
};

namespace ReportData {

// The statement that reads a report's rows: its columns, its conditions and the links to the
// report that holds it (column = value), every value bound. The names come from the template,
// which admits only plain names.
QString selectStatement(const Report& report, const QStringList& columns,
                        const QVector<QPair<QString, QVariant>>& links, QVariantList* values);

// The rows of the report's table, with the template's rows filter applied.
RowSet fetch(const Report& report, ReportConnections& connections, const QVector<QPair<QString, QVariant>>& links = {});

// Runs the statement without reading a row: fails as the printing would.
void check(const Report& report, const QSqlDatabase& db);

// A value as it is bound: dates as ISO text.
QVariant bindable(const QVariant& value);

} // namespace ReportData
} // namespace Korvane::Reporting
