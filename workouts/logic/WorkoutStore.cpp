#include "WorkoutStore.h"

#include "GroupExercises.h"
#include "LoadedGroups.h"
#include "StoredNames.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"
#include "core/UserPresence.h"
#include "core/WorkOutId.h"

#include <QLocale>
#include <QSqlQuery>

namespace Korvane {
namespace {

const QString kNoExercise = QStringLiteral("NO EXERCISE");

// The weekday of a date as the schedule stores it, in English.
QString weekdayOf(const QDate& date)
{
    return QLocale::c().dayName(date.dayOfWeek());
}

// The column's name in the words of a refusal.
QString fieldOf(const GridColumn& column)
{
    return QString::fromLatin1(column.caption).trimmed();
}

// What a cell is stored as: a blank cell as the column's empty value, a number column's number as a
// number (any other text in it is refused, naming the column), anything else as the cell holds it.
QVariant storedCell(const GridColumn& column, const QString& cell)
{
    if (isBlankCell(cell)) {
        if (column.valueColumn == 0) {
            return kNoExercise;
        }
        return column.blankValue();
    }
    if (column.number()) {
        // Blanks alone are a blank cell too.
        if (cell.trimmed().isEmpty()) {
            return 0;
        }
        return modVtrUtility::requireNumber(cell, fieldOf(column), cellNumbers());
    }
    return cell;
}

// What a cell is stored as in a scheduled workout: a column that stores a blank as 0 there does so.
QVariant scheduledCell(const GridColumn& column, const QString& cell)
{
    if (column.scheduledBlankAsZero && isBlankCell(cell)) {
        return 0;
    }
    return storedCell(column, cell);
}

using WorkoutHead = QList<QPair<const char*, QVariant>>;

// The columns a logged or scheduled workout's rows share: its number, user, names, date and time.
WorkoutHead datedHead(const WorkoutTable& table, qint32 id, const WorkoutKey& key, const QString& firstName,
                      const QString& lastName)
{
    return {{table.id, id},
            {table.user, key.user},
            {table.userAgain, key.user},
            {table.firstName, firstName},
            {table.lastName, lastName},
            {table.date, SystemFormats::isoDate(key.date)},
            {table.time, WorkoutRows::storedTime(key.time)},
            {table.type, key.names.type},
            {table.program, key.names.program},
            {table.name, key.names.workout}};
}

} // namespace

WorkoutStore::WorkoutStore(QSqlDatabase db, const GridKind& kind)
    : m_db(db), m_kind(kind), m_log(db, kind), m_schedule(db, kind), m_designs(db, kind)
{}

namespace {

// The rows found as a loaded workout, with the notes of their date and time.
LoadedWorkout loaded(const WorkoutRows& owner, const WorkoutKey& key, LoadedWorkout::From from)
{
    const FoundRows found = owner.read(RowMatch::at(key));
    if (found.rows.isEmpty()) {
        return LoadedWorkout{};
    }
    LoadedWorkout workout;
    workout.from = from;
    workout.workOutId = found.number;
    workout.designId = found.designId;
    workout.date = found.date;
    workout.time = found.time;
    workout.rows = found.rows;
    workout.notes = owner.noteText({key.user, key.names, found.date, found.time});
    return workout;
}

} // namespace

LoadedWorkout WorkoutStore::load(const WorkoutKey& key) const
{
    LoadedWorkout found = loaded(m_log, key, LoadedWorkout::From::Log);
    if (found.from != LoadedWorkout::From::Nowhere) {
        return found;
    }
    found = loaded(m_schedule, key, LoadedWorkout::From::Schedule);
    found.workOutId = 0;
    found.designId = 0;
    return found;
}

bool WorkoutStore::isDuplicate(const WorkoutKey& key, qint32 editedId) const
{
    return m_log.anotherAtMinute(key, editedId);
}

void WorkoutStore::checksPassed() const
{
    if (m_checksPassed) {
        m_checksPassed();
    }
}

bool WorkoutStore::isEmptyRoutine(const GridRows& rows)
{
    return rows.isEmpty() || (rows.size() == 1 && isBlankCell(rows.constFirst().value(0)));
}

SaveOutcome WorkoutStore::save(const WorkoutToSave& workout, const IdSource& drawId) const
{
    if (isEmptyRoutine(workout.rows)) {
        return SaveOutcome::NoExercise;
    }
    Transaction transaction(m_db);
    UserPresence::require(m_db, workout.key.user);
    if (isDuplicate(workout.key, workout.editedId)) {
        return SaveOutcome::Duplicate;
    }
    checksPassed();
    if (workout.editedId != 0) {
        m_log.remove(RowMatch::numbered(workout.editedKey.user, workout.editedId));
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
    m_log.insert(datedHead(m_kind.log, id, workout.key,
                           m_kind.trimmedFirstName ? workout.firstName.trimmed() : workout.firstName, workout.lastName),
                 workout.rows, storedCell);
}

void WorkoutStore::writeNotes(const WorkoutToSave& workout) const
{
    std::optional<qint64> row = m_log.noteRow(workout.key);
    // The notes of an edited workout move with it to its new date and time.
    if (workout.editedId != 0) {
        const std::optional<qint64> old = m_log.noteRow(workout.editedKey);
        if (old && old != row) {
            if (row) {
                m_log.removeNote(*old);
            } else {
                m_log.moveNote(*old, workout.key.date, workout.key.time);
                row = old;
            }
        }
    }
    putNotes(m_log, row, workout);
}

void WorkoutStore::putNotes(const WorkoutRows& owner, std::optional<qint64> row, const WorkoutToSave& workout)
{
    const bool empty = workout.notes.trimmed().isEmpty();
    if (row && empty) {
        owner.removeNote(*row);
    } else if (row) {
        owner.setNoteText(*row, workout.notes);
    } else if (!empty) {
        owner.insertNote(workout.key, workout.notes);
    }
}

void WorkoutStore::removeFromSchedule(const WorkoutKey& key) const
{
    removeScheduled(key, RowMatch::atSecond(key), false);
}

bool WorkoutStore::removeOccurrence(const WorkoutKey& key) const
{
    RowMatch match = RowMatch::at(key);
    match.users = RowMatch::Users::Both;
    return removeScheduled(key, match, true);
}

bool WorkoutStore::removeScheduled(const WorkoutKey& key, const RowMatch& match, bool notesOnlyWithRows) const
{
    Transaction transaction(m_db);
    const bool removed = m_schedule.remove(match) > 0;
    if (removed || !notesOnlyWithRows) {
        if (const std::optional<qint64> notes = m_schedule.noteRow(key)) {
            m_schedule.removeNote(*notes);
        }
    }
    transaction.commit();
    return removed;
}

void WorkoutStore::removeUnusedGroups(qint32 user, const WorkoutNames& names) const
{
    if (m_log.any(RowMatch::named(user, names)) || m_designs.any(RowMatch::named(user, names))) {
        return;
    }
    LoadedGroups::removeSet(m_db, m_kind.kind, user, names);
}

LoadedWorkout WorkoutStore::loadOccurrence(const WorkoutKey& key) const
{
    return loaded(m_schedule, key, LoadedWorkout::From::Schedule);
}

bool WorkoutStore::clashesInSchedule(const WorkoutKey& key, qint32 heldId) const
{
    return m_schedule.anotherAtMinute(key, heldId);
}

SaveOutcome WorkoutStore::saveOccurrence(const WorkoutToSave& workout, const IdSource& drawId) const
{
    if (isEmptyRoutine(workout.rows)) {
        return SaveOutcome::NoExercise;
    }
    const WorkoutTable& schedule = m_kind.schedule;
    Transaction transaction(m_db);
    UserPresence::require(m_db, workout.key.user);
    if (clashesInSchedule(workout.key, workout.editedId)) {
        return SaveOutcome::Duplicate;
    }
    checksPassed();
    // Drawn while the replaced occurrence still holds its number, so that the new one differs.
    const qint32 id = drawId();
    if (workout.editedId != 0) {
        m_schedule.remove(RowMatch::numbered(workout.editedKey.user, workout.editedId));
        if (const std::optional<qint64> notes = m_schedule.noteRow(workout.editedKey)) {
            m_schedule.removeNote(*notes);
        }
    }
    const WorkoutKey& key = workout.key;
    WorkoutHead head = datedHead(schedule, id, key, workout.firstName.trimmed(), workout.lastName.trimmed());
    head << WorkoutHead::value_type{schedule.designId, workout.designId}
         << WorkoutHead::value_type{schedule.weekday, weekdayOf(key.date)};
    m_schedule.insert(head, workout.rows, scheduledCell);
    // The occurrence has its notes row whatever the notes hold.
    m_schedule.insertNote(key, workout.notes.trimmed().isEmpty() ? QStringLiteral("") : workout.notes);
    transaction.commit();
    return SaveOutcome::Saved;
}

LoadedWorkout WorkoutStore::loadDesign(const DesignKey& key) const
{
    const FoundRows stored = m_designs.read(RowMatch::of(key));
    LoadedWorkout found;
    found.date = stored.date;
    found.time = stored.time;
    found.designId = stored.designId;
    found.rows = stored.rows;
    found.from = found.rows.isEmpty() ? LoadedWorkout::From::Nowhere : LoadedWorkout::From::Design;
    found.workOutId = key.id;
    found.notes = designNote(key.user, key.names);
    return found;
}

bool WorkoutStore::designStored(const DesignKey& key) const
{
    return m_designs.any(RowMatch::of(key));
}

std::optional<QString> WorkoutStore::designNote(qint32 user, const WorkoutNames& names) const
{
    return m_designs.noteText({user, names, {}, {}});
}

void WorkoutStore::removeDesignNote(qint32 user, const WorkoutNames& names) const
{
    WorkoutToSave design;
    design.key = {user, names, {}, {}};
    const std::optional<qint64> row = m_designs.noteRow(design.key);
    if (!row) {
        return;
    }
    Transaction transaction(m_db);
    keepNoteForOtherKinds(*row, design);
    m_designs.removeNote(*row);
    transaction.commit();
}

bool WorkoutStore::anyWorkoutNamed(qint32 user, const WorkoutNames& names) const
{
    return m_log.any(RowMatch::named(user, names)) || m_schedule.any(RowMatch::named(user, names));
}

SaveOutcome WorkoutStore::saveDesign(const WorkoutToSave& workout) const
{
    if (isEmptyRoutine(workout.rows)) {
        return SaveOutcome::NoExercise;
    }
    const WorkoutTable& design = m_kind.design;
    const WorkoutKey& key = workout.key;
    Transaction transaction(m_db);
    UserPresence::require(m_db, key.user);
    checksPassed();
    m_designs.remove(RowMatch::of({key.user, key.names, workout.designId}));
    m_designs.insert({{design.id, workout.designId},
                      {design.type, key.names.type},
                      {design.program, key.names.program},
                      {design.name, key.names.workout},
                      {design.user, key.user}},
                     workout.rows, storedCell);
    writeDesignNote(workout);
    transaction.commit();
    return SaveOutcome::Saved;
}

// The design's own note is updated, removed when blank, or added; the other kinds' designs of the same
// names keep the note they had.
void WorkoutStore::writeDesignNote(const WorkoutToSave& workout) const
{
    const std::optional<qint64> row = m_designs.noteRow(workout.key);
    if (row) {
        keepNoteForOtherKinds(*row, workout);
    }
    putNotes(m_designs, row, workout);
}

// A note stored without a kind served the designs of every kind: before this kind's design changes
// it, each other kind's design of the names gets a copy of its own, and the note becomes this kind's.
void WorkoutStore::keepNoteForOtherKinds(qint64 row, const WorkoutToSave& workout) const
{
    if (!m_designs.noteOfNoKind(row)) {
        return;
    }
    for (WorkoutKind other : allKinds()) {
        const GridKind& otherKind = *GridKind::of(other);
        const DesignRows otherDesigns(m_db, otherKind);
        if (other != m_kind.kind && otherDesigns.any(RowMatch::named(workout.key.user, workout.key.names)) &&
            otherDesigns.noteRow(workout.key) == row) {
            m_designs.copyNote(row, otherKind.notesCode);
        }
    }
    m_designs.claimNote(row);
}

bool WorkoutStore::removeLogged(const WorkoutKey& key, qint32 workOutId) const
{
    Transaction transaction(m_db);
    RowMatch logged = RowMatch::at(key);
    logged.number = workOutId;
    logged.numberOrZero = true;
    if (m_log.remove(logged) <= 0) {
        return false;
    }
    if (const std::optional<qint64> notes = m_log.noteRow(key)) {
        m_log.removeNote(*notes);
    }
    // Other occurrences are looked for under the log's second user column.
    RowMatch named = RowMatch::named(key.user, key.names);
    named.users = RowMatch::Users::Second;
    const bool namesInUse = m_log.any(named) || m_designs.any(RowMatch::named(key.user, key.names)) ||
                            m_schedule.any(RowMatch::named(key.user, key.names));
    if (!namesInUse) {
        LoadedGroups::removeSet(m_db, m_kind.kind, key.user, key.names);
    }
    transaction.commit();
    return true;
}

std::optional<RefusedCell> refusedCell(const GridKind& kind, const GridRows& rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < static_cast<int>(kind.columns.size()); ++column) {
            const GridColumn& of = kind.columns.at(static_cast<std::size_t>(column));
            const QString cell = rows.at(row).value(column);
            if (!of.number() || isBlankCell(cell) || cell.trimmed().isEmpty()) {
                continue;
            }
            const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(cell, cellNumbers());
            if (!typed.isNumber()) {
                const QString why = modVtrUtility::refusal(typed, fieldOf(of), cellNumbers(), false);
                return RefusedCell{row, column,
                                   QStringLiteral("Row %1, column %2: %3").arg(row + 1).arg(fieldOf(of), why)};
            }
        }
    }
    return std::nullopt;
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
    Sql::Query rows =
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
