// Backups: taken while the program writes, failed without a change, under the name typed, and the
// window's way back to the main window.
#include "TestBackup.h"

#include "TestSupport.h"

#include "shell/frmBackup.h"
#include "shell/frmMain.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "dialogs/FileChooser.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

void TestBackup::backupTakenWhileOpenHoldsEveryRow()
{
    frmBackup* window = openWindow();
    QVERIFY(window->isVisible());
    QVERIFY(!m_main->isVisible());
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("txtSrc"))->text(), database());
    // The name the window proposes when no file has been chosen.
    const QString target = m_sandbox->path(QStringLiteral("Pacewell-Data.pcw"));
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("txtBkp"))->text(), target);
    QCOMPARE(window->statusText(), QStringLiteral("Please backup your data often. "));

    // The rows are still in the write-ahead log, not yet in the file; an older backup of the
    // same name is replaced without a question.
    QVERIFY(QFile::exists(database() + QStringLiteral("-wal")));
    writeFile(target, "an older backup");
    Prompts::queueAnswers({PromptAnswer::Ok});
    click(window, "cmdBackup");

    QCOMPARE(Prompts::log().size(), 1);
    QCOMPARE(Prompts::log().constFirst().text,
             QStringLiteral("The Korvane database was backed up successfully. It is reccommended that you back up "
                            "your data often."));
    QCOMPARE(Prompts::log().constFirst().title, QStringLiteral("Korvane Utility"));
    // Counts in the backup file itself, so rows that existed just in the log must have reached it.
    QCOMPARE(rows(target, QStringLiteral("TaskSchedule")), 3);
    // Compares contents and not file bytes, because a backup with the same rows need not be laid
    // out the same way on disk.
    QCOMPARE(Testing::contentDigest(target), Testing::contentDigest(database()));
    QVERIFY(leftovers().isEmpty());
    // The backup must not cost the program its connection, as it goes on working with the database
    // afterwards.
    QVERIFY(Database::connection().isOpen());
    QVERIFY(window->isVisible());
}

void TestBackup::failedBackupChangesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("room"); // what the disk takes: none but the first bytes of a file, or all
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // Stands for no limit: the test sets up a file size limit just for values of 0 and above.
    const qint64 all = -1;
    // An empty target tells the test to leave the proposed name alone and to point the program at
    // a database that isn't there.
    QTest::newRow("database missing") << "" << all << int(PromptKind::Stop) << "Source File Not Found";
    QTest::newRow("over the database itself")
        << "Pacewell-Data.mdb" << all << int(PromptKind::Warning) << "cannot be backed up over itself";
    QTest::newRow("onto a folder") << "Folder.pcw" << all << int(PromptKind::Warning) << "Folder.pcw";
    // The disk takes no more than the first pages of the copy; the earlier backup stays.
    const QString backupWords = QStringLiteral(", so the backup was not written and the database is as it was. "
                                               "Make room or allow writing there, or choose another folder, "
                                               "then back up again.");
    // 16 * 1024 allows 16384 bytes per file, so the copy starts and then breaks off. The rows
    // below, with 4096 and 0 bytes, fail sooner but must give the same message.
    QTest::newRow("disk full") << "Earlier.pcw" << qint64(16 * 1024) << int(PromptKind::Warning) << backupWords;
    // So little room that the backup's own connection to the database cannot be opened.
    QTest::newRow("disk full before the copy")
        << "Earlier.pcw" << qint64(4 * 1024) << int(PromptKind::Warning) << backupWords;
    QTest::newRow("disk without room") << "Earlier.pcw" << qint64(0) << int(PromptKind::Warning) << backupWords;
}

