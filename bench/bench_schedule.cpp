// Scheduling: one weights design of 10 rows saved on every Monday of a year (target: under 100 ms,
// median), and the days of one month marked when the schedule holds ten years of daily workouts of
// each kind (target: under 10 ms, median); each beside the same statements through SQLite's own C
// API, the two in turns.
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "schedule/logic/ScheduleDesigns.h"
#include "schedule/logic/ScheduleStore.h"
#include "schedule/logic/ScheduledDays.h"

#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 5;
// Ten years of days around the marked month; that month alone in the smoke run.
const int kTenYears = Bench::sized(3653, 30);
const QDate kFirstDay = Bench::smokeRun() ? QDate(2021, 6, 1) : QDate(2016, 3, 10);
const WorkoutNames kNames{QStringLiteral("Base Program"), QStringLiteral("Strength"), QStringLiteral("Day A")};

// A year of Mondays, one design of ten rows; the schedule emptied between runs.
void scheduleTenRowsOnAYearOfMondays()
{
    const QTemporaryDir dir;
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Bench::addLogin(db, kUser, QStringLiteral("kim"), QStringLiteral("x"));
    for (int row = 0; row < 10; ++row) {
        Sql::exec(QStringLiteral("INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
                                 "WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, WorkOut_Weight, WorkOut_Tempo, "
                                 "WorkOut_Rest, WorkOut_Max, WorkOut_TrainerNum) VALUES (1, ?, ?, ?, ?, 3, 10, 135, "
                                 "'2-0-2', 60, 75, ?)"),
                  {kNames.type, kNames.program, kNames.workout, QStringLiteral("Exercise %1").arg(row), kUser}, db);
    }
    SchedulePlan plan;
    plan.user = kUser;
    plan.designs.of(WorkoutKind::Weights) = kNames;
    plan.range = true;
    plan.from = QDate(2025, 1, 1);
    plan.to = QDate(2025, 12, 31);
    plan.weekday = Qt::Monday;
    plan.time = QTime(18, 30);
    const ScheduleStore store(db);
    const Bench::BesideAnchor save = Bench::timeBesideItsStatements(
        db,
        [&] {
            const ScheduleResult result = store.save(
                plan,
                [&](WorkoutKind kind, const WorkoutNames& names) {
                    return ScheduleDesigns::design(db, kind, kUser, names);
                },
                [&](WorkoutKind kind) { return drawWorkOutId(db, kind); });
            if (result.turns.value(0).rowsWritten != 520) {
                qFatal("the year was not scheduled");
            }
        },
        Bench::sized(15, 1),
        [&] {
            Transaction transaction(db);
            Sql::exec(QStringLiteral("DELETE FROM WorkOutSchedule"), {}, db);
            Sql::exec(QStringLiteral("DELETE FROM Schedule_Notes"), {}, db);
            transaction.commit();
        });
    Bench::printBesideAnchor(QStringLiteral("Scheduling a year of Mondays"), save);
    Bench::printTarget(QStringLiteral("scheduling a year of Mondays"), save.program, 100, " ms");
}

// Ten years of a daily workout of each kind, four rows each; the days of one month marked.
void markAMonthOfTenYears()
{
    const QTemporaryDir dir;
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Transaction transaction(db);
    for (WorkoutKind kind : allKinds()) {
        const WorkoutTable& t = GridKind::of(kind)->schedule;
        QSqlQuery row(db);
        row.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, '07:00:00')")
                        .arg(QLatin1String(t.table), QLatin1String(t.id), QLatin1String(t.user),
                             QLatin1String(t.userAgain), QLatin1String(t.date), QLatin1String(t.time)));
        for (int day = 0; day < kTenYears; ++day) {
            for (int exercise = 0; exercise < 4; ++exercise) {
                row.addBindValue(day + 1);
                row.addBindValue(kUser);
                row.addBindValue(kUser);
                row.addBindValue(kFirstDay.addDays(day).toString(Qt::ISODate));
                row.exec();
            }
        }
    }
    transaction.commit();
    const QDate month(2021, 6, 1);
    const Bench::BesideAnchor mark = Bench::timeBesideItsStatements(
        db,
        [&] {
            if (ScheduledDays::inMonth(db, kUser, month).size() != 30) {
                qFatal("the month was not marked");
            }
        },
        Bench::sized(15, 1));
    Bench::printBesideAnchor(QStringLiteral("Marking a month"), mark);
    Bench::printTarget(QStringLiteral("marking a month"), mark.program, 10, " ms");
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        scheduleTenRowsOnAYearOfMondays();
        Database::close();
        markAMonthOfTenYears();
        Database::close();
        return 0;
    });
}
