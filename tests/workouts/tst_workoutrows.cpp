// The owners of the workout tables: each kind's log, schedule and designs read, remove and find
// notes by their key only, never touching another user's rows, another workout's or another
// design's.
#include "TestSupport.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"

#include <QTest>

#include <memory>

using namespace Korvane;

// Must stand at global scope and ahead of the first use of WorkoutKind as a test data column,
// which stores its values by metatype.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

namespace {

constexpr qint32 kUser = 7;
// Both users store under the same names, date and time, so only the user number tells their rows
// apart.
constexpr qint32 kOtherUser = 8;
const WorkoutNames kNames{"Spring", "Base", "Day A"};

// Passes through the test data as an int and is cast back in fixture, since only WorkoutKind is
// declared as a metatype.
enum class Family
{
    Log,
    Schedule,
    Design,
};

// Takes the current database connection, so the sandbox of the running test must already exist.
// Design leaves the switch and is built by the last return.
std::unique_ptr<WorkoutRows> ownerOf(Family family, WorkoutKind kind)
{
    const QSqlDatabase db = Database::connection();
    const GridKind& grid = *GridKind::of(kind);
    switch (family) {
    case Family::Log:
        return std::make_unique<LogRows>(db, grid);
    case Family::Schedule:
        return std::make_unique<ScheduleRows>(db, grid);
    case Family::Design:
        break;
    }
    return std::make_unique<DesignRows>(db, grid);
}

// A workout's rows: one per exercise, each with its exercise and nothing else.
void store(const WorkoutRows& owner, const WorkoutKey& key, qint32 number, const QStringList& exercises)
{
    const WorkoutTable& t = owner.table();
    QList<QPair<const char*, QVariant>> head{{t.id, number},
                                             {t.user, key.user},
                                             {t.type, key.names.type},
                                             {t.program, key.names.program},
                                             {t.name, key.names.workout}};
    // These three columns do not exist in every table; a null column name marks one that is
    // missing, and it is left out of the insert. Date and time are written as text, such as
    // 2024-05-06 and 10:30:00.
    for (const auto& [column, value] :
         {std::pair{t.userAgain, QVariant(key.user)}, std::pair{t.date, QVariant(key.date.toString(Qt::ISODate))},
          std::pair{t.time, QVariant(key.time.toString(QStringLiteral("HH:mm:ss")))}}) {
        if (column != nullptr) {
            head.append({column, value});
        }
    }
    GridRows rows;
    for (const QString& exercise : exercises) {
        rows << QStringList{exercise};
    }
    // The converter keeps each cell as plain text, whatever its column, so the names read back
    // equal those stored.
    owner.insert(head, rows, [](const GridColumn&, const QString& cell) { return QVariant(cell); });
}

// The match of a workout: a design by its names and number, a logged or scheduled one by its names,
// date, minute and number.
RowMatch matchOf(const WorkoutRows& owner, const WorkoutKey& key, qint32 number)
{
    // A table without a date column is matched by user and names alone. The number is then set in
    // both cases, which separates workouts 11 and 12 although the rest of their key is identical.
    RowMatch match = owner.table().date != nullptr ? RowMatch::at(key) : RowMatch::named(key.user, key.names);
    match.number = number;
    return match;
}

// Three families times three kinds give nine data rows, named for instance "log weights", and each
// test using them runs once per row.
void addFamiliesAndKinds()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<WorkoutKind>("kind");
    for (const auto& [familyName, family] : {std::pair{"log", Family::Log}, std::pair{"schedule", Family::Schedule},
                                             std::pair{"design", Family::Design}}) {
        for (const auto& [kindName, kind] :
             {std::pair{"weights", WorkoutKind::Weights}, std::pair{"cardio", WorkoutKind::Cardio},
              std::pair{"stretching", WorkoutKind::Stretching}}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(familyName, kindName)))
                << static_cast<int>(family) << kind;
        }
    }
}

// A kind's owner of one family, with a key of the user's and the same key of another user's.
struct Fixture
{
    std::unique_ptr<WorkoutRows> owner;
    WorkoutKey mine{kUser, kNames, QDate(2024, 5, 6), QTime(10, 30)};
    WorkoutKey theirs{kOtherUser, kNames, QDate(2024, 5, 6), QTime(10, 30)};
};

// QFETCH reads the data row of the running test, so this works only in tests whose data function
// adds the family and kind columns. The two keys come from their default initializers.
Fixture fixture()
{
    QFETCH(int, family);
    QFETCH(WorkoutKind, kind);
    return Fixture{ownerOf(static_cast<Family>(family), kind)};
}

} // namespace

class TestWorkoutRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // Runs before each data row, so every family and kind starts with a sandbox of its own and the
    // counts below are not affected by earlier rows.
    void init() { m_sandbox = std::make_unique<Testing::Sandbox>(); }
    void cleanup() { m_sandbox.reset(); }

    void readsAndRemovesOnlyTheKeysRows_data() { addFamiliesAndKinds(); }

    void readsAndRemovesOnlyTheKeysRows()
    {
        const auto [owner, mine, theirs] = fixture();
        // The second store differs from the first only in its user and the third only in its
        // number, so a condition dropped from the match would bring in Press or Row.
        store(*owner, mine, 11, {"Squat", "Lunge"});
        store(*owner, theirs, 11, {"Press"});
        store(*owner, mine, 12, {"Row"});

        const FoundRows found = owner->read(matchOf(*owner, mine, 11));
        QCOMPARE(Testing::firstCells(found.rows), (QStringList{"Squat", "Lunge"}));
        QCOMPARE(found.number, 11);

        // The result is the number of rows removed, here Squat and Lunge. The checks after it show
        // that the other user's 11 and the user's own 12 survived.
        QCOMPARE(owner->remove(matchOf(*owner, mine, 11)), 2);
        QVERIFY(!owner->any(matchOf(*owner, mine, 11)));
        QCOMPARE(Testing::firstCells(owner->read(matchOf(*owner, theirs, 11)).rows), QStringList{"Press"});
        QCOMPARE(Testing::firstCells(owner->read(matchOf(*owner, mine, 12)).rows), QStringList{"Row"});
        // A number alone removes the user's rows of it, never another user's.
        QCOMPARE(owner->remove(RowMatch::numbered(kUser, 12)), 1);
        QVERIFY(owner->any(matchOf(*owner, theirs, 11)));
    }

    void findsTheNoteOfTheKeyOnly_data() { addFamiliesAndKinds(); }

    void findsTheNoteOfTheKeyOnly()
    {
        const auto [owner, mine, theirs] = fixture();
        WorkoutKey otherWorkout = mine;
        otherWorkout.names.workout = QStringLiteral("Day B");
        owner->insertNote(theirs, QStringLiteral("theirs"));
        owner->insertNote(otherWorkout, QStringLiteral("other workout"));
        // Two notes exist by now, one differing only in the user and one only in the workout name,
        // so a lookup that ignored either would find something here.
        QVERIFY(!owner->noteText(mine));
        owner->insertNote(mine, QStringLiteral("mine"));
        QCOMPARE(owner->noteText(mine).value_or(QString()), QStringLiteral("mine"));
        QCOMPARE(owner->noteText(theirs).value_or(QString()), QStringLiteral("theirs"));

        // Dereferencing the result needs an existing note; the comparison above has already ended
        // the test if there was none.
        owner->removeNote(*owner->noteRow(mine));
        QVERIFY(!owner->noteText(mine));
        QCOMPARE(owner->noteText(theirs).value_or(QString()), QStringLiteral("theirs"));
        QCOMPARE(owner->noteText(otherWorkout).value_or(QString()), QStringLiteral("other workout"));
    }

    // Two families, three kinds and three cases make 18 data rows; designs are not among them. An
    // invalid QVariant as the expected value means that no note may be found.
    void storedKeyFindsTheNoteToTheSecond_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QVariant>("expected");
        for (const auto& [familyName, family] :
             {std::pair{"log", Family::Log}, std::pair{"schedule", Family::Schedule}}) {
            for (const auto& [kindName, kind] :
                 {std::pair{"weights", WorkoutKind::Weights}, std::pair{"cardio", WorkoutKind::Cardio},
                  std::pair{"stretching", WorkoutKind::Stretching}}) {
                const QString row = QStringLiteral("%1 %2 ").arg(familyName, kindName);
                QTest::newRow(qPrintable(row + "the key"))
                    << static_cast<int>(family) << kind << kUser << QStringLiteral("10:30:00") << QVariant("mine");
                QTest::newRow(qPrintable(row + "a second off"))
                    << static_cast<int>(family) << kind << kUser << QStringLiteral("10:30:01") << QVariant();
                QTest::newRow(qPrintable(row + "another user"))
                    << static_cast<int>(family) << kind << kOtherUser << QStringLiteral("10:30:00") << QVariant();
            }
        }
    }

    void storedKeyFindsTheNoteToTheSecond()
    {
        QFETCH(int, family);
        QFETCH(WorkoutKind, kind);
        QFETCH(qint32, user);
        QFETCH(QString, time);
        QFETCH(QVariant, expected);
        const std::unique_ptr<WorkoutRows> owner = ownerOf(static_cast<Family>(family), kind);
        owner->insertNote({kUser, kNames, QDate(2024, 5, 6), QTime(10, 30)}, QStringLiteral("mine"));
        // Another kind's note of the same key is not this kind's.
        for (WorkoutKind other : allKinds()) {
            if (other != kind) {
                // The decoys are stored under the user being looked up, not always kUser. For
                // "another user" that is 8, so the other kinds hold notes with exactly the key
                // asked for, and the reader must still find nothing.
                ownerOf(static_cast<Family>(family), other)
                    ->insertNote({user, kNames, QDate(2024, 5, 6), QTime(10, 30)}, QStringLiteral("other kind"));
            }
        }
        WorkoutRows::NoteReader notes = owner->noteReader();
        // The reader takes date and time as text, which lets the test ask for 10:30:01 when the
        // note was stored at 10:30:00.
        const QVariant found = notes.text({user, kNames.type, kNames.program, kNames.workout, "2024-05-06", time});
        // Validity is compared first because an invalid QVariant also converts to an empty string,
        // which would make a missing note look like an empty one.
        QCOMPARE(found.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(found.toString(), expected.toString());
        }
    }
};

// The tests touch only the database, so a core application without a GUI is enough. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWorkoutRows)
#include "tst_workoutrows.moc"
