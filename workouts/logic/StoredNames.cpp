/*
 * Holds the rules by which names are stored, listed and compared, and the SQL helpers that rely on
 * them. stored() prepares typed text for a column and listed() turns a column's value back into
 * text; same() and key() then compare listed names without regard to case. rowsHolding() applies
 * these rules to table rows, and the rowids it returns can be passed to deleteRows().
 */
#include "StoredNames.h"

#include <QSqlError>

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/TextCut.h"

#include <QSqlQuery>

namespace Korvane::StoredNames {

QString stored(const QString& typed, int width)
{
    // The second trim is for a cut that falls after a blank: "Push day A" at width 9 becomes "Push
    // day " and is stored as "Push day".
    return cutText(typed.trimmed(), width).trimmed();
}

QString listed(const QVariant& value)
{
    return modInterfaceGlobals::ConvertNull(value, 0).toString();
}

QString key(const QString& listed)
{
    return listed.toCaseFolded();
}

namespace {

QString insertInto(const char* table, const QList<const char*>& columns)
{
    QStringList names;
    for (const char* column : columns) {
        names << quoted(column);
    }
    // One mark per column, so the values passed to Inserter::add() must come in the order of the
    // columns given to its constructor.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table), names.join(QStringLiteral(", ")),
             QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

} // namespace

Inserter::Inserter(const QSqlDatabase& db, const char* table, const QList<const char*>& columns)
    : m_insert(insertInto(table, columns), db)
{}

void Inserter::add(const QVariantList& values)
{
    m_insert.run(values);
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void addDistinct(QStringList& names, const QString& name)
{
    // The spelling that came first stays: adding "CHEST" to a list with "Chest" changes nothing.
    for (const QString& present : names) {
        if (same(present, name)) {
            return;
        }
    }
    names << name;
}

QString quoted(const char* identifier)
{
    // Nothing inside the name is escaped, so it must not contain a double quote.
    return QLatin1Char('"') + QLatin1String(identifier) + QLatin1Char('"');
}

QList<qint64> rowsHolding(const QSqlDatabase& db, const char* table, const char* ownerColumn, qint32 user,
                          const QList<Match>& matches)
{
    // The rowid takes position 0, which is why the value for a match is read at its index plus
    // one.
    QStringList columns{QStringLiteral("rowid")};
    for (const Match& match : matches) {
        columns << quoted(match.column);
    }
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                    .arg(columns.join(QStringLiteral(", ")), quoted(table), quoted(ownerColumn)),
                                {user}, db);
    QList<qint64> found;
    while (rows.next()) {
        bool holds = true;
        // Names are compared here and not in SQL because SQLite's own NOCASE folds only ASCII
        // letters. With no matches given, all of the user's rows are returned.
        for (int index = 0; index < matches.size() && holds; ++index) {
            holds = same(listed(rows.value(index + 1)), matches.at(index).name);
        }
        if (holds) {
            found << rows.value(0).toLongLong();
        }
    }
    return found;
}

void deleteRows(const QSqlDatabase& db, const char* table, const QList<qint64>& rowids)
{
    for (qint64 rowid : rowids) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table)), {rowid}, db);
    }
}

} // namespace Korvane::StoredNames
