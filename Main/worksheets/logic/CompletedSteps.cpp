/*
 * Puts a completed workout beside the scheduled one by wrapping each database call of
 * CompletedWorkoutCopier in a status text, an error frame and an update of the kind's flags.
 * Control goes from a sheet step through its lookup to the matching loader; both levels pass
 * through run(), so a loader started by a sheet step runs nested inside it. The workout found by
 * sheetMostRecent() reaches loadRecent() through m_scheduled, so that lookup has to come first.
 */
#include "CompletedSteps.h"

#include "core/ErrorFrame.h"
#include "core/Prompts.h"

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmReportOptions");
const QString kReady = QStringLiteral("Ready");

// The value doubles as the position in m_copiers and m_scheduled, so the enumerators must stay
// Weights 0, Cardio 1, Stretching 2, the order in which the constructor builds the copiers.
size_t indexOf(WorkoutKind kind)
{
    return static_cast<size_t>(kind);
}

} // namespace

CompletedFlags SheetFlags::of(WorkoutKind kind) const
{
    switch (kind) {
    case WorkoutKind::Weights:
        break;
    case WorkoutKind::Cardio:
        // `recent` stays null here, so code that reads it has to test the pointer first.
        return {showCardio};
    case WorkoutKind::Stretching:
        return {showStretching, &recentStretching};
    }
    return {weightsLoaded, &recentWeights};
}

CompletedSteps::CompletedSteps(QSqlDatabase db, StatusLine status)
    : m_copiers{CompletedWorkoutCopier(db, WorkoutKind::Weights), CompletedWorkoutCopier(db, WorkoutKind::Cardio),
                CompletedWorkoutCopier(db, WorkoutKind::Stretching)},
      m_status(std::move(status))
{}

QString CompletedSteps::messageCaption()
{
    return QStringLiteral("Korvane Information");
}

void CompletedSteps::sheetMostRecent(WorkoutKind kind, const CompletedFlags& flags, qint32 user, const QDate& day,
                                     const QTime& time)
{
    run(kind, CompletedStep::SheetMostRecent, flags, [&](ErrorFrame& frame, const CompletedWorkoutCopier& copier) {
        const std::optional<ScheduledWorkout> scheduled =
            frame.step([&] { return copier.scheduledAt(user, day, time); });
        if (!scheduled) {
            tell(copier.kind(), CompletedMessage::NoRecent);
            return;
        }
        // Stored before the load because loadRecent() reads it from here. It is kept even when the
        // gate below stops the load: stretching with its recent flag off ends with the workout
        // remembered, `shown` false and no message.
        m_scheduled.at(indexOf(kind)) = *scheduled;
        if (!copier.kind().loadGatedByRecent || (flags.recent != nullptr && *flags.recent)) {
            loadRecent(kind, flags, user);
        }
    });
    m_status(kReady);
}

void CompletedSteps::loadRecent(WorkoutKind kind, const CompletedFlags& flags, qint32 user)
{
    const ScheduledWorkout& scheduled = m_scheduled.at(indexOf(kind));
    load(kind, CompletedStep::LoadRecent, flags,
         [&](const CompletedWorkoutCopier& copier) { return copier.copyMostRecent(user, scheduled); });
}

void CompletedSteps::sheetChosen(WorkoutKind kind, const CompletedFlags& flags, qint32 user, const QDate& date,
                                 const QTime& time)
{
    run(kind, CompletedStep::SheetChosen, flags, [&](ErrorFrame& frame, const CompletedWorkoutCopier& copier) {
        const std::optional<CompletedMessage> missing =
            frame.step([&] { return copier.checkChosen(user, date, time); });
        if (missing) {
            tell(copier.kind(), *missing);
            return;
        }
        loadChosen(kind, flags, user, date, time);
    });
    m_status(kReady);
}

void CompletedSteps::loadChosen(WorkoutKind kind, const CompletedFlags& flags, qint32 user, const QDate& date,
                                const QTime& time)
{
    load(kind, CompletedStep::LoadChosen, flags,
         [&](const CompletedWorkoutCopier& copier) { return copier.copyChosen(user, date, time); });
}

void CompletedSteps::load(WorkoutKind kind, CompletedStep step, const CompletedFlags& flags,
                          const std::function<CopyOutcome(const CompletedWorkoutCopier&)>& copy)
{
    run(kind, step, flags, [&](ErrorFrame& frame, const CompletedWorkoutCopier& copier) {
        // The copy has committed (or left the table as it was) before anything is shown.
        const CopyOutcome outcome = frame.step([&] { return copy(copier); });
        // Five copied rows give true, none gives false. run() has already cleared the flag, so a
        // copy that never gets this far leaves it false.
        flags.shown = outcome.rows > 0;
        if (outcome.message) {
            tell(copier.kind(), *outcome.message);
        }
    });
    if (m_copiers.at(indexOf(kind)).kind().loadersSayReady) {
        m_status(kReady);
    }
}

void CompletedSteps::run(WorkoutKind kind, CompletedStep step, const CompletedFlags& flags, const Body& body)
{
    const CompletedWorkoutCopier& copier = m_copiers.at(indexOf(kind));
    m_status(copier.kind().status(step));
    flags.shown = false;
    ErrorFrame frame(kModule, copier.kind().procedure(step));
    frame.run([&] { body(frame, copier); });
    // A nested load settles the flag first and the sheet step then repeats it with the same
    // `shown`, changing nothing more. When the lookup finds no workout, no load runs and this call
    // alone clears the flag.
    settleRecent(copier.kind(), flags);
}

void CompletedSteps::tell(const CompletedKind& kind, CompletedMessage message)
{
    Prompts::ask(PromptKind::Message, messageCaption(), kind.message(message));
}

void CompletedSteps::settleRecent(const CompletedKind& kind, const CompletedFlags& flags)
{
    if (kind.recentPrintsSheet && flags.recent != nullptr && !flags.shown) {
        *flags.recent = false;
    }
}

} // namespace Korvane
