// What the main window asks its logic: the menu table, in which every control and shortcut names
// one command and every submenu that opens also closes inside its menu; the status line's
// questionnaire reminder, which goes by the user's own questionnaires; Delete User's steps, which
// remove nothing unless confirmed and say "deleted" only after the removal succeeded.

#include "TestSupport.h"

#include "shell/logic/MainMenus.h"
#include "shell/logic/MainStatus.h"
#include "shell/logic/UserDeletion.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QSet>
#include <QTest>

using namespace Korvane;
using MainMenus::MenuLine;

// Checks the main window's decisions without opening a window. The two menu tests walk the table
// that MainMenus::definitions() returns, one collecting control names and key combinations in
// sets, the other following one open/closed flag through the lines of a menu. The other two are
// driven by rows: a _data() function fills columns that its namesake fetches, so the column names
// and types in both must agree. Reminder rows are stored in a sandbox database, and deletion rows
// are played through Prompts, whose answers are queued before the call and whose log is read after
// it.
class TestMainWindowLogic : public QObject
{
    Q_OBJECT

private slots:
    void controlsAndShortcutsNameOneCommandEach()
    {
        QSet<QString> controls;
        QSet<int> keys;
        // A failing check in here leaves the lambda, not the test: the test is marked as failed
        // and the walk goes on to the next line. The null check comes first because the name is
        // built from the pointer.
        const auto claim = [&controls](const char* control) {
            QVERIFY2(control != nullptr, "a menu line without its control name");
            const QString name = QLatin1String(control);
            QVERIFY2(!controls.contains(name), qPrintable(name + QStringLiteral(" names two menu lines")));
            controls.insert(name);
        };
        for (const auto& menu : MainMenus::definitions()) {
            claim(menu.control);
            for (const MenuLine& line : menu.lines) {
                if (line.kind == MenuLine::Command || line.kind == MenuLine::SubmenuBegin) {
                    claim(line.control);
                }
                // Key and modifiers come as one number, so Ctrl+L and plain L count as different
                // shortcuts; 0 stands for a line without one, and many lines may share it.
                const int key = line.key.toCombined();
                if (key != 0) {
                    QCOMPARE(line.kind, MenuLine::Command);
                    QVERIFY2(!keys.contains(key), line.control);
                    keys.insert(key);
                }
            }
        }
        // Two known entries: with an empty table the loops above would run zero times and pass.
        QVERIFY(controls.contains(QStringLiteral("mnuChangeLogon")));
        QVERIFY(keys.contains(QKeyCombination(Qt::CTRL | Qt::Key_L).toCombined()));
    }

    void submenusCloseInsideTheirMenu()
    {
        for (const auto& menu : MainMenus::definitions()) {
            bool open = false;
            for (const MenuLine& line : menu.lines) {
                if (line.kind == MenuLine::SubmenuBegin || line.kind == MenuLine::SubmenuEnd) {
                    // A begin needs the flag down and an end needs it up, so nesting fails too: at
                    // a second begin in a row open is true while the right side is false.
                    QVERIFY2(open == (line.kind == MenuLine::SubmenuEnd), menu.control);
                    open = !open;
                }
            }
            QVERIFY2(!open, menu.control);
        }
    }

    void reminderGoesByTheUsersQuestionnaires_data()
    {
        QTest::addColumn<QList<int>>("owners"); // the users whose questionnaires are stored
        QTest::addColumn<QString>("status");    // user 5's status line
        const QString welcome = QStringLiteral("Welcome to Korvane!");
        const QString reminder = QStringLiteral("Please press F9 to fill out a health status questionaire. ");
        QTest::newRow("none stored") << QList<int>{} << reminder;
        QTest::newRow("another user's only") << QList<int>{6} << reminder;
        // Another user's questionnaire stored first must not hide user 5's own.
        QTest::newRow("the user's own") << QList<int>{6, 5} << welcome;
    }

    void reminderGoesByTheUsersQuestionnaires()
    {
        QFETCH(QList<int>, owners);
        QFETCH(QString, status);
        Testing::Sandbox sandbox;
        for (const int owner : owners) {
            Sql::exec(QStringLiteral("INSERT INTO Parq (Parq_TraineeId, Parq_Date) VALUES (?, '2004-01-09')"), {owner},
                      sandbox.db());
        }
        QCOMPARE(MainStatus::questionnaireReminder(sandbox.db(), 5), status);
    }

    void deletionRemovesOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("removalSucceeds");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("lastMessage"); // after the question; empty when none follows
        // The removal would succeed here, so the Kept outcome can come from nothing but the
        // answer.
        QTest::newRow("declined") << false << true << int(UserDeletion::Outcome::Kept)
                                  << "There were no changes to the system";
        QTest::newRow("removal failed") << true << false << int(UserDeletion::Outcome::Failed) << QString();
        QTest::newRow("removed") << true << true << int(UserDeletion::Outcome::Removed)
                                 << "You have successfully deleted  Dana    Lee  from the Korvane program   All files "
                                    "and records associated with this User have been removed";
    }

    void deletionRemovesOnlyWhenConfirmed()
    {
        QFETCH(bool, confirmed);
        QFETCH(bool, removalSucceeds);
        QFETCH(int, outcome);
        QFETCH(QString, lastMessage);
        Prompts::clearLog();
        Prompts::queueAnswers({confirmed ? PromptAnswer::Ok : PromptAnswer::Cancel});
        // The closing message takes an answer of its own, queued just for the rows that expect
        // one; an answer left over would fail the last check.
        if (!lastMessage.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        int removals = 0;
        const UserDeletion::Outcome result = UserDeletion::run(QStringLiteral("Dana    Lee"), [&] {
            ++removals;
            return removalSucceeds;
        });
        QCOMPARE(int(result), outcome);
        // A failed removal counts as well: it ran once and returned false.
        QCOMPARE(removals, confirmed ? 1 : 0);
        const QList<PromptRequest> asked = Prompts::log();
        QCOMPARE(asked.size(), lastMessage.isEmpty() ? 1 : 2);
        QCOMPARE(asked.constFirst().kind, PromptKind::Question);
        QVERIFY(asked.constFirst().text.startsWith(QStringLiteral("You are about to Delete a User account")));
        if (!lastMessage.isEmpty()) {
            QCOMPARE(asked.constLast().kind, PromptKind::Message);
            QCOMPARE(asked.constLast().text, lastMessage);
        }
        QCOMPARE(Prompts::queuedAnswers(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMainWindowLogic)

#include "tst_mainwindowlogic.moc"
