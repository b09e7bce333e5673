#pragma once

#include "HistoryLoad.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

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

// Empties and fills a load's work tables, once it has read its records and built its text, on a connection and
// thread kept from load to load, in one transaction: first the schedule's work table, then the history's. The
// transaction (and with it the file's write lock) begins only now, and ends with the writing: a failure rolls both
// back and is thrown. Returns the time the writing took, in nanoseconds.
//
// Where the file keeps a write-ahead log, the commit neither waits for the disk nor copies the log into the file:
// it holds nothing but the work tables, which every load writes anew, and the log keeps the file whole. The log's
// pages are copied into the file after the commit, beside what the program does next. Before it writes, the next
// load waits for that copy, and copies itself what is left in the log (another connection's writes, or pages the copy
// could not take), so that its writes begin the log anew however soon the loads follow one another: the log holds
// about one load's work tables.
qint64 WriteWorkTables(const QSqlDatabase& db, const WorkTablePlan& plan, const std::vector<Run>& runs);

} // namespace Korvane::History
