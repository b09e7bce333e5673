// The chronological "All History" of daily body weights, tasks and scheduled weights workouts shown in
// the History window, beside bare SELECTs of the same rows, over 228 days (1x) and ten years (16x,
// 10,950 entries). The history of ten years should show in under 150 ms (median), and grow from 1x
// to 16x about as its query does.
//   bench_history [--benchmark_filter=/228$]     one size alone: the argument is the number of days
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "history/frmRurHistory.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

using namespace Korvane;

namespace {

constexpr int kOneX = 228;
constexpr int kTenYears = 3650;
const QDate kFirstDay(2016, 3, 10);

// User 1's days: a weight, a task and a scheduled workout of two exercise rows each day, and a
// chronological profile of the three.
QSqlDatabase openDays(const QTemporaryDir& dir, int days)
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
        Bench::insertDaily(QLatin1String(insert), days, kFirstDay, db);
    }
    Sql::exec(QStringLiteral("INSERT INTO Display_Options (Option_TrainerId, Option_TraineeId, Option_Profile, "
                             "Option_Order, Option_BodyWeight, Option_Tasks, Option_Schedule) "
                             "VALUES (1, 1, 'All History', 1, 1, 1, 1)"),
              {}, db);
    g().glngTrainerId = 1;
    return db;
}

void allHistory(benchmark::State& state)
{
    QTemporaryDir dir;
    openDays(dir, int(state.range(0)));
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
BENCHMARK(allHistory)
    ->ArgsProduct({Bench::sizes({kOneX, kTenYears})})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

void bareSelectsOfTheSameRows(benchmark::State& state)
{
    QTemporaryDir dir;
    const QSqlDatabase db = openDays(dir, int(state.range(0)));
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
BENCHMARK(bareSelectsOfTheSameRows)
    ->ArgsProduct({Bench::sizes({kOneX, kTenYears})})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

const bool summarised = [] {
    Bench::addSummary([](const Bench::Results& results) {
        const auto at = [&](const char* name, int days) {
            return results.milliseconds(name + ("/" + std::to_string(days)));
        };
        Bench::printTime("All History of ten years", at("allHistory", kTenYears), "under 150 ms");
        if (at("allHistory", kTenYears) > 0 && at("allHistory", kOneX) > 0) {
            std::printf("Growth from 1x (%d days) to 16x (%d days):\n", kOneX, kTenYears);
            Bench::printRatio("  the history", at("allHistory", kTenYears), at("allHistory", kOneX));
            Bench::printRatio("  its bare query", at("bareSelectsOfTheSameRows", kTenYears),
                              at("bareSelectsOfTheSameRows", kOneX));
        }
    });
    return true;
}();

} // namespace

KORVANE_BENCHMARK_MAIN()
