#pragma once

#include <QString>

namespace Korvane::Compaction {

// Where the compacted copy is written first: the database path with "Save" after it.
QString copyPath(const QString& databasePath);

// Compacts the database file: a compacted copy is written beside it, checked, and only then moved
// into place as "Pacewell-Data.mdb" in the same folder, replacing the old file in one step. The
// database is never without a complete file. Throws AppError when the file is missing, a copy from
// an earlier run is in the way, or any step fails; the database is then left as it was.
void compact(const QString& databasePath);

} // namespace Korvane::Compaction
