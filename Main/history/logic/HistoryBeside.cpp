/*
 * Runs a history load on a worker thread while the calling thread waits on a future for something
 * to show. The worker fulfils the promise once: early with the finished text, or at its end with
 * the result or the failure.
 */
#include "HistoryBeside.h"

#include "core/Database.h"

#include <QFileInfo>

#include <exception>
#include <future>
#include <thread>

namespace Korvane::History {
namespace {

// Waits for its thread to end, however the scope is left.
class Joined
{
public:
    explicit Joined(std::thread& thread) : m_thread(thread) {}
    ~Joined()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    Joined(const Joined&) = delete;
    Joined& operator=(const Joined&) = delete;

private:
    std::thread& m_thread;
};

} // namespace

Loaded LoadAndShow(const QSqlDatabase& db, qint32 user, const QString& profile, const Span& span,
                   const std::function<void(const Loaded&)>& show)
{
    const QString path = db.databaseName();
    if (!QFileInfo(path).isFile()) {
        const Loaded loaded = LoadSelectedProfile(db, user, profile, span);
        show(loaded);
        return loaded;
    }
    std::promise<Loaded> first;
    std::future<Loaded> ready = first.get_future();
    bool given = false;
    Loaded loaded;
    std::exception_ptr failure;
    std::thread worker([&] {
        const QString name = db.connectionName() + QStringLiteral("-history");
        try {
            const QSqlDatabase own = Database::open(path, name);
            loaded = LoadSelectedProfile(own, user, profile, span, nullptr, [&](const Loaded& text) {
                given = true;
                first.set_value(text);
            });
        } catch (...) {
            failure = std::current_exception();
        }
        // The connection object went out of scope with the try block, as Qt wants before a
        // connection is removed by name.
        Database::close(name);
        if (!given) {
            failure ? first.set_exception(failure) : first.set_value(loaded);
        }
    });
    {
        // The join at the end of this block must come before failure and loaded are read, since
        // the worker may write both until it ends.
        Joined joined(worker);
        show(ready.get());
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return loaded;
}

} // namespace Korvane::History
