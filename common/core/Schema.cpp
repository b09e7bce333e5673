#include "Schema.h"

#include "AppError.h"
#include "Database.h"
#include "DatabaseDamage.h"
#include "DatabasePath.h"
#include "FreePages.h"
#include "OwnerOnly.h"
#include "SchemaTable.h"
#include "SqliteLibrary.h"
#include "WorkingCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QResource>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <map>
#include <optional>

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
const QStringList& migrationScripts()
{
    static const QStringList scripts = [] {
        QStringList found;
        for (int version = 2;; ++version) {
            const QString script =
                resourceText(QStringLiteral("migrations/%1.sql").arg(version, 3, 10, QLatin1Char('0')));
            if (script.isEmpty()) {
                break;
            }
            found << script;
        }
        return found;
    }();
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

using Shape = std::map<QString, QStringList>;

// Table -> its columns and the indexes on it, as text that can be compared.
Shape describe(const QSqlDatabase& db)
{
    Shape shape;
    const QString tables = QStringLiteral("sqlite_master AS m WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'");
    Sql::Query columns = Sql::exec(
        QStringLiteral(
            "SELECT m.name, c.name, c.type, c.pk FROM pragma_table_info(m.name) AS c, %1 ORDER BY m.name, c.cid")
            .arg(tables),
        {}, db);
    while (columns.next()) {
        shape[columns.value(0).toString()]
            << QStringLiteral("column %1 %2%3")
                   .arg(columns.value(1).toString(), columns.value(2).toString(),
                        columns.value(3).toInt() > 0 ? QStringLiteral(" primary key") : QString());
    }
    Sql::Query indexes = Sql::exec(
        QStringLiteral("SELECT m.name, il.name, group_concat(ii.name, ',') FROM pragma_index_list(m.name) AS "
                       "il, pragma_index_info(il.name) AS ii, %1 AND il.origin = 'c' GROUP BY m.name, il.name")
            .arg(tables),
        {}, db);
    while (indexes.next()) {
        shape[indexes.value(0).toString()]
            << QStringLiteral("index %1(%2)").arg(indexes.value(1).toString(), indexes.value(2).toString());
    }
    return shape;
}

// What a fresh database of a version holds: its tables' digest, the digest of its whole schema table,
// and the columns and indexes of each table.
struct Reference
{
    QByteArray digest;
    QByteArray schema;
    Shape shape;
    QList<SchemaTable::Entry> entries; // of a reference laid down in memory; of a recorded one once asked for
};

// The rows of the database's schema table, as SQLite reads them (its log taken into account).
QList<SchemaTable::Entry> entriesOf(const QSqlDatabase& db)
{
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"), {}, db);
    QList<SchemaTable::Entry> entries;
    while (rows.next()) {
        const QVariant statement = rows.value(3);
        entries.append({rows.value(0).toString().toUtf8(), rows.value(1).toString().toUtf8(),
                        rows.value(2).toString().toUtf8(), statement.toString().toUtf8(), !statement.isNull()});
    }
    return entries;
}

// A fresh database of the version, laid down in memory.
Reference buildReference(int version)
{
    const QString name = QStringLiteral("korvane-reference-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    Reference reference;
    {
        QSqlDatabase db = SqliteLibrary::addConnection(name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        Sql::execScript(schemaScript(), db);
        const QStringList& scripts = migrationScripts();
        for (int v = 2; v <= version; ++v) {
            Sql::execScript(scripts.at(v - 2), db);
        }
        reference = {tablesDigest(db), schemaDigest(db), describe(db), entriesOf(db)};
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return reference;
}

// The references of every version as text: a line "digest N HEX" and a line "schema N HEX" for
// each version N, first so that a digest is found without reading the rest; then for each version a
// line "version N" and a line "TABLE<tab>ITEM" for each column and index of each table.
const QString kVersionLine = QStringLiteral("version ");
const QString kDigestLine = QStringLiteral("digest ");
const QString kSchemaLine = QStringLiteral("schema ");
using DigestOf = QByteArray Reference::*;
const std::pair<QString, DigestOf> kDigestLines[] = {{kDigestLine, &Reference::digest},
                                                     {kSchemaLine, &Reference::schema}};

QString referencesText(const std::map<int, Reference>& references)
{
    QString text;
    for (const auto& [line, digest] : kDigestLines) {
        for (const auto& [version, reference] : references) {
            text += line + QString::number(version) + QLatin1Char(' ') + QString::fromLatin1(reference.*digest) +
                    QLatin1Char('\n');
        }
    }
    for (const auto& [version, reference] : references) {
        text += kVersionLine + QString::number(version) + QLatin1Char('\n');
        for (const auto& [table, items] : reference.shape) {
            for (const QString& item : items) {
                text += table + QLatin1Char('\t') + item + QLatin1Char('\n');
            }
        }
    }
    return text;
}

// The references in the text of referencesText(), by version.
std::map<int, Reference> parseReferences(const QString& text)
{
    std::map<int, Reference> references;
    Reference* current = nullptr;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (const qsizetype tab = line.indexOf(QLatin1Char('\t')); tab > 0 && current != nullptr) {
            current->shape[line.left(tab).toString()] << line.mid(tab + 1).toString();
        } else if (line.startsWith(kVersionLine)) {
            current = &references[line.mid(kVersionLine.size()).toInt()];
        } else {
            for (const auto& [start, digest] : kDigestLines) {
                if (line.startsWith(start)) {
                    const QList<QStringView> fields = line.mid(start.size()).split(QLatin1Char(' '));
                    references[fields.first().toInt()].*digest = fields.last().toLatin1();
                }
            }
        }
    }
    return references;
}

const QString kRecordedShapes = QStringLiteral(":/schema/schema-shapes.txt");

// The fresh databases of the versions as the build recorded them into the program, and those laid
// down in memory for the run of the program where the program holds no record of them.
struct References
{
    QMutex mutex;
    std::map<int, Reference> byVersion = parseReferences(recordedShapes());
};

// The reference of the version, laid down when the record has none; the caller holds the mutex.
Reference& foundOrBuilt(References& all, int version)
{
    auto found = all.byVersion.find(version);
    if (found == all.byVersion.end()) {
        found = all.byVersion.emplace(version, buildReference(version)).first;
    }
    return found->second;
}

References& references()
{
    static References all;
    return all;
}

// A fresh database of the version as the build recorded it into the program, or as laid down once
// for the run of the program when the program holds no record of it.
const Reference& reference(int version)
{
    References& all = references();
    const QMutexLocker lock(&all.mutex);
    return foundOrBuilt(all, version);
}

// The schema table of a fresh database of the version, laid down once for the run of the program when
// it is first needed (the record holds its digest only).
const QList<SchemaTable::Entry>& referenceEntries(int version)
{
    References& all = references();
    const QMutexLocker lock(&all.mutex);
    Reference& found = foundOrBuilt(all, version);
    if (found.entries.isEmpty()) {
        found.entries = buildReference(version).entries;
    }
    return found.entries;
}

// A digest of a fresh database of the version (of its tables, or of its whole schema table), read
// from the record's first lines without the rest of it (the build stores the record uncompressed, so
// it is read in place).
QByteArray referenceDigest(int version, const std::pair<QString, DigestOf>& kind)
{
    const QResource record(kRecordedShapes);
    if (record.isValid() && record.compressionAlgorithm() == QResource::NoCompression) {
        const QByteArrayView text(record.data(), record.size());
        const QByteArray line = (kind.first + QString::number(version) + QLatin1Char(' ')).toLatin1();
        qsizetype found = text.startsWith(line) ? 0 : text.indexOf(QByteArray('\n' + line));
        if (found >= 0) {
            found = text.indexOf(line, found) + line.size();
            const qsizetype end = text.indexOf('\n', found);
            return text.sliced(found, (end < 0 ? text.size() : end) - found).toByteArray();
        }
    }
    return reference(version).*kind.second;
}

quint32 bigEndian(const QByteArray& bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<quint8>(bytes.at(offset + i));
    }
    return value;
}

AppError refusal(const QString& path, const QString& why)
{
    return AppError(ErrorNumber::ProviderFailure, QStringLiteral("'%1' %2 It has been left untouched.").arg(path, why));
}

const QString kNotOurs = QStringLiteral("is not a Korvane database.");

// Refuses a file of a version this program does not know.
void checkVersion(const QString& path, int version)
{
    if (version <= 0) {
        throw refusal(path, kNotOurs);
    }
    if (version > currentVersion()) {
        throw refusal(path, QStringLiteral("was written by a newer version of Korvane (database version %1; this "
                                           "program knows versions up to %2).")
                                .arg(version)
                                .arg(currentVersion()));
    }
}

// The header of an SQLite file: its first 100 bytes. It tells the size of the file's pages, how many
// pages the file holds when it was last written whole, and the schema version.
struct FileHeader
{
    QByteArray bytes;
    qint64 fileSize = 0;

    bool isSqlite() const { return bytes.size() == 100 && bytes.startsWith(QByteArrayLiteral("SQLite format 3\0")); }
    qint64 pageSize() const
    {
        const quint32 size = bigEndian(bytes, 16, 2);
        return size == 1 ? 65536 : size;
    }
    // The page count is kept in the header only by writers that also stamp it as valid.
    qint64 pageCount() const
    {
        return bigEndian(bytes, 24, 4) == bigEndian(bytes, 92, 4) ? bigEndian(bytes, 28, 4) : 0;
    }
    bool whole() const
    {
        const qint64 page = pageSize();
        return page >= 512 && page <= 65536 && (page & (page - 1)) == 0 && fileSize >= page &&
               fileSize >= page * pageCount();
    }
    int userVersion() const { return static_cast<qint32>(bigEndian(bytes, 60, 4)); }
    // The file's read and write versions: 2 in write-ahead-log mode, 1 with a rollback journal.
    bool writeAheadLog() const { return bytes.at(18) == 2 && bytes.at(19) == 2; }
};

// The file's header as it lies; none, with why in `failure`, when the file cannot be read.
std::optional<FileHeader> headerOf(const QString& path, QString* failure = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (failure != nullptr) {
            *failure = file.errorString();
        }
        return std::nullopt;
    }
    FileHeader header;
    header.bytes = file.read(100);
    header.fileSize = file.size();
    return header;
}

// How the entries differ from those of a fresh database of the version.
ObjectDifferences differencesOf(const QList<SchemaTable::Entry>& entries, int version)
{
    if (SchemaTable::digest(entries) == referenceDigest(version, kDigestLines[1])) {
        return {};
    }
    using Key = std::pair<QByteArray, QByteArray>;
    std::map<Key, const SchemaTable::Entry*> expected;
    for (const SchemaTable::Entry& entry : referenceEntries(version)) {
        expected.emplace(Key(entry.type, entry.name), &entry);
    }
    const auto named = [](const SchemaTable::Entry& entry) {
        QString text = QString::fromUtf8(entry.type) + QLatin1Char(' ') + QString::fromUtf8(entry.name);
        if (entry.type != "table" && entry.name != entry.table) {
            text += QStringLiteral(" on ") + QString::fromUtf8(entry.table);
        }
        return text;
    };
    ObjectDifferences found;
    for (const SchemaTable::Entry& entry : entries) {
        const auto own = expected.find(Key(entry.type, entry.name));
        if (own == expected.end()) {
            found.foreign << named(entry);
            continue;
        }
        const SchemaTable::Entry& made = *own->second;
        if (made.table != entry.table || made.hasStatement != entry.hasStatement || made.statement != entry.statement) {
            found.changed << named(entry);
        }
        expected.erase(own);
    }
    for (const auto& [key, entry] : expected) {
        found.missing << named(*entry);
    }
    for (QStringList* names : {&found.foreign, &found.changed, &found.missing}) {
        names->sort();
    }
    return found;
}

// Examines a database file through SQLite without writing to it and without making any file beside
// it: how its schema table differs from that of a fresh database of the version. A file that no
// connection has open (`inUse` false) is read as it lies; one with a log or journal beside it is read
// through SQLite's read-only access, which takes that log into account. Nothing of its schema is run:
// the connection only reads, and takes no function from the file's statements.
ObjectDifferences differencesInFile(const QString& path, bool inUse, int version)
{
    const QString name = QStringLiteral("korvane-examine-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    ObjectDifferences found;
    QString failure;
    qint32 failureNumber = ErrorNumber::ProviderFailure;
    {
        QSqlDatabase db = SqliteLibrary::addConnection(name);
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                           (inUse ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=ro&immutable=1")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            try {
                found = objectDifferences(db, version);
            } catch (const AppError& error) {
                failure = error.description();
                failureNumber = error.number();
            }
            db.close();
        } else {
            failure = Database::toAppError(db.lastError()).description();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty()) {
        throw AppError(failureNumber, failure);
    }
    return found;
}

// The objects named in words, the first few of them.
QString listed(const QStringList& objects)
{
    constexpr qsizetype kNamed = 5;
    QString text = objects.mid(0, kNamed).join(QStringLiteral(", "));
    if (objects.size() > kNamed) {
        text += QStringLiteral(" and %1 more").arg(objects.size() - kNamed);
    }
    return text;
}

} // namespace

// Two databases with the same digest have the same tables with the same columns.
QByteArray tablesDigest(const QSqlDatabase& db)
{
    Sql::Query tables = Sql::exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name "
                                                 "NOT LIKE 'sqlite_%' ORDER BY name"),
                                  {}, db);
    QCryptographicHash digest(QCryptographicHash::Blake2b_256);
    while (tables.next()) {
        for (int field = 0; field < 2; ++field) {
            digest.addData(tables.value(field).toString().toUtf8());
            digest.addData(QByteArrayView("", 1));
        }
    }
    return digest.result().toHex();
}

