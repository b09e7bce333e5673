// The workout sheet's options: the calendar's scheduled days, the choices, lookups and Date Range, and
// what View Worksheet prints with which switches.
#include "TestWorkSheetWindows.h"

#include "EveryWindow.h"
#include "TestSupport.h"

#include "schedule/frmProgramSchedule.h"
#include "shell/frmMain.h"
#include "worksheets/frmReportOptions.h"
#include "worksheets/frmWorkOutSchedule.h"
#include "worksheets/logic/CompletedWorkoutCopier.h"
#include "worksheets/logic/WorkSheetOptions.h"

#include "logic/GridTables.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// The test compares the whole text, so this must match the window's message character for
// character, double space included.
const QString kNothingOnThisDay = QStringLiteral("There are no records to display on this day.  Please check your "
                                                 "workout schedule to be sure that you have the correct parameter's");

QSet<int> boldDays(const QCalendarWidget* calendar, int year, int month)
{
    QSet<int> days;
    for (int day = 1; day <= QDate(year, month, 1).daysInMonth(); ++day) {
        // A date that was given no format returns an empty one, whose weight is not bold, so
        // unmarked days need no special case.
        if (calendar->dateTextFormat(QDate(year, month, day)).fontWeight() == QFont::Bold) {
            days.insert(day);
        }
    }
    return days;
}

// Kinds count 0 stretching, 1 cardio, 2 weights; choices count 0 most recent, 1 choose workout, 2
// none. Kind 1 with choice 1 therefore finds "optCardioWorkout_1". The kind indexes the array
// unchecked, so it must stay within 0 to 2.
QRadioButton* option(const QWidget* window, int kind, int choice)
{
    static const char* const names[] = {"optFlexWorkout", "optCardioWorkout", "optStrengthWorkout"};
    return Testing::child<QRadioButton>(window, QStringLiteral("%1_%2").arg(QLatin1String(names[kind])).arg(choice));
}

// Each kind's selected choice as "s,c,w": -1 for none.
QString choices(const QWidget* window)
{
    QStringList selected;
    for (int kind = 0; kind < 3; ++kind) {
        int chosen = -1;
        for (int c = 0; c < 3; ++c) {
            if (option(window, kind, c)->isChecked()) {
                chosen = c;
            }
        }
        selected << QString::number(chosen);
    }
    return selected.join(QLatin1Char(','));
}

// Clicks an option on its circle, as a short caption leaves the middle of the button empty.
void clickOption(const QWidget* window, int kind, int choice)
{
    QRadioButton* button = option(window, kind, choice);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The order matters to the callers: a date and then a time for each kind, in kind order. The
// picker at position i belongs to kind i / 2, and a kind's date is at kind * 2.
QList<QWidget*> kindPickers(const QWidget* window)
{
    QList<QWidget*> pickers;
    for (const char* name :
         {"dtFlexDate", "DTFlexTime", "dtCardioDate", "DTCardioTime", "dtStrengthDate", "DTStrengthTime"}) {
        pickers << Testing::child<QWidget>(window, QLatin1String(name));
    }
    return pickers;
}

} // namespace

// The calendar opens at the main calendar's month and shows in bold exactly the days of that
// month on which the user has a workout of any kind; another month is marked when shown.
void TestWorkSheetWindows::calendarMarksTheUsersScheduledDays()
{
    // The 5th has workouts of two kinds and still counts as one day. The 12th belongs to 2005 and
    // the 15th to user 6, while the window is opened for user 5, so January comes to {5, 20}.
    schedule(QStringLiteral("WorkOutSchedule"), 5, QDate(2004, 1, 5));
    schedule(QStringLiteral("StretchingSchedule"), 5, QDate(2004, 1, 5));
    schedule(QStringLiteral("CardioSchedule"), 5, QDate(2004, 1, 20));
    schedule(QStringLiteral("StretchingSchedule"), 5, QDate(2004, 2, 3));
    schedule(QStringLiteral("WorkOutSchedule"), 5, QDate(2005, 1, 12)); // another year
    schedule(QStringLiteral("CardioSchedule"), 6, QDate(2004, 1, 15));  // another user
    frmReportOptions* window = openSheetOptions();
    auto* calendar = Testing::child<QCalendarWidget>(window, QStringLiteral("BCGCalendar1"));
    QCOMPARE(calendar->yearShown(), 2004);
    QCOMPARE(calendar->monthShown(), 1);
    QCOMPARE(boldDays(calendar, 2004, 1), (QSet<int>{5, 20}));
    calendar->setCurrentPage(2004, 2);
    QCOMPARE(boldDays(calendar, 2004, 2), QSet<int>{3});
    // January's marks are gone once February is shown, so going back to a month relies on its days
    // being marked again.
    QCOMPARE(boldDays(calendar, 2004, 1), QSet<int>{});
}

