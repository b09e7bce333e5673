#pragma once

#include "ValueLists.h"
#include "WorkoutKind.h"

#include "core/Helpers.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <vector>

namespace Korvane {

// What tells the workout grids apart, as data: a kind's columns and the tables its rows are kept in,
// and, per kind and purpose, the window's caption, texts and help. A grid of a new kind or purpose is
// a new row here, never a branch in a window or a store.

// What the cells of a grid column hold.
enum class CellContent : quint8
{
    Name,   // a name, which typing completes from the column's list
    Number, // a number, kept as typed and shown in the user's locale; a blank cell stores 0
    Text,   // any other text, kept as typed
};

// One column of a kind's grid.
struct GridColumn
{
    const char* caption; // the column's caption
    int width;           // in twips, as the grid's layout gives it
    bool alignRight;     // values aligned right
    qint32 valueColumn;  // its value list (ValueLists::find), 0 for the exercise list
    CellContent content;
    // A column of text whose blank cell stores the number 0 all the same.
    bool blankAsZero = false;
    // A column of text whose blank cell stores the number 0 in a scheduled workout only.
    bool scheduledBlankAsZero = false;

    bool number() const { return content == CellContent::Number; }
    // What a blank cell stores: 0 in a column of numbers or one that takes a blank as 0, else "".
    QVariant blankValue() const { return number() || blankAsZero ? QVariant(0) : QVariant(QStringLiteral("")); }
};

// Where a kind keeps one purpose's workout rows: one row per exercise, the exercise columns in the
// order of the grid's columns. A column the table does not have is nullptr.
struct WorkoutTable
{
    const char* table;
    const char* id;        // the occurrence's (or design's) number
    const char* user;      // the user number every query filters on
    const char* userAgain; // the table's second user column, written with the same number
    const char* firstName;
    const char* lastName;
    const char* date;
    const char* time;
    const char* type;
    const char* program;
    const char* name;
    const char* order; // kept by the database in the order rows were added
    std::vector<const char*> exerciseColumns;
    // The table of the workouts' notes, one row per workout; a dated one finds a note by date, time
    // and the kind's code as well as by the user and the names.
    const char* notes;
    bool notesDated;
    // A scheduled workout's columns for the design it was made from and its date's weekday.
    const char* designId = nullptr;
    const char* weekday = nullptr;
};

struct GridKind
{
    WorkoutKind kind;
    std::vector<GridColumn> columns;
    WorkoutTable log;
    WorkoutTable schedule;
    WorkoutTable design;
    int notesCode;         // the kind's code in the dated notes tables
    bool trimmedFirstName; // the log keeps the first name without the blanks around it
    // How the grid lists a column's values: in the order stored, or sorted by value (as text or as
    // numbers, as the table keeps them).
    ValueOrder listOrder = ValueOrder::Stored;
    // A value stored as nothing is offered as an empty entry rather than left out.
    bool listsKeepBlank = false;
    // The kind's table; nullptr while its grid is not built.
    static const GridKind* of(WorkoutKind kind);
};

// The numbers a number column's cell may hold, typed into a grid or read from a training file:
// fractions allowed, within the 32-bit range.
modVtrUtility::NumberRange cellNumbers();

// A cell's text as the grid shows it: a stored number in the user's locale, in the form the grid
// reads back exactly; any other text as it stands.
QString shownCell(const GridColumn& column, const QString& stored);

// The entry that heads every drop-down of a grid and opens the list's editor.
QString editEntry();

// A cell that holds nothing to store: empty, or the edit entry.
bool isBlankCell(const QString& text);

enum class GridPurpose
{
    Entry,        // logging completed workouts (the exercise-entry library)
    ScheduleEdit, // editing scheduled workouts (the main program)
    Design,       // editing designs (the design library)
};

// The purpose the grids serve in this deliverable.
GridPurpose purposeHere();

// The enabled state of the grid window's controls after each step, as the purpose's table gives it.
enum class Switch : quint8
{
    Keep,
    On,
    Off,
};

enum class HeaderSwitch : quint8
{
    Keep,
    EmptyEnabled,   // emptied and enabled; a read-only lock stays as it was
    Emptied,        // emptied; enabled and read-only as they were
    Locked,         // read-only
    FilledDisabled, // disabled (the header shows a loaded workout)
};

struct ControlStates
{
    Switch save;
    Switch clear;
    Switch close;
    Switch grid;
    HeaderSwitch header;
    Switch find; // the finder commands and Add New Workout
    Switch notes = Switch::Keep;
    Switch edit = Switch::Keep;       // a design's Edit
    Switch deleteItem = Switch::Keep; // the Delete item of the purposes that have one
};

enum class GridStep
{
    StartUp,
    NewWorkout,
    FindToday,
    FindScheduled,
    EditCompleted,
    DeleteCompleted,
    ExportCompleted,
    ScheduledLoaded,
    CompletedLoaded,
    NothingFound,
    Cleared,
    Saved,
    DesignLoaded,     // a stored design shown read-only
    EditStarted,      // Edit found the design's stored rows
    EditFoundNothing, // Edit found none
};

// The Workouts menu's caption and those of its library items.
struct WorkoutMenuTexts
{
    const char* title = "&Workouts";
    const char* groups = "Manage Groups";
    const char* exercises = "Manage Exersises";
};

// The status texts a grid shows at the steps of opening a workout, filling its lists and saving;
// nullptr where the step leaves the status line alone.
struct GridStepTexts
{
    const char* listLoading = nullptr;    // a drop-down list is being filled
    const char* listLoaded = nullptr;     // it is filled
    const char* openingToEdit = nullptr;  // a scheduled workout is handed to the window for editing
    const char* recordsLoading = nullptr; // the workout's rows are being read
    const char* recordsLoaded = nullptr;  // they are shown
    const char* saving = nullptr;         // a save has passed its checks and writes the rows
};

// One kind's grid in one purpose.
struct GridVariant
{
    WorkoutKind kind;
    GridPurpose purpose;
    const char* caption;
    const char* module; // the module name of its error frames
    int contextHelpId;
    int contentsHelpId;
    const char* startStatus;
    const char* savedFromLog;       // the status once a logged workout is loaded
    const char* loadedFromSchedule; // the status once a scheduled workout is loaded
    // The purpose's table of enabled controls after each step.
    ControlStates (*statesAfter)(GridStep step);
    // The Workouts menu's items that differ between the windows: the object names of the library
    // items and of Find Todays, the text of Export Completed and Clear's shortcut (0 for none).
    const char* groupsItem = "mnuGroups";
    const char* exercisesItem = "mnuExersises";
    const char* todayItem = "mnuToday";
    const char* exportText = "Export Completed   ";
    int clearShortcut = 0;
    // The caption of the message that refuses a second workout at a date and minute.
    const char* duplicateCaption = "acewell";
    // The procedure name of loading a workout picked in the finder, for the error frame.
    const char* loadProcedure = "LoadSelectedWeightWorkout";
    WorkoutMenuTexts workoutMenu = {};
    // The status once a save has committed (and, for a design, while a stored design is shown).
    const char* savedStatus = "Workout saved successfully. ";
    GridStepTexts stepTexts = {};
    // The exercise column's caption where it is not the kind's; nullptr: the kind's.
    const char* exerciseCaption = nullptr;

    // The row of a kind and purpose; nullptr while that grid is not built.
    static const GridVariant* find(WorkoutKind kind, GridPurpose purpose);
};

// What one kind's grid does in one purpose with its drop-down lists and its time, and the menu item
// only some have.
struct GridDetails
{
    WorkoutKind kind;
    GridPurpose purpose;
    // The caption over each list's column, by grid column.
    std::vector<const char*> listCaptions;
    // A click into the last column refills its list, as it does for the other columns.
    bool lastListRefilled;
    // A change of the time loads the occurrence stored at the new time.
    bool timeReloads = false;
    // The Workouts menu has a Delete item that does nothing, enabled while an occurrence is loaded.
    bool deleteItem = false;

    // The row of a kind and purpose; nullptr while that grid is not built.
    static const GridDetails* find(WorkoutKind kind, GridPurpose purpose);
};

} // namespace Korvane
