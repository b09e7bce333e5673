// The chronological "All History" of ten years of daily body weights, tasks and scheduled weights
// workouts (10,950 entries) shown in the History window, beside bare SELECTs of the same rows. The
// history should show in under 400 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "history/frmRurHistory.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstDay(2016, 3, 10);

// User 1's ten years: a weight, a task and a scheduled workout of two exercise rows each day, and a
// chronological profile of the three.
QSqlDatabase openTenYears(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    for (const char* insert : {
             "INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_TrainerId, Weight_Date, Weight_Time, "
             "Weight_Pounds, Weight_Notes) SELECT 1, 1, date(?, '+' || x || ' days'), '07:30:00', 150 + x % 10, "
             "CASE x % 4 WHEN 0 THEN 'After a run' ELSE NULL END FROM n",
             "INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) "
             "SELECT 1, date(?, '+' || x || ' days'), '12:00:00', 'Walk the dog' FROM n",
             "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_ID, Schedule_Type, Schedule_Program, "
             "Schedule_Name, Schedule_TraineeID, Schedule_TrainerNum, Schedule_Date, Schedule_Time, Schedule_Day, "
             "Schedule_Exersise) SELECT 1 + x, 4, 'Strength', 'Spring', 'Legs', 1, 1, date(?, '+' || x || ' days'), "
             "'18:00:00', 'Monday', e.name FROM n, (SELECT 'Squat' AS name UNION ALL SELECT 'Lunge') AS e",
         }) {
        Bench::insertDaily(QLatin1String(insert), TenYears, kFirstDay, db);
    }
    Sql::exec(QStringLiteral("INSERT INTO Display_Options (Option_TrainerId, Option_TraineeId, Option_Profile, "
                             "Option_Order, Option_BodyWeight, Option_Tasks, Option_Schedule) "
                             "VALUES (1, 1, 'All History', 1, 1, 1, 1)"),
              {}, db);
    g().glngTrainerId = 1;
    return db;
}

void allHistoryOfTenYears(benchmark::State& state)
{
    QTemporaryDir dir;
    openTenYears(dir);
    qint64 lines = 0;
    for (auto _ : state) {
        frmRurHistory* window = frmRurHistory::LoadSelectedProfile(QStringLiteral("All History"), {}, {}, false);
        state.PauseTiming();
        lines = window->historyText().count(QLatin1Char('\n'));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(allHistoryOfTenYears)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void bareSelectsOfTheSameRows(benchmark::State& state)
{
    QTemporaryDir dir;
    const QSqlDatabase db = openTenYears(dir);
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const char* select : {
                 "SELECT Weight_Date, Weight_Time, Weight_Pounds, Weight_Notes FROM BodyWeight_Log "
                 "WHERE Weight_TraineeId = ? AND Weight_Pounds <> 0",
                 "SELECT Task_Date, Task_Time, Task_Description FROM TaskSchedule WHERE Task_TraineeId = ?",
                 "SELECT Schedule_Log, Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, Schedule_Time, "
                 "Schedule_Day FROM WorkOutSchedule WHERE Schedule_TraineeId = ? ORDER BY Schedule_Log",
             }) {
            QSqlQuery query = Sql::exec(QLatin1String(select), {1}, db);
            while (query.next()) {
                benchmark::DoNotOptimize(query.value(0));
                ++rows;
            }
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(bareSelectsOfTheSameRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
