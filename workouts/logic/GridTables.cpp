#include "GridTables.h"

#include "core/Deliverable.h"

#include <array>
#include <utility>

namespace Korvane {
namespace {

const GridKind& weights()
{
    static const GridKind kind{
        WorkoutKind::Weights,
        {
            {"Exercise ", 3200, false, 0, false},
            {"Sets ", 1000, true, 1, true},
            {"Reps ", 1000, true, 2, true},
            {"Weight ", 1000, true, 3, true},
            {"Tempo/sec ", 1000, true, 4, false},
            {"Rest/sec ", 1000, true, 5, true},
            {"% / Max ", 1000, true, 6, true},
        },
        {"ExersiseLog",
         "Exersise_WorkOutId",
         "Exersise_TraineeID",
         "Exersise_TrainerNum",
         "Exersise_FirstName",
         "Exersise_LastName",
         "Exersise_Date",
         "Exersise_Time",
         "Exersise_WorkOutType",
         "Exersise_ProgramName",
         "Exersise_WorkOutName",
         "Exersise_Log",
         {"Exersise_Name", "Exersise_Sets", "Exersise_Reps", "Exersise_Weight", "Exersise_Tempo", "Exersise_Rest",
          "Exersise_Max"},
         "Entered_Notes",
         true},
        {"WorkOutSchedule",
         "Schedule_Log",
         "Schedule_TraineeID",
         "Schedule_TrainerNum",
         "Schedule_FName",
         "Schedule_LName",
         "Schedule_Date",
         "Schedule_Time",
         "Schedule_Type",
         "Schedule_Program",
         "Schedule_Name",
         "Schedule_Counter",
         {"Schedule_Exersise", "Schedule_Sets", "Schedule_Reps", "Schedule_Weight", "Schedule_Tempo", "Schedule_Rest",
          "Schedule_Max"},
         "Schedule_Notes",
         true},
        {"WeightDesign",
         "WorkOut_ID",
         "WorkOut_TrainerNum",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "WorkOut_Type",
         "WorkOut_Program",
         "WorkOut_Name",
         "WorkOut_Log",
         {"WorkOut_Exersise", "WorkOut_Sets", "WorkOut_Reps", "WorkOut_Weight", "WorkOut_Tempo", "WorkOut_Rest",
          "WorkOut_Max"},
         "Workout_Notes",
         false},
        1,
        true,
    };
    return kind;
}

constexpr Switch K = Switch::Keep;
constexpr Switch On = Switch::On;
constexpr Switch Off = Switch::Off;

// The entry purpose: which controls each step leaves enabled.
ControlStates entryStates(GridStep step)
{
    using H = HeaderSwitch;
    static const std::array<std::pair<GridStep, ControlStates>, 12> table{{
        // step                       save clear close grid header             find
        {GridStep::StartUp, {Off, Off, On, Off, H::EmptyEnabled, On}},
        {GridStep::NewWorkout, {On, K, K, On, H::Locked, K}},
        {GridStep::FindToday, {K, K, K, K, H::Keep, K}},
        {GridStep::ExportCompleted, {K, K, K, K, H::Keep, K}},
        {GridStep::FindScheduled, {On, Off, K, K, H::Keep, K}},
        {GridStep::DeleteCompleted, {On, Off, K, K, H::Keep, K}},
        {GridStep::EditCompleted, {Off, Off, K, Off, H::Keep, K}},
        {GridStep::ScheduledLoaded, {On, K, K, On, H::FilledDisabled, Off}},
        {GridStep::CompletedLoaded, {On, On, Off, On, H::FilledDisabled, Off}},
        {GridStep::NothingFound, {K, K, K, On, H::FilledDisabled, Off}},
        {GridStep::Cleared, {On, Off, K, On, H::Keep, K}},
        {GridStep::Saved, {Off, Off, On, Off, H::EmptyEnabled, On}},
    }};
    for (const auto& [entry, states] : table) {
        if (entry == step) {
            return states;
        }
    }
    return {K, K, K, K, H::Keep, K};
}

} // namespace

const GridKind* GridKind::of(WorkoutKind kind)
{
    return kind == WorkoutKind::Weights ? &weights() : nullptr;
}

QString editEntry()
{
    return QStringLiteral("****edit****");
}

bool isBlankCell(const QString& text)
{
    return text.isEmpty() || text == editEntry();
}

GridPurpose purposeHere()
{
    return Deliverable::pick(GridPurpose::ScheduleEdit, GridPurpose::Design, GridPurpose::Entry);
}

const GridVariant* GridVariant::find(WorkoutKind kind, GridPurpose purpose)
{
    static const std::array<GridVariant, 1> variants{{
        {WorkoutKind::Weights, GridPurpose::Entry, "Weight Workout Entry", "frmExersiseGrid(Ent.dll)", 1018, 1000,
         "Enter your completed workout and then save.",
         "This workout has already been saved to the Weights log database.You can edit this workout and re-save ",
         "This workout has not been saved to the Weights log database.You can edit this workout and save ", entryStates,
         "mnuGroups", "mnuExersises", "mnuToday", "Export Completed   ", 0, "acewell", "LoadSelectedWeightWorkout"},
    }};
    for (const GridVariant& variant : variants) {
        if (variant.kind == kind && variant.purpose == purpose) {
            return &variant;
        }
    }
    return nullptr;
}

} // namespace Korvane
