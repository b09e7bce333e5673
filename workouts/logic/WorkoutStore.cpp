#include "WorkoutStore.h"

#include "GroupExercises.h"
#include "LoadedGroups.h"
#include "StoredNames.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/WorkOutId.h"

#include <QLocale>
#include <QSqlQuery>

namespace Korvane {
namespace {

using StoredNames::quoted;

const QString kNoExercise = QStringLiteral("NO EXERCISE");

QString storedDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// Times are kept to the minute.
QString storedTime(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

QString minuteOf(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

// A condition of a query with the values it binds.
struct Condition
{
    QStringList terms;
    QVariantList values;

    void add(const char* column, const QVariant& value)
    {
        terms << quoted(column) + QStringLiteral(" = ?");
        values << value;
    }
    // A time column compared to the minute, whether it was stored with seconds or without.
    void addMinute(const char* column, const QTime& time)
    {
        terms << QStringLiteral("substr(%1, 1, 5) = ?").arg(quoted(column));
        values << minuteOf(time);
    }
    QString sql() const { return terms.join(QStringLiteral(" AND ")); }
};

Condition namesOf(const WorkoutTable& table, qint32 user, const WorkoutNames& names, const char* userColumn = nullptr)
{
    Condition condition;
    condition.add(userColumn != nullptr ? userColumn : table.user, user);
    condition.add(table.type, names.type);
    condition.add(table.program, names.program);
    condition.add(table.name, names.workout);
    return condition;
}

Condition keyOf(const WorkoutTable& table, const WorkoutKey& key)
{
    Condition condition = namesOf(table, key.user, key.names);
    condition.add(table.date, storedDate(key.date));
    condition.addMinute(table.time, key.time);
    return condition;
}

Condition designOf(const WorkoutTable& table, const DesignKey& key)
{
    Condition condition = namesOf(table, key.user, key.names);
    condition.add(table.id, key.id);
    return condition;
}

// The weekday of a date as the schedule stores it, in English.
QString weekdayOf(const QDate& date)
{
    return QLocale::c().dayName(date.dayOfWeek());
}

QString cellText(const QVariant& value)
{
    return modInterfaceGlobals::ConvertNull(value, 0).toString();
}

// What a cell is stored as: a blank cell as the column's empty value, a number column's number as a
// number, anything else as the cell holds it.
QVariant storedCell(const GridColumn& column, const QString& cell)
{
    if (isBlankCell(cell)) {
        if (column.valueColumn == 0) {
            return kNoExercise;
        }
        return column.number || column.blankAsZero ? QVariant(0) : QVariant(QString());
    }
    if (column.number) {
        bool ok = false;
        const double number = QLocale::c().toDouble(cell.trimmed(), &ok);
        if (ok) {
            return number;
        }
        const double local = QLocale().toDouble(cell.trimmed(), &ok);
        if (ok) {
            return local;
        }
    }
    return cell;
}

// The rows of one workout that the condition finds, in their stored order; the number, date, time
// and design of the first one found go into `found`. Should two workouts share the condition, the
// first one stored is the one given.
GridRows rowsWhere(const QSqlDatabase& db, const WorkoutTable& table, const Condition& condition, LoadedWorkout& found)
{
    QStringList columns{quoted(table.id)};
    for (const char* column : {table.date, table.time, table.designId}) {
        columns << (column != nullptr ? quoted(column) : QStringLiteral("NULL"));
    }
    for (const char* column : table.exerciseColumns) {
        columns << quoted(column);
    }
    QSqlQuery query = Sql::exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
            .arg(columns.join(QStringLiteral(", ")), quoted(table.table), condition.sql(), quoted(table.order)),
        condition.values, db);
    constexpr int kFirstCell = 4;
    GridRows rows;
    std::optional<qint32> id;
    while (query.next()) {
        const qint32 rowId = query.value(0).toInt();
        if (!id) {
            id = rowId;
            found.workOutId = rowId;
            found.date = QDate::fromString(query.value(1).toString(), Qt::ISODate);
            found.time = QTime::fromString(query.value(2).toString().left(5), QStringLiteral("HH:mm"));
            found.designId = query.value(3).toInt();
        } else if (*id != rowId) {
            continue;
        }
        QStringList cells;
        for (int column = 0; column < static_cast<int>(table.exerciseColumns.size()); ++column) {
            cells << cellText(query.value(column + kFirstCell));
        }
        rows << cells;
    }
    return rows;
}

bool anyRowWhere(const QSqlDatabase& db, const WorkoutTable& table, const Condition& condition)
{
    return Sql::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quoted(table.table), condition.sql()),
                       condition.values, db)
        .isValid();
}

// True when the table holds a workout of the user at the key's date and minute, other than the one
// numbered `exceptId` (0: none excepted); the names do not count.
bool anotherAtMinute(const QSqlDatabase& db, const WorkoutTable& table, const WorkoutKey& key, qint32 exceptId)
{
    Condition condition;
    condition.add(table.user, key.user);
    condition.add(table.date, storedDate(key.date));
    condition.addMinute(table.time, key.time);
    condition.terms << quoted(table.id) + QStringLiteral(" IS NOT ?");
    condition.values << (exceptId != 0 ? QVariant(exceptId) : QVariant());
    return anyRowWhere(db, table, condition);
}

} // namespace

