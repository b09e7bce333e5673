// The start-up work begun on a thread beside the window: it ends the start as the window's own does,
// on one core or several, and opens the database only when asked.
#include "TestSignIn.h"

#include "TestSupport.h"

#include "shell/MainWindowOpener.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"

#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"
#include "signin/logic/InstanceLock.h"
#include "signin/logic/StartUpWork.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <atomic>

#include <memory>
#include <sched.h>

// The start-up work begun on a thread while the window is built ends the start as the window's own
// does: the first user welcomed, a known user's connection usable on the window's thread, another
// program's file refused untouched with nothing made beside it, a compaction that falls due done
// and told on the window's thread, a start while another instance replaces the file given up.
void TestSignIn::startBesideTheWindowEndsAsItsOwn_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("told"); // the start of the one message; none when empty
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QString>("counter"); // the start counter written
    QTest::newRow("first user") << "first"
                                << "This appears to be the first time" << false << "1";
    QTest::newRow("known user") << "known" << QString() << false << "1";
    QTest::newRow("another program's file") << "other"
                                            << "Error# -2147467259" << true << "1";
    QTest::newRow("compaction due") << "due"
                                    << "Routine maintenance has been performed" << false << "0";
    QTest::newRow("another instance replacing the file") << "replacing"
                                                         << "Korvane cannot start now" << true << "1";
}

void TestSignIn::startBesideTheWindowEndsAsItsOwn()
{
    QFETCH(QString, situation);
    QFETCH(QString, told);
    QFETCH(bool, ended);
    QFETCH(QString, counter);
    ProgramFolder folder;
    const QString ini = QDir(folder.sandbox.folder()).filePath(QStringLiteral("JVQUtil.ini"));
    if (situation != QLatin1String("first")) {
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
    }
    if (situation == QLatin1String("other")) {
        QVERIFY(QFile::remove(folder.path()));
        Testing::makeDatabase(folder.path(), {QStringLiteral("CREATE TABLE notes (body TEXT)"),
                                              QStringLiteral("PRAGMA user_version = 1")});
    } else if (situation == QLatin1String("due")) {
        dueForCompaction(folder);
    }
    const QDir data(folder.sandbox.path(QStringLiteral("Data")));
    const QStringList files = data.entryList(QDir::Files | QDir::Hidden);
    const QByteArray before = Testing::contentDigest(folder.path());
    Prompts::queueAnswers({situation == QLatin1String("other") ? PromptAnswer::Cancel : PromptAnswer::Ok});
    const auto start = [&] {
        frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
        try {
            login.Form_Load();
        } catch (const Shutdown::ProgramEnded&) {
        }
        if (!ended) {
            QVERIFY(Database::connection().isOpen());
            QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM TrainerInformation")).toInt(),
                     situation == QLatin1String("first") ? 0 : 1);
            QCOMPARE(InstanceLock::program(folder.path()).hold(), InstanceLock::Hold::Shared);
        }
    };
    if (situation == QLatin1String("replacing")) {
        InstanceLock replacing(folder.path());
        QVERIFY(replacing.whileAlone(std::chrono::milliseconds(0), start));
    } else {
        start();
    }
    QCOMPARE(asked().size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        QVERIFY2(asked().constFirst().text.startsWith(told), qPrintable(asked().constFirst().text));
    }
    QCOMPARE(m_quits, ended ? 1 : 0);
    QCOMPARE(Database::connection().isOpen(), !ended);
    QCOMPARE(IniFile::value(ini, QStringLiteral("Support"), QStringLiteral("CompData")),
             std::optional<QString>(counter));
    if (situation == QLatin1String("other")) {
        QCOMPARE(Testing::contentDigest(folder.path()), before);
        QCOMPARE(data.entryList(QDir::Files | QDir::Hidden), files);
        QVERIFY2(asked().constFirst().text.contains(QStringLiteral("is not a Korvane database.")),
                 qPrintable(asked().constFirst().text));
    }
}

// A start with the work beside the window, on one core or on several: Login stays off until the
// window has taken the work's results, and then the known user signs in on the window's thread.
// A file the opening writes to (here, before its change to the write-ahead log) is open before
// Login comes on; one that is only read may still be opening then.
void TestSignIn::startBesideTheWindowOnOneCoreOrSeveral_data()
{
    QTest::addColumn<bool>("oneCore");
    QTest::addColumn<bool>("writeAheadLog");
    QTest::newRow("one core") << true << false;
    QTest::newRow("several cores") << false << false;
    QTest::newRow("several cores, the file changed over to the log") << false << true;
}

void TestSignIn::startBesideTheWindowOnOneCoreOrSeveral()
{
    QFETCH(bool, oneCore);
    QFETCH(bool, writeAheadLog);
    cpu_set_t every;
    QCOMPARE(sched_getaffinity(0, sizeof every, &every), 0);
    if (!oneCore && CPU_COUNT(&every) < 2) {
        QSKIP("this machine lets the tests run on one core only");
    }
    const auto restore = qScopeGuard([&] { sched_setaffinity(0, sizeof every, &every); });
    if (oneCore) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    }
    ProgramFolder folder;
    folder.addUser(2, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    if (writeAheadLog) {
        Testing::makeDatabase(folder.path(), {QStringLiteral("PRAGMA journal_mode=WAL")});
    }
    frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
    connect(&login, &frmLogin::signedIn, &showMainWindow);
    auto* ok = login.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    login.show();
    QVERIFY(!ok->isEnabled());
    QTRY_VERIFY(ok->isEnabled());
    if (!writeAheadLog) {
        QVERIFY(Database::connection().isOpen());
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }
    type(login, QStringLiteral("dana"), QStringLiteral("pw"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(asked().isEmpty());
    QCOMPARE(g().glngTrainerId, 2);
    QVERIFY(frmMain::instance()->isVisible());
    // The opening's end, told to the window after the sign-in took it up, loads nothing twice.
    QTest::qWait(50);
    QVERIFY(asked().isEmpty());
}

// The start-up work holds the database for the run but opens it only when the window asks, and
// tells once that its results are all left; work that is never asked never opens it.
void TestSignIn::theWorkOpensTheDatabaseOnlyWhenAsked()
{
    ProgramFolder folder;
    folder.addUser(2, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    Database::close(Database::connectionName());
    {
        StartUpWork unasked(folder.sandbox.folder());
        QVERIFY(!unasked.takeUnsettled());
    }
    QVERIFY(!QSqlDatabase::contains(Database::connectionName()));
    StartUpWork work(folder.sandbox.folder());
    QVERIFY(!work.takeUnsettled());
    // The window takes the settled paths and the hold up before it asks for the opening.
    QCOMPARE(work.paths.take([] { return StartUpSettings::Result{}; }).databaseLoc, folder.path());
    QVERIFY(work.held.take([] { return false; }));
    QVERIFY(!QSqlDatabase::contains(Database::connectionName()));
    std::atomic<int> told{0};
    work.open([&] { ++told; });
    work.wait();
    QCOMPARE(told.load(), 1);
    QCOMPARE(work.opened.take([] { return QStringLiteral("not opened on the thread"); }), QString());
    QVERIFY(Database::connection().isOpen());
    // Asked again once all is left, it tells at once.
    work.open([&] { ++told; });
    QCOMPARE(told.load(), 2);
}
