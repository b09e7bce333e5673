#include "Schema.h"

#include "AppError.h"
#include "Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <map>

namespace Korvane::Schema {
namespace {

QString resourceText(const QString& name)
{
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The changes that bring a database of version N-1 to N, oldest first. Version 1 is the initial
// schema itself; each later change is a script in data/migrations named after its version.
QStringList migrationScripts()
{
    QStringList scripts;
    for (int version = 2;; ++version) {
        const QString script = resourceText(QStringLiteral("migrations/%1.sql").arg(version, 3, 10, QLatin1Char('0')));
        if (script.isEmpty()) {
            break;
        }
        scripts << script;
    }
    return scripts;
}

int userVersion(const QSqlDatabase& db)
{
    return Sql::scalar(QStringLiteral("PRAGMA user_version"), {}, db).toInt();
}

void setUserVersion(const QSqlDatabase& db, int version)
{
    // A pragma takes no bound value; the version is a number of our own.
    Sql::exec(QStringLiteral("PRAGMA user_version = %1").arg(version), {}, db);
}

// Table -> its columns and the indexes on it, as text that can be compared.
std::map<QString, QStringList> describe(const QSqlDatabase& db)
{
    std::map<QString, QStringList> shape;
    QSqlQuery tables =
        Sql::exec(QStringLiteral(
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"),
                  {}, db);
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QStringList& items = shape[table];
        QSqlQuery columns = Sql::exec(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {table}, db);
        while (columns.next()) {
            items << QStringLiteral("column %1 %2%3")
                         .arg(columns.value(0).toString(), columns.value(1).toString(),
                              columns.value(2).toInt() > 0 ? QStringLiteral(" primary key") : QString());
        }
        QSqlQuery indexes =
            Sql::exec(QStringLiteral("SELECT il.name, group_concat(ii.name, ',') FROM pragma_index_list(?) AS il, "
                                     "pragma_index_info(il.name) AS ii WHERE il.origin = 'c' GROUP BY il.name"),
                      {table}, db);
        while (indexes.next()) {
            items << QStringLiteral("index %1(%2)").arg(indexes.value(0).toString(), indexes.value(1).toString());
        }
    }
    return shape;
}

} // namespace

int currentVersion()
{
    return 1 + static_cast<int>(migrationScripts().size());
}

QString schemaScript()
{
    return resourceText(QStringLiteral("schema.sql"));
}

QString templateScript()
{
    return resourceText(QStringLiteral("templates.sql"));
}

void create(const QString& path)
{
    if (QFileInfo::exists(path)) {
        throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("The file '%1' already exists.").arg(path));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString partial = path + QStringLiteral(".new");
    QFile::remove(partial);
    const QString name = QStringLiteral("korvane-create-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(partial);
        try {
            if (!db.open()) {
                throw Database::toAppError(db.lastError());
            }
            Sql::exec(QStringLiteral("BEGIN"), {}, db);
            Sql::execScript(schemaScript(), db);
            for (const QString& script : migrationScripts()) {
                Sql::execScript(script, db);
            }
            Sql::execScript(templateScript(), db);
            setUserVersion(db, currentVersion());
            Sql::exec(QStringLiteral("COMMIT"), {}, db);
            db.close();
        } catch (...) {
            db.close();
            QSqlDatabase::removeDatabase(name);
            QFile::remove(partial);
            throw;
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("Could not create '%1'.").arg(path));
    }
}

void prepare(const QSqlDatabase& db)
{
    const int version = userVersion(db);
    const int known = currentVersion();
    if (version <= 0) {
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("'%1' is not a Korvane database.").arg(db.databaseName()));
    }
    if (version > known) {
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("The database '%1' was written by a newer version of Korvane (database version "
                                      "%2; this program knows versions up to %3). It has been left untouched.")
                           .arg(db.databaseName())
                           .arg(version)
                           .arg(known));
    }
    if (version == known) {
        return;
    }
    const QString backup = db.databaseName() + QStringLiteral(".v%1.bak").arg(version);
    QFile::remove(backup);
    Sql::exec(QStringLiteral("VACUUM INTO ?"), {backup}, db);
    const QStringList scripts = migrationScripts();
    for (int v = version + 1; v <= known; ++v) {
        Transaction transaction(db);
        Sql::execScript(scripts.at(v - 2), db);
        setUserVersion(db, v);
        transaction.commit();
    }
}

QStringList differences(const QSqlDatabase& db)
{
    const QString name = QStringLiteral("korvane-reference-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::map<QString, QStringList> expected;
    {
        QSqlDatabase reference = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reference.setDatabaseName(QStringLiteral(":memory:"));
        reference.open();
        Sql::execScript(schemaScript(), reference);
        for (const QString& script : migrationScripts()) {
            Sql::execScript(script, reference);
        }
        expected = describe(reference);
        reference.close();
    }
    QSqlDatabase::removeDatabase(name);

    QStringList found;
    const std::map<QString, QStringList> actual = describe(db);
    for (const auto& [table, items] : expected) {
        const auto it = actual.find(table);
        if (it == actual.end()) {
            found << QStringLiteral("missing table %1").arg(table);
            continue;
        }
        for (const QString& item : items) {
            if (!it->second.contains(item)) {
                found << QStringLiteral("%1: missing %2").arg(table, item);
            }
        }
        for (const QString& item : it->second) {
            if (!items.contains(item)) {
                found << QStringLiteral("%1: unexpected %2").arg(table, item);
            }
        }
    }
    for (const auto& [table, items] : actual) {
        if (expected.find(table) == expected.end()) {
            found << QStringLiteral("unexpected table %1").arg(table);
        }
    }
    const int version = userVersion(db);
    if (version != currentVersion()) {
        found << QStringLiteral("version %1, expected %2").arg(version).arg(currentVersion());
    }
    return found;
}

} // namespace Korvane::Schema
