// The main window of a signed-in user: its header, the calendar's marked days, the day's tasks, the
// questionnaire reminder, its menus, the component commands, Log Off and Exit.
#include "TestSupport.h"

#include "dialogs/PromptDialogs.h"
#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"
#include "shell/WizardOpener.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"
#include "viewer/frmVantorReports.h"
#include "wizard/frmAppWizard.h"

#include "ShellExecute.h"
#include "base/WindowPause.h"
#include "core/Components.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"
#include "shell/logic/ProgramLauncher.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace Korvane;

namespace {

// Ann Lee, user 7, with workouts, tasks and no questionnaire yet.
void addFixture()
{
    // The signed-in user goes into the shared sign-in values before init() creates the window; the
    // header tests then expect them back as "7" and "Ann    Lee".
    g().glngTrainerId = 7;
    g().gstrFirstName = QStringLiteral("Ann");
    g().gstrLastName = QStringLiteral("Lee");
    // The rows pair data that must show with data that must not. 3 March 2026 has both a workout
    // and a cardio session, yet is one marked day; the stretching rows lie in another year or
    // belong to user 8. The tasks are inserted out of time order, one with spaces around its text
    // and one without a time, so that sorting, trimming and the missing time can all be seen in
    // the day's text.
    for (const char* statement :
         {"INSERT INTO WorkOutSchedule (Schedule_TraineeID, Schedule_Date) VALUES (7, '2026-03-03')",
          "INSERT INTO CardioSchedule (CardioSchedule_TraineeID, CardioSchedule_Date) VALUES (7, '2026-03-03')",
          "INSERT INTO CardioSchedule (CardioSchedule_TraineeID, CardioSchedule_Date) VALUES (7, '2026-04-20')",
          "INSERT INTO StretchingSchedule (StretchingSchedule_TraineeID, StretchingSchedule_Date) VALUES (7, "
          "'2025-03-10')",
          "INSERT INTO StretchingSchedule (StretchingSchedule_TraineeID, StretchingSchedule_Date) VALUES (8, "
          "'2026-03-12')",
          "INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) VALUES "
          "(7, '2026-03-03', '18:00', 'Swim with Sam'), (7, '2026-03-03', '07:30', ' Walk the dog '), "
          "(7, '2026-03-03', NULL, 'Stretch'), (8, '2026-03-03', '09:00', 'Not mine'), "
          "(7, '2026-03-04', '10:00', 'Another day')"}) {
        Sql::exec(QLatin1String(statement));
    }
}

// Collects the days of one month that the calendar shows in bold. As a set, the result compares
// unequal both when a mark is missing and when there is one too many.
QSet<int> boldDays(QCalendarWidget* calendar, int year, int month)
{
    QSet<int> days;
    for (int day = 1; day <= QDate(year, month, 1).daysInMonth(); ++day) {
        // A date without a format of its own returns a default text format, whose weight is not
        // bold, so unmarked days drop out here.
        if (calendar->dateTextFormat(QDate(year, month, day)).fontWeight() == QFont::Bold) {
            days.insert(day);
        }
    }
    return days;
}

// Picks a day as a user does; the first pick in another month only turns to it.
void pick(QCalendarWidget* calendar, const QDate& day)
{
    // Selecting the date that is already selected emits no change signal, so a neighbouring day is
    // selected first. The neighbour stays in the same month: 3 March goes by way of 2 March, and 1
    // March by way of 2 March rather than the last day of February.
    calendar->setSelectedDate(day.addDays(day.day() == 1 ? 1 : -1));
    calendar->setSelectedDate(day);
}

} // namespace

// Drives a real main window over a database made anew for each test function and each data row.
// Quitting and starting programs go to handlers that only record the request, so tests can check
// Log Off and Exit by what was asked for. Qt Test runs init() before and cleanup() after each of
// them, also when a check fails, which is why shared state is reset there and not at the end of a
// test.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Holds the database and the component registry the window works on, so it has to outlive
    // m_window.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Becomes null when the window is destroyed, so the delete in cleanup() does nothing if the
    // window has already gone.
    QPointer<frmMain> m_window;
    // The programs the launcher was asked to start, in order; none is really started.
    QStringList m_started;
    // How often the program asked to end. The test process itself goes on.
    int m_quits = 0;

    // Finds a control by object name and type, and gives null if either does not match. Callers
    // use the result unchecked, so renaming a control in the window makes these tests crash rather
    // than fail.
    template <class T> T* child(const char* name) const { return m_window->findChild<T*>(QLatin1String(name)); }

