/*
 * Reads, replaces and deletes a user's row in Report_Preferences. The lookups share one rule, the
 * lowest rowid for the user and report name, so find and savedKey settle on the same row. Both
 * writing methods look the key up inside their own transaction and delete by that key, which
 * leaves other rows of the same name alone. replace checks its column names against the live table
 * before the transaction starts.
 */
#include "ReportPreferences.h"

#include "core/UserPresence.h"

#include "core/Database.h"

#include <QSqlRecord>
#include <QStringList>

namespace Korvane {
namespace {

const QString kTable = QStringLiteral("Report_Preferences");

// Column names can't be bound as parameters, so they go into the SQL as quoted identifiers with
// inner quotes doubled: a"b becomes "a""b".
QString quoted(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

std::optional<qint64> ReportPreferences::savedKey(qint32 user, const QString& reportName) const
{
    const QVariant key = Sql::scalar(QStringLiteral("SELECT rowid FROM Report_Preferences WHERE Report_TraineeId = ? "
                                                    "AND Report_Name = ? ORDER BY rowid LIMIT 1"),
                                     {user, reportName}, m_db);
    if (!key.isValid()) {
        return std::nullopt;
    }
    return key.toLongLong();
}

std::optional<ReportPreferences::Row> ReportPreferences::find(qint32 user, const QString& reportName) const
{
    Sql::Query query = Sql::exec(QStringLiteral("SELECT rowid AS Saved_Key, * FROM Report_Preferences WHERE "
                                                "Report_TraineeId = ? AND Report_Name = ? ORDER BY rowid LIMIT 1"),
                                 {user, reportName}, m_db);
    if (!query.next()) {
        return std::nullopt;
    }
    Row row;
    const QSqlRecord record = query.record();
    row.key = record.value(0).toLongLong();
    // Field 0 is the Saved_Key alias, so the map starts at field 1 and holds the table's own
    // columns. Its keys are case-sensitive: look a column up in the spelling the table uses.
    for (int i = 1; i < record.count(); ++i) {
        row.columns.insert(record.fieldName(i), record.value(i));
    }
    return row;
}

void ReportPreferences::replace(qint32 user, const QString& reportName, const Values& values)
{
    // The table's own column list, against which the caller's names are checked.
    const QSqlRecord table = m_db.record(kTable);
    QStringList columns{QStringLiteral("Report_TraineeId"), QStringLiteral("Report_Name")};
    QVariantList bound{user, reportName};
    for (const auto& [column, value] : values) {
        // Starting the list with the two key columns makes this test also refuse a value for
        // either of them, as well as a column given twice in different letter case.
        if (!table.contains(column) || columns.contains(column, Qt::CaseInsensitive)) {
            throw AppError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("\"%1\" is not a column of the report preferences to set.").arg(column));
        }
        columns << column;
        bound << value;
    }
    QStringList quotedColumns;
    for (const QString& column : columns) {
        quotedColumns << quoted(column);
    }
    // One mark per column: for four columns "?, ?, ?, ?, " loses its last two characters and ends
    // in a question mark.
    const QString marks = QStringLiteral("?, ").repeated(columns.size()).chopped(2);

    Transaction transaction(m_db);
    UserPresence::require(m_db, user);
    if (const std::optional<qint64> saved = savedKey(user, reportName)) {
        Sql::exec(QStringLiteral("DELETE FROM Report_Preferences WHERE rowid = ?"), {*saved}, m_db);
    }
    // The names and the bound values were appended in pairs, so the nth mark belongs to the nth
    // column.
    Sql::exec(QStringLiteral("INSERT INTO Report_Preferences (%1) VALUES (%2)").arg(quotedColumns.join(", "), marks),
              bound, m_db);
    transaction.commit();
}

bool ReportPreferences::clear(qint32 user, const QString& reportName)
{
    Transaction transaction(m_db);
    const std::optional<qint64> saved = savedKey(user, reportName);
    if (saved) {
        Sql::exec(QStringLiteral("DELETE FROM Report_Preferences WHERE rowid = ?"), {*saved}, m_db);
    }
    transaction.commit();
    return saved.has_value();
}

} // namespace Korvane
