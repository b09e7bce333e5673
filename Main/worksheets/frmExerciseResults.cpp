/*
 * Lists the signed-in user's completed workouts, shows the results sheet of a clicked one and
 * narrows the list through a filter window. LoadRecords reads the workouts from the database into
 * m_workouts, and both the filtering and the names offered by the filter window work from that
 * copy. A filter changes only the lines on show, so the next one starts from the full list again.
 * The filter window reaches back through two callbacks, one that applies its criteria and one that
 * supplies the names. Closing the list closes the filter window and brings back the main window
 * that showWindow hid.
 */
#include "frmExerciseResults.h"

#include "frmFilter.h"
#include "worksheets/logic/WorkSheetWorkFile.h"

#include "base/SingleWindow.h"
#include "clsVantorReports.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmExerciseResults");
const QString kClickPrompt = QStringLiteral("Click the completed workout you want to view. ");
const QString kSelect = QStringLiteral("Please select a workout. ");

namespace CW = CompletedWorkouts;

} // namespace

frmExerciseResults::frmExerciseResults(QWidget* mainWindow, QWidget* parent)
    : WorkoutListWindow(parent, HelpContextId), m_main(mainWindow)
{
    setWindowTitle(QStringLiteral("Workout Lookup"));
    list()->setAccessibleName(tr("Workouts Completed"));
    list()->setWhatsThis(tr("Your completed workouts, one line each, by date and time; the workouts of one date "
                            "and time stand together under an empty line, stretching before cardio before "
                            "weights. Click a workout to see its results sheet."));
    loadPicture()->setWhatsThis(tr("Shows the results sheet of the chosen workout."));
    // The picture and a click on a line share one handler, so a click on a line opens its sheet at
    // once.
    pictures()->add(loadPicture(), [this] { imgLoad_Click(); });
    connect(list(), &QListWidget::itemClicked, this, &frmExerciseResults::imgLoad_Click);

    auto* workoutList = new QMenu(QStringLiteral("&Workout List"), menuBar());
    workoutList->setObjectName(QStringLiteral("mnuEdit"));
    menuBar()->insertMenu(helpMenu()->menuAction(), workoutList);
    QMenu* filter = workoutList->addMenu(QStringLiteral("Filter"));
    filter->setObjectName(QStringLiteral("mnuFilter"));
    // Each row sets exactly one of the four flags, in the order openFilter takes them: "By
    // Program" gives false, false, true, false. The control name becomes the action's object name.
    const struct
    {
        const char* control;
        const char* caption;
        bool all, type, program, workout;
    } byEntries[] = {
        {"mnuByAll", "By All", true, false, false, false},
        {"mnuByType", "By Type", false, true, false, false},
        {"mnuByProgram", "By Program", false, false, true, false},
        {"mnuByWorkout", "By Workout", false, false, false, true},
    };
    for (const auto& entry : byEntries) {
        QAction* action = filter->addAction(QLatin1String(entry.caption));
        action->setObjectName(QLatin1String(entry.control));
        // The entry is captured by value because byEntries is a local of the constructor and is
        // gone by the time a menu action is triggered.
        connect(action, &QAction::triggered, this,
                [this, entry] { openFilter(entry.all, entry.type, entry.program, entry.workout); });
    }
    QAction* remove = workoutList->addAction(QStringLiteral("Remove Filter"));
    remove->setObjectName(QStringLiteral("mnuRemoveFilter"));
    connect(remove, &QAction::triggered, this, [this] {
        ErrorFrame frame(kModule, QStringLiteral("mnuRemoveFilter_Click"));
        // Removing the filter reads the database again instead of showing m_workouts, so workouts
        // logged since the last read appear too.
        frame.run([&] { LoadRecords(); });
    });

    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        setStatus(QStringLiteral("Loading application"));
        // Has to be set before LoadRecords, whose query takes m_user. The sheets opened later use
        // the same value, so list and sheets stay with one user.
        m_user = g().glngTrainerId;
        LoadRecords();
        setStatus(kClickPrompt);
    });
}

frmExerciseResults::~frmExerciseResults() = default;

// The main window is passed on as m_main and not as Qt parent, so it does not own the list. It is
// hidden only after the list has been presented; with a null mainWindow nothing is hidden.
frmExerciseResults* frmExerciseResults::showWindow(QWidget* mainWindow)
{
    frmExerciseResults* window =
        SingleWindow<frmExerciseResults>::presentAnew([mainWindow] { return new frmExerciseResults(mainWindow); });
    if (mainWindow != nullptr) {
        mainWindow->hide();
    }
    return window;
}

frmExerciseResults* frmExerciseResults::openInstance()
{
    SingleWindow<frmExerciseResults>::forgetClosed();
    return SingleWindow<frmExerciseResults>::pointer();
}

