// Restores: only a sound backup, the old data kept beside, the file replaced and the user signed off,
// a linked database restored where its link leads.
#include "TestBackup.h"

#include "TestSupport.h"
#include "WorkerRuns.h"

#include "shell/frmBackup.h"
#include "signin/logic/InstanceLock.h"
#include "signin/logic/PCCBackup.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/RecordCounters.h"
#include "core/Schema.h"
#include "core/SignIn.h"
#include "dialogs/FileChooser.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

namespace {

using Testing::makeDatabase;

// Spoils one page in the middle of the file, leaving its header readable.
void damage(const QString& path)
{
    QFile file(path);
    // On failure QVERIFY returns from this helper alone, so a test calling it runs on with the
    // file still sound and fails at a later check.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.size() > 8 * 4096);
    // Counting in blocks of 4096 bytes, this overwrites bytes 12288 to 16383. The size check above
    // asks for more than 32768 bytes, so the write falls well inside the file and does not
    // lengthen it.
    file.seek(3 * 4096);
    file.write(QByteArray(4096, '\xA5'));
}

} // namespace

// Each row gives a file name, how to make the file and the exact words of the refusal. The content
// column is either a keyword or an SQL statement, and the test itself decides which by how the
// text begins.
void TestBackup::refusedRestoreLeavesTheDatabase_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message"); // empty: cancelled at the question
    const QString invalid = kInvalidBackup + QStringLiteral("\n\n");
    // The backup is sound here; only the answer Cancel, which the test gives when the message is
    // empty, stops the restore.
    QTest::newRow("cancelled") << "Saved.pcw"
                               << "backup"
                               << "";
    // Empty content matches no branch in the test, so nothing is created under this name.
    QTest::newRow("missing") << "Gone.pcw"
                             << ""
                             << "The backup file specified does not exist. Please locate a valid backup file and "
                                "try again. If you are still having difficulties, consult the help system.";
    // The file is a proper backup made under this name, so the capitals of the extension alone
    // refuse it. The message is the bare refusal, without the blank line and the reason that the
    // rows using "invalid" add.
    QTest::newRow("extension in capitals") << "Saved.PCW"
                                           << "backup" << kInvalidBackup;
    QTest::newRow("a folder") << "Folder.pcw"
                              << "folder"
                              << "The location specified does not contain a backup file. Please backup your data "
                                 "before your restore.";
    QTest::newRow("not a database") << "Notes.pcw"
                                    << "text" << invalid + "The file is not a database.";
    // The number after "bytes:" is the file's length, so this row and the next stand on both sides
    // of the step from no bytes to one.
    QTest::newRow("empty") << "Empty.pcw"
                           << "bytes:0" << invalid + "The file holds no database: it is empty, or too short to be one.";
    QTest::newRow("one byte") << "Byte.pcw"
                              << "bytes:1"
                              << invalid + "The file holds no database: it is empty, or too short to be one.";
    QTest::newRow("another program's database")
        << "Other.pcw"
        << "other program" << invalid + "The file is a database of another program.";
    // This file carries the current version number, unlike the row before, which sets none; a
    // matching number must not let foreign tables through.
    QTest::newRow("tables of another program")
        << "Tables.pcw"
        << "foreign tables" << invalid + "The file is a database of another program.";
    QTest::newRow("newer version") << "Newer.pcw"
                                   << "newer" << invalid + "The file was written by a newer version of Korvane.";
    // A backup of this version that carries objects of its own, which would run or be read inside the
    // program on the family's data.
    const QString carries = invalid + QStringLiteral("The file is a database of another program. It holds what "
                                                     "Korvane never puts in its database (%1), and nothing of it "
                                                     "has been run.");
    QTest::newRow("a trigger") << "Trigger.pcw"
                               << "CREATE TRIGGER keep_one AFTER INSERT ON ExersiseLog BEGIN DELETE FROM "
                                  "ExersiseLog WHERE rowid <> NEW.rowid; END"
                               << carries.arg("trigger keep_one on ExersiseLog");
    // The words name the table the trigger is attached to, TaskSchedule, not TrainerInformation,
    // which it would write to.
    QTest::newRow("a trigger on the passwords")
        << "Password.pcw"
        << "CREATE TRIGGER same_password AFTER INSERT ON TaskSchedule BEGIN UPDATE TrainerInformation SET "
           "Trainer_PassWord = (SELECT Trainer_PassWord FROM TrainerInformation WHERE Trainer_UserId = 'fam'); END"
        << carries.arg("trigger same_password on TaskSchedule");
    // A view belongs to no one table, so its words have no "on" part as those of triggers and
    // indexes do.
    QTest::newRow("a view") << "View.pcw"
                            << "CREATE VIEW Logins AS SELECT Trainer_UserId, Trainer_PassWord FROM "
                               "TrainerInformation"
                            << carries.arg("view Logins");
    QTest::newRow("an index") << "Index.pcw"
                              << "CREATE INDEX by_password ON TrainerInformation (Trainer_PassWord)"
                              << carries.arg("index by_password on TrainerInformation");
    QTest::newRow("a changed table")
        << "Changed.pcw"
        << "ALTER TABLE TaskSchedule ADD COLUMN Colour TEXT"
        << invalid + "The file is a database of another program. Its table TaskSchedule is not made as Korvane "
                     "makes it, and nothing of it has been run.";
    // A file that is there but that every read of fails, for the superuser too.
    QTest::newRow("cannot be read") << "Unreadable.pcw"
                                    << "unreadable" << invalid + "The file cannot be read: Input/output error.";
    // A name that shows no file but is not missing either.
    QTest::newRow("a link round in a circle")
        << "Circle.pcw"
        << "circle" << invalid + "The file cannot be read: Too many levels of symbolic links.";
    // Counters at the end and a record carrying the last number there is.
    QTest::newRow("cannot take more records")
        << "Full.pcw"
        << "INSERT INTO ExersiseLog (Exersise_Log, Exersise_TraineeID) VALUES (9223372036854775807, 7)"
        << invalid + "The file cannot take more records: its records in ExersiseLog already carry the last numbers "
                     "there are, so no new record could be saved there.";
}

