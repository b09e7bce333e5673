/*
 * Builds and runs the SQL that reads, inserts, deletes and copies workout rows and their notes for
 * one kind of workout. A caller describes the rows it wants with a RowMatch or a SheetRange; that
 * becomes a Condition, whose text goes into the statement while its values travel beside it to be
 * bound. The order of the bound values must therefore follow the order of the placeholders in the
 * finished text. Rows are sorted by the table's order column, last or alone, so that a workout's
 * exercises keep the sequence they were stored in. Writer and NoteReader keep a prepared statement
 * for repeated use.
 */
#include "WorkoutRows.h"

#include "RowConditions.h"
#include "StoredNames.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/SystemFormats.h"

namespace Korvane {

using namespace RowSql;
using StoredNames::quoted;

// Seconds are cut off, not rounded: 07:45:50 becomes "07:45:00". The time must be valid, since Qt
// formats an invalid one as an empty text and only ":00" would be left.
QString WorkoutRows::storedTime(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
}

RowMatch RowMatch::named(qint32 user, const WorkoutNames& names)
{
    RowMatch match;
    match.user = user;
    match.names = names;
    return match;
}

// Fills `minute`, so seconds do not matter to the match; atSecond() puts the same key time into
// `second` instead. Only one of the two is set in either case.
RowMatch RowMatch::at(const WorkoutKey& key)
{
    RowMatch match = named(key.user, key.names);
    match.date = key.date;
    match.minute = key.time;
    return match;
}

RowMatch RowMatch::atSecond(const WorkoutKey& key)
{
    RowMatch match = named(key.user, key.names);
    match.date = key.date;
    match.second = key.time;
    return match;
}

RowMatch RowMatch::of(const DesignKey& key)
{
    RowMatch match = named(key.user, key.names);
    match.number = key.id;
    return match;
}

// `numberOrZero` stays false here, so a caller that wants number 0 to take in the rows stored
// without a number has to set it on the result.
RowMatch RowMatch::numbered(qint32 user, qint32 number)
{
    RowMatch match;
    match.user = user;
    match.number = number;
    return match;
}

RowMatch RowMatch::dated(qint32 user, const QDate& date)
{
    RowMatch match;
    match.user = user;
    match.date = date;
    return match;
}

// The kind and the table are kept as references, so both must outlive this object and the writers
// made from it.
WorkoutRows::WorkoutRows(QSqlDatabase db, const GridKind& kind, const WorkoutTable& table)
    : m_db(std::move(db)), m_kind(kind), m_table(table)
{}

// The first row in stored order decides which workout is returned, and rows with another number
// are skipped even when they match. With the numbers 5, 5, 9, 5 the result holds the three rows of
// 5. When nothing matches, the result has number 0 and no rows.
FoundRows WorkoutRows::read(const RowMatch& match) const
{
    QStringList columns{quoted(m_table.id)};
    // A table may lack one of these columns. Selecting NULL in its place keeps the positions
    // fixed: number 0, date 1, time 2, design 3, cells from 4 on. The missing column then reads as
    // an invalid date or time, or as design 0.
    for (const char* column : {m_table.date, m_table.time, m_table.designId}) {
        columns << (column != nullptr ? quoted(column) : QStringLiteral("NULL"));
    }
    for (const char* column : m_table.exerciseColumns) {
        columns << quoted(column);
    }
    const Condition condition = conditionOf(m_table, match);
    Sql::Query query =
        Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                      .arg(joined(columns), quoted(m_table.table), condition.sql(), quoted(m_table.order)),
                  condition.values, m_db);
    constexpr int kFirstCell = 4;
    FoundRows found;
    std::optional<qint32> id;
    while (query.next()) {
        const qint32 rowId = query.value(0).toInt();
        if (!id) {
            id = rowId;
            found.number = rowId;
            found.date = QDate::fromString(query.value(1).toString(), Qt::ISODate);
            // The first five characters are enough for a time stored with or without seconds:
            // "07:45:00" and "07:45" both give 07:45.
            found.time = QTime::fromString(query.value(2).toString().left(5), QStringLiteral("HH:mm"));
            found.designId = query.value(3).toInt();
        } else if (*id != rowId) {
            continue;
        }
        QStringList cells;
        for (int column = 0; column < static_cast<int>(m_table.exerciseColumns.size()); ++column) {
            cells << listed(query.value(column + kFirstCell));
        }
        found.rows << cells;
    }
    return found;
}

