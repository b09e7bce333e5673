#pragma once

#include "RanStatements.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class QSqlQuery;

namespace Korvane::Bench {

// A table's rows as they are stored: the names of its columns, and each row's values in their stored types.
struct TableRows
{
    QString table;
    QStringList columns;
    std::vector<QVariantList> rows;
};

// The bare work of a benchmark done by SQLite's own C API, the anchor its figures are judged against:
// a connection of its own to the database file, each statement prepared once, then bound, stepped to its end and every
// column of every row read in its stored type, as the program's driver reads them.
class SqliteAnchor
{
public:
    explicit SqliteAnchor(const QString& databasePath);
    ~SqliteAnchor();
    SqliteAnchor(const SqliteAnchor&) = delete;
    SqliteAnchor& operator=(const SqliteAnchor&) = delete;

    // Runs the statement with the values bound in order; returns the rows read.
    long long readAll(const QString& sql, const QVariantList& values = {});
    // Runs the statement as a listing of one line for each run of rows of the same value in `key`
    // reads it: that column of every row, and every column of the first row of each run.
    long long readRuns(const QString& sql, const QVariantList& values, int key);
    // Runs the statement a query of the program's ran, with the values it bound.
    long long readAllOf(const QSqlQuery& query);
    // Runs the statements, each with its values, in one write transaction (BEGIN IMMEDIATE ... COMMIT), as the
    // program's transaction does.
    void writeInOne(const QList<std::pair<QString, QVariantList>>& statements);
    // Every row of the table, in the order of its rows.
    TableRows rowsOf(const QString& table);
    // Empties each table and writes its rows into it, each table's one INSERT prepared once, all in one write
    // transaction (BEGIN IMMEDIATE ... COMMIT).
    void refillInOne(const std::vector<TableRows>& tables);
    // Runs the statements the program ran, each with its values and stepped as far as the program stepped it
    // (reading every column of each row), in their order: the program's own work, transactions and all.
    void replay(const RanStatements& statements);
    // Fails unless each statement, bound here with the values read back, reads as SQLite wrote it out for the
    // program: nothing was lost in reading the values back.
    void check(const RanStatements& statements);

private:
    sqlite3_stmt* prepared(const QString& sql);
    void bindAll(sqlite3_stmt* statement, const QVariantList& values);
    void readColumn(sqlite3_stmt* statement, int column);
    void finish(sqlite3_stmt* statement, int step);
    void readRow(sqlite3_stmt* statement, int columns);

    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*> m_statements;
    long long m_read = 0; // what the values read add up to, so that no read is left out as unused
};

} // namespace Korvane::Bench
