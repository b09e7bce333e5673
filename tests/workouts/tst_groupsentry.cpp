// The groups entry window: the groups of the workout in hand by kind, a group's exercises, Add and
// Delete, and its way in from the scheduled-workout grids.
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmGroupsEntry.h"
#include "frmStretchingGrid.h"
#include "logic/LoadedGroups.h"
#include "logic/WorkoutValues.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

using namespace Korvane;

namespace {

// The weights and cardio names differ only in the second part. The apostrophe in "Jo's Plan" sends
// a quote character through each save and lookup by these names, so a name pasted unescaped into
// SQL would fail here.
const WorkoutNames kWeights{QStringLiteral("Jo's Plan"), QStringLiteral("Strength"), QStringLiteral("Day A")};
const WorkoutNames kCardio{QStringLiteral("Jo's Plan"), QStringLiteral("Endurance"), QStringLiteral("Day A")};

// Runs the query with its values bound and returns the first column of each row, in the query's
// own order. Callers that compare several rows therefore need an ORDER BY. No rows gives an empty
// list.
QStringList exercisesStored(const QString& sql, const QVariantList& values = {})
{
    Sql::Query rows = Sql::exec(sql, values);
    QStringList found;
    while (rows.next()) {
        found << rows.value(0).toString();
    }
    return found;
}

} // namespace

// The tests call the window's click handlers directly, then compare the list, the status text and
// the stored rows. Only typedGroupIsUsedAsTyped sends clicks and keys through the window system,
// because completion depends on real typing. What the window opens on comes from the shared gw()
// values, which init() fills anew before each test and each data row.
class TestGroupsEntry : public QObject
{
    Q_OBJECT

private:
    // Created first in init() and released last in cleanup(), so database work and windows stay
    // within its lifetime.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // Looks the control up by object name at each call, so no pointer to it outlives the window.
    // exercises() does the same for the list.
    static QComboBox* groups(const QObject* window)
    {
        return Testing::child<QComboBox>(window, QStringLiteral("cboGetGroup"));
    }
    static QListWidget* exercises(const QObject* window)
    {
        return Testing::child<QListWidget>(window, QStringLiteral("lstExercisesAdd"));
    }

    // The window for the kind word with the group chosen.
    static QPointer<frmGroupsEntry> openOn(const QString& kindWord, const QString& group)
    {
        // The kind word has to be set before showWindow(), which is given no kind of its own and
        // takes it from gw().
        gw().gstrWorkoutCategory = kindWord;
        QPointer<frmGroupsEntry> window = frmGroupsEntry::showWindow(nullptr);
        // findText() matches the whole text and its case, and returns -1 when there is no such
        // item. "Chest" is thus picked through the click handler, while "Bo's Core" or an empty
        // string is only put into the edit field, which chooses nothing.
        const int index = groups(window)->findText(group);
        if (index >= 0) {
            window->cboGetGroup_Click(index);
        } else {
            groups(window)->setEditText(group);
        }
        return window;
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    // Dana, user 5: her weights and cardio workouts load groups of their own, and her last loading
    // (stretching) left "Neck" in the work table; the weights group "Chest" holds two exercises, one
    // of them also in "Arms". Kim, user 6, has "Chest" too.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        // gw() is shared by the whole process, so a fresh value drops the kind word and workout
        // names the previous test left there.
        gw() = WorkoutValues();
        const QSqlDatabase db = Database::connection();
        LoadedGroups::save(db, WorkoutKind::Weights, 5, kWeights, {QStringLiteral("Chest"), QStringLiteral("Arms")});
        // Same user and kind but another workout. "Legs" must not show up when kWeights is in
        // hand, so a lookup that ignored the workout names would fail the "Weights" row.
        LoadedGroups::save(db, WorkoutKind::Weights, 5, {QStringLiteral("Other"), {}, {}}, {QStringLiteral("Legs")});
        LoadedGroups::save(db, WorkoutKind::Cardio, 5, kCardio, {QStringLiteral("Running")});
        // Saved without names, and no stretching names are set in gw() below either. The
        // "Stretching" row still expects "Neck", so this has to remain the last save.
        LoadedGroups::save(db, WorkoutKind::Stretching, 5, {}, {QStringLiteral("Neck")});
        gw().setNamesOf(WorkoutKind::Weights, kWeights);
        gw().setNamesOf(WorkoutKind::Cardio, kCardio);
        // The insertion order matters: deleteRemovesOneRowOfTheGroup reads the "Push Up" rows by
        // rowid. They go in as Chest/5, Arms/5 and Chest/6, so each differs from the first in the
        // group or the user alone.
        for (const auto& [group, exercise, user] :
             {std::tuple{"Chest", "Bench Press", 5}, std::tuple{"Chest", "Push Up", 5},
              std::tuple{"Arms", "Push Up", 5}, std::tuple{"Chest", "Push Up", 6}}) {
            Sql::exec(QStringLiteral("INSERT INTO DefaultExercises (Exercise, Exercise_Group, Exercise_TrainerNum) "
                                     "VALUES (?, ?, ?)"),
                      {QLatin1String(exercise), QLatin1String(group), user});
        }
    }

