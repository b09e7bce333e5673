#include "frmCalendarLookup.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QGroupBox>
#include <QListWidget>
#include <QToolButton>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmCalendarLookup");

namespace CW = CompletedWorkouts;

} // namespace

frmCalendarLookup::frmCalendarLookup(QWidget* parent) : WorkoutListWindow(parent, HelpContextId)
{
    setWindowTitle(QStringLiteral("Workouts by Date"));
    findChild<QGroupBox*>(QStringLiteral("fraFind"))->setTitle(QStringLiteral("Workouts Scheduled"));
    loadPicture()->hide();
    list()->setAccessibleName(tr("Workouts Scheduled"));
    list()->setWhatsThis(tr("The workouts scheduled on the day you chose, one line for each kind and time of day. "
                            "Opened from the worksheet dialog, a double click on a workout sets the worksheet to "
                            "its date and time."));
    WindowParts::onDoubleClick(list(), [this] { lstWorkouts_DblClick(); });
}

frmCalendarLookup::~frmCalendarLookup() = default;

frmCalendarLookup* frmCalendarLookup::LoadCalendar(const QDate& dtmDate, PassDateTime passDateTime)
{
    SingleWindow<frmCalendarLookup>::forgetClosed();
    frmCalendarLookup* window = SingleWindow<frmCalendarLookup>::obtain([] { return new frmCalendarLookup; });
    window->m_lookupDate = dtmDate;
    window->m_passDateTime = std::move(passDateTime);
    window->LoadRecords();
    return window;
}

frmCalendarLookup* frmCalendarLookup::openInstance()
{
    SingleWindow<frmCalendarLookup>::forgetClosed();
    return SingleWindow<frmCalendarLookup>::pointer();
}

void frmCalendarLookup::LoadRecords()
{
    ErrorFrame frame(kModule, QStringLiteral("LoadRecords"));
    const bool listed = frame.run([&] {
        setStatus(QStringLiteral("Checking records. "));
        list()->clear();
        const QList<CW::Workout> workouts = frame.step([&] {
            return listFilled(
                [&](const CW::Meanwhile& meanwhile) {
                    return CW::scheduledOn(Database::connection(), g().glngTrainerId, m_lookupDate, meanwhile);
                },
                CW::Separators::BetweenGroups, CW::TimeForm::Minutes);
        });
        if (workouts.isEmpty()) {
            close();
            return;
        }
        bringToFront(this);
        setStatus(m_passDateTime ? QStringLiteral("Double click to load the date and time of a scheduled workout.")
                                 : QStringLiteral("This is the workout that is scheduled on this date."));
    });
    if (!listed && isHidden()) {
        close();
    }
}

void frmCalendarLookup::lstWorkouts_DblClick()
{
    if (!m_passDateTime) {
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("lstWorkouts_DblClick"));
    const bool handed = frame.run([&] {
        setStatus(QStringLiteral("Loading records"));
        if (const std::optional<CW::Workout> workout = chosenWorkout()) {
            m_passDateTime(CW::listedDate(*workout), CW::listedTime(*workout));
        }
    });
    if (handed) {
        close();
    }
}

} // namespace Korvane
