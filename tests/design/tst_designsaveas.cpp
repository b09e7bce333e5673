// Save Workout As: a design copied with its exercises, groups and note under new names and a new
// number, in one transaction, from the design the designer handed over.
#include "DesignFixture.h"
#include "TestSupport.h"

#include "DesignerWindow.h"
#include "SaveAsWindow.h"
#include "clsProgramDesign.h"
#include "logic/DesignHandOver.h"
#include "logic/DesignerVariants.h"
#include "logic/WorkoutRows.h"
#include "logic/WorkoutValues.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace Korvane;

// QTest keeps the values of a data row in QVariants, so an enum used with addColumn and QFETCH has
// to be a declared metatype. The macro must stand outside any namespace, which is why the name is
// written in full.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

// What a refused Save As meets.
enum class Refusal
{
    OtherCase,    // the copy's names are held by a design in other letter case
    EmptyType,    // "User Defined" with nothing typed
    BlankProgram, // a program name of blanks
    SourceGone,   // the design was deleted after the window opened
};
// Refusal is declared at file scope rather than in the anonymous namespace below because this
// macro needs it there, and refusalsWriteNothing passes it through a data column.
Q_DECLARE_METATYPE(Refusal)

namespace {

// The raw INSERT in allNumbersHeldSaysSo writes this trainer number and kSourceNumber as the
// literals 7 and 31, so a change here has to be made there too.
constexpr qint32 kUser = 7;
constexpr qint32 kSourceNumber = 31;
const QString kSaved = QStringLiteral("Your workout has been saved successfully.");
const QString kNoGroups = QStringLiteral("There has been a problem saving the groups for this workout. The groups that "
                                         "are associated with this workout cannot be found.");
const QString kMissing = QStringLiteral("There must be a Program Name, Workout Name and a Workout Type");
const QString kExists = QStringLiteral("The workout you are specifying already exists in the database. Please use a "
                                       "different name and then press the save button.");
const QString kSourceGone = QStringLiteral("There is a problem finding the workout you want to Save As. The exercises "
                                           "that are associated with this workout cannot be found.");

// Takes the type of the kind's first option, so a test can run for each kind without spelling out
// a type that fits it.
QString fixedType(WorkoutKind kind)
{
    return QLatin1String(DesignerVariant::of(kind).options.front().type);
}

// Built anew on each call over the connection current at that moment, since every test gets its
// own sandbox in init().
DesignRows rowsOf(WorkoutKind kind)
{
    return DesignRows(Database::connection(), *GridKind::of(kind));
}

// The values are bound to the question marks in order, so names with apostrophes need no escaping
// here.
qint64 count(const QString& sql, const QVariantList& values = {})
{
    return Sql::scalar(sql, values).toLongLong();
}

// A design of three exercises with two groups loaded and a note.
void addSource(WorkoutKind kind, const WorkoutNames& names, bool groups = true)
{
    // Three exercises give three rows under one number. The copy tests count on this 3 and on the
    // order Squat, Lunge, Row.
    Testing::addDesign(kind, kUser, kSourceNumber, names, {"Squat", "Lunge", "Row"});
    // Table and column names come from the kind's grid description, so one statement serves all
    // kinds. The front exercise column holds the exercise name, column 1 takes a number and column
    // 4 a text. After the update Lunge holds 3 and '  slow ', for which copied() expects 3 and
    // 'slow' in the copy.
    const WorkoutTable& table = GridKind::of(kind)->design;
    // The second row has a number and a text with blanks around it; the others leave them missing.
    Sql::exec(QStringLiteral("UPDATE %1 SET %2 = 3, %3 = '  slow ' WHERE %4 = 'Lunge'")
                  .arg(QLatin1String(table.table), QLatin1String(table.exerciseColumns.at(1)),
                       QLatin1String(table.exerciseColumns.at(4)), QLatin1String(table.exerciseColumns.front())));
    if (groups) {
        for (const char* group : {"Legs", "Back"}) {
            rowsOf(kind).addLoadedGroup(kUser, names, QLatin1String(group));
        }
    }
    // The note is stored even when groups is false, so designWithoutGroupsIsCopied can check that
    // missing groups do not stop the note from being copied.
    rowsOf(kind).insertNote({kUser, names, {}, {}}, QStringLiteral("Rest well between sets"));
}

// The cells a copy of the rows holds: a missing number 0, a missing text empty, a text without the
// blanks around it.
QList<QVariantList> copied(WorkoutKind kind, QList<QVariantList> rows)
{
    // Cell i of a row is judged by column i, so the rows must have their cells in the order of the
    // grid's columns. A row with more cells than columns would make at() throw. The rows are taken
    // by value, so the caller's list stays as it was.
    const std::vector<GridColumn>& columns = GridKind::of(kind)->columns;
    for (QVariantList& row : rows) {
        for (int cell = 0; cell < row.size(); ++cell) {
            const bool number = columns.at(static_cast<std::size_t>(cell)).number();
            if (row.at(cell).isNull()) {
                row[cell] = number ? QVariant(0.0) : QVariant(QString());
            } else if (!number) {
                row[cell] = row.at(cell).toString().trimmed();
            }
        }
    }
    return rows;
}

// The order of names differs: PassWorkout takes type, program, workout, while WorkoutNames is
// initialised as program, type, workout. All of them are strings, so a mix-up would compile.
SaveAsWindow* open(WorkoutKind kind, const WorkoutNames& names)
{
    return SaveAsWindow::PassWorkout(kind, names.type, names.program, names.workout);
}

QLineEdit* box(const SaveAsWindow* window, const char* name)
{
    return Testing::child<QLineEdit>(window, QLatin1String(name));
}

// The box is found by the end of its object name, so callers need not know the full name for each
// kind. The first match counts, and without a match the result is null.
QLineEdit* numberBox(const SaveAsWindow* window)
{
    return window->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("Id$"))).value(0);
}

