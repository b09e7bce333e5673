// The exercise library: groups, the exercises in them, the groups loaded into a workout and the value
// lists, with their windows in the three deliverables and the Setup menu's commands.
#include "TestSupport.h"

#include "base/SingleWindow.h"
#include "frmEditRecords.h"
#include "frmExcersiseGroup.h"
#include "frmExerciseGroups.h"
#include "frmGroupExercises.h"
#include "logic/ExerciseGroups.h"
#include "logic/GridRefresher.h"
#include "logic/GroupExercises.h"
#include "logic/LoadedGroups.h"
#include "logic/ValueLists.h"
#include "logic/WorkoutValues.h"
#include "shell/frmMain.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/Schema.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Korvane;

namespace {

// The SQL in the tests writes these user numbers out as 7 and 8, and kWorkout's names as text, so
// changing a constant here means changing those statements too. Rows owned by 0 belong to the
// template and must survive whatever a user deletes.
constexpr qint32 kUser = 7;
constexpr qint32 kOtherUser = 8;

// A grid that notes each call back, as "Weights LoadDropDowns 2".
class RecordingGrid : public GridRefresher
{
public:
    // The grid holds a reference to the caller's list, so that list must outlive it. The test
    // class hands the same list to the grids of all kinds, which keeps the calls of different
    // kinds in the order they came.
    RecordingGrid(WorkoutKind kind, QStringList& calls) : m_kind(kind), m_calls(calls) {}
    void LoadDropDowns(qint16 listNumber) override
    {
        m_calls << kindWord(m_kind) + QStringLiteral(" LoadDropDowns ") + QString::number(listNumber);
    }
    void LoadRecordSets() override { m_calls << kindWord(m_kind) + QStringLiteral(" LoadRecordSets"); }

private:
    WorkoutKind m_kind;
    QStringList& m_calls;
};

// Gathers the first field of each row as text, in the order the statement returns them. A NULL
// comes back as an empty text. Further fields are ignored, which is why tests that need the owner
// and the group together join them with || into one field.
QStringList column(const QString& sql, const QVariantList& values = {})
{
    Sql::Query query = Sql::exec(sql, values);
    QStringList texts;
    while (query.next()) {
        texts << query.value(0).toString();
    }
    return texts;
}

// Meant for SELECT count(*), which gives one row even when nothing matches, so a zero here is a
// real count and not a missing result.
int count(const QString& sql, const QVariantList& values = {})
{
    return Sql::scalar(sql, values).toInt();
}

// Runs the statements in the order given, with no bound values. A comma ends a statement, while
// neighbouring literals without one are joined by the compiler. A trigger body with its own
// semicolons therefore still has to be one entry.
void exec(std::initializer_list<const char*> statements)
{
    for (const char* statement : statements) {
        Sql::exec(QLatin1String(statement));
    }
}

// Adds to what is already selected when the list allows several items, so a caller that needs
// exactly these texts clears the selection first. A text that is not listed fails the test and
// ends this helper, leaving the texts after it unselected.
void select(QListWidget* list, const QStringList& texts)
{
    for (const QString& text : texts) {
        // The match is on the whole text including letter case, so the text must be given as the
        // list shows it: a name cut at its column's width has to be passed in its cut form. Of
        // several equal items the first is taken.
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        found.first()->setSelected(true);
    }
}

template <class T> T* child(QWidget* window, const char* name)
{
    return Testing::child<T>(window, QLatin1String(name));
}

// Turns the kind word of a data row into the enum value. A word that names no kind gives Weights,
// so a misspelt word would quietly run the row against the weights tables.
WorkoutKind kindNamed(const QString& word)
{
    return kindFromWord(word).value_or(WorkoutKind::Weights);
}

// Program, type and workout, in that order. A loaded set is found by all three together with the
// user, so tests that insert SaveGroupsLoaded rows by hand must use the same three texts.
const WorkoutNames kWorkout{QStringLiteral("Spring"), QStringLiteral("Base Program"), QStringLiteral("Day A")};

} // namespace

// Each test runs between init and cleanup with its own sandbox database, cleared global values and
// one recording grid per kind. A test typically writes rows by SQL, acts through the logic
// functions or by pressing a window's buttons, then compares the tables, the list texts and
// m_calls. Answers to prompts are queued before the action that raises them, because the prompt
// comes up inside that action. Slots ending in _data supply the rows for the slot of the same
// name.
class TestExerciseLibrary : public QObject
{
    Q_OBJECT

private:
    // Owns the test's database file. It is created first in init and released last in cleanup,
    // because the windows and connections in between still use that file.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Written by the grids through a reference. It is declared before m_grids so that it is
    // destroyed after them.
    QStringList m_calls;
    // Owns the grids; GridRefresher::install is given plain pointers. Holding each grid by
    // unique_ptr keeps its address valid when the vector grows, which a vector of grids would not
    // do.
    std::vector<std::unique_ptr<RecordingGrid>> m_grids;

    // Asks for the connection on each use instead of keeping one, since becomeDeliverable opens
    // another in the middle of a test.
    QSqlDatabase db() const { return Database::connection(); }

    // The test plays the part of another deliverable, with that deliverable's own connection.
    void becomeDeliverable(DeliverableKind kind)
    {
        // Opens the same sandbox file again, so the tables that init prepared are still there. The
        // tests call this before they write rows or open a window, so that everything after it
        // goes through the new connection.
        Deliverable::setKind(kind);
        Database::open(m_sandbox->databasePath());
    }

private slots:
    // Qt Test calls this once, before the first init, so the setting covers the whole run. A test
    // that expects a prompt has to queue an answer for it.
    void initTestCase() { Testing::refusePromptsAndShutdowns(); }

