#pragma once

#include "WorkoutKind.h"
#include "WorkoutStore.h"

#include "core/SystemFormats.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>

#include <array>

namespace Korvane::WorkoutFinder {

// The logged workout finder's modes, as data: which of the user's workouts of a kind a mode lists
// (today's or all scheduled ones, or the logged ones), how one line per workout is picked from the
// rows, what the window shows, and where a double click hands the chosen workout.

// Where a mode's rows come from.
enum class Source
{
    Schedule,
    Log,
};

// What tells the rows of one workout from the next one's, in the order they are listed.
enum class LineKey
{
    Time,         // the time of day: one line per time; a row without a time is never listed
    Number,       // the occurrence number; a row without one is never listed
    NumberOrZero, // the logged workout's number; a row without one counts as number 0
};

// Where a double click hands the chosen workout.
enum class HandOver
{
    Grid,   // the grid of the kind, to log or edit it
    Export, // the export window
};

// What a mode lists, the same for the three kinds.
enum class Listing
{
    Today,     // the workouts scheduled on the day
    Scheduled, // every scheduled workout
    Completed, // every logged workout, to edit or delete
    Export,    // every logged workout, to export
};

struct ListingRule
{
    Listing listing;
    Source source;
    LineKey key;
    bool onTheDay; // only the rows of the given day
    HandOver handOver;
    bool deletes; // Delete removes the chosen logged workout
    const char* status;
    const char* caption; // nullptr: the window keeps its caption
};

struct Mode
{
    const char* word; // the mode word, compared exactly
    WorkoutKind kind;
    const ListingRule* rule;
    bool nameAsStored; // the workout name keeps the blanks it was stored with
};

// The twelve modes.
const std::array<Mode, 12>& modes();
// The mode of the word, compared exactly and with case; nullptr for any other word.
const Mode* find(const QString& word);
// The mode of a kind and listing, for the grids' menus.
const Mode& modeOf(WorkoutKind kind, Listing listing);

// The workout a line stands for, as stored: the key it was stored under, and its occurrence or
// logged-workout number (0 for none).
struct ListedWorkout
{
    WorkoutKey key;
    qint32 number = 0;
};

// One line of the list: the workout it stands for and what the list shows of it, written into its
// fields only when they are shown (`fields`).
struct Line
{
    ListedWorkout workout;
    QString storedDate; // a stored text that is no date, shown as written; null for a date
    QString storedTime;
};

// The columns of the list.
enum Column
{
    TypeColumn,
    ProgramColumn,
    NameColumn,
    DateColumn,
    TimeColumn,
    ColumnCount
};

// The user's workouts of the mode, one line each, in the mode's order; `day` picks the rows of the
// today's modes.
QList<Line> lines(const QSqlDatabase& db, const Mode& mode, qint32 user, const QDate& day);

// A field of a line as the mode's list shows it: the names without their outer blanks (or as stored,
// in a mode that keeps them), the short date and the time as the system writes them.
QString field(const Line& line, Column column, const Mode& mode, const SystemFormats::ListedForms& forms);
// The five fields of a line, type, program, workout, date and time.
QStringList fields(const Line& line, const Mode& mode, const SystemFormats::ListedForms& forms);

// Deletes the listed logged workout (WorkoutStore::removeLogged) in a mode that deletes; false when the
// mode deletes nothing or the workout is no longer logged.
bool remove(const QSqlDatabase& db, const Mode& mode, const ListedWorkout& workout);

} // namespace Korvane::WorkoutFinder

Q_DECLARE_METATYPE(Korvane::WorkoutFinder::ListedWorkout)
Q_DECLARE_TYPEINFO(Korvane::WorkoutFinder::Line, Q_RELOCATABLE_TYPE);
