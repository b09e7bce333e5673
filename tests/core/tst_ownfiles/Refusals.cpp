// What is said when the files cannot be made or written: files in the way, read-only folders, names at
// their limit, and refusals that keep their cause.
#include "TestOwnFiles.h"

#include "TestSupport.h"

#include "core/Connections.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorLog.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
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
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Something other than a regular file in the place of one of the program's own files never makes
// it wait or write through it: the journal's rewrite replaces what lies beside it, and what cannot
// be used is refused in words. A reader holds each pipe open, so that a write through it would
// not wait but be seen.
void TestOwnFiles::ownFilesInTheWay_data()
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

void TestOwnFiles::ownFilesInTheWay()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QFETCH(bool, compaction);
    Testing::Sandbox sandbox(false);
    const QString path = sandbox.path(name);
    const QString users = sandbox.path(QStringLiteral("thesis.doc"));
    writeText(users, "the user's own words");
    int reader = -1;
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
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
        InstanceLock lock(sandbox.databasePath());
        try {
            lock.holdShared(std::chrono::milliseconds(0));
        } catch (const AppError& error) {
            told = error.description();
        }
    } else if (name == QLatin1String("Error.log")) {
        QVERIFY(!ErrorLog::append(path, QStringLiteral("an entry")));
    } else if (name == QLatin1String("JVQUtil.ini")) {
        QVERIFY(!IniFile::setValue(path, QStringLiteral("Backup"), QStringLiteral("Folder"), sandbox.folder()));
    } else if (compaction) {
        try {
            QVERIFY(Maintenance::compact(sandbox.databasePath()) == Maintenance::Outcome::Compacted);
        } catch (const AppError& error) {
            told = error.description();
        }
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
        if (words.isEmpty()) {
            QVERIFY2(QFileInfo(backup).isFile(), qPrintable(told));
            QVERIFY(!QFileInfo::exists(WorkingCopy::journalPath()));
        } else {
            QVERIFY(!QFileInfo::exists(backup));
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
        QVERIFY(::read(reader, &byte, 1) <= 0); // nothing was written into it
    }
    QFile kept(users);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's own words"));
    QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// What stands where the database should be is named for what it is, with the path it is at, and
// nothing is made beside it: no log or index of a mode the program could not use.
void TestOwnFiles::databaseRefusalsNameTheirCause_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words"); // %1: the database's path, %2: its folder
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

void TestOwnFiles::databaseRefusalsNameTheirCause()
{
    QFETCH(QString, kind);
    QFETCH(QString, words);
    if ((kind.startsWith(QLatin1String("read-only")) || kind == QLatin1String("closed folder")) && ::geteuid() == 0) {
        QSKIP("the superuser writes whatever the modes say");
    }
    Testing::Sandbox sandbox(false);
    const QString folder = sandbox.path(QStringLiteral("Data"));
    const QString database = QDir(folder).filePath(QStringLiteral("Pacewell-Data.mdb"));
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
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner));
    } else if (kind.startsWith(QLatin1String("read-only"))) {
        QVERIFY(QFile::rename(sandbox.databasePath(), database));
        const bool file = kind.endsWith(QLatin1String("file"));
        QVERIFY(QFile::setPermissions(file ? database : folder, kind.contains(QLatin1String("unreadable"))
                                                                    ? QFile::WriteOwner
                                                                : file ? QFile::ReadOwner
                                                                       : QFile::ReadOwner | QFile::ExeOwner));
    }
    const auto writable =
        qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    g().gstrDatabaseLoc = database;
    Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
    QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, modVtrUtility::OpenConnections());
    const QString told = Prompts::log().constFirst().text;
    QVERIFY2(told.contains(QString(words).replace(QLatin1String("%1"), database).replace(QLatin1String("%2"), folder)),
             qPrintable(told));
    QVERIFY(!Database::connection().isOpen());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
}

// The start holds the database by a lock file it makes beside it: a folder that may not be written is
// told as that, naming the folder, not as the lock file's refused opening, and nothing is made there.
void TestOwnFiles::startInAReadOnlyFolderIsToldAsSuch()
{
    if (::geteuid() == 0) {
        QSKIP("the superuser writes whatever the modes say");
    }
    Testing::Sandbox sandbox(false);
    const QString folder = sandbox.path(QStringLiteral("Data"));
    QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Data")));
    const QString database = QDir(folder).filePath(QStringLiteral("Pacewell-Data.mdb"));
    QVERIFY(QFile::rename(sandbox.databasePath(), database));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const auto writable =
        qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    try {
        Maintenance::holdForTheRun(database);
        QFAIL("the database was held in a read-only folder");
    } catch (const AppError& error) {
        QCOMPARE(error.description(),
                 QStringLiteral("The folder '%1' that holds the Korvane database is read-only, so Korvane cannot "
                                "work on the database in it; it has been left as it is. Allow writing to the "
                                "folder, then try again.")
                     .arg(folder));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{"Pacewell-Data.mdb"});
}

