/*
 * Runs the program's main window: it builds the menus from a table, ties commands and picture
 * buttons to the windows they open, and keeps the calendar, the day's tasks and the status line
 * current. The signed-in user and the current date live in the shared values g(), which handlers
 * read when they run, so g() must be updated before tasks or marks are reloaded. The constructor
 * prepares the widgets first and calls Form_Load last; RelogonUser then fills in the user and
 * shows the window. Closing passes through closeEvent, which sets m_closing, drops the tray
 * object, closes the database connections and quits the program.
 */
#include "frmMain.h"
#include "ui_frmMain.h"

#include "activity/frmActivityReports.h"
#include "activity/frmCardioLog.h"
#include "base/SingleWindow.h"
#include "clsVantorReports.h"
#include "fitness/frmEstimates.h"
#include "fitness/frmHeartRate.h"
#include "fitness/frmParq.h"
#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"
#include "fitness/frmRurMeasurments.h"
#include "fitness/logic/Parq.h"
#include "frmExerciseGroups.h"
#include "frmGroupExercises.h"
#include "history/frmRurOptions.h"
#include "history/frmViewProfiles.h"
#include "input/CommandKeys.h"
#include "placing/SizableFrame.h"
#include "placing/TransientWindows.h"
#include "schedule/frmProgramSchedule.h"
#include "schedule/logic/CalendarMonths.h"
#include "schedule/logic/ScheduledDays.h"
#include "shell/WizardOpener.h"
#include "shell/frmAbout.h"
#include "shell/frmBackup.h"
#include "shell/logic/ComponentCommands.h"
#include "shell/logic/MainMenus.h"
#include "shell/logic/MainStatus.h"
#include "shell/logic/SignOff.h"
#include "shell/logic/UserDeletion.h"
#include "signin/frmTip.h"
#include "signin/logic/ProgramInfo.h"
#include "tasks/frmRurTasking.h"
#include "tasks/logic/TaskText.h"
#include "tasks/logic/Tasks.h"
#include "testing/frmTestingReports.h"
#include "users/RemoveTrainer.h"
#include "users/frmSetPassword.h"
#include "users/frmTraineeEdit.h"
#include "widths/FontChanges.h"
#include "worksheets/SheetReportFactory.h"
#include "worksheets/frmCalendarLookup.h"
#include "worksheets/frmExerciseResults.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmTestingEntry.h"
#include "worksheets/frmWorkOutSchedule.h"
#include "worksheets/logic/QuickAccessSheets.h"

#include "WindowParts.h"
#include "accessibility/Accessibility.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "widgets/StatusPanel.h"
#include "widths/TextRoom.h"

#include "core/Components.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolButton>
#include <QWhatsThis>

