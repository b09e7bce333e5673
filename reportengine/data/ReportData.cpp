/*
 * Reads the rows a report prints from the database its table lives in. A report's definition is
 * turned into one SELECT with bound values, run on the connection that fits the report's path, and
 * its rows are then put through the template's own filter. The same statement builder serves a
 * trial run that reads nothing, so both meet the same SQL errors. Connections opened for other
 * files are kept by path and closed with their owner.
 */
#include "data/ReportData.h"

#include "Report.h"
#include "ReportError.h"

#include "core/Database.h"
#include "core/SqliteLibrary.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Korvane::Reporting {

namespace {

QString canonical(const QString& path)
{
    // Qt gives an empty canonical path for a file that does not exist; the absolute path then
    // stands in, so two missing files do not compare as equal.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QFileInfo(path).absoluteFilePath() : resolved;
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"'); // a plain name: no quote inside
}

} // namespace

ReportConnections::~ReportConnections()
{
    // The shared connection is never entered in this map, so it stays open for the rest of the
    // program.
    for (const QString& name : std::as_const(m_opened)) {
        Database::close(name);
    }
}

QSqlDatabase ReportConnections::forPath(const QString& databasePath)
{
    const QSqlDatabase shared = Database::connection();
    // Both paths are made canonical before comparing, so a relative path or a link to the
    // program's own file still gets the shared connection, and with it what an uncommitted
    // transaction there has written.
    if (databasePath.isEmpty() || (shared.isOpen() && canonical(shared.databaseName()) == canonical(databasePath))) {
        return shared;
    }
    const QString key = canonical(databasePath);
    const auto found = m_opened.constFind(key);
    if (found != m_opened.constEnd()) {
        // The false keeps Qt from opening the connection again while it is being looked up.
        return QSqlDatabase::database(*found, false);
    }
    if (!QFileInfo(databasePath).isFile()) {
        refuse(ErrorNumber::FileNotFound, QStringLiteral("The database %1 was not found.").arg(databasePath));
    }
    // The object's address keeps two instances alive at once apart, and the number of connections
    // opened so far keeps those of one instance apart: the first ends in -0, the second in -1.
    // Entries are never taken out, so no number comes twice.
    const QString name = QStringLiteral("korvane-report-%1").arg(reinterpret_cast<quintptr>(this)) + QLatin1Char('-') +
                         QString::number(m_opened.size());
    QSqlDatabase db = SqliteLibrary::addConnection(name);
    db.setDatabaseName(databasePath);
    // The report can't change the other file, and it waits up to 5000 milliseconds for a lock
    // before failing.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        const AppError error = Database::toAppError(db.lastError());
        // The error is taken first because this drops the handle it is read from, and the handle
        // must go before removeDatabase, which warns about a connection still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw error;
    }
    m_opened.insert(key, name);
    return db;
}

namespace ReportData {

QVariant bindable(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate) {
        return value.toDate().toString(Qt::ISODate);
    }
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // A truth value is compared as the text True or False, not as 1 or 0.
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return value;
}

QString selectStatement(const Report& report, const QStringList& columns,
                        const QVector<QPair<QString, QVariant>>& links, QVariantList* values)
{
    const TableSource& table = report.definition().table;
    QStringList selected;
    for (const QString& column : columns) {
        selected << quoted(column);
    }
    // A template that uses no column still needs its rows counted, so a constant is selected for
    // each of them.
    if (selected.isEmpty()) {
        selected << QStringLiteral("1");
    }
    // No row set is given here: the values are worked out once, before the query runs, from
    // parameters and formulas.
    EvaluationContext context;
    context.parameters = &report.parameters();
    context.formulas = &report.definition().formulas;
    QStringList conditions;
    for (const Condition& condition : table.where) {
        conditions << quoted(condition.column) + QLatin1Char(' ') + condition.op + QStringLiteral(" ?");
        // Values are appended in the order their question marks are written, conditions before
        // links; the two must stay in step. One condition on A and a link on B give WHERE "A" > ?
        // AND "B" = ?, with A's value first.
        values->append(bindable(condition.value.evaluate(context)));
    }
    for (const auto& link : links) {
        conditions << quoted(link.first) + QStringLiteral(" = ?");
        values->append(bindable(link.second));
    }
    // Group columns sort before the template's own keys, because BlockStream finds groups by
    // comparing neighbouring rows and a group whose rows lay apart would print as several.
    QStringList order;
    for (const QString& group : report.definition().groups) {
        order << quoted(group);
    }
    for (const SortKey& key : table.orderBy) {
        order << quoted(key.column) + (key.descending ? QStringLiteral(" DESC") : QString());
    }
    QString sql =
        QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quoted(table.name);
    if (!conditions.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    if (!order.isEmpty()) {
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    }
    return sql;
}

RowSet fetch(const Report& report, ReportConnections& connections, const QVector<QPair<QString, QVariant>>& links)
{
    RowSet rows;
    const ReportTemplate& definition = report.definition();
    if (definition.table.name.isEmpty()) {
        return rows;
    }
    rows.setColumns(definition.columnsUsed());
    QVariantList values;
    // The statement selects rows.columns in their own order, so the query's field i is column i of
    // the row set.
    const QString sql = selectStatement(report, rows.columns, links, &values);
    Sql::Query query = Sql::exec(sql, values, connections.forPath(report.databasePath()));
    const int count = static_cast<int>(rows.columns.size());
    EvaluationContext context;
    context.rows = &rows;
    context.parameters = &report.parameters();
    context.formulas = &definition.formulas;
    while (query.next()) {
        QVector<QVariant> row(count);
        for (int i = 0; i < count; ++i) {
            row[i] = query.value(i);
        }
        // The row joins the set before it is tested because the filter reads it through the
        // context, as the last row. A refused row is taken out again, so the filter sees only kept
        // rows before the current one.
        rows.rows.append(std::move(row));
        if (!definition.table.selectIf.isNull()) {
            context.current = static_cast<int>(rows.rows.size()) - 1;
            if (!definition.table.selectIf.holds(context)) {
                rows.rows.removeLast();
            }
        }
    }
    return rows;
}

void check(const Report& report, const QSqlDatabase& db)
{
    // No links are passed, so a column named only by a link to the holding report is not tried
    // here, and neither is the rows filter.
    QVariantList values;
    const QString sql =
        selectStatement(report, report.definition().columnsUsed(), {}, &values) + QStringLiteral(" LIMIT 0");
    Sql::exec(sql, values, db);
}

} // namespace ReportData
} // namespace Korvane::Reporting