// True only when the menu action and the tool button are both enabled. A negated check therefore
// holds as soon as one of them is disabled.
bool saveEnabled(const SaveAsWindow* window)
{
    return Testing::child<QAction>(window, QStringLiteral("mnuSave"))->isEnabled() &&
           Testing::child<QToolButton>(window, QStringLiteral("imgAddExercise"))->isEnabled();
}

// Runs the action with the answers queued beforehand and returns the texts of the prompts it
// raised, in order. Clearing the log first keeps earlier prompts out of the result. Comparing the
// whole list also catches a prompt too many, and an answer left unused is caught by the queue
// check in cleanup().
QStringList messagesOf(const std::function<void()>& action, std::initializer_list<PromptAnswer> answers)
{
    Prompts::clearLog();
    Prompts::queueAnswers(answers);
    action();
    QStringList texts;
    for (const PromptRequest& request : Prompts::log()) {
        texts << request.text;
    }
    return texts;
}

// Shared by the tests whose only parameter is the kind. The kind's word becomes the row name that
// shows in the test output.
void addKinds()
{
    QTest::addColumn<WorkoutKind>("kind");
    for (WorkoutKind kind : allKinds()) {
        QTest::addRow("%s", qPrintable(kindWord(kind))) << kind;
    }
}

} // namespace

