#include "WorkingCopy.h"

#include "AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvane {
namespace {

constexpr int kAttempts = 16;

AppError failure(const QString& text)
{
    return AppError(ErrorNumber::ProviderFailure, text);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The lock a working copy carries while it is in use: on its first byte, which SQLite never locks,
// and held by the open file itself, so that SQLite opening and closing the file leaves it alone.
bool lock(int handle)
{
    struct flock region = {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    region.l_start = 0;
    region.l_len = 1;
    return ::fcntl(handle, F_OFD_SETLK, &region) == 0;
}

// True while the path still names the file open under the handle.
bool stillNamed(const QString& path, int handle)
{
    struct stat named = {};
    struct stat held = {};
    return ::stat(native(path).constData(), &named) == 0 && ::fstat(handle, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

QString randomPart()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 6; ++i) {
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    }
    return part;
}

// The files in the path's folder whose names begin with the path's name and go on as one of the
// endings allows.
QStringList namesBeginningWith(const QString& path, const QRegularExpression& endings)
{
    const QFileInfo info(path);
    QStringList found;
    const QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(info.fileName()) && endings.match(name.mid(info.fileName().size())).hasMatch()) {
            found << info.dir().filePath(name);
        }
    }
    return found;
}

// The endings of the files beside a working copy under its name that are its own: what SQLite
// writes beside a database, and under a name of our own making also the copy a schema change keeps
// of it (with that copy's own working copy).
const QRegularExpression& besideIt(WorkingCopy::Naming naming)
{
    static const QRegularExpression sqliteFiles(QStringLiteral("^(-journal|-wal|-shm)?$"));
    static const QRegularExpression keptCopies(
        QStringLiteral("^(\\.v\\d+\\.bak(\\.[A-Za-z0-9]{6}\\.part)?)?(-journal|-wal|-shm)?$"));
    return naming == WorkingCopy::Naming::Fixed ? sqliteFiles : keptCopies;
}

// Removes the files beside a working copy under its name that are its own.
void removeOwnFilesBeside(const QString& path, WorkingCopy::Naming naming)
{
    for (const QString& file : namesBeginningWith(path, besideIt(naming))) {
        if (file != path) {
            QFile::remove(file);
        }
    }
}

// Removes a working copy and its own files beside it, unless a running copy holds it.
void removeUnlessHeld(const QString& path, WorkingCopy::Naming naming)
{
    const int handle = ::open(native(path).constData(), O_RDWR | O_CLOEXEC);
    if (handle < 0 && errno != ENOENT) {
        return; // not a file of ours to touch
    }
    if (handle >= 0 && !lock(handle)) {
        ::close(handle); // in use by a running copy
        return;
    }
    removeOwnFilesBeside(path, naming);
    if (handle >= 0) {
        QFile::remove(path);
        ::close(handle);
    }
}

} // namespace

WorkingCopy::WorkingCopy(const QString& path, Naming naming) : m_naming(naming)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (int attempt = 0; attempt < kAttempts && m_handle < 0; ++attempt) {
        m_path =
            naming == Naming::Beside ? absolute + QLatin1Char('.') + randomPart() + QStringLiteral(".part") : absolute;
        if (naming == Naming::Fixed) {
            removeLeftovers(m_path, Naming::Fixed);
        }
        const int handle = ::open(native(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (handle < 0) {
            if (errno == EEXIST) {
                continue;
            }
            throw failure(QStringLiteral("Could not write '%1': %2").arg(m_path, systemError()));
        }
        // A run clearing leftovers may have taken the new file for one before it was locked.
        if (lock(handle) && stillNamed(m_path, handle)) {
            m_handle = handle;
        } else {
            ::close(handle);
        }
    }
    if (m_handle < 0) {
        throw failure(
            QStringLiteral("The file '%1' is in the way: another run of Korvane is using it, or it cannot be removed.")
                .arg(m_path));
    }
}

WorkingCopy::~WorkingCopy()
{
    if (m_handle >= 0) {
        removeOwnFilesBeside(m_path, m_naming);
        QFile::remove(m_path);
        ::close(m_handle);
    }
}

void WorkingCopy::moveOver(const QString& target, const QString& failureText)
{
    std::error_code error;
    std::filesystem::rename(native(m_path).toStdString(), native(target).toStdString(), error);
    if (error) {
        throw failure(QStringLiteral("%1: %2").arg(failureText, QString::fromStdString(error.message())));
    }
    // What SQLite left beside the copy under its old name goes with it.
    removeOwnFilesBeside(m_path, m_naming);
    ::close(m_handle);
    m_handle = -1;
}

void WorkingCopy::removeLeftovers(const QString& target, Naming naming)
{
    const QString absolute = QFileInfo(target).absoluteFilePath();
    if (naming == Naming::Fixed) {
        removeUnlessHeld(absolute, naming);
        return;
    }
    // "<target>.XXXXXX.part" and its own files beside it, even when it is gone itself.
    static const QRegularExpression ours(QStringLiteral("^\\.[A-Za-z0-9]{6}\\.part"));
    QStringList copies;
    for (const QString& file : namesBeginningWith(absolute, ours)) {
        const QString copy = file.left(absolute.size() + 12);
        if (!copies.contains(copy) && besideIt(naming).match(file.mid(copy.size())).hasMatch()) {
            copies << copy;
        }
    }
    for (const QString& copy : copies) {
        removeUnlessHeld(copy, naming);
    }
}

} // namespace Korvane
