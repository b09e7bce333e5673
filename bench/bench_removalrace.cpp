// A user removed while another instance logs, schedules and designs workouts for that user, again
// and again: after each round no table may hold a row of the removed user, and no message may pass
// on the database driver's own words.
//   bench_removalrace [ROUNDS [SEED]]
// prints the rounds run, the orphaned rows, the raw driver texts and the removals that did not
// complete; the program ends with 1 unless all three are 0.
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
    const int rounds = arguments.size() > 1 ? arguments.at(1).toInt() : 200;
    const auto seed =
        arguments.size() > 2 ? arguments.at(2).toUInt() : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
    QTextStream out(stdout);
    out << "seed " << seed << ", " << rounds << " rounds" << Qt::endl;
    int orphans = 0;
    int rawTexts = 0;
    int unfinished = 0;
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        const Testing::RemovalRace race = Testing::raceRemovalWithSaves(seed + static_cast<quint32>(round));
        orphans += race.orphans;
        rawTexts += race.rawTexts;
        unfinished += race.removed ? 0 : 1;
        refused += race.writerRefused ? 1 : 0;
        if (race.orphans > 0 || race.rawTexts > 0 || !race.removed) {
            out << "round " << round << ": " << race.told.join(QStringLiteral(" | ")) << Qt::endl;
        }
    }
    out << "rounds " << rounds << ", orphans " << orphans << ", raw driver texts " << rawTexts
        << ", removals not completed " << unfinished << ", saves refused for the removed user " << refused << Qt::endl;
    return orphans == 0 && rawTexts == 0 && unfinished == 0 ? 0 : 1;
}