void TestWorkSheetWindows::choiceSetsItsKindsPickers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("choice");
    QTest::newRow("weights, most recent") << 2 << 0;
    QTest::newRow("cardio, choose workout") << 1 << 1;
    QTest::newRow("stretching, none") << 0 << 2;
}

// Only "Choose Workout" opens its own kind's date and time, the date at the shown month; the
// picked workout's label is emptied either way.
void TestWorkSheetWindows::choiceSetsItsKindsPickers()
{
    QFETCH(int, kind);
    QFETCH(int, choice);
    frmReportOptions* window = openSheetOptions();
    // The label is filled first, so that finding it empty at the end shows that the click cleared
    // it. The word is taken from the kinds table because the window accepts only its exact
    // spelling.
    window->PassBackLookups(QLatin1String(WorkSheetOptions::kinds().at(kind).word), QStringLiteral("Ride"),
                            QStringLiteral("1/2/2004"), QStringLiteral("07:30 PM"));
    clickOption(window, kind, choice);
    const QList<QWidget*> pickers = kindPickers(window);
    for (int i = 0; i < pickers.size(); ++i) {
        // With kind 1 and choice 1, positions 2 and 3 are open and the other four closed. With any
        // choice but 1, all six are closed.
        QCOMPARE(pickers.at(i)->isEnabled(), i / 2 == kind && choice == 1);
    }
    if (choice == 1) {
        // The cast holds because the even positions are the date edits. The lookup above passed 2
        // January, so a date of 10 January shows that the click set it anew.
        QCOMPARE(static_cast<QDateEdit*>(pickers.at(kind * 2))->date(), kDay);
    }
    QCOMPARE(Testing::child<QLabel>(window, QStringLiteral("lblLookupWorkout_%1").arg(kind))->text(), QString());
}

void TestWorkSheetWindows::lookupButtonAnswers_data()
{
    QTest::addColumn<bool>("range");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("choice"); // -1: none selected
    QTest::addColumn<QString>("status");
    // Weights with "Choose Workout" would be ready for a lookup, so this row shows that Date Range
    // is looked at before the choice.
    QTest::newRow("date range") << true << 2 << 1 << "Lookup is not Available.  ";
    QTest::newRow("choose workout") << false << 1 << 1 << "Select a completed workout to appear with your worksheet.  ";
    QTest::newRow("most recent") << false << 0 << 0 << "Please select the flexibility workout option button";
    QTest::newRow("nothing chosen") << false << 2 << -1 << "Please select the strength workout option button";
    QTest::newRow("none, cardio") << false << 1 << 2 << "Please select the cardio workout option button";
}

void TestWorkSheetWindows::lookupButtonAnswers()
{
    QFETCH(bool, range);
    QFETCH(int, kind);
    QFETCH(int, choice);
    QFETCH(QString, status);
    frmReportOptions* window = openSheetOptions();
    // The choice is clicked before Date Range is set, because ticking the box disables the options
    // and a later click would do nothing. A choice of -1 leaves the window as it opens, with none
    // selected.
    if (choice >= 0) {
        clickOption(window, kind, choice);
    }
    Testing::child<QCheckBox>(window, QStringLiteral("chkDateRange"))->setChecked(range);
    QTest::mouseClick(Testing::child<QToolButton>(window, QStringLiteral("cmdLookup_%1").arg(kind)), Qt::LeftButton);
    QCOMPARE(window->statusText(), status);
}

