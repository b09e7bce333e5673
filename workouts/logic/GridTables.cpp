/*
 * Holds the fixed tables that describe the workout grids, and the functions that look things up in
 * them. GridKind::of() gives the columns and database names of a kind, whatever the purpose;
 * GridVariant::find() and GridDetails::find() give what differs between entering a workout,
 * editing a scheduled one and editing a design. Each variant carries a pointer to the function
 * that says, for a step in the window's work, which controls to switch on, switch off or leave
 * alone. The tables are built on first use and stay for the life of the program, so the pointers
 * returned are not to be deleted.
 */
#include "GridTables.h"

#include "core/Deliverable.h"
#include "core/SystemFormats.h"

#include <array>
#include <limits>
#include <utility>

namespace Korvane {
namespace {

// The number in each column's row is its position, and it is also the place of its field in the
// lists of the three tables. "Tempo/sec " has 4 and so goes with Exersise_Tempo, Schedule_Tempo
// and WorkOut_Tempo. A column added or moved here has to be added or moved in all three lists.
const GridKind& weights()
{
    // The values are matched by position, not by name. Schedule_Log stands where the log table has
    // Exersise_WorkOutId, and Schedule_Counter where it has Exersise_Log, so the ending of a name
    // is no guide. In the design table WorkOut_TrainerNum takes the place of the trainee's column,
    // and the five nullptrs fill the places of the second number, the two names, the date and the
    // time. The spellings are those used in the SQL and must match the database.
    static const GridKind kind{
        WorkoutKind::Weights,
        {
            {"Exercise ", 3200, false, 0, CellContent::Name},
            {"Sets ", 1000, true, 1, CellContent::Number},
            {"Reps ", 1000, true, 2, CellContent::Number},
            {"Weight ", 1000, true, 3, CellContent::Number},
            {"Tempo/sec ", 1000, true, 4, CellContent::Text},
            {"Rest/sec ", 1000, true, 5, CellContent::Number},
            {"% / Max ", 1000, true, 6, CellContent::Number},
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
         true,
         "Schedule_ID",
         "Schedule_Day"},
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

// Differs from the weights in its six columns and in the two values at the end, which the weights
// leave at their defaults. The "Options " column is the only one here that sets the extra flags
// after its content type.
const GridKind& cardio()
{
    // Cardio_Name has two roles: in CardioLog it is the exercise in a grid row, and in
    // CardioDesign it is the name of the workout, where the exercise is Cardio_Exersise. The heart
    // rate field is Cardio_Hr in those two tables but CardioSchedule_HRH in the schedule.
    static const GridKind kind{
        WorkoutKind::Cardio,
        {
            {"Exercise ", 3200, false, 0, CellContent::Name},
            {"Duration / min ", 1200, true, 1, CellContent::Number},
            {"Intensity / % ", 1200, true, 2, CellContent::Number},
            {"HRR / bpm ", 1200, true, 3, CellContent::Number},
            {"Options ", 2600, false, 4, CellContent::Name, false, true},
            {"Rest / min ", 1200, true, 5, CellContent::Number},
        },
        {"CardioLog",
         "Cardio_WorkOutId",
         "Cardio_TraineeID",
         "Cardio_TrainerNum",
         "Cardio_FirstName",
         "Cardio_LastName",
         "Cardio_Date",
         "Cardio_Time",
         "Cardio_Type",
         "Cardio_ProgramName",
         "Cardio_WorkOutName",
         "Cardio_Log",
         {"Cardio_Name", "Cardio_Duration", "Cardio_Intensity", "Cardio_Hr", "Cardio_Options", "Cardio_Rest"},
         "Entered_Notes",
         true},
        {"CardioSchedule",
         "CardioSchedule_Log",
         "CardioSchedule_TraineeID",
         "CardioSchedule_TrainerNum",
         "CardioSchedule_FName",
         "CardioSchedule_LName",
         "CardioSchedule_Date",
         "CardioSchedule_Time",
         "CardioSchedule_Type",
         "CardioSchedule_Program",
         "CardioSchedule_Name",
         "CardioSchedule_Counter",
         {"CardioSchedule_Exersise", "CardioSchedule_Duration", "CardioSchedule_Intensity", "CardioSchedule_HRH",
          "CardioSchedule_Options", "CardioSchedule_Rest"},
         "Schedule_Notes",
         true,
         "CardioSchedule_ID",
         "CardioSchedule_Day"},
        {"CardioDesign",
         "Cardio_ID",
         "Cardio_TrainerNum",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "Cardio_Type",
         "Cardio_Program",
         "Cardio_Name",
         "Cardio_Log",
         {"Cardio_Exersise", "Cardio_Duration", "Cardio_Intensity", "Cardio_Hr", "Cardio_Options", "Cardio_Rest"},
         "Workout_Notes",
         false},
        2,
        false,
        ValueOrder::ByValue,
        true,
    };
    return kind;
}

// The log and the design table use the same five names for their value columns, so only the table
// name tells their statements apart. "Part worked " sets the first of the extra column flags,
// where the cardio options set the second.
const GridKind& stretching()
{
    static const GridKind kind{
        WorkoutKind::Stretching,
        {
            {"Exercise ", 3200, false, 0, CellContent::Name},
            {"Warm up / min ", 1200, true, 1, CellContent::Number},
            {"Hold / sec ", 1200, true, 2, CellContent::Number},
            {"Rest / sec ", 1200, true, 3, CellContent::Number},
            {"Part worked ", 2200, false, 4, CellContent::Name, true},
        },
        // The finder lists logged workouts by their first user column, and editing finds them by it too.
        {"StretchingLog",
         "Stretching_WorkOutId",
         "Stretching_TraineeID",
         "Stretching_TrainerNum",
         "Stretching_FirstName",
         "Stretching_LastName",
         "Stretching_Date",
         "Stretching_Time",
         "Stretching_Type",
         "Stretching_Program",
         "Stretching_Name",
         "Stretching_Log",
         {"Stretching_Exersise", "Stretching_WarmUp", "Stretching_Hold", "Stretching_Rest", "Stretching_Part"},
         "Entered_Notes",
         true},
        {"StretchingSchedule",
         "StretchingSchedule_Log",
         "StretchingSchedule_TraineeID",
         "StretchingSchedule_TrainerNum",
         "StretchingSchedule_Fname",
         "StretchingSchedule_LName",
         "StretchingSchedule_Date",
         "StretchingSchedule_Time",
         "StretchingSchedule_Type",
         "StretchingSchedule_Program",
         "StretchingSchedule_Name",
         "StretchingSchedule_Counter",
         {"StretchingSchedule_Exersise", "StretchingSchedule_WarmUp", "StretchingSchedule_Hold",
          "StretchingSchedule_Rest", "StretchingSchedule_Part"},
         "Schedule_Notes",
         true,
         "StretchingSchedule_ID",
         "StretchingSchedule_Day"},
        {"StretchingDesign",
         "Stretching_ID",
         "Stretching_TrainerNum",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "Stretching_Type",
         "Stretching_Program",
         "Stretching_Name",
         "Stretching_Log",
         {"Stretching_Exersise", "Stretching_WarmUp", "Stretching_Hold", "Stretching_Rest", "Stretching_Part"},
         "Workout_Notes",
         false},
        3,
        false,
        ValueOrder::ByValue,
        true,
    };
    return kind;
}

// Short names keep each row of the state tables on one line. K leaves a control as an earlier step
// left it, so the outcome of such a step depends on what came before.
constexpr Switch K = Switch::Keep;
constexpr Switch On = Switch::On;
constexpr Switch Off = Switch::Off;

// The entry purpose: which controls each step leaves enabled.
ControlStates entryStates(GridStep step)
{
    using H = HeaderSwitch;
    // StartUp and Saved have the same states, so a save brings the window back to where it began.
    // In between, loading a logged workout turns on Save, Clear and the grid and turns off Close
    // and Find. The array's size is written by hand: a larger number than there are rows would
    // leave zeroed rows at the end that could match a step.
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
    // A step without a row, such as EditStarted, changes nothing.
    return {K, K, K, K, H::Keep, K};
}

// The cardio window's entry purpose: a scheduled workout loaded can be cleared, a workout found
// nowhere leaves the grid as it was, and Clear disables the grid and empties the names.
ControlStates cardioEntryStates(GridStep step)
{
    using H = HeaderSwitch;
    // Only the steps that differ are listed; the rest come from entryStates(), so a change to one
    // of its other rows changes the cardio window too.
    switch (step) {
    case GridStep::ScheduledLoaded:
        return {On, On, K, On, H::FilledDisabled, Off};
    case GridStep::NothingFound:
        return {K, K, K, K, H::FilledDisabled, Off};
    case GridStep::Cleared:
        return {On, Off, K, Off, H::Emptied, K};
    default:
        return entryStates(step);
    }
}

// The stretching window's entry purpose: Find Scheduled and every load enable Clear, a logged
// workout's edit leaves Close on, a workout found nowhere leaves the grid as it was, and Clear leaves
// Save as it was.
ControlStates stretchingEntryStates(GridStep step)
{
    using H = HeaderSwitch;
    // The listed steps replace the whole row of entryStates(), not single controls, so a change
    // there to one of these five has to be repeated here if it is meant for stretching as well.
    switch (step) {
    case GridStep::FindScheduled:
        return {On, On, K, K, H::Keep, K};
    case GridStep::ScheduledLoaded:
    case GridStep::CompletedLoaded:
        return {On, On, K, On, H::FilledDisabled, Off};
    case GridStep::NothingFound:
        return {K, K, K, K, H::FilledDisabled, Off};
    case GridStep::Cleared:
        return {K, Off, K, On, H::Keep, K};
    default:
        return entryStates(step);
    }
}

// Editing a scheduled workout: Save is offered once an occurrence is held, Clear never; a save
// leaves the saved rows shown and the window read-only. A Delete item is on while an occurrence is
// loaded, until it is saved.
ControlStates scheduleStates(GridStep step)
{
    using H = HeaderSwitch;
    // The three values after find tell whether the window can be edited and set the Edit and
    // Delete items. The entry rows stop before them and leave their defaults. From StartUp to
    // ScheduledLoaded only Save and Delete change, both from off to on; Saved turns both off
    // again, along with the grid and editing.
    switch (step) {
    case GridStep::StartUp:
        return {Off, Off, On, On, H::Keep, K, On, K, Off};
    case GridStep::ScheduledLoaded:
        return {On, Off, On, On, H::Keep, K, On, K, On};
    case GridStep::Cleared:
        // Clearing touches nothing but Delete, since the occurrence it would act on is no longer
        // loaded.
        return {K, K, K, K, H::Keep, K, K, K, Off};
    case GridStep::Saved:
        return {Off, Off, On, Off, H::Keep, K, Off, K, Off};
    default:
        return {K, K, K, K, H::Keep, K};
    }
}

// Editing a design: a stored design shows read-only until Edit, a new one is editable at once; Edit
// keeps the window open until Save; a save leaves the window read-only.
ControlStates designStates(GridStep step)
{
    using H = HeaderSwitch;
    // A stored design goes through DesignLoaded, EditStarted and Saved: Save is off, on, off;
    // Close is on, off, on; the grid is off, on, off. Edit is offered only in the first of these.
    // EditFoundNothing equals EditStarted except that the grid stays off.
    switch (step) {
    case GridStep::DesignLoaded:
        return {Off, On, On, Off, H::Keep, K, Off, On};
    case GridStep::NewWorkout:
        return {On, Off, On, On, H::Keep, K, On, Off};
    case GridStep::EditStarted:
        return {On, On, Off, On, H::Keep, K, On, Off};
    case GridStep::EditFoundNothing:
        return {On, On, Off, Off, H::Keep, K, On, Off};
    case GridStep::Cleared:
        return {K, Off, K, On, H::Keep, K, K, Off};
    case GridStep::Saved:
        return {Off, Off, On, Off, H::Keep, K, Off, Off};
    default:
        return {K, K, K, K, H::Keep, K};
    }
}

// The cardio and stretching designs: a stored design offers Clear only after Edit.
ControlStates designStatesClearAfterEdit(GridStep step)
{
    // Starts from the shared design states and changes one control, so later changes to
    // designStates() reach the cardio and stretching designs as well. EditStarted is left alone,
    // and that is the step that turns Clear on.
    ControlStates states = designStates(step);
    if (step == GridStep::DesignLoaded) {
        states.clear = Off;
    }
    return states;
}

// The stretching design: a new design offers Clear and Edit as well.
ControlStates stretchingDesignStates(GridStep step)
{
    // Builds on the variant above, not on designStates() directly, so a stored stretching design
    // also has Clear off until Edit.
    ControlStates states = designStatesClearAfterEdit(step);
    if (step == GridStep::NewWorkout) {
        states.clear = On;
        states.edit = On;
    }
    return states;
}

// This text and the cardio one below differ only in the dots at the end. The weights and
// stretching designs show this one.
const char* const kDesignStored = "Please select 'edit' from the workout menu to change the routine....";
const char* const kCardioDesignStored = "Please select 'edit' from the workout menu to change the routine.";
const char* const kReady = "Ready";
const char* const kRecordsSaved = "Records saved......";
// Shared by the three design rows; the texts are shown to the user as spelled here.
constexpr WorkoutMenuTexts kDesignMenu{"&Workout", "Manage Groups", "Manage Exersises"};

} // namespace

// There is no default case, so that a compiler can warn when a kind is added to the enumeration
// but not here. The nullptr at the end is reached only by a value outside the three kinds.
const GridKind* GridKind::of(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Weights:
        return &weights();
    case WorkoutKind::Cardio:
        return &cardio();
    case WorkoutKind::Stretching:
        return &stretching();
    }
    return nullptr;
}

// The limits are those of a signed 32-bit integer, -2147483648 to 2147483647, both included.
modVtrUtility::NumberRange cellNumbers()
{
    return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
}

// Only number columns are passed through the system's number format. Text such as a tempo is shown
// exactly as stored, since it need not be a number.
QString shownCell(const GridColumn& column, const QString& stored)
{
    return column.number() ? SystemFormats::storedNumber(stored) : stored;
}

QString editEntry()
{
    return QStringLiteral("****edit****");
}

// The edit entry is an offer in the drop-down and not a value, so a cell holding it counts as
// empty. The comparison is exact: a cell with a single space is not blank.
bool isBlankCell(const QString& text)
{
    return text.isEmpty() || text == editEntry();
}

// The order of the arguments decides which deliverable gets which purpose, so it has to follow the
// parameter order of Deliverable::pick.
GridPurpose purposeHere()
{
    return Deliverable::pick(GridPurpose::ScheduleEdit, GridPurpose::Design, GridPurpose::Entry);
}

const GridVariant* GridVariant::find(WorkoutKind kind, GridPurpose purpose)
{
    // Nine rows cover the three kinds in each of the three purposes. The values are matched by
    // position, and a row may stop early: the entry rows end with the name of the loading method
    // and leave the menu and status texts at their defaults. The cardio entry is the only row with
    // a shortcut, Ctrl+L combined into one integer, where the others have 0. A nullptr among the
    // six status texts means the row gives no text for that place, as in the weights schedule,
    // whose third is absent while cardio and stretching have one.
    static const std::array<GridVariant, 9> variants{{
        {WorkoutKind::Weights, GridPurpose::Entry, "Weight Workout Entry", "frmExersiseGrid(Ent.dll)", 1018, 1000,
         "Enter your completed workout and then save.",
         "This workout has already been saved to the Weights log database.You can edit this workout and re-save ",
         "This workout has not been saved to the Weights log database.You can edit this workout and save ", entryStates,
         "mnuGroups", "mnuExersises", "mnuToday", "Export Completed   ", 0, "acewell", "LoadSelectedWeightWorkout"},
        {WorkoutKind::Cardio, GridPurpose::Entry, "Cardio Workout Entry", "frmCardioGrid(Ent.dll)", 1017, 1000,
         "Enter your completed workouts and then save.",
         "This workout has already been saved to the Cardio log database.You can edit this workout and re-save",
         "This workout has not been saved to the Cardio log database. Please edit and save", cardioEntryStates,
         "mnuAddGroup", "mnuAddExersise", "mnuTodaysWorkout", "Export Completed", (Qt::CTRL | Qt::Key_L).toCombined(),
         "Korvane", "LoadSelectedCardioWorkout"},
        // A logged workout's own status gives way at once to that of its edit, which always finds it.
        {WorkoutKind::Stretching, GridPurpose::Entry, "Stretching Workout Entry", "frmStretchingGrid(Ent.dll)", 1019,
         1000, "Enter your completed workouts and then save.", "Please edit the records and re-save the workout",
         "This workout has not been saved to the Stretching log database. Please edit and save", stretchingEntryStates,
         "mnuAddNewGroups", "mnuAddExersises", "mnuTodaysWorkout", "Export Completed   ", 0, "acewell",
         "LoadSelectedStretchingWorkout"},
        // Editing a scheduled workout in the main program.
        {WorkoutKind::Weights,
         GridPurpose::ScheduleEdit,
         "Weight Workout Edit",
         "frmExersiseGrid",
         2,
         0,
         "Ready",
         "",
         "",
         scheduleStates,
         "mnuGroups",
         "mnuAddExercises",
         "",
         "",
         0,
         "",
         "LoadExercisesToEdit",
         {"&Workout", "Add Groups", "Add Exercises"},
         kReady,
         {"Load drop downs", kReady, nullptr, "Loading records", kReady, kRecordsSaved}},
        {WorkoutKind::Cardio,
         GridPurpose::ScheduleEdit,
         "Cardio Workout Edit",
         "frmCardioGrid",
         2,
         0,
         "Ready",
         "",
         "",
         scheduleStates,
         "mnuAddNewGroup",
         "mnuAddExersise",
         "",
         "",
         0,
         "",
         "LoadExercisesToEdit",
         {"&Workout", "Add Group", "Add Exercise"},
         kReady,
         {"Loading drop downs", kReady, "Loading exersises to edit", "Loading records", kReady, kRecordsSaved}},
        {WorkoutKind::Stretching,
         GridPurpose::ScheduleEdit,
         "Stretching Workout Edit",
         "frmStretchingGrid",
         1000,
         1000,
         "Ready",
         "",
         "",
         scheduleStates,
         "mnuAddGroups",
         "mnuAddExersises",
         "",
         "",
         0,
         "",
         "LoadExercisesToEdit",
         {"&Workout", "Add Groups", "Add Exercises"},
         kReady,
         {"Load drop downs", kReady, "Load records", "Loading Records", kReady, "Records Saved......"}},
        // Editing a design in the design library.
        {WorkoutKind::Weights,
         GridPurpose::Design,
         "Weight Workout Designer",
         "frmExersiseGrid(Des.dll)",
         1015,
         1000,
         "",
         "",
         "",
         designStates,
         "mnuGroups",
         "mnuExersises",
         "",
         "",
         0,
         "",
         "LoadRecords",
         kDesignMenu,
         kDesignStored,
         {nullptr, nullptr, nullptr, nullptr, nullptr, "Saving records......."},
         "Exercise"},
        {WorkoutKind::Cardio,
         GridPurpose::Design,
         "Cardio Workout Designer",
         "frmCardioGrid(Des.dll)",
         1014,
         1000,
         "",
         "",
         "",
         designStatesClearAfterEdit,
         "mnuAddGroup",
         "mnuAddExersise",
         "",
         "",
         0,
         "",
         "LoadRecords",
         kDesignMenu,
         kCardioDesignStored,
         {nullptr, nullptr, nullptr, nullptr, nullptr, kCardioDesignStored}},
        {WorkoutKind::Stretching,
         GridPurpose::Design,
         "Stretching Workout Designer",
         "frmStretchingGrid(Des.dll)",
         1016,
         1000,
         "",
         "",
         "",
         stretchingDesignStates,
         "mnuNewGroups",
         "mnuAddExersises",
         "",
         "",
         0,
         "",
         "LoadRecords",
         kDesignMenu,
         kDesignStored,
         {nullptr, nullptr, nullptr, nullptr, nullptr, kDesignStored}},
    }};
    // Kind and purpose are compared together, and no pair occurs twice, so the order of the rows
    // does not matter. The result points into the static table, so callers may keep it.
    for (const GridVariant& variant : variants) {
        if (variant.kind == kind && variant.purpose == purpose) {
            return &variant;
        }
    }
    return nullptr;
}

const GridDetails* GridDetails::find(WorkoutKind kind, GridPurpose purpose)
{
    using W = WorkoutKind;
    using P = GridPurpose;
    // The lambda is called at once, so the helpers that build the rows exist only while the table
    // is filled, on the first call. The vectors hold pointers to string literals, which stay valid
    // for the whole run.
    static const std::array<GridDetails, 9> details = [] {
        // The weights lists differ between purposes only in the last title: "% / Max  " for entry
        // and design, "Max  " for the schedule. Each list has seven titles, one for each column of
        // the weights grid, in the same order.
        const auto weightsWith = [](const char* last) {
            return std::vector<const char*>{"Exercise", "Sets  ", "Reps  ", "Weight  ", "Tempo  ", "Rest  ", last};
        };
        // Here the first title varies, "Exercises" for entry and "Exercise" otherwise; the other
        // five are shared.
        const auto cardioWith = [](const char* exercise) {
            return std::vector<const char*>{exercise,     "Duration / min ", "Intensity / % ",
                                            "HRR / bpm ", "Options ",        "Rest / min "};
        };
        // Used for entry and schedule. The design row spells out its own list, because its titles
        // have no trailing blanks and two of them are worded differently.
        const std::vector<const char*> stretchingLists{"Exercise", "Warm up / min ", "Hold / sec ", "Rest / sec ",
                                                       "Part worked "};
        // The flags after the titles are positional too, and those left out take their defaults.
        // The cardio schedule sets the second flag; the stretching schedule has to write false for
        // it in order to reach the third.
        return std::array<GridDetails, 9>{{
            {W::Weights, P::Entry, weightsWith("% / Max  "), false},
            {W::Weights, P::ScheduleEdit, weightsWith("Max  "), false},
            {W::Weights, P::Design, weightsWith("% / Max  "), true},
            {W::Cardio, P::Entry, cardioWith("Exercises"), true},
            {W::Cardio, P::ScheduleEdit, cardioWith("Exercise"), true, true},
            {W::Cardio, P::Design, cardioWith("Exercise"), true},
            {W::Stretching, P::Entry, stretchingLists, true},
            {W::Stretching, P::ScheduleEdit, stretchingLists, true, false, true},
            {W::Stretching, P::Design, {"Exercises", "Warm up / min", "Hold / sec", "Rest / sec", "Part Worked"}, true},
        }};
    }();
    for (const GridDetails& row : details) {
        if (row.kind == kind && row.purpose == purpose) {
            return &row;
        }
    }
    // Reached only for a pair that has no row; the nine rows cover the same pairs as the variants.
    return nullptr;
}

} // namespace Korvane