WorkoutStore::WorkoutStore(QSqlDatabase db, const GridKind& kind) : m_db(std::move(db)), m_kind(kind) {}

std::optional<qint64> WorkoutStore::notesRow(const WorkoutTable& table, const WorkoutKey& key) const
{
    Condition condition;
    condition.add("Notes_Trainer", key.user);
    condition.add("Notes_Workout", key.names.workout);
    condition.add("Notes_Type", key.names.type);
    condition.add("Notes_Program", key.names.program);
    if (table.notesDated) {
        condition.add("Notes_Date", storedDate(key.date));
        condition.addMinute("Notes_Time", key.time);
        condition.add("Notes_Workout_Type", m_kind.notesCode);
    } else {
        // A design's note is its kind's; a note stored without a kind serves every kind.
        condition.terms << QStringLiteral("(Notes_Workout_Type = ? OR Notes_Workout_Type IS NULL)");
        condition.values << m_kind.notesCode;
    }
    const QVariant rowid =
        Sql::scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY Notes_Workout_Type IS NULL, rowid LIMIT 1")
                        .arg(quoted(table.notes), condition.sql()),
                    condition.values, m_db);
    if (!rowid.isValid()) {
        return std::nullopt;
    }
    return rowid.toLongLong();
}

std::optional<QString> WorkoutStore::notesOf(const WorkoutTable& table, const WorkoutKey& key) const
{
    const std::optional<qint64> row = notesRow(table, key);
    if (!row) {
        return std::nullopt;
    }
    return cellText(Sql::scalar(QStringLiteral("SELECT Notes_Text FROM %1 WHERE rowid = ?").arg(quoted(table.notes)),
                                {*row}, m_db));
}

LoadedWorkout WorkoutStore::load(const WorkoutKey& key) const
{
    LoadedWorkout found;
    for (const auto& [table, from] : {std::pair{&m_kind.log, LoadedWorkout::From::Log},
                                      std::pair{&m_kind.schedule, LoadedWorkout::From::Schedule}}) {
        found.rows = rowsWhere(m_db, *table, keyOf(*table, key), found);
        if (!found.rows.isEmpty()) {
            found.from = from;
            found.notes = notesOf(*table, {key.user, key.names, found.date, found.time});
            if (from == LoadedWorkout::From::Schedule) {
                found.workOutId = 0;
                found.designId = 0;
            }
            return found;
        }
    }
    return LoadedWorkout{};
}

