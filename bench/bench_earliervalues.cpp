// The earlier-value list of body weights (kind 4) over five years of daily weighings (1,826 rows),
// beside a bare SELECT of the same rows. The list should fill in at most the bare query's time plus
// 10 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "fitness/frmRestingLookup.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QListWidget>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int FiveYears = 1826;

// A fresh database with a body weight for every day of five years, for user 1, signed in.
void openFiveYearsOfWeights(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
                             "INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, Weight_Pounds) "
                             "SELECT 1, date('2019-03-10', '+' || x || ' days'), '07:30:00', 150 + (x % 21) / 2.0 "
                             "FROM n"),
              {FiveYears}, db);
    g().glngTrainerId = 1;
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