    // The sandbox has to come first, as the rest of a test relies on its database. The global
    // values are shared by the whole process, so a kind, grid column or workout name set by one
    // test would otherwise reach the next.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        g().glngTrainerId = kUser;
        gw() = WorkoutValues();
        m_calls.clear();
        for (WorkoutKind kind : allKinds()) {
            // The grid is stored before it is installed, so the pointer handed over belongs to an
            // object that lives until cleanup.
            m_grids.push_back(std::make_unique<RecordingGrid>(kind, m_calls));
            GridRefresher::install(kind, m_grids.back().get());
        }
    }

    // The order matters: windows go first, while their grids still exist, because closing a window
    // can call its grid back. The grids follow, then the extra connection, and the sandbox with
    // the database file comes last.
    void cleanup()
    {
        Testing::closeLeftoverWindows();
        // Qt deletes objects marked with deleteLater when control returns to an event loop, and no
        // loop runs between two tests. Sending these events by hand destroys the closed windows
        // now, before the grids they may call are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_grids.clear();
        // Only a test that went through becomeDeliverable with another kind gets here. Its
        // connection is closed before the sandbox goes, and the kind is put back because it is
        // global and the next test starts as the main program.
        if (Deliverable::kind() != DeliverableKind::MainProgram) {
            Database::close();
            Deliverable::setKind(DeliverableKind::MainProgram);
        }
        // An answer left in the queue means that a prompt did not appear, and a prompt in a later
        // test would take that answer by mistake.
        QVERIFY2(Prompts::queuedAnswers() == 0, "a prompt that was expected did not come");
        m_sandbox.reset();
    }

    // Groups

    void groupNamesAreComparedAsTheyWouldBeStored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("secondOutcome");
        QTest::addColumn<QStringList>("stored");
        // The outcomes travel as int, which Qt Test can store and print without the enum being
        // declared as a metatype. The test casts the real outcome the same way before comparing.
        const auto exists = static_cast<int>(ExerciseGroups::Added::Exists);
        const auto added = static_cast<int>(ExerciseGroups::Added::Stored);
        // Both names start with the same 25 characters, "Upper Body Strength Circu", and differ
        // only after them. Once cut to the column's width they are equal, so the second must be
        // refused even though the typed texts differ.
        QTest::newRow("longer than the column")
            << "Weights"
            << "Upper Body Strength Circuit Two"
            << "Upper Body Strength Circuit Three" << exists << QStringList{"Upper Body Strength Circu"};
        QTest::newRow("letter case") << "Cardio"
                                     << "Abs"
                                     << "abs" << exists << QStringList{"Abs"};
        QTest::newRow("blanks around") << "Stretching"
                                       << "  Abs  "
                                       << "Abs" << exists << QStringList{"Abs"};
        // An apostrophe would end a text literal if the name were pasted into the SQL. The row
        // also changes the letter case, so both the insert and the comparison have to cope with
        // it.
        QTest::newRow("apostrophe") << "Weights"
                                    << "Farmer's Walk"
                                    << "FARMER'S WALK" << exists << QStringList{"Farmer's Walk"};
        // "Abs" is the beginning of "Abs Two", which guards against a comparison that matches on a
        // prefix.
        QTest::newRow("another name") << "Weights"
                                      << "Abs"
                                      << "Abs Two" << added << QStringList{"Abs", "Abs Two"};
        QTest::newRow("blank") << "Cardio"
                               << "Abs"
                               << "    " << static_cast<int>(ExerciseGroups::Added::Blank) << QStringList{"Abs"};
    }

    // The first add must succeed and the second must give the row's outcome. The table is then
    // read directly, not through ExerciseGroups::names, so that the stored text itself is checked:
    // trimmed, cut, and in the spelling of the first entry.
    void groupNamesAreComparedAsTheyWouldBeStored()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, secondOutcome);
        QFETCH(QStringList, stored);
        const WorkoutKind k = kindNamed(kind);
        QCOMPARE(ExerciseGroups::add(db(), k, kUser, first).outcome, ExerciseGroups::Added::Stored);
        QCOMPARE(static_cast<int>(ExerciseGroups::add(db(), k, kUser, second).outcome), secondOutcome);
        const KindTables& tables = tablesOf(k);
        // Table and column names cannot be bound as values, so they are put into the text from
        // tablesOf, while the user number is bound. Ordering by rowid gives the rows in the order
        // they were added.
        QCOMPARE(column(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                            .arg(QLatin1String(tables.groupName), QLatin1String(tables.groupTable),
                                 QLatin1String(tables.groupOwner)),
                        {kUser}),
                 stored);
        // Every stored group can be deleted again.
        ExerciseGroups::remove(db(), k, kUser, stored);
        QVERIFY(ExerciseGroups::names(db(), k, kUser).isEmpty());
    }

    void groupNameCutAtItsWidthKeepsWholeCharactersAndMatchesItsEntry()
    {
        // The emoji takes two UTF-16 units in a QString, so the typed name is 24 + 2 = 26 units
        // long. A plain cut at 25 would keep half of the pair. The expected result drops the whole
        // character and leaves the 24 letters, and that returned name must also find the stored
        // row again.
        const QString name = QString(24, QLatin1Char('a'));
        const ExerciseGroups::AddResult added =
            ExerciseGroups::add(db(), WorkoutKind::Weights, kUser, name + QStringLiteral("\U0001F4AA"));
        QCOMPARE(added.outcome, ExerciseGroups::Added::Stored);
        QCOMPARE(added.name, name);
        QCOMPARE(ExerciseGroups::names(db(), WorkoutKind::Weights, kUser), QStringList{added.name});
        ExerciseGroups::remove(db(), WorkoutKind::Weights, kUser, {added.name});
        QVERIFY(ExerciseGroups::names(db(), WorkoutKind::Weights, kUser).isEmpty());
    }

    void deletingAGroupTakesItsExercisesForThatUserOnly()
    {
        // The exercise Lunge is filed under ' LEGS ' to show that the group is matched without
        // regard to blanks and letter case. User 8 and owner 0 each hold one Legs group and one
        // Squat, so both counts below must still be 2 after user 7's delete.
        exec({"INSERT INTO Weights_Groups (Exercise_Group, Exercise_TrainerNum) VALUES ('Legs', 7), ('Back', 7), "
              "('Legs', 8), ('Legs', 0)",
              "INSERT INTO DefaultExercises (Exercise, Exercise_Group, Exercise_TrainerNum) VALUES ('Squat', 'Legs', "
              "7), ('Lunge', ' LEGS ', 7), ('Row', 'Back', 7), ('Squat', 'Legs', 8), ('Squat', 'Legs', 0)"});
        ExerciseGroups::remove(db(), WorkoutKind::Weights, kUser, {QStringLiteral("Legs")});
        QCOMPARE(ExerciseGroups::names(db(), WorkoutKind::Weights, kUser), QStringList{"Back"});
        QCOMPARE(column(QStringLiteral("SELECT Exercise FROM DefaultExercises WHERE Exercise_TrainerNum = 7")),
                 QStringList{"Row"});
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM DefaultExercises WHERE Exercise_TrainerNum IN (0, 8)")), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Weights_Groups WHERE Exercise_TrainerNum IN (0, 8)")), 2);
    }

    // Follows one window through adding, refused adds, a failed delete and a good one, to show
    // that it keeps working on the cardio tables it was opened for. The weights group that is also
    // called Outdoor is there to reveal a delete that reaches the wrong kind.
    void groupsWindowKeepsTheKindItListsAndDeletesInOneTransaction()
    {
        // The trigger makes the database refuse to delete Machines. Deleting Outdoor and Machines
        // together then fails part of the way, which is the case where a missing transaction would
        // leave one group gone.
        exec({"INSERT INTO Cardio_Groups (Cardio_Group, Cardio_TrainerNum) VALUES ('Outdoor', 7), ('Machines', 7)",
              "INSERT INTO DefaultCardio_Exercise (Cardio_Exercise, Cardio_Group, Cardio_TrainerNum) VALUES "
              "('Walk', 'Outdoor', 7), ('Bike', 'Machines', 7)",
              "INSERT INTO Weights_Groups (Exercise_Group, Exercise_TrainerNum) VALUES ('Outdoor', 7)",
              "CREATE TRIGGER refuse_machines BEFORE DELETE ON Cardio_Groups WHEN OLD.Cardio_Group = 'Machines' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
        QPointer<frmExersiseGroups> window = frmExersiseGroups::showWindow(nullptr, false, QStringLiteral("Cardio"));
        QCOMPARE(window->objectName(), QStringLiteral("frmExersiseGroups"));
        auto* list = child<QListWidget>(window, "lstExersiseGroups");
        QCOMPARE(Testing::itemTexts(list), (QStringList{"Outdoor", "Machines"}));
        QCOMPARE(window->statusText(), QStringLiteral("Add new groups"));

        // Another opener's kind word does not change what this window adds to or deletes from.
        LibraryKindWord::setGroupsAndExercises(QStringLiteral("Weights"));
        auto* name = child<QLineEdit>(window, "txtAddGroup");
        name->setText(QStringLiteral("Intervals on the Rowing Machine"));
        child<QToolButton>(window, "cmdAdd")->click();
        QCOMPARE(Testing::itemTexts(list), (QStringList{"Outdoor", "Machines", "Intervals on the Rowing M"}));
        // This is the stored, cut name in small letters. The full name typed above was stored as
        // its first 25 characters, "Intervals on the Rowing M", so this entry must count as the
        // same group.
        name->setText(QStringLiteral("intervals on the rowing m"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        child<QToolButton>(window, "cmdAdd")->click();
        QCOMPARE(Prompts::log().last().text,
                 QStringLiteral("This group already exists. Please choose a different group name."));
        name->setText(QStringLiteral("   "));
        Prompts::queueAnswers({PromptAnswer::Ok});
        child<QToolButton>(window, "cmdAdd")->click();
        QCOMPARE(Prompts::log().last().text, QStringLiteral("Please add a group to the new group text box and press "
                                                            "add. The new group text box cannot be blank. "));
        // The two inserted groups and the one that was added make three; neither the duplicate nor
        // the blank entry may have left a row.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cardio_Groups WHERE Cardio_TrainerNum = 7")), 3);

        // A failed delete of two groups leaves both, with their exercises.
        select(list, {QStringLiteral("Outdoor"), QStringLiteral("Machines")});
        // Two prompts are expected: Ok confirms the delete and Cancel answers the one that follows
        // when the trigger refuses it. That is why the confirmation text is looked up as the
        // second to last entry of the log.
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Cancel});
        child<QToolButton>(window, "cmdDelete")->click();
        QCOMPARE(Prompts::log().at(Prompts::log().size() - 2).text,
                 QStringLiteral("You are about to delete a Exercise Group and all exercises in that group. Please be "
                                "sure that you no longer need this group before changing  If you no longer need this "
                                "group and all its associated exercises press Ok. "));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM DefaultCardio_Exercise WHERE Cardio_TrainerNum = 7")), 2);
        QCOMPARE(ExerciseGroups::names(db(), WorkoutKind::Cardio, kUser).size(), 3);

        Sql::exec(QStringLiteral("DROP TRIGGER refuse_machines"));
        // The select helper only adds to the selection. If Machines were still selected from the
        // failed attempt, it would now be deleted along with Outdoor, as the trigger is gone.
        list->clearSelection();
        select(list, {QStringLiteral("Outdoor")});
        Prompts::queueAnswers({PromptAnswer::Ok});
        child<QToolButton>(window, "cmdDelete")->click();
        QCOMPARE(Testing::itemTexts(list), (QStringList{"Machines", "Intervals on the Rowing M"}));
        QCOMPARE(column(QStringLiteral("SELECT Cardio_Exercise FROM DefaultCardio_Exercise")), QStringList{"Bike"});
        QCOMPARE(ExerciseGroups::names(db(), WorkoutKind::Weights, kUser), QStringList{"Outdoor"});
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    // Exercises

    void exerciseNamesAreComparedAsTheyWouldBeStored_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("secondGroup");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("secondOutcome");
        QTest::addColumn<QStringList>("listed");
        const auto exists = static_cast<int>(GroupExercises::Added::Exists);
        // The two names agree in their first 30 characters, "Single Leg Romanian Deadlift W", and
        // part company in the word after With. The stored form is therefore the same and the
        // second add finds it.
        QTest::newRow("longer than the column") << "Legs"
                                                << "Single Leg Romanian Deadlift With Dumbbells"
                                                << "Legs"
                                                << "Single Leg Romanian Deadlift With Kettlebell" << exists
                                                << QStringList{"Single Leg Romanian Deadlift W"};
        QTest::newRow("letter case and blanks") << "Legs"
                                                << "Squat"
                                                << "legs"
                                                << "  SQUAT " << exists << QStringList{"Squat"};
        // An exercise name has to be unique within its group, not for the user as a whole. The
        // listed column covers the first group alone, so it shows one Squat although two rows are
        // stored.
        QTest::newRow("same name in another group")
            << "Legs"
            << "Squat"
            << "Glutes"
            << "Squat" << static_cast<int>(GroupExercises::Added::Stored) << QStringList{"Squat"};
        QTest::newRow("blank") << "Legs"
                               << "Squat"
                               << "Legs"
                               << "   " << static_cast<int>(GroupExercises::Added::Blank) << QStringList{"Squat"};
        QTest::newRow("no group chosen") << "Legs"
                                         << "Squat"
                                         << ""
                                         << "Lunge" << static_cast<int>(GroupExercises::Added::NoGroup)
                                         << QStringList{"Squat"};
    }

    void exerciseNamesAreComparedAsTheyWouldBeStored()
    {
        QFETCH(QString, group);
        QFETCH(QString, first);
        QFETCH(QString, secondGroup);
        QFETCH(QString, second);
        QFETCH(int, secondOutcome);
        QFETCH(QStringList, listed);
        const auto k = WorkoutKind::Stretching;
        QCOMPARE(GroupExercises::add(db(), k, kUser, group, first).outcome, GroupExercises::Added::Stored);
        QCOMPARE(static_cast<int>(GroupExercises::add(db(), k, kUser, secondGroup, second).outcome), secondOutcome);
        QCOMPARE(GroupExercises::names(db(), k, kUser, group, GroupExercises::Order::ByName), listed);
        // The group is passed in capitals, as "LEGS" for "Legs", so the delete must match the
        // group without regard to case, just as the add does.
        QVERIFY(GroupExercises::remove(db(), k, kUser, group.toUpper(), listed.first()));
        QVERIFY(GroupExercises::names(db(), k, kUser, group, GroupExercises::Order::ByName).isEmpty());
        // Counts the rows in the table itself, so a row that the list merely stopped showing would
        // still be found. A Squat in another group does not count here, because the group is part
        // of the condition.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM DefaultStretch_Exercise WHERE Stretching_TrainerNum = 7 "
                                      "AND Stretching_Group = ?"),
                       {group}),
                 0);
    }

    void exercisesWindowCallsItsGridBackOnceOnClosing_data()
    {
        QTest::addColumn<int>("deliverable");
        QTest::addColumn<bool>("openedFromMain");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("afterDelete");
        // The whole list of calls is compared, so this means exactly one call. The row opened from
        // the main window expects an empty list, since no grid stands behind that window.
        const QStringList callBack{"Stretching LoadRecordSets"};
        // The libraries list the group again in stored order; the main program only takes the entry out.
        QTest::newRow("exercise entry") << static_cast<int>(DeliverableKind::ExerciseEntry) << false << callBack
                                        << QStringList{"Toe Touch", "Calf Stretch"};
        QTest::newRow("main window") << static_cast<int>(DeliverableKind::MainProgram) << true << QStringList{}
                                     << QStringList{"Calf Stretch", "Toe Touch"};
        QTest::newRow("schedule grid") << static_cast<int>(DeliverableKind::MainProgram) << false << callBack
                                       << QStringList{"Calf Stretch", "Toe Touch"};
    }

    // The three exercises are stored in an order that is not alphabetical: Toe Touch, Calf
    // Stretch, Wall Lean. The first listing sorts them by name, so after Wall Lean is deleted the
    // order of the other two tells whether the list was read again or just lost an entry.
    void exercisesWindowCallsItsGridBackOnceOnClosing()
    {
        QFETCH(int, deliverable);
        QFETCH(bool, openedFromMain);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, afterDelete);
        becomeDeliverable(static_cast<DeliverableKind>(deliverable));
        exec({"INSERT INTO Stretching_Groups (Stretching_Group, Stretching_TrainerNum) VALUES ('Calves', 7), "
              "('Neck', 7)",
              "INSERT INTO DefaultStretch_Exercise (Stretching_Exercise, Stretching_Group, Stretching_TrainerNum) "
              "VALUES ('Toe Touch', 'Calves', 7), ('Calf Stretch', 'Calves', 7), ('Wall Lean', 'Calves', 7)"});
        LibraryKindWord::setGroupsAndExercises(QStringLiteral("Stretching"));
        QPointer<frmGroupExercises> window =
            frmGroupExercises::showWindow(nullptr, QStringLiteral("Stretching"), openedFromMain);
        auto* groups = child<QComboBox>(window, "cboGetGroups");
        QCOMPARE(groups->count(), 2);
        QVERIFY(groups->currentText().isEmpty());
        // Setting the index from code does not emit activated, which QComboBox sends only when the
        // user picks an entry. The signal is emitted by hand so that the window loads the chosen
        // group's exercises.
        groups->setCurrentIndex(0);
        emit groups->activated(0);
        auto* list = child<QListWidget>(window, "lstWorkouts");
        QCOMPARE(Testing::itemTexts(list), (QStringList{"Calf Stretch", "Toe Touch", "Wall Lean"}));

        // Typing in the group box is refused; the chosen group stays.
        QTest::keyClicks(groups->lineEdit(), QStringLiteral("x"));
        QCOMPARE(groups->currentText(), QStringLiteral("Calves"));
        QVERIFY(window->statusText().startsWith(QStringLiteral("Groups cannot be entered here")));

        select(list, {QStringLiteral("Wall Lean")});
        child<QToolButton>(window, "cmdDelete")->click();
        QCOMPARE(Testing::itemTexts(list), afterDelete);
        QCOMPARE(window->statusText(), QStringLiteral("Add or remove activities"));

        child<QLineEdit>(window, "txtExerciseAdd")->setText(QStringLiteral(" Wall Lean "));
        child<QToolButton>(window, "cmdAdd")->click();
        // The typed blanks are gone and the new exercise stands last. That holds in both kinds of
        // listing: it is the newest row in stored order, and Wall Lean also comes last by name.
        QCOMPARE(Testing::itemTexts(list), afterDelete + QStringList{"Wall Lean"});
        QVERIFY(child<QLineEdit>(window, "txtExerciseAdd")->text().isEmpty());

        // No call was expected during the delete and the add above; the grid hears of the changes
        // once, here. Closing also has to empty the global kind word that was set before the
        // window opened.
        window->close();
        QCOMPARE(m_calls, calls);
        QVERIFY(LibraryKindWord::groupsAndExercises().isEmpty());
    }

    // Value lists

    void valueAddedAndDeletedOnceIsGone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("listed");
        // The sets list holds whole numbers, so 12.4 comes down to 12 and meets the value already
        // listed. The intensity row checks the same with 72.0 against 72.
        QTest::newRow("sets") << "Weights" << 1 << "12"
                              << "12.4"
                              << "12";
        // Text values are trimmed when stored and compared without regard to case, yet listed as
        // first typed: "  slow up " appears as "slow up", and "SLOW UP" is then already listed.
        QTest::newRow("tempo") << "Weights" << 4 << "  slow up "
                               << "SLOW UP"
                               << "slow up";
        QTest::newRow("duration") << "Cardio" << 1 << "45"
                                  << " 45"
                                  << "45";
        QTest::newRow("intensity") << "Cardio" << 2 << "72"
                                   << "72.0"
                                   << "72";
        QTest::newRow("options") << "Cardio" << 4 << "Hill's Route"
                                 << "hill's route"
                                 << "Hill's Route";
        QTest::newRow("body part") << "Stretching" << 4 << "Lower Back"
                                   << "lower back "
                                   << "Lower Back";
        QTest::newRow("hold") << "Stretching" << 2 << "25"
                              << "25"
                              << "25";
    }

    // Stores a value, offers it again in another form, then removes it by the text the list shows.
    // One removal must be enough, because the second add may not have left a row of its own.
    void valueAddedAndDeletedOnceIsGone()
    {
        QFETCH(QString, kind);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, again);
        QFETCH(QString, listed);
        const ValueList* list = ValueLists::find(kindNamed(kind), column);
        QVERIFY(list != nullptr);
        // The owner stays a bound value, so the same statement counts the user's rows and those of
        // owner 0.
        const QString rows = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                 .arg(QLatin1String(list->table), QLatin1String(list->ownerColumn));
        // Another user's and the template's rows of the same value stay.
        ValueLists::add(db(), *list, kOtherUser, typed);
        // The counts are taken before the user's add and compared afterwards, as the new database
        // may already hold rows in these tables. The template rows for weights column 3 are one
        // example. The checks ask for before + 1 and then before, not for fixed numbers.
        const int templates = count(rows, {0});
        const int before = count(rows, {kUser});

        QCOMPARE(ValueLists::add(db(), *list, kUser, typed), ValueLists::Added::Stored);
        QCOMPARE(ValueLists::add(db(), *list, kUser, again), ValueLists::Added::AlreadyListed);
        QCOMPARE(ValueLists::values(db(), *list, kUser).count(listed), 1);
        QCOMPARE(count(rows, {kUser}), before + 1);

        QVERIFY(ValueLists::remove(db(), *list, kUser, listed));
        QVERIFY(!ValueLists::values(db(), *list, kUser).contains(listed));
        QCOMPARE(count(rows, {kUser}), before);
        QCOMPARE(count(rows, {0}), templates);
        QVERIFY(ValueLists::values(db(), *list, kOtherUser).contains(listed));
    }

    void everyListedValueCanBeDeleted()
    {
        // Rows that the add function would not leave behind: NULLs, a number held twice and one
        // text in two spellings. The three hold rows must show as "0" and "30", the three tempo
        // rows as "fast" and a blank entry, so each listed text may stand for a NULL or for
        // several rows.
        exec({"INSERT INTO DefaultStretch_Hold (Stretching_Hold, Stretching_TrainerNum) VALUES (NULL, 7), (30, 7), "
              "(30, 7)",
              "INSERT INTO DefaultTempo (Tempo, Tempo_TrainerNum) VALUES (' fast ', 7), ('FAST', 7), (NULL, 7)"});
        const ValueList* hold = ValueLists::find(WorkoutKind::Stretching, 2);
        const ValueList* tempo = ValueLists::find(WorkoutKind::Weights, 4);
        QCOMPARE(ValueLists::values(db(), *hold, kUser), (QStringList{"0", "30"}));
        QCOMPARE(ValueLists::values(db(), *tempo, kUser), (QStringList{"fast", ""}));
        // One press, one row: a value held twice needs two.
        QVERIFY(ValueLists::remove(db(), *hold, kUser, QStringLiteral("0")));
        QVERIFY(ValueLists::remove(db(), *tempo, kUser, QString()));
        // Takes the row stored as ' fast ', found by its trimmed text. The 'FAST' row it had been
        // hiding is then listed in its own spelling.
        QVERIFY(ValueLists::remove(db(), *tempo, kUser, QStringLiteral("fast")));
        QCOMPARE(ValueLists::values(db(), *hold, kUser), QStringList{"30"});
        QCOMPARE(ValueLists::values(db(), *tempo, kUser), QStringList{"FAST"});
        // With no row to match, remove returns false, which lets a caller tell that nothing was
        // deleted.
        QVERIFY(!ValueLists::remove(db(), *hold, kUser, QStringLiteral("45")));
    }

    void valueWindowDeletesFromTheListItShows()
    {
        becomeDeliverable(DeliverableKind::ExerciseEntry);
        // The value 12 stands in both the sets and the reps table, so a delete that went to the
        // wrong list would still find a row to remove and could be noticed only by looking at the
        // reps table.
        exec({"INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (12, 7), (3, 7)",
              "INSERT INTO DefaultReps (Reps, Reps_TrainerNum) VALUES (12, 7)"});
        gw().gstrWorkoutCategory = QStringLiteral("Weights");
        gw().gintGridColumn = 1;
        QPointer<frmEditRecords> window = frmEditRecords::showWindow(nullptr);
        auto* list = child<QListWidget>(window, "lstEdit");
        QCOMPARE(Testing::itemTexts(list), (QStringList{"12", "3"}));
        QCOMPARE(window->statusText(), QStringLiteral("Add a new value........"));

        // The grid's reps drop-down is used meanwhile: the delete still takes the sets value.
        gw().gintGridColumn = 2;
        select(list, {QStringLiteral("12")});
        // Only the press is sent, without a release, so the button has to act on the press itself.
        // A handler tied to the clicked signal would not run here.
        QTest::mousePress(child<QToolButton>(window, "cmdDelete"), Qt::LeftButton);
        QCOMPARE(Testing::itemTexts(list), QStringList{"3"});
        QCOMPARE(column(QStringLiteral("SELECT Reps FROM DefaultReps WHERE Reps_TrainerNum = 7")), QStringList{"12"});
        QCOMPARE(m_calls, QStringList{"Weights LoadDropDowns 2"});

        // An add goes to the list chosen now, which the window then shows.
        child<QLineEdit>(window, "txtRecord")->setText(QStringLiteral("8"));
        QTest::mousePress(child<QToolButton>(window, "cmdAdd"), Qt::LeftButton);
        // The window was opened for sets, and after the add it lists the reps 12 and 8. From then
        // on the right-button check below works on the reps list.
        QCOMPARE(Testing::itemTexts(list), (QStringList{"12", "8"}));
        QCOMPARE(m_calls.last(), QStringLiteral("Weights LoadDropDowns 3"));
        QVERIFY(child<QLineEdit>(window, "txtRecord")->text().isEmpty());

        // The right button only opens the Help menu.
        select(list, {QStringLiteral("8")});
        QTest::mousePress(child<QToolButton>(window, "cmdDelete"), Qt::RightButton);
        QCOMPARE(Testing::itemTexts(list), (QStringList{"12", "8"}));
        // The press has returned while the menu is still showing, so the menu must have been
        // opened without blocking. It is found as the active popup and closed here.
        QWidget* popUp = QApplication::activePopupWidget();
        QVERIFY(popUp != nullptr);
        popUp->close();
    }

    void valueWindowDiffersByDeliverable_data()
    {
        QTest::addColumn<int>("deliverable");
        // Names the global value from which the deliverable takes its kind: program design reads
        // gstrActiveCategory, the other two gstrWorkoutCategory. The test fills in that one alone,
        // so a window reading the other would find no kind.
        QTest::addColumn<QString>("kindVariable");
        QTest::addColumn<int>("weightDigits");
        QTest::addColumn<QString>("status");
        QTest::newRow("exercise entry") << static_cast<int>(DeliverableKind::ExerciseEntry) << "gstrWorkoutCategory"
                                        << 4 << "Add a new value........";
        QTest::newRow("main program") << static_cast<int>(DeliverableKind::MainProgram) << "gstrWorkoutCategory" << 3
                                      << "Ready";
        QTest::newRow("design") << static_cast<int>(DeliverableKind::ProgramDesign) << "gstrActiveCategory" << 3
                                << "Add a new value.......";
    }

    void valueWindowDiffersByDeliverable()
    {
        QFETCH(int, deliverable);
        QFETCH(QString, kindVariable);
        QFETCH(int, weightDigits);
        QFETCH(QString, status);
        becomeDeliverable(static_cast<DeliverableKind>(deliverable));
        (kindVariable == QLatin1String("gstrActiveCategory") ? gw().gstrActiveCategory : gw().gstrWorkoutCategory) =
            QStringLiteral("Weights");
        gw().gintGridColumn = 3;
        QPointer<frmEditRecords> window = frmEditRecords::showWindow(nullptr);
        QCOMPARE(child<QLineEdit>(window, "txtRecord")->maxLength(), weightDigits);
        QCOMPARE(window->statusText(), status);
        // The user has no weights values yet, so the list is empty although owner 0 does have some
        // in the same table, as the next check shows. The window must not offer the template's
        // rows as the user's own.
        QCOMPARE(child<QListWidget>(window, "lstEdit")->count(), 0);
        QVERIFY(ValueLists::values(db(), *ValueLists::find(WorkoutKind::Weights, 3), 0).size() > 0);
    }

    void columnOutsideTheKindsListsIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("prompt");
        // One column above the lists, one below and one just past those of stretching. The text is
        // the same for each, but stretching raises a plain message where the other two raise an
        // information prompt.
        QTest::newRow("weights column 7") << "Weights" << 7 << static_cast<int>(PromptKind::Information);
        QTest::newRow("cardio column 0") << "Cardio" << 0 << static_cast<int>(PromptKind::Information);
        QTest::newRow("stretching column 5") << "Stretching" << 5 << static_cast<int>(PromptKind::Message);
    }

    void columnOutsideTheKindsListsIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(int, column);
        QFETCH(int, prompt);
        gw().gstrWorkoutCategory = kind;
        gw().gintGridColumn = column;
        // The prompt is raised while showWindow runs, so the answer has to be waiting before the
        // call. The window itself is not looked at afterwards.
        Prompts::queueAnswers({PromptAnswer::Ok});
        frmEditRecords::showWindow(nullptr);
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(static_cast<int>(Prompts::log().first().kind), prompt);
        QCOMPARE(Prompts::log().first().title, QStringLiteral("Korvane"));
        QCOMPARE(Prompts::log().first().text, QStringLiteral("There are no records for this field"));
    }

    // Groups loaded into a workout

    void loadedGroupsArriveInOrderAndAreSavedPerKind()
    {
        becomeDeliverable(DeliverableKind::ExerciseEntry);
        exec({"INSERT INTO Weights_Groups (Exercise_Group, Exercise_TrainerNum) VALUES ('Arms', 7), ('Back', 7), "
              "('Chest', 7), ('Legs', 7)",
              "INSERT INTO Cardio_Groups (Cardio_Group, Cardio_TrainerNum) VALUES ('Outdoor', 7), ('Machines', 7)"});
        gw().gstrWeightsProgram = kWorkout.program;
        gw().gstrWeightsType = kWorkout.type;
        gw().gstrWeightsWorkout = kWorkout.workout;
        gw().gstrCardioProgram = kWorkout.program;
        gw().gstrCardioType = kWorkout.type;
        gw().gstrCardioWorkout = kWorkout.workout;

        // The cardio workout of the same names loads its own group.
        LoadedGroups::save(db(), WorkoutKind::Cardio, kUser, kWorkout, {QStringLiteral("Machines")});

        gw().gstrWorkoutCategory = QStringLiteral("Weights");
        QPointer<frmExcersiseGroup> window = frmExcersiseGroup::showWindow(nullptr, false);
        auto* available = child<QListWidget>(window, "lstGroups");
        auto* loaded = child<QListWidget>(window, "lstLoad");
        QCOMPARE(Testing::itemTexts(available), (QStringList{"Arms", "Back", "Chest", "Legs"}));
        QVERIFY(Testing::itemTexts(loaded).isEmpty());

        select(available, {QStringLiteral("Arms"), QStringLiteral("Back"), QStringLiteral("Chest")});
        QTest::mousePress(child<QToolButton>(window, "cmdAdd"), Qt::LeftButton);
        // Arms, Back and Chest were added together and appear in reverse, the last one on top.
        QCOMPARE(Testing::itemTexts(loaded), (QStringList{"Chest", "Back", "Arms"}));
        QCOMPARE(Testing::itemTexts(available), QStringList{"Legs"});
        select(loaded, {QStringLiteral("Back")});
        QTest::mousePress(child<QToolButton>(window, "cmdDelete"), Qt::LeftButton);
        // A group taken out of the workout goes to the end of the available list and not back to
        // its old place before Legs.
        QCOMPARE(Testing::itemTexts(available), (QStringList{"Legs", "Back"}));

        // The grid of another kind is opened meanwhile: the save still writes this workout's weights set.
        gw().gstrWorkoutCategory = QStringLiteral("Cardio");
        window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        // The window may already be deleted or merely hidden at this point, so both are accepted.
        // The QPointer turns null on deletion, which makes the test safe to write in this order.
        QVERIFY(window.isNull() || window->isHidden());
        QCOMPARE(m_calls, QStringList{"Weights LoadRecordSets"});
        QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Groups FROM SaveGroupsLoaded WHERE LoadGroups_TrainerNum = 7 "
                                       "AND LoadGroups_Category = 'Weights' ORDER BY LoadGroups_Log")),
                 (QStringList{"Arms", "Chest"}));
        QCOMPARE(LoadedGroups::groupsOf(db(), WorkoutKind::Cardio, kUser, kWorkout), QStringList{"Machines"});
        // The work rows hold the set saved last for the user. The cardio save had put Machines
        // there, and the weights save replaced it, while the saved cardio set checked above stays.
        QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Groups FROM WorkFile_LoadGroups WHERE LoadGroups_TrainerNum "
                                       "= 7 ORDER BY rowid")),
                 (QStringList{"Arms", "Chest"}));

        // Splits the user's four weights groups by the saved set: Arms and Chest count as loaded,
        // Back and Legs remain available.
        const LoadedGroups::Placement placement = LoadedGroups::place(db(), WorkoutKind::Weights, kUser, kWorkout);
        QCOMPARE(placement.loaded, (QStringList{"Arms", "Chest"}));
        QCOMPARE(placement.available, (QStringList{"Back", "Legs"}));
    }

    void rowsWithoutAKindServeEveryKindUntilOneIsSaved()
    {
        // As a new user's copy of the starter sets stores them.
        exec({"INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
              "LoadGroups_WorkOut, LoadGroups_Groups) VALUES (7, 'Spring', 'Base Program', 'Day A', 'Legs'), "
              "(7, 'Spring', 'Base Program', 'Day A', 'Chest'), (8, 'Spring', 'Base Program', 'Day A', 'Legs')",
              "INSERT INTO Weights_Groups (Exercise_Group, Exercise_TrainerNum) VALUES ('Legs', 7), ('Chest', 7)"});
        QCOMPARE(LoadedGroups::place(db(), WorkoutKind::Weights, kUser, kWorkout).loaded,
                 (QStringList{"Legs", "Chest"}));
        LoadedGroups::save(db(), WorkoutKind::Weights, kUser, kWorkout, {QStringLiteral("Chest")});
        QCOMPARE(LoadedGroups::groupsOf(db(), WorkoutKind::Weights, kUser, kWorkout), QStringList{"Chest"});
        // Saving weights must not take the set away from the other kinds. They still read Legs and
        // Chest, the set that they shared before the save.
        for (WorkoutKind other : {WorkoutKind::Cardio, WorkoutKind::Stretching}) {
            QCOMPARE(LoadedGroups::groupsOf(db(), other, kUser, kWorkout), (QStringList{"Legs", "Chest"}));
        }
        // Three rows started without a kind. The two of user 7 have been replaced by rows that
        // name their kind, so the one left is user 8's, which the save must not touch.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM SaveGroupsLoaded WHERE LoadGroups_Category IS NULL")), 1);
    }

    void saveIsOneTransactionAndStoresNoDefaultEntry()
    {
        // The trigger refuses a set that contains the group Fail. As saving first has to clear the
        // old set, this shows whether the old rows come back when a later insert fails.
        exec({"INSERT INTO Weights_Groups (Exercise_Group, Exercise_TrainerNum) VALUES ('Legs', 7), ('Fail', 7)",
              "INSERT INTO WorkFile_LoadGroups (LoadGroups_TrainerNum, LoadGroups_Groups) VALUES (8, 'Core')",
              "CREATE TRIGGER refuse_fail BEFORE INSERT ON SaveGroupsLoaded WHEN NEW.LoadGroups_Groups = 'Fail' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
        LoadedGroups::save(db(), WorkoutKind::Weights, kUser, kWorkout, {QStringLiteral("Legs")});
        gw().gstrWorkoutCategory = QStringLiteral("Weights");
        gw().gstrWeightsProgram = kWorkout.program;
        gw().gstrWeightsType = kWorkout.type;
        gw().gstrWeightsWorkout = kWorkout.workout;

        // The main program offers "**** Default ****" first.
        QPointer<frmExcersiseGroup> window = frmExcersiseGroup::showWindow(nullptr, false);
        auto* available = child<QListWidget>(window, "lstGroups");
        QCOMPARE(Testing::itemTexts(available), (QStringList{"**** Default ****", "Fail"}));
        select(available, {QStringLiteral("**** Default ****"), QStringLiteral("Fail")});
        child<QToolButton>(window, "cmdAdd")->click();
        // Cancel answers the prompt raised by the failed save. After it both tables must read as
        // before: Legs as the saved set, Core and Legs as the work rows.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->LoadRecords();
        QCOMPARE(LoadedGroups::groupsOf(db(), WorkoutKind::Weights, kUser, kWorkout), QStringList{"Legs"});
        QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Groups FROM WorkFile_LoadGroups ORDER BY rowid")),
                 (QStringList{"Core", "Legs"}));

        Sql::exec(QStringLiteral("DROP TRIGGER refuse_fail"));
        // Gives user 8 a second, identical work row. Both must still be there after user 7's save,
        // so the clearing has to go by owner.
        Sql::exec(QStringLiteral("INSERT INTO WorkFile_LoadGroups (LoadGroups_TrainerNum, LoadGroups_Groups) VALUES "
                                 "(8, 'Core')"));
        window->findChild<QToolButton*>(QStringLiteral("imgExit"))->click();
        QCOMPARE(LoadedGroups::groupsOf(db(), WorkoutKind::Weights, kUser, kWorkout), (QStringList{"Fail", "Legs"}));
        // User 7's old row is deleted and the new ones are inserted after the others, so by rowid
        // the two rows of user 8 come first and Fail and Legs follow.
        QCOMPARE(column(QStringLiteral("SELECT LoadGroups_TrainerNum || ' ' || LoadGroups_Groups FROM "
                                       "WorkFile_LoadGroups ORDER BY rowid")),
                 (QStringList{"8 Core", "8 Core", "7 Fail", "7 Legs"}));
        QCOMPARE(
            count(QStringLiteral("SELECT count(*) FROM SaveGroupsLoaded WHERE LoadGroups_Groups LIKE '%Default%'")), 0);
    }

    void savingEmptiesOnlyTheUsersOwnWorkRows()
    {
        exec({"INSERT INTO WorkFile_LoadGroups (LoadGroups_TrainerNum, LoadGroups_Groups) VALUES (7, 'Arms'), "
              "(8, 'Core'), (8, 'Back')"});
        // A lambda, so that the same statement runs again after each save. Sorting by owner first
        // keeps the expected order independent of which user saved last.
        const auto workRows = [] {
            return column(QStringLiteral("SELECT LoadGroups_TrainerNum || ' ' || LoadGroups_Groups FROM "
                                         "WorkFile_LoadGroups ORDER BY LoadGroups_TrainerNum, rowid"));
        };
        LoadedGroups::save(db(), WorkoutKind::Weights, kUser, kWorkout, {QStringLiteral("Legs")});
        QCOMPARE(workRows(), (QStringList{"7 Legs", "8 Core", "8 Back"}));
        // User 8 saves with another kind, and both old rows, Core and Back, give way to Machines.
        // The work rows are cleared by user whatever the kind, and user 7's Legs remains.
        LoadedGroups::save(db(), WorkoutKind::Cardio, 8, kWorkout, {QStringLiteral("Machines")});
        QCOMPARE(workRows(), (QStringList{"7 Legs", "8 Machines"}));
    }

    void designWindowAsksForAGroupOnlyWhenOneIsAvailable_data()
    {
        QTest::addColumn<bool>("hasGroups");
        QTest::newRow("groups to choose from") << true;
        QTest::newRow("no groups at all") << false;
    }

    // With a group on offer, the first press on the exit button must leave the window open and ask
    // for a choice; after Neck is added the second press closes it. With no groups there is
    // nothing to choose, so the first press has to close it and save an empty set.
    void designWindowAsksForAGroupOnlyWhenOneIsAvailable()
    {
        QFETCH(bool, hasGroups);
        becomeDeliverable(DeliverableKind::ProgramDesign);
        if (hasGroups) {
            exec({"INSERT INTO Stretching_Groups (Stretching_Group, Stretching_TrainerNum) VALUES ('Neck', 7)"});
        }
        // The two category values differ on purpose. Stretching is the kind expected in the call
        // back and in the saved set, so a window that took its kind from gstrActiveCategory would
        // be caught.
        gw().gstrWorkoutCategory = QStringLiteral("Stretching");
        gw().gstrActiveCategory = QStringLiteral("Cardio");
        gw().gstrStretchingProgram = kWorkout.program;
        gw().gstrStretchingType = kWorkout.type;
        gw().gstrStretchingWorkout = kWorkout.workout;
        QPointer<frmExcersiseGroup> window = frmExcersiseGroup::showWindow(nullptr, false);
        auto* exit = child<QToolButton>(window, "imgExit");
        if (hasGroups) {
            QTest::mousePress(exit, Qt::LeftButton);
            QVERIFY(window->isVisible());
            QCOMPARE(window->statusText(),
                     QStringLiteral("Please select at least one group to load with this workout. "));
            select(child<QListWidget>(window, "lstGroups"), {QStringLiteral("Neck")});
            QTest::mousePress(child<QToolButton>(window, "cmdAdd"), Qt::LeftButton);
        }
        QTest::mousePress(exit, Qt::LeftButton);
        QVERIFY(window.isNull() || window->isHidden());
        // The kind the window was loaded with, whichever designer was activated last.
        QCOMPARE(m_calls, QStringList{"Stretching LoadRecordSets"});
        QCOMPARE(LoadedGroups::groupsOf(db(), WorkoutKind::Stretching, kUser, kWorkout).size(), hasGroups ? 1 : 0);
    }

    void olderDatabaseGainsTheKindColumn()
    {
        // Builds an older database out of the new one by dropping two columns and setting SQLite's
        // user_version back to 1. Schema::prepare has to bring both columns back without losing
        // the row, which then has no kind and so serves each kind.
        exec({"ALTER TABLE SaveGroupsLoaded DROP COLUMN LoadGroups_Category",
              "ALTER TABLE Workout_Notes DROP COLUMN Notes_Workout_Type",
              "INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
              "LoadGroups_WorkOut, LoadGroups_Groups) VALUES (7, 'Spring', 'Base Program', 'Day A', 'Legs')",
              "PRAGMA user_version = 1"});
        Schema::prepare(db());
        QVERIFY(Schema::differences(db()).isEmpty());
        for (WorkoutKind kind : allKinds()) {
            QCOMPARE(LoadedGroups::groupsOf(db(), kind, kUser, kWorkout), QStringList{"Legs"});
        }
    }

    // The main window's Setup menu

    void setupMenuOpensTheGroupsAndExercisesWindows()
    {
        QPointer<frmMain> main = new frmMain;
        main->command(QStringLiteral("mnuCardioGroup"))->trigger();
        // Showing it again only brings the open window forward.
        QPointer<frmExersiseGroups> modeless = frmExersiseGroups::showWindow(nullptr, false, QStringLiteral("Cardio"));
        QVERIFY(modeless->isVisible() && !modeless->isModal());
        QCOMPARE(modeless->kindWord(), QStringLiteral("Cardio"));
        modeless->close();
        // Destroys the closed cardio window right away, so that the next command opens a new one
        // and does not meet the old one still waiting for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QString shownKind;
        bool wasModal = false;
        // The weights command opens a modal window, and trigger does not return until that window
        // closes. The timer is therefore set beforehand and fires inside the window's own event
        // loop, where it notes the kind and closes the window. Capturing by reference is sound
        // because these locals live on while trigger is blocked.
        QTimer::singleShot(0, [&] {
            // The cast gives null when the active modal window is of another class or there is
            // none; wasModal then stays false and the check below fails.
            auto* window = qobject_cast<frmExersiseGroups*>(QApplication::activeModalWidget());
            if (window != nullptr) {
                shownKind = window->kindWord();
                wasModal = true;
                window->close();
            }
        });
        main->command(QStringLiteral("mnuWeightsGroup"))->trigger();
        QVERIFY(wasModal);
        QCOMPARE(shownKind, QStringLiteral("Weights"));

        main->command(QStringLiteral("mnuStretchingExercises"))->trigger();
        // The command returns no window, so the open one is fetched from SingleWindow.
        QPointer<frmGroupExercises> exercises = SingleWindow<frmGroupExercises>::pointer();
        QVERIFY(exercises->isVisible());
        QCOMPARE(exercises->kindWord(), QStringLiteral("Stretching"));
        QVERIFY(exercises->openedFromMain());
        // These commands are checked for being enabled, not run. The names are looked up as text,
        // so they must keep the exact spelling that the menu uses.
        for (const char* command : {"mnuStretchingGroup", "mnuCardioExerscises", "mnuWeightsExercises"}) {
            QVERIFY(main->command(QLatin1String(command))->isEnabled());
        }
        exercises->close();
        // The exercises window was opened from the main window and the group windows have no grid
        // to refresh, so nothing may have been called back, closing included.
        QVERIFY(m_calls.isEmpty());
        delete main;
    }
};

QTEST_MAIN(TestExerciseLibrary)
#include "tst_exerciselibrary.moc"
