#pragma once

#include <QString>

namespace Korvane::Compaction {

// Where the compacted copy is written first: the database path with "Save" after it.
QString copyPath(const QString& databasePath);

// Compacts the database file: a compacted copy is written beside it (for the owner alone), checked,
// and only then moved into place as "Pacewell-Data.mdb" in the same folder, replacing the old file in
// one step. A path that is a link is followed: the file it leads to is compacted and replaced under
// its own name in its own folder, and the link stays. The database is never without a complete file.
// A file that is not a Korvane database this program knows is left exactly as it is. A copy that a
// killed compaction left is removed first. Throws AppError, saying why, when the file is missing or
// refused, another instance is compacting, or any step fails; the file is then left as it was.
void compact(const QString& databasePath);
// The check compact() begins with: the file is there and is a Korvane database; it is only read.
void check(const QString& databasePath);

} // namespace Korvane::Compaction
