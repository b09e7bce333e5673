// The designs without windows: the user's list of designs per kind, a design found by its names, the
// rows and note the scheduling window copies, and the order of the rows a save adds again.
#include "DesignFixture.h"
#include "TestSupport.h"

#include "logic/DesignNumbers.h"
#include "logic/DesignStore.h"
#include "logic/GridTables.h"
#include "logic/LoadedGroups.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"

#include <QSqlQuery>
#include <QTest>

using namespace Korvane;
using Testing::addDesign;

// addColumn and QFETCH carry the kind inside Qt's meta-type system, which needs this declaration.
// The macro specialises a Qt template, so it stands outside any namespace and spells the type out
// in full.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

namespace {

// The logged workout in removesTheChosenDesignOnly writes this number as a plain 7 in its SQL, so
// the two must change together.
constexpr qint32 kUser = 7;
constexpr qint32 kOtherUser = 8;

// Stores one note under the names. kindCode is bound as it comes: 1, 2 or 3 ties the note to
// weights, cardio or stretching, and an empty QVariant stores NULL, a note that serves every kind.
void addNote(qint32 user, const WorkoutNames& names, const QVariant& kindCode, const QString& text)
{
    // WorkoutNames lists program, type, workout, while the columns here run workout, type,
    // program; the values must follow the columns.
    Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                             "Notes_Workout_Type, Notes_Text) VALUES (?, ?, ?, ?, ?, ?)"),
              {user, names.workout, names.type, names.program, kindCode, text});
}

// Flattens each design to "type|program|workout", so one string list checks names and order
// together. {"Spring", "Base", "Day B"} becomes "Base|Spring|Day B", and a design with three empty
// names becomes "||".
QStringList lines(const QList<WorkoutNames>& designs)
{
    QStringList texts;
    for (const WorkoutNames& names : designs) {
        texts << names.type + QLatin1Char('|') + names.program + QLatin1Char('|') + names.workout;
    }
    return texts;
}

} // namespace

// Each test plants rows with addDesign, addNote or a save, then reads them back through a
// DesignStore for one kind. Every data row starts from a sandbox of its own, so design numbers may
// repeat from test to test.
class TestDesignStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // Makes a new store on the current connection for each call, so no store is kept from one
    // sandbox to the next.
    DesignStore store(WorkoutKind kind) const { return DesignStore(Database::connection(), kind); }