// The query yields the constant 1 for a matching row, so a valid result means that a row exists,
// whatever its columns hold.
bool WorkoutRows::any(const RowMatch& match) const
{
    const Condition condition = conditionOf(m_table, match);
    return Sql::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quoted(m_table.table), condition.sql()),
                       condition.values, m_db)
        .isValid();
}

// Unlike read(), this does not stop at one workout: when the match covers several numbers, the
// rows of all of them come back in one list.
QList<QVariantList> WorkoutRows::cells(const RowMatch& match) const
{
    QStringList columns;
    for (const char* column : m_table.exerciseColumns) {
        columns << quoted(column);
    }
    const Condition condition = conditionOf(m_table, match);
    return valuesOf(Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                  .arg(joined(columns), quoted(m_table.table), condition.sql(), quoted(m_table.order)),
                              condition.values, m_db));
}

int WorkoutRows::remove(const RowMatch& match) const
{
    const Condition condition = conditionOf(m_table, match);
    return Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(m_table.table), condition.sql()),
                     condition.values, m_db)
        .numRowsAffected();
}

bool WorkoutRows::anotherAtMinute(const WorkoutKey& key, qint32 exceptId) const
{
    Condition condition;
    condition.add(m_table.user, key.user);
    condition.add(m_table.date, SystemFormats::isoDate(key.date));
    condition.addMinute(m_table.time, key.time);
    // IS NOT compares NULL like an ordinary value. With `exceptId` 7, a row without a number still
    // counts as another workout, whereas `<> 7` would pass over it. With 0 a NULL is bound, so the
    // term becomes "has a number" and leaves out the rows without one.
    condition.terms << quoted(m_table.id) + QStringLiteral(" IS NOT ?");
    condition.values << (exceptId != 0 ? QVariant(exceptId) : QVariant());
    return Sql::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quoted(m_table.table), condition.sql()),
                       condition.values, m_db)
        .isValid();
}

// For a single day the number is not part of the sort: two workouts at the same time come purely
// in stored order. Over all days the number comes before the stored order, which keeps the rows of
// one workout together.
std::pair<QString, QVariantList> WorkoutRows::headsSelect(qint32 user, const std::optional<QDate>& day) const
{
    const WorkoutTable& t = m_table;
    const Condition condition = userRows(t, user, day);
    // The rows of one workout follow each other; among equals, the order they were stored in.
    const QStringList order = day ? QStringList{quoted(t.time), quoted(t.order)}
                                  : QStringList{quoted(t.date), quoted(t.time), quoted(t.id), quoted(t.order)};
    return {QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7 WHERE %8 ORDER BY %9")
                .arg(quoted(t.id), quoted(t.type), quoted(t.program), quoted(t.name), quoted(t.date), quoted(t.time),
                     quoted(t.table), condition.sql(), joined(order)),
            condition.values};
}

Sql::Rows WorkoutRows::heads(qint32 user, const std::optional<QDate>& day) const
{
    const auto [select, values] = headsSelect(user, day);
    return Sql::Rows(select, values, m_db);
}

// This relies on a rule of SQLite: in a query with a single min(), the plain columns take their
// values from the row that holds the minimum. If rows 12 and 15 share a date and time, the names
// are those of row 12. Adding another aggregate or dropping min() would leave open which row the
// names come from.
std::pair<QString, QVariantList> WorkoutRows::byDateAndTimeSelect(qint32 user, const std::optional<QDate>& day) const
{
    const WorkoutTable& t = m_table;
    const Condition condition = userRows(t, user, day);
    // The names are those of the row with the least order, the row stored first.
    return {QStringLiteral("SELECT %1, %2, %3, %4, %5, min(%6) FROM %7 WHERE %8 GROUP BY %4, %5 ORDER BY %4, %5")
                .arg(quoted(t.type), quoted(t.program), quoted(t.name), quoted(t.date), quoted(t.time), quoted(t.order),
                     quoted(t.table), condition.sql()),
            condition.values};
}