bool WorkoutStore::isDuplicate(const WorkoutKey& key, qint32 editedId) const
{
    return anotherAtMinute(m_db, m_kind.log, key, editedId);
}

bool WorkoutStore::holdsExercise(const GridRows& rows)
{
    for (const QStringList& row : rows) {
        for (const QString& cell : row) {
            if (!isBlankCell(cell.trimmed())) {
                return true;
            }
        }
    }
    return false;
}

bool WorkoutStore::isEmptyRoutine(const GridRows& rows) const
{
    switch (m_kind.emptyRoutine) {
    case GridKind::EmptyRoutine::LoneRowWithoutExercise:
        return rows.isEmpty() || (rows.size() == 1 && isBlankCell(rows.constFirst().value(0)));
    case GridKind::EmptyRoutine::NothingToStore:
        break;
    }
    return !holdsExercise(rows);
}

SaveOutcome WorkoutStore::save(const WorkoutToSave& workout, const IdSource& drawId) const
{
    if (isEmptyRoutine(workout.rows)) {
        return SaveOutcome::NoExercise;
    }
    Transaction transaction(m_db);
    if (isDuplicate(workout.key, workout.editedId)) {
        return SaveOutcome::Duplicate;
    }
    const WorkoutTable& log = m_kind.log;
    if (workout.editedId != 0) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                      .arg(quoted(log.table), quoted(log.user), quoted(log.id)),
                  {workout.editedKey.user, workout.editedId}, m_db);
    }
    const qint32 id = drawId();
    removeFromSchedule(workout.key);
    writeRows(workout, id);
    writeNotes(workout);
    transaction.commit();
    return SaveOutcome::Saved;
}

void WorkoutStore::writeRows(const WorkoutToSave& workout, qint32 id) const
{
    const WorkoutTable& log = m_kind.log;
    const WorkoutKey& key = workout.key;
    insertRows(log,
               {{log.id, id},
                {log.user, key.user},
                {log.userAgain, key.user},
                {log.firstName, m_kind.trimmedFirstName ? workout.firstName.trimmed() : workout.firstName},
                {log.lastName, workout.lastName},
                {log.date, storedDate(key.date)},
                {log.time, storedTime(key.time)},
                {log.type, key.names.type},
                {log.program, key.names.program},
                {log.name, key.names.workout}},
               workout.rows);
}

// Adds one row of the table per grid row: the columns of the head, then the row's cells as stored.
void WorkoutStore::insertRows(const WorkoutTable& table, const QList<QPair<const char*, QVariant>>& head,
                              const GridRows& rows) const
{
    QStringList columns;
    QVariantList headValues;
    for (const auto& [column, value] : head) {
        columns << quoted(column);
        headValues << value;
    }
    for (const char* column : table.exerciseColumns) {
        columns << quoted(column);
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(table.table), columns.join(QStringLiteral(", ")),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const QStringList& row : rows) {
        QVariantList values = headValues;
        for (int column = 0; column < static_cast<int>(table.exerciseColumns.size()); ++column) {
            values << storedCell(m_kind.columns.at(column), row.value(column));
        }
        Sql::exec(sql, values, m_db);
    }
}

void WorkoutStore::writeNotes(const WorkoutToSave& workout) const
{
    const WorkoutTable& log = m_kind.log;
    const QString table = quoted(log.notes);
    std::optional<qint64> row = notesRow(log, workout.key);
    // The notes of an edited workout move with it to its new date and time.
    if (workout.editedId != 0) {
        const std::optional<qint64> old = notesRow(log, workout.editedKey);
        if (old && old != row) {
            if (row) {
                Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {*old}, m_db);
            } else {
                Sql::exec(QStringLiteral("UPDATE %1 SET Notes_Date = ?, Notes_Time = ? WHERE rowid = ?").arg(table),
                          {storedDate(workout.key.date), storedTime(workout.key.time), *old}, m_db);
                row = old;
            }
        }
    }
    putNotes(log, row, workout);
}

