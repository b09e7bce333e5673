// The chronological "All History" of daily body weights, tasks and scheduled weights workouts shown
// and painted in the History window, beside bare SELECTs of the same rows as the history reads them,
// over ten years (10,950 entries) and over a sixteenth of them (or the number of days the command
// line gives, and a sixteenth of it). The history of ten years should show in under 150 ms (median),
// and grow with its rows as its query does: its growth within 1.2 times the query's.
//   build/bench/bench_history [DAYS]
#include "Growth.h"
#include "ProgramFolder.h"

#include "history/frmRurHistory.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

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

// The history shown and painted, beside the bare queries of its rows.
std::pair<double, double> timeTheHistoryAndQuery(const QSqlDatabase& db)
{
    return Bench::medianShownBesideQuery(
        [] { return frmRurHistory::LoadSelectedProfile(QStringLiteral("All History"), {}, {}, false); },
        [&] {
            for (const char* select : {
                     "SELECT * FROM BodyWeight_Log WHERE Weight_TraineeId = ? AND Weight_Pounds <> 0 AND "
                     "Weight_Pounds <> '' ORDER BY rowid",
                     "SELECT * FROM TaskSchedule WHERE Task_TraineeId = ? ORDER BY rowid",
                     "SELECT Schedule_Log, Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, "
                     "Schedule_Time, Schedule_Day FROM WorkOutSchedule WHERE Schedule_TraineeId = ? ORDER BY "
                     "Schedule_Log",
                 }) {
                QSqlQuery query = Sql::exec(QLatin1String(select), {1}, db);
                while (query.next()) {
                    query.value(0);
                }
            }
        });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::runGrowthBenchmark(argc, argv, kTenYears, [](int size) {
        const Bench::Growth growth = Bench::measureGrowth(
            QStringLiteral("All History, days of weights, tasks and workouts"), size, [](int days) {
                QTemporaryDir dir;
                std::pair<double, double> times;
                {
                    const QSqlDatabase db = openDays(dir, days);
                    times = timeTheHistoryAndQuery(db);
                }
                Database::close();
                return times;
            });
        if (size == kTenYears) {
            Bench::printTarget(QStringLiteral("the history of ten years"), growth.list, 150, " ms");
        }
        Bench::printTarget(QStringLiteral("the history's growth against its query's"),
                           growth.listGrowth() / growth.queryGrowth(), 1.2, "x");
    });
}
