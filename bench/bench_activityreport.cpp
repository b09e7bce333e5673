// The activity report's work table filled with "All Activities" over ten years of daily activities
// (3,650 rows), beside a bare INSERT … SELECT of the same rows into the table. The fill should take
// at most the bare copy's time and 10 ms (medians).
#include "BenchMain.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "activity/logic/ActivityReportWorkFile.h"

#include "core/Database.h"

#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstDay(2010, 1, 1);
const QDate kLastDay = kFirstDay.addDays(TenYears - 1);

// A fresh database, the shared connection, with one activity a day for ten years, for user 1.
void openTenYearsOfActivities(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Bench::insertDaily(
        QStringLiteral(
            "INSERT INTO Activity_Log (Activity_TraineeId, Activity_FName, Activity_LName, Activity_Name, "
            "Activity_Date, Activity_Beg_Time, Activity_End_Time, Activity_Tot_Time, Activity_Notes, "
            "Activity_Calories, Activity_Met, Activity_Distance, Activity_Rpe, Activity_Options, Activity_AvgHr, "
            "Activity_Weight) SELECT 1, 'Ann', 'Lee', CASE x % 3 WHEN 0 THEN 'Walking' WHEN 1 THEN 'Swimming' "
            "ELSE 'Cycling' END, date(?, '+' || x || ' days'), '07:00:00', '07:45:00', 45, 'Felt good', "
            "180 + x % 40, 3.5, 2.5, 12, 'Outdoors', 115, 150 FROM n"),
        TenYears, kFirstDay, db);
}

void fillAllActivities(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfActivities(dir);
    ActivityReportWorkFile workFile(Database::connection());
    const ActivityReportChoice choice{1, ActivityReportWorkFile::AllActivities, kFirstDay, kLastDay};
    for (auto _ : state) {
        workFile.build(choice);
    }
    state.counters["rows"] = Sql::scalar(QStringLiteral("SELECT count(*) FROM ActivityReport_WorkFile")).toInt();
    Database::close();
}
BENCHMARK(fillAllActivities)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

void bareCopyOfTheSameRows(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYearsOfActivities(dir);
    {
        // Through SQLite's own C API.
        Bench::SqliteAnchor anchor(Database::connection().databaseName());
        const QString fill = QStringLiteral(
            "INSERT INTO ActivityReport_WorkFile SELECT Activity_TraineeId, Activity_FName, Activity_LName, "
            "Activity_Date, Activity_Beg_Time, Activity_End_Time, Activity_Notes, Activity_Name, "
            "Activity_Tot_Time, Activity_Distance, Activity_Rpe, Activity_Options, Activity_AvgHr, Activity_Met, "
            "Activity_Calories, Activity_Weight FROM Activity_Log");
        for (auto _ : state) {
            anchor.writeInOne({{QStringLiteral("DELETE FROM ActivityReport_WorkFile"), {}}, {fill, {}}});
        }
    }
    state.counters["rows"] = Sql::scalar(QStringLiteral("SELECT count(*) FROM ActivityReport_WorkFile")).toInt();
    Database::close();
}
BENCHMARK(bareCopyOfTheSameRows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

const bool summarised = [] {
    Bench::addSummary([](const Bench::Results& results) {
        Bench::printMargin("The fill beyond its bare INSERT ... SELECT", results.milliseconds("fillAllActivities"),
                           results.milliseconds("bareCopyOfTheSameRows"), 10.0);
    });
    return true;
}();

} // namespace

KORVANE_BENCHMARK_MAIN()