QByteArray schemaDigest(const QSqlDatabase& db)
{
    return SchemaTable::digest(entriesOf(db));
}

ObjectDifferences objectDifferences(const QSqlDatabase& db, int version)
{
    // Functions named in the file's own statements are not run while its schema is read.
    Sql::exec(QStringLiteral("PRAGMA trusted_schema=OFF"), {}, db);
    return differencesOf(entriesOf(db), version);
}

QString ObjectDifferences::refusal(const QString& sentence) const
{
    const QString said = words();
    return said.isEmpty() ? sentence : sentence + QLatin1Char(' ') + said;
}

QString ObjectDifferences::words() const
{
    if (!missing.isEmpty()) {
        return {};
    }
    if (!foreign.isEmpty()) {
        return QStringLiteral("It holds what Korvane never puts in its database (%1), and nothing of it has been run.")
            .arg(listed(foreign));
    }
    if (!changed.isEmpty()) {
        return QStringLiteral("Its %1 is not made as Korvane makes it, and nothing of it has been run.")
            .arg(listed(changed));
    }
    return {};
}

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
    if (!OwnerOnly::makeFolder(QFileInfo(path).absolutePath())) {
        throw AppError(ErrorNumber::ProviderFailure, QStringLiteral("Could not make the folder of '%1'.").arg(path));
    }
    WorkingCopy partial(path);
    const QString name = QStringLiteral("korvane-create-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = SqliteLibrary::addConnection(name);
        db.setDatabaseName(partial.path());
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
            throw;
        }
    }
    QSqlDatabase::removeDatabase(name);
    partial.moveOver(path, QStringLiteral("Could not create '%1'").arg(path));
}

