#include "Database.h"

#include "Deliverable.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>

#include <algorithm>
#include <optional>

namespace Korvane {
namespace Database {

QString connectionName()
{
    return QStringLiteral("korvane-") + Deliverable::title();
}

QSqlDatabase connection()
{
    return QSqlDatabase::database(connectionName(), false);
}

QSqlDatabase open(const QString& path, const QString& name)
{
    if (!QFileInfo(path).isFile()) {
        throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("Could not find file '%1'.").arg(path));
    }
    close(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!db.isValid()) {
        throw AppError(ErrorNumber::ComponentsMissing, QStringLiteral("The SQLite driver for Qt is not installed."));
    }
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        const AppError error = toAppError(db.lastError(), db);
        close(name);
        throw error;
    }
    Sql::exec(QStringLiteral("PRAGMA synchronous=FULL"), {}, db);
    Sql::exec(QStringLiteral("PRAGMA foreign_keys=ON"), {}, db);
    return db;
}

void useWriteAheadLog(const QSqlDatabase& db)
{
    Sql::exec(QStringLiteral("PRAGMA journal_mode=WAL"), {}, db);
}

void close(const QString& name)
{
    if (!QSqlDatabase::contains(name)) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

AppError toAppError(const QSqlError& error, const QSqlDatabase& db)
{
    // SQLite's primary result codes, the low byte of an extended one.
    enum : int
    {
        Busy = 5,
        Locked = 6,
        ReadOnly = 8,
        IoError = 10,
        Full = 13,
    };
    bool isCode = false;
    const int code = error.nativeErrorCode().toInt(&isCode) & 0xff;
    if (isCode) {
        const QString folder = QFileInfo(db.databaseName()).absolutePath();
        switch (code) {
        case Busy:
        case Locked:
            return databaseBusy();
        case ReadOnly:
            return storageRefused(StorageProblem::ReadOnly, folder);
        case IoError:
            return storageRefused(StorageProblem::WriteFailed, folder);
        case Full:
            return storageRefused(StorageProblem::Full, folder);
        default:
            break;
        }
    }
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (text.trimmed().isEmpty()) {
        text = QStringLiteral("The database reported an unspecified failure.");
    }
    // The ODBC driver itself is missing: unixODBC says so in its own words, and Qt passes on only
    // the text and the native code of its record, not the state (IM002, IM003).
    if (error.type() == QSqlError::ConnectionError &&
        (error.nativeErrorCode().contains(QStringLiteral("IM00")) ||
         text.contains(QStringLiteral("[Driver Manager]Can't open lib")) ||
         text.contains(QStringLiteral("[Driver Manager]Data source name not found")))) {
        return AppError(ErrorNumber::ComponentsMissing, text);
    }
    return AppError(ErrorNumber::ProviderFailure, text);
}

} // namespace Database

namespace Sql {

QSqlQuery exec(const QString& sql, const QVariantList& values, const QSqlDatabase& db)
{
    if (!db.isOpen()) {
        throw AppError(ErrorNumber::ConnectionClosed,
                       QStringLiteral("Operation is not allowed when the object is closed."));
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw Database::toAppError(query.lastError(), db);
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        throw Database::toAppError(query.lastError(), db);
    }
    return query;
}

QVariant scalar(const QString& sql, const QVariantList& values, const QSqlDatabase& db)
{
    QSqlQuery query = exec(sql, values, db);
    return query.next() ? query.value(0) : QVariant();
}

qint64 refill(const QString& table, const QString& insertSelect, const QVariantList& values, const QSqlDatabase& db,
              WhenNoneCopied none)
{
    Transaction transaction(db);
    exec(QStringLiteral("DELETE FROM %1").arg(table), {}, db);
    const qint64 copied = std::max<qint64>(exec(insertSelect, values, db).numRowsAffected(), 0);
    if (copied > 0 || none == WhenNoneCopied::Empty) {
        transaction.commit();
    }
    return copied;
}

void insertRows(const QString& table, const QStringList& columns, const QList<QVariantList>& rows,
                const QSqlDatabase& db)
{
    // SQLite takes at least 999 bound values in a statement, whatever its build.
    const qsizetype perStatement = std::max<qsizetype>(1, 999 / std::max<qsizetype>(1, columns.size()));
    const QString one =
        QLatin1Char('(') + QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", ")));
    std::optional<Prepared> full;
    for (qsizetype first = 0; first < rows.size(); first += perStatement) {
        const qsizetype count = std::min(perStatement, rows.size() - first);
        std::optional<Prepared> last;
        if (count == perStatement && !full) {
            full.emplace(head + QStringList(count, one).join(QLatin1Char(',')), db);
        } else if (count < perStatement) {
            last.emplace(head + QStringList(count, one).join(QLatin1Char(',')), db);
        }
        Prepared& statement = count == perStatement ? *full : *last;
        QVariantList values;
        values.reserve(count * columns.size());
        for (qsizetype row = first; row < first + count; ++row) {
            values << rows.at(row);
        }
        statement.run(values);
    }
}

Prepared::Prepared(const QString& sql, const QSqlDatabase& db) : m_db(db), m_query(db)
{
    if (!m_query.prepare(sql)) {
        throw Database::toAppError(m_query.lastError(), m_db);
    }
}

void Prepared::run(const QVariantList& values)
{
    for (int position = 0; position < values.size(); ++position) {
        m_query.bindValue(position, values.at(position));
    }
    if (!m_query.exec()) {
        throw Database::toAppError(m_query.lastError(), m_db);
    }
}

void execScript(const QString& script, const QSqlDatabase& db)
{
    static const QRegularExpression endOfStatement(QStringLiteral(";[ \\t]*(--[^\\n]*)?\\r?\\n"));
    QString rest = script + QLatin1Char('\n');
    qsizetype start = 0;
    QRegularExpressionMatchIterator it = endOfStatement.globalMatch(rest);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString statement = rest.mid(start, match.capturedStart() - start);
        start = match.capturedEnd();
        QString code;
        for (const QString& line : statement.split(QLatin1Char('\n'))) {
            if (!line.trimmed().startsWith(QStringLiteral("--"))) {
                code += line + QLatin1Char('\n');
            }
        }
        if (!code.trimmed().isEmpty()) {
            exec(code, {}, db);
        }
    }
}

} // namespace Sql

namespace {
// The open transaction of each connection: how many scopes share it, and whether one gave up.
struct TransactionState
{
    int depth = 0;
    bool failed = false;
};

TransactionState& transactionState(const QSqlDatabase& db)
{
    static QHash<QString, TransactionState> states;
    return states[db.connectionName()];
}
} // namespace

Transaction::Transaction(const QSqlDatabase& db) : m_db(db)
{
    TransactionState& state = transactionState(m_db);
    if (state.depth == 0) {
        Sql::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, m_db);
        m_outermost = true;
        state.failed = false;
    }
    ++state.depth;
}

Transaction::~Transaction()
{
    TransactionState& state = transactionState(m_db);
    --state.depth;
    if (m_done) {
        return;
    }
    if (m_outermost) {
        if (m_db.isOpen()) {
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        }
    } else {
        state.failed = true; // an inner scope gave up: the outermost must not commit half the work
    }
}

void Transaction::commit()
{
    if (m_done) {
        return;
    }
    if (m_outermost) {
        if (transactionState(m_db).failed) {
            throw AppError(ErrorNumber::ProviderFailure,
                           QStringLiteral("Part of the change failed; nothing of it was saved."));
        }
        Sql::exec(QStringLiteral("COMMIT"), {}, m_db);
    }
    m_done = true;
}

} // namespace Korvane
