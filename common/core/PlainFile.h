#pragma once

#include <QByteArray>
#include <QString>

namespace Korvane::PlainFile {

// More than any settings file or list of working copies the program writes ever holds.
constexpr qint64 LargestOwnFile = 1024 * 1024;

// What reading one of the program's own small files found: its bytes, empty when it is missing.
struct Contents
{
    QByteArray bytes;
    // Why a file that is there was refused (not a regular file, too large, or not readable), in words:
    // "'<path>' is not a regular file". Empty when it was read or is missing.
    QString refusal;
};

// Reads the file whole when it is a regular file (a link to one counts) of at most `largest` bytes.
// A pipe, a device or a directory is never read, so that reading never waits for a writer, and no
// more than `largest` bytes and one are read from any file, so that an endless one ends the read.
Contents read(const QString& path, qint64 largest = LargestOwnFile);

// The same for a file already open under the handle (its position is moved).
Contents read(int handle, const QString& path, qint64 largest = LargestOwnFile);

// One of the program's own files opened for writing (or reading and writing): the handle, or -1 and
// why the file was refused, in words ("'<path>' is not a regular file").
struct Opened
{
    int handle = -1;
    QString refusal;
};

// Opens the file with the flags (O_CREAT and O_APPEND among them as wanted) without ever waiting for
// a pipe's reader or following a link: a pipe, a device, a folder or a link under the name is
// refused, and only a regular file is returned open.
Opened openOwn(const QString& path, int flags, unsigned mode = 0600);

// True while the path still names the file open under the handle: another process may have removed
// or replaced it since it was opened.
bool stillNamed(const QString& path, int handle);

} // namespace Korvane::PlainFile
