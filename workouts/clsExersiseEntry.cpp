#include "clsExersiseEntry.h"

#include "frmExersiseGrid.h"
#include "logic/LibraryConnection.h"
#include "logic/WorkoutValues.h"

#include "core/ErrorFrame.h"
#include "core/SignIn.h"

namespace Korvane {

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
    if (!value) {
        return;
    }
    ErrorFrame::quietly([] {
        gw().gstrWorkoutCategory = kindWord(WorkoutKind::Weights);
        frmExersiseGrid::showWindow();
    });
}

void clsExersiseEntry::setExersiseCardioForm(bool) {}

void clsExersiseEntry::setExersiseStretchingForm(bool) {}

void clsExersiseEntry::setHelpFileLoc(const QString& value)
{
    g().gstrHelpFileLoc = value;
}

void clsExersiseEntry::setContextHelpLoc(const QString& value)
{
    g().gstrContextHelpLoc = value;
}

} // namespace Korvane
