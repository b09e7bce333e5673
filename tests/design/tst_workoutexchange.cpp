// Workouts exchanged as training files, without windows: the export of designs and of a logged
// workout against the golden files, their import for another user, the refusals that leave the
// database alone, the steps of each run, and seeded spoilt files.
#include "TestSupport.h"
#include "TrnFuzz.h"

#include "logic/DesignNumbers.h"
#include "logic/GridTables.h"
#include "logic/TrainingFile.h"
#include "logic/WorkoutExport.h"
#include "logic/WorkoutImport.h"
#include "logic/WorkoutRows.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Scrambler.h"
#include "core/WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace Korvane;
using Testing::fileOf;

// Needed for the data columns that hold a WorkoutKind, and declared here again because each test
// program is compiled on its own.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

namespace {

// The user the fixture script gives its designs to. Several SQL texts below name this user as a
// plain 1, so the constant and those texts belong together.
constexpr qint32 kOwner = 1;
constexpr qint32 kOther = 2;

// The order is program, type, workout. A training file writes type before program, so this
// design's header reads "1|Weights|Strength|Spring|Day A".
const WorkoutNames kDayA{QStringLiteral("Spring"), QStringLiteral("Strength"), QStringLiteral("Day A")};
const WorkoutNames kRun{QStringLiteral("Coach's Plan"), QStringLiteral("Endurance"), QStringLiteral("Run")};
const WorkoutNames kCoolDown{QStringLiteral("Spring"), QStringLiteral("Flexibility"), QStringLiteral("Cool down")};

// Reads a golden file whole. A missing file ends the run at once: an empty result would equal what
// exported returns for a failed export, and the comparison would pass with nothing compared.
QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(KORVANE_TEST_FIXTURES "/trn/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no golden file %s", qPrintable(name));
    }
    return file.readAll();
}

// Runs the export's steps by hand, rows, then groups, then notes, and returns the content without
// writing a file. Where the rows or the groups report false the result is empty, which no golden
// file matches.
QByteArray exported(const ExportSource& source)
{
    WorkoutExport exporter(Database::connection(), source);
    if (!exporter.writeRows() || !exporter.writeGroups()) {
        return {};
    }
    exporter.writeNotes();
    return exporter.content();
}

// Imports the bytes for one user and hands back the result; the progress is recorded only because
// run asks for one. An AppError is not caught here, which failureHalfwayStoresNothing relies on.
WorkoutImport::Result imported(const QByteArray& file, WorkoutKind kind, qint32 user)
{
    // Kept from call to call, so the draw remembers the numbers it gave earlier, across the
    // sandboxes of different tests too. No test may therefore expect a particular design number.
    static DesignNumbers numbers;
    Testing::RecordedProgress progress;
    return WorkoutImport(Database::connection(), numbers).run(file, kind, user, progress);
}

// The user's design rows of the names as a training file carries them (a missing number as 0).
QList<QStringList> designCells(WorkoutKind kind, qint32 user, const WorkoutNames& names)
{
    QList<QStringList> rows;
    for (const QVariantList& row :
         DesignRows(Database::connection(), *GridKind::of(kind)).cells(RowMatch::named(user, names))) {
        // Goes through the same field function as the export. An owner's missing number and the 0
        // stored by the import give the same text, so the two designs compare as equal.
        QStringList fields;
        for (int cell = 0; cell < row.size(); ++cell) {
            fields << TrainingFile::field(row.at(cell), TrainingFile::isNumberCell(cell));
        }
        rows << fields;
    }
    return rows;
}

// The rows of the query for one user, as text.
QList<QStringList> rowsOf(const QString& sql, qint32 user)
{
    QList<QStringList> rows;
    Sql::Query query = Sql::exec(sql, {user});
    while (query.next()) {
        QStringList row;
        // The column count is not asked for: value gives an invalid QVariant past the last column,
        // and that ends the loop. A NULL inside the row must not end it, so it is told apart below
        // and written as "NULL", distinct from empty text.
        for (int column = 0; query.value(column).isValid(); ++column) {
            row << (query.isNull(column) ? QStringLiteral("NULL") : query.value(column).toString());
        }
        rows << row;
    }
    return rows;
}

} // namespace