namespace Korvane {
namespace {

// Handed to each ErrorFrame in this window together with the name of the procedure that is
// running.
const QString kModule = QStringLiteral("frmMain");
const QString kTrayClass = QStringLiteral("Tray.Glintbay");

// How many times the main window has loaded in this run.
int& mainWindowLoads()
{
    // Form_Load raises this from 0 to 1 and leaves it there, so it tells the first window of the
    // run from later ones. Being a function static, it outlives each window.
    static int loads = 0;
    return loads;
}

// The mouse pointer shows the hourglass while a window opens, whatever happens meanwhile.
class BusyPointer
{
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
    // gives it on early returns and exceptions too; a copy would restore twice, which is why
    // copying is deleted below.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

void styleValueLabel(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    label->setPalette(palette);
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmMain)
{
    m_ui->setupUi(this);
    setWindowTitle(ProgramInfo::mainCaption());
    // A session's end closes this window, and closeEvent then shuts the database and quits, so
    // signing off needs no shutdown code of its own.
    connect(&SignOff::instance(), &SignOff::sessionEnded, this, &QWidget::close);
    // With this as the context object, Qt drops the connection when the window is destroyed. The
    // m_closing test covers the time before that: once closed, the window may still exist while
    // its database connections are gone, and CheckParq reads the database.
    connect(&frmParq::questionnaireStored(), &Notice::raised, this, [this] {
        if (!m_closing) {
            CheckParq();
        }
    });
    connect(&frmTraineeEdit::loginNamesChanged(), &Notice::raised, this, &frmMain::RelogonUser);
    // The handler is kept outside this window and may outlive it, so it holds a QPointer, which
    // turns null on destruction, and not a bare this. Both tests are needed: one for a destroyed
    // window, one for a window that is closing. openTasks hides the window, and this handler
    // brings it back.
    frmRurTasking::setClosedHandler([main = QPointer<frmMain>(this)] {
        if (main && !main->m_closing) {
            main->LoadTasks();
            main->show();
        }
    });
    frmProgramSchedule::setDayLookup([](const QDate& day) { frmCalendarLookup::LoadCalendar(day); });
    // Counterpart of openSchedule, which hides the window: the schedule may have changed
    // meanwhile, so the calendar is marked anew before the window shows again.
    frmProgramSchedule::setClosedHandler([main = QPointer<frmMain>(this)] {
        if (main && !main->m_closing) {
            main->PopulateCalendar();
            main->show();
        }
    });
    // These two handlers capture nothing and read the user's id from g() when they run, so they
    // stay valid after this window is gone and follow a change of user.
    frmProgramSchedule::setSheetHandlers(
        [] {
            frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"), QStringLiteral("crWorkOutSheet"),
                                                  g().glngTrainerId, true);
        },
        [] {
            frmWorkOutSchedule::SelectReportOptions(QStringLiteral("Schedule"), QStringLiteral("crWorkOutSheet"),
                                                    g().glngTrainerId, true);
        });
    // Has to exist before Form_Load, because loading writes to the status line from its first
    // steps on.
    m_statusPanel = StatusPanel::add(m_ui->sbStatusBar);
    for (QLabel* label : {m_ui->lblDate, m_ui->lblTrainerIdNum, m_ui->lblFirstName}) {
        styleValueLabel(label);
    }
    // The Quick Access buttons keep their captions whole when a long name takes the room beside them,
    // in the font of now.
    for (QToolButton* button : {m_ui->cmdTodaysWorkout, m_ui->cmdQuickWorkout}) {
        // The form's own minimum is captured once, at creation, and serves as the floor on later
        // runs. With a form minimum of 90, a hint of 120 gives 120; if the font shrinks and the
        // hint falls to 80, the width goes back to 90. Reading minimumWidth() inside the lambda
        // would keep it at 120.
        const auto keepWhole = [button, form = button->minimumWidth()] {
            button->setMinimumWidth(qMax(form, button->sizeHint().width()));
        };
        keepWhole();
        FontChanges::layOutAgain(button, keepWhole);
    }
    // Comes before connectPictureButtons, which uses the Help menu and the mnuHelpContents command
    // found here.
    buildMenus();
    connectPictureButtons();
    Accessibility::nameCalendarArrows(m_ui->MonthView1);
    connect(m_ui->MonthView1, &QCalendarWidget::selectionChanged, this, &frmMain::pickDay);
    connect(m_ui->MonthView1, &QCalendarWidget::currentPageChanged, this, &frmMain::changeMonth);
    // The larger value is taken for width and height separately: a hint of 580 by 400 becomes 600
    // by 400.
    resize(sizeHint().expandedTo(QSize(600, 320)));
    // A sizable frame without a maximise button, centred when first shown; the program's first window,
    // which stands over no other.
    SizableFrame::apply(this);
    TransientWindows::keepFree(this);
    WindowParts::centreWhenFirstShown(this);
    // Stays last: the status text it writes runs the event loop, so user input can reach the
    // handlers before the constructor returns, and they need the finished menus, buttons and
    // connections.
    Form_Load();
}

frmMain::~frmMain()
{
    // closeEvent has normally released the tray object already, and then this does nothing. It
    // matters for a window destroyed without having been closed.
    releaseTray();
}

frmMain* frmMain::instance()
{
    return SingleWindow<frmMain>::obtain([] {
        auto* window = new frmMain;
        // Qt deletes the window after an accepted close, so nobody else may delete it, and
        // pointers kept elsewhere should be guarded ones.
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
}

frmMain* frmMain::existing()
{
    frmMain* window = SingleWindow<frmMain>::pointer();
    // A window that has begun to close counts as absent, though its object may still be there, so
    // callers do not go on to use it with its database closed.
    return window != nullptr && !window->m_closing ? window : nullptr;
}

void frmMain::buildMenus()
{
    using MainMenus::MenuLine;
    // The table is a flat list, and target is the menu that receives the next line. For the lines
    // A, submenu S, B, end, C, the commands A and C land in the menu and B in S. Submenus are
    // always added to menu, not to target, so the table can nest one level deep only.
    for (const MainMenus::MenuDefinition& definition : MainMenus::definitions()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(definition.title));
        menu->setObjectName(QLatin1String(definition.control));
        QMenu* target = menu;
        for (const MenuLine& line : definition.lines) {
            switch (line.kind) {
            case MenuLine::Separator:
                target->addSeparator();
                break;
            case MenuLine::SubmenuBegin:
                target = menu->addMenu(QString::fromLatin1(line.caption));
                target->setObjectName(QLatin1String(line.control));
                break;
            case MenuLine::SubmenuEnd:
                target = menu;
                break;
            case MenuLine::Command: {
                QAction* action = target->addAction(QString::fromLatin1(line.caption));
                action->setObjectName(QLatin1String(line.control));
                action->setShortcut(QKeySequence(line.key));
                action->setEnabled(false); // until the command has a window to open
                // The control name is the key by which command() finds the action later, so names
                // must be unique across all menus; a second entry would replace the first.
                m_commands.insert(QLatin1String(line.control), action);
                break;
            }
            }
        }
    }
    // Found by the object name given in the loop above, so the table must name the Help menu
    // "mnuHelp".
    m_helpMenu = menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    for (const QString& control : MainStatus::commandsNamedByTheStatusLine()) {
        CommandKeys::workFromEveryWindow(command(control), this);
    }

    // Enables a command and connects its handler in one go, so a command that is never passed here
    // stays disabled. The name must occur in the menu table: command() gives a null pointer for an
    // unknown one, and it is used at once. Calling this twice for a control would run both
    // handlers.
    const auto handle = [this](const char* control, std::function<void()> handler) {
        QAction* action = command(QLatin1String(control));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, std::move(handler));
    };
    handle("mnuChangeLogon", [this] { mnuChangeLogon_Click(); });
    handle("mnuFileExit", [this] { mnuFileExit_Click(); });
    handle("mnuTips", [this] { frmTip::showTips(this); });
    handle("mnuWizard", [this] { openWizard(this); });
    handle("mnuHistoryOptions", [this] { frmRurOptions::showWindow(this); });
    // Setup, Manage Groups (Weights modal) and Manage Exercises: the exercise library's windows of a kind.
    const auto manageGroups = [this](const QString& kind, bool modal) {
        frmExersiseGroups::showWindow(this, modal, kind);
    };
    const auto manageExercises = [this](const QString& kind) { frmGroupExercises::showWindow(this, kind, true); };
    // The [=] matters here and in the next five handlers: manageGroups and manageExercises are
    // locals of buildMenus, so the handlers take copies. References would dangle once buildMenus
    // returns.
    handle("mnuStretchingGroup", [=] { manageGroups(QStringLiteral("Stretching"), false); });
    handle("mnuCardioGroup", [=] { manageGroups(QStringLiteral("Cardio"), false); });
    handle("mnuWeightsGroup", [=] { manageGroups(QStringLiteral("Weights"), true); });
    handle("mnuStretchingExercises", [=] { manageExercises(QStringLiteral("Stretching")); });
    handle("mnuCardioExerscises", [=] { manageExercises(QStringLiteral("Cardio")); });
    handle("mnuWeightsExercises", [=] { manageExercises(QStringLiteral("Weights")); });
    handle("mnuTraineeEdit", [this] { mnuTraineeEdit_Click(); });
    handle("mnuDeleteTrainee", [this] { mnuDeleteTrainee_Click(); });
    handle("mnuAppointments", [this] { openTasks(); });
    handle("mnuSchedule", [this] { openSchedule(); });
    handle("mnuMeasurements", [] { frmRurMeasurments::showMeasurements(); });
    // Makes a handler for one test: the outer call fixes the test's name, the inner lambda reads
    // the user and date at the moment of the click. Only the pointer to the name is kept, so pass
    // string literals, which last for the whole run.
    const auto heartRate = [](const char* test) {
        return [test] {
            const SignInValues& user = g();
            frmHeartRate::PassValues(user.gstrFirstName, user.gstrLastName, user.glngTrainerId, user.gdtmCurrentDate,
                                     QLatin1String(test));
        };
    };
    handle("mnuHealthStatus", [] {
        BusyPointer busy;
        frmParq::showParq();
    });
    handle("mnuParq", [this] { mnuParq_Click(); });
    handle("mnuWeightCalc", [] { frmEstimates::showEstimates(); });
    handle("mnuHeartRateReserve", heartRate("Heart Rate Reserve"));
    handle("mnuPercentMaxHeart", heartRate("Percent Max Heart Rate"));
    handle("mnuBodyWeightLog", [] { frmRurBodyWeight::showFor(QStringLiteral("Body Weight Entry")); });
    handle("mnuTargetBodyWeight", [] { frmRurBodyWeight::showFor(QStringLiteral("Target BodyWeight")); });
    handle("mnuRelativeBodyWeight", [] { frmRurBodyWeight::showFor(QStringLiteral("Relative Weight")); });
    handle("mnuBodyFat", [] { frmRurBodyFat::showBodyFat(); });
    handle("mnuActivityLog", [] { frmCardioLog::showActivityLog(); });
    handle("mnuWizardReport", [this] { mnuWizardReport_Click(); });
    handle("mnuTestingEntry", [] {
        frmTestingEntry::SelectReportOptions(QStringLiteral("Data Entry WorkSheets"), QStringLiteral("crTestEntry"),
                                             g().glngTrainerId, true);
    });
    handle("mnuWorkoutFilter", [this] { frmExerciseResults::showWindow(this); });
    handle("mnuWorkOutSheets", [this] { openWorkSheets(); });
    handle("mnuScheduleDays",
           [this] { openSchedulePrint(QStringLiteral("Schedule"), QStringLiteral("crWorkOutSheet")); });
    handle("mnuWorkOutResults",
           [this] { openSchedulePrint(QStringLiteral("EnteredWorkouts"), QStringLiteral("crEnteredWorkouts")); });
    handle("mnuHistory", [] { frmViewProfiles::showWindow(); });
    handle("mnuActivityLogs", [this] {
        repaint();
        frmActivityReports::SelectReportOptions();
    });
    // The test-history reports open "Testing Reports" on their report.
    for (const MainMenus::TestingReport& report : MainMenus::testingReports()) {
        // The handler keeps a reference to the table's entry, not a copy, so the table has to live
        // as long as this window. The same holds for the component commands further down.
        handle(report.control, [this, &report] {
            if (report.repaintFirst) {
                repaint();
            }
            frmTestingReports::SelectReportOptions(QLatin1String(report.report), QString(), g().glngTrainerId, true);
        });
    }
    handle("mnuRurTour", [this] { modInterfaceGlobals::ShowHelpTopic(this, frmTip::TutorialContextId); });
    handle("mnuSetPassword", [this] { frmSetPassword::showWindow(this); });
    handle("mnuBackup", [this] {
        frmBackup::showBackup(this);
        hide();
    });
    handle("mnuHelpAbout", [this] { frmAbout::showWindow(this); });
    // handle() enables the command, so the check of the address just below must come after it, or
    // the command would be switched on again.
    handle("mnuPacewellWeb", [] { frmAbout::openWebSite(); });
    // Without an address in the settings there is nowhere to go, as in the about box.
    command(QStringLiteral("mnuPacewellWeb"))->setEnabled(!ProgramInfo::webSiteAddress().isEmpty());
    handle("mnuHelpContents", [this] { modInterfaceGlobals::ShowHelpTopic(this, 1000); });
    handle("mnuContextHelp", [this] { modInterfaceGlobals::ShowHelpTopic(this, HelpContextId); });
    handle("mnuWhatsThis", [] { QWhatsThis::enterWhatsThisMode(); });
    for (const ComponentCommand& component : ComponentCommand::all()) {
        // A library's commands open its windows once the library has registered its class.
        if (Components::isRegistered(component.className())) {
            // Commands whose class is not registered at this point keep the disabled state they
            // were built with; nothing in this window looks again later.
            handle(component.control, [this, &component] { openComponent(component); });
        }
    }
}

void frmMain::connectPictureButtons()
{
    m_pictures = new PictureButtons(m_helpMenu, command(QStringLiteral("mnuHelpContents")), this);
    m_pictures->add(m_ui->imgExit, [this] { close(); });
    m_pictures->add(m_ui->imgTask, [this] { openTasks(); });
    m_pictures->add(m_ui->imgActivityLog, [this] {
        {
            // The inner block ends the hourglass before SetStatusText runs, since that call
            // handles events and would otherwise do so under the busy pointer. The schedule button
            // below is built the same way.
            BusyPointer busy;
            frmCardioLog::showActivityLog();
        }
        SetStatusText(QStringLiteral("Ready"));
    });
    m_pictures->add(m_ui->imgSchedule, [this] {
        {
            BusyPointer busy;
            openSchedule();
        }
        SetStatusText(QStringLiteral("Ready"));
    });
    m_pictures->add(m_ui->imgBodyWeightEntry, [] { frmRurBodyWeight::showFor(QStringLiteral("Body Weight Entry")); });
    m_pictures->add(m_ui->imgWorkoutSheet, [this] { openWorkSheets(); });
    m_pictures->add(m_ui->cmdQuickWorkout, [this] { quickPrint(QuickAccessSheets::Sheet::WorkoutSheet); });
    m_pictures->add(m_ui->cmdTodaysWorkout, [this] { quickPrint(QuickAccessSheets::Sheet::Schedule); });
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // The window's background, its frames and the tasks offer the Help menu on the right button.
    m_pictures->addHelpSurfaces(
        {m_ui->centralwidget, m_ui->Frame1, m_ui->Frame2, m_ui->fpHistory->viewport(), m_ui->picNavBar});
}

void frmMain::openSchedule()
{
    // The schedule is opened for the signed-in user, so the trainee id is set to the same id,
    // replacing one that another command may have left there. The closed handler set in the
    // constructor shows this window again.
    g().glngTraineeId = g().glngTrainerId;
    hide();
    frmProgramSchedule::WizardShowForm(false);
}

void frmMain::openWorkSheets()
{
    repaint();
    frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"), QStringLiteral("crWorkOutSheet"),
                                          g().glngTrainerId, true);
}

void frmMain::openSchedulePrint(const QString& kind, const QString& reportName)
{
    repaint();
    // Uses m_shownUser, the id RelogonUser last put on the window, where openWorkSheets takes the
    // id from g(). The two agree once RelogonUser has run after a change of user.
    frmWorkOutSchedule::SelectReportOptions(kind, reportName, m_shownUser, true);
}

void frmMain::quickPrint(QuickAccessSheets::Sheet sheet)
{
    // SetStatusText below handles events while it types, so a second click can arrive here in the
    // middle of a print; it is dropped. The rollback object clears the flag on each way out,
    // including the early return and an exception.
    if (m_quickPrinting) {
        return;
    }
    const QScopedValueRollback<bool> printing(m_quickPrinting, true);
    const QuickAccessSheets::SheetRow& row = QuickAccessSheets::row(sheet);
    ErrorFrame frame(kModule, QLatin1String(row.procedure));
    frame.run([&] {
        SetStatusText(QStringLiteral("Loading report"));
        // Created at the first print and kept for later ones, so settings made on it carry over
        // from print to print. That is why a sheet without grids turns all three off each time.
        if (!m_sheetReports) {
            m_sheetReports = SheetReportFactory::make();
        }
        if (row.gridsOff) {
            m_sheetReports->setCardioSheet(false);
            m_sheetReports->setStretchingLines(false);
            m_sheetReports->setWorkOutLines(false);
        }
        const SheetRequest request{g().glngTrainerId, g().glngTraineeId, SheetDates::day(g().gdtmCurrentDate)};
        const SheetStatus status = WindowParts::statusAtOnce(m_statusPanel);
        // The fill holds references to sheet, request and status, which are gone when this call
        // ends, so it may only run while ShowFilled is at work.
        const SheetFill fill{kModule, QLatin1String(row.fillProcedure),
                             [&] { return QuickAccessSheets::fill(sheet, Database::connection(), request, status); }};
        // A sheet without rows is a normal result: the user gets a message and the status goes on
        // to "Ready". A failed one returns early and leaves the status text as it was.
        switch (m_sheetReports->ShowFilled(QLatin1String(row.reportKey), fill, ViewerMode::Modeless)) {
        case FilledReport::Shown:
            break;
        case FilledReport::NoRows:
            frmMessageBox::DisplayMessage(QuickAccessSheets::nothingScheduled(), QStringLiteral("Korvane"));
            break;
        case FilledReport::Failed:
            return; // told by the error frame; no sheet is shown
        }
        SetStatusText(QStringLiteral("Ready"));
    });
}

void frmMain::openTasks()
{
    hide();
    frmRurTasking::showTasks();
}

QAction* frmMain::command(const QString& control) const
{
    // An unknown name gives a null pointer, not an error.
    return m_commands.value(control);
}

void frmMain::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_style.setClient(this);
        m_style.setWhatsThisButton(false);
        m_pickedMonth.remember(m_ui->MonthView1->selectedDate());
        // Each window creates its own tray object, but only the first load of the run gives it an
        // icon and shows it.
        m_tray = frame.step([] { return Components::create(kTrayClass); });
        m_ui->fpHistory->clear();
        m_ui->lblFirstName->clear();
        if (mainWindowLoads() == 0) {
            pickDay();
            ++mainWindowLoads();
            frame.step([&] {
                Components::setProperties(m_tray.get(),
                                          {{QStringLiteral("ShowToolTip"), QStringLiteral("Korvane Training")},
                                           {QStringLiteral("Icon"), QVariant::fromValue(windowIcon())}});
                // The class is known only by its name at run time, so the method is called by name
                // as well; it must be a slot or invokable.
                QMetaObject::invokeMethod(m_tray.get(), "Show");
            });
        }
        CheckParq();
        g().gstrTraineeMode = QStringLiteral("New");
        LoadTasks();
    });
}