// Ticking Date Range leaves no choice and opens the last day; unticking leaves "None" in every
// kind with its pickers closed. Setting the window up again unticks it.
void TestWorkSheetWindows::dateRangeSwitchesTheCompletedWorkoutsOff()
{
    frmReportOptions* window = openSheetOptions();
    auto* range = Testing::child<QCheckBox>(window, QStringLiteral("chkDateRange"));
    auto* last = Testing::child<QDateEdit>(window, QStringLiteral("dtTo"));
    auto* time = Testing::child<QTimeEdit>(window, QStringLiteral("dtWorkOutTime"));
    QCOMPARE(choices(window), QStringLiteral("-1,-1,-1"));
    QVERIFY(!last->isEnabled());
    // Cardio's "Choose Workout" gives the tick something to undo: a selected option and a pair of
    // open pickers.
    clickOption(window, 1, 1);

    range->click();
    QCOMPARE(window->statusText(), QStringLiteral("Previously completed workouts are not Available.  "));
    QCOMPARE(choices(window), QStringLiteral("-1,-1,-1"));
    QVERIFY(!option(window, 0, 0)->isEnabled());
    QVERIFY(last->isEnabled());
    // The last day and the workout time trade places: ticking opens the first and closes the
    // second, and unticking does the reverse.
    QVERIFY(!time->isEnabled());
    for (const QWidget* picker : kindPickers(window)) {
        QVERIFY(!picker->isEnabled());
    }

    range->click();
    QCOMPARE(window->statusText(), QStringLiteral("Previously completed workouts are now Available.  "));
    // The cardio choice made before the tick is not brought back: all three kinds read 2, which is
    // "None", and so cardio's pickers stay closed too.
    QCOMPARE(choices(window), QStringLiteral("2,2,2"));
    QVERIFY(option(window, 2, 0)->isEnabled());
    QVERIFY(!last->isEnabled());
    QVERIFY(time->isEnabled());
    for (const QWidget* picker : kindPickers(window)) {
        QVERIFY(!picker->isEnabled());
    }

    // The box is ticked once more so that opening the window again has something to reset. The
    // same window comes back, which is why the reset can't be left to construction and why the
    // range pointer may still be used.
    range->click();
    QCOMPARE(openSheetOptions(), window);
    QVERIFY(!range->isChecked());
    QCOMPARE(window->statusText(), QStringLiteral("Create a worksheet that you can use to log your workout. "));
}

// The lists' answers: a kind's picked workout goes to that kind's controls alone, any other word
// changes nothing; a picked scheduled workout makes the sheet that one date and time.
void TestWorkSheetWindows::pickedWorkoutsFillTheirControls()
{
    frmReportOptions* window = openSheetOptions();
    const auto cardioLabel = [window] {
        return Testing::child<QLabel>(window, QStringLiteral("lblLookupWorkout_1"))->text();
    };
    // Here "cardio" in lower case is the other word: the kind is matched with regard to case, so
    // the label stays empty.
    window->PassBackLookups(QStringLiteral("cardio"), QStringLiteral("Row"), QStringLiteral("1/2/2004"),
                            QStringLiteral("06:00 AM"));
    QCOMPARE(cardioLabel(), QString());
    // The two-digit year must be read as 2004 and not as 1904, which the date check below would
    // reveal. Likewise 07:30 PM must become 19:30.
    window->PassBackLookups(QStringLiteral("Cardio"), QStringLiteral("Ride"), QStringLiteral("1/20/04"),
                            QStringLiteral("07:30 PM"));
    QCOMPARE(cardioLabel(), QStringLiteral("Ride"));
    QCOMPARE(Testing::child<QDateEdit>(window, QStringLiteral("dtCardioDate"))->date(), QDate(2004, 1, 20));
    QCOMPARE(Testing::child<QTimeEdit>(window, QStringLiteral("DTCardioTime"))->time(), QTime(19, 30));
    QCOMPARE(Testing::child<QLabel>(window, QStringLiteral("lblLookupWorkout_2"))->text(), QString());

    auto* range = Testing::child<QCheckBox>(window, QStringLiteral("chkDateRange"));
    // The range is ticked first so that the call has to untick it, which in turn leaves every kind
    // at "None".
    range->setChecked(true);
    window->PassDateTime(QStringLiteral("1/5/2004"), QStringLiteral("06:15 PM"));
    QVERIFY(!range->isChecked());
    QCOMPARE(choices(window), QStringLiteral("2,2,2"));
    QCOMPARE(Testing::child<QDateEdit>(window, QStringLiteral("dtFrom"))->date(), QDate(2004, 1, 5));
    QCOMPARE(Testing::child<QTimeEdit>(window, QStringLiteral("dtWorkOutTime"))->time(), QTime(18, 15));
}

