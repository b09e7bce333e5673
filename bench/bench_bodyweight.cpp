// A change of the standing target over ten years of daily weights (3,650 rows): the store's change,
// one UPDATE in one transaction, beside a bare UPDATE of the same rows outside any transaction of
// ours. The change should commit in under 50 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "fitness/logic/BodyWeight.h"

#include "core/Database.h"

#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstWeighing(2010, 1, 1);

// A fresh database, the shared connection, with a target-only row and a weight a day over ten years
// for user 1, who is provisioned.
void openTenYearsOfWeights(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Sql::exec(QStringLiteral("INSERT OR IGNORE INTO TrainerInformation (Trainer_Num) VALUES (1)"), {}, db);
    Bench::insertDaily(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                      "Weight_Time, Weight_Pounds, Weight_Target) SELECT 1, 1, date(?, '+' || x || ' "
                                      "days'), '07:30:00', 150 + (x % 21) / 2.0, 140 FROM n"),
                       TenYears, kFirstWeighing, db);
}

void changeOfTarget(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfWeights(dir);
    BodyWeight::Store store(Database::connection());
    const TestOwner owner{1, QStringLiteral("Ann"), QStringLiteral("Lee")};
    const BodyWeight::LogEntry entry{kFirstWeighing, QTime(8, 0), {}, {}};
    int target = 130;
    BodyWeight::TargetSaved saved;
    for (auto _ : state) {
        saved = store.setTarget(owner, entry, QString::number(++target % 40 + 120));
    }
    state.counters["rows"] = saved.rows;
    Database::close();
}
BENCHMARK(changeOfTarget)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

void bareUpdateOfTheRows(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfWeights(dir);
    int target = 130;
    {
        // Through SQLite's own C API.
        Bench::SqliteAnchor anchor(Database::connection().databaseName());
        for (auto _ : state) {
            anchor.readAll(QStringLiteral("UPDATE BodyWeight_Log SET Weight_Target = ? WHERE Weight_TrainerId = 1 AND "
                                          "Weight_TraineeId = 1"),
                           {++target % 40 + 120});
        }
    }
    Database::close();
}
BENCHMARK(bareUpdateOfTheRows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
