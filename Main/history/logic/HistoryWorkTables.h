#pragma once

#include "HistoryLoad.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <array>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace Korvane::History {

// One entry of the history, with the date and time the chronological order sorts it by.
struct Entry
{
    QString date;
    QString time;
    QString text;
};
// The entries of one run of a load (a section, or the schedule), in the order they were read.
using Run = QList<Entry>;

// A scheduled workout as the schedule's work table gives it back: date, time, day, type, program and
// name.
using ScheduledRow = std::array<QVariant, 6>;

// Writes a load's work tables on a thread and a connection of its own, in one transaction, while the
// load reads the records on its connections: first the schedule's work table, whose rows it gives back
// by date and time, then, for a chronological history, the history's work table with the entries of
// every run, in the order of the runs. A failure rolls both back and reaches the load when it asks for
// the schedule's rows or for the end. A writer abandoned or destroyed before its end rolls back.
//
// Where the file keeps a write-ahead log, the commit neither waits for the disk nor copies the log into
// the file: it holds nothing but the work tables, which every load writes anew, and the log keeps the
// file whole. The pages that earlier loads left in the log are copied into the file on a third thread
// beside the load (and by the database's own checkpoints of later commits).
class WorkTableWriter
{
public:
    struct Plan
    {
        qint32 user = 0;
        Span span;
        bool schedule = false;      // fill the schedule's work table
        qsizetype historyRuns = -1; // the runs of the history's work table; none: it is not written
    };

    WorkTableWriter(const QSqlDatabase& db, const Plan& plan);
    ~WorkTableWriter();
    WorkTableWriter(const WorkTableWriter&) = delete;
    WorkTableWriter& operator=(const WorkTableWriter&) = delete;

    // The schedule's rows, once the writer has filled and read its work table.
    QList<ScheduledRow> scheduledRows();
    // The entries of run `run` of the history, each run given once.
    void add(qsizetype run, const Run& entries);
    // Lets the writer commit once it has written every run, and waits for it; throws its failure.
    void finish();
    // Rolls the work tables back and waits for the writer.
    void abandon();
    // The time the writer worked, in nanoseconds; read after finish().
    qint64 busy() const { return m_busy; }

private:
    void work(const QString& path);
    void write(const QSqlDatabase& db);
    std::optional<Run> next(qsizetype run);
    void join();

    Plan m_plan;
    std::promise<QList<ScheduledRow>> m_scheduled;
    std::future<QList<ScheduledRow>> m_scheduledRows;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<std::optional<Run>> m_runs;
    bool m_finished = false;
    bool m_abandoned = false;
    bool m_scheduleGiven = false; // the writer's own
    std::exception_ptr m_failure;
    qint64 m_busy = 0;
    std::thread m_thread;
    std::future<void> m_checkpoint;
};

} // namespace Korvane::History