// Each test starts with two logins and the fixture script's designs, which belong to the owner.
// Exports read the owner's workouts; most imports store into the other user's lists, so both sides
// can be compared within one database. Refusals are judged by a digest of the whole database taken
// before and after.
class TestWorkoutExchange : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addLogin(kOwner);
        Testing::addLogin(kOther);
        // When the script fails, this fails init, and Qt Test skips the test function instead of
        // running it on an empty database.
        QVERIFY(Testing::runFixtureScript(QStringLiteral("trn/designs.sql")));
    }
    void cleanup() { m_sandbox.reset(); }

    // The names travel as three plain strings, as WorkoutNames is not declared to the meta-type
    // system. An empty loggedAt means the design; a time means the workout logged at that moment.
    void exportsEqualTheGoldenFiles_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("workout");
        QTest::addColumn<QString>("loggedAt");
        QTest::addColumn<QString>("golden");
        QTest::newRow("weights") << WorkoutKind::Weights << kDayA.program << kDayA.type << kDayA.workout << QString()
                                 << "weights.trn";
        QTest::newRow("cardio") << WorkoutKind::Cardio << kRun.program << kRun.type << kRun.workout << QString()
                                << "cardio.trn";
        QTest::newRow("stretching") << WorkoutKind::Stretching << kCoolDown.program << kCoolDown.type
                                    << kCoolDown.workout << QString() << "stretching.trn";
        QTest::newRow("logged") << WorkoutKind::Weights << kDayA.program << kDayA.type << kDayA.workout
                                << "2026-03-02T07:30:15"
                                << "logged.trn";
    }
    void exportsEqualTheGoldenFiles()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, program);
        QFETCH(QString, type);
        QFETCH(QString, workout);
        QFETCH(QString, loggedAt);
        QFETCH(QString, golden);
        // The last two members are the date and time. Left empty, they select the design and not a
        // logged workout.
        ExportSource source{kOwner, kind, {program, type, workout}, {}, {}};
        if (!loggedAt.isEmpty()) {
            // Date and time are taken apart because the source holds them separately. The text
            // goes down to the second.
            const QDateTime at = QDateTime::fromString(loggedAt, Qt::ISODate);
            source.date = at.date();
            source.time = at.time();
        }
        // The fetched column golden hides the function of that name, hence the leading colons.
        QCOMPARE(exported(source), ::golden(golden));
    }

    void importsForAnotherUser_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("groups");
        QTest::newRow("weights") << WorkoutKind::Weights << "weights.trn"
                                 << "Legs,Arms";
        QTest::newRow("cardio") << WorkoutKind::Cardio << "cardio.trn"
                                << "Machines";
        QTest::newRow("stretching") << WorkoutKind::Stretching << "stretching.trn"
                                    << "Lower body";
    }
    // Imports the owner's golden file for the other user, then compares every part both hold:
    // rows, loaded groups, note, groups, members and value list. A second import must then change
    // nothing.
    void importsForAnotherUser()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, golden);
        QFETCH(QString, groups);
        const GridKind& grid = *GridKind::of(kind);
        // Table and column names cannot be bound as values, so they come from these tables by arg;
        // only the user and the group name are bound.
        const KindTables& tables = tablesOf(kind);
        // The other user has one of the groups already: it is not added twice.
        const QString firstGroup = groups.section(QLatin1Char(','), 0, 0);
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                      .arg(QLatin1String(tables.groupTable), QLatin1String(tables.groupName),
                           QLatin1String(tables.groupOwner)),
                  {firstGroup, kOther});

        const QByteArray file = ::golden(golden);
        const WorkoutImport::Result result = imported(file, kind, kOther);
        QCOMPARE(static_cast<int>(result.outcome), static_cast<int>(WorkoutImport::Outcome::Imported));
        QVERIFY(result.designId >= 1 && result.designId <= DesignNumbers::Largest);

        // Dereferenced without a test, which holds as long as the golden files are sound. The
        // names come from the file itself and so are the ones the import looks at.
        const auto names = TrainingFile::checkStructure(TrainingFile::plainLines(file))->names;
        const DesignRows designs(Database::connection(), grid);
        QCOMPARE(designCells(kind, kOther, names), designCells(kind, kOwner, names));
        QCOMPARE(designs.loadedGroups(kOther, names), designs.loadedGroups(kOwner, names));
        QCOMPARE(designs.noteText({kOther, names, {}, {}}), designs.noteText({kOwner, names, {}, {}}));
        const QString groupRows = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1")
                                      .arg(QLatin1String(tables.groupName), QLatin1String(tables.groupTable),
                                           QLatin1String(tables.groupOwner));
        const QString memberRows = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY 1, 2")
                                       .arg(QLatin1String(tables.exerciseGroup), QLatin1String(tables.exerciseName),
                                            QLatin1String(tables.exerciseTable), QLatin1String(tables.exerciseOwner));
        QStringList expectedGroups = groups.split(QLatin1Char(','));
        // The query sorts by name, so "Legs,Arms" has to become Arms, Legs before the two can be
        // compared.
        expectedGroups.sort();
        // For weights, Legs was there before the import. The list must be Arms and Legs, not Legs
        // twice.
        QCOMPARE(Testing::firstCells(rowsOf(groupRows, kOther)), expectedGroups);
        // Only the members of loaded groups travel.
        QList<QStringList> loadedMembers;
        for (const QStringList& row : rowsOf(memberRows, kOwner)) {
            // The owner may have members in other groups as well; those are left out of what is
            // expected.
            if (expectedGroups.contains(row.first())) {
                loadedMembers << row;
            }
        }
        QCOMPARE(rowsOf(memberRows, kOther), loadedMembers);
        // Not every kind has a value list; a null pointer means there is nothing to compare for
        // this one.
        if (const ValueList* list = TrainingFile::valueLineList(kind)) {
            // Sorted by rowid and not by value, so the order in which the values were stored is
            // checked too.
            const QString valueRows = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                          .arg(QLatin1String(list->valueColumn), QLatin1String(list->table),
                                               QLatin1String(list->ownerColumn));
            QCOMPARE(rowsOf(valueRows, kOther), rowsOf(valueRows, kOwner));
        }

        // A second import of the file is refused as existing; the same names in other letters too.
        const QByteArray before = Testing::databaseDigest();
        const WorkoutImport::Result again = imported(file, kind, kOther);
        QCOMPARE(static_cast<int>(again.outcome), static_cast<int>(WorkoutImport::Outcome::Exists));
        QCOMPARE(again.message, WorkoutImport::existsMessage(kind));
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // Imports the weights design for a user who already has a note of the same names, then reads
    // the note once as weights and once as cardio.
    void noteGoesToTheImportedKindOnly()
    {
        // A note stored for every kind stays the other kinds'; the import's note is the weights'.
        Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                                 "Notes_Text) VALUES (?, 'Day A', 'Strength', 'Spring', 'shared')"),
                  {kOther});
        QCOMPARE(
            static_cast<int>(imported(golden(QStringLiteral("weights.trn")), WorkoutKind::Weights, kOther).outcome),
            static_cast<int>(WorkoutImport::Outcome::Imported));
        const WorkoutKey key{kOther, kDayA, {}, {}};
        QCOMPARE(DesignRows(Database::connection(), *GridKind::of(WorkoutKind::Weights)).noteText(key),
                 std::optional<QString>(QStringLiteral("Keep the back straight")));
        // If the import had overwritten the shared note instead of adding its own, cardio would
        // now read the weights text.
        QCOMPARE(DesignRows(Database::connection(), *GridKind::of(WorkoutKind::Cardio)).noteText(key),
                 std::optional<QString>(QStringLiteral("shared")));
    }

    // Qt Test calls this before init, when the test has no sandbox yet, so the cases are made from
    // golden files and fixed messages and must not touch the database.
    void refusalsLeaveTheDatabase_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        const QByteArray weights = golden(QStringLiteral("weights.trn"));
        QTest::newRow("other category") << WorkoutKind::Cardio << weights
                                        << static_cast<int>(WorkoutImport::Outcome::OtherCategory)
                                        << TrainingFile::otherCategoryMessage(QStringLiteral("Weights"));
        // The extra line end adds an empty line after the note, and an empty line makes a file
        // unsound.
        QTest::newRow("corrupt") << WorkoutKind::Weights << (weights + "\r\n")
                                 << static_cast<int>(WorkoutImport::Outcome::Corrupt) << TrainingFile::corruptMessage();
        // Values past what a grid's cell takes, and a NUL in a name, as written by hand or elsewhere.
        struct Spoilt
        {
            // Used as the name of the data row.
            const char* row;
            // Counted from 0 in the file's plain lines, so 1 is the first line after the header.
            int line; // the line replaced
            QString plain;
        };
        const QList<Spoilt> spoilt{
            {"reps past the largest", 1, QStringLiteral("2|Squat|3|2147483648|100||0|80")},
            {"reps of 1e20", 1, QStringLiteral("2|Squat|3|1e20|100||0|80")},
            {"weight of 1e308", 1, QStringLiteral("2|Squat|3|10|1e308||0|80")},
            {"NUL in an exercise", 1, QStringLiteral("2|Squ") + QChar(0) + QStringLiteral("at|3|10|100||0|80")},
            {"NUL in a group", 3, QStringLiteral("3|Le") + QChar(0) + QStringLiteral("gs")},
        };
        for (const Spoilt& row : spoilt) {
            QStringList plain = TrainingFile::plainLines(weights);
            // The index is not checked against the file; the golden weights file must keep at
            // least four lines for index 3 to exist.
            plain[row.line] = row.plain;
            QTest::newRow(row.row) << WorkoutKind::Weights << fileOf(plain)
                                   << static_cast<int>(WorkoutImport::Outcome::Corrupt)
                                   << TrainingFile::corruptMessage();
        }
        for (const WorkoutKind kind : allKinds()) {
            // The same names in other letters: each kind's own message.
            const QString word = kindWord(kind);
            // Builds a small sound file of the kind: the header in other letter case and one
            // exercise row, "x" followed by a 0 for each remaining cell. Weights has seven cells,
            // so its row is "2|x|0|0|0|0|0|0". A wrong cell count would be refused as corrupt
            // before the names are looked at.
            QTest::addRow("exists, %s", qPrintable(word))
                << kind
                << fileOf(
                       {QStringLiteral("1|%1|strength|SPRING|day a").arg(word),
                        QStringLiteral("2|x") + QStringLiteral("|0").repeated(TrainingFile::exerciseCells(kind) - 1)})
                << static_cast<int>(WorkoutImport::Outcome::Exists) << WorkoutImport::existsMessage(kind);
        }
    }
    void refusalsLeaveTheDatabase()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QByteArray, file);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        // The other user gets a design named Day A in every kind, which is what the "exists" cases
        // run into. The spoilt weights files bear the same names, so their outcome also shows that
        // an unsound file is reported as corrupt and not as existing.
        for (const WorkoutKind designed : allKinds()) {
            // The placeholders %1 to %6 are the table and its id, user, type, program and name
            // columns, in the order of the values. The only bound value is the user.
            Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (5, ?, 'Strength', 'Spring', 'Day A')")
                          .arg(QLatin1String(GridKind::of(designed)->design.table),
                               QLatin1String(GridKind::of(designed)->design.id),
                               QLatin1String(GridKind::of(designed)->design.user),
                               QLatin1String(GridKind::of(designed)->design.type),
                               QLatin1String(GridKind::of(designed)->design.program),
                               QLatin1String(GridKind::of(designed)->design.name)),
                      {kOther});
        }
        const QByteArray before = Testing::databaseDigest();
        const WorkoutImport::Result result = imported(file, kind, kOther);
        QCOMPARE(static_cast<int>(result.outcome), outcome);
        QCOMPARE(result.message, message);
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // Each case alters one value in the owner's data. With a refusal text the export must stop;
    // with an empty one the file is written, imported for the other user and compared.
    void exportedWorkoutsComeBackOrAreRefused_data()
    {
        QTest::addColumn<QString>("change"); // an update of user 1's weights design Day A, one value bound
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("refusal"); // how the export's refusal goes on; empty: the workout comes back
        // %1 takes the column to alter, while the question mark stays for the new value. Where the
        // exercise name itself is altered, the WHERE clause still finds the row by its old name.
        const QString squat = QStringLiteral("UPDATE WeightDesign SET %1 = ? WHERE WorkOut_TrainerNum = 1 AND "
                                             "WorkOut_Exersise = 'Squat'");
        const QString note = QStringLiteral(
            "UPDATE Workout_Notes SET Notes_Text = ? WHERE Notes_Trainer = 1 AND Notes_Workout = 'Day A'");
        // Completed with the place of the fault, such as "Exercise in row 1" or "group", so the
        // cases check that the message names the right spot.
        const QString bar = QStringLiteral("Its %1 holds a \"|\", a line break or a NUL character");
        // Does not mention line breaks: in a note they are turned into blanks and are no reason to
        // refuse.
        const QString noteBar = QStringLiteral("Its note holds a \"|\" or a NUL character, which a training file");
        QTest::newRow("bar in the note") << note << QVariant(QStringLiteral("Keep | straight")) << noteBar;
        QTest::newRow("NUL in the note") << note
                                         << QVariant(QStringLiteral("Keep") + QChar(0) + QStringLiteral("straight"))
                                         << noteBar;
        QTest::newRow("line break in an exercise")
            << squat.arg("WorkOut_Exersise") << QVariant(QStringLiteral("Squat\r\nFront"))
            << bar.arg("Exercise in row 1");
        QTest::newRow("bar in an exercise")
            << squat.arg("WorkOut_Exersise") << QVariant(QStringLiteral("Squat|Front")) << bar.arg("Exercise in row 1");
        QTest::newRow("NUL in an exercise")
            << squat.arg("WorkOut_Exersise") << QVariant(QStringLiteral("Squ") + QChar(0) + QStringLiteral("at"))
            << bar.arg("Exercise in row 1");
        QTest::newRow("bar in a loaded group")
            << QStringLiteral("UPDATE SaveGroupsLoaded SET LoadGroups_Groups = ? WHERE LoadGroups_Groups = 'Legs'")
            << QVariant(QStringLiteral("Le|gs")) << bar.arg("group");
        QTest::newRow("line break in a member")
            << QStringLiteral("UPDATE DefaultExercises SET Exercise = ? WHERE Exercise = 'Lunge'")
            << QVariant(QStringLiteral("Lun\nge")) << bar.arg("exercise of a group");
        // A negative number is odd for sets but fits the cell, so it has to come back unchanged.
        QTest::newRow("sets of -3") << squat.arg("WorkOut_Sets") << QVariant(-3) << QString();
        QTest::newRow("reps at the largest") << squat.arg("WorkOut_Reps") << QVariant(2147483647) << QString();
        // Written as a subtraction because 2147483648 does not fit an int; negating that literal
        // would give a wider type and a different QVariant.
        QTest::newRow("reps at the smallest") << squat.arg("WorkOut_Reps") << QVariant(-2147483647 - 1) << QString();
        QTest::newRow("weight of 0.125") << squat.arg("WorkOut_Weight") << QVariant(0.125) << QString();
        QTest::newRow("reps past the largest")
            << squat.arg("WorkOut_Reps") << QVariant(Q_INT64_C(2147483648))
            << QStringLiteral("Reps in row 1 must be a number from -2147483648 to 2147483647.");
        // From here on the expected text stops before the limits, as the message is compared only
        // by its beginning.
        QTest::newRow("reps of 1e20") << squat.arg("WorkOut_Reps") << QVariant(1e20)
                                      << QStringLiteral("Reps in row 1 must be a number from");
        QTest::newRow("weight of 1e308") << squat.arg("WorkOut_Weight") << QVariant(1e308)
                                         << QStringLiteral("Weight in row 1 must be a number from");
    }
    void exportedWorkoutsComeBackOrAreRefused()
    {
        QFETCH(QString, change);
        QFETCH(QVariant, value);
        QFETCH(QString, refusal);
        // Changes the data after init has loaded the fixture, so the change ends with this
        // sandbox.
        Sql::exec(change, {value});
        const QString target = m_sandbox->path(QStringLiteral("round trip.trn"));
        Testing::RecordedProgress progress;
        const WorkoutExport::Result written =
            WorkoutExport(Database::connection(), {kOwner, WorkoutKind::Weights, kDayA, {}, {}}).run(target, progress);
        if (!refusal.isEmpty()) {
            QCOMPARE(static_cast<int>(written.outcome), static_cast<int>(WorkoutExport::Outcome::Unfit));
            // Compares the beginning only and prints the full message on failure, which a plain
            // QVERIFY would not do.
            QVERIFY2(written.message.startsWith(QStringLiteral("The workout \"Day A\" cannot be exported. ") + refusal),
                     qPrintable(written.message));
            // A refused export must not leave an empty or half-written file behind.
            QVERIFY(!QFile::exists(target));
            return;
        }
        QCOMPARE(static_cast<int>(written.outcome), static_cast<int>(WorkoutExport::Outcome::Written));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(static_cast<int>(imported(file.readAll(), WorkoutKind::Weights, kOther).outcome),
                 static_cast<int>(WorkoutImport::Outcome::Imported));
        const DesignRows designs(Database::connection(), *GridKind::of(WorkoutKind::Weights));
        // Rows, loaded groups and note are compared with the owner's as altered, not with the
        // golden file.
        QCOMPARE(designCells(WorkoutKind::Weights, kOther, kDayA), designCells(WorkoutKind::Weights, kOwner, kDayA));
        QCOMPARE(designs.loadedGroups(kOther, kDayA), designs.loadedGroups(kOwner, kDayA));
        QCOMPARE(designs.noteText({kOther, kDayA, {}, {}}), designs.noteText({kOwner, kDayA, {}, {}}));
    }

    // A note of several lines, a blank line among them, reaches another installation on one line:
    // each line break as one blank, every word of it there, and nothing else of the workout changed.
    void noteOfSeveralLinesArrivesOnAnotherDatabase_data()
    {
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("CR LF") << "\r\n";
        QTest::newRow("LF") << "\n";
        QTest::newRow("CR") << "\r";
    }
    void noteOfSeveralLinesArrivesOnAnotherDatabase()
    {
        QFETCH(QString, lineBreak);
        // arg replaces every %1, so the same line break goes in at all three places, two of them
        // next to each other.
        const QString note =
            QStringLiteral("Warm up for ten minutes.%1%1Keep the back straight%1and breathe out going up.")
                .arg(lineBreak);
        Sql::exec(QStringLiteral("UPDATE Workout_Notes SET Notes_Text = ? WHERE Notes_Trainer = 1 AND "
                                 "Notes_Workout = 'Day A'"),
                  {note});
        const ExportSource source{kOwner, WorkoutKind::Weights, kDayA, {}, {}};
        const QString target = m_sandbox->path(QStringLiteral("Day A.trn"));
        Testing::RecordedProgress progress;
        const WorkoutExport::Result written = WorkoutExport(Database::connection(), source).run(target, progress);
        QCOMPARE(static_cast<int>(written.outcome), static_cast<int>(WorkoutExport::Outcome::Written));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The file is the workout's as before, its note on the last line.
        QStringList expected = TrainingFile::plainLines(golden(QStringLiteral("weights.trn")));
        // The two breaks in a row give two blanks, after "minutes."; the single one gives one. CR
        // LF counts as one break, so all three cases expect the same line.
        const QString oneLine =
            QStringLiteral("Warm up for ten minutes.  Keep the back straight and breathe out going up.");
        expected.last() = QStringLiteral("6|Strength|Spring|Day A|") + oneLine;
        // Every line but the last must equal the golden file's, so the longer note has not
        // disturbed the rest.
        QCOMPARE(TrainingFile::plainLines(content), expected);

        // Another installation.
        m_sandbox.reset();
        m_sandbox = std::make_unique<Testing::Sandbox>();
        // Only the login is added, not the fixture script: with the script's Day A in place the
        // import would be refused as existing.
        Testing::addLogin(kOwner);
        QCOMPARE(static_cast<int>(imported(content, WorkoutKind::Weights, kOwner).outcome),
                 static_cast<int>(WorkoutImport::Outcome::Imported));
        const std::optional<QString> arrived =
            DesignRows(Database::connection(), *GridKind::of(WorkoutKind::Weights)).noteText({kOwner, kDayA, {}, {}});
        QVERIFY(arrived.has_value());
        QCOMPARE(*arrived, oneLine);
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        // Split at any run of blanks or breaks, the note sent and the note received must give the
        // same words in the same order.
        QCOMPARE(arrived->split(blanks, Qt::SkipEmptyParts), note.split(blanks, Qt::SkipEmptyParts));
        // Exporting from the second database gives the very same bytes: a note already on one line
        // is not altered again.
        QCOMPARE(exported(source), content);
    }

    // A file written on the older platform, in its single-byte code page, reads as it was written.
    void fileOfTheOlderPlatformImportsAsWritten()
    {
        // Bytes of Windows-1252: 92 is a curved apostrophe, 96 and 97 are dashes, 93 and 94
        // quotes, 85 an ellipsis. The second line is split into several literals because a
        // hexadecimal escape takes in every hex digit after it, so the digits 1 and 2 would
        // otherwise become part of the escape.
        const QList<QByteArray> written{
            "1|Weights|Strength|Coach\x92s Plan|Day A \x96 Legs",
            "2|Caf\xE9 Squat|3|10|100|2\x96"
            "1\x96"
            "2|0|80",
            "3|Legs",
            "4|Legs|Caf\xE9 Squat",
            "6|Strength|Coach\x92s Plan|Day A \x96 Legs|\x93Slow\x94 \x97 no bouncing\x85",
        };
        QByteArray file;
        for (const QByteArray& line : written) {
            // Latin-1 maps each byte to one character and back, so the bytes above 126 come
            // through the scrambler unchanged and the file stays in its single-byte form. fileOf
            // is not used here.
            file += Scrambler::rotate(QString::fromLatin1(line)).toLatin1() + "\r\n";
        }
        QCOMPARE(static_cast<int>(imported(file, WorkoutKind::Weights, kOther).outcome),
                 static_cast<int>(WorkoutImport::Outcome::Imported));
        const WorkoutNames names{QStringLiteral("Coach\u2019s Plan"), QStringLiteral("Strength"),
                                 QStringLiteral("Day A \u2013 Legs")};
        // The text cell arrives with real dashes, 2–1–2, and the numbers are written as the file
        // had them.
        QCOMPARE(designCells(WorkoutKind::Weights, kOther, names),
                 (QList<QStringList>{{QStringLiteral("Caf\u00e9 Squat"), "3", "10", "100",
                                      QStringLiteral("2\u20131\u20132"), "0", "80"}}));
        const DesignRows designs(Database::connection(), *GridKind::of(WorkoutKind::Weights));
        QCOMPARE(designs.noteText({kOther, names, {}, {}}),
                 std::optional<QString>(QStringLiteral("\u201cSlow\u201d \u2014 no bouncing\u2026")));
        // The member line goes through the same conversion. The exercise name has to match the one
        // in the design row exactly.
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT Exercise FROM DefaultExercises WHERE Exercise_TrainerNum = ?"), {kOther})
                .toString(),
            QStringLiteral("Caf\u00e9 Squat"));
    }

    void blanksAroundTheNamesOfAFileAreDropped()
    {
        // The names as the designers store them: the design is found by the names it is listed under, and
        // exports as the file it came from.
        QStringList plain = TrainingFile::plainLines(golden(QStringLiteral("weights.trn")));
        // Blanks stand before, after and on both sides of the names, and the note line below
        // repeats them.
        plain.first() = QStringLiteral("1|Weights| Strength |  Spring|Day A  ");
        plain.last() = QStringLiteral("6| Strength |  Spring|Day A  |Keep the back straight");
        QCOMPARE(static_cast<int>(imported(fileOf(plain), WorkoutKind::Weights, kOther).outcome),
                 static_cast<int>(WorkoutImport::Outcome::Imported));
        const DesignRows designs(Database::connection(), *GridKind::of(WorkoutKind::Weights));
        QCOMPARE(designCells(WorkoutKind::Weights, kOther, kDayA), designCells(WorkoutKind::Weights, kOwner, kDayA));
        QCOMPARE(designs.noteText({kOther, kDayA, {}, {}}), designs.noteText({kOwner, kDayA, {}, {}}));
        // The export is byte for byte the golden file, so none of the added blanks was stored.
        QCOMPARE(exported({kOther, WorkoutKind::Weights, kDayA, {}, {}}), golden(QStringLiteral("weights.trn")));
    }

    void linesBeforeTheHeaderArePassedOver()
    {
        QStringList plain = TrainingFile::plainLines(golden(QStringLiteral("weights.trn")));
        // By itself a valid member line for a group that the file does load. Standing before the
        // header it must not be taken in; the count at the end would find it under any user.
        plain.prepend(QStringLiteral("4|Legs|Pistol squat"));
        plain.prepend(QStringLiteral("Written for Bo"));
        QCOMPARE(static_cast<int>(imported(fileOf(plain), WorkoutKind::Weights, kOther).outcome),
                 static_cast<int>(WorkoutImport::Outcome::Imported));
        QCOMPARE(designCells(WorkoutKind::Weights, kOther, kDayA), designCells(WorkoutKind::Weights, kOwner, kDayA));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM DefaultExercises WHERE Exercise = 'Pistol squat'"))
                     .toInt(),
                 0);
    }

    void fullDrawStopsTheImport()
    {
        // Every number of the user's weights designs is held: the import stops, never storing number 0.
        Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 999) "
                                 "INSERT INTO WeightDesign (WorkOut_ID, WorkOut_TrainerNum, WorkOut_Name) "
                                 "SELECT x, ?, 'Held ' || x FROM n"),
                  {kOther});
        const QByteArray before = Testing::databaseDigest();
        const WorkoutImport::Result result =
            imported(golden(QStringLiteral("weights.trn")), WorkoutKind::Weights, kOther);
        QCOMPARE(static_cast<int>(result.outcome), static_cast<int>(WorkoutImport::Outcome::NumbersUsed));
        // The wording is left open; only an explanation of some sort is required.
        QVERIFY(!result.message.isEmpty());
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void failureHalfwayStoresNothing()
    {
        // Makes the database itself refuse the first group member. Anything the import had written
        // before that point must be rolled back, or the digest below would differ.
        Sql::exec(QStringLiteral("CREATE TRIGGER refuse_member BEFORE INSERT ON DefaultExercises "
                                 "BEGIN SELECT RAISE(ABORT, 'disk gave up'); END"));
        const QByteArray before = Testing::databaseDigest();
        // An error raised by the database leaves the import as an AppError, unlike the refusals
        // above, which come back as a result. A value other than 0 shows that one was thrown.
        QVERIFY(Testing::appErrorOf(
                    [] { imported(golden(QStringLiteral("weights.trn")), WorkoutKind::Weights, kOther); }) != 0);
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // A design without loaded groups stops after its rows; a disk that takes no more refuses the write.
    void exportKeepsAnEarlierFileWhenItStops_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QStringList>("steps");
        // Both runs go alike up to 50. The export without groups stops there, while the one on the
        // full disk gets as far as 100 before the write fails.
        QTest::newRow("no loaded groups") << false << QStringList({"20", "pause", "50"});
        QTest::newRow("disk full") << true << QStringList({"20", "pause", "50", "100"});
    }
    // Puts a file at the target first, then lets the export stop in one of two ways. Either way
    // the earlier file must be there unchanged, with no other file beside it.
    void exportKeepsAnEarlierFileWhenItStops()
    {
        QFETCH(bool, diskFull);
        QFETCH(QStringList, steps);
        const QString target = m_sandbox->path(QStringLiteral("earlier.trn"));
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier file\r\n");
        earlier.close();
        if (!diskFull) {
            // Has to happen before the export runs, as the missing groups are what makes it stop.
            Sql::exec(QStringLiteral("DELETE FROM SaveGroupsLoaded WHERE LoadGroups_WorkOut = 'Day A'"));
        }
        Testing::RecordedProgress progress;
        WorkoutExport exporter(Database::connection(), {kOwner, WorkoutKind::Weights, kDayA, {}, {}});
        if (diskFull) {
            // The disk's last room ends the journal's entry for the copy just where the target's
            // name ends.
            const Testing::FileSizeLimit full(QFile::encodeName(target).size());
            try {
                exporter.run(target, progress);
                // Reached only when run returns normally; without it a write that wrongly
                // succeeded would go unnoticed.
                QFAIL("the write must fail");
            } catch (const AppError& error) {
                // Told once, for the disk that refused, in the words of an export.
                QCOMPARE(error.number(), ErrorNumber::StorageRefused);
                QCOMPARE(error.description(),
                         QStringLiteral("The disk that holds the folder %1 is full, so nothing was exported, and a "
                                        "file the export would have replaced is as it was. Make room or allow writing "
                                        "there, then export again.")
                             .arg(QDir::toNativeSeparators(m_sandbox->folder())));
            }
        } else {
            const WorkoutExport::Result result = exporter.run(target, progress);
            // Stopping for want of groups is an ordinary result with a message, while the full
            // disk is reported by an exception.
            QCOMPARE(static_cast<int>(result.outcome), static_cast<int>(WorkoutExport::Outcome::NothingToExport));
            QCOMPARE(result.message, WorkoutExport::failureMessage());
        }
        QCOMPARE(progress.events(), steps);
        WorkingCopy::removeJournalled(); // the next start's clean-up
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier file\r\n"));
        // A working copy left behind with a name that begins like the target's would appear in
        // this list.
        QCOMPARE(QDir(m_sandbox->folder()).entryList({QStringLiteral("earlier*")}, QDir::Files),
                 QStringList{QStringLiteral("earlier.trn")});
    }

    // A folder whose name holds a line feed cannot split the journal's entry for the export's copy:
    // the start-up clean-up after it leaves the user's files that bear the name's first part.
    void exportIntoAFolderWithALineFeedLeavesEveryUserFile()
    {
        const QDir folder(m_sandbox->folder());
        QVERIFY(folder.mkdir(QStringLiteral("My\nWorkouts")));
        // If the journal's entry were cut at the line feed, its first part would be the path of
        // "My". These two files stand exactly where a clean-up working from that part would
        // delete.
        const QStringList users{QStringLiteral("My"), QStringLiteral("My-journal")};
        for (const QString& name : users) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own words");
        }
        Testing::RecordedProgress progress;
        const QString target = folder.filePath(QStringLiteral("My\nWorkouts/Day A.trn"));
        QCOMPARE(static_cast<int>(WorkoutExport(Database::connection(), {kOwner, WorkoutKind::Weights, kDayA, {}, {}})
                                      .run(target, progress)
                                      .outcome),
                 static_cast<int>(WorkoutExport::Outcome::Written));
        // Nothing may be reported as left over, which also means that the export finished with its
        // own entry properly.
        QVERIFY(WorkingCopy::removeJournalled().leftInPlace.isEmpty()); // the next start's clean-up
        for (const QString& name : users) {
            QVERIFY2(QFileInfo(folder.filePath(name)).isFile(), qPrintable(name));
        }
        // Hidden files are listed too, so a working copy kept under a dotted name would not be
        // missed.
        QCOMPARE(QDir(folder.filePath(QStringLiteral("My\nWorkouts"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Day A.trn")});
    }

    void exportRefusesTargetsThatAreNoFile()
    {
        // The two targets are a folder and the program's own database file. The second one matters
        // most, as writing there would destroy the user's data.
        for (const QString& target : {m_sandbox->folder(), m_sandbox->databasePath()}) {
            const QByteArray before = Testing::contentDigest(m_sandbox->databasePath());
            Testing::RecordedProgress progress;
            const WorkoutExport::Result result =
                WorkoutExport(Database::connection(), {kOwner, WorkoutKind::Weights, kDayA, {}, {}})
                    .run(target, progress);
            QCOMPARE(static_cast<int>(result.outcome), static_cast<int>(WorkoutExport::Outcome::TargetRefused));
            QVERIFY(!result.message.isEmpty());
            // No step at all has been reported: the target is judged before the work starts.
            QVERIFY(progress.events().isEmpty());
            // Compares the bytes of the file itself and not the rows, so any write to the database
            // file would show.
            QCOMPARE(Testing::contentDigest(m_sandbox->databasePath()), before);
        }
    }

    void stepsOfEachRun_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("workout");
        QTest::newRow("weights") << WorkoutKind::Weights << kDayA.program << kDayA.type << kDayA.workout;
        QTest::newRow("cardio") << WorkoutKind::Cardio << kRun.program << kRun.type << kRun.workout;
        QTest::newRow("stretching") << WorkoutKind::Stretching << kCoolDown.program << kCoolDown.type
                                    << kCoolDown.workout;
    }
    // Exports a workout of each kind, then imports the file for the other user, and compares the
    // recorded progress of both runs step by step.
    void stepsOfEachRun()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, program);
        QFETCH(QString, type);
        QFETCH(QString, workout);
        const QString target = m_sandbox->path(QStringLiteral("out.trn"));
        Testing::RecordedProgress exporting;
        QCOMPARE(
            static_cast<int>(WorkoutExport(Database::connection(), {kOwner, kind, {program, type, workout}, {}, {}})
                                 .run(target, exporting)
                                 .outcome),
            static_cast<int>(WorkoutExport::Outcome::Written));
        // The numbers are the steps shown and "pause" is a wait between them. The import below has
        // a step at 70 and no closing pause.
        QCOMPARE(exporting.events(), QStringList({"20", "pause", "50", "100", "pause"}));
        // Shared as any new file of the user's is, not kept to the owner as the program's own files.
        QFile made(m_sandbox->path(QStringLiteral("made by the user")));
        // A file made in the plain way in the same folder shows which permissions the user's
        // settings give, so the test does not assume any fixed mode.
        QVERIFY(made.open(QIODevice::WriteOnly));
        QCOMPARE(QFileInfo(target).permissions(), made.permissions());

        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A draw separate from the one in imported, and likewise kept from one data row to the
        // next.
        static DesignNumbers numbers;
        Testing::RecordedProgress importing;
        // The result is not looked at; the list of steps reaching 100 is what this test asks for.
        WorkoutImport(Database::connection(), numbers).run(written.readAll(), kind, kOther, importing);
        QCOMPARE(importing.events(), QStringList({"20", "pause", "50", "70", "100"}));
    }

    void spoiltFilesAreImportedWholeOrRefused()
    {
        // A fixed seed makes every run try the same 2000 files. Another value, or another order of
        // the corpus, gives different ones.
        constexpr unsigned kSeed = 20261217;
        std::mt19937 random(kSeed);
        const QStringList corpus{QStringLiteral("weights.trn"), QStringLiteral("cardio.trn"),
                                 QStringLiteral("stretching.trn"), QStringLiteral("logged.trn")};
        // Runs alongside the corpus by index. The last entry is weights again because logged.trn
        // comes from a logged weights workout.
        const QList<WorkoutKind> kinds{WorkoutKind::Weights, WorkoutKind::Cardio, WorkoutKind::Stretching,
                                       WorkoutKind::Weights};
        // Tells SQLite not to wait for the disk after each write, which keeps thousands of imports
        // quick. A crash could then damage the database, which does not matter in a sandbox.
        Sql::exec(QStringLiteral("PRAGMA synchronous = OFF"));
        // One checker serves all inputs, so its counts cover the whole run.
        Testing::ImportChecker checker(Database::connection(), kOther);
        for (int input = 0; input < 2000; ++input) {
            // Takes the four files in turn: inputs 0, 4 and 8 use weights.trn, input 3 uses
            // logged.trn, and each file is spoilt 500 times.
            const int seed = input % static_cast<int>(corpus.size());
            const QByteArray spoilt = Testing::mutate(golden(corpus.at(seed)), random);
            const QString fault = checker.check(spoilt, kinds.at(seed));
            // The message names the input and the seed and carries the spoilt bytes as Base64, so
            // a failing file can be rebuilt without repeating the run.
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("input %1 of seed %2: %3 (%4)")
                                                     .arg(input)
                                                     .arg(kSeed)
                                                     .arg(fault, QString::fromLatin1(spoilt.toBase64()))));
        }
        // The corpus is near enough to sound files that some still import.
        QVERIFY(checker.imported() > 0);
        // Together with the check above, this makes sure that both ways were tried. If all files
        // were refused, or none, the loop could pass and prove little.
        QVERIFY(checker.refused() > 0);
    }
};

// Windows play no part in the exchange, so the tests run without a display.
QTEST_GUILESS_MAIN(TestWorkoutExchange)
#include "tst_workoutexchange.moc"
