#pragma once

#include "AppError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>

namespace Korvane {

// The deliverable's one connection to the local database file, and the helpers every query goes
// through: values are always bound, failures always arrive as AppError.
namespace Database {

// How long a connection waits for another's lock on the file before it gives up, in milliseconds.
constexpr int kBusyTimeout = 5000;

// The name of this deliverable's connection.
QString connectionName();

// The shared connection (gcnnDatabase); invalid until open() succeeded.
QSqlDatabase connection();

// Opens an existing database file under the given connection name (the shared one by default):
// full synchronous writes, foreign keys, a busy timeout, and no function of consequence run from the
// file's own schema. A missing file, a folder or a link to nothing in its place, and a file or folder
// the program may not write are reported in words naming them, and nothing is made beside them.
// Opening writes nothing to the file.
QSqlDatabase open(const QString& path, const QString& name = connectionName());
// Switches the file to the write-ahead log (kept in the file): for a file known to be ours.
void useWriteAheadLog(const QSqlDatabase& db);
// Closes the connection of the name, once the checkpoints begun beside the program's work on its file
// are done and the kept connections (KeptConnection) to its file have ended.
void close(const QString& name = connectionName());
// Closes every connection the program (this process) has to the file, whichever deliverable opened
// it, as close() closes one: before the file is replaced or removed under them. Returns the names of
// the connections closed that a deliverable named (not the threads' own), so that they can be opened
// again when the file stays.
QStringList closeEvery(const QString& path);
// Copies the pages the write-ahead log of the file holds into the file, on a thread and connection of
// their own, while the caller goes on: after a commit that left the checkpoint to later. A checkpoint
// that cannot be made now is left to the next; close() waits for every one begun on its file, and a process that
// ends without closing it waits for those still running before Qt SQL's own globals go.
void checkpointBeside(const QString& path);
// Waits for the checkpoints begun beside the program's work on the file.
void waitForCheckpoints(const QString& path);

// A connection of its own to a database file, for a thread that works beside the one of the shared
// connection: opened as open() opens it, by the thread that uses it, and closed when it goes.
class ThreadConnection
{
public:
    explicit ThreadConnection(const QString& path);
    ~ThreadConnection();
    ThreadConnection(const ThreadConnection&) = delete;
    ThreadConnection& operator=(const ThreadConnection&) = delete;

    const QSqlDatabase& db() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// The failure as the program tells it; a refusal of the disk or a busy database in words of its own,
// naming the folder of the connection's file. A file SQLite finds damaged is told as damaged
// (DatabaseDamage), and every connection to it only reads from then on; a database full because a
// table can number no further record is told as that (RecordCounters), not as a full disk.
AppError toAppError(const QSqlError& error, const QSqlDatabase& db = {});
// Makes a connection to a file found damaged one that only reads; nothing for any other.
void refuseWritesWhenDamaged(const QSqlDatabase& db);

} // namespace Database

namespace Sql {

// A statement's rows as Qt's query reads them, but for one rule every reading of rows keeps: a row that
// cannot be read fails as the statement would have (an AppError told for the connection's file, a damaged
// file as damaged), where Qt's next() would end the rows as though there were no more. A list is read
// whole, or not at all; never cut short at a damaged page as if complete.
class Query : private QSqlQuery
{
public:
    // A query on the connection, for prepare() and runs with values bound one by one.
    explicit Query(const QSqlDatabase& db);
    Query(Query&&) noexcept = default;
    Query& operator=(Query&&) noexcept = default;

    // Steps to the next row; false after the last. Throws AppError when the next row cannot be read.
    bool next();

    using QSqlQuery::addBindValue;
    using QSqlQuery::bindValue;
    using QSqlQuery::finish;
    using QSqlQuery::isActive;
    using QSqlQuery::isNull;
    using QSqlQuery::lastInsertId;
    using QSqlQuery::numRowsAffected;
    using QSqlQuery::record;
    using QSqlQuery::value;

    // The query as Qt holds it, for its statement and bound values; it cannot be stepped.
    const QSqlQuery& statement() const { return *this; }

private:
    friend Query exec(const QString&, const QVariantList&, const QSqlDatabase&);
    friend void prepare(Query&, const QString&, const QSqlDatabase&);
    friend void run(Query&, const QSqlDatabase&);

