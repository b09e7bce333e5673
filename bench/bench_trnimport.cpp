// Importing a training file of a cardio design of 40 rows that loads 20 groups of 30 exercises and
// carries 100 list values, beside the same statements through SQLite's own C API, the two in turns.
// The import may cost at most its statements and 10 ms more (medians).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "logic/DesignNumbers.h"
#include "logic/TrainingFile.h"
#include "logic/WorkoutImport.h"

#include "core/Database.h"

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

} // namespace

// Each run imports the file; what it wrote is removed again after each run of either, outside the time
// measured.
int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        const QSqlDatabase db = Bench::openFreshDatabase(dir);
        // The import stores only for a user who signs in.
        Sql::exec(QStringLiteral("INSERT OR IGNORE INTO TrainerInformation (Trainer_Num) VALUES (?)"), {kUser}, db);
        const QByteArray file = trainingFile();
        DesignNumbers numbers;
        SilentProgress progress;
        const Bench::BesideAnchor import = Bench::timeBesideItsStatements(
            db,
            [&] {
                const WorkoutImport::Result result =
                    WorkoutImport(db, numbers).run(file, WorkoutKind::Cardio, kUser, progress);
                if (result.outcome != WorkoutImport::Outcome::Imported) {
                    qFatal("%s", qPrintable(result.message));
                }
            },
            Bench::sized(15, 1), [&] { removeImported(db); });
        Bench::printBesideAnchor(QStringLiteral("The import"), import);
        Bench::printTarget(QStringLiteral("the import over its statements"), import.over, 10, " ms");
        Database::close();
        return 0;
    });
}
