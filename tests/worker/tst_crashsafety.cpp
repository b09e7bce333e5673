// Killed at any moment, the new-user save, the removal of a user, a backup, a restore and the
// compaction leave a sound database: every user is whole or not there at all, and every file they
// replace is either the old or the new one. Each operation runs in a worker process that is killed
// after a random delay; the seed is fixed, so that a failure repeats. bench_crashsafety kills more.
#include "TestSupport.h"
#include "WorkerRuns.h"

#include <QTest>

using namespace Korvane;

namespace {

constexpr int kKills = 30;
constexpr quint32 kSeed = 20260310;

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
                                     Testing::CrashedOperation::Compaction}) {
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
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