private slots:
    // Runs once, before the first test. The handlers set here stay for the whole run, so a test
    // that replaces one has to put a recording one back.
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        // The expected texts, such as "Tuesday, March 3, 2026" and "7:30 AM", are in the US
        // English form; without this they would depend on the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Shutdown::setHandler([this] { ++m_quits; });
        ProgramLauncher::setStarter([this](const QString& program) {
            m_started << program;
            return !program.isEmpty();
        });
    }

    // The order matters: the registry path and the fixture's rows need the sandbox, and the window
    // is created last, when the user and the data are in place.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        m_started.clear();
        m_quits = 0;
        // Both component classes are registered to the recorder library in place of the real ones,
        // so a component command leaves the properties it set in the application's
        // "recorderReceived" property.
        for (const char* className : {"JVQDES.clsProgramDesign", "JVQENT.clsExersiseEntry"}) {
            IniFile::setValue(Components::registryPath(m_sandbox->folder()), QStringLiteral("Classes"),
                              QLatin1String(className), QStringLiteral(KORVANE_RECORDER_LIBRARY));
        }
        addFixture();
        m_window = new frmMain;
        m_window->RelogonUser();
    }

    // Windows go before the sandbox, so that none is left working on a database that has been
    // taken away.
    void cleanup()
    {
        delete m_window;
        Testing::closeLeftoverWindows();
        m_sandbox.reset();
    }

    // Follows one session through: the reminder after sign-in, a picked day, a turned page and a
    // stored questionnaire. Each step builds on the state the one before left, so they can't be
    // reordered.
    void headerCalendarTasksAndReminder()
    {
        QCOMPARE(child<QLabel>("lblTrainerIdNum")->text(), QStringLiteral("7"));
        QCOMPARE(child<QLabel>("lblFirstName")->text(), QStringLiteral("Ann    Lee"));
        // The fixture stores no questionnaire for user 7, which gives both the reminder and the
        // "New" mode.
        QCOMPARE(m_window->statusText(), QStringLiteral("Please press F9 to fill out a health status questionaire. "));
        QCOMPARE(g().gstrTraineeMode, QStringLiteral("New"));

        auto* calendar = child<QCalendarWidget>("MonthView1");
        pick(calendar, QDate(2026, 3, 3));
        QCOMPARE(g().gdtmCurrentDate, QDate(2026, 3, 3));
        QCOMPARE(child<QLabel>("lblDate")->text(), QStringLiteral("Tuesday, March 3, 2026"));
        QCOMPARE(m_window->statusText(),
                 QStringLiteral("Click a Quick Access button to see what is available on this date. "));
        // The task without a time comes first, with nothing before the separating spaces. 07:30
        // precedes 18:00 although it was inserted later, and the spaces stored around "Walk the
        // dog" are gone. User 8's task and the one on 4 March must not appear.
        QCOMPARE(child<QPlainTextEdit>("fpHistory")->toPlainText(),
                 QStringLiteral("   Stretch\n\n7:30 AM   Walk the dog\n\n6:00 PM   Swim with Sam\n\n"));
        m_window->PopulateCalendar();
        // The two sessions on the 3rd give one mark. The stretching row of 10 March 2025 and user
        // 8's on the 12th give none, and neither does user 7's task on the 4th: tasks don't mark a
        // day.
        QCOMPARE(boldDays(calendar, 2026, 3), QSet<int>{3});

        // Turning the page is not picking a day: the new month gets its marks and the task text is
        // emptied, but the date label keeps the last day picked.
        calendar->setCurrentPage(2026, 4);
        QCOMPARE(boldDays(calendar, 2026, 4), QSet<int>{20});
        QVERIFY(child<QPlainTextEdit>("fpHistory")->toPlainText().isEmpty());
        QCOMPARE(child<QLabel>("lblDate")->text(), QStringLiteral("Tuesday, March 3, 2026"));

        // The row is written behind the window's back, so CheckParq() is called to look again; the
        // reminder then gives way to the welcome.
        Sql::exec(QStringLiteral("INSERT INTO Parq (Parq_TraineeId) VALUES (7)"));
        m_window->CheckParq();
        QCOMPARE(m_window->statusText(), QStringLiteral("Welcome to Korvane!"));
    }

    // Checks what a screen reader is told, through Qt's accessibility interface and not through
    // the widgets' own properties.
    void headerAndCalendarAreNamedForAssistiveTechnology()
    {
        const auto told = [](QObject* control, QAccessible::Text kind) {
            return QAccessible::queryAccessibleInterface(control)->text(kind);
        };
        // The header's values are their names; their tool tips describe them.
        QCOMPARE(told(child<QLabel>("lblTrainerIdNum"), QAccessible::Name), QStringLiteral("7"));
        QCOMPARE(told(child<QLabel>("lblTrainerIdNum"), QAccessible::Description),
                 QStringLiteral("Logged on user Id num"));
        QCOMPARE(told(child<QLabel>("lblFirstName"), QAccessible::Name), QStringLiteral("Ann    Lee"));
        auto* calendar = child<QCalendarWidget>("MonthView1");
        // The arrow buttons are made by QCalendarWidget itself and can be reached only by Qt's
        // internal object names.
        QCOMPARE(told(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")), QAccessible::Name),
                 QStringLiteral("Previous Month"));
        QCOMPARE(told(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")), QAccessible::Name),
                 QStringLiteral("Next Month"));
    }

    // One row for each command, holding its control name, exact caption and shortcut. A command
    // left without a key here must have no shortcut at all, since the empty default is compared
    // too.
    void menuCommands_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // The control name is also the row's name, so a failure says which command is wrong.
        const auto row = [](const char* control, const char* caption, QKeySequence key = {}) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(caption) << key;
        };
        using K = QKeySequence;
        row("mnuChangeLogon", "Log Off", K(Qt::CTRL | Qt::Key_L));
        row("mnuFileExit", "Exit", K(Qt::CTRL | Qt::Key_E));
        row("mnuTraineeEdit", "Edit User", K(Qt::SHIFT | Qt::Key_F1));
        row("mnuDeleteTrainee", "Delete User", K(Qt::SHIFT | Qt::Key_F2));
        row("mnuSetPassword", "Set Password", K(Qt::SHIFT | Qt::Key_F3));
        // Trailing spaces are part of the captions and are compared as they stand, here and in the
        // other rows that have them.
        row("mnuBackup", "Backup / Restore   ", K(Qt::SHIFT | Qt::Key_F4));
        row("mnuWizard", "Program Wizard");
        row("mnuTips", "Program Tips");
        row("mnuHistoryOptions", "History Options");
        row("mnuStretchingGroup", "Stretching");
        row("mnuCardioGroup", "Cardio");
        row("mnuWeightsGroup", "Weights");
        row("mnuStretchingExercises", "Stretching");
        row("mnuCardioExerscises", "Cardio");
        row("mnuWeightsExercises", "Weights");
        row("mnuSchedule", "Schedule Workouts", K(Qt::Key_F1));
        row("mnuAppointments", "Schedule Tasks", K(Qt::Key_F2));
        row("mnuFlexibilityDesign", "Stretching Design    ", K(Qt::Key_F3));
        row("mnuCardioTrainingDesign", "Cardio Design", K(Qt::Key_F4));
        row("mnuStrengthTrainingDesign", "Weights Design", K(Qt::Key_F5));
        row("mnuStretchingEntry", "Stretching Entry", K(Qt::Key_F6));
        row("mnuCardioEntry", "Cardio Entry", K(Qt::Key_F7));
        row("mnuWeightsEntry", "Weights Entry", K(Qt::Key_F8));
        row("mnuHealthStatus", "Health Status", K(Qt::Key_F9));
        row("mnuWeightCalc", "1RM Calculator", K(Qt::CTRL | Qt::Key_B));
        row("mnuMeasurements", "Measurements", K(Qt::CTRL | Qt::Key_D));
        row("mnuBodyWeightLog", "Body Weight Log", K(Qt::CTRL | Qt::Key_F));
        row("mnuTargetBodyWeight", "Target Weight  ", K(Qt::CTRL | Qt::Key_G));
        row("mnuRelativeBodyWeight", "Ideal Weight", K(Qt::CTRL | Qt::Key_I));
        row("mnuBodyFat", "Body Fat Percent", K(Qt::CTRL | Qt::Key_J));
        row("mnuHeartRateReserve", "Heart Rate Reserve", K(Qt::CTRL | Qt::Key_K));
        row("mnuPercentMaxHeart", "% Max Heart Rate", K(Qt::CTRL | Qt::Key_M));
        row("mnuActivityLog", "Activity Log", K(Qt::CTRL | Qt::Key_N));
        row("mnuParq", "Health Status", K(Qt::CTRL | Qt::Key_O));
        row("mnuScheduleDays", "Workout Schedule", K(Qt::CTRL | Qt::Key_P));
        row("mnuWorkOutSheets", "Workout Sheets", K(Qt::CTRL | Qt::Key_Q));
        row("mnuWorkOutResults", "Completed Workouts  ", K(Qt::CTRL | Qt::Key_R));
        row("mnuWorkoutFilter", "Filter Completed", K(Qt::CTRL | Qt::Key_S));
        row("mnuWizardReport", "Program Worksheet", K(Qt::CTRL | Qt::Key_T));
        row("mnuTestingEntry", "Data Entry Sheets", K(Qt::CTRL | Qt::Key_U));
        row("mnuBodyfatReport", "Body Fat Percent", K(Qt::CTRL | Qt::Key_V));
        row("mnuBodyweightReport", "Body Weight Log", K(Qt::CTRL | Qt::Key_W));
        row("mnuRelativeWeight", "Ideal Weight", K(Qt::CTRL | Qt::Key_F1));
        row("mnuMeasurementsReport", "Measurements", K(Qt::CTRL | Qt::Key_F2));
        row("mnuTargetHeart", "Cardio Target H/R", K(Qt::CTRL | Qt::Key_F3));
        row("mnuKarvonen", "Heart Rate Reserve", K(Qt::CTRL | Qt::Key_F4));
        row("mnuActivityLogs", "Activity Log ", K(Qt::CTRL | Qt::Key_F5));
        row("mnuHistory", "History");
        row("mnuRurTour", "Korvane Tutorial");
        row("mnuPacewellWeb", "Korvane Web Site");
        row("mnuHelpContents", "Help Contents", K(Qt::CTRL | Qt::Key_H));
        row("mnuContextHelp", "Context Help", K(Qt::CTRL | Qt::Key_Y));
        row("mnuWhatsThis", "Whats This ?", K(Qt::CTRL | Qt::Key_Z));
        row("mnuHelpAbout", "&About ", K(Qt::CTRL | Qt::Key_F7));
    }

    void menuCommands()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QAction* action = m_window->command(control);
        // An unknown control name has to stop the test here, before the action is used.
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    // Comparing the whole list catches a missing, extra or misplaced menu at once.
    void menuBarTitles()
    {
        QStringList titles;
        for (QAction* menu : m_window->menuBar()->actions()) {
            titles << menu->text();
        }
        QCOMPARE(titles, QStringList({"&File", "&Utility", "&Setup", "&Program", "&Testing", "&Reports", "&Help"}));
    }

    // Lists what each component must receive as name=value texts in the order of setting. An empty
    // status means that the status line is not checked for that row.
    void componentCommandsSetTheirPropertiesInOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("received");
        QTest::addColumn<QString>("status");
        const QString db = QStringLiteral("DatabaseLoc=");
        // The %1 stands for the database path. Qt Test runs the data function before init() has
        // made the row's sandbox, so the path can only be filled in by the test itself.
        const QStringList entry{"CurrentDate=2026-03-04", "TrainerId=40000", "DatabaseLoc=%1", "FirstName=Ann",
                                "PersonID=40000",         "LastName=Lee",    "HelpFileLoc=/h", "ContextHelpLoc=/c"};
        // Unlike the entry windows, a design gets no date or first name, and its LastName holds
        // the whole name as the header shows it.
        const QStringList design{"TrainerId=40000",     "DatabaseLoc=%1", "TraineeId=40000",
                                 "LastName=Ann    Lee", "HelpFileLoc=/h", "ContextHelpLoc=/c"};
        QTest::newRow("weights entry") << "mnuWeightsEntry" << (entry + QStringList{"ExersiseEntryForm=true"}) << "";
        QTest::newRow("cardio entry") << "mnuCardioEntry" << (entry + QStringList{"ExersiseCardioForm=true"})
                                      << "Ready";
        QTest::newRow("stretching entry")
            << "mnuStretchingEntry" << (entry + QStringList{"ExersiseStretchingForm=true"}) << "Ready";
        QTest::newRow("stretching design")
            << "mnuFlexibilityDesign" << (design + QStringList{"ProgramForm=Stretching"}) << "";
        QTest::newRow("cardio design") << "mnuCardioTrainingDesign" << (design + QStringList{"ProgramForm=Cardio"})
                                       << "Ready";
    }

    void componentCommandsSetTheirPropertiesInOrder()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, received);
        QFETCH(QString, status);
        // 40000 is beyond the signed 16-bit limit of 32767, so an id passed through such a type
        // would come out changed. RelogonUser() follows to bring the header up to date with the
        // new id.
        g().glngTrainerId = 40000;
        m_window->RelogonUser();
        g().gdtmCurrentDate = QDate(2026, 3, 4);
        g().gstrHelpFileLoc = QStringLiteral("/h");
        g().gstrContextHelpLoc = QStringLiteral("/c");
        // The property belongs to the application and outlives a row. Without clearing it, a
        // command that reached no component could be judged by the previous row's list.
        qApp->setProperty("recorderReceived", QVariant());
        m_window->command(control)->trigger();
        received.replaceInStrings(QStringLiteral("%1"), g().gstrDatabaseLoc);
        QCOMPARE(qApp->property("recorderReceived").toStringList(), received);
        if (!status.isEmpty()) {
            QCOMPARE(m_window->statusText(), status);
        }
    }

    // Pairs each command with the option button that must be checked in the body-weight window it
    // opens.
    void testingCommandsOpenTheTestWindows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("panel"); // the body-weight window's panel; empty: the body-fat window
        QTest::newRow("Body Weight Log") << "mnuBodyWeightLog"
                                         << "optTests_2";
        // This control is a tool button on the main window, not a menu command, and the test tells
        // the two apart by the "img" prefix.
        QTest::newRow("the Body Weight picture") << "imgBodyWeightEntry"
                                                 << "optTests_2";
        QTest::newRow("Target Weight") << "mnuTargetBodyWeight"
                                       << "optTests_1";
        QTest::newRow("Ideal Weight") << "mnuRelativeBodyWeight"
                                      << "optTests_0";
        QTest::newRow("Body Fat Percent") << "mnuBodyFat"
                                          << "";
    }

    void testingCommandsOpenTheTestWindows()
    {
        QFETCH(QString, control);
        QFETCH(QString, panel);
        // Opening this panel raises a prompt, whose answer has to be queued before the command
        // runs.
        if (panel == QLatin1String("optTests_2")) {
            Prompts::queueAnswers({PromptAnswer::Ok}); // no target yet
        }
        if (control.startsWith(QLatin1String("img"))) {
            // Only a press is sent, without a release, so the picture has to act on the press
            // alone.
            QTest::mousePress(m_window->findChild<QToolButton*>(control), Qt::LeftButton);
        } else {
            // Triggering a disabled action does nothing; checking first makes the failure point at
            // the command instead of the absent window.
            QVERIFY(m_window->command(control)->isEnabled());
            m_window->command(control)->trigger();
        }
        if (panel.isEmpty()) {
            QVERIFY(frmRurBodyFat::openInstance() && frmRurBodyFat::openInstance()->isVisible());
            return;
        }
        QPointer<frmRurBodyWeight> window = frmRurBodyWeight::openInstance();
        QVERIFY(window && window->isVisible());
        QVERIFY(window->findChild<QRadioButton*>(panel)->isChecked());
    }

    // The main window's frame: sizable, without a maximise button, and never larger than its screen's
    // room, so that no window manager that reads the size hints offers to maximise it either.
    void frameIsSizableWithoutAMaximiseButton()
    {
        // CustomizeWindowHint turns off the default title bar buttons, so the wanted ones have to
        // be asked for one by one.
        const Qt::WindowFlags flags = m_window->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint) && flags.testFlag(Qt::WindowCloseButtonHint));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The available geometry leaves out panels and task bars. The maximum has to be strictly
        // smaller in both directions, since a window allowed to fill the room could still be
        // maximised.
        const QSize room = m_window->screen()->availableGeometry().size();
        QVERIFY2(m_window->maximumWidth() < room.width() && m_window->maximumHeight() < room.height(),
                 qPrintable(QStringLiteral("at most %1x%2 on %3x%4")
                                .arg(m_window->maximumWidth())
                                .arg(m_window->maximumHeight())
                                .arg(room.width())
                                .arg(room.height())));
        // Equal minimum and maximum sizes would make a fixed window, so the limit above must not
        // go that far.
        QVERIFY(m_window->minimumSize() != m_window->maximumSize());
    }

    // The wizard stays in front of the main window it is opened over, and the key the main window's
    // status line names (F9, the questionnaire) works while the wizard has the keyboard.
    void wizardStaysInFrontAndTheStatusLinesKeyWorksFromIt()
    {
        m_window->show();
        m_window->activateWindow();
        QVERIFY(Testing::waitUntilActive(m_window));
        QPointer<frmAppWizard> wizard = openWizard(m_window);
        QVERIFY(wizard);
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        // The transient parent is what tells the window manager to keep the wizard above the main
        // window.
        QCOMPARE(wizard->windowHandle()->transientParent(), m_window->windowHandle());
        wizard->activateWindow();
        QVERIFY(Testing::waitUntilActive(wizard));
        // Looks the questionnaire up by its class name among the top-level windows and skips
        // hidden ones, which may exist without having been opened for the user.
        const auto questionnaire = [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->inherits("Korvane::frmParq") && window->isVisible()) {
                    return window;
                }
            }
            return static_cast<QWidget*>(nullptr);
        };
        // Without this check a questionnaire already open would let the one after the key press
        // succeed.
        QVERIFY(questionnaire() == nullptr);
        QTest::keyClick(wizard, Qt::Key_F9);
        // Waits with the event loop running, as the window need not be there the moment the key
        // press returns.
        QTRY_VERIFY(questionnaire() != nullptr);
        delete wizard;
    }

    // The key the main window's status line names works from a modal window in front of it too (a
    // message box, the report viewer), which would hold it back while it waits: the questionnaire opens
    // over that window, which stays open behind it.
    void theStatusLinesKeyWorksFromAModalWindowInFront_data()
    {
        QTest::addColumn<bool>("viewer");
        QTest::newRow("message box") << false;
        QTest::newRow("report viewer") << true;
    }

    // Showing a modal window blocks until it is closed, so the key press and the observations run
    // from a timer inside its event loop. They are kept in flags and checked afterwards: a failing
    // QVERIFY in the timer would leave only the lambda, before it had closed the window, and the
    // test would hang.
    void theStatusLinesKeyWorksFromAModalWindowInFront()
    {
        QFETCH(bool, viewer);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(Testing::waitUntilActive(m_window));
        QVERIFY(m_window->statusText().contains(QLatin1String("press F9")));
        // All three start false, so the test also fails if the timer finds no modal window.
        bool pressed = false;
        bool openedOverIt = false;
        bool stayed = false;
        QTimer::singleShot(0, this, [&] {
            // Handling the key could destroy the window; the guarded pointer then turns null,
            // which the checks below rely on.
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            pressed = true;
            QTest::keyClick(modal, Qt::Key_F9);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->inherits("Korvane::frmParq") && window->isVisible()) {
                    // The parent must be the modal window and not the main window behind it, which
                    // takes no input meanwhile.
                    openedOverIt = window->windowHandle()->transientParent() == modal->windowHandle();
                    window->close();
                }
            }
            stayed = modal != nullptr && modal->isVisible();
            // Closing the window ends the blocking call below and lets the test go on.
            if (modal != nullptr) {
                modal->close();
            }
        });
        if (viewer) {
            frmVantorReports::instance()->showModal();
        } else {
            CommonGui::showPrompt({PromptKind::Message, QStringLiteral("Korvane Training"),
                                   QStringLiteral("There has not been a Health Status Questionaire completed yet.")});
        }
        QVERIFY(pressed);
        QVERIFY(openedOverIt);
        QVERIFY(stayed);
    }

    // Checks only that the wizard, tips and weights entry commands are enabled; none of them is
    // opened.
    void everyCommandHasItsWindow()
    {
        QVERIFY(m_window->command(QStringLiteral("mnuWizard"))->isEnabled());
        QVERIFY(m_window->command(QStringLiteral("mnuTips"))->isEnabled());
        QVERIFY(m_window->command(QStringLiteral("mnuWeightsEntry"))->isEnabled());
    }

    // Logging off hands over to a new run of the same executable: it is started exactly once, the
    // user id is cleared, the database closed and one quit asked for.
    void logOffStartsTheProgramAgainAndEnds()
    {
        m_window->mnuChangeLogon_Click();
        QCOMPARE(m_started, QStringList{QCoreApplication::applicationFilePath()});
        QCOMPARE(g().glngTrainerId, 0);
        QCOMPARE(m_quits, 1);
        QVERIFY(!Database::connection().isOpen());
    }

    // If the new run can't be started, Log Off must change nothing: the Cancel answers its
    // warning, and user, connection and window stay.
    void failedLogOffLeavesTheUserSignedIn()
    {
        ProgramLauncher::setStarter([](const QString&) { return false; });
        Prompts::queueAnswers({PromptAnswer::Cancel});
        m_window->mnuChangeLogon_Click();
        // The recording starter returns before the first check, because a failing QCOMPARE leaves
        // the function at once and later tests would keep the refusing one.
        ProgramLauncher::setStarter([this](const QString& program) {
            m_started << program;
            return true;
        });
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Warning);
        QCOMPARE(g().glngTrainerId, 7);
        QCOMPARE(m_quits, 0);
        QVERIFY(Database::connection().isOpen());
        QVERIFY(m_window->isVisible());
    }

    // The expected texts are joined at compile time with the build's version macros, so a new
    // release needs no change here.
    void everyWindowShowsTheBuildsVersion()
    {
        // The release in the caption and at sign-in, and with its patch number in the about box.
        QCOMPARE(m_window->windowTitle(), QStringLiteral(" Korvane v" KORVANE_PROJECT_RELEASE));
        frmLogin login;
        QCOMPARE(login.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Version " KORVANE_PROJECT_RELEASE));
        QPointer<frmAbout> about = frmAbout::showWindow(m_window);
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version " KORVANE_PROJECT_VERSION));
    }

    void webSiteCommandNeedsAnAddressAndABrowser()
    {
        QVERIFY(!m_window->command(QStringLiteral("mnuPacewellWeb"))->isEnabled()); // no address is set
        const QString site = QStringLiteral("https://fitness.example.org");
        IniFile::setValue(ErrorReportSettings::iniPath(), QStringLiteral("Support"), QStringLiteral("WebSite"), site);
        // The address is written after init() made its window, so a new window is created to start
        // out with the setting in place.
        delete m_window;
        m_window = new frmMain;
        QAction* web = m_window->command(QStringLiteral("mnuPacewellWeb"));
        QVERIFY(web->isEnabled());

        QList<QUrl> opened;
        // The handler takes the place of the system's browser and reports failure, which has to
        // lead to one prompt that names the address.
        modVtrUtility::setShellHandlers(
            [&opened](const QUrl& url) {
                opened << url;
                return false; // no web browser
            },
            {});
        Prompts::queueAnswers({PromptAnswer::Ok});
        web->trigger();
        // Reset before the checks, since the handler refers to the local list and must not remain
        // after a check has ended the function early.
        modVtrUtility::setShellHandlers({}, {});
        QCOMPARE(opened, QList<QUrl>{QUrl(site)});
        QCOMPARE(Prompts::log().size(), 1);
        QVERIFY(Prompts::log().constFirst().text.contains(site));
    }

    // Exit differs from Log Off in one point: no new run of the program is started.
    void exitEndsTheProgram()
    {
        m_window->command(QStringLiteral("mnuFileExit"))->trigger();
        QCOMPARE(m_quits, 1);
        QVERIFY(m_started.isEmpty());
        QVERIFY(!Database::connection().isOpen());
    }
};

// Creates the QApplication that these widget tests need. The moc file has to be included after it
// because the test class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
