// "History" and "Profile Data": what a load shows and where, the unknown profile, closing, the
// viewer's list, messages and date choice, and the main window's Reports command.
#include "TestSupport.h"

#include "history/frmRurHistory.h"
#include "history/frmRurOptions.h"
#include "history/frmViewProfiles.h"
#include "history/logic/HistoryLoad.h"
#include "shell/frmMain.h"

#include "frmFindImage.h"

#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "widgets/LongTextView.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <QToolButton>
#include <functional>

using namespace Korvane;
using Testing::child;

namespace {

// Set as the program's current date before each test. The viewer's From picker is expected to open
// on it, so a change here moves that check, but not the ranges written out in the tests.
const QDate kCalendarDay(2004, 1, 12);

// Looks the window up without opening one. The guarded pointer turns null once the window is
// destroyed, which lets a test wait for the end of a close.
QPointer<frmRurHistory> history()
{
    return SingleWindow<frmRurHistory>::pointer();
}

// Returns the texts in the order they were logged since the last clearLog(). Tests compare the
// whole list, so an extra prompt fails them as much as a missing one.
QStringList promptTexts()
{
    QStringList texts;
    for (const PromptRequest& request : Prompts::log()) {
        texts << request.text;
    }
    return texts;
}

// Entries that only the range leaves out, and that only Dana's grouped profile shows first.
const QString kOutOfRange = QStringLiteral("Out of range");
// Each full load, grouped or chronological, brings this text once, so its count tells how many
// loads the memo holds: 1 after a replacing load, 2 once a grouped load is added to that.
const QString kFirstGrouped = QStringLiteral("Walk the dog");

} // namespace

