// The crash runs at length: each data operation is killed 300 times (or as often as the first
// argument says) at random moments, and the database is checked after every kill.
//   bench_crashsafety [KILLS [SEED]]
// prints, for each operation, how many kills were tried and how many left the database sound
// (survived) or not (lost). Lost must be 0; the program ends with 1 otherwise.
#include "ScratchFolder.h"
#include "WorkerRuns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

using namespace Korvane;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const Bench::ScratchFolder scratch;
    const QStringList arguments = QCoreApplication::arguments();
    const int kills = arguments.size() > 1 ? arguments.at(1).toInt() : 300;
    const auto seed =
        arguments.size() > 2 ? arguments.at(2).toUInt() : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
    QTextStream out(stdout);
    out << "seed " << seed << ", " << kills << " kills per operation\n";
    int lost = 0;
    for (const auto operation : {Testing::CrashedOperation::NewUser, Testing::CrashedOperation::RemoveUser,
                                 Testing::CrashedOperation::Backup, Testing::CrashedOperation::Restore,
                                 Testing::CrashedOperation::Compaction, Testing::CrashedOperation::Export}) {
        const Testing::CrashTally tally = Testing::killRepeatedly(operation, kills, seed);
        out << qSetFieldWidth(10) << Testing::nameOf(operation) << qSetFieldWidth(0) << " tried " << tally.tried
            << ", survived " << tally.survived << ", lost " << tally.lost;
        if (!tally.firstLoss.isEmpty()) {
            out << " (" << tally.firstLoss << ")";
        }
        out << Qt::endl;
        lost += tally.lost;
    }
    return lost == 0 ? 0 : 1;
}
