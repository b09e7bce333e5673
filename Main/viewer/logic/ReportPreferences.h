#pragma once

#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace Korvane {

// The users' saved report options in Report_Preferences: one row per user and report name. Each
// report window keeps its own columns under its own report name and never touches another's row.
// Files written by older versions may hold several rows for one user and name: the first in the
// table's order is the saved one, and only it is replaced or cleared.
//
//     ReportPreferences preferences(Database::connection());
//     if (const auto saved = preferences.find(user, QStringLiteral("Data Entry WorkSheets"))) {
//         tick(saved->columns.value(QStringLiteral("Report_Measurement")).toInt() == 1);
//     }
class ReportPreferences
{
public:
    // Columns of a row as stored (a null as a null QVariant), in the order they are written.
    using Values = QVector<QPair<QString, QVariant>>;

    struct Row
    {
        qint64 key = 0;
        QVariantMap columns; // every column of the table
    };

    explicit ReportPreferences(const QSqlDatabase& db) : m_db(db) {}

    // The user's saved row under the report name (compared without regard to letter case).
    std::optional<Row> find(qint32 user, const QString& reportName) const;

    // Stores a row for the user and report name holding the values, with the table's other columns
    // unset, in place of the saved one: in one transaction, so that the saved row goes only when the
    // new one is stored. A column the table lacks is refused before anything changes.
    void replace(qint32 user, const QString& reportName, const Values& values);

    // Deletes the saved row; false when there was none.
    bool clear(qint32 user, const QString& reportName);

private:
    std::optional<qint64> savedKey(qint32 user, const QString& reportName) const;

    QSqlDatabase m_db;
};

} // namespace Korvane
