#pragma once

#include "AppError.h"

#include <QSqlDatabase>
#include <QStringList>

// The numbers a database gives its new records. A table declared AUTOINCREMENT numbers its next record
// one past the larger of its counter (in sqlite_sequence) and its largest record's number, and takes no
// record at all once that is the last number there is: SQLite then reports the database full, whatever
// room the disk has.
namespace Korvane::RecordCounters {

// Numbers closer than this to the last one are at the end of their range: no household saves so many
// records.
constexpr qint64 kRoomKept = 1'000'000'000;

struct Examined
{
    // Tables whose records carry numbers at the end of the range: no new record can be numbered there.
    QStringList full;
    // Tables whose counter is at the end of the range, below their largest record's number or not a
    // number at all: mend() sets it to the largest record's number, which changes no record.
    QStringList mendable;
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
// A save refused because the database at the path takes no further record, for the reason given.
AppError noMoreRecords(const QString& path, Full why = Full::Numbers);

} // namespace Korvane::RecordCounters
