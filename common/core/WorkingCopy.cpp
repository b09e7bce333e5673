#include "WorkingCopy.h"

#include "AppError.h"
#include "Deliverable.h"
#include "PlainFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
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

// A disk that is full or read-only, or a folder the program may not write, as every refused write is
// told: for the folder of the file at the path. Nothing for any other error.
std::optional<AppError> refusedStorage(const QString& path, int error)
{
    const QString folder = QFileInfo(path).absolutePath();
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return storageRefused(StorageProblem::Full, folder);
    case EROFS:
    case EACCES:
        return storageRefused(StorageProblem::ReadOnly, folder);
    default:
        return std::nullopt;
    }
}

// A file that could not be written, with the system's reason.
AppError writeFailure(const QString& path, int error)
{
    if (std::optional<AppError> refused = refusedStorage(path, error)) {
        return *refused;
    }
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

// The ending a working copy named beside its target adds to the target's name: ".XXXXXX.part".
constexpr QLatin1String kPartEnding("\\.[A-Za-z0-9]{6}\\.part");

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

// Which of the files beside a working copy under its name are taken as its own.
enum class OwnFiles
{
    OfSqlite,      // what SQLite writes beside a database
    AndKeptCopies, // also the copy a schema change keeps of it (with that copy's own working copy)
};

// The endings of the files beside a working copy under its name that are its own.
const QRegularExpression& besideIt(OwnFiles own)
{
    static const QRegularExpression sqliteFiles(QStringLiteral("^(-journal|-wal|-shm)?$"));
    static const QRegularExpression keptCopies(
        QStringLiteral("^(\\.v\\d+\\.bak(%1)?)?(-journal|-wal|-shm)?$").arg(kPartEnding));
    return own == OwnFiles::OfSqlite ? sqliteFiles : keptCopies;
}

// True when the path names a regular file itself, not a link, a device, a pipe or a folder.
bool isRegularFile(const QString& path)
{
    struct stat status = {};
    return ::lstat(native(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// True when something, even a dangling link, has the path.
bool isTaken(const QString& path)
{
    struct stat status = {};
    return ::lstat(native(path).constData(), &status) == 0;
}

// Removes the files beside a working copy under its name that are its own.
void removeOwnFilesBeside(const QString& path, OwnFiles own)
{
    for (const QString& file : namesBeginningWith(path, besideIt(own))) {
        if (file != path && isRegularFile(file)) {
            QFile::remove(file);
        }
    }
}

enum class Companions
{
    EvenWhenGone, // the files beside it go also when the copy itself is gone
    OnlyWithIt,
};

// Removes a working copy and its own files beside it, unless a running copy holds it. Only a regular
// file is ever opened or removed: a pipe is not waited on, a link not followed.
void removeUnlessHeld(const QString& path, OwnFiles own, Companions companions)
{
    const int handle = ::open(native(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0 && (errno != ENOENT || companions == Companions::OnlyWithIt)) {
        return; // not a file of ours to touch, or gone with its files
    }
    struct stat status = {};
    if (handle >= 0 && (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || !lock(handle))) {
        ::close(handle); // not a file, or in use by a running copy
        return;
    }
    removeOwnFilesBeside(path, own);
    if (handle >= 0) {
        QFile::remove(path);
        ::close(handle);
    }
}

// Writes all of the content from the handle's start: 0, or the error that stopped it.
int writeAll(int handle, const QByteArray& content)
{
    int error = 0;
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

// Replaces a file's content with `content` and syncs it to the disk: 0, or the error that stopped it.
int replaceContent(int handle, const QByteArray& content)
{
    return ::ftruncate(handle, 0) == 0 ? writeAll(handle, content) : errno;
}

// Replaces the file at the path by a complete new one: written beside it, synced, and renamed over
// it, so that a failed write leaves the file as it was. Whatever lies under the name beside it (one a
// killed rewrite left, a pipe, a link) is removed, never written through or waited on: the new file
// is made afresh. 0, or the error that stopped it.
int replaceWhole(const QString& path, const QByteArray& content)
{
    const QByteArray beside = native(path + QStringLiteral(".new"));
    if (::unlink(beside.constData()) != 0 && errno != ENOENT) {
        return errno;
    }
    const int handle = ::open(beside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                              S_IRUSR | S_IWUSR);
    if (handle < 0) {
        return errno;
    }
    int error = writeAll(handle, content);
    if (::close(handle) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(beside.constData(), native(path).constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(beside.constData());
    }
    return error;
}

// The journal's first line in the form where each path is escaped ("%0A" for a line feed), so that no
// character of a path can end or split its entry. A journal without it holds one path a line, as
// earlier versions wrote it.
const QByteArray kEscapedForm = QByteArrayLiteral("Korvane working copies, escaped\n");

QByteArray journalText(const QStringList& paths)
{
    QByteArray text = kEscapedForm;
    for (const QString& path : paths) {
        text += native(path).toPercentEncoding("/") + '\n';
    }
    return text;
}

QStringList journalEntries(QByteArray text)
{
    // Only whole entries count: a journal cut short may end in part of a path, which can name another
    // file, one of the user's among them.
    text.truncate(text.lastIndexOf('\n') + 1);
    const bool escaped = text.startsWith(kEscapedForm);
    QStringList paths;
    for (const QByteArray& line : text.mid(escaped ? kEscapedForm.size() : 0).split('\n')) {
        if (!line.isEmpty()) {
            paths << (escaped ? QFile::decodeName(QByteArray::fromPercentEncoding(line)) : QString::fromUtf8(line));
        }
    }
    return paths;
}

// The journal of working copies: the path of each, written before the file is made and taken out
// once it is moved into place or removed, so that what a killed run left in any folder is known by
// name. It lies in the program's folder; every change is made under the journal's own lock, and
// replaces the journal whole. A journal that is not a regular file or is larger than any journal is
// neither read nor written.
class Journal
{
public:
    // Opens the journal under its lock; made when missing. A journal another run replaced or removed
    // meanwhile is opened afresh.
    Journal()
    {
        for (int attempt = 0; attempt < kAttempts && m_handle < 0; ++attempt) {
            const PlainFile::Opened opened = PlainFile::openOwn(path(), O_RDWR | O_CREAT);
            if (opened.handle < 0) {
                m_refusal = opened.refusal;
                return;
            }
            const int handle = opened.handle;
            if (::flock(handle, LOCK_EX) == 0 && PlainFile::stillNamed(path(), handle)) {
                m_handle = handle;
            } else {
                ::close(handle);
            }
        }
        if (m_handle >= 0) {
            PlainFile::Contents contents = PlainFile::read(m_handle, path());
            m_refusal = std::move(contents.refusal);
            m_paths = journalEntries(contents.bytes);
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

    // Removes what a rewrite killed part way left beside the journal: every rewrite is made under the
    // journal's lock, which this one holds.
    void removeStaleRewrite() const
    {
        if (m_handle >= 0) {
            ::unlink(native(path() + QStringLiteral(".new")).constData());
        }
    }

    QStringList paths() const { return m_paths; }

    // Why the journal was not read; empty when it was.
    QString refusal() const { return m_refusal; }

    // Writes the journal anew; an empty journal is removed, so that the folder holds it only while it
    // names a file. 0, or the error that stopped it; EPERM when the journal is refused or in use.
    int write(const QStringList& paths) const
    {
        if (m_handle < 0 || !m_refusal.isEmpty()) {
            return EPERM;
        }
        if (paths.isEmpty()) {
            QFile::remove(path());
            return 0;
        }
        return replaceWhole(path(), journalText(paths));
    }

    // Records the copy before it is made: a copy the journal does not name could never be removed
    // after a killed run, so that none is made when it cannot be recorded. A disk that refuses the
    // journal is told as every refused write is, for the journal's folder.
    static void add(const QString& copy, const QString& target)
    {
        const Journal journal;
        const int error = journal.write(journal.paths() << copy);
        if (error == 0) {
            return;
        }
        if (std::optional<AppError> refused = refusedStorage(path(), error)) {
            throw *refused;
        }
        // A journal that could not be made, in a folder that may not be written, is that folder refused.
        if (journal.m_handle < 0 && !QFileInfo::exists(path()) &&
            ::access(native(QFileInfo(path()).absolutePath()).constData(), W_OK | X_OK) != 0) {
            if (std::optional<AppError> refused = refusedStorage(path(), errno)) {
                throw *refused;
            }
        }
        const QString why = !journal.refusal().isEmpty() ? journal.refusal()
                            : journal.m_handle < 0       ? QStringLiteral("'%1' is in use").arg(path())
                                                         : QStringLiteral("'%1' could not be written: %2")
                                                         .arg(path(), QString::fromLocal8Bit(std::strerror(error)));
        throw failure(QStringLiteral("Nothing was written to '%1': Korvane could not record its working file in its "
                                     "list of working files (%2).")
                          .arg(target, why));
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
    QStringList m_paths;
    QString m_refusal;
};

// Why the clean-up leaves what a journal entry names in place: it is not a path of ours, or not a
// regular file, or not named as working copies are ("<target>.XXXXXX.part"). Empty when the entry is
// a working copy's, or names nothing.
QString notOurs(const QString& entry)
{
    static const QRegularExpression ourNames(QStringLiteral("^.+%1$").arg(kPartEnding));
    const QString quoted = QStringLiteral("'%1'").arg(entry);
    if (!entry.startsWith(QLatin1Char('/'))) {
        return quoted + QStringLiteral(" is not an absolute path");
    }
    if (!isTaken(entry)) {
        return {};
    }
    if (!isRegularFile(entry)) {
        return quoted + QStringLiteral(" is not a regular file");
    }
    if (!ourNames.match(QFileInfo(entry).fileName()).hasMatch()) {
        return quoted + QStringLiteral(" is not named as Korvane's working copies are");
    }
    return {};
}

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

bool WorkingCopy::nameFits(const QString& target)
{
    // What the longest of the copy's own files adds to the target's name: ".XXXXXX.part-journal".
    const qsizetype added = 20;
    const QFileInfo info(target);
    long longest = ::pathconf(native(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (longest <= 0) {
        longest = NAME_MAX;
    }
    return native(info.fileName()).size() + added <= longest;
}

WorkingCopy::WorkingCopy(const QString& path, Access access)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!nameFits(absolute)) {
        throw failure(QStringLiteral("The name '%1' is too long: Korvane writes the file under a longer name first, "
                                     "which its folder does not take. Please choose a shorter name.")
                          .arg(QFileInfo(absolute).fileName()));
    }
    for (int attempt = 0; attempt < kAttempts && m_handle < 0; ++attempt) {
        m_path = absolute + QLatin1Char('.') + randomPart() + QStringLiteral(".part");
        Journal::add(m_path, absolute);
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
        if (lock(handle) && PlainFile::stillNamed(m_path, handle)) {
            m_handle = handle;
            if (access == Access::LikeTarget) {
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
        removeOwnFilesBeside(m_path, OwnFiles::AndKeptCopies);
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

void WorkingCopy::copyFrom(const QString& source)
{
    const int from = ::open(native(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (from < 0) {
        const int reason = errno;
        throw failure(
            QStringLiteral("Could not read '%1': %2").arg(source, QString::fromLocal8Bit(std::strerror(reason))));
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    int readError = 0;
    int writeError = ::ftruncate(m_handle, 0) == 0 ? 0 : errno;
    for (off_t done = 0; readError == 0 && writeError == 0;) {
        const ssize_t got = ::read(from, buffer.data(), size_t(buffer.size()));
        if (got < 0) {
            if (errno != EINTR) {
                readError = errno;
            }
            continue;
        }
        if (got == 0) {
            break;
        }
        for (ssize_t put = 0; put < got && writeError == 0;) {
            const ssize_t wrote = ::pwrite(m_handle, buffer.constData() + put, size_t(got - put), done + put);
            if (wrote > 0) {
                put += wrote;
            } else if (wrote == 0) {
                writeError = ENOSPC;
            } else if (errno != EINTR) {
                writeError = errno;
            }
        }
        done += got;
    }
    ::close(from);
    if (readError != 0) {
        throw failure(
            QStringLiteral("Could not read '%1': %2").arg(source, QString::fromLocal8Bit(std::strerror(readError))));
    }
    if (writeError == 0 && ::fsync(m_handle) != 0) {
        writeError = errno;
    }
    if (writeError != 0) {
        throw writeFailure(m_path, writeError);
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
    removeOwnFilesBeside(m_path, OwnFiles::AndKeptCopies);
    ::close(m_handle);
    m_handle = -1;
    Journal::drop(m_path);
}

void WorkingCopy::removeLeftovers(const QString& target)
{
    const QString absolute = QFileInfo(target).absoluteFilePath();
    // "<target>.XXXXXX.part" and its own files beside it, even when it is gone itself.
    static const QRegularExpression ours(QStringLiteral("^%1").arg(kPartEnding));
    QStringList copies;
    for (const QString& file : namesBeginningWith(absolute, ours)) {
        const QString copy = file.left(absolute.size() + 12);
        if (!copies.contains(copy) && besideIt(OwnFiles::AndKeptCopies).match(file.mid(copy.size())).hasMatch()) {
            copies << copy;
        }
    }
    for (const QString& copy : copies) {
        removeUnlessHeld(copy, OwnFiles::AndKeptCopies, Companions::EvenWhenGone);
    }
}

WorkingCopy::Sweep WorkingCopy::removeJournalled()
{
    Sweep sweep;
    if (!QFileInfo::exists(Journal::path())) {
        return sweep;
    }
    const Journal journal;
    journal.removeStaleRewrite();
    sweep.unread = journal.refusal();
    QStringList kept;
    for (const QString& copy : journal.paths()) {
        if (QString why = notOurs(copy); !why.isEmpty()) {
            sweep.leftInPlace << why;
            continue;
        }
        removeUnlessHeld(copy, OwnFiles::OfSqlite, Companions::OnlyWithIt);
        if (isTaken(copy)) {
            kept << copy; // a running copy's
        }
    }
    if (kept != journal.paths()) {
        journal.write(kept);
    }
    return sweep;
}

QString WorkingCopy::journalPath()
{
    return Journal::path();
}

} // namespace Korvane
