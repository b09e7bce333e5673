// The working copies a killed run leaves behind removed at the next start, never a file of another
// name, one in use, or one a journal names wrongly.
#include "TestOwnFiles.h"

#include "TestSupport.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/WorkingCopy.h"
#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/PCCBackup.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
}

} // namespace

void TestOwnFiles::leftoversOfKilledRunsAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("restore's copy, or a new database") << "Pacewell-Data.mdb.a1B2c3.part" << true;
    QTest::newRow("its journal, the copy gone") << "Pacewell-Data.mdb.a1B2c3.part-journal" << true;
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
    QTest::newRow("no name of ours") << "Pacewell-Data.mdb.part" << false;
    QTest::newRow("too short a name of ours") << "Pacewell-Data.mdb.abc.part" << false;
    QTest::newRow("longer than a name of ours") << "Pacewell-Data.mdb.a1B2c3.partial" << false;
    QTest::newRow("more after a name of ours") << "Pacewell-Data.mdb.a1B2c3.part.txt" << false;
    QTest::newRow("another file's working name") << "Notes.txt.a1B2c3.part" << false;
}

void TestOwnFiles::leftoversOfKilledRunsAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    Testing::Sandbox sandbox(false);
    const QString path = sandbox.path(name);
    if (!QFile::exists(path)) {
        touch(path);
    }
    DatabaseFiles::removeLeftovers(sandbox.databasePath());
    QCOMPARE(!QFile::exists(path), removed);
    QVERIFY(QFile::exists(sandbox.databasePath()));
}

void TestOwnFiles::copiesInUseAreLeftAlone()
{
    Testing::Sandbox sandbox(false);
    const QString database = sandbox.databasePath();
    QString restoring;
    QString compacting;
    {
        // A restore's and a compaction's copy of the database, each under a name of its own.
        const WorkingCopy restore(database);
        const WorkingCopy compaction(database);
        restoring = restore.path();
        compacting = compaction.path();
        QVERIFY(restoring != compacting);
        touch(restoring + QStringLiteral("-journal"));
        QCOMPARE(mode(restoring), QStringLiteral("0600"));
        DatabaseFiles::removeLeftovers(database);
        QVERIFY(QFile::exists(restoring));
        QVERIFY(QFile::exists(restoring + QStringLiteral("-journal")));
        QVERIFY(QFile::exists(compacting));
    }
    QVERIFY(!QFile::exists(restoring));
    QVERIFY(!QFile::exists(restoring + QStringLiteral("-journal")));
    QVERIFY(!QFile::exists(compacting));
}

// In a folder of the user's, only the journal tells a killed run's copy from a file of the user's
// that happens to bear a name of the same shape.
void TestOwnFiles::backupRemovesOnlyTheCopiesItsJournalNames_data()
{
    QTest::addColumn<bool>("journalled");
    QTest::newRow("left by a killed backup") << true;
    QTest::newRow("the user's own file") << false;
}