void TestBackup::failedBackupChangesNothing()
{
    QFETCH(QString, target);
    QFETCH(qint64, room);
    QFETCH(int, kind);
    QFETCH(QString, text);
    const QByteArray before = Testing::contentDigest(database());
    // The folder and the earlier backup are made for every row, so the checks at the end can show
    // that both survived whatever the failure was.
    QVERIFY(QDir(m_sandbox->folder()).mkdir(QStringLiteral("Folder.pcw")));
    writeFile(m_sandbox->path(QStringLiteral("Earlier.pcw")), "an earlier backup");
    // Has to happen before the window opens, because the window shows the database's path from
    // then on.
    if (target.isEmpty()) {
        g().gstrDatabaseLoc = m_sandbox->path(QStringLiteral("Moved.mdb"));
    }
    frmBackup* window = openWindow();
    if (!target.isEmpty()) {
        FileChooser::setNextFileName(m_sandbox->path(target));
        click(window, "cmdBackupFile");
    }
    Prompts::queueAnswers({PromptAnswer::Cancel});
    {
        // The limit holds just for the click. Leaving the block lifts it, so the checks below can
        // work with files freely.
        const auto full = room >= 0 ? std::make_unique<Testing::FileSizeLimit>(room) : nullptr;
        click(window, "cmdBackup");
    }

    const PromptRequest asked = Prompts::log().constFirst();
    QCOMPARE(int(asked.kind), kind);
    QVERIFY2(asked.text.contains(text), qPrintable(asked.text));
    QVERIFY2(!asked.text.contains(QStringLiteral("window")), qPrintable(asked.text));
    // One failure must give one message, even where several steps of the backup could have failed.
    QCOMPARE(Prompts::log().size(), 1);
    QCOMPARE(Testing::contentDigest(database()), before);
    QVERIFY(QFileInfo(m_sandbox->path(QStringLiteral("Folder.pcw"))).isDir());
    QFile earlier(m_sandbox->path(QStringLiteral("Earlier.pcw")));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier backup"));
    // A copy broken off halfway must not leave its partial file behind.
    QVERIFY(leftovers().isEmpty());
}

void TestBackup::chosenNameIsUsedAsTyped()
{
    frmBackup* window = openWindow();
    auto* backup = window->findChild<QToolButton*>(QStringLiteral("cmdBackup"));
    auto* restore = window->findChild<QToolButton*>(QStringLiteral("cmdReplace"));

    // An empty file name plays a cancelled dialog, which empties the box; with no name there,
    // neither action may be started.
    FileChooser::setNextFileName(QString()); // the dialog cancelled
    click(window, "cmdBackupFile");
    QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("txtBkp"))->text().isEmpty());
    QVERIFY(!backup->isEnabled());
    QVERIFY(!restore->isEnabled());
    QCOMPARE(window->statusText(), QStringLiteral("There must be a filename specified."));

    // A name typed without extension serves a backup unchanged, but no restore.
    const QString typed = m_sandbox->path(QStringLiteral("Monday"));
    FileChooser::setNextFileName(typed);
    click(window, "cmdBackupFile");
    QVERIFY(backup->isEnabled());
    QVERIFY(restore->isEnabled());
    QCOMPARE(window->statusText(), QStringLiteral("Click the action buttons to manage your data."));
    // The backup takes one answer for its success message, as in the first test, and leaves two
    // for the restore, whose last prompt is the refusal checked below.
    Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok, PromptAnswer::Ok});
    click(window, "cmdBackup");
    QCOMPARE(Testing::contentDigest(typed), Testing::contentDigest(database()));
    click(window, "cmdReplace");
    QCOMPARE(Prompts::log().constLast().text, kInvalidBackup);
    // The refusal must come before the restore begins, so the user keeps the session and the open
    // database.
    QVERIFY(!window->restoring());
    verifyStillSignedIn();
}

void TestBackup::typedPathWorksTheActionsLikeAChosenOne()
{
    frmBackup* window = openWindow();
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("txtBkp"));
    auto* backup = window->findChild<QToolButton*>(QStringLiteral("cmdBackup"));
    auto* restore = window->findChild<QToolButton*>(QStringLiteral("cmdReplace"));
    // The cancelled dialog clears the proposed name, so the path typed below starts in an empty
    // box with both actions disabled.
    FileChooser::setNextFileName(QString()); // the dialog cancelled
    click(window, "cmdBackupFile");
    QVERIFY(!backup->isEnabled());

    const QString typed = m_sandbox->path(QStringLiteral("Typed.pcw"));
    // Sends real key presses and doesn't set the text, so the window has to react to typing by
    // itself.
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);
    QVERIFY(backup->isEnabled());
    QVERIFY(restore->isEnabled());
    QCOMPARE(window->statusText(), QStringLiteral("Click the action buttons to manage your data."));
    Prompts::queueAnswers({PromptAnswer::Ok});
    click(window, "cmdBackup");
    QCOMPARE(Testing::contentDigest(typed), Testing::contentDigest(database()));

    // Emptying the box by hand must bring back the same state as a cancelled dialog, even after a
    // backup has been made.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!backup->isEnabled());
    QVERIFY(!restore->isEnabled());
    QCOMPARE(window->statusText(), QStringLiteral("There must be a filename specified."));
    verifyStillSignedIn();
}

void TestBackup::closingBringsTheMainWindowBack()
{
    // A guarded pointer, since the window deletes itself on closing and the test waits for exactly
    // that.
    QPointer<frmBackup> window = openWindow();
    QVERIFY(!m_main->isVisible());
    window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    QTRY_VERIFY(!window);
    QVERIFY(m_main->isVisible());
    verifyStillSignedIn();
}
