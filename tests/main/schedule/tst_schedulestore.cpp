// Scheduling without the window: a save of the combined designs on one date or on a weekday over a
// range, each occurrence with its number, rows and notes row, all or nothing; the clash check; the
// summary; and deleting one occurrence by its stored key.
#include "ScheduleFixture.h"
#include "TestSupport.h"

#include "schedule/logic/ScheduleDesigns.h"
#include "schedule/logic/ScheduleStore.h"

#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Korvane;

// Runs ScheduleStore against a sandbox database that is rebuilt for each test row. plan() and
// mondaysOfApril() describe what to schedule, designOf() looks the designs up, countingIds() hands
// out predictable occurrence numbers, and save() joins the three. Results are read back with
// column(), which turns rows into text, or compared by a digest of the database taken before and
// after a save that must leave no trace. The metatype declarations let plans and lists of kinds
// pass through QTest data columns.
Q_DECLARE_METATYPE(SchedulePlan)
Q_DECLARE_METATYPE(QList<WorkoutKind>)

namespace {

// Written rows carry this number as trainee and as trainer, which is why the expected rows end in
// 7|7.
constexpr qint32 kUser = 7;
constexpr qint32 kOtherUser = 8;
// The order is program, type, workout. These names have to match the designs the fixture adds,
// otherwise the save ends in MissingDesign.
const WorkoutNames kLegs{QStringLiteral("Spring"), QStringLiteral("Strength"), QStringLiteral("Legs")};
const WorkoutNames kRide{QStringLiteral("Spring"), QStringLiteral("Endurance"), QStringLiteral("Ride")};
const QDate kTuesday(2024, 4, 2);
const QTime kMorning(7, 30);

// Has the signature save() expects for its design lookup. An empty optional means that no design
// has these names.
std::optional<DesignToSchedule> designOf(WorkoutKind kind, const WorkoutNames& names)
{
    return ScheduleDesigns::design(Database::connection(), kind, kUser, names);
}

// A kind that is not asked for keeps no names in the plan, and the store then neither checks nor
// writes it.
SchedulePlan plan(bool weights, bool cardio)
{
    SchedulePlan plan;
    plan.user = kUser;
    // The spaces are deliberate: the stored first name is expected as "Ann", so the save has to
    // trim it.
    plan.firstName = QStringLiteral(" Ann ");
    plan.lastName = QStringLiteral("Lee");
    if (weights) {
        plan.designs.of(WorkoutKind::Weights) = kLegs;
    }
    if (cardio) {
        plan.designs.of(WorkoutKind::Cardio) = kRide;
    }
    plan.from = kTuesday;
    plan.to = kTuesday;
    plan.time = kMorning;
    return plan;
}

// 1 April 2024 is a Monday and the 30th a Tuesday, so the range holds five Mondays: 1, 8, 15, 22
// and 29. The first lies on the From date itself.
SchedulePlan mondaysOfApril(bool weights, bool cardio)
{
    SchedulePlan range = plan(weights, cardio);
    range.range = true;
    range.from = QDate(2024, 4, 1);
    range.to = QDate(2024, 4, 30);
    range.weekday = Qt::Monday;
    return range;
}

// Numbers drawn in turn from 101 upwards.
ScheduleStore::IdSource countingIds()
{
    // The counter lives inside the lambda, hence mutable. It ignores the kind, so weights and
    // cardio draw from one sequence: 101, then 102.
    return [next = 100](WorkoutKind) mutable { return ++next; };
}

// The default argument is evaluated on each call, so a save without its own source starts again at
// 101.
ScheduleResult save(const SchedulePlan& plan, const ScheduleStore::IdSource& ids = countingIds())
{
    return ScheduleStore(Database::connection()).save(plan, designOf, ids);
}

// Gives one string per row with the values joined by a bar, so a query for a single value yields
// just that value.
QStringList column(const QString& sql)
{
    Sql::Query query = Sql::exec(sql);
    QStringList texts;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            // NULL is spelled out to keep it apart from an empty text, which shows as nothing
            // between two bars.
            values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        }
        texts << values.join(QLatin1Char('|'));
    }
    return texts;
}

} // namespace

class TestScheduleStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    // QTest calls this before each data row, not just each test function, so rows written by one
    // case cannot clash with the next.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addScheduleDesigns();
    }
    // Also runs after a failed test. Releasing the sandbox here means it is gone before init()
    // builds the next one; the assignment there would otherwise create the new one while the old
    // still existed.
    void cleanup() { m_sandbox.reset(); }

    void oneDateStoresEachDesignAsAnOccurrenceWithItsNotes()
    {
        const ScheduleResult result = save(plan(true, true));
        QCOMPARE(result.outcome, ScheduleResult::Outcome::Saved);
        // The three exercises share number 101, since a number is drawn per occurrence and not per
        // row. The weekday name follows from the date. Lunge shows 0 sets and an empty tempo,
        // which are stored values and not NULL.
        QCOMPARE(column(QStringLiteral("SELECT Schedule_Log, Schedule_ID, Schedule_Name, Schedule_Date, Schedule_Time, "
                                       "Schedule_Day, Schedule_Exersise, Schedule_Sets, Schedule_Tempo, "
                                       "Schedule_TraineeID, Schedule_TrainerNum, Schedule_FName FROM WorkOutSchedule "
                                       "ORDER BY Schedule_Counter")),
                 QStringList({"101|4|Legs|2024-04-02|07:30:00|Tuesday|Squat|3|2-0-2|7|7|Ann",
                              "101|4|Legs|2024-04-02|07:30:00|Tuesday|Lunge|0||7|7|Ann",
                              "101|4|Legs|2024-04-02|07:30:00|Tuesday|Calf Raise|2|1-1-1|7|7|Ann"}));
        // Cardio is the second design saved, so its occurrence has the second number drawn, 102.
        QCOMPARE(column(QStringLiteral("SELECT CardioSchedule_Log, CardioSchedule_ID, CardioSchedule_Exersise, "
                                       "CardioSchedule_Rest FROM CardioSchedule ORDER BY CardioSchedule_Counter")),
                 QStringList({"102|9|Bike|2", "102|9|Row|0"}));
        // Weights notes have type 1 and cardio notes type 2. The ride has no note text, yet its
        // notes row is written, with an empty text.
        QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Workout, Notes_Date, Notes_Time, Notes_Text "
                                       "FROM Schedule_Notes ORDER BY Notes_Workout_Type")),
                 QStringList({"1|Legs|2024-04-02|07:30:00|Go deep", "2|Ride|2024-04-02|07:30:00|"}));
        // The summary names cardio first although weights were saved first, so its order is not
        // that of the turns.
        QCOMPARE(scheduleSummary(plan(true, true), result),
                 QStringLiteral("2 Cardio Exercises    3 Strength Training Exercises added on ") +
                     SystemFormats::shortDate(kTuesday));
    }

    void aRangeStoresOneOccurrencePerDayOfItsWeekday()
    {
        const SchedulePlan range = mondaysOfApril(true, true);
        const ScheduleResult result = save(range);
        QCOMPARE(result.days, QList<QDate>({{2024, 4, 1}, {2024, 4, 8}, {2024, 4, 15}, {2024, 4, 22}, {2024, 4, 29}}));
        // One row per date comes back, so the size is the number of days that have weights rows.
        QCOMPARE(column(QStringLiteral("SELECT Schedule_Date, COUNT(*), COUNT(DISTINCT Schedule_Log), "
                                       "MIN(Schedule_Day) FROM WorkOutSchedule GROUP BY Schedule_Date"))
                     .size(),
                 5);
        // Five Mondays of three exercises make 15 rows, and the five distinct numbers show that
        // each day drew its own.
        QCOMPARE(column(QStringLiteral("SELECT COUNT(DISTINCT Schedule_Log), COUNT(*) FROM WorkOutSchedule")),
                 QStringList{"5|15"});
        // Two exercises on five days give 10 rows. In SQLite a comparison yields 1 or 0, so the
        // sums count matching rows: all 10 are on Monday, and none has its rest stored as text.
        QCOMPARE(column(QStringLiteral("SELECT COUNT(DISTINCT CardioSchedule_Log), COUNT(*), "
                                       "SUM(CardioSchedule_Day = 'Monday'), SUM(typeof(CardioSchedule_Rest) = 'text') "
                                       "FROM CardioSchedule")),
                 QStringList{"5|10|10|0"});
        // One notes row belongs to each occurrence, however many exercises it has: five per kind.
        QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, COUNT(*) FROM Schedule_Notes GROUP BY 1")),
                 QStringList({"1|5", "2|5"}));
        // For a range each date is preceded by two spaces, so three spaces follow "on" before the
        // first one. A single date, as in the test above, has no such lead.
        QString days;
        for (const QDate& day : result.days) {
            days += QStringLiteral("  ") + SystemFormats::shortDate(day);
        }
        QCOMPARE(scheduleSummary(range, result),
                 QStringLiteral("2 Cardio Exercises    3 Strength Training Exercises added on ") + days);
        QCOMPARE(scheduleDaysWritten(result), QStringLiteral("5 days were written to the schedule."));
    }

    void daysOfAPlan_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QList<QDate>>("days");
        QTest::newRow("a week, its Wednesday")
            << QDate(2024, 4, 1) << QDate(2024, 4, 7) << int(Qt::Wednesday) << QList<QDate>{{2024, 4, 3}};
        // Both ends of the range count: 1 and 8 April are Mondays and both are returned.
        QTest::newRow("both ends on the weekday")
            << QDate(2024, 4, 1) << QDate(2024, 4, 8) << int(Qt::Monday) << QList<QDate>{{2024, 4, 1}, {2024, 4, 8}};
        // 2 to 5 April runs from Tuesday to Friday. A range that misses its weekday gives an empty
        // list, which a save reports as NoDay.
        QTest::newRow("no day of the weekday")
            << QDate(2024, 4, 2) << QDate(2024, 4, 5) << int(Qt::Sunday) << QList<QDate>{};
        // Reversed dates are not swapped; they give no days even though April has five Mondays.
        QTest::newRow("From after To") << QDate(2024, 4, 30) << QDate(2024, 4, 1) << int(Qt::Monday) << QList<QDate>{};
    }
    void daysOfAPlan()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, weekday);
        QFETCH(QList<QDate>, days);
        SchedulePlan range = plan(true, false);
        range.range = true;
        range.from = from;
        range.to = to;
        range.weekday = weekday;
        QCOMPARE(range.days(), days);
    }

    // The failingDraw column holds two kinds of failure: a positive n makes the n-th draw throw, a
    // negative n makes the n-th draw return 0. Where it is not 0 the save must throw, and the
    // outcome column is not read.
    void aSaveThatCannotFinishWritesNothing_data()
    {
        QTest::addColumn<SchedulePlan>("plan");
        QTest::addColumn<int>("failingDraw"); // 0: none
        QTest::addColumn<int>("outcome");
        const auto outcome = [](ScheduleResult::Outcome o) { return static_cast<int>(o); };
        SchedulePlan backwards = mondaysOfApril(true, true);
        std::swap(backwards.from, backwards.to);
        QTest::newRow("From after To") << backwards << 0 << outcome(ScheduleResult::Outcome::NoDay);
        SchedulePlan noSunday = mondaysOfApril(true, true);
        noSunday.from = QDate(2024, 4, 2);
        noSunday.to = QDate(2024, 4, 5);
        noSunday.weekday = Qt::Sunday;
        QTest::newRow("no day of the weekday in the range") << noSunday << 0 << outcome(ScheduleResult::Outcome::NoDay);
        // The weights design exists and only the cardio one is missing, so finding the first
        // design must not leave its rows behind.
        SchedulePlan missing = plan(true, true);
        missing.designs.of(WorkoutKind::Cardio) = WorkoutNames{"Spring", "Endurance", "Gone"};
        QTest::newRow("a later kind's design missing")
            << missing << 0 << outcome(ScheduleResult::Outcome::MissingDesign);
        // Draw 1 gives 501 and draw 2 throws, so whatever the first Monday wrote has to be undone.
        QTest::newRow("the second occurrence's draw failing")
            << mondaysOfApril(true, false) << 2 << outcome(ScheduleResult::Outcome::Saved);
        // Weights draw 501 and cardio draws 0. Zero is not accepted as an occurrence number, and
        // the whole save is given up, weights included.
        QTest::newRow("a draw giving no number") << plan(true, true) << -2 << outcome(ScheduleResult::Outcome::Saved);
    }
    void aSaveThatCannotFinishWritesNothing()
    {
        QFETCH(SchedulePlan, plan);
        QFETCH(int, failingDraw);
        QFETCH(int, outcome);
        const QByteArray before = Testing::databaseDigest();
        int draws = 0;
        const auto ids = [&](WorkoutKind) {
            ++draws;
            if (draws == failingDraw) {
                throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("disk I/O error"));
            }
            // draws is at least 1 here, so with failingDraw 0 neither test matches and each draw
            // gives a usable number.
            return draws == -failingDraw ? 0 : 500 + draws;
        };
        if (failingDraw != 0) {
            QVERIFY_THROWS_EXCEPTION(AppError, save(plan, ids));
        } else {
            const ScheduleResult result = save(plan, ids);
            QCOMPARE(static_cast<int>(result.outcome), outcome);
            // A refused save may still list turns, but none may claim rows that are not in the
            // database.
            for (const ScheduleResult::Turn& turn : result.turns) {
                QCOMPARE(turn.rowsWritten, 0);
            }
        }
        // Holds for the thrown and the returned failures alike: the digest must equal the one
        // taken before the save.
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void aClashRefusesTheSave_data()
    {
        QTest::addColumn<SchedulePlan>("plan");
        QTest::addColumn<QString>("existing"); // a weights row of user, date, time, weekday
        QTest::addColumn<QList<WorkoutKind>>("clashing");
        const QList<WorkoutKind> weights{WorkoutKind::Weights};
        // The stored row is named Arms while the plan schedules Legs: the clash depends on user
        // and time, not on the workout's name.
        QTest::newRow("same date and minute, other names")
            << plan(true, true) << "7|2024-04-02|07:30:00|Tuesday" << weights;
        // "07:30" has to match the plan's 07:30:00, so the stored time cannot be compared as plain
        // text with seconds.
        QTest::newRow("same date, stored without seconds")
            << plan(true, true) << "7|2024-04-02|07:30|Tuesday" << weights;
        QTest::newRow("same date, another time")
            << plan(true, true) << "7|2024-04-02|08:30:00|Tuesday" << QList<WorkoutKind>{};
        QTest::newRow("another user") << plan(true, true) << "8|2024-04-02|07:30:00|Tuesday" << QList<WorkoutKind>{};
        // The weights row sits at the very same time, but the plan holds cardio alone; a kind that
        // is not combined is not checked.
        QTest::newRow("weights not combined")
            << plan(false, true) << "7|2024-04-02|07:30:00|Tuesday" << QList<WorkoutKind>{};
        // 15 April is a Monday inside the range, though on neither of its ends.
        QTest::newRow("range, the weekday within it")
            << mondaysOfApril(true, false) << "7|2024-04-15|07:30:00|Monday" << weights;
        QTest::newRow("range, another weekday within it")
            << mondaysOfApril(true, false) << "7|2024-04-16|07:30:00|Tuesday" << QList<WorkoutKind>{};
        // 6 May is a Monday at the same time but after 30 April, so the weekday alone does not
        // make a clash.
        QTest::newRow("range, the weekday after it")
            << mondaysOfApril(true, false) << "7|2024-05-06|07:30:00|Monday" << QList<WorkoutKind>{};
    }
    void aClashRefusesTheSave()
    {
        QFETCH(SchedulePlan, plan);
        QFETCH(QString, existing);
        QFETCH(QList<WorkoutKind>, clashing);
        const QStringList v = existing.split(QLatin1Char('|'));
        // The user is bound twice, as trainee and as trainer, matching what a save writes.
        Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_TraineeID, Schedule_TrainerNum, "
                                 "Schedule_Date, Schedule_Time, Schedule_Day, Schedule_Name) VALUES (1, ?, ?, ?, ?, ?, "
                                 "'Arms')"),
                  {v.at(0), v.at(0), v.at(1), v.at(2), v.at(3)});
        const QByteArray before = Testing::databaseDigest();
        // The check is asked directly first, then through save(), which has to stop on the same
        // kinds.
        QCOMPARE(ScheduleStore(Database::connection()).clashes(plan), clashing);
        const ScheduleResult result = save(plan);
        if (clashing.isEmpty()) {
            QCOMPARE(result.outcome, ScheduleResult::Outcome::Saved);
        } else {
            QCOMPARE(result.outcome, ScheduleResult::Outcome::Clash);
            QCOMPARE(result.clashing, clashing);
            QCOMPARE(Testing::databaseDigest(), before);
        }
    }

    // Unlike the clash check, this one ignores the range's dates: a stored Monday in March or June
    // refuses an April range when design, time and weekday agree. For a plan on one date it does
    // not apply.
    void aRangeRefusesTheSameStretchingDesignAtItsTimeAndWeekday_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("stored"); // the design's occurrence: date, time, weekday
        QTest::addColumn<bool>("refused");
        QTest::newRow("a Monday of the month before, same time") << true << "2024-03-25|07:30:00|Monday" << true;
        QTest::newRow("a Monday after the range, same time") << true << "2024-06-03|07:30:00|Monday" << true;
        QTest::newRow("a Monday, another time") << true << "2024-03-25|08:30:00|Monday" << false;
        QTest::newRow("a Tuesday, same time") << true << "2024-03-26|07:30:00|Tuesday" << false;
        QTest::newRow("one date, not a range") << false << "2024-03-25|07:30:00|Monday" << false;
    }
    void aRangeRefusesTheSameStretchingDesignAtItsTimeAndWeekday()
    {
        QFETCH(bool, range);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        const WorkoutNames reach{QStringLiteral("Spring"), QStringLiteral("Static"), QStringLiteral("Reach")};
        // The design itself has to exist, or the rows that are not refused would end in
        // MissingDesign instead of Saved.
        Sql::exec(QStringLiteral("INSERT INTO StretchingDesign (Stretching_ID, Stretching_Type, Stretching_Program, "
                                 "Stretching_Name, Stretching_Exersise, Stretching_TrainerNum) VALUES "
                                 "(5, 'Static', 'Spring', 'Reach', 'Hamstring', 7)"));
        const QStringList v = stored.split(QLatin1Char('|'));
        Sql::exec(
            QStringLiteral("INSERT INTO StretchingSchedule (StretchingSchedule_Log, StretchingSchedule_TraineeID, "
                           "StretchingSchedule_TrainerNum, StretchingSchedule_Type, StretchingSchedule_Program, "
                           "StretchingSchedule_Name, StretchingSchedule_Date, StretchingSchedule_Time, "
                           "StretchingSchedule_Day) VALUES (1, 7, 7, 'Static', 'Spring', 'Reach', ?, ?, ?)"),
            {v.at(0), v.at(1), v.at(2)});
        // Weights are combined as well, so a refusal over stretching can be shown to hold back the
        // other kind too.
        SchedulePlan plan = mondaysOfApril(true, false);
        plan.range = range;
        plan.designs.of(WorkoutKind::Stretching) = reach;
        const QByteArray before = Testing::databaseDigest();
        QCOMPARE(ScheduleStore(Database::connection()).sameStretchingDesign(plan), refused);
        const ScheduleResult result = save(plan);
        if (refused) {
            QCOMPARE(result.outcome, ScheduleResult::Outcome::SameDesign);
            QCOMPARE(Testing::databaseDigest(), before); // no weights rows either
        } else {
            QCOMPARE(result.outcome, ScheduleResult::Outcome::Saved);
        }
    }

    // The two check texts come first in each case. After them each occurrence adds a pair: the
    // general text, then the one of its kind. Two designs on one date and one design on two dates
    // therefore both give two pairs.
    void aSaveShowsTheStatusOfEachStep_data()
    {
        QTest::addColumn<SchedulePlan>("plan");
        QTest::addColumn<bool>("clash");
        QTest::addColumn<QStringList>("shown");
        const QStringList checked{"Checking for previous workout", "Ready"};
        const QString drawn = QStringLiteral("Saving records");
        const QString strength = QStringLiteral("Saving strength records. Please wait");
        const QString cardio = QStringLiteral("Saving cardio records. Please wait");
        QTest::newRow("weights and cardio on one date")
            << plan(true, true) << false << checked + QStringList{drawn, strength, drawn, cardio};
        SchedulePlan twoMondays = mondaysOfApril(true, false);
        // Shortening the range to 8 April leaves two Mondays, 1 and 8.
        twoMondays.to = QDate(2024, 4, 8);
        QTest::newRow("weights on two Mondays")
            << twoMondays << false << checked + QStringList{drawn, strength, drawn, strength};
        QTest::newRow("a clash") << plan(true, true) << true << checked;
        // The window saves a confirmed plan through here even when nothing is combined.
        QTest::newRow("nothing combined") << plan(false, false) << false << checked;
    }
    void aSaveShowsTheStatusOfEachStep()
    {
        QFETCH(SchedulePlan, plan);
        QFETCH(bool, clash);
        QFETCH(QStringList, shown);
        if (clash) {
            // No weekday or name is stored: for a single date the user, date and time are enough
            // to clash.
            Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_TraineeID, "
                                     "Schedule_TrainerNum, Schedule_Date, Schedule_Time) VALUES (1, 7, 7, "
                                     "'2024-04-02', '07:30:00')"));
        }
        QStringList texts;
        // The last argument receives each status text as the save reaches it; collecting them
        // keeps their order.
        ScheduleStore(Database::connection()).save(plan, designOf, countingIds(), [&](const QString& text) {
            texts << text;
        });
        QCOMPARE(texts, shown);
    }

    void deletingAnOccurrenceTakesItsRowsAndNotesAlone_data()
    {
        QTest::addColumn<WorkoutNames>("names");
        QTest::newRow("plain names") << kLegs;
        // Both characters must survive the way from the design through the saved rows to the key,
        // so the delete has to match the stored names exactly.
        QTest::newRow("apostrophe and tab")
            << WorkoutNames{QStringLiteral("Spring"), QStringLiteral("Strength"), QStringLiteral("Ann's\tLegs")};
    }
    void deletingAnOccurrenceTakesItsRowsAndNotesAlone()
    {
        QFETCH(WorkoutNames, names);
        // The design and its notes are renamed together, so that the save finds the design under
        // the new name and still has a note to copy.
        Sql::exec(QStringLiteral("UPDATE WeightDesign SET WorkOut_Name = ?"), {names.workout});
        Sql::exec(QStringLiteral("UPDATE Workout_Notes SET Notes_Workout = ?"), {names.workout});
        SchedulePlan mine = plan(true, false);
        mine.designs.of(WorkoutKind::Weights) = names;
        QCOMPARE(save(mine).outcome, ScheduleResult::Outcome::Saved);
        // The other user's occurrence of the same names, date and time.
        Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_TraineeID, Schedule_TrainerNum, "
                                 "Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, Schedule_Time) "
                                 "SELECT 900, ?, ?, Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, "
                                 "Schedule_Time FROM WorkOutSchedule"),
                  {kOtherUser, kOtherUser});
        Sql::exec(QStringLiteral("INSERT INTO Schedule_Notes (Notes_Type, Notes_Program, Notes_Workout, Notes_Trainer, "
                                 "Notes_Date, Notes_Time, Notes_Workout_Type) SELECT Notes_Type, Notes_Program, "
                                 "Notes_Workout, ?, Notes_Date, Notes_Time, 1 FROM Schedule_Notes"),
                  {kOtherUser});
        const WorkoutStore store(Database::connection(), *GridKind::of(WorkoutKind::Weights));
        // The key consists of user, names, date and time and has no occurrence number. Since the
        // other user's copy shares all but the user, that part alone keeps it from being deleted.
        const WorkoutKey key{kUser, names, kTuesday, kMorning};
        QVERIFY(store.removeOccurrence(key));
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT Schedule_TraineeID FROM WorkOutSchedule")), QStringList{"8"});
        QCOMPARE(column(QStringLiteral("SELECT Notes_Trainer FROM Schedule_Notes")), QStringList{"8"});
        // Gone already: nothing more goes.
        QVERIFY(!store.removeOccurrence(key));
        // The three copied exercises of the other user are still there after both deletes.
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), QStringList{"3"});
    }

private:
    // Held by pointer so that init() and cleanup() can replace it between rows of the same test
    // object.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
};

QTEST_GUILESS_MAIN(TestScheduleStore)
#include "tst_schedulestore.moc"
