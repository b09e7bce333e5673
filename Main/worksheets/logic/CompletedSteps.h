#pragma once

#include "CompletedWorkoutCopier.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <array>
#include <functional>

namespace Korvane {

class ErrorFrame;

// The worksheet window's flags of one kind: whether the kind's work table holds this sheet's
// completed workout, and, for the kinds that keep one, whether "Most Recent Workout" is in force.
struct CompletedFlags
{
    bool& shown;
    bool* recent = nullptr;
};

// The worksheet window's five flags, handed out kind by kind.
struct SheetFlags
{
    bool& weightsLoaded;
    bool& recentWeights;
    bool& showCardio;
    bool& showStretching;
    bool& recentStretching;

    CompletedFlags of(WorkoutKind kind) const;
};

// The steps that put a completed workout of a kind beside the scheduled one on the workout sheet.
// Each step runs in its own error frame, shows its status texts and its message, and sets the
// kind's flags: `shown` is true only when this run's copy committed rows, so that a sheet never
// prints an earlier sheet's or another user's rows. The work tables are filled by the copier alone.
class CompletedSteps
{
public:
    // Shows a text in the window's status line.
    using StatusLine = std::function<void(const QString&)>;

    CompletedSteps(QSqlDatabase db, StatusLine status);

    // "Most Recent Workout": finds the workout scheduled at the sheet's day and minute, then loads
    // its most recent earlier completion (stretching only while its recent flag is set).
    void sheetMostRecent(WorkoutKind kind, const CompletedFlags& flags, qint32 user, const QDate& day,
                         const QTime& time);
    // Loads the most recent earlier completion of the workout the last sheetMostRecent() found.
    void loadRecent(WorkoutKind kind, const CompletedFlags& flags, qint32 user);

    // "Choose Workout": checks that a workout was completed at the date and second, then loads it.
    void sheetChosen(WorkoutKind kind, const CompletedFlags& flags, qint32 user, const QDate& date, const QTime& time);
    void loadChosen(WorkoutKind kind, const CompletedFlags& flags, qint32 user, const QDate& date, const QTime& time);

    // The caption of the steps' messages.
    static QString messageCaption();

private:
    using Body = std::function<void(ErrorFrame& frame, const CompletedWorkoutCopier& copier)>;
    // Runs a step of the kind: shows its status, clears the kind's shown flag, runs the body in the
    // step's error frame, then settles the recent flag.
    void run(WorkoutKind kind, CompletedStep step, const CompletedFlags& flags, const Body& body);
    // Runs a copy in the step's frame and sets the flags from what it did.
    void load(WorkoutKind kind, CompletedStep step, const CompletedFlags& flags,
              const std::function<CopyOutcome(const CompletedWorkoutCopier&)>& copy);
    static void tell(const CompletedKind& kind, CompletedMessage message);
    // The recent flag of a kind whose flag prints the sheet stays set only when rows were copied.
    static void settleRecent(const CompletedKind& kind, const CompletedFlags& flags);

    std::array<CompletedWorkoutCopier, 3> m_copiers;
    // The workout each kind's last "Most Recent Workout" found scheduled.
    std::array<ScheduledWorkout, 3> m_scheduled;
    StatusLine m_status;
};

} // namespace Korvane