Sql::Query WorkoutRows::byDateAndTimeQuery(qint32 user, const std::optional<QDate>& day) const
{
    const auto [select, values] = byDateAndTimeSelect(user, day);
    return Sql::exec(select, values, m_db);
}

Sql::Rows WorkoutRows::byDateAndTimeRows(qint32 user, const std::optional<QDate>& day) const
{
    const auto [select, values] = byDateAndTimeSelect(user, day);
    return Sql::Rows(select, values, m_db);
}

QList<QVariantList> WorkoutRows::byDateAndTime(qint32 user, const std::optional<QDate>& day) const
{
    QList<QVariantList> rows = valuesOf(byDateAndTimeQuery(user, day));
    // The sixth value is the min() that the statement needs to pick the names; it is dropped here
    // so that callers get the five columns alone.
    for (QVariantList& row : rows) {
        row.removeLast();
    }
    return rows;
}

// The column list fixes the binding order that write() follows: the head's columns first, then the
// exercise columns in table order.
WorkoutRows::Writer::Writer(const QSqlDatabase& db, const GridKind& kind, const WorkoutTable& table,
                            const QList<const char*>& head)
    : m_kind(kind), m_table(table), m_db(db), m_query(db)
{
    QStringList columns;
    for (const char* column : head) {
        columns << quoted(column);
    }
    for (const char* column : table.exerciseColumns) {
        columns << quoted(column);
    }
    Sql::prepare(m_query,
                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoted(table.table), joined(columns), marks(columns.size())),
                 m_db);
}

// The head must have as many values as the columns the writer was made with. With three of them
// the cells start at position 3; one value fewer would shift each cell into the column before its
// own.
void WorkoutRows::Writer::write(const QVariantList& head, const QStringList& cells, CellForm form)
{
    int position = 0;
    for (const QVariant& value : head) {
        m_query.bindValue(position++, value);
    }
    for (int column = 0; column < static_cast<int>(m_table.exerciseColumns.size()); ++column) {
        // The kind's columns run parallel to the table's exercise columns, so one index serves
        // both. A grid row that is too short gives empty texts for the missing cells, and surplus
        // cells are ignored.
        m_query.bindValue(position++, form(m_kind.columns.at(column), cells.value(column)));
    }
    Sql::run(m_query, m_db);
}

WorkoutRows::Writer WorkoutRows::writer(const QList<const char*>& head) const
{
    // Checked before the Writer is built, because its constructor already prepares the statement
    // on the connection.
    if (!m_db.isOpen()) {
        throw AppError(ErrorNumber::ConnectionClosed,
                       QStringLiteral("Operation is not allowed when the object is closed."));
    }
    return Writer(m_db, m_kind, m_table, head);
}

// The writer is made before the rows are looked at, so a closed connection throws even for an
// empty grid. No transaction is started here; a caller that needs all rows or none has to hold one
// around the call.
void WorkoutRows::insert(const QList<QPair<const char*, QVariant>>& head, const GridRows& rows, CellForm form) const
{
    QList<const char*> columns;
    QVariantList values;
    for (const auto& [column, value] : head) {
        columns << column;
        values << value;
    }
    Writer rowWriter = writer(columns);
    for (const QStringList& row : rows) {
        rowWriter.write(values, row, form);
    }
}

// `IS NULL` yields 0 or 1 and 0 sorts first, so a note with the kind's code wins over one without
// a kind, even if stored later: of row 3 without a kind and row 8 with the code, 8 is returned. In
// a dated table the code is required, and the lowest rowid alone decides.
std::optional<qint64> WorkoutRows::noteRow(const WorkoutKey& key) const
{
    Condition condition = noteNames(key.user, key.names);
    if (m_table.notesDated) {
        condition.add("Notes_Date", SystemFormats::isoDate(key.date));
        condition.addMinute("Notes_Time", key.time);
        condition.add("Notes_Workout_Type", m_kind.notesCode);
    } else {
        // A design's note is its kind's; a note stored without a kind serves every kind.
        condition.terms << QStringLiteral("(Notes_Workout_Type = ? OR Notes_Workout_Type IS NULL)");
        condition.values << m_kind.notesCode;
    }
    const QVariant rowid =
        Sql::scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY Notes_Workout_Type IS NULL, rowid LIMIT 1")
                        .arg(quoted(m_table.notes), condition.sql()),
                    condition.values, m_db);
    if (!rowid.isValid()) {
        return std::nullopt;
    }
    return rowid.toLongLong();
}

