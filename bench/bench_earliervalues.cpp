// The earlier-value list of body weights (kind 4) over five years of daily weighings (1,826 rows),
// beside the same statements through SQLite's own C API, the two in turns. The list should fill in at
// most its statements' time plus 10 ms (median).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "fitness/frmRestingLookup.h"

#include "core/Database.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>

using namespace Korvane;

namespace {

constexpr int FiveYears = 1826;

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        Bench::openDailyWeights(dir, QDate(2019, 3, 10), FiveYears);
        QPointer<QWidget> window;
        int lines = 0;
        const Bench::BesideAnchor list = Bench::timeBesideItsStatements(
            Database::connection(), [&] { window = frmRestingLookup::PassValues(4); }, Bench::sized(15, 1),
            [&] {
                if (window) {
                    lines = window->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->count();
                    window->close();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }
            });
        Bench::printBesideAnchor(QStringLiteral("The list of %1 lines").arg(lines), list);
        Bench::printTarget(QStringLiteral("the list over its statements"), list.over, 10, " ms");
        Database::close();
        return 0;
    });
}
