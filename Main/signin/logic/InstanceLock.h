#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace Korvane {

// Tells the running instances of the program on one database of each other. Every instance holds
// the lock shared for its whole run; what puts a new file in the database's place (compaction,
// restore) holds it exclusively, so that no other instance has the old file open meanwhile. The
// lock is the kernel's, on a file of its own beside the database ("<database>.lock"): it goes with
// the process that holds it, however that process ends, so a killed instance never leaves it stuck.
// The file may be removed by the instance that holds it exclusively: a lock taken on a file no longer
// there is taken again on the one there now.
class InstanceLock
{
public:
    enum class Hold
    {
        None,
        Shared,
        Exclusive,
    };

    explicit InstanceLock(const QString& databasePath);
    static QString filePath(const QString& databasePath); // "<database>.lock"
    ~InstanceLock();                                      // lets go
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // This program's own lock on the database, made at first use and held until the program ends.
    static InstanceLock& program(const QString& databasePath);

    // How long an instance waits for the others to let go: long enough for the instance that
    // started this one at Log Off to end.
    static std::chrono::milliseconds patience();
    static void setPatience(std::chrono::milliseconds wait);

    Hold hold() const { return m_hold; }

    // Takes the shared hold (or keeps a hold already taken), waiting up to `wait` while another
    // instance holds the lock exclusively; false when it still does. Throws AppError when the lock
    // file cannot be opened.
    bool holdShared(std::chrono::milliseconds wait);

    // Runs the work with the database to this instance alone: takes the hold exclusively, waiting
    // up to `wait` for the other instances to let go, and afterwards returns to the hold it had,
    // also when the work throws. False, without running the work, when another instance still
    // holds the lock; the hold is then as it was.
    bool whileAlone(std::chrono::milliseconds wait, const std::function<void()>& work);

private:
    bool take(Hold hold, std::chrono::milliseconds wait);
    void restore(Hold hold);

    QString m_lockPath;
    int m_file = -1;
    Hold m_hold = Hold::None;
};

} // namespace Korvane