// Brings the window in line with the user now in g(): name, id, questionnaire reminder. It runs
// when the trainee editor reports changed login names. g() must hold the new values before the
// call, and m_shownUser is set nowhere else in this code.
void frmMain::RelogonUser()
{
    ErrorFrame frame(kModule, QStringLiteral("RelogonUser"));
    frame.run([&] {
        m_ui->lblFirstName->setText(nameLabel(g().gstrFirstName, g().gstrLastName));
        // Measures the label's text, so it has to follow setText.
        TextRoom::widenForText(m_ui->lblFirstName); // the whole name, beside the Quick Access buttons
        m_shownUser = g().glngTrainerId;
        m_ui->lblTrainerIdNum->setText(SystemFormats::wholeNumber(m_shownUser));
        CheckParq();
        show();
    });
}

void frmMain::SetStatusText(const QString& text)
{
    // The text grows a character at a time, and the window stays responsive meanwhile.
    m_statusPanel->clear();
    // Handlers can run inside this loop, even another SetStatusText. The outer call then types on,
    // so its text is the one left standing. Callers should not assume that g() or the window's
    // state is the same afterwards. An empty text only clears the panel.
    for (qsizetype n = 1; n <= text.size(); ++n) {
        m_statusPanel->setText(cutText(text, n));
        QElapsedTimer pause;
        pause.start();
        do {
            // The do-while handles events at least once per character, then goes on until 100000
            // ns, a tenth of a millisecond, have passed. The 13 characters of "Loading tasks" so
            // take at least 1.3 ms.
            QCoreApplication::processEvents();
        } while (pause.nsecsElapsed() < 100000);
    }
}

