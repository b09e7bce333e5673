// The numbers a database gives its new records: a file whose counters stand at the end of their range,
// behind the records it holds or are no number at all is set right where that changes no record, and
// said so, at the start and at a restore alike, so that every later save goes through; a file whose
// records carry the last numbers there are is refused in words that say it cannot take more records.
// A save that finds no number left is told as that, never as a full disk.
#include "TestSupport.h"

#include "logic/WorkoutStore.h"
#include "signin/logic/PCCBackup.h"

#include "core/AppError.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/RecordCounters.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <limits>

using namespace Korvane;

using Testing::fileBytes;
using Testing::logDanasWorkout;

namespace {

const QString kLast = QString::number(std::numeric_limits<qint64>::max());

qint64 counterOf(const QSqlDatabase& db, const QString& table)
{
    return Sql::scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table}, db).toLongLong();
}

} // namespace

class TestRecordCounters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    // The same files, examined where the program takes a file up: at its start, and at a restore of a
    // backup that holds them.
    void countersAreSetRightOrTheFileRefused_data()
    {
        QTest::addColumn<bool>("restore"); // else the start
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("mended"); // the tables told as set right; empty: none
        QTest::addColumn<bool>("refused");
        const struct
        {
            const char* name;
            QStringList statements;
            QString mended;
            bool refused;
        } cases[] = {
            {"sound counters", {}, {}, false},
            {"a counter at its end",
             {"UPDATE sqlite_sequence SET seq = " + kLast + " WHERE name = 'ExersiseLog'"},
             "ExersiseLog",
             false},
            {"a counter near its end",
             {"UPDATE sqlite_sequence SET seq = " + kLast + " - 1000 WHERE name = 'ExersiseLog'"},
             "ExersiseLog",
             false},
            {"every counter at its end", {"UPDATE sqlite_sequence SET seq = " + kLast}, "Cardio_WorkOuts", false},
            {"a counter below the largest record",
             {"UPDATE ExersiseLog SET Exersise_Log = 500", "UPDATE sqlite_sequence SET seq = 3 WHERE name = "
                                                           "'ExersiseLog'"},
             "ExersiseLog",
             false},
            {"a counter that is no number",
             {"UPDATE sqlite_sequence SET seq = 'many' WHERE name = 'ExersiseLog'"},
             "ExersiseLog",
             false},
            {"a record at the last number", {"UPDATE ExersiseLog SET Exersise_Log = " + kLast}, {}, true},
            {"a record near the last number", {"UPDATE ExersiseLog SET Exersise_Log = " + kLast + " - 10"}, {}, true},
        };
        for (const bool restore : {false, true}) {
            for (const auto& each : cases) {
                QTest::addRow("%s, %s", restore ? "restore" : "start", each.name)
                    << restore << each.statements << each.mended << each.refused;
            }
        }
    }

    void countersAreSetRightOrTheFileRefused()
    {
        QFETCH(bool, restore);
        QFETCH(QStringList, statements);
        QFETCH(QString, mended);
        QFETCH(bool, refused);
        Testing::Sandbox sandbox;
        Testing::addDana();
        QCOMPARE(logDanasWorkout(sandbox.db(), 0), SaveOutcome::Saved);
        Database::close();
        const QString database = sandbox.databasePath();
        // The file in that state: the database itself, or a backup of it that is restored.
        const QString file = restore ? sandbox.path(QStringLiteral("Saved.pcw")) : database;
        if (restore) {
            QVERIFY(QFile::copy(database, file));
        }
        Testing::makeDatabase(file, statements);
        const QByteArray before = fileBytes(file);
        const QByteArray databaseBefore = fileBytes(database);

        QString told;
        qint32 refusal = 0;
        if (restore) {
            PCCBackup backup;
            backup.setSourceFile(database);
            backup.setBackupFile(file);
            const PCCBackup::RestoreResult result = backup.Restore();
            told = result.refusal == PCCBackup::RestoreRefusal::None ? result.notice : result.reason;
            refusal = result.refusal == PCCBackup::RestoreRefusal::Unusable ? ErrorNumber::NoMoreRecords : 0;
            // The backup is the user's: read, never written.
            QCOMPARE(fileBytes(file), before);
        } else {
            try {
                told = modVtrUtility::openDatabase(database, modVtrUtility::FileCheck::Examine);
            } catch (const AppError& error) {
                refusal = error.number();
                told = error.description();
            }
        }

        if (refused) {
            QCOMPARE(refusal, ErrorNumber::NoMoreRecords);
            QVERIFY2(told.contains(QStringLiteral("cannot take more records: its records in ExersiseLog already carry "
                                                  "the last numbers there are")),
                     qPrintable(told));
            QVERIFY(!Database::connection().isOpen());
            QCOMPARE(fileBytes(database), restore ? databaseBefore : before);
            return;
        }
        QCOMPARE(refusal, 0);
        if (mended.isEmpty()) {
            QVERIFY2(told.isEmpty(), qPrintable(told));
        } else {
            QVERIFY2(told.startsWith(QStringLiteral("The Korvane database '%1' numbered its new records in ")
                                         .arg(QDir::toNativeSeparators(database))) &&
                         told.contains(mended) && told.contains(QStringLiteral("no record was changed")),
                     qPrintable(told));
        }
        // Every counter follows its table's records now, and the next saves go through.
        const QSqlDatabase db = Database::connection().isOpen() ? Database::connection() : Database::open(database);
        const RecordCounters::Examined examined = RecordCounters::examine(db);
        QVERIFY2(examined.full.isEmpty() && examined.mendable.isEmpty(), qPrintable(examined.mendable.join(' ')));
        const qint64 largest =
            Sql::scalar(QStringLiteral("SELECT max(Exersise_Log) FROM ExersiseLog"), {}, db).toLongLong();
        QCOMPARE(counterOf(db, QStringLiteral("ExersiseLog")), largest);
        for (int minute = 1; minute <= 3; ++minute) {
            QCOMPARE(logDanasWorkout(db, minute), SaveOutcome::Saved);
        }
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM ExersiseLog"), {}, db).toInt(), 4);
    }

    // A file taken up just short of the line where numbers run short, then saved in past that line: the
    // next start takes it again and tells the family, once, that its numbers are running short, and a
    // backup made after those saves is restored; the saves that follow go through.
    void fileTakenUpIsNotRefusedAfterItsOwnSaves()
    {
        Testing::Sandbox sandbox;
        Testing::addDana();
        QCOMPARE(logDanasWorkout(sandbox.db(), 0), SaveOutcome::Saved);
        const qint64 nearTheLine = std::numeric_limits<qint64>::max() - RecordCounters::kRoomKept - 2;
        Sql::exec(QStringLiteral("UPDATE ExersiseLog SET Exersise_Log = ?"), {nearTheLine});
        Sql::exec(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'ExersiseLog'"), {nearTheLine});
        Database::close();
        const QString database = sandbox.databasePath();
        QCOMPARE(modVtrUtility::openDatabase(database, modVtrUtility::FileCheck::Examine), QString());

        for (int minute = 1; minute <= 5; ++minute) {
            QCOMPARE(logDanasWorkout(Database::connection(), minute), SaveOutcome::Saved);
        }
        QVERIFY(Sql::scalar(QStringLiteral("SELECT max(Exersise_Log) FROM ExersiseLog")).toLongLong() >
                nearTheLine + 2);
        const QString backupFile = sandbox.path(QStringLiteral("After the saves.pcw"));
        PCCBackup backup;
        backup.setSourceFile(database);
        backup.setBackupFile(backupFile);
        backup.Backup();
        Database::close();

        const QString told = modVtrUtility::openDatabase(database, modVtrUtility::FileCheck::Examine);
        QCOMPARE(told, RecordCounters::runningShortWords(database, {"ExersiseLog"}));
        QVERIFY2(told.contains(QStringLiteral("Utility > Backup / Restore")), qPrintable(told));
        const PCCBackup::RestoreResult restored = backup.Restore();
        QCOMPARE(restored.refusal, PCCBackup::RestoreRefusal::None);
        QVERIFY2(restored.reason.isEmpty(), qPrintable(restored.reason));
        if (!Database::connection().isOpen()) {
            modVtrUtility::openDatabase(database, modVtrUtility::FileCheck::Examine);
        }
        QCOMPARE(logDanasWorkout(Database::connection(), 6), SaveOutcome::Saved);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM ExersiseLog")).toInt(), 7);
    }

    // A save that finds no number left for its record, on a file that no start examined, is told as a
    // database that cannot take more records, never as a full disk, and writes nothing.
    void noNumberLeftIsNotAFullDisk_data()
    {
        QTest::addColumn<QString>("statement"); // empty: the connection lets the file have no more pages
        QTest::addColumn<int>("why");
        QTest::newRow("the counter at its end")
            << QString("UPDATE sqlite_sequence SET seq = " + kLast + " WHERE name = 'ExersiseLog'")
            << int(RecordCounters::Full::Numbers);
        QTest::newRow("a record at the last number")
            << QString("UPDATE ExersiseLog SET Exersise_Log = " + kLast) << int(RecordCounters::Full::Numbers);
        QTest::newRow("the file at its most pages") << QString() << int(RecordCounters::Full::Pages);
    }

    void noNumberLeftIsNotAFullDisk()
    {
        QFETCH(QString, statement);
        QFETCH(int, why);
        Testing::Sandbox sandbox;
        Testing::addDana();
        QCOMPARE(logDanasWorkout(sandbox.db(), 0), SaveOutcome::Saved);
        if (statement.isEmpty()) {
            const qint64 pages = Sql::scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
            Sql::exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
            // The room left in the pages it has is taken up.
            for (int task = 0; Testing::appErrorOf([] {
                                   Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, "
                                                            "Task_Description) VALUES (5, randomblob(500))"));
                               }) == 0;
                 ++task) {
                QVERIFY(task < 100000);
            }
        } else {
            Sql::exec(statement);
        }
        const QByteArray before = Testing::databaseDigest();
        try {
            logDanasWorkout(sandbox.db(), 1, 100);
            QFAIL("the save went through");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::NoMoreRecords);
            QCOMPARE(error.description(),
                     RecordCounters::noMoreRecords(sandbox.databasePath(), RecordCounters::Full(why)).description());
            QVERIFY(!error.description().contains(QStringLiteral("is full")));
            QVERIFY(error.description().contains(QStringLiteral("Utility > Backup / Restore")));
        }
        QCOMPARE(Testing::databaseDigest(), before);
    }
};

QTEST_GUILESS_MAIN(TestRecordCounters)
#include "tst_recordcounters.moc"
