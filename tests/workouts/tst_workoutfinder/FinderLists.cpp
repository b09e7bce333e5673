// What each of the twelve modes lists: one line per workout, as stored, in columns that show every
// field whole, and nothing of another mode or of a failed listing.
#include "TestWorkoutFinder.h"

#include "frmFindWorkout.h"
#include "logic/WorkoutFinder.h"
#include "logic/WorkoutFinderModel.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTreeView>

namespace {

// This user has logged the same weights workouts as user 7, so a listing that left out the user
// would show too many lines.
constexpr qint32 kOtherUser = 8;

// Gives the workout each line carries in its first column, in list order. The tests use it to
// check the stored key apart from the text shown, which is trimmed and put into the locale's form.
QList<WorkoutFinder::ListedWorkout> workoutsOf(const frmFindWorkout* window)
{
    const QAbstractItemModel* lines = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"))->model();
    QList<WorkoutFinder::ListedWorkout> workouts;
    for (int row = 0; row < lines->rowCount(); ++row) {
        workouts << lines->index(row, 0).data(frmFindWorkout::WorkoutRole).value<WorkoutFinder::ListedWorkout>();
    }
    return workouts;
}

} // namespace

// The modes
void TestWorkoutFinder::eachModeListsItsWorkoutsOncePerWorkout_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("caption");
    const QString today = QStringLiteral("The following workout has been scheduled for today. ");
    const QString scheduled = QStringLiteral("The following workouts have been scheduled. ");
    const QString completed = QStringLiteral("The following workouts have been completed. ");
    const QString toExport = QStringLiteral("Double click a workout you want to export. ");
    // The modes for today set no caption. This is the title of a newly opened window, so these
    // rows need to start without one: a window that is already open would keep the caption of its
    // previous mode.
    const QString fresh = QStringLiteral("Select Workout");
    const QString scheduledCaption = QStringLiteral("Scheduled Workouts Lookup");
    const QString completedCaption = QStringLiteral("Completed Workouts Lookup");
    const QString exportCaption = QStringLiteral("Export Completed Workouts");
    // Today's workouts by time: a row without a time gives no line.
    const QStringList todaysWeights{"Strength\tSpring Base\tMorning Lift\t3/5/24\t07:00 AM",
                                    "Strength\tSpring Base\tEvening Lift\t3/5/24\t06:00 PM"};
    // Every occurrence by date and time: a row without an occurrence number gives no line.
    const QStringList allWeights{"Strength\tSpring Base\tNo Time\t3/5/24\t", todaysWeights.at(0), todaysWeights.at(1),
                                 "Power\tSpring Base\tDay C\t3/7/24\t07:00 AM"};
    // Rows without a number count as number 0: first they give no line, after others one.
    const QStringList loggedWeights{
        "Strength\tSpring Base\tDay A\t3/2/24\t07:00 AM", "Strength\tSpring Base\tDay B\t3/2/24\t07:00 AM",
        "Strength\tSpring Base\tNo Id Later\t3/3/24\t08:00 AM", "Strength\tSpring Base\tNo Time Logged\t3/4/24\t"};
    // Completed and Export read the same log, so their rows share one list of lines and differ in
    // status and caption.
    const QStringList loggedCardio{"Endurance\tSpring Base\tIntervals\t3/1/24\t10:00 AM"};
    // The scheduled routine keeps its name's blanks; a logged one's name is trimmed.
    const QStringList stretching{"Flexibility\tSpring Base\tStretch A  \t3/5/24\t08:00 AM"};
    const QStringList loggedStretching{"Flexibility\tSpring Base\tStretch B\t3/1/24\t07:30 PM"};
    QTest::newRow("Weights") << "Weights" << todaysWeights << today << fresh;
    QTest::newRow("All Weights") << "All Weights" << allWeights << scheduled << scheduledCaption;
    QTest::newRow("Completed Weights") << "Completed Weights" << loggedWeights << completed << completedCaption;
    QTest::newRow("Export Weights") << "Export Weights" << loggedWeights << toExport << exportCaption;
    // The only cardio workout in the schedule is on 9 March, and today is 5 March. The list is
    // empty, yet the status is still the one of the mode.
    QTest::newRow("Cardio") << "Cardio" << QStringList() << today << fresh;
    QTest::newRow("All Cardio") << "All Cardio" << QStringList{"Endurance\tSpring Base\tLong Ride\t3/9/24\t06:30 AM"}
                                << scheduled << scheduledCaption;
    QTest::newRow("Completed Cardio") << "Completed Cardio" << loggedCardio << completed << completedCaption;
    QTest::newRow("Export Cardio") << "Export Cardio" << loggedCardio << toExport << exportCaption;
    // The one routine in the schedule falls on today, so Stretching and All Stretching give the
    // same line.
    QTest::newRow("Stretching") << "Stretching" << stretching << today << fresh;
    QTest::newRow("All Stretching") << "All Stretching" << stretching << scheduled << scheduledCaption;
    QTest::newRow("Completed Stretching")
        << "Completed Stretching" << loggedStretching << completed << completedCaption;
    QTest::newRow("Export Stretching") << "Export Stretching" << loggedStretching << toExport << exportCaption;
}

