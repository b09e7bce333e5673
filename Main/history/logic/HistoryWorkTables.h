#pragma once

#include "HistoryLoad.h"
#include "HistorySchedule.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace Korvane::History {

// The entries of one run of a load (a section, or the schedule), in the order they were read.
using Run = QList<Entry>;

// What a load writes to its work tables.
struct WorkTablePlan
{
    qint32 user = 0;
    Span span;
    bool schedule = false; // fill the schedule's work table
    bool history = false;  // fill the history's work table with the entries of every run, in the order of the runs
    qsizetype runs = 0;    // the load's runs, each handed over by add() before write()
};

// A load's work tables, emptied and filled in one transaction, on a connection and thread kept from load to load.
// Begun with the load: the schedule's rows are made anew for its work table (from which the load's schedule run takes
// its rows), reading the file without locking it; then the file is locked for writing, the schedule's work table
// filled and the history's emptied, beside the reading. Each run's entries are written as the load hands them over
// (add()), in the order of the runs, and write() commits once every run is handed over. A failure, of the making of
// the schedule's rows too, rolls both tables back and is thrown by finish(); a load that ends without write() rolls
// them back too. The pages the connection read and wrote stay in its cache for the next load, which reads and empties
// them again, until letGoOfKeptPages().
//
// Where the file keeps a write-ahead log, the commit neither waits for the disk nor copies the log into the file:
// it holds nothing but the work tables, which every load writes anew, and the log keeps the file whole. The log's
// pages are copied into the file after the commit, beside what the program does next. Before it writes, the next
// load waits for that copy, and copies itself what is left in the log (another connection's writes, or pages the copy
// could not take), so that its writes begin the log anew however soon the loads follow one another: the log holds
// about one load's work tables.
class WorkTables
{
public:
    WorkTables(const QSqlDatabase& db, const WorkTablePlan& plan);
    // Waits for the work begun.
    ~WorkTables();
    WorkTables(const WorkTables&) = delete;
    WorkTables& operator=(const WorkTables&) = delete;

    // The schedule's rows the history shows (TodaysScheduleRows()'), read from those made for the
    // schedule's work table, once, from any thread: waits for their making and throws its failure. Only for a
    // plan that fills the schedule's work table.
    QList<ScheduledRow> scheduleRows();
    // Hands over the entries of a run (by its place among the runs), from any thread.
    void add(qsizetype run, const Run& entries);
    // Commits the tables the plan fills, once every run is handed over.
    void write();
    // The time the work tables' thread took for the load, in nanoseconds: the schedule's rows made and read back,
    // the entries' rows written as their runs came, and the file locked for writing, to the end of the commit.
    struct Times
    {
        qint64 staging = 0;
        qint64 adding = 0;
        qint64 writing = 0;
    };
    // Waits for the writing and throws its failure; the times the work took.
    Times finish();

    // Lets go of the pages the work tables' connection keeps from one load to the next.
    static void letGoOfKeptPages();

private:
    struct Writing;

    WorkTablePlan m_plan;
    QString m_path;
    std::unique_ptr<Writing> m_writing; // the work tables' thread's own
    std::mutex m_mutex;
    std::vector<std::future<void>> m_work; // handed to the work tables' thread before the commit
    std::promise<QList<ScheduledRow>> m_scheduleRows;
    std::future<QList<ScheduledRow>> m_scheduleRowsMade; // given to the run that shows them
    std::future<void> m_written;
    Times m_times; // the work tables' thread's own until finish()
};

} // namespace Korvane::History
