#pragma once

#include "HistoryLoad.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <future>
#include <vector>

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

// What a load writes to its work tables.
struct WorkTablePlan
{
    qint32 user = 0;
    Span span;
    bool schedule = false; // fill the schedule's work table
    bool history = false;  // fill the history's work table with the entries of every run, in the order of the runs
};

// A load's work tables, emptied and filled on a connection and thread kept from load to load. Begun with
// the load, the schedule's rows are gathered beside its reading, in a table of the connection's own;
// once the load has read its records, write() fills both tables in one transaction beside the building
// of its text: first the schedule's work table, then the history's. The transaction (and with it the
// file's write lock) begins only then, and ends with the writing: a failure, of the gathering too, rolls
// both back and is thrown by finish().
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
    // Waits for the writing begun.
    ~WorkTables();
    WorkTables(const WorkTables&) = delete;
    WorkTables& operator=(const WorkTables&) = delete;

    // Begins writing the tables the plan fills with the entries of the runs, which the caller keeps as
    // they are until the writing is done.
    void write(const std::vector<Run>& runs);
    // Waits for the writing and throws its failure; the time the writing took (with what was left of the
    // gathering), in nanoseconds.
    qint64 finish();

private:
    WorkTablePlan m_plan;
    QString m_path;
    std::future<void> m_gathered; // none when the plan fills no table
    std::future<void> m_written;
    qint64 m_writing = 0;
};

} // namespace Korvane::History
