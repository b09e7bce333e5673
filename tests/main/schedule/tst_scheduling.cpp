// The scheduling window: its opening, the combination of designs, a save from the window with the
// calendars marked, a save under way that keeps the window, the design lookup and the list of
// scheduled workouts for editing and deleting.
#include "ScheduleFixture.h"
#include "TestSupport.h"

#include "GridDialog.h"
#include "frmExersiseGrid.h"
#include "schedule/frmFindScheduledWorkout.h"
#include "schedule/frmProgramSchedule.h"
#include "schedule/frmScheduleLookup.h"
#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"

#include "base/WindowPause.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace Korvane;

// Test data columns travel through Qt's meta-type system, so the types used with addColumn and
// QFETCH are declared here. The macro has to stand at global scope, outside any namespace, and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(QList<Korvane::WorkoutKind>)
Q_DECLARE_METATYPE(Korvane::PromptAnswer)

namespace {

// The day the fixed clock reports, a Tuesday. The expected bold day 2 and the date literal
// '2024-04-02' in the queries below follow from it, so they must change together.
const QDate kToday(2024, 4, 2);
// The fields run program, type, name, while the window's list shows type, program, name: this one
// appears there as Strength, Spring, Legs. The tests pass kLegs as weights, kRide as cardio and
// kReach as stretching.
const WorkoutNames kLegs{QStringLiteral("Spring"), QStringLiteral("Strength"), QStringLiteral("Legs")};
const WorkoutNames kRide{QStringLiteral("Spring"), QStringLiteral("Endurance"), QStringLiteral("Ride")};
const WorkoutNames kReach{QStringLiteral("Spring"), QStringLiteral("Static"), QStringLiteral("Reach")};

// Asks the calendar for the text format of each day of the given month and keeps the day numbers
// set in bold. The result carries no month or year, and marks outside the asked month go unseen,
// so a test about another month must call again with a date in it.
QSet<int> boldDays(QCalendarWidget* calendar, const QDate& month)
{
    QSet<int> days;
    for (int day = 1; day <= month.daysInMonth(); ++day) {
        if (calendar->dateTextFormat(QDate(month.year(), month.month(), day)).fontWeight() == QFont::Bold) {
            days.insert(day);
        }
    }
    return days;
}

// Takes the single value of a query as a number. Mostly that is a COUNT(*), but any one-value
// query works, as the delete test shows by reading the trainee of the last remaining row.
int count(const QString& sql)
{
    return Sql::scalar(sql).toInt();
}

// Weights rows of user 7 (or another) at a date, for the calendar and the listings.
void scheduleWeights(qint32 user, const QString& date, int number = 1)
{
    // The user is bound twice, as trainee and as trainer. The time is fixed at 07:30, which the
    // clash test relies on, and number goes into Schedule_Log, so two rows of the same day can be
    // told apart.
    Sql::exec(
        QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_TraineeID, Schedule_TrainerNum, "
                       "Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, Schedule_Time, "
                       "Schedule_Exersise) VALUES (?, ?, ?, 'Strength', 'Spring', 'Legs', ?, '07:30:00', 'Squat')"),
        {number, user, user, date});
}

} // namespace