void frmMain::setStatusDirectly(const QString& text)
{
    // Sets the whole text at once without handling events, so no other handler can run in between,
    // unlike with SetStatusText.
    m_statusPanel->setText(text);
}

QString frmMain::statusText() const
{
    return m_statusPanel->text();
}

void frmMain::PopulateCalendar()
{
    ErrorFrame frame(kModule, QStringLiteral("PopulateCalendar"));
    frame.run([&] {
        // The shared date decides the month, because changeMonth moves it without touching the
        // calendar's selection. The selection is used only while no valid date has been set.
        const QDate month = g().gdtmCurrentDate.isValid() ? g().gdtmCurrentDate : m_ui->MonthView1->selectedDate();
        const QSet<int> days =
            frame.step([&] { return ScheduledDays::inMonth(Database::connection(), g().glngTrainerId, month); });
        WindowParts::markDays(m_ui->MonthView1, month, days, QStringLiteral("a workout"));
    });
}

void frmMain::pickDay()
{
    const QDate picked = m_ui->MonthView1->selectedDate();
    // Not every change of selection counts as a pick: when take() answers false, the date, the
    // tasks and the status are left alone.
    if (!m_pickedMonth.take(picked)) {
        return;
    }
    // Set before LoadTasks, which reads the tasks for the date in g(). The hint comes after it for
    // a like reason: LoadTasks ends by writing "Ready" and would wipe it out.
    g().gdtmCurrentDate = picked;
    m_ui->lblDate->setText(QLocale().toString(picked, QLocale::LongFormat));
    LoadTasks();
    setStatusDirectly(QStringLiteral("Click a Quick Access button to see what is available on this date. "));
}

