#pragma once

#include "fitness/logic/BodyWeight.h"
#include "fitness/logic/TestRecord.h"

#include <QList>
#include <QString>

#include <optional>

// What the body-weight window does to its controls, as data: the set-up of each panel, entry and
// mode, what Calculate shows, why a save refuses, and what a save leaves behind. The window carries
// the steps out in their order; selecting an option runs its click handler, so the order matters.
namespace Korvane::BodyWeight {

// The window's controls, by their jobs.
enum class Control
{
    Status,        // the status line: `text`
    Dialogue,      // a message box under "Korvane Dialogue": `text`
    Information,   // a message box under "Korvane Information": `text`
    Tests,         // the panel options (optTests), indexed by Panel
    Weight,        // the log's entry options (optWeight), indexed by LogOption
    Gender,        // the ideal panel's sex options (optGender): 0 male, 1 female
    LogWeight,     // txtBodyWtLog
    LogTarget,     // txtTargetWtLog
    Percent,       // fpTargetBW_0
    Desired,       // fpTargetBW_1
    PresentWeight, // fpTargetWeight
    Height,        // txtRelativeBw_0
    IdealWeight,   // txtRelativeWeight
    Frame,         // cboFrameSize: emptying shows its blank item
    Lower,         // lblRelativeWeight_0
    Upper,         // lblRelativeWeight_1
    Target,        // lblTargetBw
    Notes,         // txtNotes
};

enum Panel
{
    IdealPanel = 0,
    TargetPanel = 1,
    LogPanel = 2,
};

enum LogOption
{
    WeightOption = 0,
    TargetOption = 1,
};

enum class Toggle
{
    Keep,
    On,
    Off,
};

enum class Shade
{
    Keep,
    Open,   // white: open for entry, or a result in use
    Closed, // light grey
    ButtonFace,
};

// One thing done to one control, in this order: emptied (a group: none selected), enabled or
// disabled (a group: all its options), shaded, given `text`, `select`ed, and one option closed.
struct Step
{
    Control control = Control::Status;
    Toggle enabled = Toggle::Keep;
    Shade shade = Shade::Keep;
    bool empty = false;
    std::optional<QString> text;
    int select = -1;       // option groups: the option to select
    int closedOption = -1; // option groups: one option to disable
};
using Steps = QList<Step>;

// The frame sizes of the frame list; the last is the blank one.
QStringList frameSizes();
// The item of the frame list that shows a stored frame size: its own, compared exactly and with case;
// the blank one for an empty text or a size the list does not hold.
int frameItem(const QString& frame);

// An item of the Tests menu, in menu order: New opens the window in a mode, Edit and Delete open the
// tests-entered lookup in theirs. A separator stands between the submenus.
struct TestsItem
{
    enum Command
    {
        New,
        Edit,
        Delete,
    };

    const char* submenu;
    const char* submenuControl;
    const char* control;
    Command command;
    const char* caption;
    const char* mode; // New: the window's mode; Edit and Delete: the lookup's
    bool ownDate;     // New: keep the window's date instead of the calendar's day
};
const QList<TestsItem>& testsMenu();

// The ways the window opens, by the words its callers use.
enum class Mode
{
    WeightEntry,       // "Body Weight Entry"
    TargetCalculation, // "Target BodyWeight"
    Ideal,             // "Relative Weight"
    NewTarget,         // "BodyWeight Target"
};
std::optional<Mode> modeOf(const QString& word);
QString modeWord(Mode mode);

// The set-ups the window goes through.
enum class SetUp
{
    IdealPanel,       // the ideal panel's option clicked
    TargetPanel,      // the target panel's option clicked
    LogWithTarget,    // the log's option clicked, with a standing target
    LogWithoutTarget, // ... without one
    WeightEntry,      // the log's weight option clicked
    TargetEntry,      // the log's target option clicked
    EntryWithTarget,  // opened for a weight entry, with a standing target
    EntryWithoutTarget,
    TargetCalculation, // opened for a target calculation
    Ideal,             // opened for an ideal weight
    NewTarget,         // opened for a new target
    NewIdeal,          // the ideal panel's New, after the window opened for it
    NewCalculation,    // the target panel's New, after the window opened for it
    IdealSaved,
    CalculationSaved,
    WeightSaved,
    FirstTargetSaved,  // a first target: the target-only row of the log
    TargetChanged,     // the standing target changed on some rows
    TargetUnchanged,   // no row took the target
    SetTarget,         // Set Target, once confirmed, before the window opens for a new target
    WeightEdited,      // a stored weight loaded for editing
    CalculationEdited, // a stored target calculation loaded for editing
    IdealEdited,       // a stored ideal-weight result loaded for editing
};
// The subject fills the ideal panel's height and sex.
Steps setUp(SetUp which, const TestSubject& subject = {});
// The set-up of a mode; `target` says whether the user has a standing target.
SetUp setUpOf(Mode mode, bool target);

// The gender option of a user record's sex text: 0 for "M", else 1.
int genderOption(const QString& sex);

// Calculate in the target panel: the target, or why there is none.
Steps calculateTarget(const QString& percent, const QString& desired, const QString& pounds);
// Calculate in the ideal panel: the range of the table, or why there is none. `gender` is the
// selected sex option, if any.
Steps calculateIdeal(std::optional<int> gender, const QString& height, const QString& pounds, const QString& frame);
// The table's range shown, or said.
Steps showRange(const IdealRange& range);

// Why a save refuses, as the steps that say so; empty when it may store.
Steps idealRefusal(const IdealResult& result);
Steps calculationRefusal(const TargetCalculation& calculation);
Steps weightRefusal(const QString& pounds);
Steps targetRefusal(const QString& target);
// What a target save leaves behind.
SetUp afterTarget(const TargetSaved& saved);

// A look-up button: the panel it acts in, the kind of earlier values it lists, its hint.
struct Lookup
{
    Panel panel;
    int kind;
    const char* hint;
};
// The target panel's look-ups (% BF, % BFD, weight) and the ideal panel's (height, weight), by
// button; nothing for a button outside them.
std::optional<Lookup> targetLookup(int button);
std::optional<Lookup> idealLookup(int button);
// The box a value picked from the earlier values of the kind goes into: kinds 3 to 7 fill % BF,
// % BFD, the target panel's weight, the height and the ideal panel's weight.
std::optional<Control> pickedBox(int kind);

// The panel a stored record's edit word opens ("BodyWeight", "EditTarget", "EditRelative").
std::optional<Panel> editedPanel(const QString& word);

} // namespace Korvane::BodyWeight
