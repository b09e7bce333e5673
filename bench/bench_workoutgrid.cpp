// Logging a workout of each kind: a 20-row save, and loading a workout when the log holds ten years of
// daily workouts. Editing: a scheduled workout loaded and stored again when the schedule holds ten years
// of daily workouts, and a 20-row design stored again. Each beside the same statements through SQLite's
// own C API, the two in turns; every save should cost at most its statements and 2 ms (median).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "logic/GridTables.h"
#include "logic/StoredNames.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <utility>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 1;
// Ten years of days; a month in the smoke run.
const int kTenYears = Bench::sized(3653, 30);
constexpr int kRowsPerWorkout = 8;
const QDate kFirstDay(2016, 3, 10);
const WorkoutNames kNames{QStringLiteral("Base Program"), QStringLiteral("Strength"), QStringLiteral("Day A")};

// The iterations of each measurement, a fixed count that keeps the scheduled workouts stored again within
// the ten years.
const int kPasses = Bench::sized(50, 1);

// One row of a kind's grid, after the exercise.
QStringList sampleCells(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return {"20", "70", "147", "hills", "2"};
    case WorkoutKind::Stretching:
        return {"5", "30", "15", "Hamstrings"};
    case WorkoutKind::Weights:
        break;
    }
    return {"3", "10", "135", "2-0-2", "60", "75"};
}

QString exerciseName(int row)
{
    return QStringLiteral("Exercise %1").arg(row);
}

