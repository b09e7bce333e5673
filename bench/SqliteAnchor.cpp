/*
 * Runs SQL straight through SQLite's C API on a connection of its own, so that the same statements
 * can be timed without Qt's SQL classes. Statement texts pass through one cache of prepared
 * statements; a run takes its statement from there, binds the values, steps it, adds what it reads
 * to a running total, then resets it for the next run. Reads, transactions and refills share that
 * path, while a replay stops each statement at the row where the recorded run stopped. A failed
 * open, prepare or step prints SQLite's message and ends the process, so callers have no error to
 * handle.
 */
#include "SqliteAnchor.h"

#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace Korvane::Bench {
namespace {

// std::exit does not unwind the stack, so a local anchor is not destroyed and a transaction begun
// before the failure is not committed.
[[noreturn]] void fail(sqlite3* db, const char* what)
{
    // sqlite3_open_v2 leaves a null handle when it cannot allocate one, and then there is no
    // connection to ask for a message.
    std::fprintf(stderr, "SQLite anchor: %s: %s\n", what, db ? sqlite3_errmsg(db) : "no connection");
    std::exit(1);
}

// Chooses the stored type from the variant's type, since SQLite compares and stores an integer and
// its text differently. The index counts from 1, as SQLite's parameters do.
void bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local array is gone by
        // the time the statement is stepped.
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    // A variant without a type comes here and is bound as NULL; other types go in as their text, a
    // QDate as its ISO form.
    default:
        if (value.isNull()) {
            sqlite3_bind_null(statement, index);
        } else {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        break;
    }
}

} // namespace

// The settings below hold for one connection only, so this one has to make them itself. A negative
// cache size counts KiB, so -16384 is 16 MiB; the journal limit counts bytes, 4 MiB.
SqliteAnchor::SqliteAnchor(const QString& databasePath)
{
    // Without SQLITE_OPEN_CREATE a wrong path fails here instead of yielding a new, empty
    // database.
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        fail(m_db, "open");
    }
    // Waits up to five seconds for another connection's lock; without it a busy database would
    // fail the step at once and end the process.
    sqlite3_busy_timeout(m_db, 5000);
    // As the program's connection has it.
    sqlite3_exec(m_db,
                 "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA trusted_schema = OFF; "
                 "PRAGMA cache_size = -16384; PRAGMA journal_size_limit = 4194304",
                 nullptr, nullptr, nullptr);
}

SqliteAnchor::~SqliteAnchor()
{
    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    for (auto& [sql, statement] : m_statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(m_db);
}

// The map owns the statement and finds it by its exact text. The same text gives the same
// statement, so a run must be over and reset before that text is run again.
sqlite3_stmt* SqliteAnchor::prepared(const QString& sql)
{
    const std::string text = sql.toStdString();
    const auto known = m_statements.find(text);
    if (known != m_statements.end()) {
        return known->second;
    }
    sqlite3_stmt* statement = nullptr;
    // With no tail pointer passed, only the first statement in the text is compiled, so each text
    // should hold just one.
    if (sqlite3_prepare_v2(m_db, text.c_str(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
        fail(m_db, "prepare");
    }
    m_statements.emplace(text, statement);
    return statement;
}

// The value at place 0 goes to parameter 1, and so on. Parameters past the end of the list stay
// NULL, because earlier runs clear their bindings.
void SqliteAnchor::bindAll(sqlite3_stmt* statement, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        bind(statement, i + 1, values.at(i));
    }
}

void SqliteAnchor::readColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        m_read += sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        m_read += static_cast<long long>(sqlite3_column_double(statement, column));
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        // Asks for both the length and the pointer, so the content itself is fetched: 'Ann' adds 3
        // + 1 = 4.
        m_read += sqlite3_column_bytes(statement, column) + (sqlite3_column_text(statement, column) != nullptr);
        break;
    default:
        break;
    }
}

void SqliteAnchor::readRow(sqlite3_stmt* statement, int columns)
{
    for (int c = 0; c < columns; ++c) {
        readColumn(statement, c);
    }
}

// Takes the result of the last step; a row still waiting counts as a failure too. The reset lets
// the cached statement be bound again, and as it keeps the old values, they are cleared
// separately.
void SqliteAnchor::finish(sqlite3_stmt* statement, int step)
{
    if (step != SQLITE_DONE) {
        fail(m_db, "step");
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// A statement without rows is done at its first step and returns 0, which is why BEGIN and COMMIT
// can run through here as well.
long long SqliteAnchor::readAll(const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* statement = prepared(sql);
    bindAll(statement, values);
    const int columns = sqlite3_column_count(statement);
    long long rows = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        readRow(statement, columns);
        ++rows;
    }
    finish(statement, step);
    return rows;
}

// Returns the count of all rows, not of runs: keys a, a, b, a are three runs, so three rows are
// read in full and 4 is returned.
long long SqliteAnchor::readRuns(const QString& sql, const QVariantList& values, int key)
{
    sqlite3_stmt* statement = prepared(sql);
    bindAll(statement, values);
    const int columns = sqlite3_column_count(statement);
    long long rows = 0;
    std::string last;
    bool first = true;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, key));
        // Copied because SQLite's pointer lasts only until the next step. A NULL key counts as an
        // empty one.
        const std::string value = text ? text : "";
        // The flag makes the first row start a run even if its key is empty, as `last` is at the
        // start.
        if (first || value != last) {
            readRow(statement, columns);
            last = value;
            first = false;
        }
        ++rows;
    }
    finish(statement, step);
    return rows;
}

