// Killed at any moment, the new-user save, the removal of a user, a backup, a restore, the
// compaction and the export of a training file leave a sound database: every user is whole or not
// there at all, and every file they replace is either the old or the new one; after the start-up
// clean-up, the folder an export wrote to holds the user's files alone. Each operation runs in a worker process that is
// killed after a random delay; the seed is fixed, so that a failure repeats. bench_crashsafety kills more. A user
// removed while another instance saves for that user keeps no row anywhere, and a backup killed before its copy was
// moved into place leaves nothing in the folder the user chose.
#include "TestSupport.h"
#include "WorkerRuns.h"

#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/PCCBackup.h"

#include "core/Deliverable.h"
#include "core/Schema.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Korvane;

namespace {

constexpr int kKills = 30;
constexpr quint32 kSeed = 20260310;

// What removes the working copy a killed backup left.
enum class Sweep
{
    StartUp,
    NextBackup,
};

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedOperationLeavesEveryUserWholeOrGone_data()
    {
        QTest::addColumn<Testing::CrashedOperation>("operation");
        for (const auto operation : {Testing::CrashedOperation::NewUser, Testing::CrashedOperation::RemoveUser,
                                     Testing::CrashedOperation::Backup, Testing::CrashedOperation::Restore,
                                     Testing::CrashedOperation::Compaction, Testing::CrashedOperation::Export}) {
            QTest::newRow(qPrintable(Testing::nameOf(operation))) << operation;
        }
    }

    void killedOperationLeavesEveryUserWholeOrGone()
    {
        QFETCH(Testing::CrashedOperation, operation);
        const Testing::CrashTally tally = Testing::killRepeatedly(operation, kKills, kSeed);
        QVERIFY2(tally.lost == 0, qPrintable(tally.firstLoss));
        QCOMPARE(tally.tried, kKills);
        QCOMPARE(tally.survived, kKills);
    }

    void removalBesideSavesLeavesNoRowOfTheUser_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {kSeed, kSeed + 1, kSeed + 2}) {
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
        }
    }

    void removalBesideSavesLeavesNoRowOfTheUser()
    {
        QFETCH(quint32, seed);
        const Testing::RemovalRace race = Testing::raceRemovalWithSaves(seed);
        const QString told = race.told.join(QStringLiteral(" | "));
        QVERIFY2(race.removed, qPrintable(told));
        // The other instance saved until its save was refused: it never stopped by itself first.
        QVERIFY2(race.writerRefused, qPrintable(told));
        QCOMPARE(race.orphans, 0);
        QVERIFY2(race.rawTexts == 0, qPrintable(told));
    }

    void killedBackupLeavesNothingInTheChosenFolder_data()
    {
        QTest::addColumn<Sweep>("sweep");
        QTest::addColumn<QString>("name"); // of the chosen folder
        QTest::newRow("at the next start") << Sweep::StartUp << "Chosen";
        QTest::newRow("at the next backup to the same file") << Sweep::NextBackup << "Chosen";
        // The journal's entry for the copy is not split at the line feed: "Cho", a file of the user's
        // beside the folder, stays.
        QTest::newRow("line feed in the folder's name, at the next start") << Sweep::StartUp << "Cho\nsen";
        QTest::newRow("line feed in the folder's name, at the next backup") << Sweep::NextBackup << "Cho\nsen";
    }

    void killedBackupLeavesNothingInTheChosenFolder()
    {
        QFETCH(Sweep, sweep);
        QFETCH(QString, name);
        QTemporaryDir program;
        QTemporaryDir chosen;
        QVERIFY(QDir(chosen.path()).mkdir(name));
        const QDir folder(QDir(chosen.path()).filePath(name));
        const QString beside = QDir(chosen.path()).filePath(QStringLiteral("Cho"));
        {
            QFile file(beside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not ours");
        }
        const QString database = QDir(program.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
        Schema::create(database);
        const QString target = folder.filePath(QStringLiteral("Chosen.pcw"));
        // Files the program did not make, one named as its own working copies are.
        const QStringList strangers{QStringLiteral("Chosen.pcw.abcDEF.part"), QStringLiteral("x.part")};
        for (const QString& stranger : strangers) {
            QFile file(folder.filePath(stranger));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not ours");
        }
        {
            Testing::Worker worker({QStringLiteral("copyto"), program.path(), target});
            QCOMPARE(worker.nextLine(), QByteArray("ready"));
            worker.kill();
        }
        QCOMPARE(folder.entryList(QDir::Files).size(), strangers.size() + 1);

        Deliverable::setFolder(program.path());
        if (sweep == Sweep::StartUp) {
            DatabaseFiles::removeLeftovers(database);
        } else {
            PCCBackup backup;
            backup.setSourceFile(database);
            backup.setBackupFile(target);
            backup.Backup();
        }
        Deliverable::setFolder({});
        QStringList left = folder.entryList(QDir::Files);
        QCOMPARE(left.removeAll(QStringLiteral("Chosen.pcw")), sweep == Sweep::NextBackup ? 1 : 0);
        QCOMPARE(left, strangers);
        QStringList kept{beside};
        for (const QString& stranger : strangers) {
            kept << folder.filePath(stranger);
        }
        for (const QString& path : kept) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QCOMPARE(file.readAll(), QByteArray("not ours"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