    QSqlDatabase m_db;
};

// Runs a statement with bound values and returns the query positioned before its first row.
Query exec(const QString& sql, const QVariantList& values = {}, const QSqlDatabase& db = Database::connection());
// Prepares a query made on the connection, for runs with values bound to it one by one; and runs it.
// Failures arrive as AppError, told for the connection's file (Database::toAppError).
void prepare(Query& query, const QString& sql, const QSqlDatabase& db);
void run(Query& query, const QSqlDatabase& db);
// The first column of the first row, or an invalid value when there is no row.
QVariant scalar(const QString& sql, const QVariantList& values = {}, const QSqlDatabase& db = Database::connection());
// Runs several statements of a script, separated by semicolons at the ends of lines.
void execScript(const QString& script, const QSqlDatabase& db);
// What refill() does when its statement copies no row.
enum class WhenNoneCopied
{
    KeepRows, // the table keeps what it held
    Empty,    // the table is left empty
};

// Empties the table and fills it by the INSERT ... SELECT statement, in one transaction. Returns
// the number of rows copied.
qint64 refill(const QString& table, const QString& insertSelect, const QVariantList& values = {},
              const QSqlDatabase& db = Database::connection(), WhenNoneCopied none = WhenNoneCopied::KeepRows);

// Makes the table `copy` (a name that may begin with its database's, as "temp.X") like the file's table
// `table`, empty, from the table's own definition: the same columns, types, collations, defaults and
// key, so that an INSERT of every column of one into the other copies each row whole. Nothing is done
// when `copy` exists.
void createLike(const QString& table, const QString& copy, const QSqlDatabase& db = Database::connection());

// Gives the connection a work table of its own in place of the file's table of the name: an empty table
// made like it, in the connection's temporary database, which the name then means on the connection.
// What the connection fills and reads there no other connection sees or empties, so that two instances,
// or two users, making the same report at once each read their own rows. Once made, it is kept until the
// connection closes.
void ownWorkTable(const QString& table, const QSqlDatabase& db = Database::connection());

// A statement prepared once and run with many rows of bound values (inserts of rows built in memory):
// SQLite's own statement on the connection, its values bound as the driver binds them (a null text or
// an invalid value as NULL, whole numbers and booleans as integers, a text as it stands), without the
// driver's work for each value.
class Prepared
{
public:
    Prepared(const QString& sql, const QSqlDatabase& db = Database::connection());
    ~Prepared();
    Prepared(Prepared&&) noexcept;
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    void run(const QVariantList& values);

private:
    friend class Rows;
    class Native;

    std::unique_ptr<Native> m_native;
};

// The rows of a SELECT, read one at a time straight from SQLite's own statement: for long lists,
// without the driver's copy of every value of each row.
class Rows
{
public:
    Rows(const QString& sql, const QVariantList& values, const QSqlDatabase& db = Database::connection());
    Rows(Rows&&) noexcept = default;

    // Steps to the next row; false after the last.
    bool next();
    // The column's value as a text, as the driver's value of it reads as one: a null as a null text, a
    // whole number and a decimal as QVariant writes them.
    QString text(int column) const;
    // The column's value as the driver gives it: a whole number, a decimal, a text or bytes; a null as a
    // null (of a text).
    QVariant value(int column) const;
    // The place of the column of the name among the statement's, its case ignored as a record's
    // indexOf() ignores it; -1 for none.
    int columnOf(const QString& name) const;

private:
    QVariantList m_values; // bound in place: kept while the rows are read, where they are when moved
    Prepared m_statement;
};

// Inserts many rows built in memory into the columns of a table, a number of rows to a statement: for
// thousands of rows, quicker than a statement each. finish() inserts the rows still held; what is left
// unfinished is not inserted.
class RowInserts
{
public:
    RowInserts(const QString& table, const QStringList& columns, const QSqlDatabase& db = Database::connection());
    ~RowInserts();
    RowInserts(const RowInserts&) = delete;
    RowInserts& operator=(const RowInserts&) = delete;

    // A row's values, one for each column in their order.
    void add(std::initializer_list<QVariant> row);
    void finish();

private:
    const qsizetype m_columns;
    Prepared m_many; // a statement of many rows
    Prepared m_one;
    QVariantList m_held;
};

} // namespace Sql

// A database transaction. The outermost scope begins it (BEGIN IMMEDIATE) and owns the commit;
// inner scopes join it. Leaving a scope without commit() rolls the whole transaction back.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase& db = Database::connection());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    QSqlDatabase m_db;
    bool m_outermost = false;
    bool m_done = false;
};

} // namespace Korvane
