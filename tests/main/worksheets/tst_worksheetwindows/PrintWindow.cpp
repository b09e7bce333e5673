// The schedule and completed-workouts print window: its kinds, its help, and the commands that open
// the windows.
#include "TestWorkSheetWindows.h"

#include "EveryWindow.h"
#include "TestSupport.h"

#include "dialogs/HelpWindow.h"
#include "schedule/frmProgramSchedule.h"
#include "shell/frmMain.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmWorkOutSchedule.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QToolButton>

// Drives the windows as a user would, by looking up controls and menu actions by name, pressing
// them, and then reading captions, status texts and the list of recorded prints. Each function
// ending in _data supplies the rows, and its partner runs once per row, fetching the values by
// column name. The print window is obtained through SelectReportOptions, which takes the kind as a
// word, and openInstance gives back the one that is open. The print checks count from an empty
// list, so an earlier step that printed would upset the later counts.
void TestWorkSheetWindows::printWindowKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("ready");
    // The two trailing blanks count, because the text is compared whole. It is the status after a
    // successful print, distinct from the "Ready." both kinds show on opening.
    QTest::newRow("schedule") << "Schedule"
                              << "Workout Schedule"
                              << "schedule-print.html"
                              << "Ready  ";
    QTest::newRow("completed") << "EnteredWorkouts"
                               << "Completed Workouts"
                               << "completed-print.html"
                               << "Ready";
}

// Each kind's caption, help topic and texts; one date under "Date" until Date Range asks for a
// "From" and a "To"; nothing to print says so in the status line alone.
void TestWorkSheetWindows::printWindowKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, topic);
    QFETCH(QString, ready);
    // Set before the help action is triggered further down, since the topic opened there is
    // checked by its file name.
    g().gstrContextHelpLoc = QStringLiteral(KORVANE_SOURCE_DIR "/help");
    frmWorkOutSchedule* window = frmWorkOutSchedule::SelectReportOptions(kind, QString(), 0, false);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->statusText(), QStringLiteral("Ready."));
    auto* range = Testing::child<QCheckBox>(window, QStringLiteral("chkDateRange"));
    auto* label = Testing::child<QLabel>(window, QStringLiteral("Label2_1"));
    auto* last = Testing::child<QDateEdit>(window, QStringLiteral("dtTo"));
    QVERIFY(!range->isChecked());
    QCOMPARE(label->text(), QStringLiteral("Date"));
    // isHidden reports the control's own state, so it does not depend on the window itself being
    // on screen, as isVisible would.
    QVERIFY(last->isHidden());
    QCOMPARE(Testing::child<QDateEdit>(window, QStringLiteral("dtFrom"))->date(), kDay);
    range->click();
    QCOMPARE(label->text(), QStringLiteral("From"));
    QVERIFY(!last->isHidden());
    // The second click takes the period off again, so the prints below are for the single date
    // kDay.
    range->click();

    Testing::child<QAction>(window, QStringLiteral("mnuContextHelp"))->trigger();
    QVERIFY(modInterfaceGlobals::helpWindow() != nullptr);
    QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fileName(), topic);

    // This has to come before the rows below are stored: with none for kDay, the status line gives
    // the message and no print is recorded.
    QTest::mouseClick(Testing::child<QToolButton>(window, QStringLiteral("imgNew")), Qt::LeftButton);
    QCOMPARE(window->statusText(), QStringLiteral("There are no records....."));
    QCOMPARE(prints().size(), 0);

    // Both kinds get a row for user 5 on kDay, whichever kind is under test. The count of 1 below
    // therefore also shows that a print leaves out the other kind's row.
    schedule(QStringLiteral("StretchingSchedule"), 5, kDay);
    Sql::exec(QStringLiteral("INSERT INTO ExersiseLog (Exersise_TraineeID, Exersise_Date, Exersise_Time, "
                             "Exersise_Name) VALUES (5, ?, '07:30:00', 'Squat')"),
              {kDay.toString(Qt::ISODate)});
    // The menu command has to lead to the same print as the picture clicked above. As nothing was
    // recorded before, exactly one entry is expected.
    Testing::child<QAction>(window, QStringLiteral("mnuLoad"))->trigger();
    QCOMPARE(prints().size(), 1);
    QCOMPARE(prints().constFirst().key, kind);
    QCOMPARE(prints().constFirst().rows, 1);
    QCOMPARE(window->statusText(), ready);

    // Applies to the next print, so it is set right before it. On failure the status stays at the
    // loading text and never reaches the ready text; only its beginning is compared.
    failNextPrint() = true;
    window->imgNew_Click();
    QVERIFY(window->statusText().startsWith(QStringLiteral("Loading report")));
}