void frmMain::changeMonth(int year, int month)
{
    // Turning the page moves the shared date into the new month, while the selection and lblDate
    // stay. This must precede PopulateCalendar, which takes its month from that date. The task
    // list is emptied because it belonged to the day picked before.
    g().gdtmCurrentDate = CalendarMonths::dayInMonth(m_ui->MonthView1->selectedDate(), year, month);
    m_ui->fpHistory->clear();
    PopulateCalendar();
}

void frmMain::LoadTasks()
{
    ErrorFrame frame(kModule, QStringLiteral("LoadTasks"));
    frame.run([&] {
        SetStatusText(QStringLiteral("Loading tasks"));
        // Cleared before the query, so a failed read leaves an empty list and not the tasks of
        // another day. Clearing after the status text also removes what a handler may have filled
        // in while it was being typed.
        m_ui->fpHistory->clear();
        const QString tasks = frame.step([] {
            return TaskText::dayList(TaskStore(Database::connection()).tasksOn(g().glngTrainerId, g().gdtmCurrentDate));
        });
        m_ui->fpHistory->setPlainText(tasks);
        SetStatusText(QStringLiteral("Ready"));
    });
}

bool frmMain::CheckForRecords()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckForRecords"));
    // Starts as false and changes only when the lookup finds a record, so a lookup that fails is
    // answered like one without records.
    bool found = false;
    frame.run([&] {
        found = frame.step([] { return ParqStore(Database::connection()).any(g().glngTrainerId); });
        if (!found) {
            setStatusDirectly(QStringLiteral("There are no records "));
        }
    });
    return found;
}

