#include "HistoryWorkTables.h"

#include "HistorySchedule.h"

#include "core/Database.h"
#include "core/KeptConnection.h"

#include <QElapsedTimer>

#include <algorithm>

namespace Korvane::History {
namespace {

// The work tables' connection, kept from one load to the next.
Database::KeptConnection& workTablesConnection()
{
    static Database::KeptConnection kept;
    return kept;
}

} // namespace

WorkTableWriter::WorkTableWriter(const QSqlDatabase& db, const Plan& plan)
    : m_plan(plan), m_path(db.databaseName()), m_runs(std::max<qsizetype>(plan.historyRuns, 0))
{
    m_written = workTablesConnection().run([this] { work(); });
}

WorkTableWriter::~WorkTableWriter()
{
    abandon();
}

void WorkTableWriter::add(qsizetype run, const Run& entries)
{
    {
        const std::lock_guard lock(m_mutex);
        m_runs[run] = entries;
    }
    m_changed.notify_all();
}

void WorkTableWriter::finish()
{
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_changed.notify_all();
    join();
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    if (m_writeAheadLog) {
        Database::checkpointBeside(m_path);
    }
}

void WorkTableWriter::abandon()
{
    {
        const std::lock_guard lock(m_mutex);
        m_abandoned = !m_finished;
    }
    m_changed.notify_all();
    join();
}

void WorkTableWriter::join()
{
    if (m_written.valid()) {
        m_written.get();
    }
}

void WorkTableWriter::work()
{
    QElapsedTimer clock;
    clock.start();
    try {
        write(workTablesConnection().connection(m_path));
    } catch (...) {
        m_failure = std::current_exception();
    }
    m_busy = clock.nsecsElapsed();
}

void WorkTableWriter::write(const QSqlDatabase& db)
{
    // The schedule's rows are gathered in tables of the connection's own: in memory, as they are few.
    Sql::exec(QStringLiteral("PRAGMA temp_store=MEMORY"), {}, db);
    if (Sql::scalar(QStringLiteral("PRAGMA journal_mode"), {}, db)
            .toString()
            .compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
        Sql::exec(QStringLiteral("PRAGMA synchronous=NORMAL"), {}, db);
        Sql::exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"), {}, db);
        m_writeAheadLog = true;
    } else {
        // Without a log, the full writes open() asks for: the connection is kept from loads that had one.
        Sql::exec(QStringLiteral("PRAGMA synchronous=FULL"), {}, db);
    }
    Transaction transaction(db);
    if (m_plan.schedule) {
        WriteTodaysSchedule(db, m_plan.user, m_plan.span);
    }
    if (m_plan.historyRuns >= 0) {
        Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"), {}, db);
        Sql::Prepared insert(
            QStringLiteral(
                "INSERT INTO History_WorkFile (rowid, History_Date, History_Time, History_Memo) VALUES (?, ?, ?, ?)"),
            db);
        qint64 row = 0;
        for (qsizetype run = 0; run < m_plan.historyRuns; ++run) {
            const std::optional<Run> entries = next(run);
            if (!entries) {
                return;
            }
            for (const Entry& entry : *entries) {
                insert.run({++row, entry.date, entry.time, entry.text});
            }
        }
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_finished || m_abandoned; });
    if (m_finished) {
        lock.unlock();
        transaction.commit();
    }
}

std::optional<Run> WorkTableWriter::next(qsizetype run)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_runs.at(run).has_value() || m_abandoned; });
    if (m_abandoned) {
        return std::nullopt;
    }
    std::optional<Run> entries = std::move(m_runs[run]);
    m_runs[run].reset();
    return entries;
}

} // namespace Korvane::History
