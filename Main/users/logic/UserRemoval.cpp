#include "UserRemoval.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <vector>

namespace Korvane {
namespace {

// One stretch of the removal: the progress reported before it, then the user's rows of one table
// by each of its user-number columns. A stretch without a table only reports progress.
struct Step
{
    qint16 progress = 0;
    const char* table = nullptr;
    std::vector<const char*> columns;
};

Step counted(const char* table, std::vector<const char*> columns)
{
    return {UserRemoval::StepSize, table, std::move(columns)};
}

Step uncounted(const char* table, std::vector<const char*> columns)
{
    return {0, table, std::move(columns)};
}

Step progressOnly()
{
    return {UserRemoval::StepSize, nullptr, {}};
}

// The removal in its order. The tables the workouts and groups are kept in are visited twice, as
// the progress counts them; the second visit finds nothing left.
const std::vector<Step>& steps()
{
    static const std::vector<Step> steps{
        // The login row and the personal record.
        uncounted("TrainerInformation", {"Trainer_Num"}),
        uncounted("Customers", {"Cust_TraineeID"}),
        // The per-user tables, each announced by a progress step.
        counted("DefaultCardio_Duration", {"Duration_TrainerNum"}),
        counted("DefaultCardio_Exercise", {"Cardio_TrainerNum"}),
        counted("DefaultCardio_HRH", {"HRH_TrainerNum"}),
        counted("DefaultCardio_Intensity", {"Intensity_TrainerNum"}),
        counted("DefaultCardio_Rest", {"Rest_TrainerNum"}),
        counted("DefaultExercises", {"Exercise_TrainerNum"}),
        counted("DefaultMax", {"Max_TrainerNum"}),
        counted("DefaultRest", {"Rest_TrainerNum"}),
        counted("DefaultSets", {"Sets_TrainerNum"}),
        counted("DefaultTempo", {"Tempo_TrainerNum"}),
        counted("DefaultWeight", {"Weight_TrainerNum"}),
        counted("DefaultReps", {"Reps_TrainerNum"}),
        counted("ExersiseLog", {"Exersise_TrainerNum", "Exersise_TraineeID"}),
        counted("CardioDesign", {"Cardio_TrainerNum"}),
        counted("CardioLog", {"Cardio_TrainerNum", "Cardio_TraineeID"}),
        counted("CardioSchedule", {"CardioSchedule_TrainerNum", "CardioSchedule_TraineeID"}),
        counted("Customers", {"Cust_TrainerNum"}),
        counted("Measurements", {"TrainerNum"}),
        counted("WeightDesign", {"WorkOut_TrainerNum"}),
        counted("WorkOutSchedule", {"Schedule_TrainerNum", "Schedule_TraineeID"}),
        counted("DefaultStretch_Degrees", {"Stretching_TrainerNum"}),
        counted("DefaultStretch_Exercise", {"Stretching_TrainerNum"}),
        counted("DefaultStretch_Hold", {"Stretching_TrainerNum"}),
        counted("DefaultStretch_Part", {"Stretching_TrainerNum"}),
        counted("DefaultStretch_Rest", {"Stretching_TrainerNum"}),
        counted("DefaultStretch_Warmup", {"Stretching_TrainerNum"}),
        counted("App_Categories", {"Wizard_UserId"}),
        counted("DefaultCardio_Options", {"Options_TrainerNum"}),
        counted("HeartRateReserve", {"Heart_TraineeId"}),
        counted("Parq", {"Parq_TraineeId"}),
        counted("Report_Preferences", {"Report_TraineeId"}),
        counted("Activity_Log", {"Activity_TraineeId"}),
        counted("Activity_Values", {"Activity_TraineeNum"}),
        counted("Activity_Utility", {"Activity_TraineeId"}),
        counted("BodyFat_Men", {"BodyFatM_TraineeId", "BodyFatM_TrainerNum"}),
        counted("BodyFat_Women", {"BodyFatW_TraineeId", "BodyFatW_TrainerNum"}),
        counted("BodyWeight_Log", {"Weight_TraineeId", "Weight_TrainerId"}),
        counted("Display_Options", {"Option_TraineeId", "Option_TrainerId"}),
        counted("Measurements", {"TraineeId"}),
        counted("Relative_Weight", {"Weight_TraineeId", "Weight_TrainerId"}),
        counted("TargetValues", {"Target_TraineeId"}),
        counted("Target_Weight", {"Target_TraineeId", "Target_TrainerId"}),
        counted("TaskSchedule", {"Task_TraineeId"}),
        counted("PercentMaxHeartRate", {"Heart_TraineeId"}),
        counted("Display_Options", {"Option_TraineeId", "Option_TrainerId"}),
        counted("Program_Options", {"Options_TraineeNum"}),
        counted("Trainee_Dates", {"Trainee_Num"}),
        // The notes of designed, scheduled and logged workouts and the maximum estimates.
        uncounted("Workout_Notes", {"Notes_Trainer"}),
        uncounted("Schedule_Notes", {"Notes_Trainer"}),
        uncounted("Entered_Notes", {"Notes_Trainer"}),
        uncounted("Max_Weight", {"WorkOut_TraineeNum"}),
        // The wizard's saved place, the groups loaded into the workout being edited, and any row
        // of the user among the starter tables.
        uncounted("App_Wizard", {"Wizard_UserId"}),
        uncounted("WorkFile_LoadGroups", {"LoadGroups_TrainerNum"}),
        uncounted("Strength_Workouts", {"WorkOut_TrainerNum"}),
        uncounted("Cardio_WorkOuts", {"Cardio_TrainerNum"}),
        uncounted("Stretching_Workouts", {"Stretching_TrainerNum"}),
        uncounted("DefaultWeight_Groups", {"Exercise_TrainerNum"}),
        uncounted("DefaultCardio_Group", {"Cardio_TrainerNum"}),
        uncounted("DefaultStretching_Group", {"Stretching_TrainerNum"}),
        uncounted("Default_SavedGroups", {"LoadGroups_TrainerNum"}),
        uncounted("Default_Exersises", {"Exercise_TrainerNum"}),
        uncounted("Default_Cardio", {"Cardio_TrainerNum"}),
        uncounted("Default_Stretch", {"Stretching_TrainerNum"}),
        // Designed workouts.
        progressOnly(),
        uncounted("WeightDesign", {"WorkOut_TrainerNum"}),
        uncounted("CardioDesign", {"Cardio_TrainerNum"}),
        uncounted("StretchingDesign", {"Stretching_TrainerNum"}),
        progressOnly(),
        // Scheduled workouts.
        progressOnly(),
        uncounted("WorkOutSchedule", {"Schedule_TrainerNum", "Schedule_TraineeID"}),
        uncounted("CardioSchedule", {"CardioSchedule_TrainerNum", "CardioSchedule_TraineeID"}),
        uncounted("StretchingSchedule", {"StretchingSchedule_TrainerNum", "StretchingSchedule_TraineeID"}),
        progressOnly(),
        // Logged workouts.
        progressOnly(),
        uncounted("ExersiseLog", {"Exersise_TrainerNum", "Exersise_TraineeID"}),
        uncounted("CardioLog", {"Cardio_TrainerNum", "Cardio_TraineeID"}),
        uncounted("StretchingLog", {"Stretching_TrainerNum", "Stretching_TraineeID"}),
        progressOnly(),
        // Exercise groups and the groups loaded into workouts.
        progressOnly(),
        uncounted("Weights_Groups", {"Exercise_TrainerNum"}),
        uncounted("Cardio_Groups", {"Cardio_TrainerNum"}),
        uncounted("Stretching_Groups", {"Stretching_TrainerNum"}),
        uncounted("SaveGroupsLoaded", {"LoadGroups_TrainerNum"}),
        progressOnly(),
    };
    return steps;
}

} // namespace

void UserRemoval::remove(const QSqlDatabase& db, qint32 userNumber, const Progress& progress)
{
    if (userNumber <= 0) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("User number %1 holds the templates; it is never removed.").arg(userNumber));
    }
    Transaction transaction(db);
    for (const Step& step : steps()) {
        if (step.progress > 0 && progress) {
            progress(step.progress);
        }
        for (const char* column : step.columns) {
            // The names are our own constants; every user-number column leads an index.
            Sql::exec(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(step.table), QLatin1String(column)),
                {userNumber}, db);
        }
    }
    transaction.commit();
}

} // namespace Korvane
