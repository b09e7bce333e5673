// Removing a user who has kept ten years of daily logs in every log table, beside another user
// with as many, from a database that ships its starter data.
#include "BenchMain.h"
#include "UserRowGenerator.h"

#include "core/Database.h"
#include "core/Schema.h"
#include "users/logic/Provisioning.h"
#include "users/logic/UserRemoval.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

// Ten years of days; a month in the smoke run.
const int TenYears = Bench::sized(3653, 30);
const QDate kToday(2026, 3, 10);

void removeUserWithTenYearsOfLogs(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    {
        const QSqlDatabase db = Database::open(path);
        Database::useWriteAheadLog(db);
        Provisioning::provision(db, 1, QStringLiteral("Kim"), QStringLiteral("Park"), {});
        Bench::addDailyLogs(db, 1, kToday, TenYears);
        for (auto _ : state) {
            state.PauseTiming();
            Provisioning::provision(db, 2, QStringLiteral("Dana"), QStringLiteral("Lee"), {});
            Bench::addDailyLogs(db, 2, kToday, TenYears);
            state.ResumeTiming();
            UserRemoval::remove(db, 2, {});
        }
    }
    Database::close();
}
BENCHMARK(removeUserWithTenYearsOfLogs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::iterations(1))
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
