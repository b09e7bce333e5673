#pragma once

#include "Database.h"

#include <QSqlDatabase>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Korvane::Database {

// A connection to a database file kept open on a thread of its own, for work handed to it while the
// caller goes on. The pages it read and wrote stay in its cache from one piece of work to the next,
// for as long as no other connection changes the file. Database::close() ends those to the file it
// closes; the next work handed to one opens it again.
class KeptConnection
{
public:
    KeptConnection();
    ~KeptConnection();
    KeptConnection(const KeptConnection&) = delete;
    KeptConnection& operator=(const KeptConnection&) = delete;

    // Runs `work` on the thread, after the work handed to it before; the future gives back the end of
    // the work or its failure.
    std::future<void> run(std::function<void()> work);
    // The thread's connection to the file, for the work it runs: opened as open() opens it on first
    // use and whenever the path changes.
    QSqlDatabase connection(const QString& path);

    // Lets go of the pages the connection keeps in its cache, once the work handed to it before is done, and hands
    // back what the thread's own heap keeps free (MemoryReturn::giveBackThisThreadsHeap()): for when no work that reads
    // them again is near. Nothing when no connection is open.
    void letGoOfPages();
    // Closes the connection and ends the thread, once the work handed to it is done.
    void end();
    // Ends every kept connection of the program to the file.
    static void endAll(const QString& path);

private:
    void serve();
    void setPath(const QString& path);

    std::mutex m_threadMutex; // held while the thread starts or ends
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<std::packaged_task<void()>> m_work;
    bool m_ending = false;
    std::thread m_thread;
    QString m_path;                               // of the open connection; the thread's own to change, under m_mutex
    std::optional<ThreadConnection> m_connection; // the thread's own
};

// Runs `here` on the caller's thread beside the work begun on kept connections (the futures of their
// run()), then waits for all of that work, telling `waiting` (when given) that it begins to wait. A
// failure, the caller's own first, reaches the caller once every piece of the work is done.
void runBeside(std::vector<std::future<void>>& beside, const std::function<void()>& here,
               const std::function<void()>& waiting = {});

} // namespace Korvane::Database
