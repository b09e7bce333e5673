// What the main window asks its logic: the menu table, in which every control and shortcut names
// one command and every submenu that opens also closes inside its menu; the test-history commands,
// each opening a report "Testing Reports" lists; what a library's command gives its component, and
// that a design opens only for a user shown; the status line's questionnaire reminder, which goes by
// the user's own questionnaires; Delete User's steps, which remove nothing unless confirmed and say
// "deleted" only after the removal succeeded.

#include "TestSupport.h"

#include "shell/logic/ComponentCommands.h"
#include "shell/logic/MainMenus.h"
#include "shell/logic/MainStatus.h"
#include "shell/logic/UserDeletion.h"
#include "testing/logic/TestingReportOptions.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace Korvane;
using MainMenus::MenuLine;

// Tests the tables and functions behind the main window by calling them directly, without creating
// a window. Some tests walk the whole menu table, so they cover lines added to it later; the
// others run on data rows, with prompts answered from a queue and, where rows are stored, a
// database of their own.
class TestMainWindowLogic : public QObject
{
    Q_OBJECT

private slots:
    void controlsAndShortcutsNameOneCommandEach()
    {
        QSet<QString> controls;
        QSet<int> keys;
        // A failing QVERIFY2 in this lambda returns from the lambda only: the test is marked as
        // failed but the walk goes on. The null check therefore protects just the lines below it.
        const auto claim = [&controls](const char* control) {
            QVERIFY2(control != nullptr, "a menu line without its control name");
            const QString name = QLatin1String(control);
            QVERIFY2(!controls.contains(name), qPrintable(name + QStringLiteral(" names two menu lines")));
            controls.insert(name);
        };
        for (const auto& menu : MainMenus::definitions()) {
            claim(menu.control);
            for (const MenuLine& line : menu.lines) {
                // Other kinds of line, such as the end of a submenu, need no control name.
                if (line.kind == MenuLine::Command || line.kind == MenuLine::SubmenuBegin) {
                    claim(line.control);
                }
                // A combined value of 0 means that the line has no shortcut. Any other value may
                // occur once in all menus together, and only on a command.
                const int key = line.key.toCombined();
                if (key != 0) {
                    QCOMPARE(line.kind, MenuLine::Command);
                    QVERIFY2(!keys.contains(key), line.control);
                    keys.insert(key);
                }
            }
        }
        // Looking for one known command and its shortcut keeps an empty menu table from passing.
        QVERIFY(controls.contains(QStringLiteral("mnuChangeLogon")));
        QVERIFY(keys.contains(QKeyCombination(Qt::CTRL | Qt::Key_L).toCombined()));
    }

    void submenusCloseInsideTheirMenu()
    {
        for (const auto& menu : MainMenus::definitions()) {
            bool open = false;
            for (const MenuLine& line : menu.lines) {
                if (line.kind == MenuLine::SubmenuBegin || line.kind == MenuLine::SubmenuEnd) {
                    // A begin is right only while nothing is open, an end only while something is.
                    // So begin, end, begin, end passes, while two begins in a row fail at the
                    // second: open is true but the line is no end. Submenus can't be nested.
                    QVERIFY2(open == (line.kind == MenuLine::SubmenuEnd), menu.control);
                    open = !open;
                }
            }
            QVERIFY2(!open, menu.control);
        }
    }

    // Checks the link from both sides: each report entry must name an existing menu command and a
    // known report, and together the entries must reach as many reports as the window lists.
    void testingCommandsOpenTheReportsTheWindowLists()
    {
        QSet<QString> commands;
        for (const auto& menu : MainMenus::definitions()) {
            for (const MenuLine& line : menu.lines) {
                if (line.kind == MenuLine::Command) {
                    commands.insert(QLatin1String(line.control));
                }
            }
        }
        QSet<int> opened;
        for (const MainMenus::TestingReport& report : MainMenus::testingReports()) {
            QVERIFY2(commands.contains(QLatin1String(report.control)), report.control);
            const std::optional<TestingReports::Report> known =
                TestingReports::reportNamed(QLatin1String(report.report));
            // The report is looked up by name and may be absent, so this has to come before the
            // value is read.
            QVERIFY2(known, report.report);
            opened.insert(int(*known));
            // The cardio target report alone opens without a repaint of the main window.
            QCOMPARE(report.repaintFirst, *known != TestingReports::Report::CardioTarget);
        }
        // Two commands for the same report add one entry to the set, so a report that no command
        // opens shows up as a smaller count.
        QCOMPARE(opened.size(), TestingReports::reports().size());
    }