// Builds the file the row describes, drives the window through choosing it and asking for the
// restore, then checks that the prompts are as expected and that database, session and folder are
// as before.
void TestBackup::refusedRestoreLeavesTheDatabase()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QString, message);
    const QString path = m_sandbox->path(file);
    // A row's SQL is recognised by its first word. A new row beginning with another verb, such as
    // "DROP ", would match no branch below, no file would be made, and the restore would be
    // refused as missing.
    const bool statement = content.startsWith(QLatin1String("CREATE ")) ||
                           content.startsWith(QLatin1String("ALTER ")) || content.startsWith(QLatin1String("INSERT "));
    if (content == QLatin1String("backup") || content == QLatin1String("newer") ||
        content == QLatin1String("damaged") || statement) {
        makeBackup(file);
    }
    // The statement runs on the backup made just above, so apart from that one change the file is
    // one the program wrote itself.
    if (statement) {
        makeDatabase(path, {content});
    }
    if (content == QLatin1String("newer")) {
        // One above the current version is the smallest number that counts as newer, and it
        // follows the schema when that moves on.
        makeDatabase(path, {QStringLiteral("PRAGMA user_version = %1").arg(Schema::currentVersion() + 1)});
    } else if (content == QLatin1String("damaged")) {
        damage(path);
    } else if (content == QLatin1String("folder")) {
        QVERIFY(QDir(m_sandbox->folder()).mkdir(file));
    } else if (content == QLatin1String("circle")) {
        // The link names itself as its target, so following it has no end and the system gives up
        // with the error the row expects.
        QVERIFY(QFile::link(path, path));
    } else if (content == QLatin1String("unreadable")) {
        // On Linux this file opens, but reading from its start fails with an input/output error,
        // because nothing is mapped at address zero.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    } else if (content == QLatin1String("text")) {
        writeFile(path, "Monday: 3 x 10 squats\n");
    } else if (content.startsWith(QLatin1String("bytes:"))) {
        // Skips the six characters of "bytes:", so "bytes:1" gives a file holding the single
        // letter S and "bytes:0" an empty one.
        writeFile(path, QByteArray(content.mid(6).toInt(), 'S'));
    } else if (content == QLatin1String("other program")) {
        makeDatabase(path, {QStringLiteral("CREATE TABLE Recipes (Name TEXT)"),
                            QStringLiteral("INSERT INTO Recipes VALUES ('Soup')")});
    } else if (content == QLatin1String("foreign tables")) {
        makeDatabase(path, {QStringLiteral("CREATE TABLE Recipes (Name TEXT)"),
                            QStringLiteral("PRAGMA user_version = %1").arg(Schema::currentVersion())});
    }
    // Taken after the backup is made and before the window opens, so any difference found at the
    // end comes from the refused restore.
    const QByteArray before = Testing::contentDigest(database());

    frmBackup* window = openWindow();
    // The file name and the answers are set before the clicks that use them, since the chooser and
    // the prompts are answered from what was queued.
    FileChooser::setNextFileName(path);
    click(window, "cmdBackupFile");
    // The first answer is for the question before the restore, the second for the message of
    // refusal. When the question is cancelled no message follows, and the second answer goes
    // unused.
    Prompts::queueAnswers({message.isEmpty() ? PromptAnswer::Cancel : PromptAnswer::Ok, PromptAnswer::Ok});
    click(window, "cmdReplace");

    const QList<PromptRequest> asked = Prompts::log();
    // One prompt means the restore stopped at the question; two means it was confirmed and then
    // refused. A further prompt would fail here too.
    QCOMPARE(asked.size(), message.isEmpty() ? 1 : 2);
    QCOMPARE(asked.constFirst().kind, PromptKind::Question);
    QVERIFY(asked.constFirst().text.startsWith(QStringLiteral("You are about to restore the data")));
    if (!message.isEmpty()) {
        QCOMPARE(asked.at(1).kind, PromptKind::Message);
        QCOMPARE(asked.at(1).title, QStringLiteral("Korvane Utility"));
        QCOMPARE(asked.at(1).text, message);
    }
    QVERIFY(!window->restoring());
    verifyStillSignedIn();
    QCOMPARE(Testing::contentDigest(database()), before);
    // A refusal must not leave a safety copy behind, since nothing was replaced that would need
    // one.
    QVERIFY(!QFile::exists(PCCBackup::safetyCopyPath(database())));
    QVERIFY(leftovers().isEmpty());
}

