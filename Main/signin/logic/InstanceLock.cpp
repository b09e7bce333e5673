#include "InstanceLock.h"

#include "core/AppError.h"
#include "core/DatabasePath.h"
#include "core/PlainFile.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace Korvane {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

std::chrono::milliseconds& patienceSetting()
{
    static std::chrono::milliseconds wait{10000};
    return wait;
}

short lockType(InstanceLock::Hold hold)
{
    switch (hold) {
    case InstanceLock::Hold::Shared:
        return F_RDLCK;
    case InstanceLock::Hold::Exclusive:
        return F_WRLCK;
    case InstanceLock::Hold::None:
        break;
    }
    return F_UNLCK;
}

AppError systemFailure(const QString& action, const QString& path)
{
    return AppError(
        ErrorNumber::ProviderFailure,
        QStringLiteral("Could not %1 '%2': %3").arg(action, path, QString::fromLocal8Bit(std::strerror(errno))));
}

// One attempt on the lock's first byte. The lock belongs to the open file, not to the process, so
// two locks of one process meet like those of two instances; a change between shared and exclusive
// happens in one step or not at all. False when another holder is in the way.
bool setLock(int file, InstanceLock::Hold hold, const QString& lockPath)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = lockType(hold);
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (::fcntl(file, F_OFD_SETLK, &lock) == 0) {
        return true;
    }
    if (errno == EAGAIN || errno == EACCES) {
        return false;
    }
    throw systemFailure(QStringLiteral("lock"), lockPath);
}

int openLockFile(const QString& lockPath)
{
    // Not inherited by a program this one starts: the new instance takes a lock of its own.
    // A pipe or a link in the lock file's place is refused, never waited on or followed.
    const PlainFile::Opened file = PlainFile::openOwn(lockPath, O_RDWR | O_CREAT);
    if (file.handle < 0) {
        // The lock file is made beside the database: a folder that may not be written is told as that.
        if (const QString readOnly = DatabasePath::readOnlyFolder(lockPath);
            !readOnly.isEmpty() && !QFileInfo::exists(lockPath)) {
            throw AppError(ErrorNumber::ProviderFailure, readOnly);
        }
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("Korvane cannot use its lock file: %1.").arg(file.refusal));
    }
    return file.handle;
}

} // namespace

QString InstanceLock::filePath(const QString& databasePath)
{
    // The lock is the database file's: beside the file a link leads to, so that every way to the file
    // shares it.
    return DatabasePath::followed(databasePath) + QStringLiteral(".lock");
}

InstanceLock::InstanceLock(const QString& databasePath) : m_lockPath(filePath(databasePath)) {}

InstanceLock::~InstanceLock()
{
    if (m_file >= 0) {
        ::close(m_file);
    }
}

InstanceLock& InstanceLock::program(const QString& databasePath)
{
    static std::map<QString, std::unique_ptr<InstanceLock>> locks;
    const QString key = QFileInfo(DatabasePath::followed(databasePath)).absoluteFilePath();
    std::unique_ptr<InstanceLock>& lock = locks[key];
    if (!lock) {
        lock = std::make_unique<InstanceLock>(key);
    }
    return *lock;
}

std::chrono::milliseconds InstanceLock::patience()
{
    return patienceSetting();
}

void InstanceLock::setPatience(std::chrono::milliseconds wait)
{
    patienceSetting() = wait;
}

bool InstanceLock::holdShared(std::chrono::milliseconds wait)
{
    return m_hold != Hold::None || take(Hold::Shared, wait);
}

bool InstanceLock::whileAlone(std::chrono::milliseconds wait, const std::function<void()>& work)
{
    const Hold before = m_hold;
    if (before != Hold::Exclusive && !take(Hold::Exclusive, wait)) {
        return false;
    }
    try {
        work();
    } catch (...) {
        restore(before);
        throw;
    }
    restore(before);
    return true;
}

bool InstanceLock::take(Hold hold, std::chrono::milliseconds wait)
{
    if (m_file < 0) {
        m_file = openLockFile(m_lockPath);
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (setLock(m_file, hold, m_lockPath)) {
            if (PlainFile::stillNamed(m_lockPath, m_file)) {
                break;
            }
            // The holder before removed the file: the lock that counts is on the one there now.
            ::close(m_file);
            m_file = openLockFile(m_lockPath);
            m_hold = Hold::None;
            continue;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(kPollInterval.count()));
    }
    m_hold = hold;
    return true;
}

void InstanceLock::restore(Hold hold)
{
    // Going back from exclusive never has to wait: nothing else can hold the lock meanwhile.
    setLock(m_file, hold, m_lockPath);
    m_hold = hold;
}

} // namespace Korvane
