#pragma once

// The pieces the statements over a kind's workout tables are built from: conditions with the values
// they bind, and the forms stored times and listed values take. Shared by the classes of WorkoutRows.h.

#include "WorkoutRows.h"

#include "core/Database.h"
#include <QList>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <optional>

namespace Korvane::RowSql {

QString minuteOf(const QTime& time);
// As many bound-value marks as asked, separated by commas.
QString marks(qsizetype count);
// A stored value as a list shows it: a missing one as 0.
QString listed(const QVariant& value);
QString joined(const QStringList& parts);

// A condition of a query with the values it binds.
struct Condition
{
    QStringList terms;
    QVariantList values;

    void add(const char* column, const QVariant& value);
    // A time column compared to the minute, whether it was stored with seconds or without.
    void addMinute(const char* column, const QTime& time);
    void addSecond(const char* column, const QTime& time);
    QString sql() const { return terms.join(QStringLiteral(" AND ")); }
};

Condition conditionOf(const WorkoutTable& table, const RowMatch& match);
// The user's rows, of one day or of every day.
Condition userRows(const WorkoutTable& table, qint32 user, const std::optional<QDate>& day);
// The key of a notes row: the user and the names, in the notes tables' columns.
Condition noteNames(qint32 user, const WorkoutNames& names);

// The statement of a workout's note in a dated notes table: the text of the first stored of the
// user's notes of the kind's code, the names, the date and the time to the second. Each part of the
// key is an expression, "?" for a bound value: user, code, type, program, workout name, date, time.
QString noteTextOf(const char* notes, const QStringList& key);

// Every row of the query, each with the values of its columns.
QList<QVariantList> valuesOf(Sql::Query query);
// Every row, each with the values of its first `columns` columns as the driver gives them.
QList<QVariantList> valuesOf(Sql::Rows rows, int columns);

} // namespace Korvane::RowSql