// No value means that there is no notes row; a row that exists gives a text, even an empty one.
std::optional<QString> WorkoutRows::noteText(const WorkoutKey& key) const
{
    const std::optional<qint64> row = noteRow(key);
    if (!row) {
        return std::nullopt;
    }
    return listed(Sql::scalar(QStringLiteral("SELECT Notes_Text FROM %1 WHERE rowid = ?").arg(quoted(m_table.notes)),
                              {*row}, m_db));
}

// The note is stored under the kind's code, and its time is cut to the minute. No check is made
// for a note already there: noteRow() tells whether to insert or to call setNoteText() on the row
// found.
void WorkoutRows::insertNote(const WorkoutKey& key, const QString& text) const
{
    QStringList columns{"Notes_Trainer", "Notes_Workout",      "Notes_Type",
                        "Notes_Program", "Notes_Workout_Type", "Notes_Text"};
    QVariantList values{key.user, key.names.workout, key.names.type, key.names.program, m_kind.notesCode, text};
    if (m_table.notesDated) {
        columns << QStringLiteral("Notes_Date") << QStringLiteral("Notes_Time");
        values << SystemFormats::isoDate(key.date) << storedTime(key.time);
    }
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(m_table.notes), joined(columns), marks(columns.size())),
              values, m_db);
}

void WorkoutRows::setNoteText(qint64 row, const QString& text) const
{
    Sql::exec(QStringLiteral("UPDATE %1 SET Notes_Text = ? WHERE rowid = ?").arg(quoted(m_table.notes)), {text, row},
              m_db);
}

// Only for a notes table with `notesDated` set, since it writes the date and time columns. The
// names and the kind's code stay as they are.
void WorkoutRows::moveNote(qint64 row, const QDate& date, const QTime& time) const
{
    Sql::exec(QStringLiteral("UPDATE %1 SET Notes_Date = ?, Notes_Time = ? WHERE rowid = ?").arg(quoted(m_table.notes)),
              {SystemFormats::isoDate(date), storedTime(time), row}, m_db);
}

void WorkoutRows::removeNote(qint64 row) const
{
    Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_table.notes)), {row}, m_db);
}

// The seven placeholders stand for the user, code, type, program, workout, date and time that
// text() binds. The code is copied, so the reader does not refer back to the WorkoutRows it came
// from.
WorkoutRows::NoteReader::NoteReader(const QSqlDatabase& db, const WorkoutRows& rows)
    : m_code(rows.m_kind.notesCode), m_db(db), m_query(db)
{
    Sql::prepare(m_query, noteTextOf(rows.m_table.notes, QStringList(7, QStringLiteral("?"))), m_db);
}

QVariant WorkoutRows::NoteReader::text(const StoredKey& key)
{
    // The order of this list must match the order in which noteTextOf() takes its seven
    // placeholders.
    const QVariantList values{key.user, m_code, key.type, key.program, key.workout, key.date, key.time};
    for (int position = 0; position < values.size(); ++position) {
        m_query.bindValue(position, values.at(position));
    }
    Sql::run(m_query, m_db);
    const QVariant text = m_query.next() ? m_query.value(0) : QVariant();
    // Ends the read while keeping the statement prepared for the next key. The text has to be
    // taken before this, as the row is gone afterwards.
    m_query.finish();
    return text;
}