// Null before the first filter is opened and again once that window has been destroyed, since
// m_filter is a QPointer.
frmFilter* frmExerciseResults::filterWindow() const
{
    return m_filter;
}

// Has the base class fill the list from the query and keeps the workouts it returns as the full
// list. Times are asked for in minutes here, while PassBackFilter asks for seconds.
void frmExerciseResults::LoadRecords()
{
    ErrorFrame frame(kModule, QStringLiteral("LoadRecords"));
    frame.run([&] {
        setStatus(QStringLiteral("Loading records"));
        m_workouts = frame.step([&] {
            return listFilled(
                [&](const CW::Meanwhile& meanwhile) { return CW::fromLogs(Database::connection(), m_user, meanwhile); },
                CW::Separators::BeforeEachGroup, CW::TimeForm::Minutes);
        });
        setStatus(QStringLiteral("Ready"));
    });
}

// Reuses the filter window while it exists and arms it anew with the flags of the menu entry. As a
// child it is destroyed with this window, so its callbacks, which capture this, do not outlive the
// list. The names callback reads m_workouts when called, so it follows the latest LoadRecords.
void frmExerciseResults::openFilter(bool all, bool type, bool program, bool workout)
{
    if (!m_filter) {
        m_filter = new frmFilter([this](const CW::Filter& filter) { PassBackFilter(filter); },
                                 [this] { return CW::namesOf(m_workouts); }, this);
    }
    bringToFront(m_filter);
    m_filter->PassFilter(all, type, program, workout);
}

// Filters m_workouts and leaves it unchanged, so filters do not add up: a second one is applied to
// the full list, not to the lines left by the first.
void frmExerciseResults::PassBackFilter(const CW::Filter& filter)
{
    ErrorFrame frame(kModule, QStringLiteral("PassBackFilter"));
    frame.run([&] {
        setStatus(QStringLiteral("Passing records"));
        if (CW::filters(filter)) {
            const QList<CW::Workout> passed = CW::passing(m_workouts, filter);
            showLines(CW::lines(passed, CW::Separators::BeforeEachGroup, CW::TimeForm::Seconds));
            // The list has already been emptied when the message appears; Remove Filter or another
            // filter fills it again.
            if (passed.isEmpty()) {
                frmMessageBox::DisplayMessage(QStringLiteral("There are no records meeting your filter criteria  "
                                                             "Please re-filter your records and try again"),
                                              QStringLiteral("Korvane Dialogue"));
            }
        }
        setStatus(QStringLiteral("Ready"));
    });
}

// Runs for the picture as well as for a click on a line, so it must cope with no line being
// chosen. A type or program of spaces alone counts as missing, because both are trimmed before the
// test.
void frmExerciseResults::imgLoad_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgLoad_Click"));
    frame.run([&] {
        setStatus(QStringLiteral("Loading records"));
        const std::optional<CW::Workout> workout = chosenWorkout();
        if (!workout || workout->type.trimmed().isEmpty() || workout->program.trimmed().isEmpty()) {
            // No workout chosen: the sheet keeps nothing of the one shown before.
            frame.step([] { WorkSheetWorkFile(Database::connection()).empty(); });
            setStatus(kSelect);
            return;
        }
        showSheet(*workout);
        setStatus(kClickPrompt);
    });
}

// Turns the stored texts of the workout back into a date and a time; the date has to be in ISO
// form, such as 2024-03-05, or it becomes an invalid QDate. The names go along with the moment
// because several workouts can share one date and time.
bool frmExerciseResults::showSheet(const CW::Workout& workout)
{
    const QDate date = QDate::fromString(workout.date, Qt::ISODate);
    const QTime time = SystemFormats::storedTime(workout.time);
    const SheetRequest request{m_user, 0, SheetDates::at(date, time),
                               WorkoutNames{workout.program, workout.type, workout.workout}};
    clsVantorReports reports;
    // The fill captures the local request by reference, so it may only run while this method is
    // active.
    const SheetFill fill{
        kModule, QStringLiteral("imgLoad_Click"),
        [&] { return WorkSheetWorkFile(Database::connection()).fill(WorkSheetWorkFile::Selection::Results, request); }};
    return reports.ShowFilled(QStringLiteral("ResultsWorkSheet"), fill, ViewerMode::Modal) == FilledReport::Shown;
}

// Both pointers are QPointers and are null when their window is already gone. The main window is
// shown before the base class handles the event, so that it is back before the list disappears.
void frmExerciseResults::closeEvent(QCloseEvent* event)
{
    if (m_filter) {
        m_filter->close();
    }
    if (m_main) {
        m_main->show();
    }
    WorkoutListWindow::closeEvent(event);
}

} // namespace Korvane
