#pragma once

#include "SheetRequest.h"

#include "logic/WorkoutKind.h"
#include "logic/WorkoutRows.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <array>
#include <vector>

// How the sheets' work tables are filled: a selection names the source of its rows, the kinds in
// the order their rows are added, the rows it takes and the columns it writes, each with its source
// column on each kind's rows. A new way to fill a sheet is one more selection.
namespace Korvane::SheetCopy {

// What a work-table column receives on a row.
enum class Value
{
    Number, // the source value; a missing one is 0
    Text,   // the source value; a missing one is the empty text
    Note,   // the note of the row's workout, or the empty text
    Code,   // the kind's code: 3 weights, 2 cardio, 1 stretching
};

// A work-table column and its source on the rows of each kind (weights, cardio, stretching); a kind
// without one leaves the column unset on its rows. A note or a code names any source on the kinds
// that carry it.
struct Column
{
    const char* target;
    Value value;
    std::array<const char*, 3> sources;
};

// A column written on one kind's rows only, from the source column of the same name unless another
// is given.
Column only(WorkoutKind kind, const char* target, Value value, const char* source = nullptr);
// The kind's code in the column, on every row.
Column code(const char* target);
// The head of a scheduled workout's rows in every kind: number, design, names, user, date, time,
// weekday, first and last name, named in the work tables as in the weights schedule.
QList<Column> scheduledHead();

enum class Origin
{
    Scheduled, // the schedule tables, notes from the scheduled workouts' notes
    Completed, // the logs, notes from the completed workouts' notes
};

// What a fill shows at its steps, each when it comes to it; nullptr shows nothing there.
struct Texts
{
    const char* start = nullptr;
    const char* emptying = nullptr;     // when the table holds rows
    bool emptyingEachRow = false;       // the emptying text once per row removed, else once
    std::array<const char*, 3> found{}; // by kind (weights, cardio, stretching): when it has rows
    const char* end = nullptr;
};

struct Selection
{
    Origin origin;
    std::array<WorkoutKind, 3> kinds; // in the order their rows are added
    SheetRange (*range)(const SheetRequest& request);
    std::array<SheetOrder, 3> dayOrders;    // by kind, for a sheet of one day
    std::array<SheetOrder, 3> periodOrders; // by kind, for a longer period
    QList<Column> columns;
    bool onePerOccurrence = false; // the first row of each occurrence (by number) only, never one without
};

// Empties the connection's own work table (Sql::ownWorkTable) and fills it with the selection's rows
// in one transaction, showing the texts through the status: the number of source rows found, 0 when
// there is nothing to print. Rows found but not copied (an occurrence without a number) still count.
// A failure (an AppError) stores nothing.
qint64 refill(const QSqlDatabase& db, const char* workTable, const Selection& selection, const Texts& texts,
              const SheetRequest& request, const SheetStatus& status);

// The same in two steps, for a fill whose rows are read before the file is locked for writing: stage()
// gathers the selection's rows in a table of the connection, reading the file and writing nothing of
// it; fillFromStage() empties the work table and fills it with the rows gathered on the connection,
// in the caller's transaction (one of its own without one).
void stage(const QSqlDatabase& db, const char* workTable, const Selection& selection, const SheetRequest& request);
void fillFromStage(const QSqlDatabase& db, const char* workTable);

// The rows of one kind that a fill copies, in the order it adds them.
struct KindRows
{
    Sql::Rows rows;
    QList<const char*> columns; // the work-table column of each of the statement's columns
};

// The rows a fill with the selection would copy, read without the work table: each kind's, in the
// order the fill adds them, with those of the work-table columns `wanted` it writes. For a selection
// without notes.
std::vector<KindRows> rowsOf(const QSqlDatabase& db, const Selection& selection, const SheetRequest& request,
                             const QList<const char*>& wanted);
// The rows stage() gathered on the connection, in the order fillFromStage() copies them, with those of
// the work-table columns `wanted` the selection writes.
KindRows stagedRows(const QSqlDatabase& db, const char* workTable, const Selection& selection,
                    const QList<const char*>& wanted);

} // namespace Korvane::SheetCopy
