#include "TestSupport.h"
#include "WorkerRuns.h"

#include "fitness/logic/BodyWeight.h"
#include "history/logic/HistoryLoad.h"
#include "history/logic/HistorySchedule.h"
#include "history/logic/ProfileViewer.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/SystemFormats.h"
#include "signin/logic/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace Korvane;
using namespace Korvane::Testing;

namespace {

const History::Span kRange{true, QDate(2004, 1, 5), QDate(2004, 1, 12)};

History::Loaded load(const QString& profile, const History::Span& span = {}, qint32 user = 5)
{
    return History::LoadSelectedProfile(Database::connection(), user, profile, span);
}

// Dana's profile that shows only the flag's section (1), or none (anything else), in the order.
void addProfile(const QString& name, const QVariant& order, const char* flag, const QVariant& value)
{
    Sql::exec(QStringLiteral("INSERT INTO Display_Options (Option_TrainerId, Option_TraineeId, Option_Profile, "
                             "Option_Order, %1) VALUES (5, 5, ?, ?, ?)")
                  .arg(QLatin1String(flag)),
              {name, order, value});
}

// Dana's `count` weighings at 07:00 on the day, the i-th (from 1) of `first` + i * `step` pounds.
void addWeighings(int count, const QString& day, int first, int step)
{
    Sql::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, Weight_Pounds) "
                             "SELECT 5, ?, '07:00:00', ? + i * ? FROM n"),
              {count, day, first, step});
}

// With a thousand of Dana's weighings, the file switched to the write-ahead log and the log emptied, the size of the
// log a load of hers writes; -1 when the load fails.
qint64 logOfOneLoad(const QString& path)
{
    addWeighings(1000, QStringLiteral("2004-02-01"), 150, 0);
    Database::useWriteAheadLog(Database::connection());
    if (!load(QStringLiteral("By Date")).text) {
        return -1;
    }
    Database::waitForCheckpoints(path);
    Sql::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const bool loaded = load(QStringLiteral("By Date")).text.has_value();
    Database::waitForCheckpoints(path);
    return loaded ? QFileInfo(path + QStringLiteral("-wal")).size() : -1;
}