void frmMain::mnuParq_Click()
{
    setStatusDirectly(QStringLiteral("Loading report"));
    if (!CheckForRecords()) {
        frmMessageBox::DisplayMessage(QStringLiteral("There has not been a Health Status Questionaire completed yet. "
                                                     "Please press F9 to go to the PAR-Q interface and enter a new "
                                                     "test."),
                                      QString());
        // Replaces the shorter text that CheckForRecords wrote when it found nothing.
        setStatusDirectly(QStringLiteral("There are no health status records. "));
        return;
    }
    clsVantorReports& reports = vantorReports();
    // The reports object is shared with mnuWizardReport_Click and kept between calls, so the user
    // is set before each report. "Ready" follows only when ShowReport answers true; otherwise
    // "Loading report" stays.
    reports.setTraineeId(g().glngTrainerId);
    if (reports.ShowReport(QStringLiteral("Parq"))) {
        setStatusDirectly(QStringLiteral("Ready. "));
    }
}

void frmMain::CheckParq()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckParq"));
    frame.run([&] {
        // Only a passing text: the reminder replaces it as soon as the query has answered. The
        // reminder is set directly, so no events are handled after it.
        SetStatusText(QStringLiteral("Loading tasks"));
        setStatusDirectly(
            frame.step([] { return MainStatus::questionnaireReminder(Database::connection(), g().glngTrainerId); }));
    });
}