// Takes the contents of the backup and of the later database before the restore, then expects the
// first in the database's place and the second in the safety copy.
void TestBackup::restoreReplacesTheDatabaseAndSignsOff()
{
    const QString saved = makeBackup(QStringLiteral("Saved.pcw"));
    const QByteArray backedUp = Testing::contentDigest(saved);
    // Work goes on after the backup.
    Sql::exec(QStringLiteral("DELETE FROM TaskSchedule WHERE Task_Description = 'Swim'"));
    // One row goes and another comes, so the database has both lost and gained something since the
    // backup.
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Description) VALUES "
                             "(7, '2026-03-09', 'Run')"));
    const QByteArray current = Testing::contentDigest(database());
    // Without this difference the comparisons after the restore would hold even if nothing had
    // been replaced.
    QVERIFY(current != backedUp);

    // The window is deleted after a successful restore, so it is held by a QPointer, which turns
    // null then instead of dangling.
    QPointer<frmBackup> window = restoreFrom(saved);

    QCOMPARE(Prompts::log().size(), 2);
    QCOMPARE(Prompts::log().at(1).text,
             QStringLiteral("The Korvane database was restored from a backup file successfully."));
    QCOMPARE(Testing::contentDigest(database()), backedUp);
    QCOMPARE(Testing::contentDigest(PCCBackup::safetyCopyPath(database())), current);
    // SQLite looks for a log under this name beside the database. One left from the old file could
    // be taken for the restored file's own.
    QVERIFY(!QFile::exists(database() + QStringLiteral("-wal")));
    QVERIFY(leftovers().isEmpty());
    // The same sign-off as Log Off: a new instance starts on the restored file, this one ends.
    QVERIFY(!Database::connection().isOpen());
    // Exactly one new instance may be started, from this same program file.
    QCOMPARE(m_started, QStringList{QCoreApplication::applicationFilePath()});
    QCOMPARE(g().glngTrainerId, 0);
    QCOMPARE(m_quits, 1);
    // The window may go only once control is back in the event loop, so this waits and handles
    // events until the pointer is null.
    QTRY_VERIFY(!window);
    QVERIFY(!m_main->isVisible());
}

