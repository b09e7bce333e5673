#pragma once

#include "CompletedSteps.h"
#include "SheetRequest.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

// What the "Create Workout Sheet" window decides without its controls: the rows of its three kinds,
// what a completed-workout choice and a lookup button do, and the six switches of the sheet it
// prints.
namespace Korvane::WorkSheetOptions {

// The kinds share one index in every row of the window's controls.
enum Kind
{
    Stretching = 0,
    Cardio = 1,
    Weights = 2
};
constexpr int KindCount = 3;

// A kind's completed-workout choice: the index of its option button, or none selected.
enum Choice
{
    NoChoice = -1,
    MostRecent = 0,
    ChooseWorkout = 1,
    NoWorkout = 2
};

// The captions of a kind's choices, by Choice.
const QStringList& choiceCaptions();

struct KindRow
{
    const char* word;      // the kind word the lookup calls back with
    const char* frame;     // the frame's caption
    const char* notChosen; // the lookup button's answer while "Choose Workout" is not selected
};
const std::array<KindRow, KindCount>& kinds();

// The index of a kind word, exactly as written; nullopt for any other text.
std::optional<Kind> kindOfWord(const QString& word);
// The window's row of a kind of workout.
Kind kindOf(WorkoutKind kind);

// The order in which the Date Range box clears and restores the kinds' choices.
constexpr std::array<Kind, KindCount> kRangeOrder{Cardio, Stretching, Weights};

// The flags of completed workouts the window keeps: nullopt leaves a flag as it is.
struct FlagChange
{
    std::optional<bool> recentWeights;
    std::optional<bool> weightsLoaded;
    std::optional<bool> recentStretching;
};

// What a click on a kind's choice does.
struct ChoiceEffect
{
    FlagChange flags;
    bool pickersEnabled = false; // the kind's date and time pickers
    bool labelWhite = false;     // the picked workout's label: white, else grey; emptied either way
    bool dateToShownMonth = false;
};
ChoiceEffect choiceEffect(Kind kind, Choice choice);

// What a lookup button does: opens the kind's lookup, and shows the status text.
struct LookupAnswer
{
    bool opensLookup = false;
    QString status;
};
LookupAnswer lookup(Kind kind, Choice choice, bool dateRange);

// The completed-workout loader View Worksheet runs for a kind's choice, and the flags it changes
// before (or, with no loader, instead of) it.
enum class Loader
{
    None,
    MostRecent,
    Chosen
};
struct SettleStep
{
    Loader loader = Loader::None;
    FlagChange flags;
    std::optional<bool> shown; // the kind's "shown on the sheet" flag (stretching and cardio)
};
SettleStep settle(Kind kind, Choice choice);
// The order in which View Worksheet settles the kinds.
constexpr std::array<Kind, KindCount> kSettleOrder{Stretching, Cardio, Weights};

// The blank logging grids ticked, and what the loaders put on the sheet.
struct SheetChoices
{
    bool weightsGrid = false;
    bool cardioGrid = false;
    bool stretchingGrid = false;
    bool showStretching = false;
    bool showCardio = false;
    bool weightsLoaded = false; // this run's weights loader copied a workout
};

// The completed-workout flags the window keeps from one step to the next: whether a kind's work
// table holds this sheet's completed workout, and whether "Most Recent Workout" is in force for the
// kinds that keep it. The choices' clicks, View Worksheet's settling and the completed-workout steps
// set them.
struct Flags
{
    bool weightsLoaded = false;
    bool recentWeights = false;
    bool showCardio = false;
    bool showStretching = false;
    bool recentStretching = false;

    void apply(const FlagChange& change);
    // A settle step's changes, and the kind's shown flag where the kind has one.
    void apply(Kind kind, const SettleStep& step);
    // A new sheet, and a date range, start with no weights workout loaded and none most recent.
    void forgetWeights();
    // The flags as the completed-workout steps set them.
    SheetFlags steps();
    // What the sheet prints, with the grids ticked.
    SheetChoices choices(bool weightsGrid, bool cardioGrid, bool stretchingGrid) const;
};

// The six switches of the workout sheet, in the report's order.
struct SheetSwitches
{
    bool showStretching = false;
    bool showCardio = false;
    bool previousWorkOut = false;
    bool workOutLines = false;
    bool cardioSheet = false;
    bool stretchingLines = false;
};
// A completed weights workout shows only when this run's loader copied one: whatever an earlier
// run left in its work table is never printed.
SheetSwitches switches(const SheetChoices& choices);

// Fills the workout sheet's table for the request, showing its progress through the status, to learn
// how many lines the sheet would print. The table keeps this fill only when it found nothing (the
// table is then empty): the sheet's own fill runs again with its print.
qint64 scheduledLines(const QSqlDatabase& db, const SheetRequest& request, const SheetStatus& status);

// What the sheet covers: the user's workouts of the date range (From and To days included) or of
// the From day at the workout's time.
SheetRequest sheetRequest(qint32 user, bool dateRange, const QDate& from, const QDate& to, const QTime& time);

// The date and time texts a list of workouts hands back: the short date (its year in two or four
// digits; two stand for 1930 to 2029) and the time ("hh:mm AP") as the user's locale writes them, or
// their ISO forms. Any other text is refused (an AppError).
QDate pickedDate(const QString& text);
QTime pickedTime(const QString& text);

} // namespace Korvane::WorkSheetOptions
