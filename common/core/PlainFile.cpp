#include "PlainFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvane::PlainFile {
namespace {

// Why the file was refused, in words: "'<path>' is not a regular file".
QString inWords(const QString& path, const QString& why)
{
    return QStringLiteral("'%1' %2").arg(QDir::toNativeSeparators(path), why);
}

Contents refused(const QString& path, const QString& why)
{
    return {{}, inWords(path, why)};
}

QString systemReason(int error)
{
    return QStringLiteral("could not be read: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

Contents read(const QString& path, qint64 largest)
{
    // Opening a pipe without waiting for a writer; what is not a regular file is refused unread.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        return error == ENOENT ? Contents{} : refused(path, systemReason(error));
    }
    Contents contents = read(handle, path, largest);
    ::close(handle);
    return contents;
}

Contents read(int handle, const QString& path, qint64 largest)
{
    struct stat status = {};
    if (::fstat(handle, &status) != 0) {
        return refused(path, systemReason(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refused(path, QStringLiteral("is not a regular file"));
    }
    const QString tooLarge =
        QStringLiteral("is larger than %1 KB, more than Korvane ever writes there").arg(largest / 1024);
    if (status.st_size > largest) {
        return refused(path, tooLarge);
    }
    if (::lseek(handle, 0, SEEK_SET) != 0) {
        return refused(path, systemReason(errno));
    }
    // The size the system reports may be wrong (a file of the system's own) or grow meanwhile: the
    // read stops one byte past the largest.
    QByteArray bytes;
    char buffer[16384];
    while (bytes.size() <= largest) {
        const ssize_t part =
            ::read(handle, buffer, size_t(std::min<qint64>(sizeof buffer, largest + 1 - bytes.size())));
        if (part > 0) {
            bytes.append(buffer, part);
        } else if (part == 0) {
            break;
        } else if (errno != EINTR) {
            return refused(path, systemReason(errno));
        }
    }
    if (bytes.size() > largest) {
        return refused(path, tooLarge);
    }
    return {bytes, {}};
}

Opened openOwn(const QString& path, int flags, unsigned mode)
{
    const int handle =
        ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode));
    if (handle < 0) {
        const int error = errno;
        return {-1, inWords(path, error == ELOOP ? QStringLiteral("is a link, not a regular file")
                                                 : QStringLiteral("could not be opened: %1")
                                                       .arg(QString::fromLocal8Bit(std::strerror(error))))};
    }
    struct stat status = {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return {-1, inWords(path, QStringLiteral("is not a regular file"))};
    }
    return {handle, {}};
}

bool stillNamed(const QString& path, int handle)
{
    struct stat named = {};
    struct stat held = {};
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(handle, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

} // namespace Korvane::PlainFile
