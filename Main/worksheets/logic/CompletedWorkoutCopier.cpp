/*
 * Describes the three workout kinds as constant tables and copies one completed workout of a kind
 * into its work table by those descriptions. The copier has two paths: scheduledAt() supplies the
 * names and date that copyMostRecent() searches with, and checkChosen() looks for the date and
 * second that copyChosen() then copies. The methods themselves hardly branch by kind; the
 * differences are settings they pass on to the row classes. A copy that finds nothing is reported
 * as a message value, which the caller turns into text through the kind's table.
 */
#include "CompletedWorkoutCopier.h"

#include "logic/GridTables.h"

namespace Korvane {
namespace {

// Short forms for the last entry of each column row below. Dates and times use AsStored in all
// three tables, while the other columns are marked as number or text.
constexpr CopiedForm N = CopiedForm::Number;
constexpr CopiedForm T = CopiedForm::Text;
constexpr CopiedForm S = CopiedForm::AsStored;
using Users = RowMatch::Users;

// Adds no separator, so each part must carry its own spaces: "a " and "b" give "a b", but "a" and
// "b" give "ab". Parts are read as Latin-1, so other characters would come out wrong.
QString joined(std::initializer_list<const char*> parts)
{
    QString text;
    for (const char* part : parts) {
        text += QString::fromLatin1(part);
    }
    return text;
}

// The add-workout feature's last words, shared by the chosen-workout messages.
const char* const kTurnedOff = "The add workout feature has been turned off for this report ";

// Built once, on the first call, and filled by position: the values must follow the field order of
// CompletedKind, since two swapped flags would still compile. With sameTime set, completions at
// 08:00 and 18:00 on the latest earlier day yield only the 18:00 rows. This is the one kind with
// recentPrintsSheet set, so a run that copies nothing also switches its recent flag off.
const CompletedKind& weights()
{
    static const CompletedKind kind{
        WorkoutKind::Weights,
        "ExersiseWorkFile",
        {
            {"Exersise_TraineeID", "Exersise_TraineeID", N},
            {"Exersise_Date", "Exersise_Date", S},
            {"Exersise_WorkoutTime", "Exersise_Time", S},
            {"Exersise_Type", "Exersise_Type", T},
            {"Exersise_LastName", "Exersise_LastName", T},
            {"Exersise_ProgramName", "Exersise_ProgramName", T},
            {"Exersise_WorkOutName", "Exersise_WorkOutName", T},
            {"Exersise_WorkOutId", "Exersise_WorkOutId", N},
            {"Exersise_Name", "Exersise_Name", T},
            {"Exersise_Sets", "Exersise_Sets", N},
            {"Exersise_Reps", "Exersise_Reps", N},
            {"Exersise_Weight", "Exersise_Weight", N},
            {"Exersise_Tempo", "Exersise_Tempo", T},
            {"Exersise_Rest", "Exersise_Rest", N},
            {"Exersise_WorkoutType", "Exersise_WorkOutType", T},
            {"Exersise_Max", "Exersise_Max", N},
        },
        /* checkUsers */ Users::First,
        /* copyUsers */ Users::First,
        /* sameTime */ true,
        /* loadGatedByRecent */ false,
        /* recentPrintsSheet */ true,
        /* loadersSayReady */ true,
        {"WorkSheetMostRecent", "LoadRecentWorkOut", "WorkSheetAddDate", "LoadWorkFile"},
        {"Loading worksheet", "Loading data", "Adding date to worksheet", "Loading data"},
        {joined({"There are no previously completed Weight workouts matching the workout scheduled on the day and "
                 "time specified.  ",
                 "Please try a new workout date or time to see if you have a match and return here to print the "
                 "report ",
                 "The add workout feature for weight lifting has been turned off for this report "}),
         joined({"There are no previously completed weight workouts matching the parameters entered.  ",
                 " Please try a new workout date or time to see if you have a match and return here to print report",
                 " The add workout feature has been turned off for this report "}),
         joined({"There are no previously completed weight workouts matching the workout scheduled on the day and "
                 "time specified.  ",
                 "Please try a new workout date or time to see if you have a match and return here to print report ",
                 kTurnedOff})},
    };
    return kind;
}

// Without sameTime, completions at 08:00 and 18:00 on the latest earlier day are copied together.
// loadGatedByRecent has to stay false while SheetFlags hands out no recent pointer for cardio,
// because the gate treats a null pointer as "do not load". The four names and four texts are
// indexed by CompletedStep: SheetChosen is 2 and gives "Adding cardio date". Rest is copied as
// text here, as a number in the other two kinds.
const CompletedKind& cardio()
{
    static const CompletedKind kind{
        WorkoutKind::Cardio,
        "CardioWorkFile",
        {
            {"Cardio_TraineeID", "Cardio_TraineeID", N},
            {"Cardio_Date", "Cardio_Date", S},
            {"Cardio_Time", "Cardio_Time", S},
            {"Cardio_Type", "Cardio_Type", T},
            {"Cardio_LastName", "Cardio_LastName", T},
            {"Cardio_ProgramName", "Cardio_ProgramName", T},
            {"Cardio_WorkOutName", "Cardio_WorkOutName", T},
            {"Cardio_WorkOutId", "Cardio_WorkOutId", N},
            {"Cardio_Name", "Cardio_Name", T},
            {"Cardio_Duration", "Cardio_Duration", N},
            {"Cardio_Intensity", "Cardio_Intensity", N},
            {"Cardio_Hr", "Cardio_Hr", N},
            {"Cardio_Rest", "Cardio_Rest", T},
            {"Cardio_Options", "Cardio_Options", T},
        },
        /* checkUsers */ Users::Both,
        /* copyUsers */ Users::Both,
        /* sameTime */ false,
        /* loadGatedByRecent */ false,
        /* recentPrintsSheet */ false,
        /* loadersSayReady */ true,
        {"WorkSheetMostRecentCardio", "LoadRecentWorkOutCardio", "WorkSheetAddDateCardio", "LoadCardioWorkfile"},
        {"Adding most recent cardio", "Loading data", "Adding cardio date", "Loading data"},
        {joined({"There are no previously completed cardio workouts matching the parameters entered.  ",
                 " Please try a new workout date or time to see if you have a match and return here to print the "
                 "report",
                 " The add workout feature for cardio has been turned off for this report "}),
         joined({"There are no previously completed cardio workouts matching the parameters entered.  ",
                 " Please try a new workout date or time to see if you have a match and return here to print report",
                 " The add workout feature has been turned off for this report "}),
         joined({"There are no previous exersises on this day.",
                 "Please enter the workout information and return here to print report", kTurnedOff})},
    };
    return kind;
}

const CompletedKind& stretching()
{
    // Declared ahead of the table because its initializer uses this text twice, for the failed
    // check and for the empty copy.
    static const QString chosen = joined(
        {"There are no previously completed stretching workouts matching the workout scheduled on the day and time "
         "specified.  ",
         " Please try a new workout date or time to see if you have a match and return here to print report",
         " The add workout feature has been turned off for this report "});
    // The log's workout name and exercise come under the work table's other names.
    static const CompletedKind kind{
        WorkoutKind::Stretching,
        "StretchingWorkFile",
        {
            {"Stretching_TraineeID", "Stretching_TraineeID", N},
            {"Stretching_Date", "Stretching_Date", S},
            {"Stretching_Time", "Stretching_Time", S},
            {"Stretching_Type", "Stretching_Type", T},
            {"Stretching_LastName", "Stretching_LastName", T},
            {"Stretching_ProgramName", "Stretching_Program", T},
            {"Stretching_WorkOutName", "Stretching_Name", T},
            {"Stretching_WorkOutId", "Stretching_WorkOutId", N},
            {"Stretching_Name", "Stretching_Exersise", T},
            {"Stretching_WarmUp", "Stretching_WarmUp", N},
            {"Stretching_Hold", "Stretching_Hold", N},
            {"Stretching_Rest", "Stretching_Rest", N},
            {"Stretching_Part", "Stretching_Part", T},
        },
        /* checkUsers */ Users::Both,
        /* copyUsers */ Users::First,
        /* sameTime */ false,
        /* loadGatedByRecent */ true,
        /* recentPrintsSheet */ false,
        /* loadersSayReady */ false,
        {"WorkSheetMostRecentFlex", "LoadRecentWorkOutFlex", "WorkSheetAddDateFlex", "LoadWorkFileFlex"},
        {"Loading stretching data", "Loading stretching data", "Loading stretching data", "Loading stretching data"},
        {joined({"There are no previously completed stretching workouts matching the workout scheduled on the day "
                 "and time specified.  ",
                 " Please try a new workout date or time to see if you have a match and return here to print the "
                 "report",
                 " The add workout feature for stretching has been turned off for this report "}),
         chosen, chosen},
    };
    return kind;
}

// The workout completed at the date and the time's second.
RowMatch chosenMatch(qint32 user, RowMatch::Users users, const QDate& date, const QTime& time)
{
    // The check and the copy both build their condition here, so they agree on user, date and
    // second; only the choice of compared users can differ between them.
    RowMatch match = RowMatch::dated(user, date);
    match.users = users;
    match.second = time;
    return match;
}

} // namespace

// Weights leaves the switch and shares the last return with any value that matches no case. The
// reference points to a static table, so it stays valid for every copier that keeps it.
const CompletedKind& CompletedKind::of(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Weights:
        break;
    case WorkoutKind::Cardio:
        return cardio();
    case WorkoutKind::Stretching:
        return stretching();
    }
    return weights();
}

