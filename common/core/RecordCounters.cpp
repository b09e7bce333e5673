#include "RecordCounters.h"

#include "Database.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace Korvane::RecordCounters {
namespace {

constexpr qint64 kLastNumber = std::numeric_limits<qint64>::max();
constexpr qint64 kShortFrom = kLastNumber - kRoomKept;
constexpr qint64 kEndOfRange = kLastNumber - kRoomNeeded;

// A table numbered by AUTOINCREMENT: its largest record's number and each counter sqlite_sequence
// holds for it.
struct Table
{
    QString name;
    qint64 largest = 0;
    struct Counter
    {
        bool whole = false; // stored as a whole number
        qint64 value = 0;   // as SQLite reads it to number a record
    };
    QList<Counter> counters;
};

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QList<Table> tablesOf(const QSqlDatabase& db)
{
    QList<Table> tables;
    Sql::Query names = Sql::exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND "
                                                "sql LIKE '%AUTOINCREMENT%' ORDER BY name"),
                                 {}, db);
    while (names.next()) {
        tables.append({names.value(0).toString(), 0, {}});
    }
    if (tables.isEmpty()) {
        return tables; // and no sqlite_sequence
    }
    for (Table& table : tables) {
        table.largest =
            Sql::scalar(QStringLiteral("SELECT max(rowid) FROM main.%1").arg(quoted(table.name)), {}, db).toLongLong();
        Sql::Query counters = Sql::exec(QStringLiteral("SELECT typeof(seq) = 'integer', CAST(seq AS INTEGER) FROM "
                                                       "main.sqlite_sequence WHERE name = ?"),
                                        {table.name}, db);
        while (counters.next()) {
            table.counters.append({counters.value(0).toBool(), counters.value(1).toLongLong()});
        }
    }
    return tables;
}

QString listed(const QStringList& tables)
{
    return tables.join(QStringLiteral(", "));
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

Examined examine(const QSqlDatabase& db)
{
    Examined found;
    for (const Table& table : tablesOf(db)) {
        if (table.largest > kEndOfRange) {
            found.full << table.name;
            continue;
        }
        // The numbers the table goes on from: its counter's, or its largest record's where the counter
        // is mended to that.
        qint64 next = table.largest;
        for (const Table::Counter& counter : table.counters) {
            if (!counter.whole || counter.value < table.largest ||
                (counter.value > kShortFrom && counter.value > table.largest)) {
                found.mendable << table.name;
                next = table.largest;
                break;
            }
            next = std::max(next, counter.value);
        }
        if (next > kShortFrom) {
            found.runningShort << table.name;
        }
    }
    return found;
}

void mend(const QSqlDatabase& db, const QStringList& tables)
{
    Transaction transaction(db);
    for (const QString& table : tables) {
        Sql::exec(QStringLiteral("UPDATE main.sqlite_sequence SET seq = (SELECT coalesce(max(rowid), 0) FROM main.%1) "
                                 "WHERE name = ?")
                      .arg(quoted(table)),
                  {table}, db);
    }
    transaction.commit();
}

Full fullness(const QSqlDatabase& db) noexcept
{
    // The reading fails the way the save did when the database cannot be read either; it is not told again.
    thread_local bool reading = false;
    if (reading) {
        return Full::No;
    }
    reading = true;
    Full why = Full::No;
    try {
        for (const Table& table : tablesOf(db)) {
            bool last = table.largest == kLastNumber;
            for (const Table::Counter& counter : table.counters) {
                last = last || counter.value == kLastNumber;
            }
            if (last) {
                why = Full::Numbers;
            }
        }
        if (why == Full::No && Sql::scalar(QStringLiteral("PRAGMA main.page_count"), {}, db).toLongLong() >=
                                   Sql::scalar(QStringLiteral("PRAGMA main.max_page_count"), {}, db).toLongLong()) {
            why = Full::Pages;
        }
    } catch (...) {
        why = Full::No;
    }
    reading = false;
    return why;
}

QString fullReason(const QStringList& tables)
{
    return QStringLiteral("its records in %1 already carry the last numbers there are, so no new record could be "
                          "saved there")
        .arg(listed(tables));
}

AppError refusedAtTheStart(const QString& path, const QStringList& tables)
{
    return AppError(ErrorNumber::NoMoreRecords,
                    QStringLiteral("The Korvane database '%1' cannot take more records: %2. It has been left "
                                   "untouched. To go on, copy a backup of it from before this (a file ending in .pcw) "
                                   "over it under the same name, then start Korvane again.")
                        .arg(shown(path), fullReason(tables)));
}

QString mendedWords(const QString& path, const QStringList& tables)
{
    return QStringLiteral("The Korvane database '%1' numbered its new records in %2 at the end of the numbers there "
                          "are, or behind the records it holds, so that no more records could have been saved there. "
                          "Korvane has set the numbering to follow the last record; no record was changed.")
        .arg(shown(path), listed(tables));
}

QString runningShortWords(const QString& path, const QStringList& tables)
{
    return QStringLiteral("The Korvane database '%1' is running short of the numbers it gives new records in %2. "
                          "Korvane goes on saving your records there for a long while yet; to be safe, make a backup "
                          "now with Utility > Backup / Restore.")
        .arg(shown(path), listed(tables));
}

AppError noMoreRecords(const QString& path, Full why)
{
    const bool pages = why == Full::Pages;
    const QString cause = pages ? QStringLiteral("it holds the most pages it may have")
                                : QStringLiteral("the numbers it gives new records have run out");
    const QString remedy = pages ? QStringLiteral("End Korvane and start it again; where that does not help, restore "
                                                  "your latest backup with Utility > Backup / Restore.")
                                 : QStringLiteral("End Korvane and start it again, which sets the numbering right "
                                                  "where that changes no record; where it cannot, restore your latest "
                                                  "backup with Utility > Backup / Restore.");
    return AppError(ErrorNumber::NoMoreRecords,
                    QStringLiteral("The Korvane database '%1' cannot take more records: %2, so this change was not "
                                   "saved and the data there is as it was. Room on the disk does not help. %3")
                        .arg(shown(path), cause, remedy));
}

} // namespace Korvane::RecordCounters