// A damaged backup replaces nothing until the family, told of its damage, takes it all the same: then
// it is put in place as it lies, and the window says that it holds the damage.
void TestBackup::damagedBackupIsRestoredOnlyOnceTaken_data()
{
    QTest::addColumn<bool>("taken");
    QTest::newRow("kept back") << false;
    QTest::newRow("taken as it lies") << true;
}

// Both rows give the same first answer and part at the second question. Kept back, the test ends
// early with everything as it was; taken, it goes on to check the replacement.
void TestBackup::damagedBackupIsRestoredOnlyOnceTaken()
{
    QFETCH(bool, taken);
    const QString saved = makeBackup(QStringLiteral("Damaged.pcw"));
    damage(saved);
    // The damaged file is compared by its bytes, since it must arrive exactly as it lies, damage
    // included; the sound database is compared by its content.
    const QByteArray damaged = Testing::fileBytes(saved);
    const QByteArray before = Testing::contentDigest(database());

    QPointer<frmBackup> window = openWindow();
    FileChooser::setNextFileName(saved);
    click(window, "cmdBackupFile");
    // The answers go in order to the question before the restore, the question about the damage,
    // the message of success and the notice of the damage. If the second is Cancel, the last two
    // are not asked for.
    Prompts::queueAnswers(
        {PromptAnswer::Ok, taken ? PromptAnswer::Ok : PromptAnswer::Cancel, PromptAnswer::Ok, PromptAnswer::Ok});
    click(window, "cmdReplace");

    const QList<PromptRequest> asked = Prompts::log();
    QCOMPARE(asked.size(), taken ? 4 : 2);
    QCOMPARE(asked.at(1).kind, PromptKind::Question);
    // The question must name the chosen file and say that nothing has been replaced yet, so that
    // the family can still turn back knowing where they stand.
    QVERIFY2(asked.at(1).text.startsWith(QStringLiteral("The backup file '%1' is damaged").arg(saved)) &&
                 asked.at(1).text.contains(QStringLiteral("Nothing has been replaced yet")),
             qPrintable(asked.at(1).text));
    if (!taken) {
        QVERIFY(!window->restoring());
        verifyStillSignedIn();
        QCOMPARE(Testing::contentDigest(database()), before);
        QVERIFY(!QFile::exists(PCCBackup::safetyCopyPath(database())));
        QVERIFY(leftovers().isEmpty());
        return;
    }
    QCOMPARE(asked.at(2).text, QStringLiteral("The Korvane database was restored from a backup file successfully."));
    QVERIFY2(asked.at(3).text.contains(QStringLiteral("with its damage")), qPrintable(asked.at(3).text));
    QTRY_VERIFY(!window);
    QCOMPARE(Testing::fileBytes(database()), damaged);
    // The safety copy matters most here: it keeps the sound data that the damaged file has just
    // replaced.
    QCOMPARE(Testing::contentDigest(PCCBackup::safetyCopyPath(database())), before);
    QVERIFY(leftovers().isEmpty());
}

