#include "KeptConnection.h"

#include "Database.h"
#include "MemoryReturn.h"

#include <algorithm>
#include <vector>

namespace Korvane::Database {
namespace {

std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<KeptConnection*>& registry()
{
    static std::vector<KeptConnection*> kept;
    return kept;
}

} // namespace

KeptConnection::KeptConnection()
{
    const std::lock_guard lock(registryMutex());
    registry().push_back(this);
}

KeptConnection::~KeptConnection()
{
    {
        const std::lock_guard lock(registryMutex());
        std::vector<KeptConnection*>& kept = registry();
        kept.erase(std::remove(kept.begin(), kept.end(), this), kept.end());
    }
    end();
}

std::future<void> KeptConnection::run(std::function<void()> work)
{
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    const std::lock_guard starting(m_threadMutex);
    {
        const std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(task));
        m_ending = false;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { serve(); });
    }
    m_queued.notify_one();
    return done;
}

QSqlDatabase KeptConnection::connection(const QString& path)
{
    if (!m_connection || m_path != path) {
        m_connection.reset();
        setPath({});
        m_connection.emplace(path);
        setPath(path);
    }
    return m_connection->db();
}

void KeptConnection::setPath(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    m_path = path;
}

void KeptConnection::letGoOfPages()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_path.isEmpty()) {
            return;
        }
    }
    run([this] {
        if (m_connection) {
            Sql::exec(QStringLiteral("PRAGMA shrink_memory"), {}, m_connection->db());
        }
        MemoryReturn::giveBackThisThreadsHeap();
    }).wait();
}

void KeptConnection::end()
{
    const std::lock_guard ending(m_threadMutex);
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_queued.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void KeptConnection::endAll(const QString& path)
{
    const std::lock_guard lock(registryMutex());
    for (KeptConnection* kept : registry()) {
        bool onFile = false;
        {
            const std::lock_guard keptLock(kept->m_mutex);
            onFile = kept->m_path == path;
        }
        if (onFile) {
            kept->end();
        }
    }
}

void KeptConnection::serve()
{
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return m_ending || !m_work.empty(); });
            if (m_work.empty()) {
                break;
            }
            task = std::move(m_work.front());
            m_work.pop_front();
        }
        task();
    }
    m_connection.reset();
    setPath({});
}

void runBeside(std::vector<std::future<void>>& beside, const std::function<void()>& here,
               const std::function<void()>& waiting)
{
    std::exception_ptr failure;
    try {
        here();
    } catch (...) {
        failure = std::current_exception();
    }
    if (waiting) {
        waiting();
    }
    for (std::future<void>& other : beside) {
        try {
            other.get();
        } catch (...) {
            failure = failure ? failure : std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Korvane::Database
