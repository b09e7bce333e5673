#pragma once

#include <QString>

namespace Korvane::DatabasePath {

// The file a database path names: the path itself, or, for a symbolic link, the file the link leads
// to (through every link on the way), as an absolute path. The program works on that file: it is
// written, compacted and replaced in its own folder under its own name, and the link stays a link.
// A link that leads nowhere is returned as it stands, for missing() to name.
QString followed(const QString& path);

// Why no database file can be opened under the path, in words that name it: a missing folder, a file
// where a folder on the way should be, a folder Korvane may not look into, a folder in the file's
// place, a link to nothing, something that is not a file, or a missing file ("Could not find file
// '<path>'."). Empty when a regular file is there (through links).
QString missing(const QString& path);

// Why the program cannot work on the database at the path because the folder that holds it may not be
// written, in words that name the folder; empty when the folder may be written.
QString readOnlyFolder(const QString& path);

} // namespace Korvane::DatabasePath
