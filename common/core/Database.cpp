#include "Database.h"

#include "DatabaseDamage.h"
#include "DatabasePath.h"
#include "Deliverable.h"
#include "KeptConnection.h"
#include "RecordCounters.h"
#include "SqliteLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringEncoder>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>
#include <iterator>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace Korvane {

namespace Database {

namespace {

// Each thread's connection has a name of its own.
std::atomic<int> threadConnections{0};

// A checkpoint begun beside the program's work, on its file.
struct Checkpoint
{
    QString path;
    std::future<void> done;
};

// The checkpoints begun beside the program's work and not yet waited for. Made by the first checkpoint, which
// follows the first connection, it goes before Qt SQL's own globals: a process that ends without closing its
// connection waits here for the checkpoints still running, while their connections can still be closed.
struct Checkpoints
{
    std::mutex mutex;
    std::vector<Checkpoint> begun;

    ~Checkpoints()
    {
        for (const Checkpoint& checkpoint : begun) {
            checkpoint.done.wait();
        }
    }
};

Checkpoints& checkpoints()
{
    static Checkpoints begun;
    return begun;
}

// Why the program may not read or write the database file or make its log beside it, in words naming the
// file or its folder; empty when it may. Told before SQLite opens the file: it would make the log and its index
// beside a read-only file with the file's own mode, and then refuse the first write.
QString unwritable(const QString& path)
{
    const QFileInfo file(path);
    const auto refused = [] { return errno == EACCES || errno == EROFS || errno == EPERM; };
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0 && errno == EACCES) {
        return QStringLiteral("The Korvane database '%1' cannot be read: you may not open it, so Korvane cannot work "
                              "on it; it has been left as it is. Allow reading the file, then try again.")
            .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    }
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && refused()) {
        return QStringLiteral("The Korvane database '%1' is read-only, so Korvane cannot work on it; it has been left "
                              "as it is. Allow writing to the file, then try again.")
            .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    }
    if (!QFileInfo::exists(path + QStringLiteral("-wal"))) {
        return DatabasePath::readOnlyFolder(path);
    }
    return {};
}

void closeConnection(const QString& name)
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

} // namespace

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
    if (const QString missing = DatabasePath::missing(path); !missing.isEmpty()) {
        throw AppError(ErrorNumber::ProviderFailure, missing);
    }
    if (const QString refused = unwritable(path); !refused.isEmpty()) {
        throw AppError(ErrorNumber::ProviderFailure, refused);
    }
    closeConnection(name);
    QSqlDatabase db = SqliteLibrary::addConnection(name);
    if (!db.isValid()) {
        throw AppError(ErrorNumber::ComponentsMissing, QStringLiteral("The SQLite driver for Qt is not installed."));
    }
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeout));
    if (!db.open()) {
        const AppError error = toAppError(db.lastError(), db);
        closeConnection(name);
        throw error;
    }
    Sql::exec(QStringLiteral("PRAGMA synchronous=FULL"), {}, db);
    Sql::exec(QStringLiteral("PRAGMA foreign_keys=ON"), {}, db);
    // The file's own statements (its schema's) call no function that could do more than compute a value.
    Sql::exec(QStringLiteral("PRAGMA trusted_schema=OFF"), {}, db);
    // Pages kept in memory, and the room a sort has before it spills to temporary files: 16 MB, so
    // that sorting the rows of years of logs for a list stays in memory.
    Sql::exec(QStringLiteral("PRAGMA cache_size=-16384"), {}, db);
    // A write-ahead log that once grew (by a long transaction, or writes while a reader kept its pages) is cut back
    // to this size when a writer begins it anew.
    Sql::exec(QStringLiteral("PRAGMA journal_size_limit=4194304"), {}, db);
    return db;
}

void useWriteAheadLog(const QSqlDatabase& db)
{
    Sql::exec(QStringLiteral("PRAGMA journal_mode=WAL"), {}, db);
}

