// A damaged database is told as damaged wherever it is found: at the start, where a list of free pages
// that leads outside the file is found before a save would fail on it, and at any later read or save,
// in words that name the file and say how to get the records back; nothing more is written to it, and a
// restore over it keeps it as it lay.
#include "TestSupport.h"

#include "logic/WorkoutStore.h"
#include "signin/logic/PCCBackup.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/DatabaseDamage.h"
#include "core/Schema.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Korvane;

using Testing::fileBytes;
using Testing::logDanasWorkout;

namespace {

quint32 number(const QByteArray& bytes, qint64 offset)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<quint8>(bytes.at(offset + i));
    }
    return value;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 8) {
        bytes[i] = char(value & 0xff);
    }
    return bytes;
}

void patch(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A database of Dana's with a list of free pages, as SQLite leaves it once rows have gone; closed.
void withFreePages(const Testing::Sandbox& sandbox)
{
    Testing::addDana();
    QCOMPARE(logDanasWorkout(sandbox.db(), 0, 3), SaveOutcome::Saved);
    Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Description) SELECT 5, randomblob(900) "
                             "FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                             "SELECT i FROM n)"));
    Sql::exec(QStringLiteral("DELETE FROM TaskSchedule"));
    Database::close();
}

} // namespace

class TestDamagedDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    // The start examines the list of free pages the header names, a few pages of it: each way it can
    // lead outside the file refuses the file in the words of a damaged one, and the file is left as it
    // was. The list as SQLite left it is taken.
    void listOfFreePagesOutsideTheFileIsFoundAtTheStart_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("detail"); // empty: taken
        const QString outside = QStringLiteral(": the list of its free pages leads outside the file");
        QTest::newRow("as SQLite left it") << ""
                                           << "";
        QTest::newRow("its first page past the end") << "trunk past the end" << outside;
        QTest::newRow("more free pages than the file holds") << "count past the end" << outside;
        QTest::newRow("a free page listed past the end") << "leaf past the end" << outside;
        QTest::newRow("fewer pages listed than counted") << "count too large" << outside;
        QTest::newRow("pages SQLite cannot read as a table") << "schema page spoiled"
                                                             << "";
    }

    void listOfFreePagesOutsideTheFileIsFoundAtTheStart()
    {
        QFETCH(QString, change);
        QFETCH(QString, detail);
        Testing::Sandbox sandbox;
        withFreePages(sandbox);
        const QString path = sandbox.databasePath();
        const QByteArray header = fileBytes(path).left(100);
        const quint32 pageSize = number(header, 14) & 0xffff;
        const quint32 pages = number(header, 28);
        const quint32 trunk = number(header, 32);
        const quint32 free = number(header, 36);
        QVERIFY2(free > 2 && trunk > 1, qPrintable(QString::number(free)));
        if (change == QLatin1String("trunk past the end")) {
            patch(path, 32, bigEndian(pages + 100));
        } else if (change == QLatin1String("count past the end")) {
            patch(path, 36, bigEndian(pages + 1));
        } else if (change == QLatin1String("leaf past the end")) {
            patch(path, qint64(trunk - 1) * pageSize + 8, bigEndian(pages + 50));
        } else if (change == QLatin1String("count too large")) {
            patch(path, 36, bigEndian(free + 3));
        } else if (change == QLatin1String("schema page spoiled")) {
            patch(path, 100, QByteArray(16, '\xff'));
        }
        const QByteArray before = fileBytes(path);
        const QStringList files = QDir(sandbox.folder()).entryList(QDir::Files | QDir::Hidden);
        if (change.isEmpty()) {
            Schema::checkFile(path);
            return;
        }
        try {
            Schema::checkFile(path);
            QFAIL("the damaged file was taken");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::DatabaseDamaged);
            QCOMPARE(error.description(), DatabaseDamage::words(path, DatabaseDamage::Found::AtTheStart, detail));
            QVERIFY(error.description().contains(QStringLiteral("copy your latest backup")));
        }
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(sandbox.folder()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // A header that lies about its free pages, on a file that no start examined (the lie came later):
    // through 30 saves, each is saved or told as a damaged database in the words that name it and the
    // way back, never in SQLite's own; once the damage is found nothing more is written to the file,
    // not by a save nor by a single statement, while what it holds can still be read.
    void damageFoundAtASaveIsToldAndNothingMoreWritten()
    {
        Testing::Sandbox sandbox;
        withFreePages(sandbox);
        const QString path = sandbox.databasePath();
        const QByteArray header = fileBytes(path).left(100);
        patch(path, 32, bigEndian(number(header, 28) + 100));
        const QSqlDatabase db = Database::open(path);
        Database::useWriteAheadLog(db);
        const QString words = DatabaseDamage::damaged(path).description();
        QVERIFY(words.contains(QStringLiteral("restore your latest backup with Utility > Backup / Restore")));

        int saved = 0;
        std::optional<QByteArray> afterDamage;
        for (int save = 1; save <= 30; ++save) {
            try {
                QCOMPARE(logDanasWorkout(db, save, 20), SaveOutcome::Saved);
                QVERIFY(!afterDamage);
                ++saved;
            } catch (const AppError& error) {
                QCOMPARE(error.number(), ErrorNumber::DatabaseDamaged);
                QCOMPARE(error.description(), words);
                if (!afterDamage) {
                    afterDamage = fileBytes(path) + fileBytes(path + QStringLiteral("-wal"));
                }
            }
        }
        QVERIFY(afterDamage.has_value());
        try {
            Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Description) VALUES (5, 'Run')"));
            QFAIL("a statement wrote to the damaged file");
        } catch (const AppError& error) {
            QCOMPARE(error.description(), words);
        }
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(DISTINCT Exersise_Time) FROM ExersiseLog")).toInt(),
                 saved + 1);
        QCOMPARE(fileBytes(path) + fileBytes(path + QStringLiteral("-wal")), *afterDamage);
        QVERIFY(DatabaseDamage::marked(path));
        DatabaseDamage::clear(path);
    }

    // A page SQLite cannot read, found by a read once the program runs: the read and every save after it
    // are told in the damaged database's words. The restore the words send the family to replaces the
    // file with the backup's data, keeps the damaged file byte for byte as its safety copy, and the
    // program saves again.
    void damageFoundAtAReadIsToldAndARestoreGetsTheRecordsBack()
    {
        Testing::Sandbox sandbox;
        Testing::addDana();
        for (int minute = 0; minute < 40; ++minute) {
            QCOMPARE(logDanasWorkout(sandbox.db(), minute, 20), SaveOutcome::Saved);
        }
        const QString path = sandbox.databasePath();
        const QString saved = sandbox.path(QStringLiteral("Saved.pcw"));
        PCCBackup files;
        files.setSourceFile(path);
        files.setBackupFile(saved);
        files.Backup();
        const qint64 page =
            Sql::scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'ExersiseLog'")).toLongLong();
        const qint64 pageSize = Sql::scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        Database::close();
        patch(path, (page - 1) * pageSize, QByteArray(16, '\xff'));
        Database::useWriteAheadLog(Database::open(path));
        const QString words = DatabaseDamage::damaged(path).description();

        try {
            const WorkoutStore store(Database::connection(), *GridKind::of(WorkoutKind::Weights));
            store.load({5,
                        {QStringLiteral("Mine"), QStringLiteral("Strength"), QStringLiteral("Legs")},
                        QDate(2026, 3, 2),
                        QTime(6, 5)});
            QFAIL("the damaged page was read");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::DatabaseDamaged);
            QCOMPARE(error.description(), words);
        }
        const QByteArray damaged = fileBytes(path);
        try {
            logDanasWorkout(Database::connection(), 50, 1);
            QFAIL("a save wrote to the damaged file");
        } catch (const AppError& error) {
            QCOMPARE(error.description(), words);
        }
        QCOMPARE(fileBytes(path), damaged);

        QCOMPARE(files.Restore().refusal, PCCBackup::RestoreRefusal::None);
        QCOMPARE(fileBytes(PCCBackup::safetyCopyPath(path)), damaged);
        QCOMPARE(Testing::contentDigest(path), Testing::contentDigest(saved));
        QVERIFY(!DatabaseDamage::marked(path));
        QCOMPARE(logDanasWorkout(Database::open(path), 50, 1), SaveOutcome::Saved);
    }
};

QTEST_GUILESS_MAIN(TestDamagedDatabase)
#include "tst_damageddatabase.moc"
