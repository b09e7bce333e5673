#pragma once

#include "core/Components.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace Korvane::Wizard {

// The texts of one page.
struct PageText
{
    QString title; // empty on the welcome page
    QString body;
    QStringList listLines; // the welcome page's list of what is to come
    QString prompt;        // the line above the page's buttons; empty on the welcome page
    QString footer;
};

// The nine pages, page 0 (step 1) first.
const std::vector<PageText>& pages();

// What a page button does.
enum class ButtonAction
{
    MainCommand,         // runs the main window's command, which opens its window with the user's values
    ScheduleFromWizard,  // the scheduling window, which leaves the main window as it is when it closes
    Designer,            // the design component, opening the kind's designer
    EntryGrid,           // the entry component, opening the kind's grid for logging
    QuestionnaireReport, // the user's questionnaires in the report viewer, when there are any
    WorksheetReport,     // the program worksheet in the report viewer
};

// A button of a page. Every button is enabled exactly when the main window's command for the same
// window is.
struct PageButton
{
    const char* control; // the object name
    int index;           // the index within its control array, or -1
    int page;
    const char* caption;
    ButtonAction action;
    const char* command;     // the main window's command
    const char* kindWord;    // "Stretching", "Cardio" or "Weights" for a designer or a grid, else nullptr
    const char* toolTip;     // or nullptr
    const char* explanation; // its What's This text
};

// The buttons, page by page and left to right.
const std::vector<PageButton>& pageButtons();

// The values a component receives: the signed-in user's.
struct ComponentValues
{
    qint32 trainerId = 0;
    qint32 custTraineeId = 0; // the number last shown in the user record window
    QString firstName;
    QString lastName;
    QString databaseLoc;
    QString helpFileLoc;
    QString contextHelpLoc;
    QDate currentDate; // the day chosen on the main window's calendar
};

// A component opens only for a user with a number and both names.
bool canOpenComponent(const ComponentValues& values);
// The class a designer or grid button creates.
QString componentClass(ButtonAction action);
// The properties a designer or grid button sets, in order; the last one opens the window.
Components::PropertyList componentProperties(const PageButton& button, const ComponentValues& values);

// The keys of the two report buttons' reports.
QString reportKey(ButtonAction action);
// What "P&rint" says to a user without a stored questionnaire.
QString noQuestionnaireToPrint();

} // namespace Korvane::Wizard