// QtTest runs init() and cleanup() around each test and each data row, so every case starts from a
// newly filled database and no case may count on what another left behind.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can build a fresh sandbox and cleanup() can end it at a
    // chosen moment, after the windows are closed.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    // The sandbox comes first because the script runs on its database. The prompt log is cleared
    // last, so that counts and comparisons in a test cover only its own prompts.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        QVERIFY(Testing::runFixtureScript(QStringLiteral("history/household.sql"), m_sandbox->db()));
        // User 5 is the owner of the profiles the tests load. The same number is passed by hand
        // where a test calls the history's logic directly.
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        g().gdtmCurrentDate = kCalendarDay;
        Prompts::clearLog();
    }

    // Windows close while the sandbox still exists, so whatever they do on closing still finds its
    // database.
    void cleanup()
    {
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    // A grouped load adds to what the history shows; a chronological one replaces it.
    void groupedAddsChronologicalReplaces()
    {
        // With the last argument false the empty dates are not used as limits and the load covers
        // all dates; true limits it to the two dates given.
        frmRurHistory* window = frmRurHistory::LoadSelectedProfile(QStringLiteral("Grouped"), {}, {}, false);
        QVERIFY(window->isVisible());
        QCOMPARE(window->statusText(), QStringLiteral("History data is displayed based on the profile selected.  "));
        const QString once = window->historyText();
        QVERIFY(once.startsWith(QStringLiteral("1/5/04  8:00:00 AM    Walk the dog\nand feed him\n\n")));
        QVERIFY(!once.contains(QLatin1Char('\r')));
        QCOMPARE(frmRurHistory::LoadSelectedProfile(QStringLiteral("Grouped"), {}, {}, false), window);
        // Exact doubling also shows that nothing, neither heading nor separator, is put between
        // the first load's text and the second's.
        QCOMPARE(window->historyText(), once + once);
        // The memo holds the entry twice by now, so an adding load would make it 3; a count of 1
        // proves the replacement. The entry is dated 1/5/04 in the grouped text, the first day of
        // this range, so the range has to include its start.
        frmRurHistory::LoadSelectedProfile(QStringLiteral("By Date"), QDate(2004, 1, 5), QDate(2004, 1, 12), true);
        QVERIFY(!window->historyText().contains(kOutOfRange));
        QCOMPARE(window->historyText().count(kFirstGrouped), 1);
    }

    // Loaded by the window, the work tables hold what a load by the history's logic leaves in them.
    void windowLeavesTheWorkTablesOfALoad()
    {
        // Flattens both tables into one list of cell texts. Ordering by rowid makes the order of
        // the rows part of the comparison, and SELECT * takes in columns added later. A NULL and
        // an empty text compare as equal here.
        const auto workTables = [] {
            QStringList rows;
            for (const char* select :
                 {"SELECT * FROM History_WorkFile ORDER BY rowid", "SELECT * FROM ScheduleWorkFile ORDER BY rowid"}) {
                Sql::Query query = Sql::exec(QLatin1String(select));
                while (query.next()) {
                    for (int column = 0; column < query.record().count(); ++column) {
                        rows << query.value(column).toString();
                    }
                }
            }
            return rows;
        };
        // The reference load: it goes through the logic alone, with no window involved.
        History::LoadSelectedProfile(Database::connection(), 5, QStringLiteral("By Date"), {});
        const QStringList loaded = workTables();
        // Without this, two loads that both wrote nothing would compare as equal.
        QVERIFY(!loaded.isEmpty());
        // The reference rows must go first, or a window that wrote nothing at all would still pass
        // the comparison.
        Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"));
        Sql::exec(QStringLiteral("DELETE FROM ScheduleWorkFile"));
        frmRurHistory* window = frmRurHistory::LoadSelectedProfile(QStringLiteral("By Date"), {}, {}, false);
        QVERIFY(window->historyText().contains(kFirstGrouped));
        QCOMPARE(workTables(), loaded);
    }

    // A chronological history replaces what the memo showed and shows from its first line with nothing
    // selected, load after load; a grouped one adds after it, keeping what is in view.
    void chronologicalHistoryShowsFromItsStart()
    {
        frmRurHistory* window = nullptr;
        // The first pass loads into a new window, the second into a memo left scrolled and fully
        // selected, so on the second pass the load itself must reset the view and the selection.
        for (int load = 0; load < 2; ++load) {
            window = frmRurHistory::LoadSelectedProfile(QStringLiteral("By Date"), {}, {}, false);
            auto* memo = child<LongTextView>(window, QStringLiteral("fpHistory"));
            QCOMPARE(memo->firstLineInView(), 0);
            QVERIFY(memo->selectedText().isEmpty());
            QCOMPARE(window->historyText().count(kFirstGrouped), 1);
            // Moves to the end and selects everything, to leave a state that the next load has to
            // undo. After the last pass it also gives the grouped load below a view to preserve.
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            memo->selectAll();
        }
        auto* memo = child<LongTextView>(window, QStringLiteral("fpHistory"));
        // Read before the grouped load, since it is the added text that could move the view.
        const qsizetype inView = memo->firstLineInView();
        QCOMPARE(frmRurHistory::LoadSelectedProfile(QStringLiteral("Grouped"), {}, {}, false), window);
        QCOMPARE(window->historyText().count(kFirstGrouped), 2);
        QCOMPARE(memo->firstLineInView(), inView);
    }

    // A work table that cannot be written after the history's text was shown: the failure is told
    // and logged, and both work tables keep what they held; Retry loads again.
    void failedWorkTableIsReported()
    {
        Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON History_WorkFile BEGIN "
                                 "SELECT RAISE(ABORT, 'disk full'); END"));
        // Taken after the trigger is created, so that the trigger itself does not count as a
        // change.
        const QByteArray before = Testing::databaseDigest();
        // Retry runs the load again, which fails again because the trigger still stands; Cancel
        // then ends it. Hence two prompts: a single one would mean that Retry did not load again.
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        frmRurHistory::LoadSelectedProfile(QStringLiteral("By Date"), {}, {}, false);
        QCOMPARE(Prompts::log().size(), 2);
        QVERIFY(Prompts::log().constFirst().text.contains(QStringLiteral("disk full")));
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("LoadSelectedProfile")));
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // Closing, by the menu or the close box, empties the history: the next load starts afresh.
    void closingEmptiesTheHistory_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("File, Close") << true;
        QTest::newRow("close box") << false;
    }

    void closingEmptiesTheHistory()
    {
        QFETCH(bool, byMenu);
        frmRurHistory* window = frmRurHistory::LoadSelectedProfile(QStringLiteral("Grouped"), {}, {}, false);
        const QString once = window->historyText();
        auto* memo = child<LongTextView>(window, QStringLiteral("fpHistory"));
        bool emptiedOnClose = false;
        // The text is noted while the memo still exists, as the window is destroyed after closing.
        // Each change overwrites the flag, so it tells the state after the last one.
        connect(memo, &LongTextView::textChanged, this, [&] { emptiedOnClose = memo->toPlainText().isEmpty(); });
        if (byMenu) {
            child<QAction>(window, QStringLiteral("mnuExit"))->trigger();
        } else {
            window->close();
        }
        // Checked without waiting: the emptying has to happen within the close itself.
        QVERIFY(emptiedOnClose);
        // The window goes only once events are processed, so this has to wait. Loading before then
        // could reach the old window instead of a new one.
        QTRY_VERIFY(history().isNull());
        // A grouped load adds to what is there, so text left from before the close would show up
        // as more than one copy.
        QCOMPARE(frmRurHistory::LoadSelectedProfile(QStringLiteral("Grouped"), {}, {}, false)->historyText(), once);
    }

    // A name Dana has no profile of: the message, no window, no work table touched.
    void unknownProfileShowsMessageAndNoWindow()
    {
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Ok});
        frmRurHistory::LoadSelectedProfile(QStringLiteral("Sam's"), {}, {}, false);
        QCOMPARE(promptTexts(), QStringList({"There are no records matching the profile selected. \r"
                                             "Please select a new profile and try again."}));
        // Either outcome passes: no window at all, or one that stays hidden.
        QVERIFY(!history() || !history()->isVisible());
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // The viewer lists Dana's names, hides the pickers until "Date Range", and loads over all dates
    // or the pickers' dates.
    void viewerLoadsTheChosenProfile()
    {
        frmViewProfiles* viewer = frmViewProfiles::showWindow();
        auto* profiles = child<QComboBox>(viewer, QStringLiteral("cboProfile"));
        QCOMPARE(profiles->count(), 2);
        QCOMPARE(profiles->itemText(0), QStringLiteral("By Date"));
        // The names are listed but none is chosen beforehand, which is what makes the load below
        // ask for a profile.
        QCOMPARE(profiles->currentText(), QString());
        QCOMPARE(viewer->statusText(), QStringLiteral("Select a profile to view and press 'Load'...."));
        auto* from = child<QDateEdit>(viewer, QStringLiteral("dtFrom"));
        QVERIFY(!from->isVisible());
        QCOMPARE(from->date(), kCalendarDay);

        Prompts::queueAnswers({PromptAnswer::Ok});
        viewer->imgLoad_Click();
        QCOMPARE(promptTexts(), QStringList({"Please select a profile for viewing. "}));
        QVERIFY(history().isNull());

        profiles->setCurrentIndex(profiles->findText(QStringLiteral("Grouped")));
        // The menu command must do the same as the Load picture, which the other loads here use.
        child<QAction>(viewer, QStringLiteral("mnuView"))->trigger();
        QVERIFY(history() && history()->isVisible());
        QVERIFY(history()->historyText().contains(kOutOfRange));
        QVERIFY(viewer->isVisible());

        // Grouped loads add up, so the "Out of range" entries of the first load would still be
        // there and fail the last check unless the history is closed first.
        history()->close();
        QTRY_VERIFY(history().isNull());
        child<QRadioButton>(viewer, QStringLiteral("optDateRange_0"))->click();
        QVERIFY(from->isVisible());
        // Only the start is set; the end of the range stays as the viewer opened it.
        from->setDate(QDate(2004, 1, 5));
        viewer->imgLoad_Click();
        QVERIFY(history()->historyText().contains(kFirstGrouped));
        QVERIFY(!history()->historyText().contains(kOutOfRange));
        child<QRadioButton>(viewer, QStringLiteral("optDateRange_1"))->click();
        QVERIFY(!from->isVisible());
    }

    void viewerWithoutProfilesSaysSo()
    {
        // Replaces the sign-in made by init() with a user who has no profiles. The answer is
        // queued before the window opens because the message comes up during the opening.
        Testing::signIn(9, QStringLiteral("Lee"), QStringLiteral("Chan"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        frmViewProfiles* viewer = frmViewProfiles::showWindow();
        QCOMPARE(promptTexts(), QStringList({"There are no History Profiles to load.  Please go to History options to "
                                             "creat a new profile"}));
        QCOMPARE(child<QComboBox>(viewer, QStringLiteral("cboProfile"))->count(), 0);
    }

    // The right button pops the Help menu up on the frame, the options and the pictures, never on the
    // list or the pickers.
    void rightButtonHelp_data()
    {
        Testing::helpPressColumns();
        // The values must follow the order of the columns set up by helpPressColumns(): control,
        // button, expected result. The control's name doubles as the row's name.
        const auto row = [](const char* control, bool helps) {
            QTest::newRow(control) << QString::fromLatin1(control) << Qt::RightButton << helps;
        };
        row("Frame1", true);
        row("optDateRange_0", true);
        row("imgLoad", true);
        row("cboProfile", false);
    }

    void rightButtonHelp()
    {
        const auto [popped, expected] = Testing::pressForHelp(frmViewProfiles::showWindow());
        QCOMPARE(popped, expected);
    }

    // Profile Data's Help Contents and the history's F1 open the history's topic.
    void helpOpensTheHistoryTopic()
    {
        g().gstrContextHelpLoc = QStringLiteral(KORVANE_SOURCE_DIR "/help");
        const QUrl topic = QUrl::fromLocalFile(QStringLiteral(KORVANE_SOURCE_DIR "/help/history.html"));
        child<QAction>(frmViewProfiles::showWindow(), QStringLiteral("mnuHelpContents"))->trigger();
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic(), topic);
        // Closed so that F1 has to open the help again; otherwise the topic left by the menu
        // command would satisfy the checks below.
        modInterfaceGlobals::helpWindow()->close();
        frmRurHistory* window = frmRurHistory::LoadSelectedProfile(QStringLiteral("Grouped"), {}, {}, false);
        window->activateWindow();
        // Activation completes through the event loop, so the key is sent only once the window is
        // active.
        QVERIFY(Testing::waitUntilActive(window));
        QTest::keyClick(child<LongTextView>(window, QStringLiteral("fpHistory")), Qt::Key_F1);
        QVERIFY(modInterfaceGlobals::helpWindow() && modInterfaceGlobals::helpWindow()->isVisible());
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic(), topic);
    }

    // Where one context id serves two windows, its topic is shared: it names both windows and leads
    // to the topic of each.
    void contextHelpOpensTheSharedTopic_data()
    {
        // An index into the list of openers in the test, so the rows and that list must be changed
        // together: 0 opens Profile Data, 1 the options, 2 the image window.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("shared");
        QTest::addColumn<QStringList>("leadsTo");
        QTest::newRow("Profile Data, 1021")
            << 0 << "estimates-and-profile-data.html" << QStringList{"estimates.html", "history.html"};
        QTest::newRow("Profile Manager, 1022")
            << 1 << "measurements-and-profiles.html" << QStringList{"measurements.html", "profile-manager.html"};
        QTest::newRow("Image Manager, 2") << 2 << "workout-edit-and-pictures.html"
                                          << QStringList{"scheduled-workout-edit.html", "image-manager.html"};
    }

    void contextHelpOpensTheSharedTopic()
    {
        QFETCH(int, window);
        QFETCH(QString, shared);
        QFETCH(QStringList, leadsTo);
        g().gstrContextHelpLoc = QStringLiteral(KORVANE_SOURCE_DIR "/help");
        // Kept as functions so that a row opens only its own window.
        const QList<std::function<QWidget*()>> openers{
            [] { return frmViewProfiles::showWindow(); },
            [] { return frmRurOptions::showWindow(); },
            [] {
                return frmFindImage::PassVariables(nullptr, QStringLiteral("Bench Press"), QStringLiteral("Chest"),
                                                   QStringLiteral("Weights"));
            },
        };
        child<QAction>(openers.at(window)(), QStringLiteral("mnuContextHelp"))->trigger();
        QTRY_VERIFY(modInterfaceGlobals::helpWindow());
        const QUrl topic = modInterfaceGlobals::helpWindow()->currentTopic();
        QCOMPARE(topic.fileName(), shared);
        QFile page(topic.toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        // The page is searched as plain text for the exact attribute, for example
        // href="history.html". A link written with a folder, an anchor or single quotes would not
        // be found.
        for (const QString& link : leadsTo) {
            QVERIFY2(text.contains(QStringLiteral("href=\"%1\"").arg(link)), qPrintable(link));
        }
    }

    void reportsHistoryOpensTheViewer()
    {
        frmMain* main = frmMain::instance();
        main->show();
        main->command(QStringLiteral("mnuHistory"))->trigger();
        // Read right after the trigger with no waiting, so the command has to open the viewer
        // before it returns.
        QPointer<frmViewProfiles> viewer = SingleWindow<frmViewProfiles>::pointer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Profile Data"));
    }
};

// Supplies main() with the application object the windows need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