// QtTest runs init() and cleanup() around each test function and each of its data rows, so no test
// may count on what another has stored. Functions ending in _data fill the table for the test of
// the same name. Prompts are answered from a queue filled before the action, and their texts are
// read back from the log afterwards.
class TestScheduling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Testing::refusePromptsAndShutdowns(); // closing the main window does not end the test
        frmVantorReports::installAsReportViewer();
        // At scale 0 the pauses built into a save take no time. The test of a save under way
        // raises the scale, and cleanup() brings it back to 0.
        WindowPause::setScale(0);
    }

    void init()
    {
        // The sandbox is made before the sign-in and the designs, so that what they set up belongs
        // to this run of the test and goes away with it.
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Deliverable::setKind(DeliverableKind::MainProgram);
        // The windows take today from this clock. Fixing it keeps the start date and the marked
        // days the same whenever the tests are run.
        Clock::setFixed(QDateTime(kToday, QTime(9, 0)));
        Testing::signIn(7, QStringLiteral("Ann"), QStringLiteral("Lee"));
        Testing::addScheduleDesigns();
    }

    void cleanup()
    {
        // Windows are closed while the sandbox still exists, since they may still use its
        // database. That is why the sandbox is released last.
        Testing::closeLeftoverWindows();
        // An answer left in the queue means that a prompt the test expected was not shown, so this
        // check catches missing prompts even where a test doesn't look for them.
        QCOMPARE(Prompts::queuedAnswers(), 0);
        // Tests read the last entry of the log, and the preview test takes an empty log to mean
        // that no message came. Entries from an earlier test would spoil both.
        Prompts::clearLog();
        WindowPause::setScale(0);
        Clock::reset();
        m_sandbox.reset();
    }

    void aNewWindowStartsOnTodayWithNothingCombined()
    {
        // The combination is kept in the database rather than in the window, so one can outlive
        // the window that made it. Putting one there first makes the two checks for emptiness
        // below mean something.
        ScheduleCombination::put(Database::connection(), WorkoutKind::Weights, kLegs); // left by an earlier run
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(false);
        QCOMPARE(window->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->count(), 0);
        QVERIFY(ScheduleCombination::stored(Database::connection()).isEmpty());
        QCOMPARE(window->findChild<QDateEdit*>(QStringLiteral("fpProgramFrom"))->date(), kToday);
        // The time starts at midnight and not at the clock's 09:00, so tests that need a certain
        // hour set it themselves.
        QCOMPARE(window->findChild<QTimeEdit*>(QStringLiteral("dtWorkOutTime"))->time(), QTime(0, 0));
        auto* range = window->findChild<QCheckBox*>(QStringLiteral("chkDateRange"));
        auto* to = window->findChild<QDateEdit*>(QStringLiteral("fpProgramTo"));
        auto* weekday = window->findChild<QComboBox*>(QStringLiteral("cboWorkOutFreq"));
        // The end date and the weekday belong to a date range and stay disabled until its box is
        // ticked, as the second half of the test confirms.
        QVERIFY(!range->isChecked() && !to->isEnabled() && !weekday->isEnabled());
        QCOMPARE(weekday->count(), 7);
        QCOMPARE(weekday->itemText(0), QStringLiteral("Sunday"));
        QCOMPARE(weekday->itemText(6), QStringLiteral("Saturday"));
        // Seven days are listed but none is chosen at first: -1 is the combo box's index for no
        // selection.
        QCOMPARE(weekday->currentIndex(), -1);
        range->setChecked(true);
        QVERIFY(to->isEnabled() && weekday->isEnabled());
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuHelpContents"))->text(),
                 QStringLiteral("Help Contents   "));
    }

    void eachKindKeepsItsLineInTheCombination_data()
    {
        // The list has a fixed line for each kind: stretching first, cardio second, weights third.
        // Lines before the last combined kind are kept as empty text and the list ends there, so
        // weights alone gives two empty lines and then Legs, while stretching alone gives one
        // line.
        QTest::addColumn<QList<WorkoutKind>>("picks");
        QTest::addColumn<QStringList>("shown");
        const QString legs = QStringLiteral("Strength\tSpring\tLegs");
        const QString ride = QStringLiteral("Endurance\tSpring\tRide");
        const QString reach = QStringLiteral("Static\tSpring\tReach");
        QTest::newRow("stretching alone") << QList<WorkoutKind>{WorkoutKind::Stretching} << QStringList{reach};
        QTest::newRow("weights alone") << QList<WorkoutKind>{WorkoutKind::Weights} << QStringList{"", "", legs};
        QTest::newRow("weights, then stretching")
            << QList<WorkoutKind>{WorkoutKind::Weights, WorkoutKind::Stretching} << QStringList{reach, "", legs};
        // Combining a kind again replaces its line instead of adding another, so two picks of
        // cardio still give one empty line and one Ride line.
        QTest::newRow("cardio twice") << QList<WorkoutKind>{WorkoutKind::Cardio, WorkoutKind::Cardio}
                                      << QStringList{"", ride};
    }
    void eachKindKeepsItsLineInTheCombination()
    {
        QFETCH(QList<WorkoutKind>, picks);
        QFETCH(QStringList, shown);
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
        for (WorkoutKind kind : picks) {
            // Picks the design that fits the kind; whatever is neither weights nor cardio falls
            // through to stretching.
            window->LoadFindWorkout(kind, kind == WorkoutKind::Weights  ? kLegs
                                          : kind == WorkoutKind::Cardio ? kRide
                                                                        : kReach);
        }
        QCOMPARE(Testing::itemTexts(window->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))), shown);
    }

    void aSaveSchedulesTheCombinationAndBothCalendarsMarkIt()
    {
        frmMain* main = frmMain::instance();
        main->show();
        // Going through the main window's own menu command, and not through WizardShowForm, also
        // tests that the main window hides while the scheduling window is open.
        main->command(QStringLiteral("mnuSchedule"))->trigger();
        frmProgramSchedule* window = frmProgramSchedule::openInstance();
        QVERIFY(window != nullptr && window->isVisible() && !main->isVisible());
        // The weights design picked in its lookup, the cardio design handed over as the lookup does.
        frmScheduleLookup* lookup = frmScheduleLookup::LoadWorkOutDesigns(
            QStringLiteral("All Weights"),
            [window](WorkoutKind kind, const WorkoutNames& names) { window->LoadFindWorkout(kind, names); });
        auto* designs = lookup->findChild<QTreeWidget*>(QStringLiteral("lstWorkouts"));
        QCOMPARE(designs->topLevelItemCount(), 1);
        // A double click with no current item must leave the lookup open with a hint in its status
        // line; the same lookup is then used for the real choice.
        lookup->lstWorkouts_DblClick();
        QCOMPARE(lookup->statusText(), QStringLiteral("Please select a workout. ")); // nothing chosen yet
        designs->setCurrentItem(designs->topLevelItem(0));
        lookup->lstWorkouts_DblClick();
        // The lookup may go away only after control returns to the event loop, so the test waits
        // for it with QTRY_VERIFY, which keeps processing events, instead of checking once.
        QTRY_VERIFY(frmScheduleLookup::openInstance() == nullptr);
        window->LoadFindWorkout(WorkoutKind::Cardio, kRide);
        window->findChild<QTimeEdit*>(QStringLiteral("dtWorkOutTime"))->setTime(QTime(7, 30));

        // A save asks twice: the first answer confirms it, the second closes the message that
        // reports the result.
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
        window->command(QStringLiteral("mnuProgramSave"))->trigger();
        // The start date was left at today, so the rows fall on 2 April. The weights design has
        // three exercises and the cardio design two, and a save writes one row per exercise.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule WHERE Schedule_Date = '2024-04-02'")), 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CardioSchedule WHERE CardioSchedule_Date = '2024-04-02'")),
                 2);
        // Only the first 48 characters are compared, which cuts the expected text off inside the
        // word Exercises. Whatever follows in the message is left out of the test.
        QCOMPARE(Prompts::log().constLast().text.left(48),
                 QStringLiteral("2 Cardio Exercises    3 Strength Training Exerci"));
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        // Five rows were written for the same day, yet the calendar must show one marked day,
        // without having to be reopened.
        QCOMPARE(boldDays(window->findChild<QCalendarWidget*>(QStringLiteral("BCGCalendar1")), kToday), QSet<int>{2});

        // The date is set before the close, because closing brings the main window back and its
        // calendar is then checked for the same month.
        g().gdtmCurrentDate = kToday;
        window->close();
        QVERIFY(main->isVisible());
        QCOMPARE(boldDays(main->findChild<QCalendarWidget*>(QStringLiteral("MonthView1")), kToday), QSet<int>{2});
    }

    void aSaveUnderWayKeepsTheWindowAndTakesNoSecondSave()
    {
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
        window->LoadFindWorkout(WorkoutKind::Weights, kLegs);
        // The pause must last longer than the timer below: 2 s times 0.05 is 100 ms, and the timer
        // fires after 20 ms, well inside it. At the usual scale of 0 there would be no pause to
        // interrupt.
        WindowPause::setScale(0.05); // the two seconds become a tenth of one
        bool tried = false;
        // The save processes events while it pauses, so this runs in the middle of the outer
        // mnuProgramSave_Click(). The lambda holds a reference to the local tried, which is sound
        // here because the timer fires before that call returns.
        QTimer::singleShot(20, window, [&] {
            window->close();
            window->mnuProgramSave_Click();
            tried = true;
        });
        // Two answers are enough for one save. The close and the second save must return without
        // asking anything, or they would use up answers meant for the first.
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
        window->mnuProgramSave_Click();
        // Proves that the attempts were really made during the save; otherwise the two checks
        // below would pass without having tested anything.
        QVERIFY(tried);
        QVERIFY(window->isVisible());
        // One save of the weights design writes three rows; a second one let through would have
        // made six.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), 3);
    }

    void aClashIsRefusedWithNothingWritten()
    {
        // The existing row stands at 2 April, 07:30, for user 7. The window starts on that date,
        // so setting its time to 07:30 below completes the clash.
        scheduleWeights(7, QStringLiteral("2024-04-02"));
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
        window->LoadFindWorkout(WorkoutKind::Weights, kLegs);
        // Cardio has no clash of its own. It is combined to show that a clash in one kind stops
        // the whole save and not just that kind.
        window->LoadFindWorkout(WorkoutKind::Cardio, kRide);
        window->findChild<QTimeEdit*>(QStringLiteral("dtWorkOutTime"))->setTime(QTime(7, 30));
        // The digest is taken after the setup and before the save, so comparing it later shows any
        // change to the database and not just to the schedule tables.
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
        window->mnuProgramSave_Click();
        QVERIFY(Prompts::log().constLast().text.startsWith(
            QStringLiteral("There is already a strength training record created")));
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(window->statusText(), QStringLiteral("Ready")); // as the check for a previous workout left it
    }

    void aSaveWithNothingToScheduleSaysSo_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QStringList>("shown");
        // Confirmed, the save checks for a previous workout whether or not anything is combined.
        QTest::newRow("nothing combined")
            << PromptAnswer::Ok << QStringList{"Saving program", "Checking for previous workout", "Ready", "Ready"};
        QTest::newRow("declined") << PromptAnswer::Cancel << QStringList{"Saving program", "Ready"};
    }
    void aSaveWithNothingToScheduleSaysSo()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(QStringList, shown);
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
        QStringList texts;
        // Connected after the window has opened, so the collected texts start with those of the
        // save.
        connect(window, &frmProgramSchedule::statusShown, this, [&texts](const QString& text) { texts << text; });
        const QByteArray before = Testing::databaseDigest();
        // The first answer goes to the question whether to save, the second to the message. Both
        // data rows end in the same message, whether the save was declined or had nothing to do.
        Prompts::queueAnswers({answer, PromptAnswer::Ok});
        window->mnuProgramSave_Click();
        QCOMPARE(texts, shown);
        QCOMPARE(Prompts::log().constLast().text,
                 QStringLiteral("You either clicked the cancel button or there are no workouts to schedule. Please "
                                "select a workout by pressing one of the Combine Workout buttons."));
        QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane Database"));
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void aRangeRefusesTheStretchingDesignAlreadyOnItsWeekdayAndTime()
    {
        // The stretching design on a Monday of March at 07:30; April's Mondays are asked for with weights.
        Sql::exec(
            QStringLiteral("INSERT INTO StretchingSchedule (StretchingSchedule_Log, StretchingSchedule_TraineeID, "
                           "StretchingSchedule_TrainerNum, StretchingSchedule_Type, StretchingSchedule_Program, "
                           "StretchingSchedule_Name, StretchingSchedule_Date, StretchingSchedule_Time, "
                           "StretchingSchedule_Day) VALUES (1, 7, 7, 'Static', 'Spring', 'Reach', '2024-03-25', "
                           "'07:30:00', 'Monday')"));
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
        window->LoadFindWorkout(WorkoutKind::Weights, kLegs);
        // The weights design is free to be scheduled, so the unchanged digest at the end also
        // shows that it was not written ahead of the refused stretching design.
        window->LoadFindWorkout(WorkoutKind::Stretching, kReach);
        window->findChild<QCheckBox*>(QStringLiteral("chkDateRange"))->setChecked(true);
        window->findChild<QDateEdit*>(QStringLiteral("fpProgramFrom"))->setDate(QDate(2024, 4, 1));
        window->findChild<QDateEdit*>(QStringLiteral("fpProgramTo"))->setDate(QDate(2024, 4, 30));
        window->findChild<QComboBox*>(QStringLiteral("cboWorkOutFreq"))->setCurrentText(QStringLiteral("Monday"));
        window->findChild<QTimeEdit*>(QStringLiteral("dtWorkOutTime"))->setTime(QTime(7, 30));
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
        window->mnuProgramSave_Click();
        // The message is compared to the letter, with its double spaces and punctuation, so any
        // change to the wording has to be made here as well.
        QCOMPARE(Prompts::log().constLast().text,
                 QStringLiteral("There is already a record created with these exact parameter's.  Please Change  the "
                                "values entered so there are no duplicate records.  There have been no changes to "
                                "the database at this time"));
        QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane Information"));
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    void thePreviewShowsTheCombinedDesignsAsOneReport_data()
    {
        QTest::addColumn<QList<WorkoutKind>>("combined");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing combined") << QList<WorkoutKind>{} << 0
                                          << QStringLiteral("There are no workouts to preview. Please select a "
                                                            "workout from the find workout menu item or press a find "
                                                            "workout button and select a workout, then press the view "
                                                            "button.  ");
        // The row counts are the exercises of the designs: two for cardio, and 3 + 2 = 5 with
        // weights added.
        QTest::newRow("cardio alone") << QList<WorkoutKind>{WorkoutKind::Cardio} << 2 << QString();
        QTest::newRow("weights and cardio")
            << QList<WorkoutKind>{WorkoutKind::Weights, WorkoutKind::Cardio} << 5 << QString();
    }
    void thePreviewShowsTheCombinedDesignsAsOneReport()
    {
        QFETCH(QList<WorkoutKind>, combined);
        QFETCH(int, rows);
        QFETCH(QString, message);
        // The report is copied into the sandbox and the reports folder pointed there before the
        // window opens, so the preview doesn't depend on an installed program.
        QDir().mkpath(m_sandbox->path(QStringLiteral("Reports")));
        QVERIFY(QFile::copy(QStringLiteral(KORVANE_SOURCE_DIR "/reports/crPreviewWorkOut.rpt"),
                            m_sandbox->path(QStringLiteral("Reports/crPreviewWorkOut.rpt"))));
        g().gstrReportsLoc = m_sandbox->path(QStringLiteral("Reports"));
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
        for (WorkoutKind kind : combined) {
            window->LoadFindWorkout(kind, kind == WorkoutKind::Weights ? kLegs : kRide);
        }
        auto* list = window->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        // Selects the last line so that the later check can show that the preview clears the
        // selection. With nothing combined the list is empty and there is no row to select.
        if (list->count() > 0) {
            list->setCurrentRow(list->count() - 1);
        }
        // An answer is queued just where a message is expected, since cleanup() fails the test
        // over an unused one.
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        window->command(QStringLiteral("mnuPreview"))->trigger();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PreviewWorkoutWorkfile")), rows);
        // Without a message the log is empty and constLast() must not be called on it, so an empty
        // text stands in for it and matches the rows that expect none.
        QCOMPARE(Prompts::log().isEmpty() ? QString() : Prompts::log().constLast().text, message);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(window->statusText(), QStringLiteral("Ready.  "));
    }

    void theCalendarMarksTheShownMonthsScheduledDaysAlone()
    {
        scheduleWeights(7, QStringLiteral("2024-04-09"));
        // A second workout on the same day, which must not change the marks.
        scheduleWeights(7, QStringLiteral("2024-04-09"), 2);
        // One date in the shown month, one in the next month and one in April of the year before.
        // The last would show up as day 12 if the year were ignored.
        Sql::exec(QStringLiteral("INSERT INTO CardioSchedule (CardioSchedule_TraineeID, CardioSchedule_Date) VALUES "
                                 "(7, '2024-04-20'), (7, '2024-05-12'), (7, '2023-04-12')"));
        // Neither row may leave a mark: 25 April belongs to another user, and the other row has no
        // date at all.
        Sql::exec(QStringLiteral("INSERT INTO StretchingSchedule (StretchingSchedule_TraineeID, "
                                 "StretchingSchedule_Date) VALUES (8, '2024-04-25'), (7, NULL)"));
        frmProgramSchedule* window = frmProgramSchedule::WizardShowForm(true);
        auto* calendar = window->findChild<QCalendarWidget*>(QStringLiteral("BCGCalendar1"));
        QCOMPARE(boldDays(calendar, kToday), QSet<int>({9, 20}));
        // Turning the page must mark the new month afresh: May shows its own 12 and none of
        // April's days.
        calendar->setCurrentPage(2024, 5);
        QCOMPARE(boldDays(calendar, QDate(2024, 5, 1)), QSet<int>{12});
    }

    void theDeleteListingAsksThenDeletesTheChosenWorkout()
    {
        scheduleWeights(7, QStringLiteral("2024-04-09"), 11);
        // The same day for another user. This row must stay out of the listing and survive the
        // deletion.
        scheduleWeights(8, QStringLiteral("2024-04-09"), 12);
        frmFindScheduledWorkout* lookup =
            frmFindScheduledWorkout::DeleteScheduledWorkouts(QStringLiteral("All Weights"));
        auto* list = lookup->findChild<QTreeWidget*>(QStringLiteral("lstWorkouts"));
        QCOMPARE(list->topLevelItemCount(), 1);
        lookup->lstWorkouts_DblClick();
        QCOMPARE(lookup->statusText(), QStringLiteral("You must select a workout to delete....."));
        list->setCurrentItem(list->topLevelItem(0));
        // Cancel declines the question and Ok closes the message that nothing was changed.
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        lookup->lstWorkouts_DblClick();
        QCOMPARE(Prompts::log().constLast().text, QStringLiteral("There where no changes to the database."));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), 2);
        // One answer is enough this time: success is told in the status line and not in a message.
        // The item chosen before is still current, so it needn't be selected again.
        Prompts::queueAnswers({PromptAnswer::Ok});
        lookup->lstWorkouts_DblClick();
        QCOMPARE(lookup->statusText(), QStringLiteral("Workout deleted successfully. "));
        QCOMPARE(list->topLevelItemCount(), 0);
        // Reads the owner and not a count: the row left over must be user 8's, which shows that
        // the right one was deleted.
        QCOMPARE(count(QStringLiteral("SELECT Schedule_TraineeID FROM WorkOutSchedule")), 8);
    }

    void theEditListingOpensTheChosenWorkoutInItsGrid()
    {
        scheduleWeights(7, QStringLiteral("2024-04-09"), 11);
        frmFindScheduledWorkout* lookup =
            frmFindScheduledWorkout::EditScheduledWorkouts(QStringLiteral("All Weights"), g().glngTrainerId);
        auto* list = lookup->findChild<QTreeWidget*>(QStringLiteral("lstWorkouts"));
        list->setCurrentItem(list->topLevelItem(0));
        lookup->lstWorkouts_DblClick();
        // The lookup has to close by itself once the workout is handed over, which may take a turn
        // of the event loop.
        QTRY_VERIFY(frmFindScheduledWorkout::openInstance() == nullptr);
        // A weights workout opens in the exercise grid. The one open window of that class is
        // fetched here, and the null check below covers the case that none was opened.
        GridDialog* grid = SingleWindow<frmExersiseGrid>::pointer();
        QVERIFY(grid != nullptr && grid->isVisible());
        QCOMPARE(
            grid->statusText(),
            QStringLiteral("Please edit the record and save. The new record will be saved with the changes........"));
    }

private:
    // Made anew by init() and released by cleanup(), so it is null between tests.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestScheduling)
#include "tst_scheduling.moc"
