// The tests-entered lookup listing ten years of daily body weights (3,650 rows), beside a bare SELECT
// of the same rows. The lookup should fill its list in under 100 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "fitness/frmFindTestsEntered.h"

#include "core/Database.h"

#include <QListWidget>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;

// A fresh database with a body weight for every day of ten years, for user 1, signed in.
void openTenYearsOfWeights(const QTemporaryDir& dir)
{
    Bench::openDailyWeights(dir, QDate(2016, 3, 10), TenYears);
}

void lookupListsTenYearsOfWeights(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfWeights(dir);
    frmFindTestsEntered* window = nullptr;
    for (auto _ : state) {
        window = frmFindTestsEntered::LoadRecords(QStringLiteral("EditBodyWeight"));
    }
    state.counters["lines"] = window->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->count();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::close();
}
BENCHMARK(lookupListsTenYearsOfWeights)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void bareSelectOfTheSameRows(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfWeights(dir);
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = Sql::exec(QStringLiteral("SELECT Weight_Id, Weight_Date, Weight_Time, Weight_Pounds FROM "
                                                   "BodyWeight_Log WHERE Weight_TraineeId = ? AND Weight_Pounds > ? "
                                                   "ORDER BY Weight_Date, Weight_Time, Weight_Id"),
                                    {1, 0});
        rows = 0;
        while (query.next()) {
            benchmark::DoNotOptimize(query.value(3));
            ++rows;
        }
    }
    state.counters["lines"] = rows;
    Database::close();
}
BENCHMARK(bareSelectOfTheSameRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
