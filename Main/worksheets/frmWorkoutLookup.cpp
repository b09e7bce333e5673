/*
 * Lists the signed-in user's completed workouts of one kind and hands the picked one to the
 * opener. LoadRecords stores two callbacks and fill() loads the rows; a double-click or the load
 * picture then runs imgLoad_Click, which calls m_passBack and closes the window. closeEvent calls
 * m_closed, so the opener hears of the closing with or without a pick. The kind word is kept in
 * m_callingProc and goes back with the answer, telling the opener which kind it belongs to.
 */
#include "frmWorkoutLookup.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "look/PictureButtons.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QToolButton>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmWorkoutLookup");
const QString kLoading = QStringLiteral("Loading records");

namespace CW = CompletedWorkouts;

} // namespace

frmWorkoutLookup::frmWorkoutLookup(QWidget* parent) : WorkoutListWindow(parent, HelpContextId)
{
    setWindowTitle(QStringLiteral("Workout Lookup"));
    list()->setAccessibleName(tr("Workouts Completed"));
    list()->setWhatsThis(tr("Your completed workouts of one kind, one line each, by date and time. Double-click a "
                            "workout to print it beside your worksheet."));
    loadPicture()->setWhatsThis(tr("Hands the chosen workout to the worksheet and closes this list."));
    pictures()->add(loadPicture(), [this] { imgLoad_Click(); });
    WindowParts::onDoubleClick(list(), [this] { imgLoad_Click(); });
    setStatus(QStringLiteral("Ready"));
}

frmWorkoutLookup::~frmWorkoutLookup() = default;

frmWorkoutLookup* frmWorkoutLookup::LoadRecords(const QString& strCallingProc, PassBack passBack,
                                                std::function<void()> closed)
{
    return SingleWindow<frmWorkoutLookup>::presentFilled([] { return new frmWorkoutLookup; },
                                                         [&](frmWorkoutLookup* window) {
                                                             // The callbacks are stored before the fill, so they
                                                             // are in place by the time a listed workout can be
                                                             // picked. The fill's result goes back to
                                                             // presentFilled.
                                                             window->m_passBack = std::move(passBack);
                                                             window->m_closed = std::move(closed);
                                                             return window->fill(strCallingProc);
                                                         });
}

frmWorkoutLookup* frmWorkoutLookup::openInstance()
{
    SingleWindow<frmWorkoutLookup>::forgetClosed();
    return SingleWindow<frmWorkoutLookup>::pointer();
}

bool frmWorkoutLookup::fill(const QString& callingProc)
{
    ErrorFrame frame(kModule, QStringLiteral("LoadRecords"));
    return frame.run([&] {
        setStatus(kLoading);
        m_callingProc = callingProc;
        // Cleared before the log is read, so rows of an earlier kind cannot remain under the new
        // m_callingProc.
        list()->clear();
        frame.step([&] {
            listFilled(
                [&](const CW::Meanwhile& meanwhile) {
                    return CW::fromLog(Database::connection(), g().glngTrainerId, callingProc, meanwhile);
                },
                CW::Separators::None, CW::TimeForm::Minutes);
        });
        setStatus(QStringLiteral("Double click a workout to load it into the reporting interface.  "));
    });
}

void frmWorkoutLookup::imgLoad_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgLoad_Click"));
    frame.run([&] {
        setStatus(kLoading);
        const std::optional<CW::Workout> workout = chosenWorkout();
        if (workout) {
            if (m_passBack) {
                // Date and time go back as the list's own text forms, which is why the callback
                // takes strings.
                m_passBack(m_callingProc, workout->workout, CW::listedDate(*workout), CW::listedTime(*workout));
            }
            setStatus(QStringLiteral("Workout selected successfully. CLick Close to exit.  "));
        }
        if (!workout || workout->workout.isEmpty()) {
            setStatus(QStringLiteral("No workout has been selected.  "));
            return;
        }
        // Comes after m_passBack, so the opener has its answer before closeEvent reports the
        // closing.
        close();
    });
}

void frmWorkoutLookup::closeEvent(QCloseEvent* event)
{
    // Calling an empty std::function throws, so an opener that gave no callback is skipped.
    if (m_closed) {
        m_closed();
    }
    WorkoutListWindow::closeEvent(event);
}

} // namespace Korvane
