// The files that hold the family's data: readable by their owner alone however they come to be, and
// the working copies a killed run leaves behind removed at the next start, never a file of another
// name or one that a running instance is writing.
#include "TestSupport.h"

#include "core/Connections.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorLog.h"
#include "core/IniFile.h"
#include "core/OwnerOnly.h"
#include "core/Prompts.h"
#include "core/Schema.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"
#include "core/WorkingCopy.h"
#include "signin/logic/Compaction.h"
#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/InstanceLock.h"
#include "signin/logic/Maintenance.h"
#include "signin/logic/PCCBackup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Korvane;

// Runs the storage code (backup, restore, compaction, schema change, start-up clean-up) on real
// files in throwaway folders, then judges it by what lies on disk and by the words of the refusal.
// A typical test arranges files, modes or an obstacle, makes one call, and compares modes, bytes
// and folder listings. Several tests write the file at WorkingCopy::journalPath() by hand, one
// path to a line, to stand for a run that was killed; the clean-up calls then read it. The
// declaration below lets a StorageProblem be a test-data column, and it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Korvane::StorageProblem)

namespace {

// The permission bits of a file or folder, as "0600".
QString mode(const QString& path)
{
    // The word struct is needed because the function stat has the same name. The call follows
    // links, so the mode told is that of the file a link leads to.
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // A word instead of a failure: an expected file that was not made then shows up as a
        // mismatch in the comparison, with its path.
        return QStringLiteral("missing");
    }
    // The mask drops the file-type bits; the rest is written in octal, padded to three digits, so
    // owner read and write gives "600" and, with the leading zero, "0600".
    return QStringLiteral("0%1").arg(status.st_mode & 0777, 3, 8, QLatin1Char('0'));
}

// Replaces whatever the file held, and closes it on return so that the next reader sees the text.
// A failing check in a helper leaves the helper alone: the test is marked as failed but runs on.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Unlike the command of that name, this overwrites: the file ends up as 4096 bytes of 'x'. That is
// no database, so a clean-up that removes it cannot have needed to open it as one.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
}

// A database of the first version, before any change to its tables.
void makeFirstVersion(const QString& path)
{
    // The script has to meet an empty database, so the sandbox's ready-made one goes first.
    QFile::remove(path);
    const QString name = QStringLiteral("first-version");
    {
        // The handle lives in a block of its own because Qt wants no QSqlDatabase object left on a
        // connection when that connection is removed; closing by name therefore comes after the
        // brace.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        Sql::execScript(Schema::schemaScript(), db);
        // SQLite keeps this number in the file's header. It marks the file as version 1, the
        // number under which the "migrate" row later looks for the kept copy.
        Sql::exec(QStringLiteral("PRAGMA user_version = 1"), {}, db);
    }
    Database::close(name);
}

// Waits up to 30 seconds for the program and gives its exit code. The arguments go over as a list
// with no shell between, so a path with spaces needs no quoting.
int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return process.exitCode();
}

} // namespace