// The statement that writes one row of a kind's log or schedule table as a save does.
QString insertRow(const WorkoutTable& log)
{
    QStringList columns;
    for (const char* column : {log.id, log.user, log.userAgain, log.firstName, log.lastName, log.date, log.time,
                               log.type, log.program, log.name}) {
        columns << StoredNames::quoted(column);
    }
    for (const char* column : log.exerciseColumns) {
        columns << StoredNames::quoted(column);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(StoredNames::quoted(log.table), columns.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QVariantList rowValues(const GridKind& kind, qint32 id, const QString& date, int row)
{
    QVariantList values{id,         kUser,       kUser,          QStringLiteral("Kim"), QStringLiteral("Park"), date,
                        "18:30:00", kNames.type, kNames.program, kNames.workout,        exerciseName(row)};
    for (const QString& cell : sampleCells(kind.kind)) {
        values << cell;
    }
    return values;
}

void run(QSqlQuery& query, const QVariantList& values)
{
    for (int index = 0; index < values.size(); ++index) {
        query.bindValue(index, values.at(index));
    }
    if (!query.exec()) {
        throw Database::toAppError(query.lastError());
    }
}

// A database whose log (or schedule) of the kind holds one workout a day for ten years, each with its
// notes.
class TenYearLog
{
public:
    explicit TenYearLog(WorkoutKind kind, WorkoutTable GridKind::*table = &GridKind::log)
        : m_kind(*GridKind::of(kind)), m_table(m_kind.*table)
    {
        m_db = Bench::openFreshDatabase(m_dir);
        Bench::addLogin(m_db, kUser, QStringLiteral("kim"), QStringLiteral("x"));
        Transaction transaction(m_db);
        QSqlQuery row(m_db);
        row.prepare(insertRow(m_table));
        QSqlQuery notes(m_db);
        notes.prepare(QStringLiteral("INSERT INTO %1 (Notes_Trainer, Notes_Workout, Notes_Type, "
                                     "Notes_Program, Notes_Date, Notes_Time, Notes_Workout_Type, Notes_Text) "
                                     "VALUES (?, ?, ?, ?, ?, '18:30:00', ?, 'Felt good')")
                          .arg(StoredNames::quoted(m_table.notes)));
        for (int day = 0; day < kTenYears; ++day) {
            const QString date = kFirstDay.addDays(day).toString(Qt::ISODate);
            for (int exercise = 0; exercise < kRowsPerWorkout; ++exercise) {
                run(row, rowValues(m_kind, day + 1, date, exercise));
            }
            run(notes, {kUser, kNames.workout, kNames.type, kNames.program, date, m_kind.notesCode});
        }
        transaction.commit();
    }
    ~TenYearLog()
    {
        m_db = QSqlDatabase();
        Database::close();
    }

    const QSqlDatabase& db() const { return m_db; }
    const GridKind& kind() const { return m_kind; }
    const WorkoutTable& table() const { return m_table; }
    // A day after the ten years, a new one at each call.
    QDate nextFreeDay() { return kFirstDay.addDays(kTenYears + m_used++); }

private:
    const GridKind& m_kind;
    const WorkoutTable& m_table;
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    int m_used = 0;
};

GridRows twentyRows(WorkoutKind kind)
{
    GridRows rows;
    for (int row = 0; row < 20; ++row) {
        rows << (QStringList{exerciseName(row)} + sampleCells(kind));
    }
    return rows;
}

// The whole save: the checks, a number drawn, the schedule looked at, the rows and the notes.
Bench::BesideAnchor saveTwentyRowWorkout(WorkoutKind kind)
{
    TenYearLog log(kind);
    const WorkoutStore store(log.db(), log.kind());
    WorkoutToSave workout;
    workout.firstName = QStringLiteral("Kim");
    workout.lastName = QStringLiteral("Park");
    workout.rows = twentyRows(kind);
    workout.notes = QStringLiteral("Felt good");
    return Bench::timeBesideItsStatements(
        log.db(),
        [&] {
            workout.key = {kUser, kNames, log.nextFreeDay(), QTime(18, 30)};
            if (store.save(workout, [&] { return drawWorkOutId(log.db(), kind); }) != SaveOutcome::Saved) {
                qFatal("the workout was not saved");
            }
        },
        kPasses);
}

// Loading one day's workout out of ten years of them.
Bench::BesideAnchor loadFromTenYearLog(WorkoutKind kind)
{
    TenYearLog log(kind);
    const WorkoutStore store(log.db(), log.kind());
    const WorkoutKey key{kUser, kNames, kFirstDay.addDays(kTenYears / 2), QTime(18, 30)};
    return Bench::timeBesideItsStatements(
        log.db(),
        [&] {
            if (store.load(key).rows.size() != kRowsPerWorkout) {
                qFatal("the workout was not found");
            }
        },
        kPasses);
}

// A scheduled workout of ten years of them loaded and stored again, a day later, under a new number.
Bench::BesideAnchor resaveScheduledWorkout(WorkoutKind kind)
{
    TenYearLog schedule(kind, &GridKind::schedule);
    const WorkoutStore store(schedule.db(), schedule.kind());
    int day = kTenYears / 2;
    return Bench::timeBesideItsStatements(
        schedule.db(),
        [&] {
            const WorkoutKey held{kUser, kNames, kFirstDay.addDays(day), QTime(18, 30)};
            const LoadedWorkout loaded = store.loadOccurrence(held);
            WorkoutToSave workout;
            workout.key = {kUser, kNames, schedule.nextFreeDay(), QTime(18, 30)};
            workout.rows = loaded.rows;
            workout.editedId = loaded.workOutId;
            workout.editedKey = held;
            if (loaded.rows.size() != kRowsPerWorkout || store.saveOccurrence(workout, [&] {
                    return drawWorkOutId(schedule.db(), kind);
                }) != SaveOutcome::Saved) {
                qFatal("the scheduled workout was not stored again");
            }
            ++day;
        },
        kPasses);
}

// A 20-row design stored again in place of its rows, beside the ten years of the kind's log.
Bench::BesideAnchor resaveTwentyRowDesign(WorkoutKind kind)
{
    TenYearLog log(kind);
    const WorkoutStore store(log.db(), log.kind());
    WorkoutToSave design;
    design.key = {kUser, kNames, {}, {}};
    design.rows = twentyRows(kind);
    design.notes = QStringLiteral("Felt good");
    design.designId = 7;
    return Bench::timeBesideItsStatements(
        log.db(),
        [&] {
            if (store.saveDesign(design) != SaveOutcome::Saved) {
                qFatal("the design was not stored");
            }
        },
        kPasses);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        for (WorkoutKind kind : allKinds()) {
            const QString word = kindWord(kind);
            for (const auto& [what, measure] :
                 {std::pair{"the save", &saveTwentyRowWorkout},
                  std::pair{"the scheduled workout stored again", &resaveScheduledWorkout},
                  std::pair{"the design stored again", &resaveTwentyRowDesign}}) {
                const QString name = QStringLiteral("%1 of %2").arg(QLatin1String(what), word);
                const Bench::BesideAnchor times = measure(kind);
                Bench::printBesideAnchor(name, times);
                Bench::printTarget(name + QStringLiteral(" over its statements"), times.over, 2, " ms");
            }
            Bench::printBesideAnchor(QStringLiteral("loading a workout of %1 out of ten years").arg(word),
                                     loadFromTenYearLog(kind));
        }
        return 0;
    });
}