namespace {

// The rows a sheet's range takes, in a kind's table.
Condition sheetCondition(const WorkoutTable& table, const SheetRange& range)
{
    Condition condition;
    // Each user column is tested only when its number is given. With neither, the dates and the
    // minute alone limit the rows.
    if (range.user) {
        condition.add(table.user, *range.user);
    }
    if (range.secondUser) {
        condition.add(table.userAgain, *range.secondUser);
    }
    // ISO dates sort as text in the order of the calendar, so BETWEEN works on the stored text,
    // with both end days included. This one term takes two values, the first day before the last.
    condition.terms << QStringLiteral("%1 BETWEEN ? AND ?").arg(quoted(table.date));
    condition.values << SystemFormats::isoDate(range.first) << SystemFormats::isoDate(range.last);
    if (range.minute) {
        condition.addMinute(table.time, *range.minute);
    }
    return condition;
}

// The range's one workout, when it names one.
void addNames(Condition& condition, const WorkoutTable& table, const SheetRange& range)
{
    // Kept apart from sheetCondition() so that sheetSelect() can apply the range and the names at
    // different levels of its statement.
    if (range.names) {
        condition.add(table.type, range.names->type);
        condition.add(table.program, range.names->program);
        condition.add(table.name, range.names->workout);
    }
}

// A stored value as a copy writes it: trimmed, a missing one replaced.
QString trimmedOr(const QString& column, const QString& missing)
{
    // Both arguments go into the SQL as given: the column already quoted, the replacement as an
    // SQL literal. Only NULL is replaced; a text of blanks is trimmed to the empty text, even
    // where the replacement is 0.
    return QStringLiteral("COALESCE(TRIM(%1), %2)").arg(column, missing);
}

QString orEmpty(const char* column)
{
    return QStringLiteral("COALESCE(%1, '')").arg(quoted(column));
}

} // namespace

// Missing values are replaced before DISTINCT compares them, so a NULL and an empty program count
// as the same workout. sheetSelect() forms its note join from the same expressions. The users,
// dates and minute of the range count here, its names do not.
QList<SheetWorkout> WorkoutRows::sheetWorkouts(const SheetRange& range) const
{
    const Condition condition = sheetCondition(m_table, range);
    Sql::Query query =
        Sql::exec(QStringLiteral("SELECT DISTINCT %1, %2, %3, %4, %5 FROM %6 WHERE %7")
                      .arg(orEmpty(m_table.type), orEmpty(m_table.program), orEmpty(m_table.name),
                           orEmpty(m_table.date), orEmpty(m_table.time), quoted(m_table.table), condition.sql()),
                  condition.values, m_db);
    QList<SheetWorkout> workouts;
    while (query.next()) {
        workouts.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toString()});
    }
    return workouts;
}

qint64 WorkoutRows::countSheetRows(const SheetRange& range) const
{
    Condition condition = sheetCondition(m_table, range);
    addNames(condition, m_table, range);
    return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(quoted(m_table.table), condition.sql()),
                       condition.values, m_db)
        .toLongLong();
}