// A backup whose counter stands at the end of its numbers is restored with the counter set to follow
// its records, and the window says so after the restore.
void TestBackup::restoreSaysWhatItSetRight()
{
    const QString saved = makeBackup(QStringLiteral("Saved.pcw"));
    // SQLite keeps the last number given out for a table in sqlite_sequence, and at this value it
    // can give no higher one. Only the counter is at the end here, not a record, so it can be set
    // back; the row "cannot take more records" above has a record with that number and is refused.
    makeDatabase(saved, {QStringLiteral("UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = "
                                        "'Strength_Workouts'")});
    QPointer<frmBackup> window = openWindow();
    FileChooser::setNextFileName(saved);
    click(window, "cmdBackupFile");
    // Three answers for three prompts: the question, the message of success and the notice about
    // the counter.
    Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok, PromptAnswer::Ok});
    click(window, "cmdReplace");
    QCOMPARE(Prompts::log().size(), 3);
    QCOMPARE(Prompts::log().at(1).text,
             QStringLiteral("The Korvane database was restored from a backup file successfully."));
    QCOMPARE(Prompts::log().at(2).text, RecordCounters::mendedWords(database(), {"Strength_Workouts"}));
    QTRY_VERIFY(!window);
    const QString name = QStringLiteral("restored");
    {
        // Reads the restored file through a connection of its own name. The handle ends with this
        // block, before the connection is closed below, because Qt expects no copy of it in use
        // when a connection is removed.
        const QSqlDatabase db = Database::open(database(), name);
        // With the counter equal to the highest record number, the next record follows directly:
        // if the highest were 12, the next would be 13.
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Strength_Workouts'"), {}, db),
            Sql::scalar(QStringLiteral("SELECT max(rowid) FROM Strength_Workouts"), {}, db));
    }
    Database::close(name);
}

// A refused restore changes nothing: the safety copy an earlier restore kept stays byte for byte,
// whatever refuses the new one and at whichever step.
void TestBackup::refusedRestoreKeepsTheEarlierSafetyCopy_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::newRow("another program has the database") << "other program";
    QTest::newRow("another instance runs") << "other instance";
    QTest::newRow("a backup carrying a trigger") << "trigger";
}

// A first restore, which must succeed, leaves a safety copy; a second is refused in the row's way,
// and the copy must still have the same bytes.
void TestBackup::refusedRestoreKeepsTheEarlierSafetyCopy()
{
    QFETCH(QString, refusal);
    const QString saved = makeBackup(QStringLiteral("Saved.pcw"));
    Sql::exec(QStringLiteral("DELETE FROM TaskSchedule WHERE Task_Description = 'Swim'"));
    // PCCBackup is used directly, without the window, so there are no prompts to answer and the
    // test can go on working with the database after the restore.
    PCCBackup first;
    first.setSourceFile(database());
    first.setBackupFile(saved);
    QCOMPARE(first.Restore().refusal, PCCBackup::RestoreRefusal::None);
    const QByteArray kept = fileBytes(PCCBackup::safetyCopyPath(database()));
    QVERIFY(!kept.isEmpty());

    // The program works on the restored database; the next restore is refused.
    Database::useWriteAheadLog(Database::open(database()));
    // The database now differs from the one in the kept safety copy, so a copy made anew by the
    // refused restore would show in the comparison.
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Description) VALUES (7, 'Row')"));
    const QByteArray before = Testing::contentDigest(database());
    PCCBackup second;
    second.setSourceFile(database());
    second.setBackupFile(saved);
    // Both holders are declared outside the branches so that they outlive them; the other instance
    // keeps its lock until the test ends.
    std::unique_ptr<Testing::Worker> other;
    std::unique_ptr<InstanceLock> instance;
    if (refusal == QLatin1String("other program")) {
        other = std::make_unique<Testing::Worker>(QStringList{QStringLiteral("hold"), m_sandbox->folder()});
        // The worker says "ready" once it holds the database. Restoring before that could find the
        // file free and succeed.
        QCOMPARE(other->nextLine(), QByteArray("ready"));
        // Another program's hold comes out as an exception, while the other two refusals are
        // returned in the result.
        QVERIFY_THROWS_EXCEPTION(AppError, second.Restore());
        other->kill();
    } else if (refusal == QLatin1String("other instance")) {
        // The program takes its own shared hold first, as a running instance does, so the refusal
        // has to come from the second holder. With zero milliseconds neither call waits for the
        // lock.
        QVERIFY(InstanceLock::program(database()).holdShared(std::chrono::milliseconds(0)));
        instance = std::make_unique<InstanceLock>(database());
        QVERIFY(instance->holdShared(std::chrono::milliseconds(0)));
        QCOMPARE(second.Restore().refusal, PCCBackup::RestoreRefusal::OtherInstance);
    } else {
        // This backup replaces the one set above and is made from the database as it now stands,
        // so the trigger added next is what makes it unusable.
        second.setBackupFile(makeBackup(QStringLiteral("Trigger.pcw")));
        makeDatabase(second.BackupFile(), {QStringLiteral("CREATE TRIGGER keep_one AFTER INSERT ON ExersiseLog "
                                                          "BEGIN DELETE FROM ExersiseLog; END")});
        QCOMPARE(second.Restore().refusal, PCCBackup::RestoreRefusal::Unusable);
    }
    QCOMPARE(fileBytes(PCCBackup::safetyCopyPath(database())), kept);
    QCOMPARE(Testing::contentDigest(database()), before);
    QVERIFY(leftovers().isEmpty());
}

