// The windows of the activity catalogue: the activity groups window (add, delete, help keys), the
// activities window (a group's activities, add and delete) and the group lookup of the entry.
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "activity/frmActivityGroups.h"
#include "activity/frmActivityItems.h"
#include "activity/frmActivityLookup.h"
#include "activity/frmCardioLog.h"
#include "dialogs/HelpWindow.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace Korvane;

namespace {

// Compared whole with the first prompt of deleteGroups(), so spelling, "a activity" and the
// trailing space must match the window's text letter for letter.
const QString kDeleteQuestion =
    QStringLiteral("You are about to delete a activity group and all activities in that group. Please be sure that "
                   "you no longer need this group before deleting this group. If you no longer need this group and "
                   "all its associated activities press Ok. ");

// For queries that give one number, here SELECT count(*). Such a query yields a row even when
// nothing matches, so a 0 from it means that no row was found.
int count(const QString& sql)
{
    return Sql::scalar(sql).toInt();
}

} // namespace

// Qt Test runs init() and cleanup() around every data row as well as around a plain test, so each
// row starts from the same catalogue of 13 groups for Dana. The figures 13, 14 and 10 below rest
// on that. The tests call the windows' handlers directly and then compare the window's lists and
// status line with what the database holds.
class TestActivityCatalogue : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that cleanup() can end it at a chosen moment, after the windows, and
    // init() can make a new one for the next row.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // Looks the list up by its object name, which has to be spelled as the window spells it.
    static QListWidget* groupList(const frmActivityGroups* window)
    {
        return Testing::child<QListWidget>(window, QStringLiteral("lstExersiseGroups"));
    }

    // Selects lines by their exact text. The calls add up to one selection because the list
    // accepts several selected lines; deleteGroups() counts three of them.
    static void select(QListWidget* list, const QStringList& texts)
    {
        for (const QString& text : texts) {
            const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
            // The check has to come before constFirst(), which must not be called on an empty
            // list. QVERIFY2 returns from this helper alone: the calling test is marked failed but
            // runs on with fewer lines selected.
            QVERIFY2(!found.isEmpty(), qPrintable(text));
            found.constFirst()->setSelected(true);
        }
    }

    // The activities window with the group chosen in its group box.
    static QPointer<frmActivityItems> itemsOf(const QString& group)
    {
        QPointer<frmActivityItems> window = frmActivityItems::showWindow();
        auto* box = Testing::child<QComboBox>(window, QStringLiteral("cboActivityGroup"));
        const int index = box->findText(group);
        box->setCurrentIndex(index);
        // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so the
        // handler is called by hand with the same index. A group that is not in the box would give
        // index -1 in both calls.
        window->cboActivityGroup_Click(index);
        return window;
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    // Dana, user 5, with the starter catalogue and a logged jog; Kim, user 6, with a group Sports.
    void init()
    {
        // The sandbox comes first because the inserts below need its database.
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addDana();
        // Dana's own catalogue has a Sports group too. The row under the same name for user 6 lets
        // deleteGroups() show that a delete is bound to the signed-in user and not to the group
        // name alone.
        Sql::exec(QStringLiteral("INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, "
                                 "Activity_Exercise, Activity_Met) VALUES (6, 'Sports', 'Curling', 4)"));
        // Jogging, general belongs to the group Running. Deleting that group must leave this row,
        // which is how the tests see that the log does not depend on the catalogue.
        Sql::exec(QStringLiteral("INSERT INTO Activity_Log (Activity_TraineeId, Activity_Name, Activity_Date) "
                                 "VALUES (5, 'Jogging, general', '2004-01-10')"));
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
    }

    void cleanup()
    {
        // Windows go before the sandbox, so that none of them is still open on a database that has
        // been taken away.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void entryMenuOpensTheGroupsModally()
    {
        QPointer<frmCardioLog> entry = frmCardioLog::PassValues(QDate(2004, 1, 10));
        QAction* command = entry->findChild<QAction*>(QStringLiteral("mnuActivityGroups"));
        QCOMPARE(command->text(), QStringLiteral("Activity Groups   "));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QStringList seen;
        // trigger() below does not return while the modal window is open, so the reading is queued
        // beforehand and runs inside the window's own event loop. The lambda has to close the
        // window, or the test would hang. If the modal window is of another type or there is none,
        // seen stays empty and the final comparison reports it.
        QTimer::singleShot(0, this, [&seen] {
            auto* window = qobject_cast<frmActivityGroups*>(QApplication::activeModalWidget());
            if (window != nullptr) {
                seen << window->windowTitle() << window->statusText() << QString::number(groupList(window)->count());
                window->close();
            }
        });
        command->trigger(); // returns when the window closes
        // The count is 13 although Kim has a Sports row as well: the list shows the groups of the
        // signed-in user, each name once.
        QCOMPARE(seen, (QStringList{"Activity Groups", "Add or delete groups", "13"}));
    }

    // An empty message decides more than the prompt: it also makes the test expect 14 lines
    // instead of 13 and try the same name a second time.
    void addGroup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::addColumn<QString>("kept");    // the name box afterwards
        QTest::newRow("empty") << ""
                               << "Please add a group to the new group text box and press add."
                               << "";
        // Walking is in the starter catalogue, so this shows that names are compared without
        // regard to case. The refused text stays in the box for correction.
        QTest::newRow("a group in another letter case")
            << "wALKING"
            << "There is currently a group with the name you are trying to enter. There cannot be two groups with "
               "the same name. "
            << "wALKING";
        // The name starts like the listed Sports and is still accepted, so names are compared
        // whole and not by their beginning.
        QTest::newRow("a group of another user only") << "Sports club"
                                                      << ""
                                                      << "";
        // An apostrophe ends a string in SQL, so this name can be stored and found again only if
        // it reaches the statement bound or escaped.
        QTest::newRow("an apostrophe") << "Kids' games"
                                       << ""
                                       << "";
    }

    void addGroup()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        // Built directly instead of through the menu, so it is not run modally and the test can
        // call its handlers one after the other. The test therefore also deletes it at the end.
        QPointer<frmActivityGroups> window = new frmActivityGroups;
        auto* name = Testing::child<QLineEdit>(window, QStringLiteral("txtAddGroup"));
        // setText() cuts at maxLength too. A name in the data longer than 25 characters would be
        // stored shortened, and the search for it in the list would fail.
        QCOMPARE(name->maxLength(), 25);
        name->setText(typed);
        if (!message.isEmpty()) {
            // The answer must be queued before the click, since the prompt appears while
            // cmdAdd_Click() is running. For an accepted name nothing is queued, and the log is
            // expected to stay empty.
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        window->cmdAdd_Click();
        QCOMPARE(Prompts::log().isEmpty(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(Prompts::log().constLast().text, message);
        }
        QCOMPARE(name->text(), kept);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        // One accepted name makes 13 + 1 = 14 lines; a refused one leaves 13.
        QCOMPARE(groupList(window)->count(), message.isEmpty() ? 14 : 13);
        if (message.isEmpty()) {
            QCOMPARE(groupList(window)->findItems(typed, Qt::MatchExactly).size(), 1);
            // Added again, the same name is refused.
            name->setText(typed.toUpper());
            Prompts::queueAnswers({PromptAnswer::Ok});
            window->cmdAdd_Click();
            QVERIFY(Prompts::log().constLast().text.startsWith(QLatin1String("There is currently a group")));
            QCOMPARE(groupList(window)->count(), 14);
        }
        delete window;
    }

    // Three lines are selected in each row, so success leaves 13 - 3 = 10 groups, while Cancel and
    // a failure leave the 13. The test reads from this number whether a delete was expected.
    void deleteGroups_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("listed");
        QTest::newRow("three groups") << PromptAnswer::Ok << false << 10;
        QTest::newRow("Cancel") << PromptAnswer::Cancel << false << 13;
        QTest::newRow("a failure midway") << PromptAnswer::Ok << true << 13;
    }

    void deleteGroups()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, failing);
        QFETCH(int, listed);
        QPointer<frmActivityGroups> window = new frmActivityGroups;
        // Text that was typed but not added. It must still be there when nothing was deleted,
        // which shows that the window was not reset.
        Testing::child<QLineEdit>(window, QStringLiteral("txtAddGroup"))->setText(QStringLiteral("Hiking"));
        select(groupList(window), {"Resting", "Running", "Sports"});
        if (failing) {
            // The trigger refuses the rows of Running, one of three selected groups. SQLite's
            // ABORT undoes the failing statement but keeps earlier statements of the same
            // transaction, so an unchanged database afterwards means that the whole delete was
            // rolled back.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE DELETE ON Activity_Values WHEN "
                                     "OLD.Activity_Group = 'Running' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
            // The first answer is for the delete question, the second for the message about the
            // failure.
            Prompts::queueAnswers({answer, PromptAnswer::Cancel});
        } else {
            Prompts::queueAnswers({answer});
        }
        // Taken after the trigger was created, so that the test's own preparation cannot count as
        // a change made by the delete.
        const QByteArray before = Testing::databaseDigest();
        window->cmdDelete_Click();

        // The first prompt is compared, not the last, because the failing row may log a message
        // after the question.
        QCOMPARE(Prompts::log().constFirst().text, kDeleteQuestion);
        QCOMPARE(groupList(window)->count(), listed);
        const bool deleted = listed < 13;
        if (!deleted) {
            QCOMPARE(Testing::databaseDigest(), before);
            QCOMPARE(Testing::child<QLineEdit>(window, QStringLiteral("txtAddGroup"))->text(),
                     QStringLiteral("Hiking"));
            QCOMPARE(groupList(window)->selectedItems().size(), 3); // as they were
        } else {
            QCOMPARE(window->statusText(), QStringLiteral("Ready"));
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_TraineeNum = 5 AND "
                                          "Activity_Group IN ('Resting', 'Running', 'Sports')")),
                     0);
            // Kim's Sports row has survived the delete of Dana's group of that name.
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_TraineeNum = 6")), 1);
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 1);
            QVERIFY(groupList(window)->findItems(QStringLiteral("Running"), Qt::MatchExactly).isEmpty());
        }
        delete window;
    }

    // The control is given by object name. Add has a topic of its own, while the name box and the
    // list share one, so F1 has to look at the focused control and not just at the window.
    void helpKeysOpenTheirTopics_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("topic");
        QTest::newRow("the name box") << "txtAddGroup"
                                      << "activity-groups.html";
        QTest::newRow("the list") << "lstExersiseGroups"
                                  << "activity-groups.html";
        QTest::newRow("Add") << "cmdAdd"
                             << "activity-log.html";
    }

    void helpKeysOpenTheirTopics()
    {
        QFETCH(QString, control);
        QFETCH(QString, topic);
        // Must be set before F1 is pressed. KORVANE_SOURCE_DIR has to be a string literal, since
        // it is joined to "/help" at compile time.
        g().gstrContextHelpLoc = QStringLiteral(KORVANE_SOURCE_DIR "/help");
        QPointer<frmActivityGroups> window = new frmActivityGroups;
        window->show();
        // A widget gets the keyboard focus only in an active window, so setFocus() would come too
        // early without this wait.
        QVERIFY(Testing::waitUntilActive(window));
        QWidget* target = Testing::child<QWidget>(window, control);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_F1);
        QPointer<HelpWindow> help = modInterfaceGlobals::helpWindow();
        QVERIFY(help);
        QCOMPARE(help->currentTopic().fileName(), topic);
        help->close();
    }

    void itemsWindowListsAGroup()
    {
        QPointer<frmActivityItems> window = frmActivityItems::showWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Activity Manager"));
        // The text before a group is chosen; itemsOf() below makes the choice and the status line
        // changes with it.
        QCOMPARE(window->statusText(), QStringLiteral("Click the groups drop down"));
        QCOMPARE(Testing::child<QComboBox>(window, QStringLiteral("cboActivityGroup"))->count(), 13);
        window = itemsOf(QStringLiteral("Resting"));
        QCOMPARE(window->statusText(), QStringLiteral("Add or delete activities"));
        // A line is the name, a tab and the MET value without padding zeros: 1, 1.3 and 0.95. The
        // loaded lines are in name order.
        QCOMPARE(Testing::itemTexts(Testing::child<QListWidget>(window, QStringLiteral("lstActivities"))),
                 (QStringList{"Lying quietly, watching TV\t1", "Sitting quietly, watching TV\t1.3", "Sleeping\t0.95"}));
        // Opened again, it comes to the front as it is.
        QCOMPARE(frmActivityItems::showWindow(), window.data());
        QCOMPARE(Testing::child<QListWidget>(window, QStringLiteral("lstActivities"))->count(), 3);
    }

    // The status column differs between refusals: an empty name leaves "Add Activity", while a bad
    // MET value or a duplicate leaves "Adding records".
    void addActivity_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("met");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("line"); // the line added
        // The name is one space, not an empty text: blanks alone count as no name.
        QTest::newRow("an empty name") << "Resting"
                                       << " "
                                       << "1"
                                       << "Please add a activity to the new activity text box and press add."
                                       << "Add Activity"
                                       << "";
        QTest::newRow("abc METs") << "Resting"
                                  << "Napping"
                                  << "abc"
                                  << "Met value must be numeric."
                                  << "Adding records"
                                  << "";
        // The group already lists Sleeping, so the small s shows that letter case does not make a
        // new name.
        QTest::newRow("a duplicate in the group")
            << "Resting"
            << "sleeping"
            << "1"
            << "There is currently a activity with the name you are trying to enter. There cannot be two activities "
               "with the same name in a group. "
            << "Adding records"
            << "";
        // Names must differ within a group only. Sleeping is listed under Resting and may be added
        // to Home Activities.
        QTest::newRow("the same name in another group") << "Home Activities"
                                                        << "Sleeping"
                                                        << "0.95"
                                                        << ""
                                                        << "Activity added"
                                                        << "Sleeping\t0.95";
        // An empty MET box is accepted and counts as 0, unlike "abc", which is refused.
        QTest::newRow("an empty MET") << "Resting"
                                      << "Napping"
                                      << ""
                                      << ""
                                      << "Activity added"
                                      << "Napping\t0";
        QTest::newRow("an apostrophe") << "Resting"
                                       << "Reading the kids' books"
                                       << "1.3"
                                       << ""
                                       << "Activity added"
                                       << "Reading the kids' books\t1.3";
    }

    void addActivity()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QString, met);
        QFETCH(QString, message);
        QFETCH(QString, status);
        QFETCH(QString, line);
        QPointer<frmActivityItems> window = itemsOf(group);
        auto* list = Testing::child<QListWidget>(window, QStringLiteral("lstActivities"));
        const QStringList before = Testing::itemTexts(list);
        Testing::child<QLineEdit>(window, QStringLiteral("txtActivities"))->setText(name);
        Testing::child<QLineEdit>(window, QStringLiteral("txtMets"))->setText(met);
        // Taken after the boxes are filled and right before Add, so that a difference can come
        // only from Add itself.
        const QByteArray stored = Testing::databaseDigest();
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        window->cmdAdd_Click();
        QCOMPARE(window->statusText(), status);
        if (!message.isEmpty()) {
            QCOMPARE(Prompts::log().constLast().text, message);
            QCOMPARE(Testing::databaseDigest(), stored);
            QCOMPARE(Testing::itemTexts(list), before);
            QCOMPARE(Testing::child<QLineEdit>(window, QStringLiteral("txtActivities"))->text(), name);
            // A refused row ends here; what follows needs an activity that was stored.
            return;
        }
        // The new line goes to the end and is not sorted in: Napping comes after Sleeping,
        // although the loaded lines are in name order.
        QCOMPARE(Testing::itemTexts(list), before + QStringList{line});
        QCOMPARE(Testing::child<QLineEdit>(window, QStringLiteral("txtActivities"))->text(), QString());
        // Added again, the same name is refused; the entry window lists it as typed.
        Testing::child<QLineEdit>(window, QStringLiteral("txtActivities"))->setText(name);
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->cmdAdd_Click();
        QVERIFY(Prompts::log().constLast().text.startsWith(QLatin1String("There is currently a activity")));
        QPointer<frmCardioLog> entry = frmCardioLog::PassValues(QDate(2004, 1, 10));
        entry->GetGroups(group);
        // findText() compares case-sensitively by default, so the name must have been stored with
        // the letters as typed.
        QVERIFY(Testing::child<QComboBox>(entry, QStringLiteral("cboActivity"))->findText(name) >= 0);
    }

    // A group typed into the group box is used by Add as typed: nothing completes it, and a listed
    // group typed in another case keeps that case. Typed, even whole, a group is not chosen: its
    // activities are not listed.
    void typedGroupIsAddedUnderTheTypedName_data()
    {
        // Text to type, followed by the name of the key that ends the input.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("group");
        QTest::newRow("start of a group") << QStringList{"Rest", "Tab"} << "Rest";
        QTest::newRow("a group in another case") << QStringList{"RESTING", "Tab"} << "RESTING";
        QTest::newRow("a group typed whole") << QStringList{"Resting", "Tab"} << "Resting";
        QTest::newRow("a group typed whole, Enter") << QStringList{"Resting", "Enter"} << "Resting";
    }

    void typedGroupIsAddedUnderTheTypedName()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, group);
        QPointer<frmActivityItems> window = frmActivityItems::showWindow();
        QVERIFY(Testing::waitUntilActive(window));
        // The click goes to the box's text field, so that the keys are typed as text there.
        Testing::WindowSystem::click(Testing::child<QComboBox>(window, QStringLiteral("cboActivityGroup"))->lineEdit());
        Testing::WindowSystem::type(keys);
        QCOMPARE(Testing::child<QListWidget>(window, QStringLiteral("lstActivities"))->count(), 0);
        Testing::child<QLineEdit>(window, QStringLiteral("txtActivities"))->setText(QStringLiteral("Napping"));
        Testing::child<QLineEdit>(window, QStringLiteral("txtMets"))->setText(QStringLiteral("1"));
        window->cmdAdd_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Activity added"));
        // Looked up by activity name, so the group comes back as stored. The comparison is
        // case-sensitive and tells RESTING from Resting.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Activity_Group FROM Activity_Values WHERE Activity_Exercise = "
                                            "'Napping'"))
                     .toString(),
                 group);
    }

    void deleteTakesOnlyTheShownGroupsRow()
    {
        // A second Sleeping row of the same user with the same MET value, so that the group alone
        // tells the two apart.
        Sql::exec(QStringLiteral("INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, "
                                 "Activity_Exercise, Activity_Met) VALUES (5, 'Home Activities', 'Sleeping', 0.95)"));
        QPointer<frmActivityItems> window = itemsOf(QStringLiteral("Resting"));
        auto* list = Testing::child<QListWidget>(window, QStringLiteral("lstActivities"));
        // Row 2 is the third line, Sleeping, after Lying quietly and Sitting quietly.
        list->setCurrentRow(2);
        window->cmdDelete_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        QCOMPARE(Testing::itemTexts(list),
                 (QStringList{"Lying quietly, watching TV\t1", "Sitting quietly, watching TV\t1.3"}));
        // Two counts together: one of Dana's two Sleeping rows is left, and the next query shows
        // that it is the one in Home Activities.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_Exercise = 'Sleeping' AND "
                                      "Activity_TraineeNum = 5")),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE Activity_Exercise = 'Sleeping' AND "
                                      "Activity_Group = 'Home Activities'")),
                 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 1);

        // A line whose row went meanwhile stays.
        Sql::exec(QStringLiteral("DELETE FROM Activity_Values WHERE Activity_Exercise = 'Lying quietly, watching TV'"));
        // Row 0 is Lying quietly, whose database row was just removed behind the window's back.
        // The delete finds nothing to remove and the list keeps its two lines.
        list->setCurrentRow(0);
        window->cmdDelete_Click();
        QCOMPARE(list->count(), 2);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    }

    void groupLookupListsTheGroups()
    {
        QPointer<frmActivityLookup> lookup = frmActivityLookup::PassValues();
        QCOMPARE(lookup->windowTitle(), QStringLiteral("Activity Groups"));
        QCOMPARE(lookup->statusText(), QStringLiteral("Single click to Load...."));
        auto* list = Testing::child<QListWidget>(lookup, QStringLiteral("lstWorkouts"));
        QCOMPARE(list->count(), 13);
        // First and last of the 13 lines, which pins down the name order without listing them.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Bicycling"));
        QCOMPARE(list->item(12)->text(), QStringLiteral("Winter Activities"));

        // With no groups left, the list stays as it was.
        Sql::exec(QStringLiteral("DELETE FROM Activity_Values WHERE Activity_TraineeNum = 5"));
        // The second call returns the window that is already open, after trying to load the groups
        // again.
        QCOMPARE(frmActivityLookup::PassValues(), lookup.data());
        QCOMPARE(lookup->statusText(), QStringLiteral("No groups"));
        QCOMPARE(list->count(), 13);
    }
};

// Supplies main() with a QApplication, which widgets need. As the class with Q_OBJECT is declared
// in a .cpp file, its .moc has to be included below the class, or the program would not link.
QTEST_MAIN(TestActivityCatalogue)

#include "tst_activitycatalogue.moc"