CompletedWorkoutCopier::CompletedWorkoutCopier(QSqlDatabase db, WorkoutKind kind)
    : m_kind(CompletedKind::of(kind)), m_log(db, *GridKind::of(kind)), m_schedule(db, *GridKind::of(kind))
{}

std::optional<ScheduledWorkout> CompletedWorkoutCopier::scheduledAt(qint32 user, const QDate& day,
                                                                    const QTime& time) const
{
    const std::optional<WorkoutNames> names = m_schedule.namesAtMinute(user, day, time);
    if (!names) {
        return std::nullopt;
    }
    // The day is kept with the names because copyMostRecent() uses it as the cutoff for earlier
    // completions.
    return ScheduledWorkout{*names, day};
}

CopyOutcome CompletedWorkoutCopier::copyMostRecent(qint32 user, const ScheduledWorkout& scheduled) const
{
    // The cutoff is exclusive: for a workout scheduled on 10 May, completions on 3 May and 10 May
    // give the one of 3 May. Both names and date come from the schedule, so a completion under
    // other names is not considered.
    const qint64 rows = m_log.refillWithLatestBefore(m_kind.workTable, m_kind.columns, user, scheduled.names,
                                                     scheduled.date, m_kind.sameTime);
    if (rows == 0) {
        return {0, CompletedMessage::NoRecent};
    }
    return {rows, std::nullopt};
}

std::optional<CompletedMessage> CompletedWorkoutCopier::checkChosen(qint32 user, const QDate& date,
                                                                    const QTime& time) const
{
    // Reads only and leaves the work table alone, so a failed check costs nothing that was loaded
    // before.
    if (m_log.any(chosenMatch(user, m_kind.checkUsers, date, time))) {
        return std::nullopt;
    }
    return CompletedMessage::ChosenCheck;
}

CopyOutcome CompletedWorkoutCopier::copyChosen(qint32 user, const QDate& date, const QTime& time) const
{
    // Matches with copyUsers, where the check used checkUsers; for stretching these differ, so a
    // passed check does not promise rows here.
    const qint64 rows =
        m_log.refillWith(m_kind.workTable, m_kind.columns, chosenMatch(user, m_kind.copyUsers, date, time));
    // Zero rows needs its own message, as loadChosen() can be called without the check. The
    // outcome holds either rows or a message, never both, and the caller relies on that to set its
    // flag and decide whether to speak.
    if (rows == 0) {
        return {0, CompletedMessage::ChosenCopy};
    }
    return {rows, std::nullopt};
}

} // namespace Korvane
