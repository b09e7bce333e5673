// Importing a training file of a cardio design of 40 rows that loads 20 groups of 30 exercises and
// carries 100 list values, beside bare inserts of the same rows in one commit. The import may cost
// at most that commit and 10 ms more (compare the medians).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "logic/DesignNumbers.h"
#include "logic/TrainingFile.h"
#include "logic/WorkoutImport.h"

#include "core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 9;
constexpr int kRows = 40;
constexpr int kGroups = 20;
constexpr int kMembers = 30;
constexpr int kValues = 100;

QString group(int number)
{
    return QStringLiteral("Group %1").arg(number);
}

QString member(int number)
{
    return QStringLiteral("Exercise %1").arg(number);
}

QString value(int number)
{
    return QStringLiteral("Option %1").arg(number);
}

QByteArray trainingFile()
{
    QByteArray file = TrainingFile::storedLine({"1", "Cardio", "Endurance", "Base", "Long Day"});
    for (int row = 0; row < kRows; ++row) {
        file += TrainingFile::storedLine({"2", member(row), "30", "70", "140", value(row), "2"});
    }
    for (int number = 0; number < kGroups; ++number) {
        file += TrainingFile::storedLine({"3", group(number)});
        for (int exercise = 0; exercise < kMembers; ++exercise) {
            file += TrainingFile::storedLine({"4", group(number), member(exercise)});
        }
    }
    for (int number = 0; number < kValues; ++number) {
        file += TrainingFile::storedLine({"5", value(number)});
    }
    return file + TrainingFile::storedLine({"6", "Endurance", "Base", "Long Day", "Steady"});
}

const char* const kTouched[][2]{
    {"CardioDesign", "Cardio_TrainerNum"},           {"Cardio_Groups", "Cardio_TrainerNum"},
    {"DefaultCardio_Exercise", "Cardio_TrainerNum"}, {"DefaultCardio_Options", "Options_TrainerNum"},
    {"SaveGroupsLoaded", "LoadGroups_TrainerNum"},   {"Workout_Notes", "Notes_Trainer"},
};

void removeImported(const QSqlDatabase& db)
{
    Transaction transaction(db);
    for (const auto& [table, user] : kTouched) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(user)), {kUser},
                  db);
    }
    transaction.commit();
}

void BM_ImportTrainingFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    // The import stores only for a user who signs in.
    Sql::exec(QStringLiteral("INSERT OR IGNORE INTO TrainerInformation (Trainer_Num) VALUES (?)"), {kUser}, db);
    const QByteArray file = trainingFile();
    DesignNumbers numbers;
    SilentProgress progress;
    for (auto _ : state) {
        const WorkoutImport::Result result = WorkoutImport(db, numbers).run(file, WorkoutKind::Cardio, kUser, progress);
        if (result.outcome != WorkoutImport::Outcome::Imported) {
            state.SkipWithError(qPrintable(result.message));
            break;
        }
        state.PauseTiming();
        removeImported(db);
        state.ResumeTiming();
    }
    Database::close();
}
BENCHMARK(BM_ImportTrainingFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

void insert(QSqlQuery& query, const QVariantList& values)
{
    for (int position = 0; position < values.size(); ++position) {
        query.bindValue(position, values.at(position));
    }
    if (!query.exec()) {
        throw Database::toAppError(query.lastError());
    }
}

// The same rows written by prepared inserts alone, in one commit.
void BM_BareInsertsOfTheSameRows(benchmark::State& state)
{
    QTemporaryDir dir;
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    for (auto _ : state) {
        Transaction transaction(db);
        QSqlQuery rows(db);
        rows.prepare("INSERT INTO CardioDesign (Cardio_TrainerNum, Cardio_ID, Cardio_Type, Cardio_Program, "
                     "Cardio_Name, Cardio_Exersise, Cardio_Duration, Cardio_Intensity, Cardio_Hr, Cardio_Options, "
                     "Cardio_Rest) VALUES (?, 1, 'Endurance', 'Base', 'Long Day', ?, 30, 70, 140, ?, 2)");
        for (int row = 0; row < kRows; ++row) {
            insert(rows, {kUser, member(row), value(row)});
        }
        QSqlQuery groups(db);
        groups.prepare("INSERT INTO Cardio_Groups (Cardio_Group, Cardio_TrainerNum) VALUES (?, ?)");
        QSqlQuery loaded(db);
        loaded.prepare("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
                       "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) "
                       "VALUES (?, 'Base', 'Endurance', 'Long Day', ?, 'Cardio')");
        QSqlQuery members(db);
        members.prepare("INSERT INTO DefaultCardio_Exercise (Cardio_Exercise, Cardio_Group, Cardio_TrainerNum) "
                        "VALUES (?, ?, ?)");
        for (int number = 0; number < kGroups; ++number) {
            insert(groups, {group(number), kUser});
            insert(loaded, {kUser, group(number)});
            for (int exercise = 0; exercise < kMembers; ++exercise) {
                insert(members, {member(exercise), group(number), kUser});
            }
        }
        QSqlQuery values(db);
        values.prepare("INSERT INTO DefaultCardio_Options (Options_Values, Options_TrainerNum) VALUES (?, ?)");
        for (int number = 0; number < kValues; ++number) {
            insert(values, {value(number), kUser});
        }
        Sql::exec("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Text, "
                  "Notes_Workout_Type) VALUES (?, 'Long Day', 'Endurance', 'Base', 'Steady', 2)",
                  {kUser}, db);
        transaction.commit();
        state.PauseTiming();
        removeImported(db);
        state.ResumeTiming();
    }
    Database::close();
}
BENCHMARK(BM_BareInsertsOfTheSameRows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN();
