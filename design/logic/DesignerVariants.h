#pragma once

#include "logic/WorkoutKind.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Korvane {

// One training-type option of a designer: its caption and the training type it stands for. The last
// option of each designer is "User Defined", whose type is typed into a box of its own.
struct TrainingTypeOption
{
    const char* caption;
    const char* type; // nullptr for "User Defined"
};

// What tells the three workout designers apart, as data: one row per kind.
struct DesignerVariant
{
    WorkoutKind kind;
    const char* caption;
    const char* module;       // the module name of the window's error frames
    const char* saveAsModule; // that of Save As
    const char* exportModule; // that of Export
    int contextHelpId;
    // The object names of the controls that are named differently in each designer.
    const char* outerFrame;
    const char* namesFrame;
    const char* typeFrame;
    const char* idBox;
    const char* optionArray;
    const char* importItem;
    const char* outerFrameCaption;
    const char* saveAsCaption;
    const char* workoutHeading;
    std::vector<TrainingTypeOption> options;
    // The outer frame pops the Help menu up on the right button too.
    bool outerFrameHelp;
    // A change of the list's chosen line (a click or the arrow keys) picks the line, as a press does.
    bool pickOnLineChange;
    // Clear empties the design-number box.
    bool clearEmptiesId;
    // When the designer is filled again: the commands reset (Edit off, New on, the number box locked)
    // rather than the boxes enabled as they were.
    bool refillResetsCommands;
    // The status is set after the boxes are cleared rather than before.
    bool refillStatusLast;
    // Closing the kind's grid forgets the design's names.
    bool gridCloseForgetsNames;
    // Edit takes the design's number from the number box rather than from the last pick.
    bool editReadsIdBox;
    const char* deleteWarning;
    const char* deleteMissing;

    int userDefinedIndex() const { return static_cast<int>(options.size()) - 1; }
    // The option a stored training type chooses, compared exactly: "User Defined" for any other text.
    int optionFor(const QString& type) const;

    static const DesignerVariant& of(WorkoutKind kind);
};

// A line of a designer's list of designs: training type, program name and workout name, joined by tabs.
QString designLine(const WorkoutNames& names);

} // namespace Korvane
