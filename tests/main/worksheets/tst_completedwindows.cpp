// The windows of the completed workouts: the list keeps its own workouts whatever a picker rebuilds
// meanwhile, the filter window hands its criteria to the list, a click on a line prints that
// workout's results sheet, and the two pickers hand back what their callers asked for.
#include "CompletedFixture.h"
#include "TestSupport.h"

#include "schedule/frmProgramSchedule.h"
#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"
#include "worksheets/frmCalendarLookup.h"
#include "worksheets/frmExerciseResults.h"
#include "worksheets/frmFilter.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmWorkoutLookup.h"

#include "dialogs/HelpWindow.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Korvane;
using namespace Korvane::Testing;

namespace {

// Compared whole with the logged prompt, so the two spaces before "Please" belong to the expected
// text.
const QString kNoMatch =
    QStringLiteral("There are no records meeting your filter criteria  Please re-filter your records and try again");

// The row of the list whose text is the line.
int rowOf(const QListWidget* list, const QString& text)
{
    // Gives -1 when no line reads so and the first row when several do. The result goes straight
    // to choose(), so the text must be one the fixture puts in the list, in the time form the list
    // shows at that moment.
    return itemTexts(list).indexOf(text);
}

// Makes the row both current and selected, which Qt tracks separately. The row must exist: item()
// gives null for a row outside the list.
void choose(QListWidget* list, int row)
{
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

// Clicks the day on the calendar with the mouse, on its cell in the month shown.
void clickDay(QCalendarWidget* calendar, const QDate& day)
{
    // The calendar's inner table is reachable only by the object name Qt gives it, so the check
    // below catches a Qt that names it otherwise. A failed check here leaves this helper alone;
    // the calling test is marked failed but runs on.
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days != nullptr);
    // The first cell showing the day's number, row by row, is the shown month's (the days of the month
    // before come last in their week, those of the month after only after the month's own).
    const QAbstractItemModel* model = days->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            // Only the day's number is compared, not its month or year, so the calendar must
            // already show the month of the day.
            if (model->data(cell).toString() == QString::number(day.day())) {
                // An item view takes its mouse events on the viewport, and visualRect() is in the
                // viewport's coordinates. The search ends with the click, so a later cell with the
                // same number is not clicked as well.
                QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cell).center());
                return;
            }
        }
    }
    QFAIL("The day is not shown.");
}

// Asks for the window and its visibility both, because a picker can exist without being on screen:
// LoadCalendar() hands back a hidden one for a day without workouts.
bool dayListShown()
{
    const frmCalendarLookup* day = frmCalendarLookup::openInstance();
    return day != nullptr && day->isVisible();
}

// Counts whatever the table holds, the row 'earlier' planted by a test included. After a click 0
// thus means the old sheet was cleared and 1 that it was kept.
int workSheetRows()
{
    return Sql::scalar(QStringLiteral("SELECT count(*) FROM WorkSheetWorkFile")).toInt();
}

} // namespace