// Compares the window's list with the expected lines, then builds the same lines straight from the
// database. No locale is set here: texts such as 3/5/24 need the default locale to be month first
// when the test starts.
void TestWorkoutFinder::eachModeListsItsWorkoutsOncePerWorkout()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, lines);
    QFETCH(QString, status);
    QFETCH(QString, caption);
    frmFindWorkout* window = openFinder(mode);
    QVERIFY(window->isVisible());
    QCOMPARE(linesOf(window), lines);
    QCOMPARE(window->statusText(), status);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->workoutType(), mode);
    // The user is not among the columns shown, so it is checked in the key. An empty list passes
    // with nothing to check.
    for (const WorkoutFinder::ListedWorkout& workout : workoutsOf(window)) {
        QCOMPARE(workout.key.user, kUser);
    }
    // The same table, without a window.
    const WorkoutFinder::Lines listedLines =
        WorkoutFinder::lines(Database::connection(), *WorkoutFinder::find(mode), kUser, kToday);
    // Joined by tabs as linesOf() joins them, so both ways of listing can be held against the same
    // expected lines.
    QStringList listed;
    for (qsizetype line = 0; line < listedLines.size(); ++line) {
        listed << listedLines.fields(line, SystemFormats::ListedForms()).join(QLatin1Char('\t'));
    }
    QCOMPARE(listed, lines);
}

// The list shows this routine as Stretch B at 07:30 PM. The workout behind the line has to keep
// the blanks around the name and a real date and time, since the trimmed name no longer equals the
// stored one.
void TestWorkoutFinder::linesCarryTheWorkoutAsStored()
{
    const WorkoutFinder::Lines lines = WorkoutFinder::lines(
        Database::connection(), *WorkoutFinder::find(QStringLiteral("Completed Stretching")), kUser, kToday);
    QCOMPARE(lines.size(), 1);
    const WorkoutFinder::ListedWorkout workout = lines.workout(0);
    // WorkoutNames takes the program first and the type second, while the list shows the type
    // first.
    QCOMPARE(workout.key.names, (WorkoutNames{"Spring Base", "Flexibility", " Stretch B "}));
    QCOMPARE(workout.key.date, QDate(2024, 3, 1));
    QCOMPARE(workout.key.time, QTime(19, 30));
    QCOMPARE(workout.number, 81);
    // Another user's identical workouts are theirs alone.
    QCOMPARE(linesOf(openFinder(QStringLiteral("Completed Weights"), {}, kOtherUser)).size(), 4);
    // Opening the finder for the other user leaves that window as the open instance, so these are
    // the four lines just counted.
    for (const WorkoutFinder::ListedWorkout& listed : workoutsOf(frmFindWorkout::openInstance())) {
        QCOMPARE(listed.key.user, kOtherUser);
    }
}

void TestWorkoutFinder::columnsAreMeasuredOverEveryShapeOfTheirFields_data()
{
    // Month first, dates come in several shapes: 3/5/24, 3/15/24, 12/5/23 and 12/25/23. Day first
    // they are padded, as in 05.03.24, and dates of these years share one shape.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("month first") << kUnitedStates;
    QTest::newRow("day first") << kGermany;
}