void WorkoutStore::putNotes(const WorkoutTable& table, std::optional<qint64> row, const WorkoutToSave& workout) const
{
    const bool empty = workout.notes.trimmed().isEmpty();
    if (row && empty) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table.notes)), {*row}, m_db);
    } else if (row) {
        Sql::exec(QStringLiteral("UPDATE %1 SET Notes_Text = ? WHERE rowid = ?").arg(quoted(table.notes)),
                  {workout.notes, *row}, m_db);
    } else if (!empty) {
        insertNotes(table, workout.key, workout.notes);
    }
}

void WorkoutStore::insertNotes(const WorkoutTable& table, const WorkoutKey& key, const QString& text) const
{
    QStringList columns{"Notes_Trainer", "Notes_Workout",      "Notes_Type",
                        "Notes_Program", "Notes_Workout_Type", "Notes_Text"};
    QVariantList values{key.user, key.names.workout, key.names.type, key.names.program, m_kind.notesCode, text};
    if (table.notesDated) {
        columns << QStringLiteral("Notes_Date") << QStringLiteral("Notes_Time");
        values << storedDate(key.date) << storedTime(key.time);
    }
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table.notes), columns.join(QStringLiteral(", ")),
                       QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
              values, m_db);
}

void WorkoutStore::removeFromSchedule(const WorkoutKey& key) const
{
    const Condition condition = keyOf(m_kind.schedule, key);
    removeScheduled(key, condition.sql(), condition.values, false);
}

bool WorkoutStore::removeOccurrence(const WorkoutKey& key) const
{
    Condition condition = keyOf(m_kind.schedule, key);
    condition.add(m_kind.schedule.userAgain, key.user);
    return removeScheduled(key, condition.sql(), condition.values, true);
}

bool WorkoutStore::removeScheduled(const WorkoutKey& key, const QString& where, const QVariantList& values,
                                   bool notesOnlyWithRows) const
{
    const WorkoutTable& schedule = m_kind.schedule;
    Transaction transaction(m_db);
    const QSqlQuery deleted =
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(schedule.table), where), values, m_db);
    const bool removed = deleted.numRowsAffected() > 0;
    if (removed || !notesOnlyWithRows) {
        if (const std::optional<qint64> notes = notesRow(schedule, key)) {
            Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(schedule.notes)), {*notes}, m_db);
        }
    }
    transaction.commit();
    return removed;
}

bool WorkoutStore::anyRows(const WorkoutTable& table, qint32 user, const WorkoutNames& names,
                           const char* userColumn) const
{
    return anyRowWhere(m_db, table, namesOf(table, user, names, userColumn));
}

void WorkoutStore::removeUnusedGroups(qint32 user, const WorkoutNames& names) const
{
    if (anyRows(m_kind.log, user, names) || anyRows(m_kind.design, user, names)) {
        return;
    }
    LoadedGroups::removeSet(m_db, m_kind.kind, user, names);
}

LoadedWorkout WorkoutStore::loadOccurrence(const WorkoutKey& key) const
{
    const WorkoutTable& schedule = m_kind.schedule;
    LoadedWorkout found;
    found.rows = rowsWhere(m_db, schedule, keyOf(schedule, key), found);
    if (found.rows.isEmpty()) {
        return LoadedWorkout{};
    }
    found.from = LoadedWorkout::From::Schedule;
    found.notes = notesOf(schedule, {key.user, key.names, found.date, found.time});
    return found;
}

bool WorkoutStore::clashesInSchedule(const WorkoutKey& key, qint32 heldId) const
{
    return anotherAtMinute(m_db, m_kind.schedule, key, heldId);
}

