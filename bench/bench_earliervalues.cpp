// The earlier-value list of body weights (kind 4) over five years of daily weighings (1,826 rows),
// beside a bare SELECT of the same rows. The list should fill in at most the bare query's time plus
// 10 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "fitness/frmRestingLookup.h"

using namespace Korvane;

namespace {

constexpr int FiveYears = 1826;

void listFillsWithFiveYearsOfWeights(benchmark::State& state)
{
    Bench::timeWeightList(state, QDate(2019, 3, 10), FiveYears, [] { return frmRestingLookup::PassValues(4); });
}
BENCHMARK(listFillsWithFiveYearsOfWeights)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

void bareSelectOfTheSameRows(benchmark::State& state)
{
    Bench::timeBareWeightSelect(state, QDate(2019, 3, 10), FiveYears,
                                QStringLiteral("SELECT Weight_Date, Weight_Pounds, Weight_Time FROM BodyWeight_Log "
                                               "WHERE Weight_TraineeId = ? AND Weight_Pounds > 0 "
                                               "ORDER BY Weight_Date, Weight_Time"),
                                {1});
}
BENCHMARK(bareSelectOfTheSameRows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