    void cleanup()
    {
        // Windows go before the sandbox, so that whatever they do while closing still finds it in
        // place.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    // Each kind word opens its caption and the groups of the workout in hand; any other word opens
    // "Groups Entry" with no groups.
    void opensOnTheWorkoutInHand_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("listed");
        // Expected groups are written in sorted order because the test sorts what it reads.
        // "Chest" was saved before "Arms" but stands second here.
        QTest::newRow("Weights") << "Weights"
                                 << "antor Strength" << QStringList{"Arms", "Chest"};
        QTest::newRow("Cardio") << "Cardio"
                                << "antor Cardio" << QStringList{"Running"};
        QTest::newRow("Stretching") << "Stretching"
                                    << "antor Flexibility" << QStringList{"Neck"};
        // Differs from the first row only in its capital letter: the kind word is compared with
        // case, and a near match counts as no kind at all.
        QTest::newRow("weights") << "weights"
                                 << "Groups Entry" << QStringList{};
        QTest::newRow("none") << ""
                              << "Groups Entry" << QStringList{};
    }

    void opensOnTheWorkoutInHand()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, listed);
        QPointer<frmGroupsEntry> window = openOn(kind, QString());
        QCOMPARE(window->windowTitle(), caption);
        QStringList shown;
        for (int index = 0; index < groups(window)->count(); ++index) {
            shown << groups(window)->itemText(index);
        }
        // Sorting keeps the check independent of the order in which the combo box lists its
        // groups.
        shown.sort();
        QCOMPARE(shown, listed);
        QCOMPARE(groups(window)->currentText(), QString());
        QCOMPARE(exercises(window)->count(), 0);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    // "Push Up" is stored three times: for this group, for "Arms" and for user 6. A query that
    // missed either the group or the user condition would list it more than once.
    void choosingAGroupListsItsExercisesOnce()
    {
        QPointer<frmGroupsEntry> window = openOn(QStringLiteral("Weights"), QStringLiteral("Chest"));
        QCOMPARE(Testing::itemTexts(exercises(window)), (QStringList{"Bench Press", "Push Up"}));
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    // A group that cannot be listed is told under the choice's own procedure, and its working text
    // stays.
    void failedChoiceIsToldAsTheChoice()
    {
        QPointer<frmGroupsEntry> window = openOn(QStringLiteral("Weights"), QString());
        // The table is renamed only after the window is open, so the failure can come from the
        // choice alone and not from opening.
        Sql::exec(QStringLiteral("ALTER TABLE DefaultExercises RENAME TO DefaultExercisesGone"));
        // The answer must be queued beforehand, since the prompt comes up inside the click
        // handler. The log size of 1 then shows that the failure was told once.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->cboGetGroup_Click(groups(window)->findText(QStringLiteral("Chest")));
        QCOMPARE(Prompts::log().size(), 1);
        // The logged procedure name has a capital L in "CLick", unlike the method's name, and the
        // lines end in CR LF. The search is case-sensitive, so the text must match to the letter.
        QVERIFY(m_sandbox->readLog().contains(
            QStringLiteral("Error Source Form: frmGroupsEntry\r\nError Source: cboGetGroup_CLick\r\n")));
        QCOMPARE(window->statusText(), QStringLiteral("Getting groups"));
    }

    void addWithAnEmptyBoxOnlySaysSo()
    {
        // A group is chosen here, so the exercise text is the only thing Add lacks.
        QPointer<frmGroupsEntry> window = openOn(QStringLiteral("Weights"), QStringLiteral("Chest"));
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->cmdAdd_Click();
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().text,
                 QStringLiteral("Please add a group to the new group text box and press add. "));
        // Comparing a digest of the database, and not just a row count, also catches a changed
        // row.
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    // Add stores the text as typed under the combo's text, picked or typed, for the kind in hand.
    void addStoresTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("group");
        // Holds a whole query, not a table name. Its one placeholder takes the group, and the
        // newest rowid picks out the row just added, since "Chest" already has two.
        QTest::addColumn<QString>("table");
        QTest::newRow("picked group") << "Weights"
                                      << "Chest"
                                      << "SELECT Exercise FROM DefaultExercises WHERE Exercise_TrainerNum = 5 AND "
                                         "Exercise_Group = ? ORDER BY rowid DESC LIMIT 1";
        // Not among the saved groups, so openOn() types it in. Its apostrophe tests the group
        // value as "Jo's Twist" tests the exercise.
        QTest::newRow("typed group") << "Weights"
                                     << "Bo's Core"
                                     << "SELECT Exercise FROM DefaultExercises WHERE Exercise_TrainerNum = 5 AND "
                                        "Exercise_Group = ? ORDER BY rowid DESC LIMIT 1";
        // Stretching exercises live in a table of their own with other column names, so this row
        // shows that Add follows the kind.
        QTest::newRow("stretching") << "Stretching"
                                    << "Neck"
                                    << "SELECT Stretching_Exercise FROM DefaultStretch_Exercise WHERE "
                                       "Stretching_TrainerNum = 5 AND Stretching_Group = ? ORDER BY rowid DESC LIMIT 1";
    }

    void addStoresTheTextAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, group);
        QFETCH(QString, table);
        QPointer<frmGroupsEntry> window = openOn(kind, group);
        auto* box = Testing::child<QLineEdit>(window, QStringLiteral("txtExerciseAdd"));
        box->setText(QStringLiteral("  Jo's Twist "));
        window->cmdAdd_Click();
        // The stored text keeps its two leading blanks and one trailing blank, while the list is
        // searched for the text without them. The list must show it for "Bo's Core" too, a group
        // that was never chosen.
        QCOMPARE(exercisesStored(table, {group}), QStringList{QStringLiteral("  Jo's Twist ")});
        QVERIFY(Testing::itemTexts(exercises(window)).contains(QStringLiteral("Jo's Twist")));
        QCOMPARE(box->text(), QString());
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    // A group typed into the group box is the group Add stores under, as typed: nothing completes it,
    // and a listed group typed in another case keeps that case. Typed, even whole, a group is not
    // chosen: its exercises are not loaded.
    void typedGroupIsUsedAsTyped_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("group");
        // An editable QComboBox by default completes inline and ignores case, which would turn
        // "Ch" or "CHEST" into "Chest". These rows fail if that default comes back.
        QTest::newRow("start of a group") << QStringList{"Ch", "Tab"} << "Ch";
        QTest::newRow("a group in another case") << QStringList{"CHEST", "Tab"} << "CHEST";
        QTest::newRow("a group typed whole") << QStringList{"Chest", "Tab"} << "Chest";
        QTest::newRow("a group typed whole, Enter") << QStringList{"Chest", "Enter"} << "Chest";
    }

    void typedGroupIsUsedAsTyped()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, group);
        QPointer<frmGroupsEntry> window = openOn(QStringLiteral("Weights"), QString());
        // The keys are sent without naming a target and go where the focus is, so the window must
        // be active and its group field clicked first.
        QVERIFY(Testing::waitUntilActive(window));
        Testing::WindowSystem::click(groups(window)->lineEdit());
        Testing::WindowSystem::type(keys);
        // Checked before Add, because Add itself puts an exercise into the list.
        QCOMPARE(exercises(window)->count(), 0);
        Testing::child<QLineEdit>(window, QStringLiteral("txtExerciseAdd"))->setText(QStringLiteral("Plank"));
        window->cmdAdd_Click();
        // init() stores no "Plank", so the query can only find the row Add has just written.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Exercise_Group FROM DefaultExercises WHERE Exercise = 'Plank'"))
                     .toString(),
                 group);
    }

    // Delete removes one row: of the chosen group and the signed-in user only.
    void deleteRemovesOneRowOfTheGroup()
    {
        QPointer<frmGroupsEntry> window = openOn(QStringLiteral("Weights"), QStringLiteral("Chest"));
        // Delete works from the list's selection. constFirst() needs a match, which the "Chest"
        // rows from init() provide.
        exercises(window)->findItems(QStringLiteral("Push Up"), Qt::MatchExactly).constFirst()->setSelected(true);
        window->cmdDelete_Click();
        QCOMPARE(Testing::itemTexts(exercises(window)), QStringList{QStringLiteral("Bench Press")});
        // Of Chest/5, Arms/5 and Chest/6 only the first may go. Joining group and user into one
        // text lets a single column show both.
        QCOMPARE(exercisesStored(QStringLiteral("SELECT Exercise_Group || '/' || Exercise_TrainerNum FROM "
                                                "DefaultExercises WHERE Exercise = 'Push Up' ORDER BY rowid")),
                 (QStringList{"Arms/5", "Chest/6"}));
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    // The scheduled-workout grids open the window on their kind and the workout they hold.
    void gridsOpenTheWindowOnTheirKind_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("weights") << 0 << "Weights"
                                 << "antor Strength";
        QTest::newRow("cardio") << 1 << "Cardio"
                                << "antor Cardio";
        QTest::newRow("stretching") << 2 << "Stretching"
                                    << "antor Flexibility";
    }

    void gridsOpenTheWindowOnTheirKind()
    {
        QFETCH(int, grid);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        Deliverable::setKind(DeliverableKind::MainProgram);
        // The casts give the three branches one common type, which the conditional operator
        // requires. Any number other than 0 and 1 makes the stretching grid.
        QPointer<QWidget> window = grid == 0   ? static_cast<QWidget*>(new frmExersiseGrid)
                                   : grid == 1 ? static_cast<QWidget*>(new frmCardioGrid)
                                               : static_cast<QWidget*>(new frmStretchingGrid);
        window->show();
        QAction* item = window->findChild<QAction*>(QStringLiteral("mnuGroupsEntry"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Groups Entry"));
        // Set to a word that fits no grid, so the next check passes only if the menu item itself
        // writes the kind.
        gw().gstrWorkoutCategory = QStringLiteral("Other");
        item->trigger();
        QCOMPARE(gw().gstrWorkoutCategory, kind);
        QPointer<frmGroupsEntry> entry = window->findChild<frmGroupsEntry*>();
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->windowTitle(), caption);
        // The grid was made without a parent, so the test deletes it. The entry window was found
        // as its child and is destroyed with it.
        delete window;
    }
};

QTEST_MAIN(TestGroupsEntry)

#include "tst_groupsentry.moc"
