// The completed workouts over a year of daily workouts of three kinds (1,095 workouts of eight rows,
// 8,760 log rows): the list rebuilt and shown (under 150 ms, median), beside a bare query of the same
// rows.
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "worksheets/frmExerciseResults.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QAction>
#include <QListWidget>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 1;
constexpr int kOneYear = 365;
constexpr int kRowsPerWorkout = 8;

// Each log's table, user, date, time, names and exercise columns.
const char* const kLogs[] = {
    "ExersiseLog (Exersise_TraineeID, Exersise_Date, Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, "
    "Exersise_WorkOutName, Exersise_Name)",
    "CardioLog (Cardio_TraineeID, Cardio_Date, Cardio_Time, Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName, "
    "Cardio_Name)",
    "StretchingLog (Stretching_TraineeID, Stretching_Date, Stretching_Time, Stretching_Type, Stretching_Program, "
    "Stretching_Name, Stretching_Exersise)",
};

// A fresh database whose three logs hold a workout of eight rows a day for a year, the weights at
// 18:30, cardio and stretching at 07:00.
class YearOfWorkouts
{
public:
    YearOfWorkouts()
    {
        m_db = Bench::openFreshDatabase(m_dir);
        for (const char* log : kLogs) {
            Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
                                     "INSERT INTO %1 SELECT ?, date('2025-01-01', '+' || (x / ?) || ' days'), ?, "
                                     "'Strength', 'Base Program', 'Day ' || (x / ? % 3), 'Exercise ' || (x % ?) "
                                     "FROM n")
                          .arg(QLatin1String(log)),
                      {kOneYear * kRowsPerWorkout, kUser, kRowsPerWorkout,
                       log == kLogs[0] ? QStringLiteral("18:30:00") : QStringLiteral("07:00:00"), kRowsPerWorkout,
                       kRowsPerWorkout},
                      m_db);
        }
        g().glngTrainerId = kUser;
    }
    ~YearOfWorkouts()
    {
        m_db = QSqlDatabase();
        Database::close();
    }

    const QSqlDatabase& db() const { return m_db; }

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void listAYearOfWorkouts(benchmark::State& state)
{
    YearOfWorkouts year;
    frmExerciseResults* window = frmExerciseResults::showWindow(nullptr);
    QAction* removeFilter = window->findChild<QAction*>(QStringLiteral("mnuRemoveFilter"));
    for (auto _ : state) {
        removeFilter->trigger();
    }
    state.counters["lines"] = window->list()->count();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(listAYearOfWorkouts)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void bareQueryOfTheSameRows(benchmark::State& state)
{
    YearOfWorkouts year;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const QString& sql :
             {QStringLiteral("SELECT Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName, Exersise_Date, "
                             "Exersise_Time FROM ExersiseLog WHERE Exersise_TraineeID = ?"),
              QStringLiteral("SELECT Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName, Cardio_Date, Cardio_Time "
                             "FROM CardioLog WHERE Cardio_TraineeID = ?"),
              QStringLiteral("SELECT Stretching_Type, Stretching_Program, Stretching_Name, Stretching_Date, "
                             "Stretching_Time FROM StretchingLog WHERE Stretching_TraineeID = ?")}) {
            QSqlQuery query = Sql::exec(sql, {kUser}, year.db());
            while (query.next()) {
                benchmark::DoNotOptimize(query.value(4));
                ++rows;
            }
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(bareQueryOfTheSameRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
