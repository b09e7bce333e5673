// The logged workout finder over three years of daily weights workouts (1,095 workouts of eight rows):
// listing them beside a bare query of the same rows (the listing should take no more than the query
// and 10 ms, median), and deleting one beside a bare commit of one row (no more than the commit and
// 2 ms, median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "frmFindWorkout.h"
#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"

#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 1;
constexpr int kThreeYears = 1095;
constexpr int kRowsPerWorkout = 8;
const QDate kFirstDay(2021, 3, 10);
const WorkoutNames kNames{QStringLiteral("Base Program"), QStringLiteral("Strength"), QStringLiteral("Day A")};

// A fresh database whose weights log holds a workout of eight rows a day for three years, each with
// its notes and the workout's groups, numbered 1 to 1,095 by day.
class ThreeYearLog
{
public:
    ThreeYearLog()
    {
        m_db = Bench::openFreshDatabase(m_dir);
        const QVariantList names{kNames.type, kNames.program, kNames.workout};
        Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
                                 "INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, "
                                 "Exersise_TrainerNum, Exersise_Date, Exersise_Time, Exersise_WorkOutType, "
                                 "Exersise_ProgramName, Exersise_WorkOutName, Exersise_Name, Exersise_Sets, "
                                 "Exersise_Reps, Exersise_Weight) SELECT x / ? + 1, ?, ?, date(?, '+' || (x / ?) || "
                                 "' days'), '18:30:00', ?, ?, ?, 'Exercise ' || (x % ?), 3, 10, 135 FROM n"),
                  QVariantList{kThreeYears * kRowsPerWorkout, kRowsPerWorkout, kUser, kUser,
                               kFirstDay.toString(Qt::ISODate), kRowsPerWorkout} +
                      names + QVariantList{kRowsPerWorkout},
                  m_db);
        Sql::exec(QStringLiteral("INSERT INTO Entered_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                                 "Notes_Date, Notes_Time, Notes_Workout_Type, Notes_Text) SELECT DISTINCT ?, ?, ?, ?, "
                                 "Exersise_Date, Exersise_Time, 1, 'Felt good' FROM ExersiseLog"),
                  {kUser, kNames.workout, kNames.type, kNames.program}, m_db);
        Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                 "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                                 "(?, ?, ?, ?, 'Legs', 'Weights')"),
                  {kUser, kNames.program, kNames.type, kNames.workout}, m_db);
    }
    ~ThreeYearLog()
    {
        m_db = QSqlDatabase();
        Database::close();
    }

    const QSqlDatabase& db() const { return m_db; }

    // The key of the workout logged on the day (0 is the first).
    static WorkoutKey keyOf(int day) { return {kUser, kNames, kFirstDay.addDays(day), QTime(18, 30)}; }

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void finderListsThreeYearsOfWorkouts(benchmark::State& state)
{
    ThreeYearLog log;
    frmFindWorkout* window = nullptr;
    for (auto _ : state) {
        window = frmFindWorkout::LoadTodaysSchedule(QStringLiteral("Completed Weights"), kUser, QDate(), QString());
    }
    state.counters["lines"] = window->findChild<QTreeWidget*>(QStringLiteral("lstWorkouts"))->topLevelItemCount();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(finderListsThreeYearsOfWorkouts)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void bareQueryOfTheSameRows(benchmark::State& state)
{
    ThreeYearLog log;
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query = Sql::exec(QStringLiteral("SELECT Exersise_WorkOutId, Exersise_WorkOutType, "
                                                   "Exersise_ProgramName, Exersise_WorkOutName, Exersise_Date, "
                                                   "Exersise_Time FROM ExersiseLog WHERE Exersise_TraineeID = ? "
                                                   "ORDER BY Exersise_Date, Exersise_Time, Exersise_WorkOutId"),
                                    {kUser}, log.db());
        rows = 0;
        while (query.next()) {
            benchmark::DoNotOptimize(query.value(5));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(bareQueryOfTheSameRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Each run deletes the workouts of its first days, one an iteration.
void deleteOneWorkout(benchmark::State& state)
{
    ThreeYearLog log;
    const WorkoutStore store(log.db(), *GridKind::of(WorkoutKind::Weights));
    int day = 0;
    for (auto _ : state) {
        if (!store.removeLogged(ThreeYearLog::keyOf(day), day + 1)) {
            state.SkipWithError("the workout was not deleted");
        }
        ++day;
    }
}
BENCHMARK(deleteOneWorkout)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(9)->ReportAggregatesOnly(true);

// The floor a delete is measured against: one row deleted and committed.
void bareCommitOfOneRow(benchmark::State& state)
{
    ThreeYearLog log;
    qint64 row = 0;
    for (auto _ : state) {
        Transaction transaction(log.db());
        Sql::exec(QStringLiteral("DELETE FROM ExersiseLog WHERE Exersise_Log = ?"), {++row}, log.db());
        transaction.commit();
    }
}
BENCHMARK(bareCommitOfOneRow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
