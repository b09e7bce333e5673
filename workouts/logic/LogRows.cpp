/*
 * Reads the log table of a workout kind and copies rows from it into work tables. inPeriod()
 * returns whole rows with their notes for display, while the refill methods build one INSERT ...
 * SELECT that the database runs without passing rows through the program. refillWith() and
 * refillWithLatestBefore() differ only in the condition they build; both hand it to refill(),
 * which converts the columns. Values are bound by position, so each list of values must follow the
 * order of the marks in its statement.
 */
#include "WorkoutRows.h"

#include "RowConditions.h"
#include "StoredNames.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

namespace Korvane {

using namespace RowSql;
using StoredNames::quoted;

LogRows::LogRows(QSqlDatabase db, const GridKind& kind) : WorkoutRows(std::move(db), kind, kind.log) {}

// Each returned row holds the eight key columns in the order of the first loop, then the kind's
// exercise columns, and the note's text last. Callers that read by position depend on this order.
QList<QVariantList> LogRows::inPeriod(qint32 user, const QDate& first, const QDate& last) const
{
    const WorkoutTable& t = m_table;
    // Columns carry the table's name because the note's subquery refers to the log row around it.
    const auto ofLog = [&t](const char* column) { return quoted(t.table) + QLatin1Char('.') + quoted(column); };
    QStringList columns;
    for (const char* column : {t.user, t.date, t.time, t.type, t.lastName, t.firstName, t.program, t.name}) {
        columns << ofLog(column);
    }
    for (const char* column : t.exerciseColumns) {
        columns << ofLog(column);
    }
    // Each row's note looked up by the database beside the row, not by a statement of its own.
    const QString mark = QStringLiteral("?");
    columns << QStringLiteral("(%1)").arg(noteTextOf(
        t.notes, {mark, mark, ofLog(t.type), ofLog(t.program), ofLog(t.name), ofLog(t.date), ofLog(t.time)}));
    // Within a single day the stored order alone decides; over several days the rows go by date
    // and time first.
    const QStringList order =
        first == last ? QStringList{quoted(t.order)} : QStringList{quoted(t.date), quoted(t.time), quoted(t.order)};
    return valuesOf(
        Sql::Rows(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 BETWEEN ? AND ? ORDER BY %5")
                      .arg(joined(columns), quoted(t.table), quoted(t.user), quoted(t.date), joined(order)),
                  {user, m_kind.notesCode, user, SystemFormats::isoDate(first), SystemFormats::isoDate(last)}, m_db),
        static_cast<int>(columns.size()));
}

// Targets and sources grow in step, so the column at one position feeds the target at the same
// position. The condition goes into the statement as it stands, and its marks are the only ones
// there, so the values need to match them alone.
qint64 LogRows::refill(const char* workTable, const std::vector<CopiedColumn>& columns, const QString& where,
                       const QVariantList& values) const
{
    QStringList targets;
    QStringList sources;
    for (const CopiedColumn& column : columns) {
        const QString source = quoted(column.source);
        targets << quoted(column.target);
        switch (column.form) {
        case CopiedForm::Number:
            sources << QStringLiteral("coalesce(trim(%1), 0)").arg(source);
            break;
        case CopiedForm::Text:
            // A number kept in the log comes over as the program writes it: 2, not 2.0.
            sources << QStringLiteral("coalesce(CASE WHEN typeof(%1) = 'real' AND %1 = CAST(%1 AS INTEGER) "
                                      "THEN CAST(CAST(%1 AS INTEGER) AS TEXT) ELSE trim(%1) END, '')")
                           .arg(source);
            break;
        case CopiedForm::AsStored:
            sources << source;
            break;
        }
    }
    Sql::ownWorkTable(QLatin1String(workTable), m_db);
    return Sql::refill(quoted(workTable),
                       QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 ORDER BY %6")
                           .arg(quoted(workTable), joined(targets), joined(sources), quoted(m_table.table), where,
                                quoted(m_table.order)),
                       values, m_db);
}

qint64 LogRows::refillWith(const char* workTable, const std::vector<CopiedColumn>& columns, const RowMatch& match) const
{
    const Condition condition = conditionOf(m_table, match);
    return refill(workTable, columns, condition.sql(), condition.values);
}

// With rows on 1 March at 08:00 and at 18:00 and a limit of 5 March, the latest date is 1 March.
// With sameTime only the completion stored first is copied; without it the rows of both are. Rows
// of the limit day itself do not count, as the comparison is strict.
qint64 LogRows::refillWithLatestBefore(const char* workTable, const std::vector<CopiedColumn>& columns, qint32 user,
                                       const WorkoutNames& names, const QDate& before, bool sameTime) const
{
    const WorkoutTable& t = m_table;
    const Condition condition = conditionOf(t, RowMatch::named(user, names));
    // The latest date before the day, newest first along the index of user and date; of that date,
    // the completion whose row was stored first.
    const QString latestDate = QStringLiteral("(SELECT %1 FROM %2 WHERE %3 AND %1 < ? ORDER BY %1 DESC LIMIT 1)")
                                   .arg(quoted(t.date), quoted(t.table), condition.sql());
    QString where = condition.sql() + QStringLiteral(" AND ");
    // The condition's marks occur once in the outer query and once in the date's subquery, so its
    // values are needed twice, and a third time when sameTime adds a subquery between them. The
    // limit date comes last because its mark stands innermost, after all the others.
    QVariantList values = condition.values + condition.values;
    if (sameTime) {
        where +=
            QStringLiteral("(%1, %2) = (SELECT %1, %2 FROM %3 WHERE %4 AND %1 = %5 ORDER BY %6 LIMIT 1)")
                .arg(quoted(t.date), quoted(t.time), quoted(t.table), condition.sql(), latestDate, quoted(t.order));
        values += condition.values;
    } else {
        where += QStringLiteral("%1 = %2").arg(quoted(t.date), latestDate);
    }
    return refill(workTable, columns, where, values << SystemFormats::isoDate(before));
}

} // namespace Korvane
