#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Korvane::SchemaTable {

// One row of a database's schema table (sqlite_master) as stored: its kind ("table", "index", ...),
// its name, the table it belongs to and the statement that made it (none for the indexes SQLite
// makes itself: `hasStatement` false), in UTF-8.
struct Entry
{
    QByteArray type;
    QByteArray name;
    QByteArray table;
    QByteArray statement;
    bool hasStatement = true;
};

// Reads the schema table of an SQLite file straight from its pages, without opening it as a
// database: nothing is written to it or beside it, and SQLite parses none of its statements. For a
// file that holds its whole content (no log or journal beside it). Nothing when the pages cannot be
// read as the schema table of a UTF-8 database; it never reads outside the file.
std::optional<QList<Entry>> read(const QString& path);

// The digest of the entries, whatever their order: two schema tables with the same digest hold the
// same entries with the same statements.
QByteArray digest(QList<Entry> entries);

} // namespace Korvane::SchemaTable
