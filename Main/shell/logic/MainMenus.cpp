/*
 * Holds the main window's menus as plain data, so that the window can build its menu bar from a
 * table. Small helpers make the kinds of line, definitions() arranges them into menus, and
 * testingReports() adds the report name and repaint choice for some of the Reports commands. The
 * control name is what ties a row to the other tables that mention it. Both tables are built on
 * the first call and stay unchanged for the rest of the run.
 */
#include "MainMenus.h"

namespace Korvane::MainMenus {
namespace {

// A key left out becomes the combined value 0, which stands for no shortcut, as with Program
// Wizard or History.
MenuLine item(const char* control, const char* caption, QKeyCombination key = QKeyCombination::fromCombined(0))
{
    return {MenuLine::Command, control, caption, key};
}

MenuLine separator()
{
    return {MenuLine::Separator};
}

// Opens a submenu in a flat list: the lines after it belong to the submenu up to the next
// endSubmenu(). Manage Groups, for example, is this line, three commands and the end marker. Each
// submenu() therefore needs its endSubmenu() in the same menu, or the lines that follow would
// count as part of the submenu.
MenuLine submenu(const char* control, const char* caption)
{
    return {MenuLine::SubmenuBegin, control, caption};
}

MenuLine endSubmenu()
{
    return {MenuLine::SubmenuEnd};
}

} // namespace

// Returns a reference to a static table, so callers may keep pointers to its rows and strings for
// the whole run.
const std::vector<MenuDefinition>& definitions()
{
    using K = QKeyCombination;
    // Captions may repeat, such as Stretching in both submenus or Health Status under Testing and
    // Reports, so a command has to be found by its control name, which occurs once. Shortcuts are
    // unique too: Qt treats a key shared by two enabled actions as ambiguous and triggers neither.
    // Check the whole table before giving a command a new key. The ampersand in a title marks its
    // Alt letter, and the seven titles use seven different letters.
    static const std::vector<MenuDefinition> menus{
        {"mnuFile",
         "&File",
         {item("mnuChangeLogon", "Log Off", K(Qt::CTRL | Qt::Key_L)), separator(),
          item("mnuFileExit", "Exit", K(Qt::CTRL | Qt::Key_E))}},
        {"mnuMainUtility",
         "&Utility",
         {item("mnuTraineeEdit", "Edit User", K(Qt::SHIFT | Qt::Key_F1)),
          item("mnuDeleteTrainee", "Delete User", K(Qt::SHIFT | Qt::Key_F2)), separator(),
          item("mnuSetPassword", "Set Password", K(Qt::SHIFT | Qt::Key_F3)), separator(),
          item("mnuBackup", "Backup / Restore   ", K(Qt::SHIFT | Qt::Key_F4))}},
        {"mnuExersise",
         "&Setup",
         {item("mnuWizard", "Program Wizard"), item("mnuTips", "Program Tips"),
          item("mnuHistoryOptions", "History Options"), separator(), submenu("mnuExersiseGroups", "Manage Groups"),
          item("mnuStretchingGroup", "Stretching"), item("mnuCardioGroup", "Cardio"),
          item("mnuWeightsGroup", "Weights"), endSubmenu(), submenu("mnuDefaultExersises", "Manage Exercises"),
          item("mnuStretchingExercises", "Stretching"), item("mnuCardioExerscises", "Cardio"),
          item("mnuWeightsExercises", "Weights"), endSubmenu()}},
        {"mnuProgram",
         "&Program",
         {item("mnuSchedule", "Schedule Workouts", K(Qt::Key_F1)), separator(),
          item("mnuAppointments", "Schedule Tasks", K(Qt::Key_F2)), separator(),
          item("mnuFlexibilityDesign", "Stretching Design    ", K(Qt::Key_F3)),
          item("mnuCardioTrainingDesign", "Cardio Design", K(Qt::Key_F4)),
          item("mnuStrengthTrainingDesign", "Weights Design", K(Qt::Key_F5)), separator(),
          item("mnuStretchingEntry", "Stretching Entry", K(Qt::Key_F6)),
          item("mnuCardioEntry", "Cardio Entry", K(Qt::Key_F7)),
          item("mnuWeightsEntry", "Weights Entry", K(Qt::Key_F8))}},
        {"mnuUtility",
         "&Testing",
         {item("mnuHealthStatus", "Health Status", K(Qt::Key_F9)), separator(),
          item("mnuWeightCalc", "1RM Calculator", K(Qt::CTRL | Qt::Key_B)), separator(),
          item("mnuMeasurements", "Measurements", K(Qt::CTRL | Qt::Key_D)), separator(),
          item("mnuBodyWeightLog", "Body Weight Log", K(Qt::CTRL | Qt::Key_F)),
          item("mnuTargetBodyWeight", "Target Weight  ", K(Qt::CTRL | Qt::Key_G)),
          item("mnuRelativeBodyWeight", "Ideal Weight", K(Qt::CTRL | Qt::Key_I)), separator(),
          item("mnuBodyFat", "Body Fat Percent", K(Qt::CTRL | Qt::Key_J)), separator(),
          item("mnuHeartRateReserve", "Heart Rate Reserve", K(Qt::CTRL | Qt::Key_K)),
          item("mnuPercentMaxHeart", "% Max Heart Rate", K(Qt::CTRL | Qt::Key_M)), separator(),
          item("mnuActivityLog", "Activity Log", K(Qt::CTRL | Qt::Key_N))}},
        {"mnuReports",
         "&Reports",
         {item("mnuParq", "Health Status", K(Qt::CTRL | Qt::Key_O)),
          separator(),
          item("mnuScheduleDays", "Workout Schedule", K(Qt::CTRL | Qt::Key_P)),
          item("mnuWorkOutSheets", "Workout Sheets", K(Qt::CTRL | Qt::Key_Q)),
          separator(),
          item("mnuWorkOutResults", "Completed Workouts  ", K(Qt::CTRL | Qt::Key_R)),
          item("mnuWorkoutFilter", "Filter Completed", K(Qt::CTRL | Qt::Key_S)),
          separator(),
          item("mnuWizardReport", "Program Worksheet", K(Qt::CTRL | Qt::Key_T)),
          item("mnuTestingEntry", "Data Entry Sheets", K(Qt::CTRL | Qt::Key_U)),
          separator(),
          item("mnuBodyfatReport", "Body Fat Percent", K(Qt::CTRL | Qt::Key_V)),
          separator(),
          item("mnuBodyweightReport", "Body Weight Log", K(Qt::CTRL | Qt::Key_W)),
          item("mnuRelativeWeight", "Ideal Weight", K(Qt::CTRL | Qt::Key_F1)),
          separator(),
          item("mnuMeasurementsReport", "Measurements", K(Qt::CTRL | Qt::Key_F2)),
          separator(),
          item("mnuTargetHeart", "Cardio Target H/R", K(Qt::CTRL | Qt::Key_F3)),
          item("mnuKarvonen", "Heart Rate Reserve", K(Qt::CTRL | Qt::Key_F4)),
          separator(),
          item("mnuActivityLogs", "Activity Log ", K(Qt::CTRL | Qt::Key_F5)),
          separator(),
          item("mnuHistory", "History")}},
        {"mnuHelp",
         "&Help",
         {item("mnuRurTour", "Korvane Tutorial"), item("mnuPacewellWeb", "Korvane Web Site"), separator(),
          item("mnuHelpContents", "Help Contents", K(Qt::CTRL | Qt::Key_H)),
          item("mnuContextHelp", "Context Help", K(Qt::CTRL | Qt::Key_Y)),
          item("mnuWhatsThis", "Whats This ?", K(Qt::CTRL | Qt::Key_Z)), separator(),
          item("mnuHelpAbout", "&About ", K(Qt::CTRL | Qt::Key_F7))}},
    };
    // The order of the rows is the order of the menus and their lines, so moving a row moves what
    // the user sees.
    return menus;
}

// Each control here is also a command of the Reports menu in definitions(), and the two must keep
// the same name. The report names are separate from the captions: mnuBodyfatReport shows as Body
// Fat Percent in the menu but asks for "BodyFat Report". Changing a caption therefore leaves the
// report choice alone, while changing a report name here changes which report is asked for.
const std::vector<TestingReport>& testingReports()
{
    // All but the cardio target report repaint the main window first.
    static const std::vector<TestingReport> reports{
        {"mnuBodyfatReport", "BodyFat Report", true},    {"mnuBodyweightReport", "BodyWeight Report", true},
        {"mnuRelativeWeight", "Ideal BodyWeight", true}, {"mnuMeasurementsReport", "Measurements Report", true},
        {"mnuTargetHeart", "Cardio Target H/R", false},  {"mnuKarvonen", "Heart Rate Reserve", true},
    };
    return reports;
}

} // namespace Korvane::MainMenus