SaveOutcome WorkoutStore::saveOccurrence(const WorkoutToSave& workout, const IdSource& drawId) const
{
    if (isEmptyRoutine(workout.rows)) {
        return SaveOutcome::NoExercise;
    }
    const WorkoutTable& schedule = m_kind.schedule;
    Transaction transaction(m_db);
    if (clashesInSchedule(workout.key, workout.editedId)) {
        return SaveOutcome::Duplicate;
    }
    // Drawn while the replaced occurrence still holds its number, so that the new one differs.
    const qint32 id = drawId();
    if (workout.editedId != 0) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                      .arg(quoted(schedule.table), quoted(schedule.user), quoted(schedule.id)),
                  {workout.editedKey.user, workout.editedId}, m_db);
        if (const std::optional<qint64> notes = notesRow(schedule, workout.editedKey)) {
            Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(schedule.notes)), {*notes}, m_db);
        }
    }
    const WorkoutKey& key = workout.key;
    insertRows(schedule,
               {{schedule.id, id},
                {schedule.designId, workout.designId},
                {schedule.user, key.user},
                {schedule.userAgain, key.user},
                {schedule.firstName, workout.firstName.trimmed()},
                {schedule.lastName, workout.lastName.trimmed()},
                {schedule.date, storedDate(key.date)},
                {schedule.time, storedTime(key.time)},
                {schedule.weekday, weekdayOf(key.date)},
                {schedule.type, key.names.type},
                {schedule.program, key.names.program},
                {schedule.name, key.names.workout}},
               workout.rows);
    // The occurrence has its notes row whatever the notes hold.
    insertNotes(schedule, key, workout.notes.trimmed().isEmpty() ? QStringLiteral("") : workout.notes);
    transaction.commit();
    return SaveOutcome::Saved;
}

LoadedWorkout WorkoutStore::loadDesign(const DesignKey& key) const
{
    const WorkoutTable& design = m_kind.design;
    LoadedWorkout found;
    found.rows = rowsWhere(m_db, design, designOf(design, key), found);
    found.from = found.rows.isEmpty() ? LoadedWorkout::From::Nowhere : LoadedWorkout::From::Design;
    found.workOutId = key.id;
    found.notes = designNote(key.user, key.names);
    return found;
}

bool WorkoutStore::designStored(const DesignKey& key) const
{
    return anyRowWhere(m_db, m_kind.design, designOf(m_kind.design, key));
}

std::optional<QString> WorkoutStore::designNote(qint32 user, const WorkoutNames& names) const
{
    return notesOf(m_kind.design, {user, names, {}, {}});
}

void WorkoutStore::removeDesignNote(qint32 user, const WorkoutNames& names) const
{
    WorkoutToSave design;
    design.key = {user, names, {}, {}};
    const std::optional<qint64> row = notesRow(m_kind.design, design.key);
    if (!row) {
        return;
    }
    Transaction transaction(m_db);
    keepNoteForOtherKinds(*row, design);
    Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_kind.design.notes)), {*row}, m_db);
    transaction.commit();
}

bool WorkoutStore::anyWorkoutNamed(qint32 user, const WorkoutNames& names) const
{
    return anyRows(m_kind.log, user, names) || anyRows(m_kind.schedule, user, names);
}

SaveOutcome WorkoutStore::saveDesign(const WorkoutToSave& workout) const
{
    if (isEmptyRoutine(workout.rows)) {
        return SaveOutcome::NoExercise;
    }
    const WorkoutTable& design = m_kind.design;
    const WorkoutKey& key = workout.key;
    Transaction transaction(m_db);
    const Condition stored = designOf(design, {key.user, key.names, workout.designId});
    Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(design.table), stored.sql()), stored.values, m_db);
    insertRows(design,
               {{design.id, workout.designId},
                {design.type, key.names.type},
                {design.program, key.names.program},
                {design.name, key.names.workout},
                {design.user, key.user}},
               workout.rows);
    writeDesignNote(workout);
    transaction.commit();
    return SaveOutcome::Saved;
}

