// The tests-entered lookup listing ten years of daily body weights (3,650 rows), beside a bare SELECT
// of the same rows. The lookup should fill its list in under 100 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "fitness/frmFindTestsEntered.h"

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;

void lookupListsTenYearsOfWeights(benchmark::State& state)
{
    Bench::timeWeightList(state, QDate(2016, 3, 10), TenYears,
                          [] { return frmFindTestsEntered::LoadRecords(QStringLiteral("EditBodyWeight")); });
}
BENCHMARK(lookupListsTenYearsOfWeights)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void bareSelectOfTheSameRows(benchmark::State& state)
{
    Bench::timeBareWeightSelect(state, QDate(2016, 3, 10), TenYears,
                                QStringLiteral("SELECT Weight_Id, Weight_Date, Weight_Time, Weight_Pounds FROM "
                                               "BodyWeight_Log WHERE Weight_TraineeId = ? AND Weight_Pounds > ? "
                                               "ORDER BY Weight_Date, Weight_Time, Weight_Id"),
                                {1, 0});
}
BENCHMARK(bareSelectOfTheSameRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