// The list sizes a column by a few of its fields: with every digit taken alike, they hold every
// shape of the column's fields.
void TestWorkoutFinder::columnsAreMeasuredOverEveryShapeOfTheirFields()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // Names differ in length, repeat, and have outer blanks that a completed workout's line does
    // not show. The times include an empty one and one that is not in the stored form, which need
    // a place among the samples too.
    const QStringList names{" Day A ", "Day A", "A Much Longer Workout Name", "Day A"};
    const QStringList times{"07:00:00", "18:30:00", "", "7 pm"};
    // The lines are filled by hand, without the database, so the test can have many more shapes
    // than the fixture's tables hold.
    WorkoutFinder::Lines lines(*WorkoutFinder::find(QStringLiteral("Completed Weights")), kUser);
    const auto add = [&lines](const QString& name, const QString& date, const QString& time) {
        lines.add(1, QStringLiteral("Strength"), QStringLiteral("Spring Base"), name, date, time);
    };
    // 800 days from 1 January 2023 reach 10 March 2025, which takes in each length of day and
    // month. The name changes daily and the time weekly, so all sixteen pairs occur: day 10 has
    // the name at 2 and, as 10 / 7 is 1, the time 18:30:00.
    for (int day = 0; day < 800; ++day) {
        add(names.at(day % names.size()), QDate(2023, 1, 1).addDays(day).toString(Qt::ISODate),
            times.at(day / 7 % times.size()));
    }
    // A year of three digits, and a stored text that is no date.
    add(names.constFirst(), QStringLiteral("0999-12-31"), times.constFirst());
    add(names.constFirst(), QStringLiteral("some day"), times.constFirst());
    WorkoutFinder::LineModel model;
    model.setLines(lines);
    // Turns each digit into 0, so 3/15/24 becomes 0/00/00 and equals 4/20/25. The text is taken by
    // value, which leaves the caller's string alone.
    const auto shape = [](QString text) {
        std::replace_if(
            text.begin(), text.end(), [](QChar c) { return c.isDigit(); }, QLatin1Char('0'));
        return text;
    };
    for (int column = 0; column < WorkoutFinder::ColumnCount; ++column) {
        // Sets drop repeats, so hundreds of rows come down to the few distinct shapes of the
        // column.
        QSet<QString> every;
        for (int row = 0; row < model.rowCount(); ++row) {
            every << shape(model.text(row, WorkoutFinder::Column(column)));
        }
        QSet<QString> sampled;
        for (const QString& text : model.widthSamples(WorkoutFinder::Column(column))) {
            sampled << shape(text);
        }
        // Equality works both ways: a shape missing from the samples could leave a field cut off,
        // and one too many would size the column by a text that no line shows.
        QCOMPARE(sampled, every);
    }
}

// Every field of every line shows whole in its column as the list's font draws it: the desktop's
// font when the list opens, and a larger one the desktop changes to while it is open.
void TestWorkoutFinder::everyFieldShowsWholeInTheListsFont_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("month first") << kUnitedStates;
    QTest::newRow("day first") << kGermany;
}

void TestWorkoutFinder::everyFieldShowsWholeInTheListsFont()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    frmFindWorkout* window = openFinder(QStringLiteral("All Weights"));
    auto* list = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"));
    // The font belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QFont desktop = QApplication::font();
    // Lists the fields that are wider than their column, with the width they were given. Font,
    // margin and widths are read anew on each call, so the same check serves before and after the
    // font changes.
    const auto cut = [list] {
        const QFontMetrics metrics(list->font());
        // Qt's item delegate leaves the focus frame margin and one more pixel on either side of
        // the text. With a margin of 2 that makes 2 * (2 + 1) = 6 pixels a column needs beyond its
        // text.
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        QStringList cut;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            for (int column = 0; column < list->model()->columnCount(); ++column) {
                const QString text = list->model()->index(row, column).data().toString();
                if (metrics.horizontalAdvance(text) + margin > list->columnWidth(column)) {
                    cut << QStringLiteral("\"%1\" in %2").arg(text).arg(list->columnWidth(column));
                }
            }
        }
        return cut;
    };
    const QStringList faults = cut();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QFont larger = desktop;
    // This needs a desktop font sized in points; for one sized in pixels, Qt gives a point size of
    // -1.
    larger.setPointSizeF(desktop.pointSizeF() * 1.6);
    QApplication::setFont(larger);
    // The new font reaches the list through events, so both checks keep trying for a while. The
    // font is awaited first: before it arrives, the old widths still fit the old font and the
    // check for cut fields would pass too early.
    QTRY_COMPARE(list->font().pointSizeF(), larger.pointSizeF());
    QTRY_VERIFY2(cut().isEmpty(), qPrintable(cut().join(QStringLiteral("; "))));
    QApplication::setFont(desktop);
}

