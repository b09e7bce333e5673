// Calc's body-weight lookup for an activity twenty years before the first weighing, over ten years of
// daily weights: the one query, beside a day-by-day search that reads the weights on or before each
// day from the activity's day on until it finds one. The query should answer in under 2 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "activity/logic/BodyWeightLookup.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <optional>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstWeighing(2010, 1, 1);
const QDate kToday = kFirstWeighing.addDays(TenYears - 1);
const QDate kActivityDay = kFirstWeighing.addYears(-20);

// A fresh database, the shared connection, with two weights a day, morning and evening, over ten
// years, for user 1.
void openTenYearsOfWeights(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Bench::insertDaily(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, "
                                      "Weight_Pounds) SELECT 1, date(?, '+' || x || ' days'), t.time, 150 + (x % 21) / "
                                      "2.0 FROM n, (SELECT '07:30:00' AS time UNION ALL SELECT '21:00:00') t"),
                       TenYears, kFirstWeighing, db);
}

// The search a day at a time: the last weight on or before the day, else the next day, up to today.
std::optional<double> searchDayByDay(const QSqlDatabase& db, qint32 user, QDate day, const QDate& today)
{
    for (;;) {
        QSqlQuery rows = Sql::exec(QStringLiteral("SELECT Weight_Pounds FROM BodyWeight_Log WHERE "
                                                  "Weight_TraineeId = ? AND Weight_Pounds <> 0 AND Weight_Date <= ? "
                                                  "ORDER BY Weight_Date, Weight_Time"),
                                   {user, SystemFormats::isoDate(day)}, db);
        std::optional<double> last;
        while (rows.next()) {
            last = rows.value(0).toDouble();
        }
        if (last || day >= today) {
            return last;
        }
        day = day.addDays(1);
    }
}

void weightLookupInOneQuery(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfWeights(dir);
    std::optional<double> pounds;
    for (auto _ : state) {
        pounds = BodyWeightLookup::poundsFor(Database::connection(), 1, kActivityDay, kToday);
    }
    state.counters["pounds"] = pounds.value_or(0);
    Database::close();
}
BENCHMARK(weightLookupInOneQuery)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

void weightSearchDayByDay(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfWeights(dir);
    std::optional<double> pounds;
    for (auto _ : state) {
        pounds = searchDayByDay(Database::connection(), 1, kActivityDay, kToday);
    }
    state.counters["pounds"] = pounds.value_or(0);
    Database::close();
}
BENCHMARK(weightSearchDayByDay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
