// The earlier-value list of body weights (kind 4) over five years of daily weighings (1,826 rows),
// beside a bare SELECT of the same rows. The list should fill in at most the bare query's time plus
// 10 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "fitness/frmRestingLookup.h"

#include "core/Database.h"

#include <QListWidget>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int FiveYears = 1826;

// A fresh database with a body weight for every day of five years, for user 1, signed in.
void openFiveYearsOfWeights(const QTemporaryDir& dir)
{
    Bench::openDailyWeights(dir, QDate(2019, 3, 10), FiveYears);
}

void listFillsWithFiveYearsOfWeights(benchmark::State& state)
{
    QTemporaryDir dir;
    openFiveYearsOfWeights(dir);
    frmRestingLookup* window = nullptr;
    for (auto _ : state) {
        window = frmRestingLookup::PassValues(4);
    }
    state.counters["lines"] = window->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->count();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::close();
}
BENCHMARK(listFillsWithFiveYearsOfWeights)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void bareSelectOfTheSameRows(benchmark::State& state)
{
    QTemporaryDir dir;
    openFiveYearsOfWeights(dir);
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = Sql::exec(QStringLiteral("SELECT Weight_Date, Weight_Pounds, Weight_Time FROM BodyWeight_Log "
                                                   "WHERE Weight_TraineeId = ? AND Weight_Pounds > 0 "
                                                   "ORDER BY Weight_Date, Weight_Time"),
                                    {1});
        rows = 0;
        while (query.next()) {
            benchmark::DoNotOptimize(query.value(1));
            ++rows;
        }
    }
    state.counters["lines"] = rows;
    Database::close();
}
BENCHMARK(bareSelectOfTheSameRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
