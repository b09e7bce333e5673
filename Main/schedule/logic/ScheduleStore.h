#pragma once

#include "ScheduleCombination.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>

namespace Korvane {

// What a save puts on the schedule: the user, the combined designs, and one date or every day of a
// weekday within a date range, all at one time of day.
struct SchedulePlan
{
    qint32 user = 0;
    QString firstName;
    QString lastName;
    Combination designs;
    QDate from;
    QDate to;
    bool range = false;
    int weekday = 0; // a range's day of the week, 1 (Monday) to 7 (Sunday)
    QTime time;

    // The days the plan schedules: the From date, or each day of the weekday from From to To (none
    // when From is not before To).
    QList<QDate> days() const;
};

// A design as the schedule copies it: its number and names, its rows' exercise cells (a missing value
// empty) and its note.
struct DesignToSchedule
{
    qint32 id = 0;
    WorkoutNames names;
    QList<QStringList> rows;
    QString note;
};

// What a save did, kind by kind in the order of its turns (weights, cardio, stretching).
struct ScheduleResult
{
    enum class Outcome
    {
        NothingCombined,
        Clash,         // the user has workouts of the `clashing` kinds at the plan's times: nothing written
        SameDesign,    // a range whose stretching design the user has at its time and weekday: nothing written
        MissingDesign, // the design of `kind` has no rows: nothing written
        NoDay,         // the plan holds no day (its weekday never falls in the range, or From is after To)
        Saved,
    };
    struct Turn
    {
        WorkoutKind kind;
        int rowsWritten = 0;
        int designRows = 0; // the rows of the design, whatever was written
    };

    Outcome outcome = Outcome::NothingCombined;
    WorkoutKind kind = WorkoutKind::Weights;
    QList<WorkoutKind> clashing;
    QList<Turn> turns;
    QList<QDate> days;
};

// The scheduled occurrences of the three kinds, without windows: the clash check and the save.
class ScheduleStore
{
public:
    // The user's design of a kind and names; nullopt (or no rows) when there is none.
    using DesignSource = std::function<std::optional<DesignToSchedule>(WorkoutKind, const WorkoutNames&)>;
    // Draws a new occurrence number for a kind; throws AppError when it cannot.
    using IdSource = std::function<qint32(WorkoutKind)>;
    // Told each status text of the save's steps, in order.
    using StatusSink = std::function<void(const QString&)>;

    explicit ScheduleStore(QSqlDatabase db);

    // The combined kinds the user already has a workout of at the plan's date and minute (in a range:
    // at its minute on its weekday from From to To), in the order weights, cardio, stretching.
    QList<WorkoutKind> clashes(const SchedulePlan& plan) const;

    // True for a range with a stretching design that the user has at the plan's minute on its
    // weekday, on any date.
    bool sameStretchingDesign(const SchedulePlan& plan) const;

    // Writes an occurrence of each combined design on each of the plan's days, each under a number of
    // its own with its rows and its notes row, all in one transaction: a clash, the same stretching
    // design, a missing design or a failure writes nothing, and so does a plan without a day.
    ScheduleResult save(const SchedulePlan& plan, const DesignSource& designs, const IdSource& drawId,
                        const StatusSink& status = {}) const;

private:
    int writeOccurrences(const SchedulePlan& plan, WorkoutKind kind, const DesignToSchedule& design,
                         const QList<QDate>& days, const IdSource& drawId, const StatusSink& status) const;

    QSqlDatabase m_db;
};

// The summary of a save: each kind's design rows, where any were written, with its words (stretching, cardio, weights,
// three blanks apart, a kind without rows leaving its place empty), " added on " and the date, or each day written
// after two blanks.
QString scheduleSummary(const SchedulePlan& plan, const ScheduleResult& result);
// How many days a save wrote, as a sentence.
QString scheduleDaysWritten(const ScheduleResult& result);
// Why a plan without a day wrote nothing.
QString scheduleNoDay(const SchedulePlan& plan);

} // namespace Korvane
