#pragma once

#include "AppError.h"

#include <QSqlDatabase>
#include <QStringList>

// The numbers a database gives its new records. A table declared AUTOINCREMENT numbers its next record
// one past the larger of its counter (in sqlite_sequence) and its largest record's number, and takes no
// record at all once that is the last number there is: SQLite then reports the database full, whatever
// room the disk has.
namespace Korvane::RecordCounters {

// Two lines, far apart, so that a file taken up is never refused later for the records the program saved
// in it: numbers closer than kRoomKept to the last one are running short, which the family is told at the
// start, while the file is still taken; only records closer than kRoomNeeded to the last one, fewer
// numbers than a session of saves could use, make a file refused. No household saves the records between
// the two.
constexpr qint64 kRoomKept = 1'000'000'000;
constexpr qint64 kRoomNeeded = 1'000'000;

struct Examined
{
    // Tables whose records carry numbers at the end of the range: no new record can be numbered there.
    QStringList full;
    // Tables whose counter is at the end of the range (where it runs ahead of their largest record's
    // number), below their largest record's number or not a number at all: mend() sets it to the largest
    // record's number, which changes no record.
    QStringList mendable;
    // Tables, not full, whose records or counters, once mended, number within kRoomKept of the last number.
    QStringList runningShort;
};

// Reads the counters and the largest record numbers of a database of the program's schema; writes
// nothing. Throws AppError when they cannot be read.
Examined examine(const QSqlDatabase& db);
// Sets the counters of the tables to their largest record's number (0 for a table without records), in
// one transaction.
void mend(const QSqlDatabase& db, const QStringList& tables);
// Why a database takes no further record: a table can number none (its counter or its largest
// record's number is the last there is), or the file holds the most pages its connection lets it have.
enum class Full
{
    No, // as far as can be read
    Numbers,
    Pages,
};
Full fullness(const QSqlDatabase& db) noexcept;

// Why a file whose tables are full cannot take more records, as a clause: "its records in ExersiseLog
// already carry the last numbers there are, so no new record could be saved there".
QString fullReason(const QStringList& tables);
// The refusal of the database at the path at the start.
AppError refusedAtTheStart(const QString& path, const QStringList& tables);
// What the program tells once it has mended the counters of the database at the path.
QString mendedWords(const QString& path, const QStringList& tables);
// What the program tells at the start of a database whose tables' numbers are running short.
QString runningShortWords(const QString& path, const QStringList& tables);
// A save refused because the database at the path takes no further record, for the reason given.
AppError noMoreRecords(const QString& path, Full why = Full::Numbers);

} // namespace Korvane::RecordCounters