void frmMain::openComponent(const ComponentCommand& component)
{
    ErrorFrame frame(kModule, QLatin1String(component.control) + QStringLiteral("_Click"));
    frame.run([&] {
        if (component.firstStatus != nullptr) {
            SetStatusText(QLatin1String(component.firstStatus));
        }
        // The object belongs to this call and is destroyed when the lambda ends, after its
        // properties have been set.
        std::unique_ptr<QObject> object = frame.step([&] { return Components::create(component.className()); });
        {
            BusyPointer busy;
            const std::optional<Components::PropertyList> properties = openingProperties(
                component, ComponentValues::of(g(), m_ui->lblFirstName->text(), m_ui->lblTrainerIdNum->text()));
            // Without a property list the command stops here: the hourglass goes, the object is
            // destroyed and lastStatus is not shown.
            if (!properties) {
                return;
            }
            // Properties are set one by one in list order, each as a step of its own, so the order
            // of the list is part of what a component command means.
            for (const auto& property : *properties) {
                frame.step([&] { Components::setProperties(object.get(), {property}); });
            }
        }
        if (component.lastStatus != nullptr) {
            SetStatusText(QLatin1String(component.lastStatus));
        }
    });
}

bool frmMain::mnuChangeLogon_Click()
{
    // Gives back the answer of signOff. The window is not closed here; that happens when SignOff
    // raises sessionEnded.
    return SignOff::instance().signOff(g());
}