long long SqliteAnchor::readAllOf(const QSqlQuery& query)
{
    return readAll(query.lastQuery(), query.boundValues());
}

void SqliteAnchor::writeInOne(const QList<std::pair<QString, QVariantList>>& statements)
{
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
    // midway through the statements.
    readAll(QStringLiteral("BEGIN IMMEDIATE"));
    for (const auto& [sql, values] : statements) {
        readAll(sql, values);
    }
    readAll(QStringLiteral("COMMIT"));
}

TableRows SqliteAnchor::rowsOf(const QString& table)
{
    TableRows read{table, {}, {}};
    // A table name cannot be bound, so it becomes part of the text and must be valid there
    // unquoted. The table needs a rowid to be ordered by.
    sqlite3_stmt* statement = prepared(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        read.columns << QString::fromUtf8(sqlite3_column_name(statement, column));
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                row << QVariant(qlonglong(sqlite3_column_int64(statement, column)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(statement, column));
                break;
            case SQLITE_TEXT:
                row << QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                                  sqlite3_column_bytes(statement, column)));
                break;
            case SQLITE_BLOB:
                row << QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                           sqlite3_column_bytes(statement, column)));
                break;
            default:
                // An untyped variant, which bind turns back into NULL when the rows are refilled.
                row << QVariant();
                break;
            }
        }
        read.rows.push_back(std::move(row));
    }
    finish(statement, step);
    return read;
}

// Foreign keys are enforced on this connection, so the order of the tables can decide whether a
// delete or an insert is accepted.
void SqliteAnchor::refillInOne(const std::vector<TableRows>& tables)
{
    readAll(QStringLiteral("BEGIN IMMEDIATE"));
    for (const TableRows& table : tables) {
        readAll(QStringLiteral("DELETE FROM %1").arg(table.table));
        QStringList places;
        for (qsizetype column = 0; column < table.columns.size(); ++column) {
            places << QStringLiteral("?");
        }
        // Columns a and b give "(a, b) VALUES (?, ?)", so each row must hold its values in the
        // order of the columns.
        sqlite3_stmt* insert = prepared(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table.table, table.columns.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))));
        for (const QVariantList& row : table.rows) {
            bindAll(insert, row);
            finish(insert, sqlite3_step(insert));
        }
    }
    readAll(QStringLiteral("COMMIT"));
}

// With 3 recorded rows it steps and reads three times and takes no fourth step; with 0 it still
// steps once, which is what runs a write.
void SqliteAnchor::replay(const RanStatements& statements)
{
    for (const RanStatement& ran : statements) {
        sqlite3_stmt* statement = prepared(ran.sql);
        bindAll(statement, ran.values);
        const int columns = sqlite3_column_count(statement);
        int step = sqlite3_step(statement);
        for (long long row = 1; row <= ran.rows && step == SQLITE_ROW; ++row) {
            readRow(statement, columns);
            if (row < ran.rows) {
                step = sqlite3_step(statement);
            }
        }
        // Stopping on a row is a normal end here, so finish, which accepts only SQLITE_DONE,
        // cannot be used.
        if (step != SQLITE_ROW && step != SQLITE_DONE) {
            std::fprintf(stderr, "SQLite anchor: %s\n", ran.expanded.constData());
            fail(m_db, "step");
        }
        // Also ends the read of a statement left on a row, which would otherwise stay open.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
}

// Only binds and never steps, so the database is left as it was and no reset is needed.
void SqliteAnchor::check(const RanStatements& statements)
{
    for (const RanStatement& ran : statements) {
        sqlite3_stmt* statement = prepared(ran.sql);
        bindAll(statement, ran.values);
        char* expanded = sqlite3_expanded_sql(statement);
        // A null text, which SQLite gives when it cannot build the expansion, counts as a
        // difference.
        const bool same = expanded != nullptr && ran.expanded == expanded;
        sqlite3_free(expanded);
        sqlite3_clear_bindings(statement);
        if (!same) {
            std::fprintf(stderr, "SQLite anchor: the values of a statement were not read back: %s\n",
                         ran.expanded.constData());
            std::exit(1);
        }
    }
}

} // namespace Korvane::Bench