// The design's own note is updated, removed when blank, or added; the other kinds' designs of the same
// names keep the note they had.
void WorkoutStore::writeDesignNote(const WorkoutToSave& workout) const
{
    const WorkoutTable& design = m_kind.design;
    const std::optional<qint64> row = notesRow(design, workout.key);
    if (row) {
        keepNoteForOtherKinds(*row, workout);
    }
    putNotes(design, row, workout);
}

// A note stored without a kind served the designs of every kind: before this kind's design changes
// it, each other kind's design of the names gets a copy of its own, and the note becomes this kind's.
void WorkoutStore::keepNoteForOtherKinds(qint64 row, const WorkoutToSave& workout) const
{
    const QString table = quoted(m_kind.design.notes);
    if (!Sql::scalar(QStringLiteral("SELECT Notes_Workout_Type IS NULL FROM %1 WHERE rowid = ?").arg(table), {row},
                     m_db)
             .toBool()) {
        return;
    }
    for (WorkoutKind other : allKinds()) {
        const GridKind& otherKind = *GridKind::of(other);
        const WorkoutStore otherStore(m_db, otherKind);
        if (other != m_kind.kind && anyRows(otherKind.design, workout.key.user, workout.key.names) &&
            otherStore.notesRow(otherKind.design, workout.key) == row) {
            Sql::exec(QStringLiteral("INSERT INTO %1 (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                                     "Notes_Text, Notes_Workout_Type) SELECT Notes_Trainer, Notes_Workout, "
                                     "Notes_Type, Notes_Program, Notes_Text, ? FROM %1 WHERE rowid = ?")
                          .arg(table),
                      {otherKind.notesCode, row}, m_db);
        }
    }
    Sql::exec(QStringLiteral("UPDATE %1 SET Notes_Workout_Type = ? WHERE rowid = ?").arg(table),
              {m_kind.notesCode, row}, m_db);
}

bool WorkoutStore::removeLogged(const WorkoutKey& key, qint32 workOutId) const
{
    const WorkoutTable& log = m_kind.log;
    Transaction transaction(m_db);
    Condition condition = keyOf(log, key);
    condition.terms << QStringLiteral("COALESCE(%1, 0) = ?").arg(quoted(log.id));
    condition.values << workOutId;
    const QSqlQuery deleted = Sql::exec(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(log.table), condition.sql()), condition.values, m_db);
    if (deleted.numRowsAffected() <= 0) {
        return false;
    }
    if (const std::optional<qint64> notes = notesRow(log, key)) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(log.notes)), {*notes}, m_db);
    }
    // Other occurrences are looked for under the log's second user column.
    const bool namesInUse = anyRows(log, key.user, key.names, log.userAgain) ||
                            anyRows(m_kind.design, key.user, key.names) ||
                            anyRows(m_kind.schedule, key.user, key.names);
    if (!namesInUse) {
        LoadedGroups::removeSet(m_db, m_kind.kind, key.user, key.names);
    }
    transaction.commit();
    return true;
}

qint32 drawWorkOutId(const QSqlDatabase& db, WorkoutKind kind)
{
    return WorkOutIdGenerator::shared().next(kindWord(kind), db);
}

QStringList exerciseList(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& names)
{
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM Exercises_WorkFile"), {}, db);
    for (const QString& group : LoadedGroups::groupsOf(db, kind, user, names)) {
        for (const QString& exercise : GroupExercises::names(db, kind, user, group, GroupExercises::Order::Stored)) {
            if (!exercise.isEmpty()) {
                Sql::exec(QStringLiteral("INSERT INTO Exercises_WorkFile (Exercise) VALUES (?)"), {exercise}, db);
            }
        }
    }
    QSqlQuery rows =
        Sql::exec(QStringLiteral("SELECT DISTINCT Exercise FROM Exercises_WorkFile ORDER BY Exercise"), {}, db);
    QStringList exercises;
    while (rows.next()) {
        exercises << rows.value(0).toString();
    }
    rows.finish();
    transaction.commit();
    return exercises;
}

} // namespace Korvane
