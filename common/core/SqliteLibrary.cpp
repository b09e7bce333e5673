/*
 * Looks up SQLite's functions by name at run time and creates Qt connections with SQLite
 * configured beforehand. addConnection() has Qt create the driver, then runs setUp(), which
 * reaches the library through functions() and bind(). Setup and binding each sit in a
 * function-local static, so they run once even with several threads calling, and are tried again
 * at the next call if they threw.
 */
#include "SqliteLibrary.h"

#include "AppError.h"
#include "WalIndexRoom.h"

#include <QSqlDatabase>

#include <dlfcn.h>

namespace Korvane::SqliteLibrary {
namespace {

// The library Qt's SQLite driver links to.
constexpr const char* kLibrary = "libsqlite3.so.0";

Functions bind()
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so the driver's
    // copy is preferred. The handle is never closed, as the bound pointers need the library to
    // stay loaded.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        library = dlopen(kLibrary, RTLD_NOW);
    }
    if (library == nullptr) {
        throw AppError(ErrorNumber::ComponentsMissing,
                       QStringLiteral("The SQLite library (%1) is not installed.").arg(QLatin1String(kLibrary)));
    }
    bool complete = true;
    // Takes the pointer type from the field it fills. Failures add up in `complete`, so a missing
    // function is reported below instead of being called as null later.
    const auto take = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        complete = complete && function != nullptr;
    };
    Functions bound{};
    take(bound.config, "sqlite3_config");
    take(bound.vfs_find, "sqlite3_vfs_find");
    take(bound.vfs_register, "sqlite3_vfs_register");
    take(bound.prepare_v2, "sqlite3_prepare_v2");
    take(bound.finalize, "sqlite3_finalize");
    take(bound.reset, "sqlite3_reset");
    take(bound.step, "sqlite3_step");
    take(bound.column_count, "sqlite3_column_count");
    take(bound.column_name, "sqlite3_column_name");
    take(bound.column_type, "sqlite3_column_type");
    take(bound.column_int64, "sqlite3_column_int64");
    take(bound.column_double, "sqlite3_column_double");
    take(bound.column_blob, "sqlite3_column_blob");
    take(bound.column_text, "sqlite3_column_text");
    take(bound.column_bytes, "sqlite3_column_bytes");
    take(bound.bind_null, "sqlite3_bind_null");
    take(bound.bind_int64, "sqlite3_bind_int64");
    take(bound.bind_double, "sqlite3_bind_double");
    take(bound.bind_blob, "sqlite3_bind_blob");
    take(bound.bind_text, "sqlite3_bind_text");
    take(bound.bind_text16, "sqlite3_bind_text16");
    take(bound.extended_errcode, "sqlite3_extended_errcode");
    take(bound.errmsg, "sqlite3_errmsg");
    if (!complete) {
        throw AppError(
            ErrorNumber::ComponentsMissing,
            QStringLiteral("The SQLite library (%1) lacks functions Korvane needs.").arg(QLatin1String(kLibrary)));
    }
    return bound;
}

// SQLite as the program runs it, set up once, before the first connection opens: the memory count
// can only be switched off before SQLite begins, which looking up the file layers does.
void setUp()
{
    [[maybe_unused]] static const bool done = [] {
        functions().config(SQLITE_CONFIG_MEMSTATUS, 0);
        WalIndexRoom::install();
        return true;
    }();
}

} // namespace

QSqlDatabase addConnection(const QString& name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // addDatabase() only creates the connection, so setup still comes before its opening. Without
    // a driver it is skipped, and the caller gets the invalid connection.
    if (db.isValid()) {
        setUp();
    }
    return db;
}

const Functions& functions()
{
    static const Functions bound = bind();
    return bound;
}

} // namespace Korvane::SqliteLibrary