void TestOwnFiles::backupRemovesOnlyTheCopiesItsJournalNames()
{
    QFETCH(bool, journalled);
    Testing::Sandbox sandbox(false);
    QVERIFY(QDir(sandbox.folder()).mkpath(QStringLiteral("Backups")));
    const QString target = sandbox.path(QStringLiteral("Backups/My Backup.pcw"));
    const QString named = target + QStringLiteral(".QWERTY.part");
    QFile file(named);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's own words");
    file.close();
    if (journalled) {
        QFile journal(WorkingCopy::journalPath());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write(named.toUtf8() + '\n');
    }
    PCCBackup files;
    files.setSourceFile(sandbox.databasePath());
    files.setBackupFile(target);
    files.Backup();
    QStringList expected{QStringLiteral("My Backup.pcw")};
    if (!journalled) {
        expected.append(QStringLiteral("My Backup.pcw.QWERTY.part"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the user's own words"));
    }
    QCOMPARE(QDir(sandbox.path(QStringLiteral("Backups"))).entryList(QDir::Files | QDir::Hidden), expected);
}

// A journal made or damaged by hand names files that are not working copies: each stays as it
// is, with its companions, and is logged; none is opened or followed.
void TestOwnFiles::journalNamingWhatIsNotOursRemovesNothing_data()
{
    QTest::addColumn<QString>("entry"); // in the sandbox unless absolute; "%1" the sandbox
    QTest::addColumn<QString>("kind");
    QTest::newRow("a user's file") << "%1/thesis.doc"
                                   << "file";
    QTest::newRow("a relative name") << "thesis.doc"
                                     << "file";
    QTest::newRow("the settings file") << "%1/JVQUtil.ini"
                                       << "file";
    QTest::newRow("a device") << "/dev/null"
                              << "";
    QTest::newRow("a folder named as a copy") << "%1/Folder.abcDEF.part"
                                              << "folder";
    QTest::newRow("a pipe named as a copy") << "%1/Pipe.abcDEF.part"
                                            << "pipe";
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

void TestOwnFiles::journalNamingWhatIsNotOursRemovesNothing()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    Testing::Sandbox sandbox(false);
    const QDir folder(sandbox.folder());
    const QString thesis = sandbox.path(QStringLiteral("thesis.doc"));
    writeText(thesis, "the user's own words");
    writeText(thesis + QStringLiteral("-journal"), "the user's own notes");
    const QString named = QString(entry).replace(QStringLiteral("%1"), sandbox.folder());
    const QString path = folder.absoluteFilePath(named);
    if (!kind.isEmpty()) {
        QVERIFY(folder.mkpath(QFileInfo(path).absolutePath()));
    }
    if (kind == QLatin1String("file") && path != thesis) {
        writeText(path, "the user's own words");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(folder.mkpath(path));
        writeText(path + QStringLiteral("/inside"), "the user's own words");
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(thesis, path));
    }
    if (!kind.isEmpty()) {
        writeText(path + QStringLiteral("-journal"), "the user's own notes");
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(sandbox.folder()); // where a relative name would lead
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    {
        QFile journal(WorkingCopy::journalPath());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write(named.toUtf8() + '\n');
    }
    QCOMPARE(DatabaseFiles::removeLeftovers(sandbox.databasePath()), QString());

    QFileInfo left(path);
    QVERIFY(left.exists() || left.isSymLink());
    QCOMPARE(left.isSymLink(), kind == QLatin1String("link"));
    for (const QString& file : {thesis, thesis + QStringLiteral("-journal"), path + QStringLiteral("-journal"),
                                path + QStringLiteral("/inside")}) {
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
    QVERIFY2(log.contains(QStringLiteral("Left in place by the clean-up of working copies: '%1'").arg(named)),
             qPrintable(log));
    QVERIFY(!QFile::exists(WorkingCopy::journalPath())); // it named nothing more to remove
}

// A compaction killed in a folder of the user's leaves its copy under the working name every copy
// has; the journal names it, and the next start's clean-up removes it with its journal, and nothing
// else there.
void TestOwnFiles::journalledCompactionCopyIsRemoved()
{
    Testing::Sandbox sandbox(false);
    QVERIFY(QDir(sandbox.folder()).mkdir(QStringLiteral("Family")));
    const QString family = sandbox.path(QStringLiteral("Family/Family.mdb"));
    QVERIFY(QFile::copy(sandbox.databasePath(), family));
    const QString copy = family + QStringLiteral(".a1B2c3.part");
    touch(copy);
    touch(copy + QStringLiteral("-journal"));
    writeText(family + QStringLiteral("Save"), "the user's own words");
    {
        QFile journal(WorkingCopy::journalPath());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write(copy.toUtf8() + '\n');
    }
    QCOMPARE(DatabaseFiles::removeLeftovers(sandbox.databasePath()), QString());
    QCOMPARE(QDir(sandbox.path(QStringLiteral("Family"))).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Family.mdb", "Family.mdbSave"}));
    QVERIFY(!QFile::exists(WorkingCopy::journalPath()));
}

// A folder whose name holds a line feed cannot split a journal entry: the copies of a backup and
// of the start-up clean-up after it remove nothing but their own files.
void TestOwnFiles::lineFeedInAFolderNameLeavesEveryUserFile()
{
    Testing::Sandbox sandbox(false);
    const QDir folder(sandbox.folder());
    QVERIFY(folder.mkdir(QStringLiteral("Back\nups")));
    const QStringList users{QStringLiteral("Back"), QStringLiteral("Back-journal"), QStringLiteral("ups")};
    for (const QString& name : users) {
        writeText(sandbox.path(name), "the user's own words");
    }
    PCCBackup files;
    files.setSourceFile(sandbox.databasePath());
    files.setBackupFile(sandbox.path(QStringLiteral("Back\nups/My.pcw")));
    files.Backup();
    DatabaseFiles::removeLeftovers(sandbox.databasePath());
    for (const QString& name : users) {
        QVERIFY2(QFileInfo(sandbox.path(name)).isFile(), qPrintable(name));
    }
    QCOMPARE(QDir(sandbox.path(QStringLiteral("Back\nups"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("My.pcw")});
}

// A journal rewrite the disk has no room for leaves the journal as it was: the copies it named
// are still removed at the next start, and no copy is made that it does not name.
void TestOwnFiles::journalRewriteOnAFullDiskKeepsTheEarlierEntries()
{
    Testing::Sandbox sandbox(false);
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
    const qint64 size = QFileInfo(WorkingCopy::journalPath()).size();
    {
        // No file grows past the journal's last entry: the new copy cannot be recorded, and is
        // not made, for a copy the journal does not name would stay for good after a kill.
        const Testing::FileSizeLimit full(size - 4);
        try {
            const WorkingCopy copy(sandbox.path(QStringLiteral("New.pcw")));
            QFAIL("a copy the journal could not record was made");
        } catch (const AppError& error) {
            QVERIFY2(error.description().contains(QStringLiteral("is full")), qPrintable(error.description()));
        }
    }
    QVERIFY(QDir(sandbox.folder()).entryList({QStringLiteral("New.pcw*")}, QDir::Files | QDir::Hidden).isEmpty());
    WorkingCopy::removeJournalled();
    for (const QString& path : left) {
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    }
}