void TestBackup::linkedDatabaseIsRestoredWhereTheLinkLeads_data()
{
    QTest::addColumn<bool>("throughAnother"); // the link leads to a link in another folder
    QTest::newRow("a link") << false;
    QTest::newRow("a link to a link") << true;
}

// A database whose name is a link to the family's file elsewhere is restored where the links lead:
// the restored file and the safety copy lie beside the family's file, and the links stay.
void TestBackup::linkedDatabaseIsRestoredWhereTheLinkLeads()
{
    QFETCH(bool, throughAnother);
    const QString saved = makeBackup(QStringLiteral("Saved.pcw"));
    Sql::exec(QStringLiteral("DELETE FROM TaskSchedule WHERE Task_Description = 'Swim'"));
    // SQLite brings the log into the main file when the last connection closes. If the database
    // were renamed while open, its log would stay behind under the old name.
    Database::close();
    QVERIFY(QDir(m_sandbox->folder()).mkdir(QStringLiteral("Family")));
    const QString family = m_sandbox->path(QStringLiteral("Family/family.mdb"));
    QVERIFY(QFile::rename(database(), family));
    // Holds what the database's name will link to: the family's file itself, or Shared/latest.mdb,
    // which in turn links to that file.
    QString first = family;
    if (throughAnother) {
        QVERIFY(QDir(m_sandbox->folder()).mkdir(QStringLiteral("Shared")));
        first = m_sandbox->path(QStringLiteral("Shared/latest.mdb"));
        QVERIFY(QFile::link(family, first));
    }
    QVERIFY(QFile::link(first, database()));
    const QByteArray current = Testing::contentDigest(family);
    Database::useWriteAheadLog(Database::open(database()));

    PCCBackup restore;
    restore.setSourceFile(database());
    restore.setBackupFile(saved);
    QCOMPARE(restore.Restore().refusal, PCCBackup::RestoreRefusal::None);

    // A restore that put the new file in the link's place would leave an ordinary file here, with
    // no target, and the family's file would keep the old data.
    QCOMPARE(QFileInfo(database()).symLinkTarget(), first);
    QVERIFY(!throughAnother || QFileInfo(first).symLinkTarget() == family);
    QCOMPARE(Testing::contentDigest(family), Testing::contentDigest(saved));
    // The safety copy is named after the family's file at the end of the links; the next check
    // makes sure that none lies beside the first link.
    QCOMPARE(Testing::contentDigest(PCCBackup::safetyCopyPath(family)), current);
    QVERIFY(!QFileInfo::exists(PCCBackup::safetyCopyPath(database())));
    // The full list also shows that no log or half-written file stays beside the family's file:
    // just the database, the safety copy and the lock.
    QVERIFY(leftovers().isEmpty());
    // The instances' lock is the family file's too.
    QCOMPARE(QDir(m_sandbox->path(QStringLiteral("Family"))).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"family.mdb", "family.mdb.before-restore", "family.mdb.lock"}));
    QVERIFY(!QFileInfo::exists(database() + QStringLiteral(".lock")));
}

