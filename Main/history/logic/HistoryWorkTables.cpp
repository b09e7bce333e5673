#include "HistoryWorkTables.h"

#include "HistorySchedule.h"

#include "core/Database.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>

namespace Korvane::History {

WorkTableWriter::WorkTableWriter(const QSqlDatabase& db, const Plan& plan)
    : m_plan(plan), m_scheduledRows(m_scheduled.get_future()), m_runs(std::max<qsizetype>(plan.historyRuns, 0))
{
    const QString path = db.databaseName();
    m_thread = std::thread([this, path] { work(path); });
    m_checkpoint = std::async(std::launch::async, [path] {
        const Database::ThreadConnection connection(path);
        Sql::scalar(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), {}, connection.db());
    });
}

WorkTableWriter::~WorkTableWriter()
{
    abandon();
}

QList<ScheduledRow> WorkTableWriter::scheduledRows()
{
    return m_scheduledRows.get();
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
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // A checkpoint that could not be made is left to the next one.
    if (m_checkpoint.valid()) {
        m_checkpoint.wait();
    }
}

void WorkTableWriter::work(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    try {
        const Database::ThreadConnection connection(path);
        write(connection.db());
    } catch (...) {
        m_failure = std::current_exception();
        if (!m_scheduleGiven) {
            m_scheduled.set_exception(m_failure);
        }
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
    }
    Transaction transaction(db);
    if (m_plan.schedule) {
        WriteTodaysSchedule(db, m_plan.user, m_plan.span);
        QSqlQuery rows = Sql::exec(QStringLiteral("SELECT Schedule_Date, Schedule_Time, Schedule_Day, Schedule_Type, "
                                                  "Schedule_Program, Schedule_Name FROM ScheduleWorkFile "
                                                  "ORDER BY Schedule_Date, Schedule_Time, Schedule_Counter, rowid"),
                                   {}, db);
        QList<ScheduledRow> scheduled;
        while (rows.next()) {
            scheduled.append(
                {rows.value(0), rows.value(1), rows.value(2), rows.value(3), rows.value(4), rows.value(5)});
        }
        m_scheduleGiven = true;
        m_scheduled.set_value(std::move(scheduled));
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
