#pragma once

#include "core/Database.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Korvane::StoredNames {

// What a name typed into a library window is stored as: without the blanks around it, cut to the
// column's width (and without blanks the cut leaves at its end).
QString stored(const QString& typed, int width);

// How a stored name is listed: a null as the empty name, anything else without the blanks around it.
QString listed(const QVariant& value);

// Whether two listed names stand for one entry: letter case does not count.
bool same(const QString& a, const QString& b);

// The form under which same() names are equal: for sets of listed names.
QString key(const QString& listed);

// An insert of rows into one of the program's own tables, prepared once for many rows.
class Inserter
{
public:
    Inserter(const QSqlDatabase& db, const char* table, const QList<const char*>& columns);
    void add(const QVariantList& values);

private:
    Sql::Prepared m_insert;
};

// Appends the name unless the list already holds it (letter case not counting).
void addDistinct(QStringList& names, const QString& name);

// One column of a row and the listed name it must hold.
struct Match
{
    const char* column;
    QString name;
};

// The rowids of the user's rows of a table whose columns hold the names, oldest row first.
// Table and column names come from the program's own tables, never from what a user typed.
QList<qint64> rowsHolding(const QSqlDatabase& db, const char* table, const char* ownerColumn, qint32 user,
                          const QList<Match>& matches);

// Deletes rows of a table by rowid.
void deleteRows(const QSqlDatabase& db, const char* table, const QList<qint64>& rowids);

// An identifier of the program's own tables, quoted for SQL.
QString quoted(const char* identifier);

} // namespace Korvane::StoredNames