    // A design needs both the name and the number in the header; if either is empty, nothing
    // opens, which the rows express as an empty list.
    void componentsGetTheirPropertiesInOrder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("nameLabel");
        QTest::addColumn<QString>("numberLabel");
        QTest::addColumn<QStringList>("properties"); // name=value, in order; empty: the command opens nothing
        // Built with the program's own function, which puts four spaces between the names, as
        // LastName below expects.
        const QString shown = nameLabel(QStringLiteral("Dana"), QStringLiteral("Lee"));
        const QStringList design{"TrainerId=40000",      "DatabaseLoc=/data/K.mdb", "TraineeId=40000",
                                 "LastName=Dana    Lee", "HelpFileLoc=/help",       "ContextHelpLoc=/help/ctx"};
        QTest::newRow("design for the user shown")
            << "mnuCardioTrainingDesign" << shown << "40000" << (design + QStringList{"ProgramForm=Cardio"});
        QTest::newRow("design, no name shown") << "mnuStrengthTrainingDesign" << QString() << "40000" << QStringList{};
        QTest::newRow("design, no number shown") << "mnuFlexibilityDesign" << shown << QString() << QStringList{};
        // The grids open for the signed-in user, whatever the header shows.
        QTest::newRow("entry with no user shown")
            << "mnuStretchingEntry" << QString() << QString()
            << QStringList{"CurrentDate=2004-03-15", "TrainerId=40000",          "DatabaseLoc=/data/K.mdb",
                           "FirstName=Dana",         "PersonID=40000",           "LastName=Lee",
                           "HelpFileLoc=/help",      "ContextHelpLoc=/help/ctx", "ExersiseStretchingForm=true"};
    }

    void componentsGetTheirPropertiesInOrder()
    {
        QFETCH(QString, command);
        // From here on nameLabel is the fetched text, which hides the function of that name used
        // for the data rows.
        QFETCH(QString, nameLabel);
        QFETCH(QString, numberLabel);
        QFETCH(QStringList, properties);
        SignInValues signIn;
        signIn.glngTrainerId = 40000;
        signIn.gstrFirstName = QStringLiteral("Dana");
        signIn.gstrLastName = QStringLiteral("Lee");
        signIn.gstrDatabaseLoc = QStringLiteral("/data/K.mdb");
        signIn.gstrHelpFileLoc = QStringLiteral("/help");
        signIn.gstrContextHelpLoc = QStringLiteral("/help/ctx");
        signIn.gdtmCurrentDate = QDate(2004, 3, 15);
        // all() is called once for each end of the search, so both calls have to return the same
        // list.
        const auto found = std::find_if(ComponentCommand::all().cbegin(), ComponentCommand::all().cend(),
                                        [&](const ComponentCommand& each) { return command == each.control; });
        QVERIFY(found != ComponentCommand::all().cend());
        // The signed-in user and the header's two texts are passed in separately, which lets a row
        // leave the header empty while a user is signed in.
        const std::optional<Components::PropertyList> set =
            openingProperties(*found, ComponentValues::of(signIn, nameLabel, numberLabel));
        QStringList given;
        for (const auto& [name, value] : set.value_or(Components::PropertyList{})) {
            given << name + QLatin1Char('=') + value.toString();
        }
        QCOMPARE(given, properties);
        // An empty list could also come from a component opened without properties; this tells
        // that from a command that opens nothing.
        QCOMPARE(set.has_value(), !properties.isEmpty());
    }

    // User 5 is the one asked about. The last row stores user 6's questionnaire first, so an
    // answer drawn only from the first row stored would be wrong.
    void reminderGoesByTheUsersQuestionnaires_data()
    {
        QTest::addColumn<QList<int>>("owners"); // the users whose questionnaires are stored
        QTest::addColumn<QString>("status");    // user 5's status line
        const QString welcome = QStringLiteral("Welcome to Korvane!");
        const QString reminder = QStringLiteral("Please press F9 to fill out a health status questionaire. ");
        QTest::newRow("none stored") << QList<int>{} << reminder;
        QTest::newRow("another user's only") << QList<int>{6} << reminder;
        QTest::newRow("the user's own") << QList<int>{6, 5} << welcome;
    }

    void reminderGoesByTheUsersQuestionnaires()
    {
        QFETCH(QList<int>, owners);
        QFETCH(QString, status);
        // A new sandbox for each row keeps the questionnaires of one row out of the next.
        Testing::Sandbox sandbox;
        for (const int owner : owners) {
            Sql::exec(QStringLiteral("INSERT INTO Parq (Parq_TraineeId, Parq_Date) VALUES (?, '2004-01-09')"), {owner},
                      sandbox.db());
        }
        QCOMPARE(MainStatus::questionnaireReminder(sandbox.db(), 5), status);
    }

    // In the declined row the removal would succeed if it were called, so only the missing
    // confirmation can keep the user. After a failed removal no further message may follow the
    // question.
    void deletionRemovesOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("removalSucceeds");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("lastMessage"); // after the question; empty when none follows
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
        // The log is counted below, so it has to hold this run's prompts only.
        Prompts::clearLog();
        Prompts::queueAnswers({confirmed ? PromptAnswer::Ok : PromptAnswer::Cancel});
        // The second answer is queued only where a message is expected, so that the queue can be
        // checked for being empty at the end.
        if (!lastMessage.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        int removals = 0;
        // The removal is passed in as a function, so the test can count its calls and choose its
        // result without deleting anything.
        const UserDeletion::Outcome result = UserDeletion::run(QStringLiteral("Dana    Lee"), [&] {
            ++removals;
            return removalSucceeds;
        });
        QCOMPARE(int(result), outcome);
        QCOMPARE(removals, confirmed ? 1 : 0);
        const QList<PromptRequest> asked = Prompts::log();
        QCOMPARE(asked.size(), lastMessage.isEmpty() ? 1 : 2);
        QCOMPARE(asked.constFirst().kind, PromptKind::Question);
        QVERIFY(asked.constFirst().text.startsWith(QStringLiteral("You are about to Delete a User account")));
        if (!lastMessage.isEmpty()) {
            QCOMPARE(asked.constLast().kind, PromptKind::Message);
            QCOMPARE(asked.constLast().text, lastMessage);
        }
        // An answer left over would mean that an expected prompt never came.
        QCOMPARE(Prompts::queuedAnswers(), 0);
    }
};

// Starts a QCoreApplication without a GUI, so the logic tested here must not create widgets.
QTEST_GUILESS_MAIN(TestMainWindowLogic)

#include "tst_mainwindowlogic.moc"