QString golden(const QString& name)
{
    QFile file(QStringLiteral(KORVANE_TEST_FIXTURES "/history/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("no golden text %1").arg(name);
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

class tst_History : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> m_sandbox;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        m_sandbox = std::make_unique<Sandbox>();
        QVERIFY(runFixtureScript(QStringLiteral("history/household.sql")));
    }

    void cleanup() { m_sandbox.reset(); }

    // Each order and span as the committed text; Sam's records and earlier runs never show.
    void historyEqualsGoldenText_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("golden");
        QTest::newRow("grouped, all dates") << "Grouped" << false << "grouped-all-dates";
        QTest::newRow("grouped, range") << "Grouped" << true << "grouped-range";
        QTest::newRow("chronological, all dates") << "By Date" << false << "chronological-all-dates";
        QTest::newRow("chronological, range") << "By Date" << true << "chronological-range";
    }

    void historyEqualsGoldenText()
    {
        QFETCH(QString, profile);
        QFETCH(bool, range);
        QFETCH(QString, golden);
        const History::Loaded loaded = load(profile, range ? kRange : History::Span{});
        QVERIFY(loaded.found);
        QVERIFY(loaded.text.has_value());
        QCOMPARE(*loaded.text, ::golden(golden));
        for (const char* foreign : {"Sam's", "earlier run's"}) {
            QVERIFY2(!loaded.text->contains(QLatin1String(foreign)), foreign);
        }
        // Every work-table row is of this run: the schedule's rows are Dana's alone.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ScheduleWorkFile WHERE Schedule_TraineeID <> 5 "
                                            "OR Schedule_TraineeID IS NULL"))
                     .toInt(),
                 0);
    }

    // An ideal-weight save keeps the middle of the table's range and the weight as a percentage of
    // the standing target, and the history shows both; without a target the percentage is empty.
    void idealWeightSaveShowsPercentAndMidWeight_data()
    {
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a target of 170") << 5 << "Grouped"
                                         << "is 105.3 % of target weightThe weight comparison uses a mid weight "
                                            "from the height weight tables of 130.5";
        QTest::newRow("no target") << 6 << "Sam's"
                                   << "is  % of target weightThe weight comparison uses a mid weight from the "
                                      "height weight tables of 130.5";
    }

    void idealWeightSaveShowsPercentAndMidWeight()
    {
        QFETCH(qint32, user);
        QFETCH(QString, profile);
        QFETCH(QString, shown);
        addLogin(user);
        BodyWeight::Store(Database::connection())
            .addIdealResult({user, QStringLiteral("Pat"), QStringLiteral("Doe")}, {QDate(2004, 1, 20),
                                                                                   QTime(12, 0),
                                                                                   QStringLiteral("69"),
                                                                                   QStringLiteral("179"),
                                                                                   QStringLiteral("126"),
                                                                                   QStringLiteral("135"),
                                                                                   QStringLiteral("Small"),
                                                                                   1,
                                                                                   {}});
        const History::Loaded loaded = load(profile, {}, user);
        QVERIFY(loaded.text.has_value());
        QVERIFY2(loaded.text->contains(QStringLiteral("1/20/04  12:00:00 PM  A relative body weight calculation "
                                                      "has been done.The current weight which is compared against "
                                                      "the height weight tables as a comparison ") +
                                       shown + QStringLiteral("\r\n")),
                 qPrintable(*loaded.text));
    }

    // The chronological order keeps ISO dates and times in its work table, so that it reads back in
    // calendar order; an entry without a time keeps an empty one.
    void chronologicalWorkTableHoldsIsoDatesAndTimes()
    {
        load(QStringLiteral("By Date"));
        QCOMPARE(firstRow(QStringLiteral("SELECT History_Date, History_Time FROM History_WorkFile ORDER BY rowid")),
                 QStringList({"2004-01-05", "08:00:00"}));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM History_WorkFile WHERE History_Date = '2004-01-12' "
                                            "AND History_Time = ''"))
                     .toInt(),
                 1);
    }

    // Only a flag of 1 runs its section; an order of 0 or none groups, any other chronologically.
    void flagsAndOrder_data()
    {
        QTest::addColumn<QVariant>("order");
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("expectedOrder");
        const auto grouped = int(History::Order::Grouped);
        const auto chronological = int(History::Order::Chronological);
        QTest::newRow("flag 1, order null") << QVariant() << QVariant(1) << true << grouped;
        QTest::newRow("flag 0") << QVariant(0) << QVariant(0) << false << grouped;
        QTest::newRow("flag null") << QVariant(0) << QVariant() << false << grouped;
        QTest::newRow("flag 2") << QVariant(0) << QVariant(2) << false << grouped;
        QTest::newRow("flag 1, order 2") << QVariant(2) << QVariant(1) << true << chronological;
    }

    void flagsAndOrder()
    {
        QFETCH(QVariant, order);
        QFETCH(QVariant, flag);
        QFETCH(bool, shown);
        QFETCH(int, expectedOrder);
        for (const char* column :
             {"Option_Tasks", "Option_Body_Measure", "Option_HeartRR", "Option_PercentMaxHR", "Option_Schedule",
              "Option_BodyFat", "Option_BodyWeight", "Option_Relative_Weight", "Option_Target_Weight"}) {
            const QString name = QLatin1String(column);
            addProfile(name, order, column, flag);
            const History::Loaded loaded = load(name);
            QVERIFY2(loaded.found, column);
            QCOMPARE(int(loaded.order), expectedOrder);
            QVERIFY2(loaded.text.value_or(QString()).isEmpty() != shown, column);
        }
    }

    // A name Dana has no profile of (Sam's) is not found for her, and nothing changes; Sam finds it.
    void unknownProfileChangesNothing()
    {
        const QByteArray before = databaseDigest();
        const History::Loaded loaded = load(QStringLiteral("Sam's"));
        QVERIFY(!loaded.found);
        QVERIFY(!loaded.text);
        QCOMPARE(databaseDigest(), before);
        QVERIFY(load(QStringLiteral("Sam's"), {}, 6).found);
    }

    // The schedule's work table: one row per occurrence of Dana's, stretching, cardio, weights, with
    // their codes; a range takes both of its days.
    void scheduleWorkTableHoldsEachOccurrenceOnce_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all dates") << false << QStringList{"101 1", "106 2", "102 3", "103 3", "104 3"};
        QTest::newRow("range") << true << QStringList{"101 1", "106 2", "102 3", "103 3"};
    }

    void scheduleWorkTableHoldsEachOccurrenceOnce()
    {
        QFETCH(bool, range);
        QFETCH(QStringList, rows);
        load(QStringLiteral("Grouped"), range ? kRange : History::Span{});
        Sql::Query stored = Sql::exec(
            QStringLiteral("SELECT Schedule_Log || ' ' || Schedule_Counter FROM ScheduleWorkFile ORDER BY rowid"));
        QStringList found;
        while (stored.next()) {
            found << stored.value(0).toString();
        }
        QCOMPARE(found, rows);
    }

    // A failure halfway through the load, after the schedule's work table was filled, leaves both
    // work tables as the earlier run left them.
    void failedLoadLeavesWorkTables()
    {
        Sql::exec(QStringLiteral("CREATE TRIGGER refuse_relative_weight BEFORE INSERT ON History_WorkFile "
                                 "WHEN NEW.History_Memo LIKE '%relative body weight%' "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const QByteArray before = databaseDigest();
        QVERIFY(appErrorOf([] { load(QStringLiteral("By Date")); }) != 0);
        QCOMPARE(databaseDigest(), before);
    }

    // A failure reading the records (tasks, measurements, or the schedule), whichever of the load's connections
    // reads them, in a file with a rollback journal or the write-ahead log the program keeps, leaves
    // both work tables as the earlier run left them; the next load works.
    void failedReadLeavesWorkTables_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("writeAheadLog");
        for (const char* profile : {"By Date", "Grouped"}) {
            for (const char* table : {"TaskSchedule", "Measurements", "WorkOutSchedule"}) {
                for (const bool log : {false, true}) {
                    QTest::addRow("%s, %s, %s", profile, table, log ? "log" : "journal")
                        << QString::fromLatin1(profile) << QString::fromLatin1(table) << log;
                }
            }
        }
    }

    void failedReadLeavesWorkTables()
    {
        QFETCH(QString, profile);
        QFETCH(QString, table);
        QFETCH(bool, writeAheadLog);
        if (writeAheadLog) {
            Database::useWriteAheadLog(Database::connection());
        }
        load(QStringLiteral("By Date"));
        Sql::exec(QStringLiteral("ALTER TABLE %1 RENAME TO Gone").arg(table));
        const QByteArray before = databaseDigest();
        QVERIFY(appErrorOf([&] { load(profile); }) != 0);
        QCOMPARE(databaseDigest(), before);
        Sql::exec(QStringLiteral("ALTER TABLE Gone RENAME TO %1").arg(table));
        QVERIFY(load(profile).text.has_value());
    }

    // A file gone from its folder while the program's connection to it is open cannot be opened for the
    // load's other connections: the load fails in words, the schedule's run too, instead of waiting on
    // rows that will never come.
    void loadOfAFileGoneFromItsFolderFails()
    {
        Sql::exec(QStringLiteral("UPDATE Display_Options SET Option_Schedule = 1 WHERE Option_Profile = 'By Date'"));
        QVERIFY(QFile::remove(m_sandbox->databasePath()));
        QVERIFY(appErrorOf([] { load(QStringLiteral("By Date")); }) != 0);
    }

    // With the write-ahead log the program keeps, a load gives the same text and leaves the same
    // tables as with a rollback journal.
    void loadIsTheSameWithTheWriteAheadLog_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::newRow("chronological") << QStringLiteral("By Date");
        QTest::newRow("grouped") << QStringLiteral("Grouped");
    }

    void loadIsTheSameWithTheWriteAheadLog()
    {
        QFETCH(QString, profile);
        const History::Loaded journal = load(profile);
        const QByteArray tables = databaseDigest();
        Database::useWriteAheadLog(Database::connection());
        const History::Loaded log = load(profile);
        QVERIFY(log.text.has_value());
        QCOMPARE(log.text, journal.text);
        QCOMPARE(databaseDigest(), tables);
    }

    // Load after load, with no pause between them, the write-ahead log holds no more than two loads'
    // work tables, alone, with another connection writing between the loads, and with another instance
    // saving all along.
    void writeAheadLogStaysBoundedLoadAfterLoad_data()
    {
        QTest::addColumn<bool>("otherWriter");
        QTest::addColumn<bool>("otherInstance");
        QTest::newRow("alone") << false << false;
        QTest::newRow("beside another writer") << true << false;
        QTest::newRow("beside another instance") << false << true;
    }

    void writeAheadLogStaysBoundedLoadAfterLoad()
    {
        QFETCH(bool, otherWriter);
        QFETCH(bool, otherInstance);
        const QString path = m_sandbox->databasePath();
        const QString log = path + QStringLiteral("-wal");
        const qint64 oneLoad = logOfOneLoad(path);
        QVERIFY2(oneLoad > 64 * 1024, qPrintable(QString::number(oneLoad)));
        const Database::ThreadConnection other(path);
        std::unique_ptr<Worker> instance;
        const QString stop = m_sandbox->path(QStringLiteral("stop"));
        const auto stopInstance = qScopeGuard([&] {
            if (instance) {
                QFile(stop).open(QIODevice::WriteOnly);
                QVERIFY2(instance->finish(), instance->errors().constData());
            }
        });
        if (otherInstance) {
            addLogin(9);
            instance = std::make_unique<Worker>(QStringList{QStringLiteral("write"), m_sandbox->folder(), "9"});
            QCOMPARE(instance->nextLine(), QByteArray("ready"));
            QCOMPARE(instance->nextLine(), QByteArray("1"));
        }
        for (int loads = 1; loads <= 30; ++loads) {
            QVERIFY(load(QStringLiteral("By Date")).text.has_value());
            if (otherWriter) {
                Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, "
                                         "Task_Description) VALUES (9, '2004-03-01', '08:00:00', 'Stretch')"),
                          {}, other.db());
            }
            QVERIFY2(QFileInfo(log).size() <= 2 * oneLoad,
                     qPrintable(QStringLiteral("load %1: %2 bytes").arg(loads).arg(QFileInfo(log).size())));
        }
    }

    // Another instance copying the write-ahead log into the file just as a load begins holds the log for that moment,
    // which SQLite does not wait for: the load waits, and still begins the log anew instead of writing after the
    // commits in it.
    void loadBesideAnotherInstanceCopyingTheLogBeginsItAnew()
    {
        const QString path = m_sandbox->databasePath();
        const QString log = path + QStringLiteral("-wal");
        const qint64 oneLoad = logOfOneLoad(path);
        QVERIFY2(oneLoad > 64 * 1024, qPrintable(QString::number(oneLoad)));
        // A commit longer than the load's writes, not yet in the file.
        Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) "
                                 "VALUES (9, '2004-03-01', '08:00:00', ?)"),
                  {QString(2 * oneLoad, QLatin1Char('x'))});
        Worker copying({QStringLiteral("copying"), m_sandbox->folder(), QStringLiteral("200")});
        QCOMPARE(copying.nextLine(), QByteArray("ready"));
        QVERIFY(load(QStringLiteral("By Date")).text.has_value());
        QVERIFY2(copying.finish(), copying.errors().constData());
        QVERIFY2(QFileInfo(log).size() <= oneLoad,
                 qPrintable(QStringLiteral("%1 bytes, one load %2").arg(QFileInfo(log).size()).arg(oneLoad)));
    }

    // The load reads its records and builds its text while another connection holds the file's write
    // lock, and writes its work tables once that connection has committed: it locks the file only to
    // write them.
    void anotherConnectionWritesWhileTheLoadReads_data()
    {
        QTest::addColumn<bool>("writeAheadLog");
        QTest::newRow("journal") << false;
        QTest::newRow("log") << true;
    }

    void anotherConnectionWritesWhileTheLoadReads()
    {
        QFETCH(bool, writeAheadLog);
        if (writeAheadLog) {
            Database::useWriteAheadLog(Database::connection());
        }
        Sql::exec(QStringLiteral("UPDATE Display_Options SET Option_Schedule = 1 WHERE Option_Profile = 'By Date'"));
        const History::Loaded before = load(QStringLiteral("By Date"));
        const QString workTables =
            QStringLiteral("SELECT (SELECT group_concat(History_Memo, '|') FROM History_WorkFile) "
                           "|| (SELECT group_concat(Schedule_Name, '|') FROM ScheduleWorkFile)");
        const QString written = Sql::scalar(workTables).toString();
        QVERIFY(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ScheduleWorkFile")).toInt() > 0);
        Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"));
        Sql::exec(QStringLiteral("DELETE FROM ScheduleWorkFile"));
        const Database::ThreadConnection other(m_sandbox->databasePath());
        Sql::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, other.db());
        Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) "
                                 "VALUES (9, '2004-03-01', '08:00:00', 'Stretch')"),
                  {}, other.db());
        int committed = -1;
        const History::Loaded loaded = History::LoadSelectedProfile(
            Database::connection(), 5, QStringLiteral("By Date"), {}, nullptr, [&](History::Loaded&) {
                committed = appErrorOf([&] { Sql::exec(QStringLiteral("COMMIT"), {}, other.db()); });
            });
        QCOMPARE(committed, 0);
        QCOMPARE(loaded.text, before.text);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM TaskSchedule WHERE Task_TraineeId = 9")).toInt(), 1);
        QCOMPARE(Sql::scalar(workTables).toString(), written);
    }

    // An instance that ends after its loads without closing the database ends cleanly.
    void endingWithoutClosingAfterLoads()
    {
        Database::useWriteAheadLog(Database::connection());
        Worker worker({QStringLiteral("history"), m_sandbox->folder(), QStringLiteral("5"), QStringLiteral("By Date"),
                       QStringLiteral("3")});
        QCOMPARE(worker.nextLine(), QByteArray("ready"));
        QCOMPARE(worker.nextLine(), QByteArray("done"));
        QVERIFY2(worker.finish(), worker.errors().constData());
    }

    // Once the program closes its connection, no connection of the loads holds the file: it can be
    // replaced, as a restore does.
    void closingFreesTheFile()
    {
        Database::useWriteAheadLog(Database::connection());
        QVERIFY(load(QStringLiteral("By Date")).text.has_value());
        Database::close();
        QCOMPARE(appErrorOf([&] { DatabaseFiles::checkNotInUse(m_sandbox->databasePath(), QStringLiteral("in use")); }),
                 0);
    }

    // The schedule's rows read without its work table are the table's rows as the history reads them
    // back: by date and time as the database orders texts, kinds of one moment by their code, each
    // kind's in the order written; blanks trimmed, numbers as texts, rows without a number left out.
    void scheduleRowsAreTheWorkTables_data()
    {
        QTest::addColumn<bool>("range");
        QTest::newRow("all dates") << false;
        QTest::newRow("range") << true;
    }

    void scheduleRowsAreTheWorkTables()
    {
        QFETCH(bool, range);
        const History::Span span = range ? kRange : History::Span{};
        for (const char* insert : {
                 "INSERT INTO CardioSchedule (CardioSchedule_Log, CardioSchedule_TraineeID, CardioSchedule_Date, "
                 "CardioSchedule_Time, CardioSchedule_Day, CardioSchedule_Type, CardioSchedule_Name) VALUES "
                 "(201, 5, ' 2004-01-06 ', '06:00:00', 3, ' Run ', 7.5), (202, 5, '2004-01-06', '06:00:00', "
                 "'Tue', 'Bike', NULL), (NULL, 5, '2004-01-06', '06:00:00', 'Tue', 'No number', 'x')",
                 "INSERT INTO StretchingSchedule (StretchingSchedule_Log, StretchingSchedule_TraineeID, "
                 "StretchingSchedule_Date, StretchingSchedule_Time, StretchingSchedule_Day, "
                 "StretchingSchedule_Type) VALUES (203, 5, '2004-01-06', '06:00:00', 'Tue', 'Reach'), "
                 "(204, 5, '2004-01-06', '\uE000', 'Tue', 'Late'), (205, 5, '2004-01-06', "
                 "'\U0001F3C3', 'Tue', 'Later')",
                 "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_TraineeID, Schedule_Date, Schedule_Time, "
                 "Schedule_Day, Schedule_Type) VALUES (199, 5, '2004-01-06', '06:00:00', 'Tue', 'Lift'), "
                 "(198, 5, '2004-01-06', '06:00:00', 'Tue', 'Press')",
             }) {
            Sql::exec(QString::fromUtf8(insert));
        }
        load(QStringLiteral("Grouped"), span);
        Sql::Query table = Sql::exec(QStringLiteral("SELECT Schedule_Date, Schedule_Time, Schedule_Day, Schedule_Type, "
                                                    "Schedule_Program, Schedule_Name FROM ScheduleWorkFile ORDER BY "
                                                    "Schedule_Date, Schedule_Time, Schedule_Counter, rowid"));
        QList<History::ScheduledRow> stored;
        while (table.next()) {
            stored.append(
                {table.value(0), table.value(1), table.value(2), table.value(3), table.value(4), table.value(5)});
        }
        QVERIFY(stored.size() > 8);
        QCOMPARE(History::TodaysScheduleRows(Database::connection(), 5, span), stored);
        History::StageTodaysSchedule(Database::connection(), 5, span);
        QCOMPARE(History::StagedScheduleRows(Database::connection()), stored);
    }

    // A profile with no entry in the span: the chronological order has no text to show, and its
    // work table ends empty.
    void chronologicalWithoutEntries()
    {
        const History::Loaded loaded = load(QStringLiteral("By Date"), {true, QDate(1999, 1, 1), QDate(1999, 2, 1)});
        QVERIFY(loaded.found);
        QVERIFY(!loaded.text);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM History_WorkFile")).toInt(), 0);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ScheduleWorkFile")).toInt(), 0);
    }

    // No section stops at the limit of a 16-bit counter.
    void manyRecordsAllShow()
    {
        addProfile(QStringLiteral("Weights"), 0, "Option_BodyWeight", 1);
        addWeighings(32'800, QStringLiteral("2010-01-01"), 150, 0);
        const History::Loaded loaded = load(QStringLiteral("Weights"));
        QCOMPARE(loaded.text->count(QStringLiteral("A body weight was logged")), 32'800 + 3);
    }

    // A grouped history lists a section's records in the order they were stored, a later day's stored before an
    // earlier day's among them.
    void groupedKeepsTheOrderStored()
    {
        addProfile(QStringLiteral("Weights"), 0, "Option_BodyWeight", 1);
        addWeighings(2, QStringLiteral("2030-01-02"), 1000, 1);
        addWeighings(2, QStringLiteral("2030-01-01"), 2000, 1);
        addWeighings(1, QStringLiteral("2030-01-03"), 3000, 1);
        const History::Loaded loaded = load(QStringLiteral("Weights"));
        QVERIFY(loaded.text.has_value());
        QList<qsizetype> places;
        for (const int weight : {1001, 1002, 2001, 2002, 3001}) {
            places << loaded.text->indexOf(QStringLiteral("weight of   %1").arg(weight));
        }
        QVERIFY2(!places.contains(-1) && std::is_sorted(places.begin(), places.end()), qPrintable(*loaded.text));
    }

    // The chronological order keeps the entries of one date and time in the order they were added,
    // however many there are.
    void chronologicalEntriesOfOneMomentKeepTheirOrder()
    {
        addProfile(QStringLiteral("Weights by date"), 1, "Option_BodyWeight", 1);
        addWeighings(1000, QStringLiteral("2030-01-01"), 1000, 1);
        const History::Loaded loaded = load(QStringLiteral("Weights by date"));
        QVERIFY(loaded.text.has_value());
        QList<int> weights;
        static const QRegularExpression logged(QStringLiteral("logged at a weight of +(\\d+)"));
        for (const QRegularExpressionMatch& match : logged.globalMatch(*loaded.text)) {
            if (const int weight = match.captured(1).toInt(); weight > 1000) {
                weights << weight;
            }
        }
        QList<int> added(1000);
        std::iota(added.begin(), added.end(), 1001);
        QCOMPARE(weights, added);
    }

    // The chronological work table holds the history it shows: its rows, read back by date and time,
    // are the text, entry by entry, over many entries of one moment and of several days.
    void chronologicalWorkTableHoldsTheText()
    {
        addProfile(QStringLiteral("Weights by date"), 1, "Option_BodyWeight", 1);
        addWeighings(150, QStringLiteral("2030-01-02"), 1000, 1);
        addWeighings(70, QStringLiteral("2030-01-01"), 2000, 1);
        const History::Loaded loaded = load(QStringLiteral("Weights by date"));
        QVERIFY(loaded.text.has_value());
        Sql::Query rows = Sql::exec(
            QStringLiteral("SELECT History_Memo FROM History_WorkFile ORDER BY History_Date, History_Time, rowid"));
        QString stored;
        int count = 0;
        while (rows.next()) {
            stored += rows.value(0).toString();
            ++count;
        }
        QCOMPARE(stored, *loaded.text);
        QCOMPARE(count, loaded.text->count(QStringLiteral("A body weight was logged")));
        QVERIFY(loaded.text->indexOf(QStringLiteral("weight of   2070")) <
                loaded.text->indexOf(QStringLiteral("weight of   1001")));
    }

    // The chronological text follows the order the database reads its work table back in, also for
    // dates that are no dates: empty, text, and characters on either side of the surrogates, which
    // the database orders by code point.
    void chronologicalTextInTheWorkTablesOrder()
    {
        addProfile(QStringLiteral("Weights by date"), 1, "Option_BodyWeight", 1);
        int weight = 1000;
        for (const QString& day :
             {QStringLiteral("\uFF21 wide"), QStringLiteral("2030-01-02"), QStringLiteral(""),
              QStringLiteral("\U0001F3C3 run"), QStringLiteral("soon"), QStringLiteral("2030-01-01"),
              QStringLiteral("\uE000 private"), QStringLiteral("2030-01-02")}) {
            addWeighings(2, day, weight += 100, 1);
        }
        const History::Loaded loaded = load(QStringLiteral("Weights by date"));
        QVERIFY(loaded.text.has_value());
        Sql::Query rows = Sql::exec(
            QStringLiteral("SELECT History_Memo FROM History_WorkFile ORDER BY History_Date, History_Time, rowid"));
        QString stored;
        while (rows.next()) {
            stored += rows.value(0).toString();
        }
        QCOMPARE(*loaded.text, stored);
        QVERIFY(loaded.text->indexOf(QStringLiteral("\uE000 private")) <
                loaded.text->indexOf(QStringLiteral("\U0001F3C3 run")));
    }

    // An entry keeps every character through the chronological work table: quotes, backslashes,
    // controls and characters beyond the basic plane.
    void chronologicalEntryKeepsEveryCharacter()
    {
        addProfile(QStringLiteral("Tasks by date"), 1, "Option_Tasks", 1);
        const QString description = QStringLiteral("Say \"hi\" to C:\\Users\\dana\tthen\u0001 rest \U0001F3C3 done");
        Sql::exec(QStringLiteral("INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) "
                                 "VALUES (5, '2031-02-03', '09:00:00', ?)"),
                  {description});
        const History::Loaded loaded = load(QStringLiteral("Tasks by date"));
        QVERIFY(loaded.text.has_value());
        QVERIFY2(loaded.text->contains(QStringLiteral("     ") + description + QStringLiteral("\r\n")),
                 qPrintable(*loaded.text));
    }

    // Each date shows in its own form however the dates come: day after day, day before day, far apart, or as texts
    // of a date's form that are no day; asked again, the same. Its entry keeps its stored form, with that form's
    // digits.
    void eachDateShowsItsOwnForm_data()
    {
        QTest::addColumn<QStringList>("days");
        QStringList after;
        QStringList before;
        for (int day = 0; day < 500; ++day) {
            after << QDate(2020, 1, 1).addDays(day).toString(Qt::ISODate);
            before.prepend(after.last());
        }
        QTest::newRow("day after day") << after;
        QTest::newRow("day before day") << before;
        QTest::newRow("far apart") << QStringList{QStringLiteral("2030-01-01"), QStringLiteral("1901-06-30"),
                                                  QStringLiteral("2030-01-02"), QStringLiteral("2099-12-31"),
                                                  QStringLiteral("2029-12-31"), QStringLiteral("1901-07-01")};
        QTest::newRow("no such day") << QStringList{QStringLiteral("2030-02-28"), QStringLiteral("2030-02-30"),
                                                    QStringLiteral("2030-03-01"), QStringLiteral("0000-01-01")};
    }

    void eachDateShowsItsOwnForm()
    {
        QFETCH(QStringList, days);
        History::ShownForms forms;
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& day : days) {
                const QDate date = QDate::fromString(day, Qt::ISODate);
                QCOMPARE(forms.shownDate(day), date.isValid() ? SystemFormats::shortDate(date) : day);
                const History::Entry entry = forms.entry(day, QStringLiteral("07:00:00"), {});
                QCOMPARE(entry.date, day);
                QCOMPARE(entry.dateDigits, History::digitsOf(day, History::StoredDateForm));
            }
        }
    }

    // The viewer lists the names of Dana's own profiles, each once, in ascending order.
    void viewerListsOwnProfileNames()
    {
        Sql::exec(QStringLiteral("INSERT INTO Display_Options (Option_TrainerId, Option_TraineeId, Option_Profile) "
                                 "VALUES (5, 5, 'Grouped'), (5, 5, NULL), (5, 6, 'Half mine'), (0, 0, 'Template')"));
        QCOMPARE(ProfileViewer::profileNames(Database::connection(), 5), QStringList({"", "By Date", "Grouped"}));
        QCOMPARE(ProfileViewer::profileNames(Database::connection(), 9), QStringList());
    }

    // "All Dates" passes no dates and no range; "Date Range" the pickers' dates as they stand.
    void viewerSpan()
    {
        const History::Span all = ProfileViewer::span(true, QDate(2004, 1, 5), QDate(2004, 1, 12));
        QVERIFY(!all.range);
        QVERIFY(all.from.isNull() && all.to.isNull());
        const History::Span range = ProfileViewer::span(false, QDate(2004, 1, 12), QDate(2004, 1, 5));
        QVERIFY(range.range);
        QCOMPARE(range.from, QDate(2004, 1, 12));
        QCOMPARE(range.to, QDate(2004, 1, 5));
    }
};

QTEST_GUILESS_MAIN(tst_History)
#include "tst_history.moc"
