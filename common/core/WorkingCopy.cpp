#include "WorkingCopy.h"

#include "AppError.h"
#include "Deliverable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvane {
namespace {

constexpr int kAttempts = 16;

AppError failure(const QString& text)
{
    return AppError(ErrorNumber::ProviderFailure, text);
}

// A file that could not be written, with the system's reason.
AppError writeFailure(const QString& path, int error)
{
    return failure(QStringLiteral("Could not write '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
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

// Replaces a file's content with `content` and syncs it to the disk: 0, or the error that stopped it.
int replaceContent(int handle, const QByteArray& content)
{
    int error = ::ftruncate(handle, 0) == 0 ? 0 : errno;
    for (qsizetype done = 0; error == 0 && done < content.size();) {
        const ssize_t wrote = ::pwrite(handle, content.constData() + done, size_t(content.size() - done), done);
        if (wrote > 0) {
            done += wrote;
        } else if (wrote == 0) {
            error = ENOSPC; // the disk takes nothing more
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && ::fsync(handle) != 0) {
        error = errno;
    }
    return error;
}

// The journal of working copies: the path of each, written before the file is made and taken out
// once it is moved into place or removed, so that what a killed run left in any folder is known by
// name. It lies in the program's folder; every change is made under the journal's own lock.
class Journal
{
public:
    // Opens the journal under its lock; made when missing. A journal another run emptied and removed
    // meanwhile is opened afresh.
    Journal()
    {
        for (int attempt = 0; attempt < kAttempts && m_handle < 0; ++attempt) {
            const int handle = ::open(native(path()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (handle < 0) {
                return;
            }
            if (::flock(handle, LOCK_EX) == 0 && stillNamed(path(), handle)) {
                m_handle = handle;
            } else {
                ::close(handle);
            }
        }
    }
    ~Journal()
    {
        if (m_handle >= 0) {
            ::close(m_handle); // lets go of the lock
        }
    }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    static QString path() { return QDir(Deliverable::folder()).filePath(QStringLiteral("WorkingCopies.journal")); }

    QStringList paths() const
    {
        QByteArray bytes;
        if (m_handle >= 0 && ::lseek(m_handle, 0, SEEK_SET) == 0) {
            char buffer[4096];
            for (ssize_t got = 0; (got = ::read(m_handle, buffer, sizeof buffer)) > 0;) {
                bytes.append(buffer, got);
            }
        }
        // Only whole entries count: a write the disk cut short may end in part of a path, which can
        // name another file, one of the user's among them.
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
        return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Best effort: a journal that cannot be written leaves the copy to the clean-up of its folder.
    // An empty journal is removed, so that the folder holds it only while it names a file.
    void write(const QStringList& paths) const
    {
        if (m_handle >= 0 && paths.isEmpty()) {
            QFile::remove(path());
            return;
        }
        if (m_handle >= 0) {
            replaceContent(m_handle, (paths.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        }
    }

    static void add(const QString& copy)
    {
        const Journal journal;
        journal.write(journal.paths() << copy);
    }
    static void drop(const QString& copy)
    {
        if (!QFileInfo::exists(path())) {
            return;
        }
        const Journal journal;
        QStringList paths = journal.paths();
        if (paths.removeAll(copy) > 0) {
            journal.write(paths);
        }
    }

private:
    int m_handle = -1;
};

// The mode a working copy is made with: owner-only, or that of any new file of the user's (the
// user's file-creation mask applies).
mode_t modeFor(WorkingCopy::Access access)
{
    return access == WorkingCopy::Access::OwnerOnly ? S_IRUSR | S_IWUSR
                                                    : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
}

// Gives a copy shared like its target the target's permissions, when there is a target; its owner
// keeps reading and writing it, so that a later run can still remove it.
void shareLike(int handle, const QString& target)
{
    struct stat existing = {};
    if (::stat(native(target).constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(handle, (existing.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) | S_IRUSR | S_IWUSR);
    }
}

} // namespace

WorkingCopy::WorkingCopy(const QString& path, Naming naming, Access access) : m_naming(naming)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (int attempt = 0; attempt < kAttempts && m_handle < 0; ++attempt) {
        m_path =
            naming == Naming::Beside ? absolute + QLatin1Char('.') + randomPart() + QStringLiteral(".part") : absolute;
        if (naming == Naming::Fixed) {
            removeLeftovers(m_path, Naming::Fixed);
        }
        Journal::add(m_path);
        const int handle = ::open(native(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, modeFor(access));
        if (handle < 0) {
            const int reason = errno;
            Journal::drop(m_path); // the name is another file's, or nothing was made
            if (reason == EEXIST) {
                continue;
            }
            throw writeFailure(m_path, reason);
        }
        // A run clearing leftovers may have taken the new file for one before it was locked.
        if (lock(handle) && stillNamed(m_path, handle)) {
            m_handle = handle;
            if (access == Access::LikeTarget && naming == Naming::Beside) {
                shareLike(handle, absolute);
            }
        } else {
            ::close(handle);
            Journal::drop(m_path);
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
        Journal::drop(m_path);
    }
}

void WorkingCopy::write(const QByteArray& content)
{
    if (const int error = replaceContent(m_handle, content); error != 0) {
        throw writeFailure(m_path, error);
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
    Journal::drop(m_path);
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

void WorkingCopy::removeJournalled()
{
    if (!QFileInfo::exists(Journal::path())) {
        return;
    }
    const Journal journal;
    QStringList kept;
    for (const QString& copy : journal.paths()) {
        removeUnlessHeld(copy, Naming::Fixed);
        if (QFileInfo::exists(copy)) {
            kept << copy; // a running copy's
        }
    }
    journal.write(kept);
}

QString WorkingCopy::journalPath()
{
    return Journal::path();
}

} // namespace Korvane
