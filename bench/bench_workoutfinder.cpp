// The logged workout finder over daily weights workouts of eight rows, over ten years and over a
// sixteenth of them (or the number of days the command line gives, and a sixteenth of it): listing
// them, shown and painted, beside a bare query of the same rows through SQLite's own C API, the two in
// turns (the listing should take no more than the query and 10 ms at ten years, and grow within 1.3
// times the query's growth at any size), and deleting one beside a bare commit of one row through the
// same API (no more than the commit and 2 ms).
//   build/bench/bench_workoutfinder [DAYS]
#include "Growth.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "frmFindWorkout.h"
#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"

#include <QTemporaryDir>

#include <cstdio>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 1;
constexpr int kTenYears = 3650;
constexpr int kRowsPerWorkout = 8;
constexpr int kNumber = 0; // the column of the workout's number among the heads' columns
const QDate kFirstDay(2021, 3, 10);
const WorkoutNames kNames{QStringLiteral("Base Program"), QStringLiteral("Strength"), QStringLiteral("Day A")};

// A fresh database whose weights log holds a workout of eight rows a day for the given days, each with
// its notes and the workout's groups, numbered from 1 by day.
class DailyLog
{
public:
    explicit DailyLog(int days)
    {
        m_db = Bench::openFreshDatabase(m_dir);
        const QVariantList names{kNames.type, kNames.program, kNames.workout};
        Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? - 1) "
                                 "INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, "
                                 "Exersise_TrainerNum, Exersise_Date, Exersise_Time, Exersise_WorkOutType, "
                                 "Exersise_ProgramName, Exersise_WorkOutName, Exersise_Name, Exersise_Sets, "
                                 "Exersise_Reps, Exersise_Weight) SELECT x / ? + 1, ?, ?, date(?, '+' || (x / ?) || "
                                 "' days'), '18:30:00', ?, ?, ?, 'Exercise ' || (x % ?), 3, 10, 135 FROM n"),
                  QVariantList{days * kRowsPerWorkout, kRowsPerWorkout, kUser, kUser, kFirstDay.toString(Qt::ISODate),
                               kRowsPerWorkout} +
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
    ~DailyLog()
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

// The listing shown and painted, beside the bare query of its rows: the statement the listing runs,
// through SQLite's own C API, read as the listing reads it (a line for each workout's number).
Bench::ListAndQuery timeTheListingAndQuery(const QSqlDatabase& db)
{
    Bench::SqliteAnchor anchor(db.databaseName());
    const auto [select, values] = LogRows(db, *GridKind::of(WorkoutKind::Weights)).headsSelect(kUser, std::nullopt);
    return Bench::medianShownBesideQuery(
        [] {
            return frmFindWorkout::LoadTodaysSchedule(QStringLiteral("Completed Weights"), kUser, QDate(), QString());
        },
        [&] { anchor.readRuns(select, values, kNumber); });
}

// Where the listing's time over its query goes: its statement's rows read as the listing reads them (the
// workout's number of every row, every value of a workout's first row, straight from SQLite's statement)
// beside SQLite's own C API reading the same, in turns.
void printWhereTheListingGoes(int days)
{
    const DailyLog log(days);
    Bench::SqliteAnchor anchor(log.db().databaseName());
    const LogRows rows(log.db(), *GridKind::of(WorkoutKind::Weights));
    const auto [select, values] = rows.headsSelect(kUser, std::nullopt);
    const Bench::ListAndQuery times = Bench::inTurns(
        [&] {
            Sql::Rows heads = rows.heads(kUser, std::nullopt);
            QVariant last;
            while (heads.next()) {
                if (const QVariant number = heads.value(kNumber); number != last) {
                    for (int c = 0; c < 6; ++c) {
                        heads.value(c);
                    }
                    last = number;
                }
            }
        },
        [&] { anchor.readRuns(select, values, kNumber); });
    std::printf("  where: the listing's rows read as it reads them %.2f ms, through SQLite's C API %.2f ms (%.2f ms "
                "over, the median of the passes)\n",
                times.list, times.query, times.over);
}

// Deletes the workouts of the first days, one a run, in turns with deleting and committing one row of the
// last days a run through SQLite's own C API.
std::pair<double, double> timeDeleteAndCommit(int days)
{
    const DailyLog log(days);
    const WorkoutStore store(log.db(), *GridKind::of(WorkoutKind::Weights));
    Bench::SqliteAnchor anchor(log.db().databaseName());
    int day = 0;
    qint64 row = qint64(days) * kRowsPerWorkout + 1;
    const Bench::ListAndQuery times = Bench::inTurns(
        [&] {
            if (!store.removeLogged(DailyLog::keyOf(day), day + 1)) {
                qFatal("the workout was not deleted");
            }
            ++day;
        },
        [&] {
            anchor.writeInOne({{QStringLiteral("DELETE FROM ExersiseLog WHERE Exersise_Log = ?"), {--row}}});
        },
        qMin(25, days / 2 - 1));
    return {times.list, times.query};
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::runGrowthBenchmark(argc, argv, kTenYears, [](int size) {
        const auto measure = [](int days) {
            const DailyLog log(days);
            return timeTheListingAndQuery(log.db());
        };
        const Bench::Growth growth =
            Bench::measureGrowth(QStringLiteral("Workout finder, days of weights workouts"), size, measure);
        Bench::printFamilyTargets(QStringLiteral("the listing"), size, kTenYears, growth, measure, 10);
        printWhereTheListingGoes(std::min(size, kTenYears));
        const auto [remove, commit] = timeDeleteAndCommit(size);
        std::printf("deleting a workout %.2f ms, a bare commit of one row %.2f ms\n", remove, commit);
        Bench::printTarget(QStringLiteral("the delete over the commit"), remove - commit, 2, " ms");
    });
}