bool writesWhenOpened(const QString& path)
{
    const std::optional<FileHeader> header = headerOf(path);
    if (!header || !header->isSqlite()) {
        return false;
    }
    return !header->writeAheadLog() || header->userVersion() < currentVersion() ||
           QFileInfo::exists(path + QStringLiteral("-journal"));
}

void checkFile(const QString& path)
{
    if (const QString missing = DatabasePath::missing(path); !missing.isEmpty()) {
        throw AppError(ErrorNumber::ProviderFailure, missing);
    }
    QString unread;
    const std::optional<FileHeader> read = headerOf(path, &unread);
    if (!read) {
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("The Korvane database '%1' cannot be read: %2. It has been left untouched.")
                           .arg(path, unread));
    }
    const FileHeader& header = *read;
    if (!header.isSqlite()) {
        throw refusal(path, QStringLiteral("is not a Korvane database: it is not a database file at all."));
    }
    const QString log = path + QStringLiteral("-wal");
    const QString journal = path + QStringLiteral("-journal");
    // While a log lies beside the file, pages may still be on their way into it.
    if (!header.whole() && !QFileInfo::exists(log)) {
        throw DatabaseDamage::damaged(path, DatabaseDamage::Found::AtTheStart,
                                      QStringLiteral(" or incomplete: it is shorter than the database it holds"));
    }
    const int version = header.userVersion();
    checkVersion(path, version);
    const bool inUse = QFileInfo::exists(log) || QFileInfo::exists(journal);
    // All of the file in the file (its log, if any, holds nothing): what its header says is so.
    const bool whole = !QFileInfo::exists(journal) && QFileInfo(log).size() == 0;
    // SQLite takes the pages a save needs from the list of free pages first: a list that leads outside the
    // file fails a save later, however sound the rest is.
    if (whole && !FreePages::listSound(path)) {
        throw DatabaseDamage::damaged(path, DatabaseDamage::Found::AtTheStart,
                                      QStringLiteral(": the list of its free pages leads outside the file"));
    }
    // A file as this program made it, all of it in the file: its schema table is read from its pages,
    // and SQLite parses none of its statements. Pages read while another instance writes them, or a file
    // with pages on their way in, are read through SQLite.
    std::optional<ObjectDifferences> differences;
    if (whole) {
        if (const std::optional<QList<SchemaTable::Entry>> entries = SchemaTable::read(path)) {
            differences = differencesOf(*entries, version);
        }
    }
    if (!differences) {
        try {
            differences = differencesInFile(path, inUse, version);
        } catch (const AppError& error) {
            if (error.number() == ErrorNumber::DatabaseDamaged) {
                throw DatabaseDamage::damaged(path, DatabaseDamage::Found::AtTheStart);
            }
            throw refusal(path, QStringLiteral("cannot be read as a database (%1).").arg(error.description()));
        }
    }
    // Only the program's own objects, made as the program makes them: a trigger, a view or a table of
    // the file's own would run or be read inside the program on the family's data.
    if (!differences->isEmpty()) {
        throw refusal(path, differences->refusal(kNotOurs));
    }
}

