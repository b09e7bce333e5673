#pragma once

#include "HistoryLoad.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <optional>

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

// Writes a load's work tables on a kept connection and its thread, in one transaction, while the load
// reads the records on its connections: first the schedule's work table, then, for a chronological
// history, the history's work table with the entries of every run, in the order of the runs. A failure
// rolls both back and reaches the load at its end. A writer abandoned or destroyed before its end rolls
// back.
//
// Where the file keeps a write-ahead log, the commit neither waits for the disk nor copies the log into
// the file: it holds nothing but the work tables, which every load writes anew, and the log keeps the
// file whole. The log's pages are copied into the file after the commit, beside what the program does
// next, so that the next load's writes begin the log anew instead of growing it.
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

    // The entries of run `run` of the history, each run given once.
    void add(qsizetype run, const Run& entries);
    // Lets the writer commit once it has written every run, and waits for it; throws its failure.
    void finish();
    // Rolls the work tables back and waits for the writer.
    void abandon();
    // The time the writer worked, in nanoseconds; read after finish().
    qint64 busy() const { return m_busy; }

private:
    void work();
    void write(const QSqlDatabase& db);
    std::optional<Run> next(qsizetype run);
    void join();

    Plan m_plan;
    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<std::optional<Run>> m_runs;
    bool m_finished = false;
    bool m_abandoned = false;
    bool m_writeAheadLog = false; // the writer's own until it is joined
    std::exception_ptr m_failure;
    qint64 m_busy = 0;
    std::future<void> m_written;
};

} // namespace Korvane::History