// Tests that need a connection through sandbox.db() build the sandbox with its default argument;
// the others pass false and work on the files alone. Folder modes, the current folder and the core
// limit are put back by scope guards, which also run when a failing check returns early. A guard
// is declared after the sandbox it serves, so it runs before the sandbox is destroyed.
class TestOwnFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. The mask belongs to the process and is
    // inherited by its children, so the build's tools started through run() work under it too.
    void initTestCase()
    {
        Testing::refusePromptsAndShutdowns();
        // The usual mask, under which a file is readable by everyone unless the program says otherwise.
        ::umask(022);
    }

    void filesAreTheOwnersAlone_data()
    {
        QTest::addColumn<QString>("operation");
        // The text picks a branch in the test. "build settings" has no condition of its own and is
        // what the final else handles, so a new operation needs its branch before that one.
        QTest::newRow("new database") << "create";
        QTest::newRow("backup") << "backup";
        QTest::newRow("restore") << "restore";
        QTest::newRow("compaction") << "compact";
        QTest::newRow("schema change") << "migrate";
        QTest::newRow("new settings file") << "settings";
        QTest::newRow("database laid down by the build") << "build database";
        QTest::newRow("settings file laid down by the build") << "build settings";
    }

    void filesAreTheOwnersAlone()
    {
        QFETCH(QString, operation);
        Testing::Sandbox sandbox(false);
        const QString database = sandbox.databasePath();
        // The sandbox's own file is set to the owner's mode first, so that a wider mode found
        // afterwards comes from the operation and not from the way the sandbox was made.
        QFile::setPermissions(database, OwnerOnly::FileMode);
        QMap<QString, QString> expected; // path -> mode
        if (operation == QLatin1String("create")) {
            // The Data folder is not there yet: creating the database creates it as well, and its
            // mode is checked along with the file's.
            const QString path = sandbox.path(QStringLiteral("Data/Pacewell-Data.mdb"));
            Schema::create(path);
            expected = {{path, "0600"}, {sandbox.path(QStringLiteral("Data")), "0700"}};
        } else if (operation == QLatin1String("backup") || operation == QLatin1String("restore")) {
            // Both rows begin with a backup, since the restore needs a file to read. A restore
            // touches two more files: the database it replaces and the safety copy of the earlier
            // one.
            PCCBackup files;
            files.setSourceFile(database);
            files.setBackupFile(PCCBackup::defaultBackupPath(database));
            files.Backup();
            expected = {{files.BackupFile(), "0600"}};
            if (operation == QLatin1String("restore")) {
                // A restore can turn a file down through its result as well as by throwing;
                // without this check, a refused restore would leave the modes as they were and
                // tell little.
                QCOMPARE(files.Restore().refusal, PCCBackup::RestoreRefusal::None);
                expected.insert(database, "0600");
                expected.insert(PCCBackup::safetyCopyPath(database), "0600");
            }
        } else if (operation == QLatin1String("compact")) {
            Compaction::compact(database);
            expected = {{database, "0600"}};
        } else if (operation == QLatin1String("migrate")) {
            makeFirstVersion(database);
            // The file was just made anew and took its mode from the mask, 0644 under 022, so it
            // has to be narrowed again.
            QFile::setPermissions(database, OwnerOnly::FileMode);
            modVtrUtility::OpenConnections();
            QVERIFY(Database::connection().isOpen());
            // The write-ahead log exists while the connection is open, and SQLite deletes it when
            // the last one closes cleanly. The modes are therefore read below with the connection
            // still open.
            expected = {{database, "0600"},
                        {database + QStringLiteral("-wal"), "0600"},
                        {Schema::keptCopyPath(database, 1), "0600"}};
        } else if (operation == QLatin1String("settings")) {
            const QString ini = sandbox.path(QStringLiteral("JVQUtil.ini"));
            QVERIFY(IniFile::setValue(ini, QStringLiteral("ErrorReport"), QStringLiteral("Password"),
                                      QStringLiteral("Velvet Thunderbolt")));
            expected = {{ini, "0600"}};
        } else if (operation == QLatin1String("build database")) {
            const QString path = sandbox.path(QStringLiteral("Korvane/Data/Pacewell-Data.mdb"));
            // The tool runs as a process of its own, as it does in a build, and has to make both
            // the Data folder and the database; an exit code of 0 is its success.
            QCOMPARE(run(QStringLiteral(KORVANE_DB_TOOL), {QStringLiteral("ensure"), path}), 0);
            expected = {{path, "0600"}, {sandbox.path(QStringLiteral("Korvane/Data")), "0700"}};
        } else {
            const QString ini = sandbox.path(QStringLiteral("Korvane/JVQUtil.ini"));
            // CMake runs the script named after -P with the values given by -D, and those have to
            // come before -P to be seen by the script.
            QCOMPARE(run(QStringLiteral(KORVANE_CMAKE_COMMAND),
                         {QStringLiteral("-DSOURCE=" KORVANE_SOURCE_DIR "/Main/JVQUtil.ini"),
                          QStringLiteral("-DDEST=") + ini, QStringLiteral("-DOWNER_ONLY=ON"), QStringLiteral("-P"),
                          QStringLiteral(KORVANE_SOURCE_DIR "/cmake/CopyIfMissing.cmake")}),
                     0);
            expected = {{ini, "0600"}};
        }
        // One loop judges whatever the branch listed, files and folders alike; the message carries
        // the path and the mode found.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QVERIFY2(mode(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(": ") + mode(it.key())));
        }
    }

    void leftoversOfKilledRunsAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("restore's copy, or a new database") << "Pacewell-Data.mdb.a1B2c3.part" << true;
        QTest::newRow("its journal, the copy gone") << "Pacewell-Data.mdb.a1B2c3.part-journal" << true;
        // A name may go on after ".part" and still be a leftover: "-journal" and ".v1.bak" go with
        // the copy, while ".part.txt" further down stays.
        QTest::newRow("the version kept while checking it") << "Pacewell-Data.mdb.a1B2c3.part.v1.bak" << true;
        QTest::newRow("restore's safety copy") << "Pacewell-Data.mdb.before-restore.Zz9Yy8.part" << true;
        QTest::newRow("backup under the offered name") << "Pacewell-Data.pcw.Qq1Ww2.part" << true;
        QTest::newRow("copy kept before a schema change") << "Pacewell-Data.mdb.v1.bak.Ee3Rr4.part" << true;
        // The compaction's copy has the working name of every copy: a name ending in "Save" is the user's.
        QTest::newRow("a file ending in Save") << "Pacewell-Data.mdbSave" << false;
        QTest::newRow("its journal") << "Pacewell-Data.mdbSave-journal" << false;
        QTest::newRow("the database") << "Pacewell-Data.mdb" << false;
        QTest::newRow("a backup") << "Pacewell-Data.pcw" << false;
        QTest::newRow("a kept version") << "Pacewell-Data.mdb.v1.bak" << false;
        // The near misses start here. Beside the database's name, a leftover needs a middle piece
        // of six characters, as in "a1B2c3"; here there is none, and the next row has three.
        QTest::newRow("no name of ours") << "Pacewell-Data.mdb.part" << false;
        QTest::newRow("too short a name of ours") << "Pacewell-Data.mdb.abc.part" << false;
        QTest::newRow("longer than a name of ours") << "Pacewell-Data.mdb.a1B2c3.partial" << false;
        QTest::newRow("more after a name of ours") << "Pacewell-Data.mdb.a1B2c3.part.txt" << false;
        // The shape is right but the name in front belongs to no file of the database. No journal
        // is written in this test, so the name alone decides and the file stays.
        QTest::newRow("another file's working name") << "Notes.txt.a1B2c3.part" << false;
    }

    void leftoversOfKilledRunsAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        Testing::Sandbox sandbox(false);
        const QString path = sandbox.path(name);
        // A row may name a file the sandbox already holds, such as the database; touch() would
        // overwrite it with 4096 bytes of 'x'.
        if (!QFile::exists(path)) {
            touch(path);
        }
        DatabaseFiles::removeLeftovers(sandbox.databasePath());
        QCOMPARE(!QFile::exists(path), removed);
        // Whatever the row, the database itself has to outlive its own clean-up.
        QVERIFY(QFile::exists(sandbox.databasePath()));
    }

    void copiesInUseAreLeftAlone()
    {
        Testing::Sandbox sandbox(false);
        const QString database = sandbox.databasePath();
        // The paths are kept outside the block so that they can still be looked up once the copies
        // are destroyed.
        QString restoring;
        QString compacting;
        {
            // A restore's and a compaction's copy of the database, each under a name of its own.
            const WorkingCopy restore(database);
            // Both objects are made for the same file and live at once, so their names have to
            // differ, or one would write into the other's copy.
            const WorkingCopy compaction(database);
            restoring = restore.path();
            compacting = compaction.path();
            QVERIFY(restoring != compacting);
            // SQLite would leave such a companion beside a copy it is writing. It is made by hand
            // here, and has to be spared with the copy while that is in use and removed with it
            // afterwards.
            touch(restoring + QStringLiteral("-journal"));
            QCOMPARE(mode(restoring), QStringLiteral("0600"));
            // The clean-up runs while both objects are alive. The names have the shape of
            // leftovers, so something beyond the name has to tell it that they are in use.
            DatabaseFiles::removeLeftovers(database);
            QVERIFY(QFile::exists(restoring));
            QVERIFY(QFile::exists(restoring + QStringLiteral("-journal")));
            QVERIFY(QFile::exists(compacting));
        }
        // Leaving the block destroyed the two objects, and with them went the files, the hand-made
        // journal included.
        QVERIFY(!QFile::exists(restoring));
        QVERIFY(!QFile::exists(restoring + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(compacting));
    }

    // In a folder of the user's, only the journal tells a killed run's copy from a file of the user's
    // that happens to bear a name of the same shape.
    void backupRemovesOnlyTheCopiesItsJournalNames_data()
    {
        QTest::addColumn<bool>("journalled");
        QTest::newRow("left by a killed backup") << true;
        QTest::newRow("the user's own file") << false;
    }

    void backupRemovesOnlyTheCopiesItsJournalNames()
    {
        QFETCH(bool, journalled);
        Testing::Sandbox sandbox(false);
        QVERIFY(QDir(sandbox.folder()).mkpath(QStringLiteral("Backups")));
        const QString target = sandbox.path(QStringLiteral("Backups/My Backup.pcw"));
        // The shape of a working copy of this very backup: the target's name, six characters and
        // ".part". Both rows use it, so the name cannot be what tells them apart.
        const QString named = target + QStringLiteral(".QWERTY.part");
        QFile file(named);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own words");
        // Closed by hand because the bytes have to be on disk before the backup runs, and because
        // the same object is opened again below for reading.
        file.close();
        if (journalled) {
            // The journal holds one path to a line, in UTF-8, each ended by a line feed. The
            // object goes out of scope at the brace, which closes the file before the backup reads
            // it.
            QFile journal(WorkingCopy::journalPath());
            QVERIFY(journal.open(QIODevice::WriteOnly));
            journal.write(named.toUtf8() + '\n');
        }
        PCCBackup files;
        files.setSourceFile(sandbox.databasePath());
        files.setBackupFile(target);
        files.Backup();
        // In the journalled row, nothing but the finished backup may remain. The listing is sorted
        // by name and includes hidden files, so a stray working file of any name would show.
        QStringList expected{QStringLiteral("My Backup.pcw")};
        if (!journalled) {
            expected.append(QStringLiteral("My Backup.pcw.QWERTY.part"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Being there is not enough: the backup must not have used the user's file as its own
            // working copy either.
            QCOMPARE(file.readAll(), QByteArray("the user's own words"));
        }
        QCOMPARE(QDir(sandbox.path(QStringLiteral("Backups"))).entryList(QDir::Files | QDir::Hidden), expected);
    }

    // A journal made or damaged by hand names files that are not working copies: each stays as it
    // is, with its companions, and is logged; none is opened or followed.
    void journalNamingWhatIsNotOursRemovesNothing_data()
    {
        QTest::addColumn<QString>("entry"); // in the sandbox unless absolute; "%1" the sandbox
        QTest::addColumn<QString>("kind");
        QTest::newRow("a user's file") << "%1/thesis.doc"
                                       << "file";
        QTest::newRow("a relative name") << "thesis.doc"
                                         << "file";
        QTest::newRow("the settings file") << "%1/JVQUtil.ini"
                                           << "file";
        // An empty kind means that the test makes nothing at this path, since the device belongs
        // to the system.
        QTest::newRow("a device") << "/dev/null"
                                  << "";
        QTest::newRow("a folder named as a copy") << "%1/Folder.abcDEF.part"
                                                  << "folder";
        QTest::newRow("a pipe named as a copy") << "%1/Pipe.abcDEF.part"
                                                << "pipe";
        // The link leads to thesis.doc, so a clean-up that followed it would reach the user's
        // file.
        QTest::newRow("a link named as a copy") << "%1/thesis.doc.abcDEF.part"
                                                << "link";
        QTest::newRow("more after a copy's name") << "%1/thesis.doc.abcDEF.part.old"
                                                  << "file";
        // No working copy's name ends in "Save", the compaction's neither.
        QTest::newRow("a user's file ending in Save") << "%1/GameSave"
                                                      << "file";
        QTest::newRow("the database's name with Save") << "%1/Pacewell-Data.mdbSave"
                                                       << "file";
        QTest::newRow("another database's Save") << "%1/Other.mdbSave"
                                                 << "file";
        QTest::newRow("more after the compaction's copy") << "%1/Pacewell-Data.mdbSaved"
                                                          << "file";
        QTest::newRow("the compaction's copy's name in another folder") << "%1/Documents/Pacewell-Data.mdbSave"
                                                                        << "file";
    }

    void journalNamingWhatIsNotOursRemovesNothing()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        Testing::Sandbox sandbox(false);
        const QDir folder(sandbox.folder());
        // Written for every row, because three of them lead to this file: by its full path, by a
        // relative name and through the link. Its "-journal" neighbour is what a removal of
        // companions would take.
        const QString thesis = sandbox.path(QStringLiteral("thesis.doc"));
        writeText(thesis, "the user's own words");
        writeText(thesis + QStringLiteral("-journal"), "the user's own notes");
        // Two forms of the same place: named is what the journal and the log say, path is where
        // the test looks. For "thesis.doc" they differ, as path gets the sandbox in front;
        // "/dev/null" is absolute already and stays as it is.
        const QString named = QString(entry).replace(QStringLiteral("%1"), sandbox.folder());
        const QString path = folder.absoluteFilePath(named);
        if (!kind.isEmpty()) {
            // One row lies in a Documents folder that has to be made first; for the others the
            // folder exists and mkpath succeeds without doing anything.
            QVERIFY(folder.mkpath(QFileInfo(path).absolutePath()));
        }
        if (kind == QLatin1String("file") && path != thesis) {
            writeText(path, "the user's own words");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(folder.mkpath(path));
            writeText(path + QStringLiteral("/inside"), "the user's own words");
        } else if (kind == QLatin1String("pipe")) {
            // No one holds the other end of this pipe, so a clean-up that simply opened it would
            // wait there and the test would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(thesis, path));
        }
        if (!kind.isEmpty()) {
            writeText(path + QStringLiteral("-journal"), "the user's own notes");
        }
        const QString before = QDir::currentPath();
        QDir::setCurrent(sandbox.folder()); // where a relative name would lead
        // The current folder belongs to the whole process. The guard puts it back even after a
        // failed check, and before the sandbox, which is that folder, is destroyed.
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        {
            QFile journal(WorkingCopy::journalPath());
            QVERIFY(journal.open(QIODevice::WriteOnly));
            journal.write(named.toUtf8() + '\n');
        }
        // An empty text means the clean-up has nothing to tell the user: an entry it will not act
        // on goes to the log instead.
        QCOMPARE(DatabaseFiles::removeLeftovers(sandbox.databasePath()), QString());

        QFileInfo left(path);
        // exists() follows a link and answers for its target, so the link itself is asked about
        // separately.
        QVERIFY(left.exists() || left.isSymLink());
        // A link has to be a link still, and nothing else may have been turned into one.
        QCOMPARE(left.isSymLink(), kind == QLatin1String("link"));
        for (const QString& file : {thesis, thesis + QStringLiteral("-journal"), path + QStringLiteral("-journal"),
                                    path + QStringLiteral("/inside")}) {
            // The list covers more than one row has: "/inside" goes with the folder row, and the
            // device has no companion. What is absent is passed over here, and the checks after
            // the loop insist on the companions that must be there.
            if (QFileInfo(file).isFile()) {
                QFile kept(file);
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QVERIFY2(kept.readAll().startsWith("the user's own"), qPrintable(file));
            }
        }
        QVERIFY(QFileInfo(thesis + QStringLiteral("-journal")).isFile());
        if (!kind.isEmpty()) {
            QVERIFY(QFileInfo(path + QStringLiteral("-journal")).isFile());
        }
        const QString log = sandbox.readLog();
        // The log quotes the entry as the journal had it, so a relative name appears without the
        // folder it would lead to.
        QVERIFY2(log.contains(QStringLiteral("Left in place by the clean-up of working copies: '%1'").arg(named)),
                 qPrintable(log));
        QVERIFY(!QFile::exists(WorkingCopy::journalPath())); // it named nothing more to remove
    }

    // A compaction killed in a folder of the user's leaves its copy under the working name every copy
    // has; the journal names it, and the next start's clean-up removes it with its journal, and nothing
    // else there.
    void journalledCompactionCopyIsRemoved()
    {
        // The database cleaned up for is the sandbox's, while the copy lies beside another one in
        // a subfolder. Nothing but the journal's line can lead the clean-up there.
        Testing::Sandbox sandbox(false);
        QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Family")));
        const QString family = sandbox.path(QStringLiteral("Family/Family.mdb"));
        QVERIFY(QFile::copy(sandbox.databasePath(), family));
        const QString copy = family + QStringLiteral(".a1B2c3.part");
        touch(copy);
        touch(copy + QStringLiteral("-journal"));
        // Ends in "Save" beside the database and is not in the journal, so it has to be in the
        // listing at the end.
        writeText(family + QStringLiteral("Save"), "the user's own words");
        {
            QFile journal(WorkingCopy::journalPath());
            QVERIFY(journal.open(QIODevice::WriteOnly));
            journal.write(copy.toUtf8() + '\n');
        }
        QCOMPARE(DatabaseFiles::removeLeftovers(sandbox.databasePath()), QString());
        QCOMPARE(QDir(sandbox.path(QStringLiteral("Family"))).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Family.mdb", "Family.mdbSave"}));
        // With its one entry dealt with, the journal itself goes too.
        QVERIFY(!QFile::exists(WorkingCopy::journalPath()));
    }

    // Something other than a regular file in the place of one of the program's own files never makes
    // it wait or write through it: the journal's rewrite replaces what lies beside it, and what cannot
    // be used is refused in words. A reader holds each pipe open, so that a write through it would
    // not wait but be seen.
    void ownFilesInTheWay_data()
    {
        QTest::addColumn<QString>("name");    // in the program's folder
        QTest::addColumn<QString>("kind");    // pipe, link (to a file of the user's), folder
        QTest::addColumn<QString>("words");   // what the operation or the clean-up says; empty: it goes through
        QTest::addColumn<bool>("compaction"); // the start-up's compaction in place of a backup
        const QString journal = QStringLiteral("WorkingCopies.journal");
        const QString rewrite = journal + QStringLiteral(".new");
        const QString notRegular = QStringLiteral("is not a regular file");
        const QString link = QStringLiteral("is a link, not a regular file");
        QTest::newRow("journal's rewrite, a pipe") << rewrite << "pipe"
                                                   << "" << false;
        QTest::newRow("journal's rewrite, a pipe, compaction") << rewrite << "pipe"
                                                               << "" << true;
        QTest::newRow("journal's rewrite, a link") << rewrite << "link"
                                                   << "" << false;
        // A pipe or a link beside the journal can be replaced, but a file cannot take the place of
        // a folder, so this is the rewrite's one refusal. The words are the system's own for that
        // error.
        QTest::newRow("journal's rewrite, a folder") << rewrite << "folder"
                                                     << "Is a directory" << false;
        QTest::newRow("journal, a pipe") << journal << "pipe" << notRegular << false;
        QTest::newRow("journal, a pipe, compaction") << journal << "pipe" << notRegular << true;
        QTest::newRow("journal, a link") << journal << "link" << link << false;
        QTest::newRow("journal, a folder") << journal << "folder"
                                           << "could not be opened" << false;
        QTest::newRow("lock, a pipe") << "Pacewell-Data.mdb.lock"
                                      << "pipe" << notRegular << false;
        QTest::newRow("lock, a link") << "Pacewell-Data.mdb.lock"
                                      << "link" << link << false;
        // For the settings file and the error log, empty words do not mean that the write went
        // through. Those calls report a refusal by returning false, which the test checks, and
        // nothing is thrown whose words could be compared.
        QTest::newRow("settings, a pipe") << "JVQUtil.ini"
                                          << "pipe"
                                          << "" << false;
        QTest::newRow("settings, a link") << "JVQUtil.ini"
                                          << "link"
                                          << "" << false;
        QTest::newRow("error log, a pipe") << "Error.log"
                                           << "pipe"
                                           << "" << false;
        QTest::newRow("error log, a link") << "Error.log"
                                           << "link"
                                           << "" << false;
    }

    void ownFilesInTheWay()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, words);
        QFETCH(bool, compaction);
        Testing::Sandbox sandbox(false);
        const QString path = sandbox.path(name);
        const QString users = sandbox.path(QStringLiteral("thesis.doc"));
        writeText(users, "the user's own words");
        // Stays at -1 unless the row makes a pipe; the guard and the last read go by that.
        int reader = -1;
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            // Opened without blocking, because an ordinary open for reading would wait for a
            // writer to come. With a reader present, a writer's open succeeds at once, and what it
            // writes can be found at the end.
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(users, path));
        } else {
            QVERIFY(QDir(sandbox.folder()).mkdir(name));
        }
        const auto closeReader = qScopeGuard([&] {
            if (reader >= 0) {
                ::close(reader);
            }
        });
        const QString backup = sandbox.path(QStringLiteral("Backup.pcw"));
        QString told;
        if (name.endsWith(QLatin1String(".lock"))) {
            // The lock is asked for with no waiting time, so the refusal has to come from what
            // lies in the lock file's place and not from a wait that ran out.
            InstanceLock lock(sandbox.databasePath());
            try {
                lock.holdShared(std::chrono::milliseconds(0));
            } catch (const AppError& error) {
                told = error.description();
            }
        } else if (name == QLatin1String("Error.log")) {
            // The entry has to be refused: a true here would mean it went into the pipe or into
            // the user's file behind the link.
            QVERIFY(!ErrorLog::append(path, QStringLiteral("an entry")));
        } else if (name == QLatin1String("JVQUtil.ini")) {
            QVERIFY(!IniFile::setValue(path, QStringLiteral("Backup"), QStringLiteral("Folder"), sandbox.folder()));
        } else if (compaction) {
            try {
                // If the compaction throws, this check is skipped and told carries the reason. If
                // it returns, it must have compacted, not merely passed the work by.
                QVERIFY(Maintenance::compact(sandbox.databasePath()) == Maintenance::Outcome::Compacted);
            } catch (const AppError& error) {
                told = error.description();
            }
            // Holds for refused and finished compactions alike: no file with "Save" in its name is
            // left in the folder.
            QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("*Save*")}, QDir::Files).isEmpty());
        } else {
            try {
                PCCBackup files;
                files.setSourceFile(sandbox.databasePath());
                files.setBackupFile(backup);
                files.Backup();
            } catch (const AppError& error) {
                told = error.description();
            }
            // A row without words expects a finished backup and a journal that is gone again, so
            // the obstacle beside it cost nothing.
            if (words.isEmpty()) {
                QVERIFY2(QFileInfo(backup).isFile(), qPrintable(told));
                QVERIFY(!QFileInfo::exists(WorkingCopy::journalPath()));
            } else {
                QVERIFY(!QFileInfo::exists(backup));
                // When the journal itself is what stands in the way, the start-up clean-up has to
                // say so in its returned text, in the same words as the backup. The section call
                // takes the file name after the last slash.
                if (name == WorkingCopy::journalPath().section(QLatin1Char('/'), -1)) {
                    QVERIFY2(DatabaseFiles::removeLeftovers(sandbox.databasePath()).contains(words), qPrintable(told));
                }
            }
        }
        if (words.isEmpty()) {
            QVERIFY2(told.isEmpty(), qPrintable(told));
        } else {
            QVERIFY2(told.contains(words), qPrintable(told));
        }
        if (reader >= 0) {
            char byte = 0;
            // Zero means that no writer has the pipe open, and -1 that one has but sent nothing; a
            // result of 1 would be a byte written into it.
            QVERIFY(::read(reader, &byte, 1) <= 0); // nothing was written into it
        }
        QFile kept(users);
        // In the link rows this file is the target, so a write through the link would show up as
        // changed words.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the user's own words"));
        // A refusal must not leave a half-made working copy or a companion of one behind.
        QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // What stands where the database should be is named for what it is, with the path it is at, and
    // nothing is made beside it: no log or index of a mode the program could not use.
    void databaseRefusalsNameTheirCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words"); // %1: the database's path, %2: its folder
        // The kind is taken apart by the test: "read-only" at its start selects the branch that
        // changes modes, its last word says whether the file or the folder is changed, and
        // "unreadable" in between takes the reading right away. A new row has to keep to that.
        QTest::newRow("a folder in its place") << "folder"
                                               << "'%1' is a folder, not the Korvane database file.";
        QTest::newRow("a link to nothing") << "dangling link"
                                           << "The Korvane database '%1' is a link to '%2/Gone.mdb', which does not "
                                              "exist.";
        QTest::newRow("no folder") << "no folder"
                                   << "The folder '%2' that holds the Korvane database does not exist.";
        QTest::newRow("no file") << "no file"
                                 << "Could not find file '%1'.";
        QTest::newRow("a file in the folder's place")
            << "file for folder"
            << "'%2' is a file, not a folder, so it cannot hold the Korvane database '%1'.";
        QTest::newRow("a folder Korvane may not look into")
            << "closed folder"
            << "The Korvane database '%1' cannot be read: Korvane may not look into the folder '%2'.";
        QTest::newRow("a file Korvane may not read")
            << "read-only unreadable file"
            << "The Korvane database '%1' cannot be read: you may not open it, so Korvane cannot work on it; it has "
               "been left as it is.";
        QTest::newRow("a read-only file")
            << "read-only file"
            << "The Korvane database '%1' is read-only, so Korvane cannot work on it; it has been left as it is.";
        QTest::newRow("a read-only folder")
            << "read-only folder"
            << "The folder '%2' that holds the Korvane database is read-only, so Korvane cannot work on the database "
               "in it; it has been left as it is.";
    }

    void databaseRefusalsNameTheirCause()
    {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        // Mode bits do not hold the superuser back, so the refusals these kinds wait for would not
        // come.
        if ((kind.startsWith(QLatin1String("read-only")) || kind == QLatin1String("closed folder")) &&
            ::geteuid() == 0) {
            QSKIP("the superuser writes whatever the modes say");
        }
        Testing::Sandbox sandbox(false);
        const QString folder = sandbox.path(QStringLiteral("Data"));
        const QString database = QDir(folder).filePath(QStringLiteral("Pacewell-Data.mdb"));
        // Two kinds leave no folder at this place: one puts a file there, the other nothing at
        // all. The rest start from an empty one, and "no file" stays like that.
        if (kind == QLatin1String("file for folder")) {
            writeText(folder, "the user's own words");
        } else if (kind != QLatin1String("no folder")) {
            QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Data")));
        }
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("Pacewell-Data.mdb")));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("Gone.mdb")), database));
        } else if (kind == QLatin1String("closed folder")) {
            QVERIFY(QFile::rename(sandbox.databasePath(), database));
            // Reading a folder gives the names in it; reaching the files takes the execute right.
            // Without that right, the database is listed but cannot be looked at.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner));
        } else if (kind.startsWith(QLatin1String("read-only"))) {
            QVERIFY(QFile::rename(sandbox.databasePath(), database));
            const bool file = kind.endsWith(QLatin1String("file"));
            // Three outcomes: the unreadable file may be written but not read (0200), the
            // read-only file may be read (0400), and the read-only folder may be read and entered
            // but takes no new files (0500).
            QVERIFY(QFile::setPermissions(file ? database : folder, kind.contains(QLatin1String("unreadable"))
                                                                        ? QFile::WriteOwner
                                                                    : file ? QFile::ReadOwner
                                                                           : QFile::ReadOwner | QFile::ExeOwner));
        }
        // Put back so that the sandbox can be emptied. The folder is enough even where the file's
        // mode was changed, because deleting a file goes by the rights of its folder.
        const auto writable =
            qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        // Qt lists a link whose target is missing only when system entries are asked for, and one
        // row has just such a link. Where there is no folder, both listings are empty and still
        // equal.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        g().gstrDatabaseLoc = database;
        // Two prompts are expected before the program gives up: the first is declined, the second
        // acknowledged. The first one's text carries the cause.
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        // In a test the program's end arrives as an exception, so the checks below still run.
        QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, modVtrUtility::OpenConnections());
        const QString told = Prompts::log().constFirst().text;
        QVERIFY2(
            told.contains(QString(words).replace(QLatin1String("%1"), database).replace(QLatin1String("%2"), folder)),
            qPrintable(told));
        QVERIFY(!Database::connection().isOpen());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    }

    // The start holds the database by a lock file it makes beside it: a folder that may not be written is
    // told as that, naming the folder, not as the lock file's refused opening, and nothing is made there.
    void startInAReadOnlyFolderIsToldAsSuch()
    {
        if (::geteuid() == 0) {
            QSKIP("the superuser writes whatever the modes say");
        }
        Testing::Sandbox sandbox(false);
        const QString folder = sandbox.path(QStringLiteral("Data"));
        QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Data")));
        const QString database = QDir(folder).filePath(QStringLiteral("Pacewell-Data.mdb"));
        QVERIFY(QFile::rename(sandbox.databasePath(), database));
        // The folder may still be read and entered, so the database in it can be found; making a
        // new file there is what fails.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const auto writable =
            qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        try {
            // Returning normally is the failure here: QFAIL then ends the test, while the refusal
            // expected goes to the handler below.
            Maintenance::holdForTheRun(database);
            QFAIL("the database was held in a read-only folder");
        } catch (const AppError& error) {
            QCOMPARE(error.description(),
                     QStringLiteral("The folder '%1' that holds the Korvane database is read-only, so Korvane cannot "
                                    "work on the database in it; it has been left as it is. Allow writing to the "
                                    "folder, then try again.")
                         .arg(folder));
        }
        // The reading right left on the folder lets it be listed before the guard widens the mode.
        // A lock file or a part of one would stand beside the database.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"Pacewell-Data.mdb"});
    }

    // A backup into a folder the program may not write is told as that, naming the folder, not as a
    // disk that failed.
    void backupIntoAReadOnlyFolderIsToldAsSuch()
    {
        if (::geteuid() == 0) {
            QSKIP("the superuser writes whatever the modes say");
        }
        Testing::Sandbox sandbox;
        // The source is open and in write-ahead mode during the backup; its own folder stays
        // writable, so the refusal can come from the target's folder alone.
        Database::useWriteAheadLog(sandbox.db());
        const QString folder = sandbox.path(QStringLiteral("Backups"));
        QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Backups")));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const auto writable =
            qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        PCCBackup files;
        files.setSourceFile(sandbox.databasePath());
        files.setBackupFile(QDir(folder).filePath(QStringLiteral("Monday.pcw")));
        QString told;
        try {
            files.Backup();
        } catch (const AppError& error) {
            // The number sorts the refusal for callers, the text is for the user. If nothing were
            // thrown, told would stay empty and the check below would fail.
            QCOMPARE(error.number(), ErrorNumber::StorageRefused);
            told = error.description();
        }
        QVERIFY2(
            told.startsWith(
                QStringLiteral("The folder %1 or its files are read-only, so the backup was not written").arg(folder)),
            qPrintable(told));
        // The refused backup left neither a file under its own name nor a working copy.
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A restore into a folder the program may not write is told as a restore refused there: nothing was
    // restored, and no word of a change still in a window. The superuser's is a folder on a disk
    // mounted read-only.
    void restoreIntoAReadOnlyFolderIsToldAsSuch()
    {
        Testing::Sandbox sandbox(false);
        const QString folder = sandbox.path(QStringLiteral("Family"));
        QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Family")));
        // Decides how the folder is made read-only: by its mode for an ordinary user, and by a
        // mounted file system for the superuser, whom modes do not stop.
        const bool superuser = ::geteuid() == 0;
        // Hides the helper of the same name within this test. It answers true only if the command
        // finished in time, did not crash and returned 0, so a missing mount program simply leads
        // to the skip.
        const auto run = [](const QStringList& arguments) {
            QProcess mount;
            mount.start(QStringLiteral("mount"), arguments);
            return mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        };
        if (superuser && !run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), folder})) {
            QSKIP("No file system can be mounted here.");
        }
        // For the superuser the file system is made writable again and then unmounted, before the
        // sandbox is destroyed: its folder could not be removed while something is mounted on it.
        const auto writable = qScopeGuard([&] {
            if (superuser) {
                run({QStringLiteral("-o"), QStringLiteral("remount,rw"), folder});
                QProcess::execute(QStringLiteral("umount"), {folder});
            } else {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        });
        const QString database = QDir(folder).filePath(QStringLiteral("Pacewell-Data.mdb"));
        // The files are laid down while the folder can still be written, and after the mount,
        // which would otherwise cover them. The backup lies outside, so reading it is not in
        // question.
        QVERIFY(QFile::copy(sandbox.databasePath(), database));
        const QString backup = sandbox.path(QStringLiteral("Saved.pcw"));
        QVERIFY(QFile::copy(sandbox.databasePath(), backup));
        if (superuser) {
            QVERIFY(run({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}));
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        QFile file(database);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are kept for comparison: a refused restore has to leave the database the same,
        // not merely present.
        const QByteArray before = file.readAll();
        file.close();
        PCCBackup files;
        files.setSourceFile(database);
        files.setBackupFile(backup);
        QString told;
        try {
            files.Restore();
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::StorageRefused);
            told = error.description();
        }
        // Compared whole, so that a sentence added about anything else, such as unsaved work,
        // would fail.
        QCOMPARE(told, QStringLiteral("The folder %1 or its files are read-only, so nothing was restored and the "
                                      "database is as it was. Make room or allow writing there, then restore again.")
                           .arg(folder));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // No safety copy, working copy or journal was left beside the database.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Pacewell-Data.mdb"});
    }

    // A restore into a database in the program's own folder, which may not be written, where the list of
    // the working files lies too: told as that folder refused, never in the words of that list.
    void restoreIntoAReadOnlyProgramFolderIsToldAsSuch()
    {
        Testing::Sandbox sandbox(false);
        const QString folder = sandbox.path(QStringLiteral("Program"));
        QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Program")));
        const bool superuser = ::geteuid() == 0;
        const auto run = [](const QStringList& arguments) {
            QProcess mount;
            mount.start(QStringLiteral("mount"), arguments);
            return mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        };
        if (superuser && !run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), folder})) {
            QSKIP("No file system can be mounted here.");
        }
        const auto writable = qScopeGuard([&] {
            // The program's folder is a setting of the whole process. It goes back to the sandbox
            // first, so that later code does not look into a folder that is being unmounted.
            Deliverable::setFolder(sandbox.folder());
            if (superuser) {
                run({QStringLiteral("-o"), QStringLiteral("remount,rw"), folder});
                QProcess::execute(QStringLiteral("umount"), {folder});
            } else {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        });
        const QString database = QDir(folder).filePath(QStringLiteral("Pacewell-Data.mdb"));
        QVERIFY(QFile::copy(sandbox.databasePath(), database));
        const QString backup = sandbox.path(QStringLiteral("Saved.pcw"));
        QVERIFY(QFile::copy(sandbox.databasePath(), backup));
        // Makes sure that the list would have to be created. A read-only folder mode stops new
        // files but not writing into one that exists, so a list already there could hide the
        // refusal.
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("WorkingCopies.journal"))));
        if (superuser) {
            QVERIFY(run({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}));
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // Changed after the files are in place and the folder is closed: from here on the program
        // takes this as its own folder.
        Deliverable::setFolder(folder);
        const QByteArray before = Testing::fileBytes(database);
        PCCBackup files;
        files.setSourceFile(database);
        files.setBackupFile(backup);
        QString told;
        try {
            files.Restore();
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::StorageRefused);
            told = error.description();
        }
        // The same sentence as for a database elsewhere, so the user hears about the folder and
        // not about a file unknown to them.
        QCOMPARE(told, QStringLiteral("The folder %1 or its files are read-only, so nothing was restored and the "
                                      "database is as it was. Make room or allow writing there, then restore again.")
                           .arg(folder));
        QCOMPARE(Testing::fileBytes(database), before);
        // The list of working files was not begun here either.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Pacewell-Data.mdb"});
    }

    // A refusal told in the words of what was being written keeps its cause: read-only, full and
    // failing stay apart.
    void refusalsKeepTheirCause_data()
    {
        QTest::addColumn<StorageProblem>("problem");
        QTest::addColumn<QString>("cause");
        // The column holds the enum itself, and %1 takes the folder once the test has made one.
        QTest::newRow("read-only") << StorageProblem::ReadOnly << "The folder %1 or its files are read-only";
        QTest::newRow("full") << StorageProblem::Full << "The disk that holds the folder %1 is full";
        QTest::newRow("failed") << StorageProblem::WriteFailed << "The disk that holds the folder %1 failed to write";
    }

    void refusalsKeepTheirCause()
    {
        QFETCH(StorageProblem, problem);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        try {
            // The refusal is thrown with another path than the folder handed in. The text has to
            // name the folder handed in, so passing the thrown words along unchanged would fail.
            DatabaseFiles::refusalsTold(RefusedWrite::Backup, folder.path(),
                                        [&] { throw storageRefused(problem, QStringLiteral("/elsewhere")); });
            // Reached if the call returns, which would let a caller take an unwritten backup for a
            // finished one.
            QFAIL("the refusal was swallowed");
        } catch (const AppError& error) {
            // Two halves are joined: the cause belongs to the problem thrown, the ending to what
            // was being written, here a backup.
            QVERIFY2(error.description().startsWith(cause.arg(folder.path()) +
                                                    QStringLiteral(", so the backup was not written")),
                     qPrintable(error.description()));
        }
    }

    // A backup name the folder takes whose working copy's or SQLite's companions' names it does not
    // take is refused in the backup's words, before anything is written; the longest name that leaves
    // room goes through. A file of any such name from elsewhere is restored: it is read as it lies, and
    // nothing is made beside it.
    void backupNamesAtTheLimit_data()
    {
        QTest::addColumn<int>("length"); // of the backup file's name, in bytes
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("restored"); // a file of the name, from elsewhere
        // A working name adds 12 bytes, a dot, six characters and ".part", and its journal 8 more
        // with "-journal": 235 + 12 + 8 = 255, the longest name that common file systems take.
        QTest::newRow("room for the copy's journal") << 235 << true << false;
        // 236 + 20 = 256: the working copy would still fit, its journal would not.
        QTest::newRow("one byte more") << 236 << false << false;
        // 244 + 12 = 256, so even the working copy could not be made.
        QTest::newRow("the working copy's own name too long") << 244 << false << false;
        // 248 + 8 = 256: a journal beside the backup itself no longer has room, so restoring such
        // a file must not need one.
        QTest::newRow("no room for a log beside the backup") << 248 << false << true;
        QTest::newRow("the longest name") << 255 << false << true;
    }

    void backupNamesAtTheLimit()
    {
        QFETCH(int, length);
        QFETCH(bool, fits);
        QFETCH(bool, restored);
        Testing::Sandbox sandbox(false);
        // The ending takes four of the bytes, so 235 gives 231 letters and ".pcw". With plain
        // letters, bytes and characters count the same.
        const QString name = QString(length - 4, QLatin1Char('b')) + QStringLiteral(".pcw");
        const QString backup = sandbox.path(name);
        PCCBackup files;
        files.setSourceFile(sandbox.databasePath());
        files.setBackupFile(backup);
        const QString tooLong = QStringLiteral("The name of the backup file is too long.");
        QString told;
        try {
            files.Backup();
        } catch (const AppError& error) {
            told = error.description();
        }
        // Checked both ways: a name that fits must not be refused as too long, and one that does
        // not fit must be refused in these words.
        QCOMPARE(told.startsWith(tooLong), !fits);
        QCOMPARE(QFileInfo(backup).isFile(), fits);
        QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden).isEmpty());
        if (restored) {
            // Stands for a file brought from elsewhere. The copy can be made because the refused
            // backup left nothing under this name, and QFile does not copy over an existing file.
            QVERIFY(QFile::copy(sandbox.databasePath(), backup));
            const PCCBackup::RestoreResult result = files.Restore();
            QCOMPARE(result.refusal, PCCBackup::RestoreRefusal::None);
            // A companion would begin with the backup's own name, so this pattern would find it
            // next to the file.
            QCOMPARE(QDir(sandbox.folder()).entryList({QStringLiteral("b*")}, QDir::Files | QDir::Hidden),
                     QStringList{name});
        }
    }

    // A folder whose name holds a line feed cannot split a journal entry: the copies of a backup and
    // of the start-up clean-up after it remove nothing but their own files.
    void lineFeedInAFolderNameLeavesEveryUserFile()
    {
        Testing::Sandbox sandbox(false);
        const QDir folder(sandbox.folder());
        QVERIFY(folder.mkdir(QStringLiteral("Back\nups")));
        // These are the names a split entry would reach: cut at the line feed, the path's first
        // part ends in "Back", a file that exists, with a journal beside it, and the rest starts
        // at "ups".
        const QStringList users{QStringLiteral("Back"), QStringLiteral("Back-journal"), QStringLiteral("ups")};
        for (const QString& name : users) {
            writeText(sandbox.path(name), "the user's own words");
        }
        PCCBackup files;
        files.setSourceFile(sandbox.databasePath());
        files.setBackupFile(sandbox.path(QStringLiteral("Back\nups/My.pcw")));
        files.Backup();
        // Run after the backup has finished, so that anything its entries left in the journal
        // would be acted on now.
        DatabaseFiles::removeLeftovers(sandbox.databasePath());
        for (const QString& name : users) {
            QVERIFY2(QFileInfo(sandbox.path(name)).isFile(), qPrintable(name));
        }
        // The folder with the line feed holds the finished backup and nothing else, so the copy
        // there was still cleared away properly.
        QCOMPARE(QDir(sandbox.path(QStringLiteral("Back\nups"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("My.pcw")});
    }

    // A journal rewrite the disk has no room for leaves the journal as it was: the copies it named
    // are still removed at the next start, and no copy is made that it does not name.
    void journalRewriteOnAFullDiskKeepsTheEarlierEntries()
    {
        Testing::Sandbox sandbox(false);
        // Neither name has to do with the sandbox's database, so the journal is what leads to them
        // at the end.
        const QStringList left{sandbox.path(QStringLiteral("Earlier.pcw.a1B2c3.part")),
                               sandbox.path(QStringLiteral("Other.trn.d4E5f6.part"))};
        for (const QString& path : left) {
            touch(path);
        }
        {
            QFile journal(WorkingCopy::journalPath());
            QVERIFY(journal.open(QIODevice::WriteOnly));
            journal.write(left.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        // Taken before the limit is set: it covers the two earlier entries with their line feeds,
        // and the limit is measured from it.
        const qint64 size = QFileInfo(WorkingCopy::journalPath()).size();
        {
            // No file grows past the journal's last entry: the new copy cannot be recorded, and is
            // not made, for a copy the journal does not name would stay for good after a kill.
            const Testing::FileSizeLimit full(size - 4);
            try {
                // Making the object is what records the name, so the refusal has to come out of
                // the constructor.
                const WorkingCopy copy(sandbox.path(QStringLiteral("New.pcw")));
                QFAIL("a copy the journal could not record was made");
            } catch (const AppError& error) {
                QVERIFY2(error.description().contains(QStringLiteral("is full")), qPrintable(error.description()));
            }
        }
        // The pattern takes in the target, its working copy and their companions: the refusal came
        // before any of them was made.
        QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("New.pcw*")}, QDir::Files | QDir::Hidden).isEmpty());
        // The limit ended with its block. Both earlier copies can go only if their entries
        // survived the failed rewrite.
        WorkingCopy::removeJournalled();
        for (const QString& path : left) {
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        }
    }

    // The program's memory, which holds the signed-in user's secrets, never reaches a core file, however
    // large a one the system would allow it: the program, started in a folder of its own, says so of itself.
    void programWritesNoCoreFile()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("JVQMan"));
        // A hard link makes this folder the program's own, where a symbolic link would lead back
        // to the place it points to. Linking fails across file systems, and then the program is
        // copied.
        if (::link(KORVANE_PROGRAM, QFile::encodeName(program).constData()) != 0) {
            QVERIFY(QFile::copy(QStringLiteral(KORVANE_PROGRAM), program));
        }
        rlimit allowed{};
        ::getrlimit(RLIMIT_CORE, &allowed);
        const rlimit before = allowed;
        // The child inherits the limits, so the soft one is raised as far as it may go. A zero
        // seen later is then the program's doing and not a default of the shell.
        allowed.rlim_cur = allowed.rlim_max;
        ::setrlimit(RLIMIT_CORE, &allowed);
        // The limit is put back for this process, whose later children would inherit it as well.
        const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_CORE, &before); });
        QProcess running;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the program start on a machine without a display; the rest of the environment is
        // handed on as it is.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        running.setProcessEnvironment(environment);
        running.start(program, {});
        QVERIFY(running.waitForStarted());
        // The program would wait for its user, so it is killed however the test ends, and waited
        // for before its folder is removed.
        const auto end = qScopeGuard([&] {
            running.kill();
            running.waitForFinished();
        });
        const QString limits = QStringLiteral("/proc/%1/limits").arg(running.processId());
        // The two numbers are the soft and the hard limit; with both at zero, the program cannot
        // raise its own again. The multiline option lets ^ match at the start of that line within
        // the file.
        static const QRegularExpression none(QStringLiteral("^Max core file size +0 +0 "),
                                             QRegularExpression::MultilineOption);
        // Asked again for up to ten seconds, since a started process may not have reached the
        // point where it lowers the limit. A file that cannot be opened counts as not yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile file(limits);
                return file.open(QIODevice::ReadOnly) && none.match(QString::fromLatin1(file.readAll())).hasMatch();
            }(),
            10000);
        // Run by root, the program's files would belong to user 0 in any case, and the check would
        // say nothing.
        if (::geteuid() != 0) {
            // Not to be read or traced by another process of the user: the system gives its files to root.
            QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/status").arg(running.processId())).ownerId(), 0u);
        }
    }
};

// Runs without a GUI application object: the one program here that needs a platform is started as
// a process of its own.
QTEST_GUILESS_MAIN(TestOwnFiles)
#include "tst_ownfiles.moc"