// One print window serves both kinds: asked for the other kind, it comes back as that one.
void TestWorkSheetWindows::printWindowTurnsToTheOtherKind()
{
    frmWorkOutSchedule* schedule = frmWorkOutSchedule::SelectReportOptions(QStringLiteral("Schedule"), {}, 0, true);
    // Ticked first so that the check below proves the change of kind clears the box, rather than
    // finding it as it opened.
    Testing::child<QCheckBox>(schedule, QStringLiteral("chkDateRange"))->setChecked(true);
    frmWorkOutSchedule* completed =
        frmWorkOutSchedule::SelectReportOptions(QStringLiteral("EnteredWorkouts"), {}, 0, true);
    QCOMPARE(completed->windowTitle(), QStringLiteral("Completed Workouts"));
    QVERIFY(!Testing::child<QCheckBox>(completed, QStringLiteral("chkDateRange"))->isChecked());
    QCOMPARE(frmWorkOutSchedule::openInstance(), completed);
    // A word that is neither kind still returns the open window, with its caption unchanged.
    QCOMPARE(frmWorkOutSchedule::SelectReportOptions(QStringLiteral("Anything"), {}, 0, true), completed);
    QCOMPARE(completed->windowTitle(), QStringLiteral("Completed Workouts"));
}

void TestWorkSheetWindows::rightButtonOffersHelp_data()
{
    // The shared columns come first and "completed" last, so a row must supply control, button,
    // helps and then completed, in that order.
    Testing::helpPressColumns();
    QTest::addColumn<bool>("completed"); // the print window, else the sheet's options
    const auto row = [](const char* name, const char* control, Qt::MouseButton button, bool helps, bool completed) {
        QTest::newRow(name) << QString::fromLatin1(control) << button << helps << completed;
    };
    row("options frame", "fraWorkOuts", Qt::RightButton, true, false);
    row("a kind's frame", "fraCardio", Qt::RightButton, true, false);
    row("date frame", "fraWorkoutDate", Qt::RightButton, true, false);
    row("grids frame", "fraGrids", Qt::RightButton, true, false);
    row("close picture", "imgExit", Qt::RightButton, true, false);
    row("status line", "pnlStatus", Qt::RightButton, true, false);
    // This row and the next expect no help: one for a right press on a control that offers none,
    // the other for a left press on the frame that answers the right button in the first row.
    row("date range box", "chkDateRange", Qt::RightButton, false, false);
    row("left on a frame", "fraWorkOuts", Qt::LeftButton, false, false);
    row("print window's frame", "Frame1_2", Qt::RightButton, true, true);
    row("print window's view picture", "imgNew", Qt::RightButton, true, true);
}

void TestWorkSheetWindows::rightButtonOffersHelp()
{
    // Only this test's own column is fetched here; pressForHelp receives nothing but the window
    // and takes the control and button from the current row itself.
    QFETCH(bool, completed);
    QWidget* window = completed ? static_cast<QWidget*>(frmWorkOutSchedule::SelectReportOptions(
                                      QStringLiteral("EnteredWorkouts"), {}, 0, true))
                                : openSheetOptions();
    const auto [popped, expected] = Testing::pressForHelp(window);
    QCOMPARE(popped, expected);
    // Matters most for imgNew, where a left click starts a print: the right button must not.
    QCOMPARE(prints().size(), 0);
}

void TestWorkSheetWindows::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("window"); // whose command
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::newRow("workout sheets") << "main"
                                    << "mnuWorkOutSheets"
                                    << "Create Workout Sheet";
    QTest::newRow("workout schedule") << "main"
                                      << "mnuScheduleDays"
                                      << "Workout Schedule";
    QTest::newRow("completed workouts") << "main"
                                        << "mnuWorkOutResults"
                                        << "Completed Workouts";
    // Spelled with a small "o" in "Workout", unlike the main window's mnuWorkOutSheets; object
    // names are case-sensitive.
    QTest::newRow("scheduling, workout sheet") << "scheduling"
                                               << "mnuWorkoutSheets"
                                               << "Create Workout Sheet";
    QTest::newRow("scheduling, schedule") << "scheduling"
                                          << "mnuSchedule"
                                          << "Workout Schedule";
    QTest::newRow("sheet options, schedule") << "sheet"
                                             << "mnuSchedule"
                                             << "Workout Schedule";
}

void TestWorkSheetWindows::commandsOpenTheirWindows()
{
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QString, caption);
    frmMain* main = frmMain::instance();
    // The main window is the default; only "scheduling" and "sheet" open another window to take
    // the command from.
    QWidget* from = main;
    if (window == QLatin1String("scheduling")) {
        from = frmProgramSchedule::WizardShowForm(true);
    } else if (window == QLatin1String("sheet")) {
        from = openSheetOptions();
    }
    QAction* action = Testing::child<QAction>(from, command);
    // Triggering a disabled action does nothing, so this check separates a disabled command from
    // one that fails to open its window.
    QVERIFY(action->isEnabled());
    action->trigger();
    // The caption decides which class's open window to ask for. The cast gives both branches a
    // common type, as pointers to two different window classes do not convert to each other.
    QWidget* opened = caption == QLatin1String("Create Workout Sheet")
                          ? static_cast<QWidget*>(frmReportOptions::openInstance())
                          : frmWorkOutSchedule::openInstance();
    // A failed QVERIFY leaves the function, so the lines below never use a null pointer.
    QVERIFY(opened != nullptr);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), caption);
}
