// Logging a weights workout: a 20-row save beside a bare commit of the same rows, and loading a
// workout when the log holds ten years of daily workouts.
#include "BenchMain.h"

#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"
#include "core/Schema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 1;
constexpr int kTenYears = 3653;
constexpr int kRowsPerWorkout = 8;
const QDate kFirstDay(2016, 3, 10);
const WorkoutNames kNames{QStringLiteral("Base Program"), QStringLiteral("Strength"), QStringLiteral("Day A")};

const QString kInsertRow = QStringLiteral(
    "INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, Exersise_TrainerNum, Exersise_FirstName, "
    "Exersise_LastName, Exersise_Date, Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, "
    "Exersise_WorkOutName, Exersise_Name, Exersise_Sets, Exersise_Reps, Exersise_Weight, Exersise_Tempo, "
    "Exersise_Rest, Exersise_Max) VALUES (?, ?, ?, 'Kim', 'Park', ?, '18:30:00', ?, ?, ?, ?, 3, 10, 135, '2-0-2', 60, "
    "75)");

void run(QSqlQuery& query, const QVariantList& values)
{
    for (int index = 0; index < values.size(); ++index) {
        query.bindValue(index, values.at(index));
    }
    if (!query.exec()) {
        throw Database::toAppError(query.lastError());
    }
}

// A database whose log holds one workout a day for ten years, each with its notes.
class TenYearLog
{
public:
    TenYearLog()
    {
        m_path = QDir(m_dir.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
        Schema::create(m_path);
        m_db = Database::open(m_path);
        Database::useWriteAheadLog(m_db);
        Transaction transaction(m_db);
        QSqlQuery row(m_db);
        row.prepare(kInsertRow);
        QSqlQuery notes(m_db);
        notes.prepare(QStringLiteral("INSERT INTO Entered_Notes (Notes_Trainer, Notes_Workout, Notes_Type, "
                                     "Notes_Program, Notes_Date, Notes_Time, Notes_Workout_Type, Notes_Text) "
                                     "VALUES (?, ?, ?, ?, ?, '18:30:00', 1, 'Felt good')"));
        for (int day = 0; day < kTenYears; ++day) {
            const QString date = kFirstDay.addDays(day).toString(Qt::ISODate);
            for (int exercise = 0; exercise < kRowsPerWorkout; ++exercise) {
                run(row, {day + 1, kUser, kUser, date, kNames.type, kNames.program, kNames.workout,
                          QStringLiteral("Exercise %1").arg(exercise)});
            }
            run(notes, {kUser, kNames.workout, kNames.type, kNames.program, date});
        }
        transaction.commit();
    }
    ~TenYearLog()
    {
        m_db = QSqlDatabase();
        Database::close();
    }

    const QSqlDatabase& db() const { return m_db; }
    // A day after the ten years, a new one at each call.
    QDate nextFreeDay() { return kFirstDay.addDays(kTenYears + m_used++); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QSqlDatabase m_db;
    int m_used = 0;
};

GridRows twentyRows()
{
    GridRows rows;
    for (int row = 0; row < 20; ++row) {
        rows << QStringList{QStringLiteral("Exercise %1").arg(row), "3", "10", "135", "2-0-2", "60", "75"};
    }
    return rows;
}

// The floor a save is measured against: the same twenty rows written and committed bare.
void bareCommitOfTwentyRows(benchmark::State& state)
{
    TenYearLog log;
    qint32 id = 900000;
    for (auto _ : state) {
        const QString date = log.nextFreeDay().toString(Qt::ISODate);
        Transaction transaction(log.db());
        ++id;
        for (int row = 0; row < 20; ++row) {
            Sql::exec(kInsertRow,
                      {id, kUser, kUser, date, kNames.type, kNames.program, kNames.workout,
                       QStringLiteral("Exercise %1").arg(row)},
                      log.db());
        }
        transaction.commit();
    }
}

// The whole save: the checks, a number drawn, the schedule looked at, the rows and the notes.
void saveTwentyRowWorkout(benchmark::State& state)
{
    TenYearLog log;
    const WorkoutStore store(log.db(), *GridKind::of(WorkoutKind::Weights));
    WorkoutToSave workout;
    workout.firstName = QStringLiteral("Kim");
    workout.lastName = QStringLiteral("Park");
    workout.rows = twentyRows();
    workout.notes = QStringLiteral("Felt good");
    for (auto _ : state) {
        workout.key = {kUser, kNames, log.nextFreeDay(), QTime(18, 30)};
        if (store.save(workout, [&] { return drawWorkOutId(log.db(), WorkoutKind::Weights); }) != SaveOutcome::Saved) {
            state.SkipWithError("the workout was not saved");
        }
    }
}

// Loading one day's workout out of ten years of them.
void loadFromTenYearLog(benchmark::State& state)
{
    TenYearLog log;
    const WorkoutStore store(log.db(), *GridKind::of(WorkoutKind::Weights));
    const WorkoutKey key{kUser, kNames, kFirstDay.addDays(kTenYears / 2), QTime(18, 30)};
    for (auto _ : state) {
        const LoadedWorkout loaded = store.load(key);
        if (loaded.rows.size() != kRowsPerWorkout) {
            state.SkipWithError("the workout was not found");
        }
        benchmark::DoNotOptimize(loaded);
    }
}

BENCHMARK(bareCommitOfTwentyRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(saveTwentyRowWorkout)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(loadFromTenYearLog)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
