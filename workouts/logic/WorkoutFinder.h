#pragma once

#include "WorkoutKind.h"
#include "WorkoutStore.h"

#include "core/SystemFormats.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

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

// Values that the lines of a list share, each kept once; a line holds the index of its own.
template <typename T> class SharedValues
{
public:
    qint32 indexOf(T&& value)
    {
        // A line mostly shares the value of the line before.
        if (m_last >= 0 && m_values.at(m_last) == value) {
            return m_last;
        }
        auto found = m_indexes.constFind(value);
        if (found == m_indexes.constEnd()) {
            found = m_indexes.insert(value, static_cast<qint32>(m_values.size()));
            m_values.append(std::move(value));
        }
        m_last = *found;
        return m_last;
    }
    const QList<T>& values() const { return m_values; }

private:
    QList<T> m_values;
    QHash<T, qint32> m_indexes;
    qint32 m_last = -1;
};

// The lines of a list, one per workout, in the order they were added: what the list shows of each
// workout and the workout it stands for. A line keeps its workout's number and date and shares its
// names and time with the other lines, so that a long list stays small; its fields are written only
// when asked for.
class Lines
{
public:
    Lines() = default;
    Lines(const Mode& mode, qint32 user) : m_mode(&mode), m_user(user) {}

    // Adds the line of a workout from its row as stored.
    void add(const QVariant& number, const QVariant& type, const QVariant& program, const QVariant& name,
             const QVariant& date, const QVariant& time);

    qsizetype size() const { return m_lines.size(); }
    ListedWorkout workout(qsizetype line) const;
    // A field of a line as the mode's list shows it: the names without their outer blanks (or as
    // stored, in a mode that keeps them), the short date and the time as the system writes them.
    QString field(qsizetype line, Column column, const SystemFormats::ListedForms& forms) const;
    // The five fields of a line, type, program, workout, date and time.
    QStringList fields(qsizetype line, const SystemFormats::ListedForms& forms) const;
    // Fields of the column among which is its widest when every digit counts as the widest digit (as
    // ColumnMeasure has it): each name and time once, and one date of each shape the short date can
    // take (its month, whether its day has two digits, its weekday and its year).
    QStringList widthSamples(Column column, const SystemFormats::ListedForms& forms) const;

private:
    struct Line
    {
        QDate date;            // invalid for a stored text that is no date
        qint32 number = 0;     // the occurrence or logged-workout number
        qint32 names = 0;      // in m_names
        qint32 time = 0;       // in m_times
        qint32 otherDate = -1; // the stored text that is no date, in m_otherDates
    };

    QString nameField(const WorkoutNames& names, Column column) const;
    QString dateField(const Line& line, const SystemFormats::ListedForms& forms) const;

    const Mode* m_mode = nullptr;
    qint32 m_user = 0;
    QList<Line> m_lines;
    SharedValues<WorkoutNames> m_names;
    SharedValues<QString> m_times;
    QStringList m_otherDates;
};

// The user's workouts of the mode, one line each, in the mode's order; `day` picks the rows of the
// today's modes.
Lines lines(const QSqlDatabase& db, const Mode& mode, qint32 user, const QDate& day);

// Deletes the listed logged workout (WorkoutStore::removeLogged) in a mode that deletes; false when the
// mode deletes nothing or the workout is no longer logged.
bool remove(const QSqlDatabase& db, const Mode& mode, const ListedWorkout& workout);

} // namespace Korvane::WorkoutFinder

Q_DECLARE_METATYPE(Korvane::WorkoutFinder::ListedWorkout)
