// A restore beside another holder of the database: another instance or another program refuses it; the
// program's own windows do not.
#include "TestBackup.h"

#include "TestSupport.h"
#include "WorkerRuns.h"

#include "shell/frmBackup.h"
#include "signin/logic/InstanceLock.h"
#include "signin/logic/Maintenance.h"
#include "signin/logic/PCCBackup.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <algorithm>

void TestBackup::restoreIsRefusedWhileAnotherInstanceRuns()
{
    const QString saved = makeBackup(QStringLiteral("Saved.pcw"));
    Sql::exec(QStringLiteral("DELETE FROM TaskSchedule WHERE Task_Description = 'Swim'"));
    const QByteArray before = Testing::contentDigest(database());
    // This instance holds the database, as every running instance does, and so does another.
    QVERIFY(InstanceLock::program(database()).holdShared(std::chrono::milliseconds(0)));
    InstanceLock other(database());
    QVERIFY(other.holdShared(std::chrono::milliseconds(0)));

    frmBackup* window = restoreFrom(saved);

    QCOMPARE(Prompts::log().size(), 2);
    QCOMPARE(Prompts::log().at(1).text,
             QStringLiteral("Korvane is also running elsewhere on this computer with this database. Please end the "
                            "other Korvane and restore again; nothing was restored."));
    QVERIFY(!window->restoring());
    verifyStillSignedIn();
    QCOMPARE(Testing::contentDigest(database()), before);
    QVERIFY(!QFile::exists(PCCBackup::safetyCopyPath(database())));
    QVERIFY(leftovers().isEmpty());
    QCOMPARE(InstanceLock::program(database()).hold(), InstanceLock::Hold::Shared);
}

// The windows of the libraries, opened from the main window's menu, have connections of their
// own to the database; whether left open or closed, a restore or a compaction closes every
// connection of the program and goes through.
void TestBackup::replacingSucceedsAfterAnyWindowWasOpened_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("leftOpen");
    QTest::addColumn<bool>("compaction"); // else a restore
    // (The cardio entry would first ask for a heart-rate test the user has not taken.)
    for (const char* command : {"mnuFlexibilityDesign", "mnuCardioTrainingDesign", "mnuStrengthTrainingDesign",
                                "mnuStretchingEntry", "mnuWeightsEntry"}) {
        QTest::addRow("%s, closed", command) << QString::fromLatin1(command) << false << false;
    }
    QTest::newRow("weights design, open") << "mnuStrengthTrainingDesign" << true << false;
    QTest::newRow("weights entry, open") << "mnuWeightsEntry" << true << false;
    QTest::newRow("weights design, compaction") << "mnuStrengthTrainingDesign" << false << true;
    QTest::newRow("weights entry open, compaction") << "mnuWeightsEntry" << true << true;
}

void TestBackup::replacingSucceedsAfterAnyWindowWasOpened()
{
    QFETCH(QString, command);
    QFETCH(bool, leftOpen);
    QFETCH(bool, compaction);
    const QString saved = makeBackup(QStringLiteral("Saved.pcw"));
    Sql::exec(QStringLiteral("DELETE FROM TaskSchedule WHERE Task_Description = 'Swim'"));
    const QByteArray expected = compaction ? Testing::contentDigest(database()) : Testing::contentDigest(saved);
    m_main->command(command)->trigger();
    const QStringList names = QSqlDatabase::connectionNames();
    QVERIFY2(std::any_of(names.begin(), names.end(),
                         [&](const QString& name) {
                             const QSqlDatabase db = QSqlDatabase::database(name, false);
                             return name != Database::connectionName() && db.isOpen() &&
                                    QFileInfo(db.databaseName()) == QFileInfo(database());
                         }),
             "the library has a connection of its own");
    if (!leftOpen) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != m_main && window->isVisible()) {
                window->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    if (compaction) {
        QVERIFY(Maintenance::compact(database()) == Maintenance::Outcome::Compacted);

    } else {
        QPointer<frmBackup> window = restoreFrom(saved);
        QCOMPARE(Prompts::log().size(), 2);
        QCOMPARE(Prompts::log().at(1).text,
                 QStringLiteral("The Korvane database was restored from a backup file successfully."));
        QTRY_VERIFY(!window);
    }
    QCOMPARE(Testing::contentDigest(database()), expected);
    QVERIFY(!QFile::exists(database() + QStringLiteral("-wal")));
    QVERIFY(leftovers().isEmpty());
    // The session ends with the restore, and the library's windows go with the process, unasked.
    QList<QPointer<QWidget>> left;
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown != m_main && shown->isVisible()) {
            left << shown;
        }
    }
    for (const QPointer<QWidget>& shown : left) {
        delete shown.data();
    }
}

// Only another program's connection refuses the restore, in words that say so; the program goes
// on, signed in, over its database as it was.
void TestBackup::restoreIsRefusedWhileAnotherProgramHasTheDatabase()
{
    const QString saved = makeBackup(QStringLiteral("Saved.pcw"));
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Description) VALUES (7, 'Row')"));
    const QByteArray before = Testing::contentDigest(database());
    Testing::Worker other({QStringLiteral("hold"), m_sandbox->folder()});
    QCOMPARE(other.nextLine(), QByteArray("ready"));
    // A window of this program's own has it open too.
    Database::open(database(), QStringLiteral("library"));

    frmBackup* window = restoreFrom(saved, PromptAnswer::Cancel);
    other.kill();

    QCOMPARE(Prompts::log().size(), 2);
    QCOMPARE(Prompts::log().at(1).kind, PromptKind::Warning);
    QVERIFY2(Prompts::log().at(1).text.contains(
                 QStringLiteral("The Korvane database is still open in another program. Please close it and try "
                                "again; nothing was restored.")),
             qPrintable(Prompts::log().at(1).text));
    QVERIFY(!window->restoring());
    verifyStillSignedIn();
    QVERIFY(QSqlDatabase::database(QStringLiteral("library"), false).isOpen());
    Database::close(QStringLiteral("library"));
    QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(Testing::contentDigest(database()), before);
    QVERIFY(leftovers().isEmpty());
}
