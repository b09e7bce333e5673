// The completed workouts list over daily workouts of three kinds (eight rows each): the list rebuilt,
// shown and painted beside the bare queries it reads the logs with (through SQLite's own C API, in
// turns with the list), over ten years and over a sixteenth of them (or the number of days the
// command line gives, and a sixteenth of it). The list
// should grow with its rows as its queries do: its growth within 1.2 times theirs; and at ten years
// (10,950 lines) it should take at most 10 ms over its queries.
//   build/bench/bench_completedworkouts [DAYS]
#include "Growth.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"
#include "worksheets/frmExerciseResults.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QAction>
#include <QListWidget>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 1;
constexpr int kTenYears = 3650;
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

// A fresh database whose three logs hold a workout of eight rows a day for the given days, the
// weights at 18:30, cardio and stretching at 07:00.
class DailyWorkouts
{
public:
    explicit DailyWorkouts(int days)
    {
        m_db = Bench::openFreshDatabase(m_dir);
        for (const char* log : kLogs) {
            Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
                                     "INSERT INTO %1 SELECT ?, date('2025-01-01', '+' || (x / ?) || ' days'), ?, "
                                     "'Strength', 'Base Program', 'Day ' || (x / ? % 3), 'Exercise ' || (x % ?) "
                                     "FROM n")
                          .arg(QLatin1String(log)),
                      {days * kRowsPerWorkout, kUser, kRowsPerWorkout,
                       log == kLogs[0] ? QStringLiteral("18:30:00") : QStringLiteral("07:00:00"), kRowsPerWorkout,
                       kRowsPerWorkout},
                      m_db);
        }
        g().glngTrainerId = kUser;
    }
    ~DailyWorkouts()
    {
        m_db = QSqlDatabase();
        Database::close();
    }

    const QSqlDatabase& db() const { return m_db; }

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

// The list shown and painted with every workout, beside the bare queries of its rows: the statements the
// list runs, through SQLite's own C API.
Bench::ListAndQuery timeTheListAndQuery(const QSqlDatabase& db)
{
    Bench::SqliteAnchor anchor(db.databaseName());
    std::vector<Sql::Query> logs;
    for (const WorkoutKind kind : {WorkoutKind::Weights, WorkoutKind::Cardio, WorkoutKind::Stretching}) {
        logs.push_back(LogRows(db, *GridKind::of(kind)).byDateAndTimeQuery(kUser, std::nullopt));
    }
    frmExerciseResults* window = frmExerciseResults::showWindow(nullptr);
    QAction* removeFilter = window->findChild<QAction*>(QStringLiteral("mnuRemoveFilter"));
    return Bench::medianShownBesideQuery(
        [&] {
            removeFilter->trigger();
            return window;
        },
        [&] {
            for (const Sql::Query& log : logs) {
                anchor.readAllOf(log.statement());
            }
        });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::runGrowthBenchmark(argc, argv, kTenYears, [](int size) {
        const auto measure = [](int days) {
            const DailyWorkouts workouts(days);
            return timeTheListAndQuery(workouts.db());
        };
        const Bench::Growth growth =
            Bench::measureGrowth(QStringLiteral("Completed workouts list, days of three workouts"), size, measure);
        Bench::printTarget(QStringLiteral("the list's growth against its query's"),
                           growth.listGrowth() / growth.queryGrowth(), 1.2, "x");
        Bench::printTenYearsTarget(QStringLiteral("the list"), size, kTenYears, growth, measure, 10);
    });
}