// Drives the real windows on a database filled anew for each test. init() lays out the sandbox,
// the workouts, the signed-in user and the report folder before a window opens, and cleanup()
// takes the windows down before the sandbox goes. Prompts are answered from a queue, so a test
// that provokes one must queue the answer before the step that raises it.
class TestCompletedWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(). The viewer installed here is the one the results sheet
    // opens in, which is why the tests and cleanup() look for it through
    // frmVantorReports::loaded().
    void initTestCase()
    {
        prepareWindowTests();
        frmVantorReports::installAsReportViewer();
    }

    // Runs before each test and again for each row of a data-driven one, so no row sees what
    // another wrote. The user is number 5, the same one whose logs tst_completedworkouts.cpp
    // reads.
    void init()
    {
        m_sandbox = std::make_unique<Sandbox>();
        addCompletedWorkouts();
        signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        // The report folder is moved into the sandbox and given the one template copied here. A
        // test that opens another report has to copy its template too.
        const QString reports = m_sandbox->path(QStringLiteral("Reports"));
        QDir().mkpath(reports);
        QFile::copy(QStringLiteral(KORVANE_SOURCE_DIR "/reports/crEnteredWorkouts.rpt"),
                    reports + QStringLiteral("/crEnteredWorkouts.rpt"));
        g().gstrReportsLoc = reports;
        // A bare widget plays the main window, since the list needs only something to hide and
        // show again. Closing it deletes it, so m_main must not be used after a close().
        m_main = new QWidget;
        m_main->setAttribute(Qt::WA_DeleteOnClose);
        m_main->show();
    }

    void cleanup()
    {
        // The viewer goes first, and deleting null does nothing when the test opened none. The
        // sandbox goes last, so that no window outlives the data it was opened on.
        delete frmVantorReports::loaded();
        closeWindowsAfterTest();
        m_sandbox.reset();
    }

    // Closing the list is what brings the main window back; nothing else in the test shows it
    // again.
    void listHidesTheMainWindowUntilItCloses()
    {
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        QVERIFY(window->isVisible());
        QVERIFY(m_main->isHidden());
        QCOMPARE(window->statusText(), QStringLiteral("Click the completed workout you want to view. "));
        // Seven workouts fall into five groups of date and time, and each group has an empty line
        // before it: 7 + 5 = 12. That is also why the row at 0 is empty.
        QCOMPARE(window->list()->count(), 12);
        QCOMPARE(window->list()->item(0)->text(), QString());
        window->close();
        QVERIFY(m_main->isVisible());
    }

    // The list is filled while the work table is written: a table that cannot be written leaves it empty.
    void refusedWorkTableLeavesTheListEmpty()
    {
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        // Order 3 belongs to the Circuit workouts, and the first of them is the fourth row
        // written. Three rows have gone in before the refusal, so an empty list afterwards shows
        // that a partial fill is not displayed.
        Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON WorkoutResults_Workfile "
                                 "WHEN NEW.WorkOut_Order = 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        // The failed write raises a prompt while the action runs, so its answer has to be waiting
        // beforehand.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->findChild<QAction*>(QStringLiteral("mnuRemoveFilter"))->trigger();
        QCOMPARE(window->list()->count(), 0);
        Sql::exec(QStringLiteral("DROP TRIGGER refuse"));
        // With the trigger gone the same action fills the list again, so the failure left nothing
        // behind that blocks a later load.
        window->findChild<QAction*>(QStringLiteral("mnuRemoveFilter"))->trigger();
        QCOMPARE(window->list()->count(), 12);
    }

    // Goes the whole way from the menu through the filter window to the refilled list, where the
    // tests below call PassBackFilter() directly and skip the window.
    void filterWindowHandsItsCriteriaToTheList()
    {
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        child<QAction>(window, QStringLiteral("mnuByProgram"))->trigger();
        frmFilter* filter = window->filterWindow();
        QVERIFY(filter != nullptr && filter->isVisible());
        auto* programs = child<QComboBox>(filter, QStringLiteral("cboProgram"));
        QVERIFY(programs->isEnabled());
        QVERIFY(!child<QComboBox>(filter, QStringLiteral("cboType"))->isEnabled());
        // The two programs among the listed workouts, Spring and Winter's Base, with no blank
        // entry added.
        QCOMPARE(programs->count(), 2);
        programs->setCurrentText(QStringLiteral("Winter's Base"));
        // This option compares with a single date, so From opens for input while To stays shut.
        child<QRadioButton>(filter, QStringLiteral("optTime_2"))->click();
        QVERIFY(child<QDateEdit>(filter, QStringLiteral("dtFrom"))->isEnabled());
        QVERIFY(!child<QDateEdit>(filter, QStringLiteral("dtTo"))->isEnabled());
        child<QDateEdit>(filter, QStringLiteral("dtFrom"))->setDate(QDate(2004, 1, 20));
        // Winter's Base has a Ride on 15 January and one on 20 January. A filter by program takes
        // the From date alone, so the second remains with its separator, and its time now shows
        // seconds.
        filter->imgFilter_Click();
        QCOMPARE(itemTexts(window->list()),
                 (QStringList{QString(), line("Endurance", "Winter's Base", "Ride", "2004-01-20", "7:30:00 AM")}));
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        // The window may go only once events have run, so its absence is polled for instead of
        // checked at once.
        QTRY_VERIFY(!window->filterWindow());
    }

    // F1 on a control of the filter window opens the control's own part of the help, the window's
    // Context Help the whole topic.
    void filterControlsOpenTheirTopics_data()
    {
        // Each row pairs a control's object name with the fragment of the help page it should
        // open. The two date boxes share one fragment.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("place");
        QTest::newRow("an option") << "optTime_3"
                                   << "filter-options";
        QTest::newRow("the time") << "dtWorkOutTime"
                                  << "filter-time";
        QTest::newRow("the From date") << "dtFrom"
                                       << "filter-dates";
        QTest::newRow("the To date") << "dtTo"
                                     << "filter-dates";
        QTest::newRow("the types") << "cboType"
                                   << "filter-types";
        QTest::newRow("the programs") << "cboProgram"
                                      << "filter-programs";
        QTest::newRow("the workouts") << "cboWorkOut"
                                      << "filter-workouts";
    }

    void filterControlsOpenTheirTopics()
    {
        QFETCH(QString, control);
        QFETCH(QString, place);
        // The help is read from the source tree, so the fragments are checked against the pages
        // kept there.
        g().gstrContextHelpLoc = QStringLiteral(KORVANE_SOURCE_DIR "/help");
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        child<QAction>(window, QStringLiteral("mnuByAll"))->trigger();
        frmFilter* filter = window->filterWindow();
        filter->activateWindow();
        // A widget holds the application's focus only inside the active window, so the key press
        // below would miss without this wait.
        QVERIFY(Testing::waitUntilActive(filter));
        auto* target = child<QWidget>(filter, control);
        // The kind and option chosen may leave the control disabled, and a disabled widget takes
        // no focus.
        target->setEnabled(true);
        target->setFocus(Qt::TabFocusReason);
        // A compound control can pass the focus to a part inside it. The key goes to the widget
        // that really holds the focus, as it would from the keyboard.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused == target || target->isAncestorOf(focused));
        QTest::keyClick(focused, Qt::Key_F1);
        QPointer<HelpWindow> help = modInterfaceGlobals::helpWindow();
        QVERIFY(help);
        QCOMPARE(help->currentTopic().fileName(), QStringLiteral("completed-workouts.html"));
        QCOMPARE(help->currentTopic().fragment(), place);
        // Closed so that Context Help has to bring the help up by itself, and at the whole topic
        // instead of the fragment just shown.
        help->close();

        child<QAction>(filter, QStringLiteral("mnuContextHelp"))->trigger();
        QTRY_VERIFY(modInterfaceGlobals::helpWindow());
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fileName(),
                 QStringLiteral("completed-workouts.html"));
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fragment(), QString());
    }

    // A picker rebuilds the work table from other sources; the list, its filter and the filter's
    // names stay the list's own.
    void pickersLeaveTheListItsOwnWorkouts()
    {
        // The texts are kept before the pickers run, because the two calls below each refill the
        // shared work table: first with the cardio log, then with the workouts scheduled for 2
        // February.
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        const QStringList full = itemTexts(window->list());
        frmWorkoutLookup::LoadRecords(QStringLiteral("Cardio"), {}, {});
        frmCalendarLookup::LoadCalendar(QDate(2004, 2, 2));
        child<QAction>(window, QStringLiteral("mnuByType"))->trigger();
        // By now the work table holds two types, Endurance and Circuit. Counting three shows that
        // the names come from the list's own workouts, Flex among them.
        QCOMPARE(child<QComboBox>(window->filterWindow(), QStringLiteral("cboType"))->count(), 3);
        // The values are kind, option, time, from, to, type, program and workout. Here 2 filters
        // by type and 0 sets no limit of time or date, so both Flex workouts pass whatever their
        // day.
        window->PassBackFilter({2, 0, {}, {}, {}, QStringLiteral("Flex"), {}, {}});
        QCOMPARE(itemTexts(window->list()),
                 (QStringList{QString(), line("Flex", "Spring", "Day A", "2004-01-05", "6:30:00 AM"), QString(),
                              line("Flex", "Spring", "Reach", "2004-01-15", "7:05:00 PM")}));
        child<QAction>(window, QStringLiteral("mnuRemoveFilter"))->trigger();
        QCOMPARE(itemTexts(window->list()), full);
    }

    // Loaded again, shorter or as it was, the list shows from its top with no line chosen.
    void listLoadedAgainStartsAfresh()
    {
        // Two loads run in turn. The filter cuts the list from 12 lines to 4, then removing it
        // brings back all 12. Before each the last line is chosen, row 11 and then row 3, so a
        // selection or scroll position carried over would show.
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        QListWidget* list = window->list();
        const QStringList full = itemTexts(list);
        for (const auto& load : std::initializer_list<std::function<void()>>{
                 [&] {
                     window->PassBackFilter({2, 0, {}, {}, {}, QStringLiteral("Flex"), {}, {}});
                 },
                 [&] { child<QAction>(window, QStringLiteral("mnuRemoveFilter"))->trigger(); }}) {
            choose(list, int(list->count()) - 1);
            load();
            // Selection, current item and scroll position are separate states in Qt, and clearing
            // one need not clear the others, hence three checks.
            QVERIFY(list->selectedItems().isEmpty());
            QVERIFY(!list->currentItem());
            QCOMPARE(list->verticalScrollBar()->value(), 0);
        }
        QCOMPARE(itemTexts(list), full);
    }

    // Tells apart two filters that name a type nobody trained. Kind 7 is no kind, so the list
    // stays whole and the name is not looked at; kind 2 is by type, so the list empties and the
    // user is told.
    void filterWithoutMatchOrKind()
    {
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        const QStringList full = itemTexts(window->list());
        window->PassBackFilter({7, 0, {}, {}, {}, QStringLiteral("Nothing"), {}, {}});
        QCOMPARE(itemTexts(window->list()), full);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));

        // Emptied here so that the log's size counts the prompts of the next call alone.
        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->PassBackFilter({2, 0, {}, {}, {}, QStringLiteral("Nothing"), {}, {}});
        QCOMPARE(window->list()->count(), 0);
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().text, kNoMatch);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    // The viewer is modal, so imgLoad_Click() does not return until it closes. Whatever needs the
    // open viewer is therefore done from a timer that fires inside the viewer's own event loop.
    void lineShowsItsResultsSheet()
    {
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        // A row from an earlier sheet is planted first. The eight rows counted below show that it
        // was cleared before the new ones went in.
        Sql::ownWorkTable(QStringLiteral("WorkSheetWorkFile"));
        Sql::exec(QStringLiteral("INSERT INTO WorkSheetWorkFile (Schedule_Name) VALUES ('earlier')"));
        QStringList sheet;
        bool modal = false;
        // Must be armed before the click, since nothing after the click runs while the viewer is
        // open. The lambda writes to locals by reference, which are alive then because the click
        // has not returned.
        QTimer::singleShot(0, this, [&] {
            QWidget* viewer = QApplication::activeModalWidget();
            modal = viewer != nullptr;
            // The exercise's name sits in a different column for each kind of workout, so
            // coalesce() takes the one that is filled. The notes are turned from NULL to '' before
            // joining, because in SQL joining with NULL gives NULL.
            Sql::Query rows = Sql::exec(QStringLiteral(
                "SELECT Workfile_Type, Schedule_Name, coalesce(Schedule_Exersise, CardioSchedule_Exersise, "
                "StretchingSchedule_Exersise), coalesce(WorkOut_Notes, '') || coalesce(Cardio_Notes, '') "
                "FROM WorkSheetWorkFile ORDER BY rowid"));
            while (rows.next()) {
                sheet << QStringLiteral("%1 %2 %3 %4")
                             .arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                                  rows.value(3).toString());
            }
            // Without this close the click would wait forever. With no viewer there is nothing to
            // close, and the flag stays false for the check after the click.
            if (viewer != nullptr) {
                viewer->close();
            }
        });
        choose(window->list(), rowOf(window->list(), line("Circuit", "Spring", "Day A", "2004-01-15", "07:05 PM")));
        window->imgLoad_Click();
        QVERIFY(modal);
        // One row for each of the eight moves, in the order written, and the workout's note
        // repeated on every row compared.
        QCOMPARE(sheet.size(), 8);
        QCOMPARE(sheet.first(), QStringLiteral("3 Day A Move 1 Felt strong"));
        QCOMPARE(sheet.last(), QStringLiteral("3 Day A Move 8 Felt strong"));
        QCOMPARE(window->statusText(), QStringLiteral("Click the completed workout you want to view. "));
    }

    // No workout chosen: the rows of the sheet shown before go. A fill that fails stores nothing and
    // keeps them.
    void separatorOrFailureShowsNoSheet_data()
    {
        // The rows expected tell the cases apart: choosing no workout clears the planted row,
        // leaving 0, while a failed fill leaves that 1 row untouched.
        QTest::addColumn<QString>("chosen"); // "nothing", "separator" or "workout" (whose fill fails)
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        QTest::newRow("no line selected") << "nothing" << 0 << "Please select a workout. ";
        QTest::newRow("separator") << "separator" << 0 << "Please select a workout. ";
        QTest::newRow("failed fill") << "workout" << 1 << "Click the completed workout you want to view. ";
    }
    void separatorOrFailureShowsNoSheet()
    {
        QFETCH(QString, chosen);
        QFETCH(int, rows);
        QFETCH(QString, status);
        frmExerciseResults* window = frmExerciseResults::showWindow(m_main);
        Sql::ownWorkTable(QStringLiteral("WorkSheetWorkFile"));
        Sql::exec(QStringLiteral("INSERT INTO WorkSheetWorkFile (Schedule_Name) VALUES ('earlier')"));
        // The local name hides the fixture's line(), hence the qualified call. Reach opens its
        // group, so the row just above it is a separator: Reach is row 3 and the separator row 2.
        const int line = rowOf(window->list(), Testing::line("Flex", "Spring", "Reach", "2004-01-15", "07:05 PM"));
        if (chosen == QLatin1String("separator")) {
            choose(window->list(), line - 1);
        } else if (chosen == QLatin1String("workout")) {
            choose(window->list(), line);
            // Type 1 is what a Flex workout writes, so the fill of the chosen line is refused. The
            // planted row has no type and is already in.
            Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON WorkSheetWorkFile "
                                     "WHEN NEW.Workfile_Type = 1 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
            Prompts::queueAnswers({PromptAnswer::Cancel});
        }
        // Checks the setup itself: a separator counts as selected, so its case differs from having
        // no selection at all.
        QCOMPARE(window->list()->selectedItems().isEmpty(), chosen == QLatin1String("nothing"));
        window->imgLoad_Click();
        // The viewer may not have been created yet or may exist hidden; either way no sheet is on
        // screen.
        QVERIFY(frmVantorReports::loaded() == nullptr || frmVantorReports::loaded()->isHidden());
        QCOMPARE(workSheetRows(), rows);
        QCOMPARE(window->statusText(), status);
    }

    void workoutPickerHandsBackTheChosenWorkout()
    {
        // The callbacks record into these locals, which therefore have to outlive the picker's use
        // of them. The counter catches a close reported twice.
        QStringList handed;
        int closed = 0;
        const auto passBack = [&](const QString& kind, const QString& workout, const QString& date,
                                  const QString& time) {
            handed = QStringList{kind, workout, date, time};
        };
        frmWorkoutLookup* picker =
            frmWorkoutLookup::LoadRecords(QStringLiteral("Weights"), passBack, [&] { ++closed; });
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->statusText(),
                 QStringLiteral("Double click a workout to load it into the reporting interface.  "));
        // Loading with nothing chosen changes the status line but neither calls back nor closes,
        // so the user can still pick.
        picker->imgLoad_Click();
        QCOMPARE(picker->statusText(), QStringLiteral("No workout has been selected.  "));
        QVERIFY(handed.isEmpty());
        QVERIFY(picker->isVisible());

        // This picker has no separators, so row 0 is already a workout: Day A of 15 January.
        choose(picker->list(), 0);
        picker->imgLoad_Click();
        // The kind comes back as it was passed in, and date and time as the display texts, not as
        // typed values.
        QCOMPARE(handed, (QStringList{"Weights", "Day A", shortDate("2004-01-15"), "07:05 PM"}));
        QVERIFY(!picker->isVisible());
        QCOMPARE(closed, 1);
    }

    void calendarPickerListsTheDay_data()
    {
        QTest::addColumn<bool>("worksheet");
        QTest::newRow("worksheet") << true;
        QTest::newRow("view") << false;
    }
    void calendarPickerListsTheDay()
    {
        QFETCH(bool, worksheet);
        QStringList handed;
        // Left empty for viewing. With a callback the picker hands back the pick and closes;
        // without one it stays open and reports in its status line.
        frmCalendarLookup::PassDateTime passDateTime;
        if (worksheet) {
            // Appends instead of replacing, so a pick handed back twice would make the list too
            // long and fail the comparison.
            passDateTime = [&](const QString& date, const QString& time) { handed << date << time; };
        }
        // 3 February has no workouts: a picker is returned all the same, but it is not shown.
        QVERIFY(!frmCalendarLookup::LoadCalendar(QDate(2004, 2, 3), passDateTime)->isVisible());
        frmCalendarLookup* picker = frmCalendarLookup::LoadCalendar(QDate(2004, 2, 2), passDateTime);
        QVERIFY(picker->isVisible());
        // Two workouts at 7:30 AM, a separator, and one at 6:00 PM. So row 2 is the separator and
        // row 3 the evening workout.
        QCOMPARE(picker->list()->count(), 4);
        // A separator hands nothing back.
        choose(picker->list(), 2);
        picker->lstWorkouts_DblClick();
        QVERIFY(handed.isEmpty());
        // In the worksheet case even a double click on a separator closes the picker, so it is
        // waited out and loaded afresh. When viewing, the same picker is still open.
        if (worksheet) {
            QTRY_VERIFY(!frmCalendarLookup::openInstance());
            picker = frmCalendarLookup::LoadCalendar(QDate(2004, 2, 2), passDateTime);
        }
        choose(picker->list(), 3);
        picker->lstWorkouts_DblClick();
        QCOMPARE(handed, worksheet ? (QStringList{shortDate("2004-02-02"), "06:00 PM"}) : QStringList{});
        QCOMPARE(picker->isVisible(), !worksheet);
        if (!worksheet) {
            QCOMPARE(picker->statusText(), QStringLiteral("This is the workout that is scheduled on this date."));
        }
    }

    // The worksheet dialog's Weights lookup (with Choose Workout) and its calendar open the pickers,
    // whose picks land in the dialog.
    void worksheetDialogTakesThePicks()
    {
        g().gdtmCurrentDate = QDate(2004, 2, 10);
        frmReportOptions* dialog = frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"),
                                                                         QStringLiteral("crWorkOutSheet"), 5, true);
        child<QRadioButton>(dialog, QStringLiteral("optStrengthWorkout_1"))->click();
        child<QToolButton>(dialog, QStringLiteral("cmdLookup_2"))->click();
        frmWorkoutLookup* picker = frmWorkoutLookup::openInstance();
        QVERIFY(picker != nullptr && picker->isVisible());
        QCOMPARE(picker->callingProc(), QStringLiteral("Weights"));
        // Row 2 is the third line of the weights log: Day A on 22 January at 7:05 PM. The dialog
        // turns the texts handed back into the date and the time 19:05 checked below.
        choose(picker->list(), 2);
        picker->imgLoad_Click();
        QCOMPARE(child<QLabel>(dialog, QStringLiteral("lblLookupWorkout_2"))->text(), QStringLiteral("Day A"));
        QCOMPARE(child<QDateEdit>(dialog, QStringLiteral("dtStrengthDate"))->date(), QDate(2004, 1, 22));
        QCOMPARE(child<QTimeEdit>(dialog, QStringLiteral("DTStrengthTime"))->time(), QTime(19, 5));

        // A calendar signals only a change of selection. The current date was set to 10 February
        // above, so 2 February counts as a new pick in the same month.
        child<QCalendarWidget>(dialog, QStringLiteral("BCGCalendar1"))->setSelectedDate(QDate(2004, 2, 2));
        frmCalendarLookup* day = frmCalendarLookup::openInstance();
        QVERIFY(day != nullptr && day->isVisible());
        choose(day->list(), 3);
        day->lstWorkouts_DblClick();
        QCOMPARE(child<QDateEdit>(dialog, QStringLiteral("dtFrom"))->date(), QDate(2004, 2, 2));
        QCOMPARE(child<QTimeEdit>(dialog, QStringLiteral("dtWorkOutTime"))->time(), QTime(18, 0));
    }

    // A click on the day the calendar already shows selected lists its workouts too, at once and again
    // after the list was closed, in the worksheet dialog and in the scheduling window alike.
    void clickOnTheSelectedDayListsIt_data()
    {
        QTest::addColumn<bool>("worksheet");
        QTest::newRow("worksheet dialog") << true;
        QTest::newRow("scheduling window") << false;
    }
    void clickOnTheSelectedDayListsIt()
    {
        QFETCH(bool, worksheet);
        const QDate scheduled(2004, 2, 2);
        // The clock and the global current date are set to the same day, so that either window
        // opens with the scheduled day already selected.
        Clock::setFixed(QDateTime(scheduled, QTime(9, 0)));
        g().gdtmCurrentDate = scheduled;
        QWidget* window = nullptr;
        if (worksheet) {
            window = frmReportOptions::SelectReportOptions(QStringLiteral("WorkOuts"), QStringLiteral("crWorkOutSheet"),
                                                           5, true);
        } else {
            frmMain::instance();
            window = frmProgramSchedule::WizardShowForm(false);
        }
        // The click needs cells that are laid out on screen, so the window has to be exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* calendar = child<QCalendarWidget>(window, QStringLiteral("BCGCalendar1"));
        // The premise of the test: the day is selected before the click, so no change of selection
        // can account for the list that opens.
        QCOMPARE(calendar->selectedDate(), scheduled);
        QVERIFY(!dayListShown());
        clickDay(calendar, scheduled);
        QVERIFY(dayListShown());
        frmCalendarLookup::openInstance()->close();
        QVERIFY(!dayListShown());
        // The selection has not changed since the first click, so it is the click itself that must
        // open the list again.
        clickDay(calendar, scheduled);
        QVERIFY(dayListShown());
        QCOMPARE(calendar->selectedDate(), scheduled);
        Clock::reset();
    }

    // A day picked on the scheduling calendar within the month on show lists its workouts for viewing.
    void schedulingCalendarShowsTheDay()
    {
        // Fixes the calendar on February 2004 with another day selected, so that picking the 2nd
        // is a change within the month on show.
        Clock::setFixed(QDateTime(QDate(2004, 2, 10), QTime(9, 0)));
        frmMain::instance();
        frmProgramSchedule* schedule = frmProgramSchedule::WizardShowForm(false);
        child<QCalendarWidget>(schedule, QStringLiteral("BCGCalendar1"))->setSelectedDate(QDate(2004, 2, 2));
        frmCalendarLookup* day = frmCalendarLookup::openInstance();
        QVERIFY(day != nullptr && day->isVisible());
        QCOMPARE(day->statusText(), QStringLiteral("This is the workout that is scheduled on this date."));
        // Undoes setFixed() for the tests that follow.
        Clock::reset();
    }

private:
    // Made in init() and released in cleanup() after the windows are gone.
    std::unique_ptr<Sandbox> m_sandbox;
    QWidget* m_main = nullptr;
};

// The windows need a full QApplication, which this macro provides. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestCompletedWindows)
#include "tst_completedwindows.moc"
