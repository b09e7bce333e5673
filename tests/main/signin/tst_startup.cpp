// Start-up: the settings it settles, the start counter and the compaction of the database file.
#include "TestSupport.h"

#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Schema.h"
#include "core/WorkingCopy.h"
#include "signin/logic/Compaction.h"
#include "signin/logic/InstanceLock.h"
#include "signin/logic/Maintenance.h"
#include "signin/logic/StartUp.h"
#include "signin/logic/StartUpWork.h"
#include "users/logic/Provisioning.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Korvane;

using Testing::fileBytes;

namespace {

using Compaction_ = StartUpSettings::Compaction;

// The tests write their starting values to this file and read the results back from it, so it has
// to be the very path that settle works on.
QString ini(const Testing::Sandbox& sandbox)
{
    return StartUpSettings::iniPath(sandbox.folder());
}

using Testing::contentDigest;

} // namespace

// Most tests here follow one pattern: put the settings and files in place, run one start or
// compaction, then compare the contents, the bytes and the folder listing with what was noted
// before. Bytes are compared for files that must not be touched, and a digest of the contents for
// databases that are rewritten, since compacting may move rows to other pages.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    // The counter is compared before it is raised: 40 is not due yet and becomes 41, while 41 is
    // due, so the compaction runs and 0 is written. 32767 is the largest value accepted; 32768 is
    // read as 0 and therefore leaves 1 behind, as text and a missing entry do.
    void startCounter_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("compacted");
        QTest::addColumn<QString>("written");
        QTest::newRow("40 counts on") << "40" << 0 << "41";
        QTest::newRow("41 compacts") << "41" << 1 << "0";
        QTest::newRow("negative counts on") << "-5" << 0 << "-4";
        QTest::newRow("largest compacts") << "32767" << 1 << "0";
        QTest::newRow("too large counts as 0") << "32768" << 0 << "1";
        QTest::newRow("not a number counts as 0") << "abc" << 0 << "1";
        // A null string, not merely an empty one: startCounter tests for null and then writes no
        // entry at all.
        QTest::newRow("missing counts as 0") << QString() << 0 << "1";
    }

    void startCounter()
    {
        QFETCH(QString, stored);
        QFETCH(int, compacted);
        QFETCH(QString, written);
        Testing::Sandbox sandbox(false);
        if (!stored.isNull()) {
            IniFile::setValue(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData"), stored);
        }
        int calls = 0;
        // The callback takes the place of the compaction, so that no database is needed to see
        // whether one was asked for. Its answer Done is what lets settle write the counter back as
        // 0.
        StartUpSettings::settle(sandbox.folder(), [&](const QString&) {
            ++calls;
            return Compaction_::Done;
        });
        QCOMPARE(calls, compacted);
        QCOMPARE(IniFile::value(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData")),
                 std::optional<QString>(written));
    }

    void skippedCompactionIsTriedAgainNextStart()
    {
        Testing::Sandbox sandbox(false);
        IniFile::setValue(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
        // Skipped keeps the counter at 41 instead of setting it to 0 or raising it, so the next
        // start finds the compaction due again.
        StartUpSettings::settle(sandbox.folder(), [](const QString&) { return Compaction_::Skipped; });
        QCOMPARE(IniFile::value(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData")),
                 std::optional<QString>(QStringLiteral("41")));
    }

    void pathsAreForcedIntoTheProgramFolderAfterCompaction()
    {
        Testing::Sandbox sandbox(false);
        // Nothing exists at this path, and nothing needs to: settle has to hand the callback the
        // program folder's database and not the one named here.
        const QString elsewhere = QStringLiteral("/elsewhere/Pacewell-Data.mdb");
        IniFile::setValue(ini(sandbox), QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), elsewhere);
        IniFile::setValue(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
        QString compactedPath;
        const auto result = StartUpSettings::settle(sandbox.folder(), [&](const QString& path) {
            compactedPath = path;
            return Compaction_::Done;
        });
        QCOMPARE(compactedPath, StartUpSettings::databasePath(sandbox.folder()));
        QCOMPARE(result.databaseLoc, StartUpSettings::databasePath(sandbox.folder()));
        // The path that was replaced is kept in the result, because the settings file no longer
        // holds it after settle and the user still has to be told of it.
        QCOMPARE(result.namedElsewhere, elsewhere);
        QCOMPARE(result.reportsLoc, StartUpSettings::reportsPath(sandbox.folder()));
        QCOMPARE(IniFile::value(ini(sandbox), QStringLiteral("Utility"), QStringLiteral("DatabaseLoc")),
                 std::optional<QString>(result.databaseLoc));
        QCOMPARE(IniFile::value(ini(sandbox), QStringLiteral("Utility"), QStringLiteral("ReportsLoc")),
                 std::optional<QString>(result.reportsLoc));
    }

    // A settings file the program may not write is named once at each start, with what does not happen
    // because of it, and the count it cannot keep never makes every start compact.
    void unwritableSettingsNeverCompactEveryStart_data()
    {
        QTest::addColumn<QString>("kind");
        // The plain file gives 1: the first start compacts and saves 0, the second saves 1 and the
        // third 2. The other two kinds give 0, since a counter that cannot be set back would stay
        // at 41 and be due at every start.
        QTest::addColumn<int>("compactions"); // over three starts with the counter at 41
        QTest::addColumn<QString>("why");     // empty: no words
        QTest::newRow("a plain file") << "plain" << 1 << "";
        QTest::newRow("a link") << "link" << 0 << "is a link to another file";
        QTest::newRow("read-only") << "read-only" << 0 << "is read-only";
    }

    void unwritableSettingsNeverCompactEveryStart()
    {
        QFETCH(QString, kind);
        QFETCH(int, compactions);
        QFETCH(QString, why);
        // The permission bits do not stop the superuser from writing, so under that account the
        // read-only row could not show a refusal.
        if (kind == QLatin1String("read-only") && ::geteuid() == 0) {
            QSKIP("the superuser writes a read-only file");
        }
        Testing::Sandbox sandbox(false);
        QTemporaryDir elsewhere;
        // For the link, the real file lies in a second folder and only a link stands under the
        // settings' name. The counter of 41 can still be read through it, so a compaction that
        // does not run is held back by the link and not by a missing counter.
        const QString real =
            kind == QLatin1String("link") ? QDir(elsewhere.path()).filePath("JVQUtil.ini") : ini(sandbox);
        IniFile::setValue(real, QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(real, ini(sandbox)));
        } else if (kind == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(real, QFile::ReadOwner));
        }
        int compacted = 0;
        for (int start = 0; start < 3; ++start) {
            // A new object for each round, so that each start reads the settings from the disk as
            // the one before left them.
            StartUpWork work(sandbox.folder(), StartUpWork::Where::Here);
            const QString words = work.unwritableSettings();
            if (why.isEmpty()) {
                QVERIFY2(words.isEmpty(), qPrintable(words));
            } else {
                QVERIFY2(words.contains(QStringLiteral("'%1' %2").arg(ini(sandbox), why)), qPrintable(words));
                QVERIFY2(words.contains(QStringLiteral("routine maintenance of the database")), qPrintable(words));
            }
            // The settings are left to the caller in every round here, also in the plain file's
            // later ones, where the counter stands at 0 and 1 and no compaction is due.
            std::optional<IniFile::Document> settings = work.takeUnsettled();
            QVERIFY(settings.has_value());
            StartUpSettings::settle(*settings, sandbox.folder(), [&](const QString&) {
                ++compacted;
                return Compaction_::Done;
            });
            // This form of settle changes only the document in memory. Without the save the plain
            // file would still say 41 at the next start, and three starts would compact three
            // times. For the link and the read-only file the call has to come back without an
            // exception.
            settings->save();
        }
        QCOMPARE(compacted, compactions);
        // Saving by putting a new file under the name would turn the link into a plain file and
        // cut it off from the file it led to.
        QVERIFY(kind != QLatin1String("link") || QFileInfo(ini(sandbox)).isSymLink());
    }

    // An empty database path in the settings is the program folder's database, there as for the rest.
    void emptyDatabasePathIsTheProgramFoldersDatabase()
    {
        Testing::Sandbox sandbox(false);
        IniFile::setValue(ini(sandbox), QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), QString());
        // Only a compaction that is due calls the callback, and the callback is how the test
        // learns the path.
        IniFile::setValue(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
        QString compactedPath;
        StartUpSettings::settle(sandbox.folder(), [&](const QString& path) {
            compactedPath = path;
            return Compaction_::Done;
        });
        QCOMPARE(compactedPath, StartUpSettings::databasePath(sandbox.folder()));
    }

    // A Korvane file that the settings name in a folder of the user's, beside a file of the user's whose
    // name is its own with "Save" after it, with a compaction due: the program's own database is compacted,
    // the named file and everything beside it stay byte for byte, and the settings name the program's
    // database again, which the start tells together with the file it left.
    void databaseNamedElsewhereIsLeftAsItIs_data()
    {
        // The last row has the same file name as the program's own database, so the two can be
        // told apart only by their folder.
        QTest::addColumn<QString>("name");
        QTest::newRow("a database of another name") << "Family.mdb";
        QTest::newRow("a backup") << "My Backup.pcw";
        QTest::newRow("the database's own name") << "Pacewell-Data.mdb";
    }

    void databaseNamedElsewhereIsLeftAsItIs()
    {
        QFETCH(QString, name);
        Testing::Sandbox sandbox;
        Provisioning::provision(sandbox.db(), 1, QStringLiteral("Dana"), QStringLiteral("Smith"), {});
        // The connection is closed before the file is copied, because changes may still lie in the
        // write-ahead log and a copy of the main file alone would miss them.
        Database::close();
        QTemporaryDir users;
        const QString named = QDir(users.path()).filePath(name);
        QVERIFY(QFile::copy(sandbox.databasePath(), named));
        // Taking every second row out of the copy makes its contents differ from the program's
        // database, so mixing up the two files would show in the comparisons below. It also leaves
        // free space that a compaction would remove, which would change the bytes.
        Sql::exec(QStringLiteral("DELETE FROM Activity_Values WHERE rowid % 2 = 0"), {}, Database::open(named));
        Database::close();
        const QString save = named + QStringLiteral("Save");
        {
            QFile file(save);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own words");
        }
        const QByteArray before = fileBytes(named);
        const QString programsDatabase = StartUpSettings::databasePath(sandbox.folder());
        // The program's database belongs in Data, while the sandbox keeps its file elsewhere.
        // QFile::copy makes no folders, so this one has to exist first.
        QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Data")));
        QVERIFY(QFile::copy(sandbox.databasePath(), programsDatabase));
        const QByteArray programs = contentDigest(programsDatabase);
        IniFile::setValue(ini(sandbox), QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), named);
        IniFile::setValue(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));

        // Starts with a value the test does not expect, so the check below also fails when the
        // callback is never called.
        Maintenance::Outcome outcome = Maintenance::Outcome::OtherInstance;
        const StartUpSettings::Result result = StartUpSettings::settle(sandbox.folder(), [&](const QString& path) {
            outcome = Maintenance::compact(path);
            return Compaction_::Done;
        });

        QCOMPARE(outcome, Maintenance::Outcome::Compacted);
        // Hidden and system entries are listed too, so a lock file, a journal or a working copy
        // left in the user's folder would be noticed. The list is sorted by name, which puts the
        // database before its Save file.
        QCOMPARE(QDir(users.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{name, name + QStringLiteral("Save")}));
        QCOMPARE(fileBytes(named), before);
        QCOMPARE(fileBytes(save), QByteArray("the user's own words"));
        QCOMPARE(contentDigest(programsDatabase), programs);
        // The settings name the program's database again, and the start says so with the file it left.
        QCOMPARE(result.databaseLoc, StartUpSettings::databasePath(sandbox.folder()));
        QCOMPARE(IniFile::value(ini(sandbox), QStringLiteral("Utility"), QStringLiteral("DatabaseLoc")),
                 std::optional<QString>(result.databaseLoc));
        QCOMPARE(result.namedElsewhere, named);
        const QString words = StartUpSettings::elsewhereWords(result);
        QVERIFY2(words.contains(QStringLiteral("'%1' has been left where it is, under its own name").arg(named)) &&
                     words.contains(result.databaseLoc),
                 qPrintable(words));
    }

    // A database whose name is a link to the family's file in another folder stays theirs: the start
    // works on that file and holds its lock there, and a compaction replaces it in its folder under its
    // name, leaving the link a link.
    void linkedDatabaseIsCompactedWhereTheLinkLeads()
    {
        Testing::Sandbox sandbox;
        Provisioning::provision(sandbox.db(), 1, QStringLiteral("Dana"), QStringLiteral("Smith"), {});
        // Half of the rows go so that the file has free pages to give back; without them the later
        // check that it became smaller would prove nothing.
        Sql::exec(QStringLiteral("DELETE FROM Activity_Values WHERE Activity_TraineeNum = 1 AND rowid % 2 = 0"));
        Database::close();
        QTemporaryDir familyFolder;
        const QString family = QDir(familyFolder.path()).filePath(QStringLiteral("family.mdb"));
        // Moved, not copied: the family's folder now holds the only file, and the name in Data is
        // nothing but a link to it.
        QVERIFY(QFile::rename(sandbox.databasePath(), family));
        const QString link = StartUpSettings::databasePath(sandbox.folder());
        QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Data")));
        QVERIFY(QFile::link(family, link));
        const QByteArray before = contentDigest(family);
        const qint64 size = QFileInfo(family).size();
        IniFile::setValue(ini(sandbox), QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), link);
        IniFile::setValue(ini(sandbox), QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));

        Maintenance::Outcome outcome = Maintenance::Outcome::OtherInstance;
        const StartUpSettings::Result result = StartUpSettings::settle(sandbox.folder(), [&](const QString& path) {
            outcome = Maintenance::compact(path);
            return Compaction_::Done;
        });
        QCOMPARE(outcome, Maintenance::Outcome::Compacted);
        // The result names the file the link leads to, so whatever uses it afterwards, such as the
        // hold below, works in the family's folder.
        QCOMPARE(result.databaseLoc, family);
        // The hold comes before the folder listings on purpose: it is what makes the lock file
        // expected there, as a compaction leaves none behind.
        QVERIFY(Maintenance::holdForTheRun(result.databaseLoc));
        // Asked by way of the link, the lock still lies beside the real file. Instances that reach
        // the database by either name therefore meet at the same lock.
        QCOMPARE(InstanceLock::filePath(link), family + QStringLiteral(".lock"));

        // Renaming the compacted copy over the link's own name would have replaced the link and
        // left the family's file as it was; this check and the size below rule that out.
        QCOMPARE(QFileInfo(link).symLinkTarget(), family);
        QCOMPARE(contentDigest(family), before);
        QVERIFY(QFileInfo(family).size() < size);
        QCOMPARE(QDir(sandbox.path(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"Pacewell-Data.mdb"});
        QCOMPARE(QDir(familyFolder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"family.mdb", "family.mdb.lock"}));
    }

    void compactionKeepsEveryRow()
    {
        Testing::Sandbox sandbox;
        Provisioning::provision(sandbox.db(), 1, QStringLiteral("Dana"), QStringLiteral("Smith"), {});
        Sql::exec(QStringLiteral("DELETE FROM Activity_Values WHERE Activity_TraineeNum = 1 AND rowid % 2 = 0"));
        Database::close();
        // The digest stands for the contents, not the bytes, and is taken after the deletion, so
        // the rows removed above are not expected back.
        const QByteArray before = contentDigest(sandbox.databasePath());
        Compaction::compact(sandbox.databasePath());
        QCOMPARE(contentDigest(sandbox.databasePath()), before);
        // The pattern also ends in a star, to catch a journal or similar file beside a working
        // copy as well as the copy itself.
        QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("*.part*")}, QDir::Files).isEmpty());
        const QSqlDatabase db = Database::open(sandbox.databasePath());
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString(), QStringLiteral("ok"));
        // The version is kept in the file's header and not in a table, so rows that all survived
        // do not show that it did.
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA user_version"), {}, db).toInt(), Schema::currentVersion());
    }

    void failedCompactionLeavesTheDatabase()
    {
        Testing::Sandbox sandbox(false);
        // No file exists under this name. Opening a missing SQLite file for writing normally
        // creates it, so the refusal has to come as an exception and not as a compacted empty
        // database.
        QVERIFY_THROWS_EXCEPTION(AppError, Compaction::compact(sandbox.path(QStringLiteral("Data Not In File"))));

        // A copy another run is writing beside the database stays as it is.
        const QString path = sandbox.databasePath();
        const QByteArray before = contentDigest(path);
        // Stays in scope during the compaction, which therefore has to work under another name and
        // must not clear this copy away as a leftover.
        const WorkingCopy running(path);
        Compaction::compact(path);
        QCOMPARE(contentDigest(path), before);
        QVERIFY(QFile::exists(running.path()));
    }

    // Files beside the database whose names end as the copy of an older compaction's did are the user's:
    // a compaction leaves them byte for byte.
    void filesEndingInSaveAreLeftAsTheyAre()
    {
        Testing::Sandbox sandbox(false);
        const QString path = sandbox.databasePath();
        const QStringList users{path + QStringLiteral("Save"), path + QStringLiteral("Save-journal")};
        for (const QString& name : users) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own words");
        }
        const QByteArray before = contentDigest(path);
        Compaction::compact(path);
        QCOMPARE(contentDigest(path), before);
        for (const QString& name : users) {
            QCOMPARE(fileBytes(name), QByteArray("the user's own words"));
        }
        // The listing takes in every name that begins with the database's own, so it also shows
        // that the compaction left no file of its own there.
        QCOMPARE(QDir(sandbox.folder()).entryList({QStringLiteral("Pacewell-Data.mdb*")}, QDir::Files),
                 (QStringList{"Pacewell-Data.mdb", "Pacewell-Data.mdbSave", "Pacewell-Data.mdbSave-journal"}));
    }

    void anotherProgramsFileIsNeverCompacted_data()
    {
        // Both databases carry a user_version, so a version number alone must not make a file pass
        // as the program's; nor may the file name, as the second row shows. An empty statement
        // list makes the test write plain text instead of a database.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("statements"); // none: a text file
        QTest::addColumn<QString>("reason");
        const QString notes = QStringLiteral("CREATE TABLE notes (body TEXT)");
        QTest::newRow("another program's database, version 1")
            << "Other.db" << QStringList{notes, "PRAGMA user_version = 1"} << "is not a Korvane database.";
        QTest::newRow("another program's database under our name")
            << "Pacewell-Data.mdb" << QStringList{notes, "PRAGMA user_version = 2"} << "is not a Korvane database.";
        QTest::newRow("text file") << "Other.mdb" << QStringList() << "is not a database file at all.";
    }

    void anotherProgramsFileIsNeverCompacted()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, statements);
        QFETCH(QString, reason);
        Testing::Sandbox sandbox(false);
        QVERIFY(QFile::remove(sandbox.databasePath()));
        const QString path = sandbox.path(name);
        if (statements.isEmpty()) {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Shopping list\n");
        } else {
            Testing::makeDatabase(path, statements);
        }
        const QByteArray before = fileBytes(path);
        const QStringList files = QDir(sandbox.folder()).entryList(QDir::Files | QDir::Hidden);
        try {
            Compaction::compact(path);
            // Reached only when compact returns normally. QFAIL ends the test there, so the
            // comparisons below always follow a refusal; an exception of another type would not be
            // caught here and fails the test too.
            QFAIL("another program's file was compacted");
        } catch (const AppError& error) {
            QVERIFY2(error.description().startsWith(QStringLiteral("The database was not compacted.")),
                     qPrintable(error.description()));
            QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        }
        // Refusing is not enough: looking into the file must neither write to it nor leave a
        // journal beside it, so the bytes and then the folder are compared.
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(sandbox.folder()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // A file of another program chosen as the database is refused before the lock or any working file
    // is made beside it, whether the start compacts it or only holds it for the run.
    void anotherProgramsFileGetsNoFileBesideIt_data()
    {
        QTest::addColumn<bool>("compacting");
        QTest::newRow("held for the run") << false;
        QTest::newRow("compacted") << true;
    }

    void anotherProgramsFileGetsNoFileBesideIt()
    {
        QFETCH(bool, compacting);
        Testing::Sandbox sandbox(false);
        QVERIFY(QFile::remove(sandbox.databasePath()));
        const QString path = sandbox.path(QStringLiteral("Other.db"));
        Testing::makeDatabase(
            path, {QStringLiteral("CREATE TABLE notes (body TEXT)"), QStringLiteral("PRAGMA user_version = 1")});
        const QStringList files = QDir(sandbox.folder()).entryList(QDir::Files | QDir::Hidden);
        // The two calls return different types, and the comma expression turns the compaction's
        // outcome into a bool so that both branches match. Its value does not matter, as either
        // call has to throw first.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 compacting ? (Maintenance::compact(path), true) : Maintenance::holdForTheRun(path));
        QCOMPARE(QDir(sandbox.folder()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // Opening the database does not read the whole file; its damage is found when it is compacted,
    // and a damaged file is left as it was.
    void damagedDatabaseIsNotCompacted()
    {
        Testing::Sandbox sandbox;
        const qint64 pageSize = Sql::scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        // SQLite counts pages from 1, so page n begins at (n - 1) times the page size: with pages
        // of 4096 bytes, page 5 begins at byte 16384. The root page is chosen because every read
        // of the table passes through it.
        const qint64 page =
            Sql::scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Activity_Values'"))
                .toLongLong();
        // Both numbers are asked for while the connection is open, and it is closed before the
        // file is changed, so that no cached page or later write of its own can hide the damage.
        Database::close();
        const auto bytes = [&] {
            QFile file(sandbox.databasePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        {
            QFile file(sandbox.databasePath());
            // ReadWrite keeps the rest of the file; WriteOnly by itself would empty it, and the
            // test would then be about a cut-off file and not about one damaged page.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek((page - 1) * pageSize));
            file.write(QByteArray(16, '\xff')); // no valid page starts so
        }
        const QByteArray before = bytes();
        QVERIFY_THROWS_EXCEPTION(AppError, Compaction::compact(sandbox.databasePath()));
        QCOMPARE(bytes(), before);
        // The failure comes from the damaged contents, when a working copy may already have been
        // begun, so it has to be cleared away on this path too.
        QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("*.part*")}, QDir::Files).isEmpty());
    }

    // A file of another name is compacted under its own name, and the program's database beside it is
    // left as it is.
    void anotherFileIsCompactedUnderItsOwnName()
    {
        Testing::Sandbox sandbox(false);
        const QString other = sandbox.path(QStringLiteral("Old.mdb"));
        QVERIFY(QFile::copy(sandbox.databasePath(), other));
        const QByteArray before = contentDigest(other);
        // The neighbour is compared byte for byte because it must not be touched at all, whereas
        // the compacted file has to keep only its contents.
        const QByteArray programs = fileBytes(sandbox.databasePath());
        Compaction::compact(other);
        QCOMPARE(contentDigest(other), before);
        QCOMPARE(fileBytes(sandbox.databasePath()), programs);
        // The pattern covers names that go on after .mdb, so a leftover lock or Save file of
        // either database would appear in the list.
        QCOMPARE(QDir(sandbox.folder()).entryList({QStringLiteral("*.mdb*")}, QDir::Files),
                 (QStringList{"Old.mdb", "Pacewell-Data.mdb"}));
    }

    // A compaction in a folder of the user's leaves no lock file of ours there; a later hold on the
    // database takes its lock on a file that is there, so that it still keeps other instances out.
    void compactionLeavesNoLockFileInTheUsersFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("under the database's name") << "Pacewell-Data.mdb";
        QTest::newRow("under another name") << "Old.mdb";
    }

    void compactionLeavesNoLockFileInTheUsersFolder()
    {
        QFETCH(QString, name);
        Testing::Sandbox sandbox(false);
        QTemporaryDir users;
        const QString path = QDir(users.path()).filePath(name);
        QVERIFY(QFile::rename(sandbox.databasePath(), path));
        QCOMPARE(Maintenance::compact(path), Maintenance::Outcome::Compacted);
        // Checked before the hold below, which makes a lock file of its own and would hide one
        // left by the compaction.
        QCOMPARE(QDir(users.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        const QString compacted = path;
        QVERIFY(Maintenance::holdForTheRun(compacted));
        QVERIFY(QFile::exists(InstanceLock::filePath(compacted)));
        // A second lock object in the same process is kept out like another instance would be.
        // With a patience of 0 it is refused without waiting, and its empty function never has to
        // run.
        InstanceLock other(compacted);
        QVERIFY(!other.whileAlone(std::chrono::milliseconds(0), [] {}));
    }
};

// These tests open no window, so this main makes only a core application and needs no display.
QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
