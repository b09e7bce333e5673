// The database file: a fresh file holds every table with its user-number columns indexed, opening
// it changes nothing, and files of another version or another program are refused untouched.
#include "TestSupport.h"

#include "core/Connections.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/Schema.h"
#include "core/SchemaTable.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;

namespace {

// Hashes the whole content, so one changed byte shows, while a changed file time or permission
// does not. A log beside the database is not part of the hash; filesUnderItsName covers such
// neighbours by name.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Names beginning with sqlite_ belong to SQLite itself, such as sqlite_sequence, and are left out
// so that the count covers the schema's own tables.
QStringList tables(const QSqlDatabase& db)
{
    QStringList names;
    Sql::Query query = Sql::exec(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"), {}, db);
    while (query.next()) {
        names << query.value(0).toString();
    }
    return names;
}

// Runs the database tool to its end, waiting up to 30 seconds, and returns its exit code. The
// output joins both streams, standard output first, so a caller finds a message whichever stream
// carried it.
int runTool(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral(KORVANE_DB_TOOL), arguments);
    tool.waitForFinished(30000);
    if (output != nullptr) {
        *output = tool.readAllStandardOutput() + tool.readAllStandardError();
    }
    return tool.exitCode();
}

void setUserVersion(const QString& path, int version)
{
    Testing::makeDatabase(path, {QStringLiteral("PRAGMA user_version = %1").arg(version)});
}

// Puts a file of the kind in the database's place: "korvane" keeps the database with the version
// set, "column dropped" keeps it without the column that version 2 added, "other" is another
// program's SQLite database, "text" a text file, "truncated" the first half of the database.
void makeFile(const QString& path, const QString& kind, int version, bool writeAheadLog)
{
    if (kind == QLatin1String("korvane")) {
        setUserVersion(path, version);
    } else if (kind == QLatin1String("column dropped")) {
        // The version still promises the column, so the number alone cannot give this file away:
        // its tables have to be compared.
        Testing::makeDatabase(path, {QStringLiteral("ALTER TABLE SaveGroupsLoaded DROP COLUMN LoadGroups_Category"),
                                     QStringLiteral("PRAGMA user_version = %1").arg(version)});
    } else if (kind == QLatin1String("other")) {
        // The Korvane database has to go first, or the notes table would be added to it and the
        // file would not be another program's.
        QVERIFY(QFile::remove(path));
        QStringList statements{QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"),
                               QStringLiteral("INSERT INTO notes (body) VALUES ('milk')"),
                               QStringLiteral("PRAGMA user_version = %1").arg(version)};
        if (writeAheadLog) {
            // The journal mode is kept in the file's header, so it outlasts this connection and
            // whoever opens the file next finds it in write-ahead mode.
            statements << QStringLiteral("PRAGMA journal_mode=WAL");
        }
        Testing::makeDatabase(path, statements);
    } else {
        QFile file(path);
        if (kind == QLatin1String("text")) {
            // Truncating leaves nothing of the database: the 19 bytes written do not begin with
            // SQLite's header text.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("Shopping list\nmilk\n");
        } else {
            // The header at the front survives, so the file still presents itself as a database
            // while the pages of its second half are gone.
            QVERIFY(file.resize(file.size() / 2));
        }
    }
}

// The digest of the file's schema table as SQLite reads it.
QByteArray schemaDigestOf(const QString& path)
{
    // A connection name of its own keeps this reading apart from the program's default connection.
    const QString name = QStringLiteral("schema digest");
    QByteArray digest;
    {
        // The inner block ends the handle's life before the connection is closed by name, since Qt
        // wants no handle in use when a connection is removed. A file that does not open leaves
        // the digest empty.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            digest = Schema::schemaDigest(db);
        }
    }
    Database::close(name);
    return digest;
}