void TestWorkSheetWindows::viewWorksheetPrintsWithItsSwitches_data()
{
    QTest::addColumn<QString>("grids"); // stretching, cardio, weights: 1 ticked, 2 greyed
    QTest::addColumn<int>("weightsChoice");
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no grid") << "000" << -1 << "000000" << QStringList();
    // The grid switches run the other way round from the boxes: the weights box, last in "001",
    // sets the fourth switch, and the stretching box, first in "100", sets the sixth.
    QTest::newRow("weights grid") << "001" << -1 << "000100" << QStringList();
    QTest::newRow("cardio grid") << "010" << -1 << "000010" << QStringList();
    QTest::newRow("stretching grid") << "100" << -1 << "000001" << QStringList();
    // Here "None" is clicked for the weights, which gives the same first three switches as leaving
    // the kind without a choice.
    QTest::newRow("all grids") << "111" << 2 << "000111" << QStringList();
    QTest::newRow("greyed boxes count as clear") << "222" << -1 << "000000" << QStringList();
    // Nothing was copied for the weights: no earlier weights table is printed.
    QTest::newRow("most recent weights")
        << "000" << 0 << "000000"
        << QStringList{QStringLiteral(
               "There are no previously completed Weight workouts matching the workout scheduled on the day and "
               "time specified.  Please try a new workout date or time to see if you have a match and return "
               "here to print the report The add workout feature for weight lifting has been turned off for this "
               "report ")};
}

