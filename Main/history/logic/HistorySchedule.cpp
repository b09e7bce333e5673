/*
 * Gathers a user's scheduled workouts for the history and hands them back sorted by date, time and
 * kind code. On a connection, the staging step has to come before the write and before the read of
 * the staged rows, since those two take no user or span and work from what was staged. The rows
 * can also be read directly for a user and span. Both ways of reading end in the same sort, so
 * they follow one rule of order.
 */
#include "HistorySchedule.h"

#include "HistorySections.h"

#include "worksheets/logic/ScheduleWorkFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace Korvane::History {
namespace {

SheetRequest requestOf(qint32 user, const Span& span)
{
    // All dates: every day an ISO date can name.
    const SheetDates dates =
        span.range ? SheetDates::between(span.from, span.to) : SheetDates::between(QDate(1, 1, 1), QDate(9999, 12, 31));
    return {user, 0, dates};
}

// Names are matched by their characters, not by pointer. A name the kind doesn't have gives -1,
// which inHistoryOrder() takes as a value to leave null.
qsizetype columnOf(const QList<const char*>& columns, const char* name)
{
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [name](const char* column) { return std::strcmp(column, name) == 0; });
    return found == columns.end() ? -1 : found - columns.begin();
}

} // namespace

void StageTodaysSchedule(const QSqlDatabase& db, qint32 user, const Span& span)
{
    ScheduleWorkFile(db).stage(ScheduleWorkFile::Selection::History, requestOf(user, span));
}

void WriteTodaysSchedule(const QSqlDatabase& db)
{
    ScheduleWorkFile(db).fillFromStage();
}

namespace {

// The columns a scheduled row reads, and the kind code its order takes.
const QList<const char*>& readColumns()
{
    // The positions matter: the first six names fill ScheduledRow in its own order, and the
    // seventh is read at index 6 as the code, which serves the sort and is not handed on.
    static const QList<const char*> read{"Schedule_Date",    "Schedule_Time", "Schedule_Day",    "Schedule_Type",
                                         "Schedule_Program", "Schedule_Name", "Schedule_Counter"};
    return read;
}

// The rows of the kinds in the order the history reads the work table.
QList<ScheduledRow> inHistoryOrder(std::vector<SheetCopy::KindRows> kinds)
{
    const QList<const char*>& kRead = readColumns();
    struct Row
    {
        ScheduledRow values;
        QString date; // the sort's keys, as texts once, and their digits
        QString time;
        qint64 dateDigits;
        qint64 timeDigits;
        qint64 code; // a row without one sorts first, as the table's null does
    };
    std::vector<Row> rows;
    for (SheetCopy::KindRows& kind : kinds) {
        // Each kind carries its own column list, so the places are looked up again for each kind,
        // once before its rows are read.
        std::array<qsizetype, 7> at{};
        std::transform(kRead.begin(), kRead.end(), at.begin(),
                       [&](const char* name) { return columnOf(kind.columns, name); });
        while (kind.rows.next()) {
            Row row{{}, {}, {}, -1, -1, std::numeric_limits<qint64>::min()};
            for (std::size_t column = 0; column < row.values.size(); ++column) {
                if (at[column] >= 0) {
                    row.values[column] = kind.rows.value(int(at[column]));
                }
            }
            if (at[6] >= 0) {
                row.code = kind.rows.value(int(at[6])).toLongLong();
            }
            row.date = row.values[0].toString();
            row.time = row.values[1].toString();
            row.dateDigits = digitsOf(row.date, StoredDateForm);
            row.timeDigits = digitsOf(row.time, StoredTimeForm);
            rows.push_back(std::move(row));
        }
    }
    // The sort moves pointers instead of whole rows. They are taken only after `rows` has stopped
    // growing, because a push_back() may move the rows and leave earlier pointers dangling.
    std::vector<Row*> order;
    order.reserve(rows.size());
    for (Row& row : rows) {
        order.push_back(&row);
    }
    // The sort must be stable: rows equal in date, time and code keep the order they were read in.
    std::stable_sort(order.begin(), order.end(), [](const Row* a, const Row* b) {
        const int dates = inCodePointOrder(a->date, a->dateDigits, b->date, b->dateDigits);
        if (dates != 0) {
            return dates < 0;
        }
        const int times = inCodePointOrder(a->time, a->timeDigits, b->time, b->timeDigits);
        return times != 0 ? times < 0 : a->code < b->code;
    });
    QList<ScheduledRow> scheduled;
    scheduled.reserve(qsizetype(order.size()));
    for (Row* row : order) {
        scheduled.append(std::move(row->values));
    }
    return scheduled;
}

} // namespace

QList<ScheduledRow> TodaysScheduleRows(const QSqlDatabase& db, qint32 user, const Span& span)
{
    return inHistoryOrder(
        ScheduleWorkFile(db).rowsOf(ScheduleWorkFile::Selection::History, requestOf(user, span), readColumns()));
}

QList<ScheduledRow> StagedScheduleRows(const QSqlDatabase& db)
{
    std::vector<SheetCopy::KindRows> staged;
    staged.push_back(ScheduleWorkFile(db).stagedRows(ScheduleWorkFile::Selection::History, readColumns()));
    return inHistoryOrder(std::move(staged));
}

} // namespace Korvane::History