void frmMain::mnuFileExit_Click()
{
    close();
}

void frmMain::mnuTraineeEdit_Click()
{
    // Mode and id are put into g() before the editor opens. When the editor reports changed login
    // names, RelogonUser refreshes the labels.
    g().gstrTraineeMode = QStringLiteral("Edit");
    g().glngTraineeId = m_shownUser;
    frmTraineeEdit::showEditor();
}

void frmMain::mnuDeleteTrainee_Click()
{
    // The id label serves as the sign that a user is shown; with it empty, nothing in g() is
    // changed.
    if (m_ui->lblTrainerIdNum->text().isEmpty()) {
        frmMessageBox::DisplayMessage(QStringLiteral("Please Select a User to delete from the User drop down list"),
                                      QStringLiteral("Korvane security"));
        return;
    }
    g().gblnDeleteTrainee = true;
    g().gstrTraineeMode = QStringLiteral("Delete");
    g().glngTraineeId = g().glngTrainerId;
    DeleteTrainee(m_ui->lblFirstName->text());
    g().gintStatusTotal = 0;
}

void frmMain::DeleteTrainee(const QString& traineeName)
{
    SetStatusText(QStringLiteral("Deleting user"));
    // The removal itself is passed in as a function, so UserDeletion::run decides whether and when
    // it runs. The wait cursor is shown only during the removal.
    const UserDeletion::Outcome outcome = UserDeletion::run(traineeName, [this] {
        setCursor(Qt::WaitCursor);
        const bool removed = RemoveTrainer(this, g().glngTrainerId);
        unsetCursor();
        return removed;
    });
    if (outcome != UserDeletion::Outcome::Removed) {
        SetStatusText(QStringLiteral("Ready")); // the user stays signed in
        return;
    }
    // The removed user never stays signed in: without a new instance the program ends.
    SignOff::instance().endSession(g());
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event when the window loses activation as well, so isActiveWindow() picks out
    // the return to it. The marks are then read again, as another window may have changed the
    // schedule. A closing window is skipped because its database may be closed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closing) {
        PopulateCalendar();
    }
}

void frmMain::releaseTray()
{
    // May be called repeatedly: closeEvent and the destructor both come here, and the reset makes
    // the second call do nothing. The icon is hidden first, while the object still exists.
    if (m_tray) {
        QMetaObject::invokeMethod(m_tray.get(), "Hide");
        m_tray.reset();
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing the main window is never refused: it ends the program.
    event->accept();
    // A repeated close is accepted but does no work, so the connections are closed and the program
    // is told to quit only once.
    if (m_closing) {
        return;
    }
    // Set before anything is released, so the notices, closed handlers and activation events that
    // test it leave the database alone from here on.
    m_closing = true;
    releaseTray();
    ErrorFrame frame(kModule, QStringLiteral("Form_Unload"));
    // The separate error connection is closed first, then the main one. The result decides below
    // whether the program is told to quit.
    const bool released = frame.run([] {
        Database::close(modVtrUtility::errorConnection().connectionName());
        Database::close();
    });
    QMainWindow::closeEvent(event);
    if (released) {
        Shutdown::quitProgram();
    }
}

clsVantorReports& frmMain::vantorReports()
{
    // Created on first use and then kept for the life of the window, so a session that opens none
    // of these reports never builds it.
    if (!m_vantorReports) {
        m_vantorReports = std::make_unique<clsVantorReports>();
    }
    return *m_vantorReports;
}

void frmMain::mnuWizardReport_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("mnuWizardReport_Click"));
    frame.run([&] {
        clsVantorReports& reports = vantorReports();
        reports.setTraineeId(g().glngTrainerId);
        reports.ShowReport(QStringLiteral("WizardWorkSheets"));
    });
}

} // namespace Korvane