// Writes the bytes into the file at the offset.
void patch(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    // ReadWrite keeps the existing content, where WriteOnly alone would empty the file first. A
    // failed check leaves this helper and not the test that called it, but the test is still
    // marked as failed.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file and whatever lies beside it under its name (a log, a journal, a kept copy).
QStringList filesUnderItsName(const QString& path)
{
    // The star after the full name also takes in what is appended to it: Old.mdb gives Old.mdb,
    // Old.mdb-wal and Old.mdb.v1.bak. The list comes sorted by name, so two of them can be
    // compared directly.
    const QFileInfo file(path);
    return file.dir().entryList({file.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Tests of the schema and of the checks made before a file is opened. Sandbox(false) supplies a
// database file that the test alters or opens itself, while a plain Sandbox also has a connection
// to it. Tests that go through modVtrUtility::OpenConnections first put the path into
// g().gstrDatabaseLoc, and those that expect a refusal queue the answers to its two prompts
// beforehand.
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refusePromptsAndShutdowns(); }

    void freshDatabaseHoldsEveryTableAndPassesIntegrityCheck()
    {
        Testing::Sandbox sandbox;
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA user_version")).toInt(), Schema::currentVersion());
        const QStringList names = tables(sandbox.db());
        // The count catches a table too many as well as one missing, so a table added to the
        // schema needs this number raised.
        QCOMPARE(names.size(), 87);
        for (const char* table : {"TrainerInformation", "TaskSchedule", "WorkOutSchedule", "ExersiseLog",
                                  "Activity_Log", "Program_Options", "DefaultStretch_Degrees"}) {
            QVERIFY2(names.contains(QLatin1String(table)), table);
        }
        QVERIFY(!names.contains(QStringLiteral("Jvq_Error")));
        QVERIFY(Schema::differences(sandbox.db()).isEmpty());
    }

    // Takes the table and column pairs from a fixture list and asks SQLite whether some index
    // begins with that column. A new user-number column is covered once it has a line in that
    // list.
    void everyUserNumberColumnLeadsAnIndex()
    {
        Testing::Sandbox sandbox;
        QFile list(QStringLiteral(KORVANE_TEST_FIXTURES "/user_columns.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        int checked = 0;
        while (!list.atEnd()) {
            const QStringList parts = QString::fromUtf8(list.readLine()).trimmed().split(QLatin1Char('\t'));
            // A line that is not exactly a table, a tab and a column is passed over, such as an
            // empty one.
            if (parts.size() != 2) {
                continue;
            }
            // Position 0 is the index's first column, the one a search by that column alone can
            // use: an index over (A, B) counts for A but not for B. Case is ignored, as SQLite
            // does for column names. No matching row gives an invalid value, which fails the next
            // check.
            const QVariant leading =
                Sql::scalar(QStringLiteral("SELECT 1 FROM pragma_index_list(?) AS il, pragma_index_info(il.name) AS ii "
                                           "WHERE ii.seqno = 0 AND ii.name = ? COLLATE NOCASE"),
                            {parts.at(0), parts.at(1)});
            QVERIFY2(leading.isValid(), qPrintable(parts.join(QLatin1Char('.'))));
            ++checked;
        }
        // Without this, a list with no usable line would pass with nothing checked.
        QVERIFY(checked > 0);
    }

    // The first opening may write, as a fresh file is still to be changed over to the write-ahead
    // log. The hash is therefore taken after it, and the second opening has to leave the file as
    // it was.
    void openingTwiceChangesNothing()
    {
        Testing::Sandbox sandbox(false);
        g().gstrDatabaseLoc = sandbox.databasePath();
        modVtrUtility::OpenConnections();
        // Closing the last connection brings the log's content into the database file, so the hash
        // sees the settled state.
        Database::close();
        const QByteArray before = fileHash(sandbox.databasePath());
        modVtrUtility::OpenConnections();
        Database::close();
        QCOMPARE(fileHash(sandbox.databasePath()), before);
        QVERIFY(Prompts::log().isEmpty());
    }

    // Each row names a kind of file for makeFile and a part of the message expected for it. The
    // version has no effect for the text and truncated kinds, where 0 merely fills the column.
    void refusedFilesAreLeftUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("writeAheadLog");
        QTest::addColumn<QString>("reason");
        const QString other = QStringLiteral("is not a Korvane database.");
        QTest::newRow("newer version") << "korvane" << Schema::currentVersion() + 1 << false
                                       << "was written by a newer version of Korvane";
        QTest::newRow("our tables, version 0") << "korvane" << 0 << false << other;
        QTest::newRow("our tables without a column of their version")
            << "column dropped" << Schema::currentVersion() << false << other;
        QTest::newRow("another program's database, version 0") << "other" << 0 << false << other;
        QTest::newRow("another program's database, version 1") << "other" << 1 << false << other;
        QTest::newRow("another program's database, version 2") << "other" << 2 << false << other;
        QTest::newRow("another program's database with a log") << "other" << 1 << true << other;
        // Here both reasons would apply, foreign tables and a version that is too high, and the
        // version is the one to be told.
        QTest::newRow("another program's newer database")
            << "other" << Schema::currentVersion() + 1 << true << "was written by a newer version of Korvane";
        QTest::newRow("text file") << "text" << 0 << false << "is not a database file at all";
        QTest::newRow("truncated file") << "truncated" << 0 << false << "is damaged or incomplete";
    }

    void refusedFilesAreLeftUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(int, version);
        QFETCH(bool, writeAheadLog);
        QFETCH(QString, reason);
        Testing::Sandbox sandbox(false);
        makeFile(sandbox.databasePath(), kind, version, writeAheadLog);
        const QByteArray before = fileHash(sandbox.databasePath());
        // The names are noted as well because opening a database in write-ahead mode can leave
        // files beside it even where the file itself keeps its bytes.
        const QStringList files = filesUnderItsName(sandbox.databasePath());
        g().gstrDatabaseLoc = sandbox.databasePath();
        // The prompts come up inside OpenConnections, so their answers have to be waiting: Cancel
        // for the one that gives the reason, Ok for the one that announces the end.
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        // The end of the program arrives as an exception, which lets the test go on and look at
        // what became of the file.
        QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, modVtrUtility::OpenConnections());
        QVERIFY(!Database::connection().isOpen());
        QCOMPARE(fileHash(sandbox.databasePath()), before);
        QCOMPARE(filesUnderItsName(sandbox.databasePath()), files);
        const QList<PromptRequest> asked = Prompts::log();
        QVERIFY2(asked.at(0).text.contains(reason), qPrintable(asked.at(0).text));
        QVERIFY2(asked.at(0).text.contains(QStringLiteral("It has been left untouched.")),
                 qPrintable(asked.at(0).text));
        QVERIFY(asked.at(1).text.startsWith(QStringLiteral("Due to the nature of this error")));
    }

    // The shapes the build recorded into the program, which the file checks compare against, are
    // those the scripts lay down, for every version.
    void recordedShapesAreThoseOfTheScripts()
    {
        const QString recorded = Schema::recordedShapes();
        // Two lines known to belong there come first, so that the comparison below cannot pass on
        // two empty texts.
        QVERIFY(recorded.contains(QStringLiteral("version %1\n").arg(Schema::currentVersion())));
        QVERIFY(recorded.contains(QStringLiteral("SaveGroupsLoaded\tcolumn LoadGroups_Category TEXT\n")));
        QCOMPARE(recorded, Schema::shapesFromScripts());
        // A created file's tables are those recorded, so checking it reads no columns.
        Testing::Sandbox sandbox;
        // A digest line covers the tables of a version. It is a different entry from the schema
        // line that schemaTableReadFromPagesIsSQLites looks up.
        QVERIFY(recorded.contains(QStringLiteral("digest %1 %2\n")
                                      .arg(Schema::currentVersion())
                                      .arg(QString::fromLatin1(Schema::tablesDigest(sandbox.db())))));
    }

    // The schema table read from a file's pages is the one SQLite reads, however the file lays it out:
    // pages of every size (at the smallest, the table spans pages under pages), statements longer than a
    // page (carried on overflow pages), names beyond ASCII, views, triggers and indexes SQLite made.
    // A file as created has the digest recorded for its version and is taken; the others, holding
    // objects of their own, are refused.
    void schemaTableReadFromPagesIsSQLites_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<bool>("asCreated");
        QStringList columns;
        // The 400 columns make a statement of about 6300 bytes, which at 512 bytes a page fills
        // more than twelve pages.
        for (int column = 0; column < 400; ++column) {
            columns << QStringLiteral("Column%1 TEXT").arg(column);
        }
        const QString longTable = QStringLiteral("CREATE TABLE Long (%1)").arg(columns.join(QStringLiteral(", ")));
        QTest::newRow("as created") << QStringList{} << true;
        // A new page size takes hold in an existing file through VACUUM, which rewrites it. The
        // objects stay the same, so the digest must still be the recorded one.
        QTest::newRow("smallest pages") << QStringList{"PRAGMA page_size = 512", "VACUUM"} << true;
        QTest::newRow("largest pages") << QStringList{"PRAGMA page_size = 65536", "VACUUM"} << true;
        QTest::newRow("a statement over several pages")
            << QStringList{"PRAGMA page_size = 512", "VACUUM", longTable} << false;
        // UNIQUE makes SQLite add an index that has no statement of its own, so a row with a null
        // in the schema table is read too.
        QTest::newRow("names beyond ASCII, a view, a trigger")
            << QStringList{"CREATE TABLE \"Übung\" (\"Näme\" TEXT UNIQUE)", "CREATE VIEW Names AS SELECT * FROM Übung",
                           "CREATE TRIGGER Kept AFTER DELETE ON Übung BEGIN SELECT 1; END"}
            << false;
    }

    void schemaTableReadFromPagesIsSQLites()
    {
        QFETCH(QStringList, statements);
        QFETCH(bool, asCreated);
        Testing::Sandbox sandbox(false);
        const QString path = sandbox.databasePath();
        Testing::makeDatabase(path, statements);
        // Reads the file's pages directly, so the digest made from the entries can be held against
        // the one schemaDigestOf obtains through SQLite.
        const std::optional<QList<SchemaTable::Entry>> entries = SchemaTable::read(path);
        QVERIFY(entries.has_value());
        // The 87 tables alone would give 87 entries; indexes have rows of their own, so a complete
        // reading gives more.
        QVERIFY(entries->size() > 87);
        const QByteArray digest = SchemaTable::digest(*entries);
        QCOMPARE(digest, schemaDigestOf(path));
        const QString recorded =
            QStringLiteral("schema %1 %2\n").arg(Schema::currentVersion()).arg(QString::fromLatin1(digest));
        // Compared in both directions: a file as created must have its digest on record, and one
        // with added objects must not.
        QCOMPARE(Schema::recordedShapes().contains(recorded), asCreated);
        if (asCreated) {
            // Taking the file shows in nothing but the absence of an exception, so an AppError
            // here would fail the test.
            Schema::checkFile(path);
        } else {
            QVERIFY_THROWS_EXCEPTION(AppError, Schema::checkFile(path));
        }
    }

    // Pages that do not hold a schema table as SQLite lays it out give none, and are never read
    // outside the file: the file is left to SQLite.
    void schemaTableOfUnreadablePagesIsNone_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // The offsets follow SQLite's file format. The file header fills the first 100 bytes, so
        // the first page's own header starts at 100 with its type, followed at 103 by its two-byte
        // cell count.
        QTest::newRow("first page not a table's") << qint64(100) << QByteArray("\x02");
        QTest::newRow("more cells than the page holds") << qint64(103) << QByteArray("\xff\xff");
        // The length is given because the bytes hold zeros, at which a QByteArray made from a
        // plain literal would stop. These four bytes name page 1 as the page below page 1, a
        // circle that the reading has to notice.
        QTest::newRow("a page under itself") << qint64(108) << QByteArray("\x00\x00\x00\x01", 4);
        QTest::newRow("a page past the file") << qint64(108) << QByteArray("\x7f\xff\xff\xff");
        // The header's encoding field holds 1 for UTF-8, and 2 is one of the two UTF-16 orders.
        QTest::newRow("text in UTF-16") << qint64(56) << QByteArray("\x00\x00\x00\x02", 4);
        QTest::newRow("pages of no size") << qint64(16) << QByteArray("\x00\x00", 2);
    }

    void schemaTableOfUnreadablePagesIsNone()
    {
        QFETCH(qint64, offset);
        QFETCH(QByteArray, bytes);
        Testing::Sandbox sandbox(false);
        // Small pages: the first page leads to the pages under it.
        Testing::makeDatabase(sandbox.databasePath(), {"PRAGMA page_size = 512", "VACUUM"});
        // Offset 108 holds the number of a page below when the first page leads to others. On a
        // page that holds the rows themselves, cell positions begin there, so the two rows that
        // patch it depend on the small pages.
        patch(sandbox.databasePath(), offset, bytes);
        QVERIFY(!SchemaTable::read(sandbox.databasePath()).has_value());
    }

    // Bytes changed at random in the pages of the schema table: reading them ends, whatever they say,
    // and either refuses the pages or gives every row of the table.
    void schemaTableOfDamagedPagesIsReadSafely()
    {
        Testing::Sandbox sandbox(false);
        const QString path = sandbox.databasePath();
        Testing::makeDatabase(path, {"PRAGMA page_size = 512", "VACUUM"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept in memory so that each round damages a fresh copy; otherwise the changes would pile
        // up from round to round.
        const QByteArray original = file.readAll();
        file.close();
        const std::optional<QList<SchemaTable::Entry>> whole = SchemaTable::read(path);
        QVERIFY(whole && !whole->isEmpty());
        int read = 0;
        int refused = 0;
        // A fixed seed repeats the same damage in each run, so the round number printed on a
        // failure is enough to find it again.
        QRandomGenerator random(59);
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = original;
            for (int change = 0; change < 6; ++change) {
                // Positions run from 100 to 8191: the first 16 pages of 512 bytes without the file
                // header, whose page size and encoding stay intact. The file is longer than that,
                // as each of its 87 tables takes at least a page.
                damaged[100 + random.bounded(16 * 512 - 100)] = char(random.bounded(256));
            }
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
            file.close();
            const std::optional<QList<SchemaTable::Entry>> entries = SchemaTable::read(path);
            // Refused, or read as the schema table it is: every row of it, whatever bytes changed.
            QVERIFY2(!entries || entries->size() == whole->size(), qPrintable(QString::number(round)));
            // Adds one to whichever of the two counters fits the outcome.
            ++(entries ? read : refused);
        }
        // Both outcomes must have occurred, or the 300 rounds would have tried one side alone.
        QVERIFY(read > 0 && refused > 0);
    }

    // A file holds the program's own objects of its version and nothing else: anything of its own
    // (code that would run on the family's data above all) refuses it at the start, before anything
    // is written to it or made beside it, with the object named.
    void filesHoldingMoreOrOtherThanOursAreRefused_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<bool>("writeAheadLog"); // another instance's log beside it, not yet in the file
        QTest::addColumn<QString>("named");
        // Were this trigger to run, a single new entry in ExersiseLog would delete all the others,
        // which shows why a file's own code must be found before anything is written.
        const QString keepOne = QStringLiteral("CREATE TRIGGER keep_one AFTER INSERT ON ExersiseLog BEGIN DELETE FROM "
                                               "ExersiseLog WHERE rowid <> NEW.rowid; END");
        const int current = Schema::currentVersion();
        QTest::newRow("a trigger") << current << QStringList{keepOne} << false << "trigger keep_one on ExersiseLog";
        QTest::newRow("a trigger, in the log")
            << current << QStringList{keepOne} << true << "trigger keep_one on ExersiseLog";
        // An older file would normally be brought up to date, so this row shows that the foreign
        // object is found before that starts.
        QTest::newRow("a trigger in a file of the first version")
            << 1 << QStringList{keepOne} << false << "trigger keep_one on ExersiseLog";
        QTest::newRow("a view") << current << QStringList{"CREATE VIEW Passwords AS SELECT * FROM TrainerInformation"}
                                << false << "view Passwords";
        QTest::newRow("an index") << current
                                  << QStringList{"CREATE INDEX by_password ON TrainerInformation (Trainer_PassWord)"}
                                  << false << "index by_password on TrainerInformation";
        QTest::newRow("a table") << current << QStringList{"CREATE TABLE Notes (Note TEXT)"} << false << "table Notes";
        // An added column is no object of its own but changes its table, so the message names the
        // table and not the column.
        QTest::newRow("a column") << current << QStringList{"ALTER TABLE TaskSchedule ADD COLUMN Colour TEXT"} << false
                                  << "Its table TaskSchedule is not made as Korvane makes it";
    }

    void filesHoldingMoreOrOtherThanOursAreRefused()
    {
        QFETCH(int, version);
        QFETCH(QStringList, statements);
        QFETCH(bool, writeAheadLog);
        QFETCH(QString, named);
        Testing::Sandbox sandbox(false);
        const QString path = sandbox.path(QStringLiteral("Own.mdb"));
        // A file of the current version comes from Schema::create. For another version the path is
        // left empty here, and the script and version number are laid down through the connection
        // below.
        if (version == Schema::currentVersion()) {
            Schema::create(path);
        }
        const QString name = QStringLiteral("own");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        if (version != Schema::currentVersion()) {
            Sql::execScript(Schema::schemaScript(), db);
            Sql::exec(QStringLiteral("PRAGMA user_version = %1").arg(version), {}, db);
        }
        if (writeAheadLog) {
            // The statements stay in the log of a connection that keeps the file open.
            Sql::exec(QStringLiteral("PRAGMA journal_mode=WAL"), {}, db);
            // By default SQLite copies the log into the database once it reaches 1000 pages.
            // Switched off, the added object stays in the log however much is written.
            Sql::exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"), {}, db);
        }
        for (const QString& statement : statements) {
            Sql::exec(statement, {}, db);
        }
        // The handle is emptied before the name is closed, as it would otherwise still hold the
        // connection.
        const auto closeOwn = [&] {
            db = {};
            Database::close(name);
        };
        // Also covers the early returns of failed checks, which would leave the named connection
        // open for the next row.
        const auto closedAtTheEnd = qScopeGuard(closeOwn);
        if (!writeAheadLog) {
            // With no log wanted, the file is closed before it is examined, so all that was added
            // is in the file itself.
            closeOwn();
        } else {
            // Confirms that the case is the intended one: the log has content, and the connection
            // still open keeps it from being merged and removed.
            QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        }
        const QByteArray before = fileHash(path);
        const QStringList files = filesUnderItsName(path);
        try {
            Schema::checkFile(path);
            // Reached when checkFile raises nothing; it fails the row and returns, so the opening
            // below is not tried.
            QFAIL("the file was taken");
        } catch (const AppError& error) {
            QVERIFY2(error.description().contains(QStringLiteral("is not a Korvane database.")),
                     qPrintable(error.description()));
            QVERIFY2(error.description().contains(named), qPrintable(error.description()));
            QVERIFY2(error.description().contains(QStringLiteral("nothing of it has been run")),
                     qPrintable(error.description()));
        }
        // At the start the program ends without a connection, and nothing has been written.
        g().gstrDatabaseLoc = path;
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, modVtrUtility::OpenConnections());
        QVERIFY(!Database::connection().isOpen());
        QCOMPARE(fileHash(path), before);
        QCOMPARE(filesUnderItsName(path), files);
        // The copy kept before an update must not appear either. This matters for the row with
        // version 1, whose file would be due for one if it were accepted.
        QVERIFY(!QFile::exists(Schema::keptCopyPath(path, version)));
    }

    // The program's opening writes to a file before its change to the write-ahead log, with an older
    // schema or with a journal to roll back; a file changed over already is only read.
    void openingWritesWhereTheFileNeedsIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writes");
        QTest::newRow("fresh, with a rollback journal") << "fresh" << true;
        QTest::newRow("write-ahead log") << "log" << false;
        QTest::newRow("write-ahead log, older schema") << "older" << true;
        QTest::newRow("write-ahead log, a journal beside it") << "journal" << true;
        QTest::newRow("not a database") << "text" << false;
    }

    void openingWritesWhereTheFileNeedsIt()
    {
        QFETCH(QString, kind);
        QFETCH(bool, writes);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
        Schema::create(path);
        // Each kind but the fresh one starts in write-ahead mode, so a write announced for the
        // older or journal kind comes from what is added next and not from the change of mode.
        if (kind != QLatin1String("fresh")) {
            Testing::makeDatabase(path, {QStringLiteral("PRAGMA journal_mode=WAL")});
        }
        if (kind == QLatin1String("older")) {
            setUserVersion(path, Schema::currentVersion() - 1);
        } else if (kind == QLatin1String("journal")) {
            QFile journal(path + QStringLiteral("-journal"));
            // Opening for writing creates the file, and it stays empty: its presence under that
            // name is enough for a write to be expected.
            QVERIFY(journal.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("text")) {
            makeFile(path, kind, 0, false);
        }
        QCOMPARE(Schema::writesWhenOpened(path), writes);
    }

    void databaseInUseByAnotherInstanceIsRecognised()
    {
        Testing::Sandbox sandbox;
        // The sandbox's connection stays open to the end and plays the other instance, so the
        // inserted row can wait in the log while the file is examined.
        Database::useWriteAheadLog(sandbox.db());
        Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num, Trainer_UserId) VALUES (1, 'dana')"));
        QVERIFY(QFile::exists(sandbox.databasePath() + QStringLiteral("-wal")));
        // Passes by returning: a log in use beside the file is no reason to refuse it.
        Schema::checkFile(sandbox.databasePath());
    }

    // Builds a version 1 file with one row in it, lets the ordinary opening update it, and then
    // looks for the current shape, the old row and the kept copy.
    void olderFileIsBroughtUpToDateAfterACopyIsKept()
    {
        Testing::Sandbox sandbox(false);
        const QString path = sandbox.path(QStringLiteral("Old.mdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            Sql::execScript(Schema::schemaScript(), db);
            Sql::exec(QStringLiteral("PRAGMA user_version = 1"), {}, db);
            Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num, Trainer_UserId) VALUES (1, 'dana')"),
                      {}, db);
            // Closed, and the handle gone with the block, before the connection is removed by
            // name; the opening that follows then has the file to itself.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        g().gstrDatabaseLoc = path;
        modVtrUtility::OpenConnections();
        QVERIFY(Database::connection().isOpen());
        QVERIFY(Schema::differences(Database::connection()).isEmpty());
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Trainer_UserId FROM TrainerInformation")).toString(),
                 QStringLiteral("dana"));
        // The copy's name carries the version it was made from: Old.mdb at version 1 gives
        // Old.mdb.v1.bak.
        QVERIFY(QFile::exists(path + QStringLiteral(".v1.bak")));
        QVERIFY(Prompts::log().isEmpty());
    }

    void missingDatabaseIsReportedNotCreated()
    {
        Testing::Sandbox sandbox(false);
        g().gstrDatabaseLoc = sandbox.path(QStringLiteral("Data/none.mdb"));
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, modVtrUtility::OpenConnections());
        // SQLite by default creates a missing file when asked to open it, which would give the
        // family an empty database in place of a message.
        QVERIFY(!QFile::exists(g().gstrDatabaseLoc));
    }

    // Runs the tool as a separate process on one file and goes by its exit codes: 0 when the file
    // is in order or the work is done, 1 when differences are found or create meets an existing
    // file.
    void toolPrintsTheVersionAndChecksFiles()
    {
        Testing::Sandbox sandbox(false);
        QByteArray output;
        QCOMPARE(runTool({QStringLiteral("version"), sandbox.databasePath()}, &output), 0);
        QVERIFY(output.contains(QStringLiteral("file version %1").arg(Schema::currentVersion()).toUtf8()));
        QCOMPARE(runTool({QStringLiteral("check"), sandbox.databasePath()}, &output), 0);
        {
            // One index is dropped and one column added, so the check has to report both a missing
            // and an unexpected part. The block ends the handle before the connection is closed
            // and the tool opens the file.
            QSqlDatabase db = Database::open(sandbox.databasePath(), QStringLiteral("alter"));
            Sql::exec(QStringLiteral("DROP INDEX idx_TaskSchedule_Task_TraineeId_Task_Date"), {}, db);
            Sql::exec(QStringLiteral("ALTER TABLE Parq ADD COLUMN Extra TEXT"), {}, db);
        }
        Database::close(QStringLiteral("alter"));
        QCOMPARE(runTool({QStringLiteral("check"), sandbox.databasePath()}, &output), 1);
        QVERIFY2(output.contains("Parq: unexpected column Extra TEXT"), output.constData());
        QVERIFY2(output.contains("TaskSchedule: missing index"), output.constData());
        // The order matters: ensure is run on the file as altered above and still ends with 0, and
        // create then finds the path taken.
        QCOMPARE(runTool({QStringLiteral("ensure"), sandbox.databasePath()}), 0);
        QCOMPARE(runTool({QStringLiteral("create"), sandbox.databasePath()}), 1);
    }
};

// Starts a QCoreApplication without a display, which is enough for the database driver and for
// running the tool.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