void TestWorkoutFinder::eitherDateOrderListsTheSameWorkouts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<QDate>>("dates");
    const QList<QDate> today{kToday, kToday};
    // All these days are 12 or less, so reading them in the wrong order would give another valid
    // date, 2 March turning into 3 February, and not an error that is easy to notice.
    const QList<QDate> logged{{2024, 3, 2}, {2024, 3, 2}, {2024, 3, 3}, {2024, 3, 4}};
    // The date follows the locale, but the time keeps the twelve-hour form here too: 18:00 is
    // 06:00 PM beside 05.03.24.
    QTest::newRow("day first, today") << kGermany << "Weights"
                                      << QStringList{"Strength\tSpring Base\tMorning Lift\t05.03.24\t07:00 AM",
                                                     "Strength\tSpring Base\tEvening Lift\t05.03.24\t06:00 PM"}
                                      << today;
    QTest::newRow("month first, today") << kUnitedStates << "Weights"
                                        << QStringList{"Strength\tSpring Base\tMorning Lift\t3/5/24\t07:00 AM",
                                                       "Strength\tSpring Base\tEvening Lift\t3/5/24\t06:00 PM"}
                                        << today;
    QTest::newRow("day first, completed") << kGermany << "Completed Weights"
                                          << QStringList{"Strength\tSpring Base\tDay A\t02.03.24\t07:00 AM",
                                                         "Strength\tSpring Base\tDay B\t02.03.24\t07:00 AM",
                                                         "Strength\tSpring Base\tNo Id Later\t03.03.24\t08:00 AM",
                                                         "Strength\tSpring Base\tNo Time Logged\t04.03.24\t"}
                                          << logged;
    // Dates and times in the locale's own digits and order, beside one another.
    QTest::newRow("year first, Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "Weights"
                                          << QStringList{"Strength\tSpring Base\tMorning Lift\t2024/03/05\t07:00 午前",
                                                         "Strength\tSpring Base\tEvening Lift\t2024/03/05\t06:00 午後"}
                                          << today;
    // Persian and Egyptian Arabic may write numbers with digits other than 0 to 9. The expected
    // date and time are formed by QLocale itself, so they follow the locale data of the Qt in use.
    for (const QLocale& ownDigits :
         {QLocale(QLocale::Persian, QLocale::Iran), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        const QString date = ownDigits.toString(kToday, QLocale::ShortFormat);
        QTest::addRow("digits of its own, %s", qPrintable(ownDigits.name()))
            << ownDigits << "Weights"
            << QStringList{QStringLiteral("Strength\tSpring Base\tMorning Lift\t%1\t%2")
                               .arg(date, ownDigits.toString(QTime(7, 0), QStringLiteral("hh:mm AP"))),
                           QStringLiteral("Strength\tSpring Base\tEvening Lift\t%1\t%2")
                               .arg(date, ownDigits.toString(QTime(18, 0), QStringLiteral("hh:mm AP")))}
            << today;
    }
}

void TestWorkoutFinder::eitherDateOrderListsTheSameWorkouts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, mode);
    QFETCH(QStringList, lines);
    QFETCH(QList<QDate>, dates);
    // Has to come before the finder opens, since the lines take their form from the default
    // locale.
    QLocale::setDefault(locale);
    frmFindWorkout* window = openFinder(mode);
    const QStringList listed = linesOf(window);
    QCOMPARE(listed, lines);
    // No Latin digit among the locale's own.
    if (locale.zeroDigit() != QLatin1String("0")) {
        // Finds a field left in Latin digits, such as a time beside a date in the locale's own. It
        // is run over whole lines, so the workouts' type, program and name must have no digits
        // themselves.
        static const QRegularExpression latin(QStringLiteral("[0-9]"));
        for (const QString& line : listed) {
            QVERIFY2(!line.contains(latin), qPrintable(line));
        }
    }
    // The dates come from the keys, not from the shown text, so they have to be the same whatever
    // the locale made of that text.
    QList<QDate> carried;
    for (const WorkoutFinder::ListedWorkout& workout : workoutsOf(window)) {
        carried << workout.key.date;
    }
    QCOMPARE(carried, dates);
}