// Values are gathered in the order their placeholders appear in the text: constants of the select
// list, then the range inside the subquery if there is one, then the note code of the join, and
// last the outer condition. A new placeholder needs its value added at the matching point.
std::pair<QString, QVariantList> WorkoutRows::sheetSelect(const QList<SheetColumn>& columns, const SheetRange& range,
                                                          SheetOrder order, bool firstOfOccurrence,
                                                          const QString& notes) const
{
    QStringList values;
    QVariantList bound;
    bool withNotes = false;
    for (const SheetColumn& column : columns) {
        switch (column.value) {
        case SheetColumn::Number:
            values << trimmedOr(quoted(column.source), QStringLiteral("0"));
            break;
        case SheetColumn::Text:
            values << trimmedOr(quoted(column.source), QStringLiteral("''"));
            break;
        case SheetColumn::Constant:
            values << QStringLiteral("?");
            bound << column.constant;
            break;
        case SheetColumn::Note:
            values << QStringLiteral("COALESCE(n.text, '')");
            withNotes = true;
            break;
        }
    }
    QString from = quoted(m_table.table);
    Condition condition = sheetCondition(m_table, range);
    // The range moves into the subquery, so its values are bound now and the outer condition
    // starts afresh. Rows without a number form a group of their own, which the new term removes.
    // With rows 10 to 12 of number 4 and row 13 without a number, the subquery finds 10 and 13,
    // and only 10 remains.
    if (firstOfOccurrence) {
        // The first row of each number's rows in the range, found by the order the database keeps as their key:
        // a row so found is in the range.
        from = QStringLiteral("(SELECT MIN(%1) AS first FROM %2 WHERE %3 GROUP BY %4) AS occurrence CROSS JOIN %2 "
                              "ON %2.%1 = occurrence.first")
                   .arg(quoted(m_table.order), quoted(m_table.table), condition.sql(), quoted(m_table.id));
        bound << condition.values;
        condition = {};
        condition.terms << QStringLiteral("COALESCE(%1, 0) <> 0").arg(quoted(m_table.id));
    }
    // The left join keeps rows that have no note. The table `notes` should hold at most one text
    // per code and workout, because a second match would return the row twice. Its keys must have
    // missing values as empty texts, as sheetWorkouts() gives them, since NULL would never compare
    // equal.
    if (withNotes) {
        from += QStringLiteral(" LEFT JOIN %1 AS n ON n.code = ? AND n.type = %2 AND n.program = %3 AND n.name = %4 "
                               "AND n.date = %5 AND n.time = %6")
                    .arg(notes, orEmpty(m_table.type), orEmpty(m_table.program), orEmpty(m_table.name),
                         orEmpty(m_table.date), orEmpty(m_table.time));
        bound << m_kind.notesCode;
    }
    // Added after the subquery is closed, so with `firstOfOccurrence` the names are tested on the
    // first row of an occurrence, not used to choose it.
    addNames(condition, m_table, range);
    QStringList orderBy;
    if (order == SheetOrder::ByNumber) {
        orderBy << quoted(m_table.id);
    } else if (order == SheetOrder::ByDateAndTime) {
        orderBy << quoted(m_table.date) << quoted(m_table.time);
    }
    // For SheetOrder::Stored this is the whole sort; for the other orders it settles ties.
    orderBy << quoted(m_table.order);
    return {QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                .arg(joined(values), from, condition.sql(), joined(orderBy)),
            bound + condition.values};
}

// Target names and selected values are both built by walking `columns`, which keeps them paired.
// `into` and the targets go into the statement unquoted, so they must be usable there as SQL
// names.
qint64 WorkoutRows::copySheetRows(const QString& into, const QList<SheetColumn>& columns, const SheetRange& range,
                                  SheetOrder order, bool firstOfOccurrence, const QString& notes) const
{
    QStringList targets;
    for (const SheetColumn& column : columns) {
        targets << QLatin1String(column.target);
    }
    const auto [select, values] = sheetSelect(columns, range, order, firstOfOccurrence, notes);
    return Sql::exec(QStringLiteral("INSERT INTO %1 (%2) %3").arg(into, joined(targets), select), values, m_db)
        .numRowsAffected();
}

Sql::Rows WorkoutRows::sheetRows(const QList<SheetColumn>& columns, const SheetRange& range, SheetOrder order,
                                 bool firstOfOccurrence) const
{
    // No notes table is passed on, so `columns` must not contain a SheetColumn::Note, whose join
    // would name no table.
    const auto [select, values] = sheetSelect(columns, range, order, firstOfOccurrence, {});
    return Sql::Rows(select, values, m_db);
}

// The kind's code is selected rather than filtered on, so the caller can tell the kinds apart. The
// notes table must be a dated one.
Sql::Query WorkoutRows::datedNotes(qint32 user) const
{
    return Sql::exec(QStringLiteral("SELECT Notes_Workout_Type, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
                                    "Notes_Time, Notes_Text FROM %1 WHERE Notes_Trainer = ? ORDER BY rowid")
                         .arg(quoted(m_table.notes)),
                     {user}, m_db);
}

// Each call prepares a new statement, so a loop over many keys should hold on to one reader.
WorkoutRows::NoteReader WorkoutRows::noteReader() const
{
    return NoteReader(m_db, *this);
}

} // namespace Korvane
