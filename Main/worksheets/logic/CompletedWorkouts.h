#pragma once

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

// The lists of completed and scheduled workouts, one line per workout: the list of completed
// workouts, its filter, the completed-workout picker and the workouts-by-date picker. Each filler
// rebuilds the work table WorkoutResults_Workfile in one transaction and hands its rows to the window
// that asked, which keeps them: what another window fills later changes nothing of them. A filler
// reads the kinds beside each other, each on a connection of its own, and writes the table on a
// connection of its own while the window lists the rows.
namespace Korvane::CompletedWorkouts {

// One workout of a list: its names, its date and time as stored, and its kind as the work table
// orders it (3 weights, 2 cardio, 1 stretching).
struct Workout
{
    QString type;
    QString program;
    QString workout;
    QString date; // "yyyy-MM-dd"
    QString time; // "HH:mm:ss"
    int order = 0;

    bool operator==(const Workout& other) const
    {
        return type == other.type && program == other.program && workout == other.workout && date == other.date &&
               time == other.time && order == other.order;
    }
};

// What the caller does with a filler's workouts while the work table is written: it lists them. The
// filler returns once the table is written, and its failure to write reaches the caller after this.
using Meanwhile = std::function<void(const QList<Workout>& workouts)>;

// The user's completed workouts of the three logs.
QList<Workout> fromLogs(const QSqlDatabase& db, qint32 user, const Meanwhile& meanwhile = {});
// The user's completed workouts of the log that the kind word ("Weights", "Cardio" or "Stretching",
// compared exactly) names; none for any other word.
QList<Workout> fromLog(const QSqlDatabase& db, qint32 user, const QString& kindWord, const Meanwhile& meanwhile = {});
// The workouts the user has scheduled on the day.
QList<Workout> scheduledOn(const QSqlDatabase& db, qint32 user, const QDate& day, const Meanwhile& meanwhile = {});

// The tab stops of every list of workouts, in dialog units.
const QList<int>& tabStops();

// Where a list puts its empty lines between groups of one date and time.
enum class Separators
{
    BeforeEachGroup, // the list of completed workouts: a non-empty list begins with one
    BetweenGroups,   // the workouts-by-date picker
    None,            // the completed-workout picker
};

// How a line shows the time: "hh:mm AMPM", or the locale's time with seconds (a filtered list).
enum class TimeForm
{
    Minutes,
    Seconds,
};

// A line of a list: type, program, workout, date and time joined by tabs, with its workout; an empty
// separator line has none.
struct Line
{
    QString text;
    std::optional<Workout> workout;
};
QList<Line> lines(const QList<Workout>& workouts, Separators separators, TimeForm timeForm);

// The date and time of a workout as its line shows them: the short date and "hh:mm AMPM".
QString listedDate(const Workout& workout);
QString listedTime(const Workout& workout);

// The criteria of the filter window: a criterion kind (1 all three names, 2 the type, 3 the program,
// 4 the workout name) and a time option (0 none, 1 the time, 2 the date, 3 the date and time, 4 the
// date range, 5 the date range and time), with the values they compare. Names are compared without
// regard to letter case, times to the second. With all three names, the date (options 2 and 3) is
// the from date or any later one.
struct Filter
{
    double kind = 0;
    double timeOption = 0;
    QTime time;
    QDate from;
    QDate to;
    QString type;
    QString program;
    QString workout;
};

// Whether the filter's criterion kind is one of 1 to 4; any other filters nothing and leaves a list
// as it is.
bool filters(const Filter& filter);
// The workouts that pass the filter, in their order. A time option outside 0 to 5 sets no condition.
QList<Workout> passing(const QList<Workout>& workouts, const Filter& filter);

// The criterion kind of the filter window's first flag that is set, in the order all, type,
// program, workout; none when no flag is set.
std::optional<int> criterionOf(bool all, bool type, bool program, bool workout);
// Which of the filter window's lists a criterion kind lets the user fill.
struct Lists
{
    bool types;
    bool programs;
    bool workouts;
};
Lists listsOf(int criterion);
// Which of the filter window's pickers a time option (0 to 5) uses: the time, the from date and the
// to date; none for any other option.
struct Pickers
{
    bool time;
    bool from;
    bool to;
};
std::optional<Pickers> pickersOf(int timeOption);

// The distinct non-empty names of the workouts, in the order first met, for the filter's lists.
struct Names
{
    QStringList types;
    QStringList programs;
    QStringList workouts;
};
Names namesOf(const QList<Workout>& workouts);

} // namespace Korvane::CompletedWorkouts

Q_DECLARE_METATYPE(Korvane::CompletedWorkouts::Workout)