// One window serves all the calls: openFinder() gives back the same pointer while it is open, and
// each known mode replaces the lines of the one before.
void TestWorkoutFinder::eachCallListsOnlyItsOwnMode()
{
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
    QCOMPARE(linesOf(window).size(), 4);
    // Nothing of cardio is scheduled today: the weights lines are gone, the caption stays.
    QCOMPARE(openFinder(QStringLiteral("Cardio")), window);
    QVERIFY(linesOf(window).isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral("Completed Workouts Lookup"));
    QCOMPARE(openFinder(QStringLiteral("All Cardio")), window);
    QCOMPARE(linesOf(window), QStringList{"Endurance\tSpring Base\tLong Ride\t3/9/24\t06:30 AM"});

    // A word that names no mode is kept, and lists nothing in place of what is listed.
    openFinder(QStringLiteral("cardio"), QStringLiteral("Delete"));
    // Modes are matched by case, so "cardio" is not "Cardio". The word and the message are taken
    // over, while lines, caption and status stay those of All Cardio.
    QCOMPARE(window->workoutType(), QStringLiteral("cardio"));
    QCOMPARE(window->message(), QStringLiteral("Delete"));
    QCOMPARE(linesOf(window), QStringList{"Endurance\tSpring Base\tLong Ride\t3/9/24\t06:30 AM"});
    QCOMPARE(window->windowTitle(), QStringLiteral("Scheduled Workouts Lookup"));
    QCOMPARE(window->statusText(), QStringLiteral("The following workouts have been scheduled. "));
}

void TestWorkoutFinder::listingThatFailsListsNothingOfItsMode()
{
    // A QPointer turns null if the window is destroyed, for instance by the close further down, so
    // it never dangles.
    QPointer<frmFindWorkout> window = openFinder(QStringLiteral("Completed Weights"));
    // With the table renamed, the query for completed cardio fails, while the weights lines listed
    // before are still in the window.
    Sql::exec(QStringLiteral("ALTER TABLE CardioLog RENAME TO CardioLog_Away"));
    Prompts::queueAnswers({PromptAnswer::Cancel});
    QCOMPARE(openFinder(QStringLiteral("Completed Cardio")), window);
    QVERIFY(Prompts::log().last().text.contains(QStringLiteral("LoadTodaysSchedule")));
    QVERIFY(window->isVisible());
    // The weights lines must not stay: the window already names the new mode, and lines of the old
    // one would pass for cardio workouts.
    QVERIFY(linesOf(window).isEmpty());
    QCOMPARE(window->workoutType(), QStringLiteral("Completed Cardio"));

    // Without an open window, none opens.
    window->close();
    // Each failed listing asks again, so the second one needs an answer of its own.
    Prompts::queueAnswers({PromptAnswer::Cancel});
    QVERIFY(openFinder(QStringLiteral("Completed Cardio")) == nullptr);
    QVERIFY(frmFindWorkout::openInstance() == nullptr);
    // Once the table is back, the same call opens a window and lists the workout, so the failure
    // leaves nothing behind that blocks later calls.
    Sql::exec(QStringLiteral("ALTER TABLE CardioLog_Away RENAME TO CardioLog"));
    QCOMPARE(linesOf(openFinder(QStringLiteral("Completed Cardio"))).size(), 1);
}

// An empty message stands for editing, "Delete" for deleting. The message is the one thing that
// may differ between the two.
void TestWorkoutFinder::editAndDeleteListTheSameLines()
{
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
    // Lines, caption and status are copied before the second call because that call reuses this
    // window and lists into it again.
    const QStringList lines = linesOf(window);
    const QString caption = window->windowTitle();
    const QString status = window->statusText();
    QVERIFY(window->message().isEmpty());
    openFinder(QStringLiteral("Completed Weights"), QStringLiteral("Delete"));
    QCOMPARE(linesOf(window), lines);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->statusText(), status);
    QCOMPARE(window->message(), QStringLiteral("Delete"));
}
