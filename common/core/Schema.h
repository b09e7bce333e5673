#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Korvane::Schema {

// The schema version this program writes and understands (PRAGMA user_version).
int currentVersion();

// The statements that lay down a fresh database, and the template rows that come with it.
QString schemaScript();
QString templateScript();

// Creates a new database file with the whole schema and the template rows, readable by its owner
// alone, in a folder made for the owner alone when it is missing. The file is written beside its
// final name and moved into place only when complete; an existing file is never touched.
void create(const QString& path);

// Examines a database file before anything is written to it: refuses (AppError) a file that is not
// an SQLite database, is damaged (shorter than the database it holds, a list of free pages that leads
// outside it, pages SQLite cannot read; told as DatabaseDamage tells it at the start), is newer than
// this program knows, or is not a Korvane database of its version: its schema table must hold exactly
// the objects a fresh database of that version holds, made by the same statements (no trigger, view,
// index or table of its own, none changed, none missing). The file is only read, nothing of its
// schema is run, and no file is made beside it.
void checkFile(const QString& path);

// Whether opening the file as the program does writes to it: it is not yet in write-ahead-log mode,
// it is of an older schema version than the program's, or a rollback journal lies beside it. False
// for a file that is not an SQLite database (its opening fails before it writes).
bool writesWhenOpened(const QString& path);

// Brings an opened database to the current version: refuses a file that is not a database of this
// program or is newer than it knows, and applies the numbered changes an older file lacks, each in
// one transaction, after a copy of the file has been kept beside it (for the owner alone).
void prepare(const QSqlDatabase& db);

// Where a schema change keeps the copy of a database of the version it changes.
QString keptCopyPath(const QString& databasePath, int version);

// The tables, columns and indexes of a fresh database of each version up to the current one, with
// the digest of the statements that made its tables, as text: laid down from the scripts in memory
// (shapesFromScripts), or as the build recorded them into the program with korvane-db
// (recordedShapes; empty in a program without the record). checkFile and differences() compare
// against the record, and lay a shape down only when it lacks one; checkFile lays down the schema
// table of a version only to name what a refused file holds otherwise.
QString shapesFromScripts();
QString recordedShapes();

// The digest of the statements that made a database's tables, as recorded beside each version.
QByteArray tablesDigest(const QSqlDatabase& db);
// The digest of a database's whole schema table (SchemaTable::digest), as recorded beside each version:
// checkFile takes a file whose schema table, read from its pages, has the recorded digest as one of
// this program's without opening it, and refuses every other.
QByteArray schemaDigest(const QSqlDatabase& db);

// How the schema table of a database differs from that of a fresh database of its version: the
// objects it holds of its own ("trigger keep_one on ExersiseLog"), those of the program's made by
// other statements ("table Parq"), and those of the program's it lacks.
struct ObjectDifferences
{
    QStringList foreign;
    QStringList changed;
    QStringList missing;

    bool isEmpty() const { return foreign.isEmpty() && changed.isEmpty() && missing.isEmpty(); }
    // In words for a refusal, what the file holds or makes otherwise, and that none of it was run;
    // empty when it lacks objects of the program's (it is then not the program's file at all).
    QString words() const;
    // The refusal's sentence followed by those words, where there are any.
    QString refusal(const QString& sentence) const;
};

// The differences of an open database of the version. The statements are read and never run (the
// connection takes no function from them from now on).
ObjectDifferences objectDifferences(const QSqlDatabase& db, int version);

// How the tables, columns and indexes of a database differ from a fresh one; empty when it matches.
QStringList differences(const QSqlDatabase& db);

} // namespace Korvane::Schema
