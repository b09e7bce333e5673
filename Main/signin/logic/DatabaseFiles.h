#pragma once

#include "core/AppError.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

namespace Korvane {
class WorkingCopy;
}

namespace Korvane::DatabaseFiles {

// The steps by which a database file is copied and put in place safely: a copy is written with
// VACUUM INTO (a consistent snapshot, even while other connections write) into a working copy
// beside its target (core/WorkingCopy.h), checked, and moved over its target in one rename, so that
// the target is always either the old file or the whole new one. Copies are the owner's alone.
// Every step throws AppError when it fails.

// Runs the work; a disk that refuses one of its writes is told in the words of what was being
// written, for the folder given, whichever file SQLite was writing there.
void refusalsTold(RefusedWrite what, const QString& folder, const std::function<void()>& work);

// Writes a consistent copy of the open database to the path, which must not exist or be empty. A
// disk that refuses the copy is told in the words of what the copy is.
void vacuumInto(const QSqlDatabase& db, const QString& path, RefusedWrite what = RefusedWrite::Change);

// Opens the copy at the path under a connection of its own and runs SQLite's integrity check on it. The
// copy holds what the database it was made from holds: damage found in it is that database's, which is
// then marked damaged (DatabaseDamage) and told as damaged, under the database's own name.
void checkIntegrity(const QString& path, const QString& database);

// Refuses when a write-ahead log lies beside the file once the program's connections to it are
// closed: another program's connection has it open, and a file moved in under it would be damaged
// by that log.
void checkNotInUse(const QString& path, const QString& refusal);

// Opens again the connections of the names to the file (those Database::closeEvery closed), as far
// as it can: after the file stayed in place. Never throws.
void reopen(const QString& path, const QStringList& names, bool writeAheadLog);

// Writes a checked copy of the open database to the target: the copy is made under a working name
// beside the target and moved into place only when complete, so that a failed copy never leaves part
// of a file under the target's name. A file of that name is replaced. What killed copies left behind
// is removed before and after, as far as the journal of working copies names it: no other file
// beside the target is touched, whatever its name.
void writeCopy(const QSqlDatabase& db, const QString& target, RefusedWrite what = RefusedWrite::Change);
// The two halves of writeCopy(), for a copy that is to be put in place only once later steps allowed
// it: the checked copy under its working name beside the target (removed when it goes unplaced), and
// its move over the target, after which what killed copies of the database's left is removed.
std::unique_ptr<WorkingCopy> checkedCopy(const QSqlDatabase& db, const QString& target,
                                         RefusedWrite what = RefusedWrite::Change);
void putInPlace(std::unique_ptr<WorkingCopy> copy, const QString& target);
// A copy of the file at the source, byte for byte, under its working name beside the target: for a
// damaged database, kept as it lies once no connection has it open, where SQLite cannot copy it.
std::unique_ptr<WorkingCopy> plainCopy(const QString& source, const QString& target, RefusedWrite what);

// Removes what killed runs left beside the database: the working copies of a backup, a restore, a
// compaction, a schema change or a new database. Files that a running instance is
// writing, and files of any other name, are left alone; what the journal of working copies names and
// is not a working copy is logged. Returns why that journal could not be read, in words for the user
// (empty when it was read or there is none). Never throws.
QString removeLeftovers(const QString& databasePath);

} // namespace Korvane::DatabaseFiles
