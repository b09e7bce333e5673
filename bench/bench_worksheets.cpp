// The completed-workouts sheet of a year of daily workouts of three kinds (ten weights exercises,
// four cardio and ten stretches a day: 8,760 log rows, each workout with its note), filled into
// WorkSheetWorkFile, beside the same statements through SQLite's own C API, the two in turns. The
// fill should take under 200 ms (median).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "worksheets/logic/WorkSheetWorkFile.h"

#include "core/Database.h"

#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int OneYear = 365;
const QDate kFirstDay(2025, 1, 1);
const QDate kLastDay = kFirstDay.addDays(OneYear - 1);

// The log rows of one kind, `exercises` a day.
struct DailyKind
{
    const char* rows;
    int exercises;
};

const DailyKind kKinds[] = {
    {"INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, Exersise_TrainerNum, Exersise_FirstName, "
     "Exersise_LastName, Exersise_Date, Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, "
     "Exersise_WorkOutName, Exersise_Name, Exersise_Sets, Exersise_Reps, Exersise_Weight, Exersise_Tempo, "
     "Exersise_Rest, Exersise_Max) SELECT 1000 + x, 1, 1, 'Ann', 'Lee', date(?, '+' || (x / 10) || ' days'), "
     "'06:30:00', 'Strength', 'Spring', 'Day A', 'Exercise ' || (x % 10), 3, 10, 100 + x % 10, '2-0-2', 90, 80 "
     "FROM n",
     10},
    {"INSERT INTO CardioLog (Cardio_WorkOutId, Cardio_TraineeID, Cardio_TrainerNum, Cardio_FirstName, "
     "Cardio_LastName, Cardio_Date, Cardio_Time, Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName, Cardio_Name, "
     "Cardio_Duration, Cardio_Intensity, Cardio_Hr, Cardio_Options, Cardio_Rest) SELECT 5000 + x, 1, 1, 'Ann', "
     "'Lee', date(?, '+' || (x / 4) || ' days'), '12:00:00', 'Endurance', 'Spring', 'Run', 'Cardio ' || (x % 4), "
     "20, 70, 140, 'Level 5', 2 FROM n",
     4},
    {"INSERT INTO StretchingLog (Stretching_WorkOutId, Stretching_TraineeID, Stretching_TrainerNum, "
     "Stretching_FirstName, Stretching_LastName, Stretching_Date, Stretching_Time, Stretching_Type, "
     "Stretching_Program, Stretching_Name, Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, "
     "Stretching_Rest, Stretching_Part) SELECT 9000 + x, 1, 1, 'Ann', 'Lee', date(?, '+' || (x / 10) || ' days'), "
     "'19:00:00', 'Flexibility', 'Spring', 'Evening', 'Stretch ' || (x % 10), 5, 30, 10, 'Legs' FROM n",
     10},
};

// A fresh database, the shared connection, with a year of daily workouts of each kind for user 1.
void openYearOfWorkouts(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    for (const DailyKind& kind : kKinds) {
        Bench::insertDaily(QLatin1String(kind.rows), OneYear * kind.exercises, kFirstDay, db);
    }
    // Each day's note of each kind, at its workout's time.
    const char* const notes[] = {"1, 'Day A', 'Strength', '06:30:00'", "2, 'Run', 'Endurance', '12:00:00'",
                                 "3, 'Evening', 'Flexibility', '19:00:00'"};
    for (const char* note : notes) {
        Bench::insertDaily(QStringLiteral("INSERT INTO Entered_Notes (Notes_Workout_Type, Notes_WorkOut, Notes_Type, "
                                          "Notes_Time, Notes_Trainer, Notes_Program, Notes_Date, Notes_Text) SELECT "
                                          "%1, 1, 'Spring', date(?, '+' || x || ' days'), 'Felt good' FROM n")
                               .arg(QLatin1String(note)),
                           OneYear, kFirstDay, db);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        openYearOfWorkouts(dir);
        const WorkSheetWorkFile workFile(Database::connection());
        const SheetRequest year{1, 0, SheetDates::between(kFirstDay, kLastDay)};
        const Bench::BesideAnchor fill = Bench::timeBesideItsStatements(
            Database::connection(), [&] { workFile.fill(WorkSheetWorkFile::Selection::Completed, year); },
            Bench::sized(15, 1));
        Bench::printBesideAnchor(
            QStringLiteral("The sheet's fill of %1 rows").arg(Bench::rowsIn(QStringLiteral("WorkSheetWorkFile"))),
            fill);
        Bench::printTarget(QStringLiteral("the sheet's fill"), fill.program, 200, " ms");
        Database::close();
        return 0;
    });
}
