// The start beside other running instances: compaction waits for them, a writing one loses nothing, a
// killed one holds nothing, and a replaced database is waited for.
#include "TestSignIn.h"

#include "WorkerRuns.h"

#include "signin/frmLogin.h"

#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/Shutdown.h"
#include "signin/logic/Compaction.h"
#include "signin/logic/InstanceLock.h"

#include <QFile>
#include <QTest>

#include <memory>
#include <thread>

namespace {

void writeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Due compaction waits for the other instances to let go of the database: the one that started
// this instance at Log Off ends meanwhile; one that runs on puts the compaction off, and the
// user is told why.
void TestSignIn::compactionWaitsForTheOtherInstances_data()
{
    QTest::addColumn<int>("endsAfter"); // milliseconds; -1: it runs on
    QTest::newRow("the instance that logged off ends") << 100;
    QTest::newRow("another instance runs on") << -1;
}

void TestSignIn::compactionWaitsForTheOtherInstances()
{
    QFETCH(int, endsAfter);
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    const QString ini = dueForCompaction(folder);
    auto other = std::make_unique<InstanceLock>(folder.path());
    QVERIFY(other->holdShared(std::chrono::milliseconds(0)));
    std::thread ending;
    if (endsAfter >= 0) {
        ending = std::thread([&other, endsAfter] {
            std::this_thread::sleep_for(std::chrono::milliseconds(endsAfter));
            other.reset();
        });
    }
    Prompts::queueAnswers({PromptAnswer::Ok});
    frmLogin login;
    login.Form_Load();
    if (ending.joinable()) {
        ending.join();
    }

    QCOMPARE(asked().size(), 1);
    const bool compacted = endsAfter >= 0;
    QCOMPARE(asked().constFirst().text,
             compacted ? QStringLiteral("Routine maintenance has been performed on the Korvane database.")
                       : QStringLiteral("Routine maintenance of the Korvane database was put off, because Korvane "
                                        "is also running elsewhere on this computer. It will be done at a later "
                                        "start."));
    QCOMPARE(IniFile::value(ini, QStringLiteral("Support"), QStringLiteral("CompData")),
             std::optional<QString>(compacted ? QStringLiteral("0") : QStringLiteral("41")));
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("Save")));
    // Either way this instance runs on, holding the database beside the others.
    QVERIFY(Database::connection().isOpen());
    QCOMPARE(InstanceLock::program(folder.path()).hold(), InstanceLock::Hold::Shared);
    QCOMPARE(m_quits, 0);
}

// Instance A is signed in and writing when instance B starts with the compaction due: B leaves
// the file to A and says why, and every task A committed is in the database.
void TestSignIn::instanceStartingBesideAWritingOneLosesNothing()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Ann"), QStringLiteral("Lee"));
    dueForCompaction(folder);
    Testing::Worker writer({QStringLiteral("write"), QFileInfo(folder.path()).path(), QStringLiteral("1")});
    QCOMPARE(writer.nextLine(), QByteArray("ready"));
    QCOMPARE(writer.nextLine(), QByteArray("1"));

    Prompts::queueAnswers({PromptAnswer::Ok});
    frmLogin login;
    login.Form_Load();
    QCOMPARE(asked().size(), 1);
    QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("Routine maintenance of the Korvane database was "
                                                                "put off")));

    writeFile(QFileInfo(folder.path()).dir().filePath(QStringLiteral("stop")));
    QByteArray committed;
    for (QByteArray line = writer.nextLine(); !line.isEmpty() && line != "done"; line = writer.nextLine()) {
        committed = line;
    }
    QVERIFY2(writer.finish(), writer.errors().constData());
    QVERIFY(committed.toInt() > 1);
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM TaskSchedule WHERE Task_TraineeId = 1")).toInt(),
             committed.toInt());
    QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// A compaction while another program has the file open and writes to it, past the lock the program's
// instances share: the compaction is refused in words, and what that program writes afterwards is
// all in the file, which stays sound.
void TestSignIn::compactionBesideAnotherWriterIsRefusedAndLosesNothing()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Ann"), QStringLiteral("Lee"));
    Testing::Worker writer({QStringLiteral("write"), QFileInfo(folder.path()).path(), QStringLiteral("1")});
    QCOMPARE(writer.nextLine(), QByteArray("ready"));
    QCOMPARE(writer.nextLine(), QByteArray("1"));

    try {
        Compaction::compact(folder.path());
        QFAIL("the file was compacted under the other program");
    } catch (const AppError& error) {
        QCOMPARE(error.description(),
                 QStringLiteral("The database is still in use by another program; it was not compacted."));
    }
    QByteArray committed;
    for (int more = 0; more < 5; ++more) {
        committed = writer.nextLine();
    }
    writeFile(QFileInfo(folder.path()).dir().filePath(QStringLiteral("stop")));
    for (QByteArray line = writer.nextLine(); !line.isEmpty() && line != "done"; line = writer.nextLine()) {
        committed = line;
    }
    QVERIFY2(writer.finish(), writer.errors().constData());
    QVERIFY(committed.toInt() > 5);
    const QSqlDatabase db = Database::open(folder.path());
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM TaskSchedule WHERE Task_TraineeId = 1"), {}, db).toInt(),
             committed.toInt());
    QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString(), QStringLiteral("ok"));
    Database::close();
}

void TestSignIn::killedInstanceLeavesNoHoldBehind()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Ann"), QStringLiteral("Lee"));
    Testing::Worker writer({QStringLiteral("write"), QFileInfo(folder.path()).path(), QStringLiteral("1")});
    QCOMPARE(writer.nextLine(), QByteArray("ready"));
    InstanceLock alone(folder.path());
    QVERIFY(!alone.whileAlone(std::chrono::milliseconds(0), [] {}));
    writer.kill();
    bool ran = false;
    QVERIFY(alone.whileAlone(std::chrono::milliseconds(0), [&ran] { ran = true; }));
    QVERIFY(ran);
}

// While another instance compacts or restores the database, a starting instance waits for it,
// and gives up with a message when it takes too long.
void TestSignIn::startWaitsWhileAnotherInstanceReplacesTheDatabase()
{
    ProgramFolder folder;
    InstanceLock replacing(folder.path());
    QVERIFY(replacing.whileAlone(std::chrono::milliseconds(0), [this] {
        Prompts::queueAnswers({PromptAnswer::Ok});
        frmLogin login;
        QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, login.Form_Load());
        QCOMPARE(asked().size(), 1);
        QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("Korvane cannot start now")));
        QVERIFY(!Database::connection().isOpen());
        QCOMPARE(m_quits, 1);
    }));
}
