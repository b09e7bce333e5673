#pragma once

#include <QString>

namespace Korvane::FreePages {

// Whether the list of free pages that the header of an SQLite file names (its bytes 32 to 39) is one
// SQLite can take new pages from: its count below the file's pages, each of its pages within the file,
// and as many of them as the header counts. A list that leads outside the file would make a later
// save fail on a damaged file. Read from the file's pages, a few of them, without SQLite; for a file
// that holds its whole content (no log beside it). True for a file too short or too odd to have a
// list at all, which the other checks tell.
bool listSound(const QString& path);

} // namespace Korvane::FreePages
