// The lists of completed and scheduled workouts: one line per workout, grouped by date and time as
// each list groups them, only the user's own; the work table rebuilt whole; the filter passing
// exactly the workouts its criteria name.
#include "CompletedFixture.h"
#include "TestSupport.h"

#include "worksheets/logic/CompletedWorkouts.h"

#include "core/Database.h"

#include <QTest>

using namespace Korvane;
using namespace Korvane::Testing;
namespace CW = Korvane::CompletedWorkouts;

namespace {

// The user whose logs and schedule the lists are read for, passed explicitly because no one signs
// in here.
constexpr qint32 kDana = 5;

// Keeps the separators as empty strings, so a comparison checks where they stand as well as the
// workouts.
QStringList texts(const QList<CW::Line>& lines)
{
    QStringList found;
    for (const CW::Line& line : lines) {
        found << line.text;
    }
    return found;
}

// A workout as "date time order".
QString moment(const CW::Workout& workout)
{
    // Uses the stored values, not the display form, for example "2004-01-15 19:05:00 3". The order
    // number tells apart workouts that share a date and time.
    return QStringLiteral("%1 %2 %3").arg(workout.date, workout.time).arg(workout.order);
}

QStringList moments(const QList<CW::Workout>& workouts)
{
    QStringList found;
    for (const CW::Workout& workout : workouts) {
        found << moment(workout);
    }
    return found;
}

// Reads the table in the order its rows were inserted, one text per row with its six columns
// joined by bars, so both content and order of a rebuild can be compared.
QStringList workTable()
{
    QStringList rows;
    Sql::Query query = Sql::exec(QStringLiteral(
        "SELECT Workout_Type, Workout_Program, Workout_WorkOut, WorkOut_Date, WorkOut_Time, WorkOut_Order "
        "FROM WorkoutResults_Workfile ORDER BY rowid"));
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < 6; ++column) {
            row << query.value(column).toString();
        }
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// Tests the logic without windows. fromLogs(), fromLog() and scheduledOn() each rebuild the work
// table and return the same workouts; passing() narrows such a list and lines() turns it into
// display texts with separators. init() gives every test a fresh database, so the counts below
// depend on the fixture alone.
class TestCompletedWorkouts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_sandbox = std::make_unique<Sandbox>();
        addCompletedWorkouts();
    }
    void cleanup() { m_sandbox.reset(); }

    void fullListGroupsEveryDateAndTime()
    {
        // A leftover row for the rebuild to clear. Were it kept, the table would count eight rows
        // instead of seven.
        Sql::exec(QStringLiteral("INSERT INTO WorkoutResults_Workfile (Workout_Type) VALUES ('left over')"));
        const QList<CW::Workout> workouts = CW::fromLogs(Database::connection(), kDana);
        // Groups are formed by date and time together: the two workouts of 20 January stand apart,
        // while the three of 15 January at 7:05 PM share one group, ordered Flex, Endurance,
        // Circuit.
        const QStringList expected{
            QString(),
            line("Flex", "Spring", "Day A", "2004-01-05", "06:30 AM"),
            QString(),
            line("Flex", "Spring", "Reach", "2004-01-15", "07:05 PM"),
            line("Endurance", "Winter's Base", "Ride", "2004-01-15", "07:05 PM"),
            line("Circuit", "Spring", "Day A", "2004-01-15", "07:05 PM"),
            QString(),
            line("Endurance", "Winter's Base", "Ride", "2004-01-20", "07:30 AM"),
            QString(),
            line("Circuit", "Spring", "Day B", "2004-01-20", "06:00 PM"),
            QString(),
            line("Circuit", "Spring", "Day A", "2004-01-22", "07:05 PM"),
        };
        QCOMPARE(texts(CW::lines(workouts, CW::Separators::BeforeEachGroup, CW::TimeForm::Minutes)), expected);
        // The table holds the same workouts and nothing of an earlier fill; a second rebuild is the same.
        const QStringList table = workTable();
        QCOMPARE(table.size(), 7);
        // The table stores an ISO date and a 24-hour time, where the line shows 07:05 PM. The
        // separators are not rows of it, so index 3 is the fourth workout.
        QCOMPARE(table.at(3), QStringLiteral("Circuit|Spring|Day A|2004-01-15|19:05:00|3"));
        QCOMPARE(CW::fromLogs(Database::connection(), kDana), workouts);
        QCOMPARE(workTable(), table);
    }

    // The source is either the name of a log or an ISO date, and the test picks the function to
    // call from that.
    void pickerLists_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("weights log, no separators")
            << "Weights"
            << QStringList{line("Circuit", "Spring", "Day A", "2004-01-15", "07:05 PM"),
                           line("Circuit", "Spring", "Day B", "2004-01-20", "06:00 PM"),
                           line("Circuit", "Spring", "Day A", "2004-01-22", "07:05 PM")};
        QTest::newRow("cardio log, morning first")
            << "Cardio"
            << QStringList{line("Endurance", "Winter's Base", "Ride", "2004-01-15", "07:05 PM"),
                           line("Endurance", "Winter's Base", "Ride", "2004-01-20", "07:30 AM")};
        // The name of a log is matched by case, unlike the type in a filter, where "circuit" finds
        // Circuit. An unknown name gives an empty list, not an error.
        QTest::newRow("a word of no kind") << "weights" << QStringList{};
        // Separators stand only between groups here, so there is no empty line at the top. The two
        // workouts at 7:30 AM share a group, Endurance before Circuit.
        QTest::newRow("scheduled day, separators between")
            << "2004-02-02"
            << QStringList{line("Endurance", "Spring", "Ride", "2004-02-02", "07:30 AM"),
                           line("Circuit", "Spring", "Morning", "2004-02-02", "07:30 AM"), QString(),
                           line("Circuit", "Spring", "Evening", "2004-02-02", "06:00 PM")};
        QTest::newRow("a day without workouts") << "2004-02-03" << QStringList{};
    }
    void pickerLists()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, expected);
        // A word such as "Cardio" gives an invalid date, which sends the row to fromLog() without
        // separators.
        const QDate day = QDate::fromString(source, Qt::ISODate);
        const QList<CW::Workout> workouts = day.isValid() ? CW::scheduledOn(Database::connection(), kDana, day)
                                                          : CW::fromLog(Database::connection(), kDana, source);
        const CW::Separators separators = day.isValid() ? CW::Separators::BetweenGroups : CW::Separators::None;
        QCOMPARE(texts(CW::lines(workouts, separators, CW::TimeForm::Minutes)), expected);
        // The picker's rebuild leaves its own workouts in the table, and none when its list is
        // empty.
        QCOMPARE(workTable().size(), workouts.size());
    }

    // The form with seconds also drops the hour's leading zero: 07:05 PM becomes 7:05:00 PM. A
    // text written in one form is not found in a list shown in the other.
    void filteredLinesShowSeconds()
    {
        const QList<CW::Workout> workouts = CW::fromLogs(Database::connection(), kDana);
        const QStringList listed = texts(CW::lines(workouts, CW::Separators::BeforeEachGroup, CW::TimeForm::Seconds));
        QVERIFY(listed.contains(line("Circuit", "Spring", "Day A", "2004-01-22", "7:05:00 PM")));
        QVERIFY(listed.contains(line("Flex", "Spring", "Day A", "2004-01-05", "6:30:00 AM")));
    }

    void filterPassesExactlyItsRows_data()
    {
        // Kinds are 1 by all, 2 by type, 3 by program and 4 by workout. Options are 0 no limit, 1
        // time, 2 date, 3 date and time, and 4 a range of dates.
        QTest::addColumn<double>("kind");
        QTest::addColumn<double>("option");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("names"); // type, program, workout
        QTest::addColumn<QStringList>("expected");
        const QDate none;
        const QTime noTime;
        // Both ends of the range count: the Ride of 20 January passes although that is the To
        // date.
        QTest::newRow("by program, date range, an apostrophe")
            << 3.0 << 4.0 << noTime << QDate(2004, 1, 5) << QDate(2004, 1, 20) << QStringList{"", "Winter's Base", ""}
            << QStringList{"2004-01-15 19:05:00 2", "2004-01-20 07:30:00 2"};
        // "By All" takes the from date and every later one; the other kinds that date alone.
        QTest::newRow("by all, date and time: that date and later ones")
            << 1.0 << 3.0 << QTime(19, 5) << QDate(2004, 1, 15) << none << QStringList{"circuit", "Spring", "Day A"}
            << QStringList{"2004-01-15 19:05:00 3", "2004-01-22 19:05:00 3"};
        // Something was done at 18:00, but it was Day B. All the criteria must hold for the same
        // workout, so nothing passes.
        QTest::newRow("by all, date and time: not another time")
            << 1.0 << 3.0 << QTime(18, 0) << QDate(2004, 1, 15) << none << QStringList{"Circuit", "Spring", "Day A"}
            << QStringList{};
        // The time is compared on any date. Day A exists in two types, and the Circuit ones at
        // 19:05 drop out by their time.
        QTest::newRow("by workout, time") << 4.0 << 1.0 << QTime(6, 30) << none << none << QStringList{"", "", "Day A"}
                                          << QStringList{"2004-01-05 06:30:00 1"};
        QTest::newRow("by type, no time")
            << 2.0 << 0.0 << noTime << none << none << QStringList{"Circuit", "", ""}
            << QStringList{"2004-01-15 19:05:00 3", "2004-01-20 18:00:00 3", "2004-01-22 19:05:00 3"};
        QTest::newRow("by all, date: that date and later ones")
            << 1.0 << 2.0 << noTime << QDate(2004, 1, 15) << none << QStringList{"Circuit", "Spring", "Day A"}
            << QStringList{"2004-01-15 19:05:00 3", "2004-01-22 19:05:00 3"};
        // The same date by type leaves out the Circuit workouts of 20 and 22 January, which the
        // row above would not drop for their date.
        QTest::newRow("by type, date: that date only")
            << 2.0 << 2.0 << noTime << QDate(2004, 1, 15) << none << QStringList{"Circuit", "", ""}
            << QStringList{"2004-01-15 19:05:00 3"};
        // Spring has workouts between the 5th and the 20th, so the empty result shows that
        // reversed dates are not swapped.
        QTest::newRow("range backwards passes nothing")
            << 3.0 << 4.0 << noTime << QDate(2004, 1, 20) << QDate(2004, 1, 5) << QStringList{"", "Spring", ""}
            << QStringList{};
        QTest::newRow("an empty name passes nothing")
            << 4.0 << 0.0 << noTime << none << none << QStringList{"", "", ""} << QStringList{};
    }
    void filterPassesExactlyItsRows()
    {
        QFETCH(double, kind);
        QFETCH(double, option);
        QFETCH(QTime, time);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        const QList<CW::Workout> workouts = CW::fromLogs(Database::connection(), kDana);
        // Filled by position, so a field added or moved in CW::Filter shifts the meaning of these
        // values.
        const CW::Filter filter{kind, option, time, from, to, names.at(0), names.at(1), names.at(2)};
        QVERIFY(CW::filters(filter));
        // Compares the order too: the workouts that pass keep the sequence they had in the full
        // list.
        QCOMPARE(moments(CW::passing(workouts, filter)), expected);
    }

    // The kind is a floating-point number. 0 and 5 lie just outside the four kinds, and 2.5 shows
    // that a fraction is not rounded or cut to a valid one.
    void filterOfNoKindFiltersNothing_data()
    {
        QTest::addColumn<double>("kind");
        QTest::newRow("0") << 0.0;
        QTest::newRow("5") << 5.0;
        QTest::newRow("a fraction") << 2.5;
    }
    void filterOfNoKindFiltersNothing()
    {
        QFETCH(double, kind);
        const CW::Filter filter{kind, 0, {}, {}, {}, QStringLiteral("Nothing"), {}, {}};
        QVERIFY(!CW::filters(filter));
    }

    // Names appear once each, in the order first met in the list, not alphabetically. Day A comes
    // once although both Flex and Circuit have it.
    void filterNamesAreTheListsOwn()
    {
        const CW::Names names = CW::namesOf(CW::fromLogs(Database::connection(), kDana));
        QCOMPARE(names.types, (QStringList{"Flex", "Endurance", "Circuit"}));
        QCOMPARE(names.programs, (QStringList{"Spring", "Winter's Base"}));
        QCOMPARE(names.workouts, (QStringList{"Day A", "Reach", "Ride", "Day B"}));
    }

    // The trigger refuses order 1, which the Flex workouts carry. The scheduled day has orders 2
    // and 3 and fills the table with three rows; the stretching log then fails on its first
    // insert. Finding three rows afterwards shows that the clearing was undone along with the
    // failed fill.
    void failedRebuildKeepsTheTable()
    {
        Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON WorkoutResults_Workfile "
                                 "WHEN NEW.WorkOut_Order = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY(appErrorOf([] { CW::scheduledOn(Database::connection(), kDana, QDate(2004, 2, 2)); }) == 0);
        QVERIFY(appErrorOf([] { CW::fromLog(Database::connection(), kDana, QStringLiteral("Stretching")); }) != 0);
        QCOMPARE(workTable().size(), 3);
    }

private:
    std::unique_ptr<Sandbox> m_sandbox;
};

// No widget is created here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestCompletedWorkouts)
#include "tst_completedworkouts.moc"
