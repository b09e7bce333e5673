// The workout sheet's three "Most Recent Workout" fills (weights, cardio, stretching) over ten years of
// daily workouts of each kind, eight exercises a day (29,200 log rows per kind), beside the same
// statements through SQLite's own C API, the two in turns. The fills should take at most their
// statements' time and 5 ms (medians).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "worksheets/logic/CompletedWorkoutCopier.h"

#include "logic/GridTables.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstDay(2010, 1, 1);
const QDate kSheetDay = kFirstDay.addDays(TenYears);
const QTime kSheetTime(7, 30);
const WorkoutNames kNames{"Base", "Strength", "Day A"};

QString joined(const QList<const char*>& columns)
{
    QStringList names;
    for (const char* column : columns) {
        names << QString::fromLatin1(column);
    }
    return names.join(QStringLiteral(", "));
}

// Eight exercises a day at 07:00 for user 1, one workout a day, each exercise's other cells numbers.
void logTenYears(const WorkoutTable& log, const QSqlDatabase& db)
{
    QList<const char*> columns{log.id,      log.user, log.userAgain, log.lastName, log.type,
                               log.program, log.name, log.date,      log.time};
    QStringList values{
        "1000 + x", "1", "1", "'Lee'", "'Strength'", "'Base'", "'Day A'", "date(?, '+' || x || ' days')", "'07:00:00'"};
    columns << log.exerciseColumns.front();
    values << QStringLiteral("e");
    for (auto column = log.exerciseColumns.begin() + 1; column != log.exerciseColumns.end(); ++column) {
        columns << *column;
        values << QStringLiteral("x % 10");
    }
    Bench::insertDaily(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM n, (SELECT 'Squat' AS e UNION ALL "
                                      "SELECT 'Press' UNION ALL SELECT 'Row' UNION ALL SELECT 'Curl' UNION ALL "
                                      "SELECT 'Lunge' UNION ALL SELECT 'Dip' UNION ALL SELECT 'Plank' UNION ALL "
                                      "SELECT 'Raise') ORDER BY x")
                           .arg(QString::fromLatin1(log.table), joined(columns), values.join(QStringLiteral(", "))),
                       TenYears, kFirstDay, db);
}

// A fresh database, the shared connection, with ten years of each kind's log and each kind's workout
// scheduled the day after.
void openTenYearsOfWorkouts(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    for (WorkoutKind kind : allKinds()) {
        const GridKind& grid = *GridKind::of(kind);
        logTenYears(grid.log, db);
        const WorkoutTable& s = grid.schedule;
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (1, 'Strength', 'Base', 'Day A', ?, '07:30:00')")
                      .arg(QString::fromLatin1(s.table), joined({s.user, s.type, s.program, s.name, s.date, s.time})),
                  {SystemFormats::isoDate(kSheetDay)}, db);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        openTenYearsOfWorkouts(dir);
        const std::array<CompletedWorkoutCopier, 3> copiers{
            CompletedWorkoutCopier(Database::connection(), WorkoutKind::Weights),
            CompletedWorkoutCopier(Database::connection(), WorkoutKind::Cardio),
            CompletedWorkoutCopier(Database::connection(), WorkoutKind::Stretching)};
        qint64 rows = 0;
        const Bench::BesideAnchor fills = Bench::timeBesideItsStatements(
            Database::connection(),
            [&] {
                rows = 0;
                for (const CompletedWorkoutCopier& copier : copiers) {
                    rows += copier.copyMostRecent(1, *copier.scheduledAt(1, kSheetDay, kSheetTime)).rows;
                }
            },
            Bench::sized(15, 1));
        Bench::printBesideAnchor(QStringLiteral("The three fills of %1 rows").arg(rows), fills);
        Bench::printTarget(QStringLiteral("the fills over their statements"), fills.over, 5, " ms");
        Database::close();
        return 0;
    });
}