private slots:
    // Qt Test calls this before each data row, not just once per test function.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addLogin(kUser);
    }
    // Dropping the sandbox here matters: the assignment in init would otherwise build the new
    // sandbox while the old one still exists.
    void cleanup() { m_sandbox.reset(); }

    void listsEachDesignOnceInOrder_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::newRow("weights") << WorkoutKind::Weights;
        QTest::newRow("cardio") << WorkoutKind::Cardio;
        QTest::newRow("stretching") << WorkoutKind::Stretching;
    }

    void listsEachDesignOnceInOrder()
    {
        QFETCH(WorkoutKind, kind);
        // Five exercise rows under one design number must still give a single entry in the list.
        const QStringList five{"a", "b", "c", "d", "e"};
        addDesign(kind, kUser, 5, {"Spring", "Base", "Day B"}, five);
        addDesign(kind, kUser, 4, {"Spring", "Base", "Day A"}, {"a"});
        // Names that differ in letter case are two designs; blanks around a name do not count.
        addDesign(kind, kUser, 6, {"spring", "Base", "Day A"}, {"a"});
        // Without its blanks this is design 4 again, so numbers 4 and 7 share one entry, and the
        // user's six numbers give five entries.
        addDesign(kind, kUser, 7, {" Spring ", "Base", "Day A "}, {"b"});
        addDesign(kind, kUser, 8, {"Monday's", "Advanced", "Circuit"}, {"a", "b"});
        addDesign(kind, kUser, 9, {"", "", ""}, {"a"});
        addDesign(kind, kOtherUser, 1, {"Other", "Base", "Day A"}, {"a"});
        // Weights is tested against a cardio design, cardio and stretching against a weights one;
        // a list that mixed the kinds would show "Elsewhere".
        const WorkoutKind other = kind == WorkoutKind::Weights ? WorkoutKind::Cardio : WorkoutKind::Weights;
        addDesign(other, kUser, 2, {"Elsewhere", "Base", "Day A"}, {"a"});

        // The order is type, program, workout, with letter case deciding only between names
        // otherwise equal. "Base|spring|Day A" therefore comes before "Base|Spring|Day B": the
        // programs tie and Day A precedes Day B. A comparison by character code would put both
        // "Spring" entries first.
        QCOMPARE(lines(store(kind).designs(kUser)), (QStringList{"||", "Advanced|Monday's|Circuit", "Base|Spring|Day A",
                                                                 "Base|spring|Day A", "Base|Spring|Day B"}));
        QVERIFY(store(kind).designs(kOtherUser + 1).isEmpty());
    }

    void findsADesignByItsNames()
    {
        addDesign(WorkoutKind::Cardio, kUser, 12, {"Monday's", "Advanced Training", "Circuit"}, {"a", "b"});
        // The same names under a second number. The expected 12 is both the lower number and the
        // one added first, so this test does not tell which of the two decides.
        addDesign(WorkoutKind::Cardio, kUser, 30, {"Monday's", "Advanced Training", "Circuit"}, {"c"});
        const std::optional<FoundDesign> found =
            store(WorkoutKind::Cardio).find(kUser, {"Monday's", "Advanced Training", "Circuit"});
        // QVERIFY leaves the test when nothing was found, so the lines below never dereference an
        // empty optional.
        QVERIFY(found);
        QCOMPARE(found->id, 12);
        QCOMPARE(found->type, QStringLiteral("Advanced Training"));
        QVERIFY(!store(WorkoutKind::Cardio).find(kOtherUser, {"Monday's", "Advanced Training", "Circuit"}));
        QVERIFY(!store(WorkoutKind::Stretching).find(kUser, {"Monday's", "Advanced Training", "Circuit"}));
        // Held numbers are counted by number, not by name: both twins appear, though find gives
        // just one of them.
        QCOMPARE(store(WorkoutKind::Cardio).heldNumbers(kUser), (QSet<qint32>{12, 30}));
    }

    // The scheduling window copies a design's rows in the order stored and its own kind's note.
    void givesTheRowsInOrderAndTheKindsNote()
    {
        const WorkoutNames names{"Spring", "Periodization Training", "Day A"};
        addDesign(WorkoutKind::Cardio, kUser, 3, names, {"Bike", "Row"});
        addDesign(WorkoutKind::Stretching, kUser, 3, names, {"Calf"});
        addDesign(WorkoutKind::Cardio, kOtherUser, 3, names, {"Swim"});
        // The stretching note goes in first, so a lookup that took the first note of these names
        // would hand cardio the wrong text.
        addNote(kUser, names, 3, QStringLiteral("stretch gently"));
        addNote(kUser, names, 2, QStringLiteral("keep the pace"));

        const DesignContent cardio = store(WorkoutKind::Cardio).content(kUser, names);
        QCOMPARE(Testing::firstCells(cardio.rows), (QStringList{"Bike", "Row"}));
        // Only the exercise names were given, yet a row has one cell for each column of the grid.
        // constFirst needs the row check above to have passed.
        QCOMPARE(cardio.rows.constFirst().size(), static_cast<int>(GridKind::of(WorkoutKind::Cardio)->columns.size()));
        QCOMPARE(cardio.note, std::optional<QString>(QStringLiteral("keep the pace")));
        QCOMPARE(store(WorkoutKind::Stretching).content(kUser, names).note,
                 std::optional<QString>(QStringLiteral("stretch gently")));
        // A kind without a note gives no value at all, which is different from a note with empty
        // text.
        QCOMPARE(store(WorkoutKind::Weights).content(kUser, names).note, std::nullopt);
        QVERIFY(store(WorkoutKind::Weights).content(kUser, names).rows.isEmpty());
    }

    // A design saved again after its rows were the table's last ones sorts after them all the same.
    void rowsSavedAgainFollowTheOldOnes()
    {
        const GridKind& kind = *GridKind::of(WorkoutKind::Weights);
        const WorkoutStore workouts(Database::connection(), kind);
        WorkoutToSave design;
        design.key.user = kUser;
        design.key.names = {"Spring", "Base Program", "Day A"};
        // Both saves use number 4, so the second replaces the rows of the first.
        design.designId = 4;
        design.rows = {{"Squat"}, {"Press"}};
        QCOMPARE(workouts.saveDesign(design), SaveOutcome::Saved);
        // Read between the two saves, as the second one removes the rows that this maximum comes
        // from.
        const qint64 oldLast = Sql::scalar(QStringLiteral("SELECT max(WorkOut_Log) FROM WeightDesign")).toLongLong();
        design.rows = {{"Lunge"}, {"Squat"}, {"Press"}};
        QCOMPARE(workouts.saveDesign(design), SaveOutcome::Saved);
        // SQLite can give a deleted last row's number out again. If the first save took 1 and 2,
        // the second must take 3, 4 and 5: a minimum of 3 shows both that the old rows are gone
        // and that the new ones continue after them.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT min(WorkOut_Log) FROM WeightDesign")).toLongLong(), oldLast + 1);
        QCOMPARE(Testing::firstCells(store(WorkoutKind::Weights).content(kUser, design.key.names).rows),
                 (QStringList{"Lunge", "Squat", "Press"}));
    }

    // Delete removes the chosen design by its number. Its note and groups go once no design of the
    // kind bears the names; another kind's design of the same names keeps its note.
    void removesTheChosenDesignOnly_data()
    {
        QTest::addColumn<bool>("twinOfTheKind");  // a second weights design of the names, other number
        QTest::addColumn<bool>("loggedWorkout");  // a logged weights workout of the names
        QTest::addColumn<QVariant>("sharedNote"); // the note's kind: 1 weights' own, null for every kind
        QTest::addColumn<bool>("noteStays");
        QTest::addColumn<bool>("groupsStay");
        QTest::newRow("alone") << false << false << QVariant(1) << false << false;
        // An empty QVariant becomes NULL in Notes_Workout_Type. The note must vanish for weights
        // and still be there for cardio.
        QTest::newRow("note of every kind") << false << false << QVariant() << false << false;
        QTest::newRow("twin of the kind") << true << false << QVariant(1) << true << true;
        // A logged workout keeps the groups alive but not the note, the one case in which the two
        // part ways.
        QTest::newRow("logged workout") << false << true << QVariant(1) << false << true;
    }

    void removesTheChosenDesignOnly()
    {
        QFETCH(bool, twinOfTheKind);
        QFETCH(bool, loggedWorkout);
        QFETCH(QVariant, sharedNote);
        QFETCH(bool, noteStays);
        QFETCH(bool, groupsStay);
        const WorkoutNames names{"Monday's", "Periodization Training", "Day A"};
        // Number 11 is used by both kinds and both users, so a removal that matched on the number
        // alone would take the cardio design or the other user's along.
        addDesign(WorkoutKind::Weights, kUser, 11, names, {"Squat", "Press"});
        addDesign(WorkoutKind::Cardio, kUser, 11, names, {"Bike"});
        addDesign(WorkoutKind::Weights, kOtherUser, 11, names, {"Squat"});
        if (twinOfTheKind) {
            addDesign(WorkoutKind::Weights, kUser, 12, names, {"Lunge"});
        }
        if (loggedWorkout) {
            Sql::exec(QStringLiteral("INSERT INTO ExersiseLog (Exersise_TraineeID, Exersise_TrainerNum, "
                                     "Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName) "
                                     "VALUES (7, 7, ?, ?, ?)"),
                      {names.type, names.program, names.workout});
        }
        addNote(kUser, names, sharedNote, QStringLiteral("weights note"));
        // With a note for every kind, cardio gets none of its own and has to go on reading the
        // shared one.
        if (sharedNote.isValid()) {
            addNote(kUser, names, 2, QStringLiteral("cardio note"));
        }
        const QSqlDatabase db = Database::connection();
        for (WorkoutKind kind : {WorkoutKind::Weights, WorkoutKind::Cardio}) {
            LoadedGroups::save(db, kind, kUser, names, {"Legs"});
        }

        QVERIFY(store(WorkoutKind::Weights).remove({kUser, names, 11}));

        const DesignContent weights = store(WorkoutKind::Weights).content(kUser, names);
        // With a twin, the names still lead to design 12 and its single row; without one, no rows
        // are left.
        QCOMPARE(Testing::firstCells(weights.rows), twinOfTheKind ? QStringList{"Lunge"} : QStringList{});
        QCOMPARE(weights.note.has_value(), noteStays);
        QCOMPARE(LoadedGroups::groupsOf(db, WorkoutKind::Weights, kUser, names).isEmpty(), !groupsStay);
        const DesignContent cardio = store(WorkoutKind::Cardio).content(kUser, names);
        QCOMPARE(Testing::firstCells(cardio.rows), QStringList{"Bike"});
        // In the shared case cardio must still read "weights note" after the weights design is
        // gone.
        QCOMPARE(cardio.note, std::optional<QString>(sharedNote.isValid() ? QStringLiteral("cardio note")
                                                                          : QStringLiteral("weights note")));
        QCOMPARE(LoadedGroups::groupsOf(db, WorkoutKind::Cardio, kUser, names), QStringList{"Legs"});
        QCOMPARE(store(WorkoutKind::Weights).content(kOtherUser, names).rows.size(), 1);
        // Number 11 no longer exists, so a second removal reports false, even where twin 12 still
        // bears the names.
        QVERIFY(!store(WorkoutKind::Weights).remove({kUser, names, 11}));
    }

    // A new design's number is one the user does not hold, not given before in the draw's round of
    // 999; with all 999 held there is none.
    void drawsFreeNumbersOnly()
    {
        // Holds 2 to 999, which leaves 1 as the only free number.
        QSet<qint32> held;
        for (qint32 number = 2; number <= DesignNumbers::Largest; ++number) {
            held.insert(number);
        }
        // A fixed draw of 0 replaces the random one and makes the result predictable.
        DesignNumbers lowest([](qint32) { return 0; });
        QCOMPARE(lowest.next(held), std::optional<qint32>(1));
        QCOMPARE(lowest.next(held), std::optional<qint32>(1)); // the only free number starts a new round
        held.insert(1);
        // Now all 999 are held; the answer is an empty optional, not a number outside the range.
        QCOMPARE(lowest.next(held), std::nullopt);

        DesignNumbers draw;
        QSet<qint32> given;
        // With 7 and 500 held, 997 numbers are free. The first 997 of these 999 draws use each of
        // them once and the last two open a new round, so the set ends with 997 entries.
        for (int round = 0; round < DesignNumbers::Largest; ++round) {
            const std::optional<qint32> number = draw.next({7, 500});
            QVERIFY(number && *number >= 1 && *number <= DesignNumbers::Largest);
            QVERIFY(*number != 7 && *number != 500);
            given.insert(*number);
        }
        // A round gives each free number once, then begins again.
        QCOMPARE(given.size(), DesignNumbers::Largest - 2);
        QVERIFY(draw.next({7, 500}));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDesignStore)
#include "tst_designstore.moc"