// A backup the family copied from the running database, its log with it or not, is read as it
// lies: whether it is restored or refused, the folder it lies in keeps exactly the files it had, byte
// for byte, and a log copied with it is restored with it.
void TestBackup::restoreOfACopyOfALiveDatabaseLeavesItsFolderAsItWas_data()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("restored");
    QTest::newRow("the file alone") << "file" << true;
    QTest::newRow("the file and its log") << "file and log" << true;
    QTest::newRow("the file once opened elsewhere") << "opened" << true;
    QTest::newRow("the file carrying a trigger") << "trigger" << false;
    QTest::newRow("another program's database") << "other" << false;
}

// Makes a backup folder as the row describes, records its files, restores from it and compares the
// folder again, whether the restore went through or not.
void TestBackup::restoreOfACopyOfALiveDatabaseLeavesItsFolderAsItWas()
{
    QFETCH(QString, copy);
    QFETCH(bool, restored);
    // Rows the program's connection has written are still in the log beside the database.
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Description) VALUES (7, 'Logged')"));
    // If the log were empty, copying it along would add nothing, and the rows with and without it
    // would test the same thing.
    QVERIFY(QFileInfo(database() + QStringLiteral("-wal")).size() > 0);
    QVERIFY(QDir(m_sandbox->folder()).mkdir(QStringLiteral("Backups")));
    const QDir folder(m_sandbox->path(QStringLiteral("Backups")));
    const QString backup = folder.filePath(QStringLiteral("Copied.pcw"));
    if (copy == QLatin1String("other")) {
        // The WAL setting is stored in the file itself, so this foreign database, too, would gain
        // files beside it if it were simply opened.
        makeDatabase(backup,
                     {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("CREATE TABLE Recipes (Name TEXT)"),
                      QStringLiteral("PRAGMA user_version = 1")});
    } else {
        // Copies the main file without its log. It is still marked as using one, so opening it in
        // the ordinary way could create a log and a shared-memory file in the folder.
        QVERIFY(QFile::copy(database(), backup));
    }
    if (copy == QLatin1String("file and log")) {
        QVERIFY(QFile::copy(database() + QStringLiteral("-wal"), backup + QStringLiteral("-wal")));
    } else if (copy == QLatin1String("opened")) {
        // With no statements to run, this just opens and closes the copy, as a look at it in some
        // other program might.
        makeDatabase(backup, {});
    } else if (copy == QLatin1String("trigger")) {
        makeDatabase(backup, {QStringLiteral("CREATE TRIGGER keep_one AFTER INSERT ON ExersiseLog BEGIN DELETE "
                                             "FROM ExersiseLog; END")});
    }
    // Maps each name in the folder to a hash of its bytes, hidden files included, so that a file
    // added, removed or changed makes two maps differ.
    const auto filesOf = [&folder] {
        QMap<QString, QByteArray> files;
        for (const QString& name :
             folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            files.insert(
                name, QCryptographicHash::hash(fileBytes(folder.filePath(name)), QCryptographicHash::Sha256).toHex());
        }
        return files;
    };
    // Taken once the copy is fully prepared, since the preparation itself may change the folder.
    const QMap<QString, QByteArray> before = filesOf();
    // Counted on the running database before the restore replaces it, to show that the row in
    // question was there once.
    const qint64 logged =
        Sql::scalar(QStringLiteral("SELECT count(*) FROM TaskSchedule WHERE Task_Description = 'Logged'")).toLongLong();

    PCCBackup restore;
    restore.setSourceFile(database());
    restore.setBackupFile(backup);
    const PCCBackup::RestoreResult result = restore.Restore();

    QCOMPARE(result.refusal == PCCBackup::RestoreRefusal::None, restored);
    // Checked straight after the restore and for refused ones too: looking into a backup must
    // leave no more trace than restoring it.
    QCOMPARE(filesOf(), before);
    QVERIFY(leftovers().isEmpty());
    if (copy == QLatin1String("file and log")) {
        // The four rows include the one marked Logged, which the copied log brings along.
        QCOMPARE(rows(database(), QStringLiteral("TaskSchedule")), 4);
        QCOMPARE(logged, 1);
    }
}
