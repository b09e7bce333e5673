#pragma once

#include <sqlite3.h>

class QSqlDatabase;
class QString;

// SQLite's own functions that the data layer calls beside Qt's driver (the statements it runs many
// times, and the file layer of the write-ahead log's index), taken from the SQLite library that Qt's
// SQLite driver loads. The program names no SQLite library of its own, so that SQLite is loaded with
// the driver when the first connection is made (at start, on the start-up thread beside the login
// window) instead of before the program begins.
namespace Korvane::SqliteLibrary {

struct Functions
{
    decltype(&::sqlite3_config) config;
    decltype(&::sqlite3_vfs_find) vfs_find;
    decltype(&::sqlite3_vfs_register) vfs_register;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_reset) reset;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_column_count) column_count;
    decltype(&::sqlite3_column_name) column_name;
    decltype(&::sqlite3_column_type) column_type;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_column_double) column_double;
    decltype(&::sqlite3_column_blob) column_blob;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_bind_null) bind_null;
    decltype(&::sqlite3_bind_int64) bind_int64;
    decltype(&::sqlite3_bind_double) bind_double;
    decltype(&::sqlite3_bind_blob) bind_blob;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_bind_text16) bind_text16;
    decltype(&::sqlite3_extended_errcode) extended_errcode;
    decltype(&::sqlite3_errmsg) errmsg;
};

// A connection of Qt's SQLite driver named `name` (as QSqlDatabase::addDatabase makes it), not yet
// open. Before the program's first connection opens, SQLite is set up as the program runs it: the
// count of the memory it holds is off (every allocation of every connection would take its lock) and
// the write-ahead log index's file layer (WalIndexRoom) is SQLite's default. Invalid where the driver
// is not installed.
QSqlDatabase addConnection(const QString& name);

// The functions, bound once from the SQLite library in the process (the driver's; loaded here where
// no driver has loaded it yet). Throws AppError where there is none.
const Functions& functions();

} // namespace Korvane::SqliteLibrary
