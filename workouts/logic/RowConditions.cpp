/*
 * Builds the SQL conditions and reads the results for the classes that work on workout tables. A
 * Condition gathers terms and bound values side by side, conditionOf() fills one from the parts a
 * RowMatch sets, and sql() joins the terms with AND. The caller places that text in a statement
 * and binds the values in the same order. noteTextOf() instead returns a whole SELECT whose key
 * parts the caller supplies, and valuesOf() copies a result into lists.
 */
#include "RowConditions.h"

#include "StoredNames.h"

#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QSqlRecord>

namespace Korvane::RowSql {

using StoredNames::quoted;

QString minuteOf(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString marks(qsizetype count)
{
    // Three marks give "?, ?, ?"; a count of zero gives an empty text.
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

QString listed(const QVariant& value)
{
    return modInterfaceGlobals::ConvertNull(value, 0).toString();
}

QString joined(const QStringList& parts)
{
    return parts.join(QStringLiteral(", "));
}

void Condition::add(const char* column, const QVariant& value)
{
    // Each term holds exactly one mark and is added together with its value. A term without a
    // value, or the reverse, would shift every later binding.
    terms << quoted(column) + QStringLiteral(" = ?");
    values << value;
}

void Condition::addMinute(const char* column, const QTime& time)
{
    // The first five characters are the hour and minute, so "07:30" and "07:30:15" both match
    // 07:30.
    terms << QStringLiteral("substr(%1, 1, 5) = ?").arg(quoted(column));
    values << minuteOf(time);
}

void Condition::addSecond(const char* column, const QTime& time)
{
    // SQLite's time() writes out the seconds, so a stored "07:30" is compared as "07:30:00".
    terms << QStringLiteral("time(%1) = ?").arg(quoted(column));
    values << time.toString(QStringLiteral("HH:mm:ss"));
}

Condition conditionOf(const WorkoutTable& table, const RowMatch& match)
{
    Condition condition;
    // The user is matched in the first user column, the second, or both: each of the two tests
    // leaves out one column, and a value that is neither First nor Second passes both.
    if (match.users != RowMatch::Users::Second) {
        condition.add(table.user, match.user);
    }
    if (match.names) {
        condition.add(table.type, match.names->type);
        condition.add(table.program, match.names->program);
        condition.add(table.name, match.names->workout);
    }
    if (match.date) {
        condition.add(table.date, SystemFormats::isoDate(*match.date));
    }
    if (match.minute) {
        condition.addMinute(table.time, *match.minute);
    }
    if (match.second) {
        condition.addSecond(table.time, *match.second);
    }
    // A row without a number counts as number 0 here. In the plain comparison below, a NULL never
    // equals 0 and such a row would be missed.
    if (match.number && match.numberOrZero) {
        condition.terms << QStringLiteral("COALESCE(%1, 0) = ?").arg(quoted(table.id));
        condition.values << *match.number;
    } else if (match.number) {
        condition.add(table.id, *match.number);
    }
    if (match.users != RowMatch::Users::First) {
        condition.add(table.userAgain, match.user);
    }
    return condition;
}

// The user's rows, of one day or of every day.
Condition userRows(const WorkoutTable& table, qint32 user, const std::optional<QDate>& day)
{
    Condition condition;
    condition.add(table.user, user);
    if (day) {
        condition.add(table.date, SystemFormats::isoDate(*day));
    }
    return condition;
}

// The key of a notes row: the user and the names, in the notes tables' columns.
Condition noteNames(qint32 user, const WorkoutNames& names)
{
    Condition condition;
    condition.add("Notes_Trainer", user);
    condition.add("Notes_Workout", names.workout);
    condition.add("Notes_Type", names.type);
    condition.add("Notes_Program", names.program);
    return condition;
}

// Every row of the query, each with the values of its columns.
QString noteTextOf(const char* notes, const QStringList& key)
{
    // The order of these names is the order in which callers list the key's parts. A shorter key
    // leaves out the last columns, and a key of more than seven parts would read past the array.
    static const char* const columns[] = {"Notes_Trainer", "Notes_Workout_Type", "Notes_Type", "Notes_Program",
                                          "Notes_WorkOut", "Notes_Date",         "Notes_Time"};
    QStringList terms;
    for (qsizetype part = 0; part < key.size(); ++part) {
        // The parts become SQL as they are, so a value from outside must be given as "?" and
        // bound, while a column name can tie the note to a row of an enclosing query.
        terms << QStringLiteral("%1 = %2").arg(QLatin1String(columns[part]), key.at(part));
    }
    // The limit to one row lets the statement serve as a single value inside another SELECT.
    return QStringLiteral("SELECT Notes_Text FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
        .arg(quoted(notes), terms.join(QStringLiteral(" AND ")));
}

QList<QVariantList> valuesOf(Sql::Query query)
{
    QList<QVariantList> rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < columns; ++column) {
            row << query.value(column);
        }
        rows << row;
    }
    return rows;
}

// The caller states the number of columns here, whereas the overload above asks the query for it.
QList<QVariantList> valuesOf(Sql::Rows rows, int columns)
{
    QList<QVariantList> values;
    while (rows.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            row << rows.value(column);
        }
        values << row;
    }
    return values;
}

} // namespace Korvane::RowSql
