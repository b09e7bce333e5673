#pragma once

#include "logic/WorkoutKind.h"
#include "logic/WorkoutRows.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <array>
#include <optional>
#include <vector>

namespace Korvane {

// The messages that tell why no completed workout of a kind comes onto the workout sheet.
enum class CompletedMessage
{
    NoRecent,    // nothing scheduled at the sheet's date and time, or no earlier completion of it
    ChosenCheck, // no completed workout at the chosen date and time
    ChosenCopy,  // the chosen workout's copy found no row
};

// The four steps of a kind, in the order of their names and status texts below.
enum class CompletedStep
{
    SheetMostRecent, // finds the scheduled workout, then loads its most recent completion
    LoadRecent,
    SheetChosen, // checks the chosen completed workout, then loads it
    LoadChosen,
};

// What tells the kinds apart on the workout sheet, as data: the work table and where each of its
// columns comes from, how the completions are found and copied, and the steps' names, status texts
// and messages.
struct CompletedKind
{
    WorkoutKind kind;
    const char* workTable;
    std::vector<CopiedColumn> columns;
    // The users that the chosen workout's check and copy compare.
    RowMatch::Users checkUsers;
    RowMatch::Users copyUsers;
    // The most recent completion is the rows of its date and time (else of its whole date).
    bool sameTime;
    // "Most Recent Workout" loads only while the kind's recent flag is set.
    bool loadGatedByRecent;
    // The recent flag switches the completed workout on the sheet, so it stays set only when rows
    // were copied.
    bool recentPrintsSheet;
    // The loading steps put "Ready" in the status line when they end (else only their callers do).
    bool loadersSayReady;
    std::array<const char*, 4> procedures; // the names of the steps' error frames, by CompletedStep
    std::array<const char*, 4> statuses;   // the status texts the steps start with, by CompletedStep
    std::array<QString, 3> messages;       // by CompletedMessage, each joined from its parts

    static const CompletedKind& of(WorkoutKind kind);
    const char* procedure(CompletedStep step) const { return procedures.at(static_cast<size_t>(step)); }
    const char* status(CompletedStep step) const { return statuses.at(static_cast<size_t>(step)); }
    const QString& message(CompletedMessage message) const { return messages.at(static_cast<size_t>(message)); }
};

// The scheduled workout a sheet's completion is matched against: its names and its date.
struct ScheduledWorkout
{
    WorkoutNames names;
    QDate date;
};

// What a copy did: the rows it copied, or the message that says why it copied none.
struct CopyOutcome
{
    qint64 rows = 0;
    std::optional<CompletedMessage> message;
};

// Copies one completed workout of a kind into the kind's work table for the workout sheet: the user's
// most recent earlier completion of the scheduled workout, or the one chosen by date and time. Each
// copy empties and refills the work table in one transaction, committed before the caller shows
// anything; a copy of nothing leaves the table as it was. Completions are found by the user number.
class CompletedWorkoutCopier
{
public:
    CompletedWorkoutCopier(QSqlDatabase db, WorkoutKind kind);

    const CompletedKind& kind() const { return m_kind; }

    // The user's workout of the kind scheduled at the day and the time's minute.
    std::optional<ScheduledWorkout> scheduledAt(qint32 user, const QDate& day, const QTime& time) const;
    // The latest completion of the scheduled workout (same names) dated before its date.
    CopyOutcome copyMostRecent(qint32 user, const ScheduledWorkout& scheduled) const;

    // Whether the user completed a workout of the kind at the date and the time's second; the message
    // when not.
    std::optional<CompletedMessage> checkChosen(qint32 user, const QDate& date, const QTime& time) const;
    // The rows of the workout completed at the date and the time's second.
    CopyOutcome copyChosen(qint32 user, const QDate& date, const QTime& time) const;

private:
    const CompletedKind& m_kind;
    LogRows m_log;
    ScheduleRows m_schedule;
};

} // namespace Korvane
