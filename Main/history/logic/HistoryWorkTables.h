#pragma once

#include "HistoryLoad.h"
#include "HistorySchedule.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <future>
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

// A load's work tables, emptied and filled on a connection and thread kept from load to load. Begun with
// the load, their rows are gathered beside its reading, in tables of the connection's own: the
// schedule's rows read anew (from which the load's schedule run takes its rows), and each run's entries as the load
// hands them over (add()). Once every run is handed over, write() fills both tables from the rows gathered in one
// transaction, beside the building of the text: first the schedule's work table, then the history's. The transaction
// (and with it the file's write lock) begins only then, and ends with the writing: a failure, of the gathering too,
// rolls both back and is thrown by finish().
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

    // The schedule's rows the history shows (TodaysScheduleRows()'), read from those gathered for the
    // schedule's work table, from any thread: waits for their gathering and throws its failure. Only for a
    // plan that fills the schedule's work table.
    QList<ScheduledRow> scheduleRows();
    // Hands over the entries of a run (by its place among the runs), from any thread.
    void add(qsizetype run, const Run& entries);
    // Begins writing the tables the plan fills, once every run is handed over.
    void write();
    // The time the work tables' thread took for the load, in nanoseconds: the schedule's rows staged and read
    // back, the entries' rows gathered, and the writing.
    struct Times
    {
        qint64 staging = 0;
        qint64 gathering = 0;
        qint64 writing = 0;
    };
    // Waits for the writing and throws its failure; the times the work took.
    Times finish();

private:
    WorkTablePlan m_plan;
    QString m_path;
    std::mutex m_mutex;
    std::vector<std::future<void>> m_gathering; // until the writing begins
    std::promise<QList<ScheduledRow>> m_scheduleRows;
    std::shared_future<QList<ScheduledRow>> m_scheduleRowsRead;
    std::future<void> m_written;
    std::atomic<qint64> m_gatheringTime{0}; // of the runs handed over, each added once gathered
    Times m_times;
};

} // namespace Korvane::History