void close(const QString& name)
{
    if (QSqlDatabase::contains(name)) {
        const QString path = QSqlDatabase::database(name, false).databaseName();
        waitForCheckpoints(path);
        KeptConnection::endAll(path);
    }
    closeConnection(name);
}

QStringList closeEvery(const QString& path)
{
    // The threads' connections are each their own thread's: they end with the kept connections and
    // the checkpoints of the file, which close() waits for.
    const QString threadConnection = QStringLiteral("korvane-thread-");
    const QFileInfo file(path);
    waitForCheckpoints(path);
    KeptConnection::endAll(path);
    QStringList closed;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (!name.startsWith(threadConnection) &&
            QFileInfo(QSqlDatabase::database(name, false).databaseName()) == file) {
            close(name);
            closed << name;
        }
    }
    return closed;
}

void waitForCheckpoints(const QString& path)
{
    std::vector<Checkpoint> begun;
    {
        Checkpoints& all = checkpoints();
        const std::lock_guard lock(all.mutex);
        const auto onFile = std::stable_partition(
            all.begun.begin(), all.begun.end(), [&](const Checkpoint& checkpoint) { return checkpoint.path != path; });
        std::move(onFile, all.begun.end(), std::back_inserter(begun));
        all.begun.erase(onFile, all.begun.end());
    }
    for (const Checkpoint& checkpoint : begun) {
        checkpoint.done.wait();
    }
}

void checkpointBeside(const QString& path)
{
    Checkpoints& all = checkpoints();
    const std::lock_guard lock(all.mutex);
    all.begun.erase(std::remove_if(all.begun.begin(), all.begun.end(),
                                   [](const Checkpoint& checkpoint) {
                                       return checkpoint.done.wait_for(std::chrono::seconds(0)) ==
                                              std::future_status::ready;
                                   }),
                    all.begun.end());
    all.begun.push_back({path, std::async(std::launch::async, [path] {
                             try {
                                 const ThreadConnection connection(path);
                                 Sql::scalar(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), {}, connection.db());
                             } catch (const AppError&) {
                                 // Left to the next checkpoint.
                             }
                         })});
}

ThreadConnection::ThreadConnection(const QString& path)
    : m_name(QStringLiteral("korvane-thread-%1").arg(++threadConnections)), m_db(open(path, m_name))
{}

ThreadConnection::~ThreadConnection()
{
    m_db = {};
    closeConnection(m_name);
}

namespace {

// The file of a connection to one, its URI's when it was opened through one; empty for none (no
// connection, one in memory, another driver's).
QString fileOf(const QSqlDatabase& db)
{
    if (!db.isValid() || db.driverName() != QLatin1String("QSQLITE")) {
        return {};
    }
    const QString name = db.databaseName();
    if (name.isEmpty() || name == QLatin1String(":memory:")) {
        return {};
    }
    return name.startsWith(QLatin1String("file:")) ? QUrl(name).toLocalFile() : name;
}

// From now on the connection only reads: nothing more is written to a damaged file.
void onlyRead(const QSqlDatabase& db)
{
    if (db.isOpen()) {
        QSqlQuery(db).exec(QStringLiteral("PRAGMA query_only=ON"));
    }
}

} // namespace