QString shapesFromScripts()
{
    std::map<int, Reference> references;
    for (int version = 1; version <= currentVersion(); ++version) {
        references.emplace(version, buildReference(version));
    }
    return referencesText(references);
}

QString recordedShapes()
{
    QFile file(kRecordedShapes);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString keptCopyPath(const QString& databasePath, int version)
{
    return databasePath + QStringLiteral(".v%1.bak").arg(version);
}

void prepare(const QSqlDatabase& db)
{
    const int version = userVersion(db);
    const int known = currentVersion();
    checkVersion(db.databaseName(), version);
    if (version == known) {
        return;
    }
    const QString backup = keptCopyPath(db.databaseName(), version);
    {
        WorkingCopy copy(backup);
        Sql::exec(QStringLiteral("VACUUM INTO ?"), {copy.path()}, db);
        copy.moveOver(backup, QStringLiteral("Could not keep a copy of the database as '%1'").arg(backup));
    }
    const QStringList& scripts = migrationScripts();
    for (int v = version + 1; v <= known; ++v) {
        Transaction transaction(db);
        Sql::execScript(scripts.at(v - 2), db);
        setUserVersion(db, v);
        transaction.commit();
    }
}

QStringList differences(const QSqlDatabase& db)
{
    const Shape& expected = reference(currentVersion()).shape;
    QStringList found;
    const Shape actual = describe(db);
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
