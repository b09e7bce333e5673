// Damage that lies part way through a long list, or that only an integrity check sees: every reading of
// many rows meets it as the family's database damaged, in the words that name their file and the way
// back, never as a shorter list given as if whole; and the checks that copy the database (its compaction,
// a backup) tell damage found in their copy as the database's own, never as a working file's.
#include "DamagedPages.h"
#include "TestSupport.h"

#include "activity/logic/ActivityLog.h"
#include "signin/logic/Compaction.h"
#include "signin/logic/PCCBackup.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/DatabaseDamage.h"

#include <QFile>
#include <QTest>

#include <functional>

using namespace Korvane;

using Testing::Damage;
using Testing::damage;
using Testing::fileBytes;

namespace {

constexpr qint32 kDana = 5;
constexpr int kLines = 4000;

// Dana's many activities, in a closed database: the root page of their table and the file's page size.
std::pair<qint64, qint64> danasActivities(const Testing::Sandbox& sandbox)
{
    Testing::addDana();
    Testing::addActivities(sandbox.db(), kDana, kLines);
    const std::pair<qint64, qint64> pages = Testing::tablePages(sandbox.db(), QStringLiteral("Activity_Log"));
    Database::close();
    return pages;
}

} // namespace

class TestDamagedReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    // The lists over a damaged last page of their rows: each is read whole or told as the database
    // damaged, and a page that cannot be read is always told; never a list that stops short.
    void damageInALatePageIsToldNeverAShortList_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("alwaysFound");
        const struct
        {
            const char* name;
            std::function<int()> read;
        } lists[] = {
            {"the activity lookup", [] { return int(ActivityLogStore(Database::connection()).lines(kDana).size()); }},
            {"rows read one at a time",
             [] {
                 int read = 0;
                 for (Sql::Query rows = Sql::exec(QStringLiteral("SELECT Activity_Notes FROM Activity_Log"));
                      rows.next(); ++read) {
                 }
                 return read;
             }},
            {"rows read by the statement's own steps",
             [] {
                 int read = 0;
                 for (Sql::Rows rows(QStringLiteral("SELECT Activity_Notes FROM Activity_Log"), {}); rows.next();
                      ++read) {
                 }
                 return read;
             }},
        };
        m_lists.clear();
        for (const auto& list : lists) {
            m_lists.append(list.read);
            QTest::addRow("%s, an unreadable page", list.name)
                << int(Damage::UnreadablePage) << int(m_lists.size() - 1) << true;
            QTest::addRow("%s, swapped cells", list.name)
                << int(Damage::SwappedCells) << int(m_lists.size() - 1) << false;
        }
    }

    void damageInALatePageIsToldNeverAShortList()
    {
        QFETCH(int, how);
        QFETCH(int, list);
        QFETCH(bool, alwaysFound);
        Testing::Sandbox sandbox;
        const auto [root, pageSize] = danasActivities(sandbox);
        const QString path = sandbox.databasePath();
        damage(path, root, pageSize, Damage(how));
        Database::open(path);

        try {
            const int read = m_lists.at(list)();
            QVERIFY2(!alwaysFound, "an unreadable page was read");
            QCOMPARE(read, kLines);
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::DatabaseDamaged);
            QCOMPARE(error.description(), DatabaseDamage::damaged(path).description());
        }
        Database::close();
        DatabaseDamage::clear(path);
    }

    // Swapped cells, which reads may pass over but SQLite's integrity check finds: the compaction, which
    // checks the copy it makes, tells the family's database as damaged in its own words, names no working
    // file, leaves the database as it was, and nothing more is written to it.
    void damageTheCompactionFindsIsToldAsTheDatabases()
    {
        Testing::Sandbox sandbox;
        const auto [root, pageSize] = danasActivities(sandbox);
        const QString path = sandbox.databasePath();
        damage(path, root, pageSize, Damage::SwappedCells);
        const QByteArray before = fileBytes(path);

        try {
            Compaction::compact(path);
            QFAIL("the damaged database was compacted");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::DatabaseDamaged);
            QCOMPARE(error.description(), DatabaseDamage::damaged(path).description());
            QVERIFY2(!error.description().contains(QStringLiteral(".part")), qPrintable(error.description()));
        }
        QCOMPARE(fileBytes(path), before);
        QVERIFY(DatabaseDamage::marked(path));
        const QSqlDatabase db = Database::open(path);
        QCOMPARE(Testing::appErrorOf([&db] {
                     Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Description) "
                                              "VALUES (5, 'Run')"),
                               {}, db);
                 }),
                 ErrorNumber::DatabaseDamaged);
        Database::close();
        QCOMPARE(fileBytes(path), before);
        DatabaseDamage::clear(path);
    }

    // A backup of a database whose damage its check finds, or that the program found damaged before: the
    // backup is the database as it lies, byte for byte, and says it holds the damage; it never replaces a
    // file of its name, which may be the sound backup; and a restore of it is refused before anything is
    // replaced.
    void backupOfADamagedDatabaseIsMadeAsItLies_data()
    {
        QTest::addColumn<bool>("foundBefore");
        QTest::newRow("found by the backup's check") << false;
        QTest::newRow("found before the backup") << true;
    }

    void backupOfADamagedDatabaseIsMadeAsItLies()
    {
        QFETCH(bool, foundBefore);
        Testing::Sandbox sandbox;
        const auto [root, pageSize] = danasActivities(sandbox);
        const QString path = sandbox.databasePath();
        const QString sound = sandbox.path(QStringLiteral("Before.pcw"));
        {
            PCCBackup earlier;
            earlier.setSourceFile(path);
            earlier.setBackupFile(sound);
            QCOMPARE(earlier.Backup(), QString());
        }
        damage(path, root, pageSize, Damage::SwappedCells);
        // The program's own connection has the file open in its log, as while it runs.
        Database::useWriteAheadLog(Database::open(path));
        if (foundBefore) {
            DatabaseDamage::mark(path);
        }
        const QByteArray before = fileBytes(path);
        const QByteArray soundBytes = fileBytes(sound);

        PCCBackup files;
        files.setSourceFile(path);
        files.setBackupFile(sound);
        try {
            files.Backup();
            QFAIL("the damaged copy replaced the earlier backup");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ErrorNumber::DatabaseDamaged);
            QVERIFY2(error.description().contains(QStringLiteral("Please choose another name; nothing was backed up")),
                     qPrintable(error.description()));
        }
        QCOMPARE(fileBytes(sound), soundBytes);

        const QString copy = sandbox.path(QStringLiteral("Damaged.pcw"));
        files.setBackupFile(copy);
        const QString told = files.Backup();
        QVERIFY2(told.contains(QStringLiteral("holds it as it is, damage and all")) &&
                     told.contains(QStringLiteral("Utility > Backup / Restore")),
                 qPrintable(told));
        QCOMPARE(fileBytes(copy), before);
        QCOMPARE(fileBytes(path), before);
        QVERIFY(DatabaseDamage::marked(path));

        // Its restore is refused as damaged, replacing nothing, until the family takes it as it lies.
        const PCCBackup::RestoreResult restored = files.Restore();
        QCOMPARE(restored.refusal, PCCBackup::RestoreRefusal::Damaged);
        QCOMPARE(restored.reason, QStringLiteral("The file is damaged."));
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(PCCBackup::safetyCopyPath(path)));
        Database::close();
        DatabaseDamage::clear(path);
    }

private:
    QList<std::function<int()>> m_lists;
};

QTEST_GUILESS_MAIN(TestDamagedReads)
#include "tst_damagedreads.moc"
