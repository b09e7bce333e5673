#pragma once

#include <QString>

namespace Korvane::Compaction {

// Compacts the database file where it is and under its own name, whatever name and folder the path
// gives it: a compacted copy is written beside it under a working name of the program's own (for the
// owner alone), checked, and only then moved over the file in one step. A path that is a link is
// followed: the file it leads to is compacted and replaced in its own folder, and the link stays. The
// database is never without a complete file, no file is renamed, and no file beside it is touched but
// the working copy the compaction made itself. A file that is not a Korvane database this program knows
// is left exactly as it is. Throws AppError, saying why, when the file is missing or refused, another
// instance is compacting, or any step fails; the file is then left as it was.
void compact(const QString& databasePath);
// The check compact() begins with: the file is there and is a Korvane database; it is only read.
void check(const QString& databasePath);

} // namespace Korvane::Compaction
