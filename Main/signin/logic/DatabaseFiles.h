#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Korvane::DatabaseFiles {

// The steps by which a database file is copied and put in place safely: a copy is written with
// VACUUM INTO (a consistent snapshot, even while other connections write), checked, and moved over
// its target in one rename, so that the target is always either the old file or the whole new one.
// Every step throws AppError when it fails.

// Writes a consistent copy of the open database to the path, which must not exist or be empty.
void vacuumInto(const QSqlDatabase& db, const QString& path);

// Opens the file under a connection of its own and runs SQLite's integrity check on it.
void checkIntegrity(const QString& path);

// Refuses when a write-ahead log lies beside the file: some connection still has it open, and a
// file moved in under it would be damaged by that log.
void checkNotInUse(const QString& path, const QString& refusal);

// Moves a file over another in one step; the target is replaced whole or not at all.
void moveIntoPlace(const QString& from, const QString& to, const QString& failureText);

// Writes a checked copy of the open database to the target: the copy is made under a temporary name
// beside the target and moved into place only when complete, so that a failed copy never leaves part
// of a file under the target's name. A file of that name is replaced.
void writeCopy(const QSqlDatabase& db, const QString& target);

// A new empty file with a name of its own beside the target, for a copy to be written into; the
// caller removes it when the copy is not moved into place.
QString reserveBeside(const QString& target);

} // namespace Korvane::DatabaseFiles
