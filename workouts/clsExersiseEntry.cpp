/*
 * Receives the values a host program hands to the exercise-entry library. Each setter stores its
 * value in the shared state behind g() or gw(), where the library's windows read it. Two kinds of
 * setter also act: the database location opens the connections, and a true form flag opens that
 * kind's grid. No setter checks that another ran first, so a form flag works with whatever is
 * stored by then.
 */
#include "clsExersiseEntry.h"

#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "logic/LibraryConnection.h"
#include "logic/WorkoutValues.h"

#include "core/ErrorFrame.h"
#include "core/SignIn.h"

namespace Korvane {
namespace {

// Sets the library's kind word and shows the kind's grid.
template <class Grid> void openGrid(bool value, WorkoutKind kind)
{
    if (!value) {
        return;
    }
    ErrorFrame::quietly([kind] {
        // The kind word is written before the window is shown, so that code run by showWindow()
        // already finds the right kind.
        gw().gstrWorkoutCategory = kindWord(kind);
        Grid::showWindow();
    });
}

} // namespace

clsExersiseEntry::clsExersiseEntry(QObject* parent) : QObject(parent) {}

QObject* clsExersiseEntry::create()
{
    return new clsExersiseEntry;
}

void clsExersiseEntry::setPersonID(qint32 value)
{
    gw().gintPersonId = value;
}

void clsExersiseEntry::setCurrentDate(const QDate& value)
{
    g().gdtmCurrentDate = value;
}

void clsExersiseEntry::setTrainerId(qint32 value)
{
    g().glngTrainerId = value;
}

void clsExersiseEntry::setDatabaseLoc(const QString& value)
{
    ErrorFrame::quietly([&] {
        // OpenConnections() takes no argument, so the location has to be stored before the call.
        g().gstrDatabaseLoc = value;
        modInterfaceUtils::OpenConnections();
    });
}

void clsExersiseEntry::setFirstName(const QString& value)
{
    g().gstrFirstName = value;
}

void clsExersiseEntry::setLastName(const QString& value)
{
    g().gstrLastName = value;
}

void clsExersiseEntry::setExersiseEntryForm(bool value)
{
    openGrid<frmExersiseGrid>(value, WorkoutKind::Weights);
}

void clsExersiseEntry::setExersiseCardioForm(bool value)
{
    openGrid<frmCardioGrid>(value, WorkoutKind::Cardio);
}

void clsExersiseEntry::setExersiseStretchingForm(bool value)
{
    openGrid<frmStretchingGrid>(value, WorkoutKind::Stretching);
}

void clsExersiseEntry::setHelpFileLoc(const QString& value)
{
    g().gstrHelpFileLoc = value;
}

void clsExersiseEntry::setContextHelpLoc(const QString& value)
{
    g().gstrContextHelpLoc = value;
}

} // namespace Korvane