AppError toAppError(const QSqlError& error, const QSqlDatabase& db)
{
    // A connection without a file (none given, or one in memory) has no folder to name.
    const QString file = fileOf(db);
    const QString folder = file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
    // Whatever fails on a file found damaged, a write its connection now refuses among it, is its damage.
    if (!file.isEmpty() && DatabaseDamage::marked(file)) {
        return DatabaseDamage::damaged(file);
    }
    // SQLite's primary result codes, the low byte of an extended one.
    enum : int
    {
        Busy = 5,
        Locked = 6,
        ReadOnly = 8,
        IoError = 10,
        Corrupt = 11,
        Full = 13,
        NotADatabase = 26,
    };
    bool isCode = false;
    const int code = error.nativeErrorCode().toInt(&isCode) & 0xff;
    if (isCode) {
        switch (code) {
        case Busy:
        case Locked:
            return databaseBusy();
        case ReadOnly:
            return storageRefused(StorageProblem::ReadOnly, folder);
        case IoError:
            return storageRefused(StorageProblem::WriteFailed, folder);
        case Full:
            // A table that can number no further record, or a file at its most pages, fills the database,
            // not the disk.
            if (const RecordCounters::Full why =
                    file.isEmpty() ? RecordCounters::Full::No : RecordCounters::fullness(db);
                why != RecordCounters::Full::No) {
                return RecordCounters::noMoreRecords(file, why);
            }
            return storageRefused(StorageProblem::Full, folder);
        case Corrupt:
        case NotADatabase:
            if (!file.isEmpty()) {
                DatabaseDamage::mark(file);
                onlyRead(db);
                return DatabaseDamage::damaged(file);
            }
            break;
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

void refuseWritesWhenDamaged(const QSqlDatabase& db)
{
    if (!DatabaseDamage::anyMarked()) {
        return;
    }
    if (const QString file = fileOf(db); !file.isEmpty() && DatabaseDamage::marked(file)) {
        onlyRead(db);
    }
}

} // namespace Database

namespace Sql {

Query::Query(const QSqlDatabase& db) : QSqlQuery(db), m_db(db) {}

bool Query::next()
{
    if (QSqlQuery::next()) {
        return true;
    }
    if (const QSqlError error = lastError(); error.type() != QSqlError::NoError) {
        throw Database::toAppError(error, m_db);
    }
    return false;
}

Query exec(const QString& sql, const QVariantList& values, const QSqlDatabase& db)
{
    if (!db.isOpen()) {
        throw AppError(ErrorNumber::ConnectionClosed,
                       QStringLiteral("Operation is not allowed when the object is closed."));
    }
    Database::refuseWritesWhenDamaged(db);
    Query query(db);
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

void prepare(Query& query, const QString& sql, const QSqlDatabase& db)
{
    Database::refuseWritesWhenDamaged(db);
    if (!query.prepare(sql)) {
        throw Database::toAppError(query.lastError(), db);
    }
}

void run(Query& query, const QSqlDatabase& db)
{
    if (!query.exec()) {
        throw Database::toAppError(query.lastError(), db);
    }
}

QVariant scalar(const QString& sql, const QVariantList& values, const QSqlDatabase& db)
{
    Query query = exec(sql, values, db);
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

void ownWorkTable(const QString& table, const QSqlDatabase& db)
{
    if (scalar(QStringLiteral("SELECT 1 FROM temp.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
               {table}, db)
            .isValid()) {
        return;
    }
    createLike(table, QStringLiteral("temp.") + table, db);
}

void createLike(const QString& table, const QString& copy, const QSqlDatabase& db)
{
    const QString definition =
        scalar(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
               {table}, db)
            .toString();
    // The definition's name, as written (quoted or not), up to its columns.
    static const QRegularExpression createTable(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+[^(]*"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = createTable.match(definition);
    if (!match.hasMatch()) {
        throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("no such table: %1").arg(table));
    }
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 %2").arg(copy, definition.mid(match.capturedEnd())), {}, db);
}

// A statement of SQLite's own on the connection's handle.
class Prepared::Native
{
public:
    Native(sqlite3* handle, const QString& sql, const QSqlDatabase& db) : m_handle(handle), m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        if (m_sqlite.prepare_v2(m_handle, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
            throw failure(QStringLiteral("Unable to execute statement"));
        }
    }

    ~Native() { m_sqlite.finalize(m_statement); }

    void run(const QVariantList& values)
    {
        begin(values);
        step();
        m_sqlite.reset(m_statement);
    }

    // Binds the values for a run. Texts and blobs are bound in place: `values` holds them until the
    // statement has run.
    void begin(const QVariantList& values)
    {
        m_sqlite.reset(m_statement);
        for (int position = 0; position < values.size(); ++position) {
            if (bind(position + 1, values.at(position)) != SQLITE_OK) {
                throw failure(QStringLiteral("Unable to bind parameters"));
            }
        }
    }

    // Runs the statement to its next row; false once it is done.
    bool step()
    {
        const int result = m_sqlite.step(m_statement);
        if (result != SQLITE_DONE && result != SQLITE_ROW) {
            throw failure(QStringLiteral("Unable to execute statement"));
        }
        return result == SQLITE_ROW;
    }

    QVariant value(int column) const
    {
        switch (m_sqlite.column_type(m_statement, column)) {
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_INTEGER:
            return qint64(m_sqlite.column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return m_sqlite.column_double(m_statement, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(m_sqlite.column_blob(m_statement, column)),
                              m_sqlite.column_bytes(m_statement, column));
        default:
            return text(column);
        }
    }

    int columnOf(const QString& name) const
    {
        for (int column = 0; column < m_sqlite.column_count(m_statement); ++column) {
            if (name.compare(QString::fromUtf8(m_sqlite.column_name(m_statement, column)), Qt::CaseInsensitive) == 0) {
                return column;
            }
        }
        return -1;
    }

    QString text(int column) const
    {
        switch (m_sqlite.column_type(m_statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QString::number(m_sqlite.column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return QVariant(m_sqlite.column_double(m_statement, column)).toString();
        case SQLITE_BLOB:
            // Read as bytes, so that the value keeps its type for a later value() of the row.
            return QString::fromUtf8(static_cast<const char*>(m_sqlite.column_blob(m_statement, column)),
                                     m_sqlite.column_bytes(m_statement, column));
        default: {
            // The file's encoding, UTF-8, decoded here, where it is quicker than the database's own
            // conversion to UTF-16. An empty text stays a text.
            const auto* bytes = reinterpret_cast<const char*>(m_sqlite.column_text(m_statement, column));
            const int length = m_sqlite.column_bytes(m_statement, column);
            return length == 0 ? QString(QLatin1String("")) : QString::fromUtf8(bytes, length);
        }
        }
    }

private:
    int bind(int position, const QVariant& value)
    {
        if (value.isNull()) {
            return m_sqlite.bind_null(m_statement, position);
        }
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return m_sqlite.bind_int64(m_statement, position, value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return m_sqlite.bind_double(m_statement, position, value.toDouble());
        case QMetaType::QString:
            return bindText(position, *static_cast<const QString*>(value.constData()));
        case QMetaType::QByteArray: {
            const auto* bytes = static_cast<const QByteArray*>(value.constData());
            return bytes->isNull() ? m_sqlite.bind_null(m_statement, position)
                                   : m_sqlite.bind_blob(m_statement, position, bytes->constData(), int(bytes->size()),
                                                        SQLITE_STATIC);
        }
        default:
            throw AppError(ErrorNumber::ProviderFailure,
                           QStringLiteral("A value of type %1 cannot be bound.").arg(QLatin1String(value.typeName())));
        }
    }

    // A text is stored in the file's encoding, UTF-8: encoded here, where it is quicker than the
    // database's own encoding of UTF-16. A text with an unpaired surrogate is left to the database,
    // which stores it as the driver's binding does.
    int bindText(int position, const QString& text)
    {
        if (text.isNull()) {
            return m_sqlite.bind_null(m_statement, position);
        }
        if (m_encoded.size() < std::size_t(position)) {
            m_encoded.resize(position);
        }
        QByteArray& encoded = m_encoded[position - 1];
        encoded.resize(m_encoder.requiredSpace(text.size()));
        const qsizetype length = m_encoder.appendToBuffer(encoded.data(), text) - encoded.data();
        if (m_encoder.hasError()) {
            // An unpaired surrogate: the encoder, which keeps no state between texts, is ready for the next.
            m_encoder.resetState();
            return m_sqlite.bind_text16(m_statement, position, text.utf16(), int(text.size() * sizeof(char16_t)),
                                        SQLITE_STATIC);
        }
        return m_sqlite.bind_text(m_statement, position, encoded.constData(), int(length), SQLITE_STATIC);
    }

    AppError failure(const QString& what) const
    {
        const int code = m_sqlite.extended_errcode(m_handle);
        return Database::toAppError(QSqlError(what, QString::fromUtf8(m_sqlite.errmsg(m_handle)),
                                              QSqlError::StatementError, QString::number(code)),
                                    m_db);
    }

    const SqliteLibrary::Functions& m_sqlite = SqliteLibrary::functions();
    sqlite3* m_handle;
    QSqlDatabase m_db;
    sqlite3_stmt* m_statement = nullptr;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    std::vector<QByteArray> m_encoded; // each bound text's, by position, until the statement has run
};

Prepared::Prepared(const QString& sql, const QSqlDatabase& db)
{
    if (!db.isOpen()) {
        throw AppError(ErrorNumber::ConnectionClosed,
                       QStringLiteral("Operation is not allowed when the object is closed."));
    }
    Database::refuseWritesWhenDamaged(db);
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("A statement run many times needs a connection to a database file."));
    }
    m_native = std::make_unique<Native>(*static_cast<sqlite3* const*>(handle.constData()), sql, db);
}

Prepared::~Prepared() = default;

Prepared::Prepared(Prepared&&) noexcept = default;

void Prepared::run(const QVariantList& values)
{
    m_native->run(values);
}

Rows::Rows(const QString& sql, const QVariantList& values, const QSqlDatabase& db)
    : m_values(values), m_statement(sql, db)
{
    m_statement.m_native->begin(m_values);
}

bool Rows::next()
{
    return m_statement.m_native->step();
}

QString Rows::text(int column) const
{
    return m_statement.m_native->text(column);
}

QVariant Rows::value(int column) const
{
    return m_statement.m_native->value(column);
}

int Rows::columnOf(const QString& name) const
{
    return m_statement.m_native->columnOf(name);
}

namespace {

// The rows of each of RowInserts' statements.
constexpr qsizetype kInsertedRows = 32;

QString insertOf(const QString& table, const QStringList& columns, qsizetype rows)
{
    const QString row = QLatin1Char('(') + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                        QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table, columns.join(QStringLiteral(", ")), QStringList(rows, row).join(QStringLiteral(", ")));
}

} // namespace

RowInserts::RowInserts(const QString& table, const QStringList& columns, const QSqlDatabase& db)
    : m_columns(columns.size()), m_many(insertOf(table, columns, kInsertedRows), db),
      m_one(insertOf(table, columns, 1), db)
{
    m_held.reserve(kInsertedRows * m_columns);
}

RowInserts::~RowInserts() = default;

void RowInserts::add(std::initializer_list<QVariant> row)
{
    Q_ASSERT(qsizetype(row.size()) == m_columns);
    for (const QVariant& value : row) {
        m_held.append(value);
    }
    if (m_held.size() == kInsertedRows * m_columns) {
        m_many.run(m_held);
        m_held.clear();
    }
}

void RowInserts::finish()
{
    for (qsizetype at = 0; at < m_held.size(); at += m_columns) {
        m_one.run(m_held.mid(at, m_columns));
    }
    m_held.clear();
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

// A connection serves the thread that opened it, so each thread keeps the states of its own.
TransactionState& transactionState(const QSqlDatabase& db)
{
    thread_local QHash<QString, TransactionState> states;
    return states[db.connectionName()];
}
} // namespace

Transaction::Transaction(const QSqlDatabase& db) : m_db(db)
{
    TransactionState& state = transactionState(m_db);
    if (state.depth == 0) {
        if (const QString file = m_db.databaseName(); DatabaseDamage::marked(file)) {
            throw DatabaseDamage::damaged(file);
        }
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