// A day with workouts is printed once as "WorkOuts", from this run's fill, with the grids
// ticked and no completed workout that no loader copied.
void TestWorkSheetWindows::viewWorksheetPrintsWithItsSwitches()
{
    QFETCH(QString, grids);
    QFETCH(int, weightsChoice);
    QFETCH(QString, switches);
    QFETCH(QStringList, messages);
    schedule(QStringLiteral("WorkOutSchedule"), 5, kDay, QStringLiteral("07:30:00"));
    schedule(QStringLiteral("CardioSchedule"), 5, kDay, QStringLiteral("07:30:00"));
    schedule(QStringLiteral("CardioSchedule"), 5, kDay, QStringLiteral("18:00:00")); // another time
    schedule(QStringLiteral("CardioSchedule"), 6, kDay, QStringLiteral("07:30:00")); // another user
    frmReportOptions* window = openSheetOptions();
    // The window opens at 12:00 AM, so without this nothing would match. At 07:30 the weights and
    // cardio rows of user 5 match and the other two don't, hence the 2 rows expected.
    Testing::child<QTimeEdit>(window, QStringLiteral("dtWorkOutTime"))->setTime(QTime(7, 30));
    // The boxes must stand in the order of the digits in the grids column, since one index serves
    // both.
    const QStringList boxes{"chkStretchingLines", "chkCardioLines", "chkLinedSheet"};
    for (int i = 0; i < 3; ++i) {
        auto* box = Testing::child<QCheckBox>(window, boxes.at(i));
        box->setTristate(true);
        const std::array<Qt::CheckState, 3> states{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        // The digit picks the state by position, so '2' gives the greyed box. A character that is
        // no digit would yield -1 and make at() throw.
        box->setCheckState(states.at(static_cast<std::size_t>(grids.at(i).digitValue())));
    }
    if (weightsChoice >= 0) {
        clickOption(window, 2, weightsChoice);
    }
    // One Ok is queued for each message the row expects, so a row without messages leaves no reply
    // waiting.
    for (int message = 0; message < messages.size(); ++message) {
        Prompts::queueAnswers({PromptAnswer::Ok});
    }
    QTest::mouseClick(Testing::child<QToolButton>(window, QStringLiteral("imgNew")), Qt::LeftButton);
    QCOMPARE(prints().size(), 1);
    QCOMPARE(prints().constFirst().key, QStringLiteral("WorkOuts"));
    QCOMPARE(prints().constFirst().switches, switches);
    QCOMPARE(prints().constFirst().rows, 2);
    QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    QCOMPARE(messagesShown(), messages);
}

void TestWorkSheetWindows::completedWorkoutBesideTheSchedule_data()
{
    QTest::addColumn<int>("kind"); // the window's: stretching, cardio, weights
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("failure"); // of the copy's second row: "", "cancel" or "retry"
    QTest::addColumn<QString>("switches");
    const std::array<const char*, 3> names{"stretching", "cardio", "weights"};
    const std::array<const char*, 3> shown{"100000", "010000", "001000"};
    // Each kind gets four rows: two choices without failure and two answers to a failure, 12 in
    // all. Cancel leaves all switches clear, while Retry ends with the same switches as an
    // undisturbed copy.
    for (int kind = 0; kind < 3; ++kind) {
        for (const auto& [choiceName, choice] : {std::pair{"most recent", 0}, std::pair{"chosen", 1}}) {
            QTest::addRow("%s %s", names.at(kind), choiceName) << kind << choice << "" << shown.at(kind);
        }
        QTest::addRow("%s, failure cancelled", names.at(kind)) << kind << 0 << "cancel"
                                                               << "000000";
        QTest::addRow("%s, failure retried", names.at(kind)) << kind << 0 << "retry" << shown.at(kind);
    }
}

// A completed workout of each kind beside the scheduled one: printed when this run copied it;
// a failure in the middle of the copy answered Cancel keeps the earlier rows unprinted, Retry
// copies the workout once.
void TestWorkSheetWindows::completedWorkoutBesideTheSchedule()
{
    QFETCH(int, kind);
    QFETCH(int, choice);
    QFETCH(QString, failure);
    QFETCH(QString, switches);
    // The order must follow the window's numbering, because the same kind number also picks the
    // option buttons and the entry in WorkSheetOptions::kinds().
    const std::array<WorkoutKind, 3> kinds{WorkoutKind::Stretching, WorkoutKind::Cardio, WorkoutKind::Weights};
    const GridKind& grid = *GridKind::of(kinds.at(kind));
    const WorkoutTable& log = grid.log;
    schedule(QString::fromLatin1(grid.schedule.table), 5, kDay);
    // Two exercises the day before, at a second past seven for the weights.
    const QString logged = kind == 2 ? QStringLiteral("07:00:25") : QStringLiteral("07:00:00");
    for (const char* exercise : {"Squat", "Lunge"}) {
        // Table and column names can't be bound as values, so they are put into the text: the
        // first arg call fills %1 to %8 and the second the remaining %9. Only date, time and
        // exercise are bound.
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9) "
                                 "VALUES (5, 5, 'Strength', 'Spring', 'Legs', ?, ?, ?)")
                      .arg(log.table, log.user, log.userAgain, log.type, log.program, log.name, log.date, log.time)
                      .arg(log.exerciseColumns.front()),
                  {kDay.addDays(-1).toString(Qt::ISODate), logged, exercise});
    }
    const CompletedKind& completed = CompletedKind::of(kinds.at(kind));
    QString exerciseColumn;
    // The work table may name its columns differently from the log, so the column copied from the
    // log's exercise column is looked up here and its target name used in the queries below.
    for (const CopiedColumn& column : completed.columns) {
        if (qstrcmp(column.source, log.exerciseColumns.front()) == 0) {
            exerciseColumn = QString::fromLatin1(column.target);
        }
    }
    // The table is read at the moment of the call, and in rowid order, so the exercises come back
    // in the order they were inserted.
    const auto copied = [&] {
        QStringList exercises;
        Sql::Query rows =
            Sql::exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(exerciseColumn, completed.workTable));
        while (rows.next()) {
            exercises << rows.value(0).toString();
        }
        return exercises;
    };
    // The connection's own work table, which the copy fills, holds an earlier row.
    Sql::ownWorkTable(QLatin1String(completed.workTable));
    // This row shows what the copy did with the old contents: a finished copy replaces it, and a
    // cancelled one has to leave it in place.
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Earlier')").arg(completed.workTable, exerciseColumn));
    if (!failure.isEmpty()) {
        // The count is taken before each insert. Once the old row has been cleared, Squat meets an
        // empty table and goes in; Lunge finds one row there and is refused, which puts the
        // failure in the middle of the copy.
        Sql::exec(QStringLiteral("CREATE TEMP TRIGGER fail_midway BEFORE INSERT ON %1 WHEN (SELECT count(*) "
                                 "FROM %1) >= 1 BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                      .arg(completed.workTable));
        // The trigger is dropped before the answer is given, since otherwise a Retry would meet
        // the same refusal again. A prompt of another kind fails the test, but qFail doesn't leave
        // the function, so an answer is still returned.
        Prompts::setBackend([failure](const PromptRequest& request) {
            if (request.kind != PromptKind::Warning) {
                QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: ") + request.text), __FILE__, __LINE__);
            }
            Sql::exec(QStringLiteral("DROP TRIGGER fail_midway"));
            return failure == QLatin1String("retry") ? PromptAnswer::Retry : PromptAnswer::Cancel;
        });
    }

    frmReportOptions* window = openSheetOptions();
    Testing::child<QTimeEdit>(window, QStringLiteral("dtWorkOutTime"))->setTime(QTime(7, 30));
    clickOption(window, kind, choice);
    // The picked workout is passed after the click because clicking an option empties its kind's
    // label. The time keeps its seconds, so the weights copy has to find the workout logged at
    // 07:00:25.
    if (choice == 1) {
        window->PassBackLookups(QString::fromLatin1(WorkSheetOptions::kinds().at(kind).word), QStringLiteral("Legs"),
                                QLocale().toString(kDay.addDays(-1), QLocale::ShortFormat),
                                QLocale().toString(QTime::fromString(logged), QStringLiteral("hh:mm:ss AP")));
    }
    QTest::mouseClick(Testing::child<QToolButton>(window, QStringLiteral("imgNew")), Qt::LeftButton);
    Testing::refuseUnexpectedPrompts();

    QCOMPARE(prints().size(), 1);
    QCOMPARE(prints().constFirst().switches, switches);
    // After Cancel the old row is back and Squat is gone, so the copy was undone as a whole. After
    // Retry there must be two rows and not a second Squat from the first attempt.
    const QStringList expected =
        failure == QLatin1String("cancel") ? QStringList{"Earlier"} : QStringList{"Squat", "Lunge"};
    QCOMPARE(copied(), expected);
    QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    // A failure shows a single message, and the sheet is printed all the same; a cancelled copy
    // only loses its completed workout switch.
    QCOMPARE(messagesShown().size(), failure.isEmpty() ? 0 : 1);
}

// Nothing at the chosen date and time, or in the range: the message, "Ready", and nothing printed.
void TestWorkSheetWindows::viewWorksheetOnAnEmptyDayPrintsNothing()
{
    schedule(QStringLiteral("WorkOutSchedule"), 5, kDay, QStringLiteral("07:30:00"));
    // The time is left as the window opens it, so the workout at 07:30 doesn't match although it
    // is on the right day.
    frmReportOptions* window = openSheetOptions(); // at 12:00 AM
    Prompts::queueAnswers({PromptAnswer::Ok});
    window->mnuShow_Click();
    QCOMPARE(messagesShown(), QStringList{kNothingOnThisDay});
    QCOMPARE(window->statusText(), QStringLiteral("Ready"));

    // A range whose first day comes after its last.
    Testing::child<QCheckBox>(window, QStringLiteral("chkDateRange"))->setChecked(true);
    Testing::child<QDateEdit>(window, QStringLiteral("dtTo"))->setDate(kDay.addDays(-1));
    Prompts::queueAnswers({PromptAnswer::Ok});
    window->mnuShow_Click();
    // The prompt log keeps growing through the test, so 2 means one message from the single day
    // and one from the reversed range.
    QCOMPARE(messagesShown().size(), 2);
    QCOMPARE(prints().size(), 0);

    // A print that failed says neither "Ready" nor that nothing was found.
    Testing::child<QDateEdit>(window, QStringLiteral("dtTo"))->setDate(kDay);
    // The range is now the single day with its workout, so there are rows to print and only the
    // print itself fails. No reply is queued, as no message is expected, and the count below stays
    // at 2.
    failNextPrint() = true;
    window->mnuShow_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Loading report. "));
    QCOMPARE(messagesShown().size(), 2);
}