// A backup into a folder the program may not write is told as that, naming the folder, not as a
// disk that failed.
void TestOwnFiles::backupIntoAReadOnlyFolderIsToldAsSuch()
{
    if (::geteuid() == 0) {
        QSKIP("the superuser writes whatever the modes say");
    }
    Testing::Sandbox sandbox;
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
        QCOMPARE(error.number(), ErrorNumber::StorageRefused);
        told = error.description();
    }
    QVERIFY2(told.startsWith(
                 QStringLiteral("The folder %1 or its files are read-only, so the backup was not written").arg(folder)),
             qPrintable(told));
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

namespace {

// A restore into the database in the sandbox's folder of the name, which may not be written (the
// superuser's is a disk mounted read-only; a user's, its modes): told as a restore refused there,
// naming the folder, and nothing but the database is there afterwards. With `programFolder` the folder
// is the program's too, where the list of the working files lies: never told in that list's words.
void restoreIsRefusedInAReadOnlyFolder(const QString& name, bool programFolder)
{
    Testing::Sandbox sandbox(false);
    const QString folder = sandbox.path(name);
    QVERIFY(QDir(sandbox.folder()).mkdir(name));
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
        if (programFolder) {
            Deliverable::setFolder(sandbox.folder());
        }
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
    if (programFolder) {
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("WorkingCopies.journal"))));
    }
    if (superuser) {
        QVERIFY(run({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}));
    } else {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    if (programFolder) {
        Deliverable::setFolder(folder);
    }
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
    QCOMPARE(told, QStringLiteral("The folder %1 or its files are read-only, so nothing was restored and the "
                                  "database is as it was. Make room or allow writing there, then restore again.")
                       .arg(folder));
    QCOMPARE(Testing::fileBytes(database), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Pacewell-Data.mdb"});
}

} // namespace

// A restore into a folder the program may not write is told as a restore refused there: nothing was
// restored, and no word of a change still in a window.
void TestOwnFiles::restoreIntoAReadOnlyFolderIsToldAsSuch()
{
    restoreIsRefusedInAReadOnlyFolder(QStringLiteral("Family"), false);
}

// A restore into a database in the program's own folder, which may not be written, where the list of
// the working files lies too: told as that folder refused, never in the words of that list.
void TestOwnFiles::restoreIntoAReadOnlyProgramFolderIsToldAsSuch()
{
    restoreIsRefusedInAReadOnlyFolder(QStringLiteral("Program"), true);
}

// A refusal told in the words of what was being written keeps its cause: read-only, full and
// failing stay apart.
void TestOwnFiles::refusalsKeepTheirCause_data()
{
    QTest::addColumn<StorageProblem>("problem");
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only") << StorageProblem::ReadOnly << "The folder %1 or its files are read-only";
    QTest::newRow("full") << StorageProblem::Full << "The disk that holds the folder %1 is full";
    QTest::newRow("failed") << StorageProblem::WriteFailed << "The disk that holds the folder %1 failed to write";
}

void TestOwnFiles::refusalsKeepTheirCause()
{
    QFETCH(StorageProblem, problem);
    QFETCH(QString, cause);
    QTemporaryDir folder;
    try {
        DatabaseFiles::refusalsTold(RefusedWrite::Backup, folder.path(),
                                    [&] { throw storageRefused(problem, QStringLiteral("/elsewhere")); });
        QFAIL("the refusal was swallowed");
    } catch (const AppError& error) {
        QVERIFY2(error.description().startsWith(cause.arg(folder.path()) +
                                                QStringLiteral(", so the backup was not written")),
                 qPrintable(error.description()));
    }
}

// A backup name the folder takes whose working copy's or SQLite's companions' names it does not
// take is refused in the backup's words, before anything is written; the longest name that leaves
// room goes through. A file of any such name from elsewhere is restored: it is read as it lies, and
// nothing is made beside it.
void TestOwnFiles::backupNamesAtTheLimit_data()
{
    QTest::addColumn<int>("length"); // of the backup file's name, in bytes
    QTest::addColumn<bool>("fits");
    QTest::addColumn<bool>("restored"); // a file of the name, from elsewhere
    QTest::newRow("room for the copy's journal") << 235 << true << false;
    QTest::newRow("one byte more") << 236 << false << false;
    QTest::newRow("the working copy's own name too long") << 244 << false << false;
    QTest::newRow("no room for a log beside the backup") << 248 << false << true;
    QTest::newRow("the longest name") << 255 << false << true;
}

void TestOwnFiles::backupNamesAtTheLimit()
{
    QFETCH(int, length);
    QFETCH(bool, fits);
    QFETCH(bool, restored);
    Testing::Sandbox sandbox(false);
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
    QCOMPARE(told.startsWith(tooLong), !fits);
    QCOMPARE(QFileInfo(backup).isFile(), fits);
    QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden).isEmpty());
    if (restored) {
        QVERIFY(QFile::copy(sandbox.databasePath(), backup));
        const PCCBackup::RestoreResult result = files.Restore();
        QCOMPARE(result.refusal, PCCBackup::RestoreRefusal::None);
        QCOMPARE(QDir(sandbox.folder()).entryList({QStringLiteral("b*")}, QDir::Files | QDir::Hidden),
                 QStringList{name});
    }
}