// QTest calls init() and cleanup() around every data row, not just around every test function, so
// each row starts with a new sandbox and has to add its own source design. A slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class TestDesignSaveAs : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        Deliverable::setKind(DeliverableKind::ProgramDesign);
        SaveAsWindow::install();
    }

    // The sandbox comes first because the sign-in and the designs of a test belong to it. gw() is
    // shared by the whole process, so it is reset here; otherwise names set by one test, as
    // copiesTheDesignHandedOver does, would carry over into the next.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signIn(kUser, QStringLiteral("Kim"), QStringLiteral("Ode"));
        gw() = WorkoutValues();
    }

    // Windows are closed while the sandbox still exists, and the sandbox goes last. The count in
    // between fails a test that queued more answers than its prompts used up, which means an
    // expected prompt never came.
    void cleanup()
    {
        Testing::closeWindowsAfterTest();
        QCOMPARE(Prompts::queuedAnswers(), 0);
        m_sandbox.reset();
    }

    // The copy holds the design's rows in order, its two groups in order and its note, all under the
    // new number and the same stored names: the blanks around a name go, a type of the user's keeps
    // its first 18 characters, apostrophes stay single.
    void copiesRowsGroupsAndNote_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("sourceType");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("workout");
        QTest::addColumn<QString>("typeTyped");  // typed into the type box; null: the source's type kept
        QTest::addColumn<QStringList>("stored"); // type, program, workout of the copy
        for (WorkoutKind kind : allKinds()) {
            const QString word = kindWord(kind);
            const QString fixed = fixedType(kind);
            // The values must be streamed in the order of the addColumn calls above. QTest stores
            // a string literal as a QString, so it fits the QString columns.
            QTest::addRow("%s, fixed type", qPrintable(word))
                << kind << fixed << "Summer"
                << "Day B" << QString() << QStringList{fixed, "Summer", "Day B"};
            QTest::addRow("%s, apostrophes", qPrintable(word))
                << kind << "Coach's Mix"
                << "O'Brien's Plan"
                << "Jack's Day" << QString() << QStringList{"Coach's Mix", "O'Brien's Plan", "Jack's Day"};
            QTest::addRow("%s, trailing blanks", qPrintable(word))
                << kind << fixed << "Summer   "
                << "  Day B " << QString() << QStringList{fixed, "Summer", "Day B"};
            // The typed letters run from A to U, 21 in all, and the first 18 end at R. Program and
            // workout equal those of the source, so the copy differs from it by the shortened type
            // alone.
            QTest::addRow("%s, user type of 21", qPrintable(word))
                << kind << "ABCDEFGHIJKLMNOPQRSTU"
                << "Spring"
                << "Day A" << QString() << QStringList{"ABCDEFGHIJKLMNOPQR", "Spring", "Day A"};
            // The order of the two steps shows here: the first 18 characters are 'Hypertrophy
            // Phase ' with a blank at the end, and trimming leaves 17. Trimming before the cut
            // would have kept that blank.
            QTest::addRow("%s, typed type cut then trimmed", qPrintable(word))
                << kind << fixed << "Spring"
                << "Day A"
                << "Hypertrophy Phase  Two" << QStringList{"Hypertrophy Phase", "Spring", "Day A"};
        }
    }

    void copiesRowsGroupsAndNote()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, sourceType);
        QFETCH(QString, program);
        QFETCH(QString, workout);
        QFETCH(QString, typeTyped);
        QFETCH(QStringList, stored);
        const WorkoutNames source{QStringLiteral("Spring"), sourceType, QStringLiteral("Day A")};
        addSource(kind, source);
        SaveAsWindow* window = open(kind, source);
        // The box starts with the source's type only when that type falls under the user-defined
        // option, as 'Coach's Mix' does. For a type with an option of its own it starts empty.
        QCOMPARE(box(window, "txtWorkOutTypeDef")->text(),
                 DesignerVariant::of(kind).optionFor(sourceType) == DesignerVariant::of(kind).userDefinedIndex()
                     ? sourceType
                     : QString());
        box(window, "txtProgramName")->setText(program);
        box(window, "txtWorkOutName")->setText(workout);
        // The test is for null, not for empty: a null string means the box is left alone, while an
        // empty one would be typed in and clear it.
        if (!typeTyped.isNull()) {
            box(window, "txtWorkOutTypeDef")->setText(typeTyped);
        }
        // Read before Save so that the number shown to the user can be compared with the number
        // stored. It has to lie in 1 to 999 and differ from the source's 31.
        const QString drawn = numberBox(window)->text();
        QVERIFY(drawn.toInt() >= 1 && drawn.toInt() <= 999 && drawn.toInt() != kSourceNumber);

        QCOMPARE(messagesOf([window] { window->mnuSave_Click(); }, {PromptAnswer::Ok}), QStringList{kSaved});

        // The stored list is ordered type, program, workout, so the first two change places for
        // WorkoutNames.
        const WorkoutNames copy{stored.at(1), stored.at(0), stored.at(2)};
        const DesignRows designs = rowsOf(kind);
        // The source is read back after Save and put through copied(), because the copy holds
        // filled and trimmed cells where the source has missing or padded ones.
        QCOMPARE(designs.cellsNamed(kUser, copy), copied(kind, designs.cellsNamed(kUser, source)));
        // Guards the comparison above, which would also pass if both lists were empty.
        QCOMPARE(designs.cellsNamed(kUser, copy).size(), 3);
        // The set must match exactly, so the copy has taken one new number and the source has kept
        // its own.
        QCOMPARE(designs.heldNumbers(kUser), (QSet<qint32>{kSourceNumber, drawn.toInt()}));
        QCOMPARE(designs.loadedGroups(kUser, copy), (QVariantList{"Legs", "Back"}));
        QCOMPARE(designs.noteText({kUser, copy, {}, {}}).value_or(QString()), QStringLiteral("Rest well between sets"));
        // The names are stored exactly so, under the number shown, in the rows, the groups and the note.
        const WorkoutTable& table = GridKind::of(kind)->design;
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ? AND %5 = ?")
                           .arg(QLatin1String(table.table), QLatin1String(table.id), QLatin1String(table.type),
                                QLatin1String(table.program), QLatin1String(table.name)),
                       {drawn.toInt(), stored.at(0), stored.at(1), stored.at(2)}),
                 3);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM SaveGroupsLoaded WHERE LoadGroups_Type = ? AND "
                                      "LoadGroups_Program = ? AND LoadGroups_WorkOut = ?"),
                       {stored.at(0), stored.at(1), stored.at(2)}),
                 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Workout_Notes WHERE Notes_Type = ? AND Notes_Program = ? "
                                      "AND Notes_WorkOut = ?"),
                       {stored.at(0), stored.at(1), stored.at(2)}),
                 1);
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully."));
        QVERIFY(!saveEnabled(window));
    }

    // A refused Save As writes nothing and says why in the words of the window; Save stays usable only
    // when other names can be tried.
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saveAfter");
        for (WorkoutKind kind : allKinds()) {
            const QByteArray word = kindWord(kind).toUtf8();
            QTest::addRow("%s, names in other case", word.constData()) << kind << Refusal::OtherCase << kExists << true;
            QTest::addRow("%s, empty type", word.constData()) << kind << Refusal::EmptyType << kMissing << false;
            QTest::addRow("%s, blank program", word.constData()) << kind << Refusal::BlankProgram << kMissing << false;
            QTest::addRow("%s, source gone", word.constData()) << kind << Refusal::SourceGone << kSourceGone << false;
        }
    }

    void refusalsWriteNothing()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(Refusal, refusal);
        QFETCH(QString, message);
        QFETCH(bool, saveAfter);
        const WorkoutNames source{QStringLiteral("Spring"), fixedType(kind), QStringLiteral("Day A")};
        addSource(kind, source);
        // This design holds the names the window is about to ask for, in other letter case. It is
        // present in every row of the test, so the other refusals have to be reached in spite of
        // it.
        Testing::addDesign(kind, kUser, 40,
                           {QStringLiteral("SUMMER"), fixedType(kind).toUpper(), QStringLiteral("day b")}, {"Row"});
        SaveAsWindow* window = open(kind, source);
        box(window, "txtProgramName")->setText(QStringLiteral("Summer"));
        box(window, "txtWorkOutName")->setText(QStringLiteral("Day B"));
        switch (refusal) {
        case Refusal::OtherCase:
            break;
        case Refusal::EmptyType:
            // The last option is the user-defined one. The source has a fixed type, so the type
            // box is empty and choosing this option leaves the copy without a type.
            window->options().constLast()->setChecked(true);
            break;
        case Refusal::BlankProgram:
            box(window, "txtProgramName")->setText(QStringLiteral("   "));
            break;
        case Refusal::SourceGone:
            // With 'Day B' the names would clash with design 40 and the message could be the one
            // for existing names. 'Day C' is free, so the missing source is the only thing left to
            // refuse.
            box(window, "txtWorkOutName")->setText(QStringLiteral("Day C"));
            rowsOf(kind).remove(RowMatch::named(kUser, source));
            break;
        }
        // Taken after the switch, because the SourceGone case itself deletes rows. From here on
        // only mnuSave_Click() can change the digest.
        const QByteArray before = Testing::databaseDigest();
        QCOMPARE(messagesOf([window] { window->mnuSave_Click(); }, {PromptAnswer::Ok}), QStringList{message});
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(saveEnabled(window), saveAfter);
        if (refusal == Refusal::OtherCase) {
            QCOMPARE(window->statusText(), QStringLiteral("The workout you have specified already exists."));
        }
    }

    // A design without groups is copied all the same: the groups message, then the success message.
    void designWithoutGroupsIsCopied_data() { addKinds(); }

    void designWithoutGroupsIsCopied()
    {
        QFETCH(WorkoutKind, kind);
        const WorkoutNames source{QStringLiteral("Spring"), fixedType(kind), QStringLiteral("Day A")};
        addSource(kind, source, false);
        SaveAsWindow* window = open(kind, source);
        box(window, "txtWorkOutName")->setText(QStringLiteral("Day B"));
        // Two prompts are expected, so two answers are queued. The order in the list matters: the
        // groups message has to come before the success message.
        QCOMPARE(messagesOf([window] { window->mnuSave_Click(); }, {PromptAnswer::Ok, PromptAnswer::Ok}),
                 (QStringList{kNoGroups, kSaved}));
        const WorkoutNames copy{source.program, source.type, QStringLiteral("Day B")};
        QCOMPARE(rowsOf(kind).cellsNamed(kUser, copy).size(), 3);
        QVERIFY(rowsOf(kind).noteText({kUser, copy, {}, {}}).has_value());
    }

    // The design copied is the one handed over: the designers choosing another design, or the grid
    // forgetting the kind's current names, change nothing of it.
    void copiesTheDesignHandedOver_data()
    {
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("another design chosen") << false;
        QTest::newRow("current names forgotten") << true;
    }

    void copiesTheDesignHandedOver()
    {
        QFETCH(bool, forgotten);
        const WorkoutNames source{QStringLiteral("Spring"), QStringLiteral("Base Program"), QStringLiteral("Day A")};
        const WorkoutNames other{QStringLiteral("Winter"), QStringLiteral("Endurance Program"), QStringLiteral("Long")};
        addSource(WorkoutKind::Weights, source);
        Testing::addDesign(WorkoutKind::Weights, kUser, 50, other, {"Deadlift"});
        SaveAsWindow* window = open(WorkoutKind::Weights, source);
        // Changed after the window was opened and before Save. If Save read the current names
        // instead of the ones it was handed, it would copy 'Deadlift' in the first row of the test
        // and find no names in the second.
        gw().setNamesOf(WorkoutKind::Weights, forgotten ? WorkoutNames{} : other);
        box(window, "txtWorkOutName")->setText(QStringLiteral("Day B"));
        QCOMPARE(messagesOf([window] { window->mnuSave_Click(); }, {PromptAnswer::Ok}), QStringList{kSaved});
        // The first cell of each row is the exercise name, so this shows both which design was
        // copied and that its order was kept.
        QCOMPARE(
            Testing::firstCells(
                rowsOf(WorkoutKind::Weights).read(RowMatch::named(kUser, {source.program, source.type, "Day B"})).rows),
            (QStringList{"Squat", "Lunge", "Row"}));
    }

    // A failure after the rows were written rolls the whole copy back: Cancel leaves the data as it
    // was and Save usable.
    void failureStoresNothing()
    {
        const WorkoutNames source{QStringLiteral("Spring"), QStringLiteral("Base Program"), QStringLiteral("Day A")};
        addSource(WorkoutKind::Weights, source);
        SaveAsWindow* window = open(WorkoutKind::Weights, source);
        box(window, "txtWorkOutName")->setText(QStringLiteral("Day B"));
        // The trigger is created after addSource(), which stores loaded groups itself and would
        // fail on it. It makes the copy break off at the groups, when the exercise rows have
        // already been written, so an unchanged digest proves the rollback.
        Sql::exec(QStringLiteral(
            "CREATE TRIGGER broken BEFORE INSERT ON SaveGroupsLoaded BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const QByteArray before = Testing::databaseDigest();
        Prompts::clearLog();
        // Retry runs into the same trigger again and leads to a second prompt, which Cancel ends.
        // The queue check in cleanup() confirms that both answers were used.
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        window->mnuSave_Click();
        QCOMPARE(Prompts::log().constLast().kind, PromptKind::Warning);
        QCOMPARE(Testing::databaseDigest(), before);
        QVERIFY(saveEnabled(window));
        // The failure must also reach the log, under the name of the window where it happened.
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("frmWeightsSaveAs(Des.dll)")));
    }

    // The number is checked again at Save: one taken meanwhile gives way to another; with all 999
    // held the window says so, and Save writes nothing.
    void numbersAreCheckedAtSave()
    {
        const WorkoutNames source{QStringLiteral("Spring"), QStringLiteral("PNF Training"), QStringLiteral("Day A")};
        addSource(WorkoutKind::Stretching, source);
        SaveAsWindow* window = open(WorkoutKind::Stretching, source);
        const qint32 drawn = numberBox(window)->text().toInt();
        // Takes the drawn number while the window is open. This design has one exercise and the
        // copy has three, so the row count at the end tells them apart.
        Testing::addDesign(WorkoutKind::Stretching, kUser, drawn, {"Taken", "PNF Training", "Meanwhile"}, {"Calf"});
        box(window, "txtWorkOutName")->setText(QStringLiteral("Day B"));
        QCOMPARE(messagesOf([window] { window->mnuSave_Click(); }, {PromptAnswer::Ok}), QStringList{kSaved});
        // The number box is read again because Save is expected to show the replacement number
        // there, not just store it.
        const qint32 stored = numberBox(window)->text().toInt();
        QVERIFY(stored != drawn && stored != kSourceNumber);
        QCOMPARE(rowsOf(WorkoutKind::Stretching).read(RowMatch::numbered(kUser, stored)).rows.size(), 3);
    }

    void allNumbersHeldSaysSo()
    {
        const WorkoutNames source{QStringLiteral("Spring"), QStringLiteral("PNF Training"), QStringLiteral("Day A")};
        addSource(WorkoutKind::Stretching, source);
        // The recursive query yields 1 to 999 and leaves out 31, which the source already holds.
        // That makes 998 new designs and the source, so no number is free. Each gets its number as
        // its workout name, which keeps the designs distinct.
        Sql::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                                 "INSERT INTO StretchingDesign (Stretching_ID, Stretching_TrainerNum, Stretching_Type, "
                                 "Stretching_Program, Stretching_Name) SELECT i, 7, 'Held', 'Held', i FROM n "
                                 "WHERE i <> 31"));
        const QString allHeld = DesignNumbers::allHeldMessage();
        SaveAsWindow* window = nullptr;
        // The message comes up while the window is being opened, so the call itself runs inside
        // messagesOf(). The lambda captures by reference to hand the window pointer back.
        QCOMPARE(messagesOf([&] { window = open(WorkoutKind::Stretching, source); }, {PromptAnswer::Ok}),
                 QStringList{allHeld});
        QVERIFY(numberBox(window)->text().isEmpty());
        // The new name is free, so the lack of a number is the only reason left for Save to
        // refuse.
        box(window, "txtWorkOutName")->setText(QStringLiteral("Day B"));
        const QByteArray before = Testing::databaseDigest();
        QCOMPARE(messagesOf([window] { window->mnuSave_Click(); }, {PromptAnswer::Ok}), QStringList{allHeld});
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // The training type follows the options and the box: an option's type empties the box; typing in
    // the box makes its first 18 characters the type, whichever option is chosen.
    void trainingTypeFollowsOptionsAndBox()
    {
        const WorkoutNames source{QStringLiteral("Spring"), QStringLiteral("My Own Type"), QStringLiteral("Day A")};
        addSource(WorkoutKind::Cardio, source);
        SaveAsWindow* window = open(WorkoutKind::Cardio, source);
        // 'My Own Type' belongs to none of the fixed options, so the window starts with the last,
        // user-defined option chosen and the source's type as the copy's type.
        QVERIFY(window->options().constLast()->isChecked());
        QCOMPARE(window->copyType(), source.type);
        window->options().constFirst()->setChecked(true);
        QVERIFY(box(window, "txtWorkOutTypeDef")->text().isEmpty());
        QCOMPARE(window->copyType(), QStringLiteral("Continuous Training"));
        // The text has 26 characters. 'Twenty-six ' takes 11 of the 18, which leaves 7 for
        // 'charact'. The first option stays checked, so the box outweighs it.
        box(window, "txtWorkOutTypeDef")->setText(QStringLiteral("Twenty-six characters long"));
        QCOMPARE(window->copyType(), QStringLiteral("Twenty-six charact"));
        QVERIFY(window->options().constFirst()->isChecked());
    }

    // The designer's Save As opens the kind's window for the chosen design (a second Save As keeps
    // its number); closing it lists the copy in the designer.
    void designerOpensItAndListsTheCopy_data() { addKinds(); }

    void designerOpensItAndListsTheCopy()
    {
        QFETCH(WorkoutKind, kind);
        // Indexed by the numeric value of the kind, so the names must stay in the order of the
        // WorkoutKind values.
        static const QStringList windows{"frmWeightsSaveAs", "frmSaveAs", "frmStretchSaveAs"};
        const WorkoutNames source{QStringLiteral("Spring"), fixedType(kind), QStringLiteral("Day A")};
        addSource(kind, source);
        clsProgramDesign design;
        design.setTrainerId(kUser);
        design.setProgramForm(kindWord(kind));
        DesignerWindow* designer = showDesigner(kind);
        auto* list = Testing::child<QListWidget>(designer, QStringLiteral("lstWorkouts"));
        // The source is the only design of this trainer, so it is row 0. The row is made current
        // before pick() so that Save As has a chosen design to hand over.
        list->setCurrentRow(0);
        designer->pick(QStringLiteral("lstWorkouts_MouseDown"));
        designer->mnuSaveAs_Click();
        SaveAsWindow* window = nullptr;
        // mnuSaveAs_Click() gives no pointer back, so the window is looked up among the visible
        // top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<SaveAsWindow*>(widget); shown != nullptr && shown->isVisible()) {
                window = shown;
            }
        }
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), windows.at(static_cast<int>(kind)));
        QCOMPARE(window->windowTitle(), QStringLiteral("Save Workout As"));
        QCOMPARE(box(window, "txtProgramName")->text(), source.program);
        const QString number = numberBox(window)->text();
        // The pointer found above is used again after the second click, so this also relies on the
        // same window being kept. A newly drawn number would show up in the comparison.
        designer->mnuSaveAs_Click();
        QCOMPARE(numberBox(window)->text(), number);
        box(window, "txtWorkOutName")->setText(QStringLiteral("Day B"));
        QCOMPARE(messagesOf([window] { window->mnuSave_Click(); }, {PromptAnswer::Ok}), QStringList{kSaved});
        window->close();
        // Deferred deletions wait for an event loop, and the test runs none at this point, so they
        // are delivered by hand. The window pointer must not be used after this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), designLine({source.program, source.type, QStringLiteral("Day A")}));
        QCOMPARE(list->item(1)->text(), designLine({source.program, source.type, QStringLiteral("Day B")}));
    }
};

// The test class has its Q_OBJECT in a .cpp file, so the .moc file has to be included after the
// class for its slots to be found.
QTEST_MAIN(TestDesignSaveAs)
#include "tst_designsaveas.moc"
