#pragma once

#include "HistorySections.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <optional>

namespace Korvane::History {

// The dates a history covers: all, or those from `from` to `to`, both included.
struct Span
{
    bool range = false;
    QDate from;
    QDate to;
};

// What a load gives the history window.
struct Loaded
{
    bool found = false; // the user has a display profile of the name
    Order order = Order::Grouped;
    // Grouped: the entries to add at the end of the history. Chronological: the history's new text;
    // nothing when no entry was found, and the history keeps what it showed.
    std::optional<QString> text;
};

// Where a load's time went, in nanoseconds, for measuring it. On the load's thread, until the text is
// ready: its records read, its entries' texts built, and the wait for the runs read on the other
// threads; then the time after the text, most of it the wait for the work tables' commit (on a
// connection and thread of their own). On the work tables' thread, beside the reading: `staging`, the
// schedule's rows made for its work table and read back for the history, before the file is locked;
// `workTables`, the time the file is locked to write them, to the end of the commit; and within it
// `adding`, the entries' rows written as their runs come.
struct Split
{
    qint64 queries = 0;
    qint64 text = 0;
    qint64 waits = 0;
    qint64 afterText = 0;
    qint64 workTables = 0;
    qint64 staging = 0;
    qint64 adding = 0;
};

// Builds the history of the user's display profile `profile` over the span: the sections whose flag is
// 1, in the profile's order, read on `db` and on connections of their own beside it. The work tables it
// fills (the history's and the schedule's) are emptied and filled in one transaction of a further
// connection beside the reading, each run's entries written as it is read, and committed once the records are read,
// while the text is built (WorkTables): a failure leaves them as they were and gives no history. A name the user has no
// profile of changes nothing. With `split`, adds the time of each phase to it. A chronological history with a text is
// given to `textReady` as soon as the text is built, before its work table is written: the load may still fail after
// it. `textReady` may take the text, which the load then returns without.
Loaded LoadSelectedProfile(const QSqlDatabase& db, qint32 user, const QString& profile, const Span& span,
                           Split* split = nullptr, const std::function<void(Loaded&)>& textReady = {});

// Lets go of the pages the loads keep from one to the next: the work tables' connection keeps those it wrote, which
// the next load empties, and each reader beside the load's thread those it read last; and each of their threads hands
// back what its heap keeps free. For when no history is shown.
void LetGoOfKeptPages();

// The name of the records' first column: each record's place in the order stored (its rowid).
inline constexpr const char* StoredOrderColumn = "History_StoredOrder";

// The records a section reads from one of its tables: those of the user in the span, each with its place in the
// order stored first (StoredOrderColumn), in the order of the index of the user's dates; the history puts its entries
// back in the stored order.
Sql::Query records(const QSqlDatabase& db, const Section& section, const SectionTable& table, qint32 user,
                   const Span& span);

} // namespace Korvane::History
