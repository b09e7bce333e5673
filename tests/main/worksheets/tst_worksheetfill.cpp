// The fills of the workout sheet's and the schedule sheet's tables: which rows each selection
// copies, in which order, with which note, and what a missing value becomes; how many rows each
// finds, the texts it shows on its way, and that a failed fill keeps the rows of the last one.
#include "TestSupport.h"

#include "worksheets/logic/ScheduleWorkFile.h"
#include "worksheets/logic/WorkSheetWorkFile.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QSqlRecord>
#include <QTest>

using namespace Korvane;
using namespace Korvane::Testing;

Q_DECLARE_METATYPE(Korvane::WorkSheetWorkFile::Selection)
Q_DECLARE_METATYPE(Korvane::ScheduleWorkFile::Selection)
Q_DECLARE_METATYPE(Korvane::SheetRequest)
Q_DECLARE_METATYPE(std::function<qint64(const Korvane::SheetStatus&)>)

namespace {

constexpr qint32 kUser = 5;
const QDate kMonday(2026, 3, 2);

SheetRequest at(const QTime& time)
{
    return {kUser, 0, SheetDates::at(kMonday, time)};
}

SheetRequest between(const QDate& first, const QDate& last, qint32 member = 0)
{
    return {kUser, member, SheetDates::between(first, last)};
}

SheetRequest monday(qint32 member = 0)
{
    return {kUser, member, SheetDates::day(kMonday)};
}

// The completed cardio workout of the day, as its line in the list of completed workouts names it.
SheetRequest theRun()
{
    return {kUser, 0, SheetDates::at(kMonday, QTime(7, 30)),
            WorkoutNames{QStringLiteral("Spring"), QStringLiteral("Endurance"), QStringLiteral("O'Brien's Run")}};
}

// Every row of the table's columns, in the order read back, the values joined by "|".
QStringList rowsOf(const QString& table, const QString& columns)
{
    QStringList rows;
    Sql::Query query = Sql::exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table));
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column) {
            values << (query.isNull(column) ? QStringLiteral("NULL") : query.value(column).toString());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

const QString kSheetLine =
    QStringLiteral("Schedule_Order, Schedule_Log, Schedule_Name, "
                   "COALESCE(Schedule_Exersise, CardioSchedule_Exersise, StretchingSchedule_Exersise), "
                   "COALESCE(WorkOut_Notes, Cardio_Notes, Stretching_Notes)");
const QString kScheduleLine = QStringLiteral("Schedule_Counter, Schedule_Log, Schedule_Name, Schedule_TrainerNum");

// A row left by an earlier print of another user, on the connection.
void leaveStaleRow(const QString& table)
{
    Sql::ownWorkTable(table);
    Sql::exec(QStringLiteral("INSERT INTO %1 (Schedule_Name, Schedule_TraineeID) VALUES ('Stale', 6)").arg(table));
}

} // namespace

class WorkSheetFillTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_sandbox = std::make_unique<Sandbox>();
        QVERIFY(runFixtureScript(QStringLiteral("worksheets.sql")));
    }
    void cleanup() { m_sandbox.reset(); }

    void sheetRows_data();
    void sheetRows();
    void scheduleRows_data();
    void scheduleRows();
    void progressTexts_data();
    void progressTexts();
    void missingValues_data();
    void missingValues();
    void failedFillKeepsLastRows_data();
    void failedFillKeepsLastRows();

private:
    std::unique_ptr<Sandbox> m_sandbox;
};

void WorkSheetFillTest::sheetRows_data()
{
    QTest::addColumn<WorkSheetWorkFile::Selection>("selection");
    QTest::addColumn<SheetRequest>("request");
    QTest::addColumn<QStringList>("rows"); // kind code, number, workout, exercise, note

    using S = WorkSheetWorkFile::Selection;
    const QStringList dayA{"3|101|Day A|Squat|Heavy day", "3|101|Day A|Bench|Heavy day", "3|101|Day A|Row|Heavy day"};
    const QString run = QStringLiteral("2|202|O'Brien's Run|Treadmill|Easy pace");
    const QStringList evening{"1|303|Evening|Hamstring|", "1|303|Evening|Calf|", "1|0|Late|Neck|"};

    // The minute chosen, not the one after; the note matched at its second and kind, the first of
    // two, never another user's, whatever the letter case of its name.
    QTest::newRow("scheduled at a minute") << S::Scheduled << at(QTime(7, 30)) << dayA + QStringList{run};
    QTest::newRow("scheduled at a minute, seconds given")
        << S::Scheduled << at(QTime(7, 31, 59)) << QStringList{"3|99|Day B|Deadlift|"};
    // Both ends of the period, each kind in the order stored; the member's and the other user's not.
    QTest::newRow("scheduled in a period")
        << S::Scheduled << between(kMonday, kMonday.addDays(1))
        << dayA + QStringList{"3|99|Day B|Deadlift|", "3|140|Day A|Lunge|", run} + evening;
    QTest::newRow("scheduled on the first day")
        << S::Scheduled << between(kMonday.addDays(-1), kMonday.addDays(-1)) << QStringList{"3|150|Day A|Press|"};
    QTest::newRow("scheduled, from after to") << S::Scheduled << between(kMonday.addDays(1), kMonday) << QStringList();
    // The day's rows stored under the user's number, the member's among them.
    QTest::newRow("day of the user") << S::DayOfUser << monday()
                                     << dayA + QStringList{"3|99|Day B|Deadlift|", "3|160|Day J|Push-up|", run} +
                                            evening;
    QTest::newRow("day of a member") << S::DayOfMember << monday(9) << QStringList{"3|160|Day J|Push-up|"};
    // A day's weights as stored; a period's by date and time. The log's own number on each line.
    QTest::newRow("completed on a day") << S::Completed << between(kMonday, kMonday)
                                        << QStringList{"3|1|Day B|Deadlift|", "3|2|Day A|Squat|Felt strong",
                                                       "3|3|Day A|Bench|Felt strong", "2|1|O'Brien's Run|Treadmill|",
                                                       "1|1|Evening|Hamstring|Loose"};
    QTest::newRow("completed in a period")
        << S::Completed << between(kMonday, kMonday.addDays(1))
        << QStringList{"3|2|Day A|Squat|Felt strong",  "3|3|Day A|Bench|Felt strong",
                       "3|1|Day B|Deadlift|",          "3|4|Day A|Lunge|",
                       "2|1|O'Brien's Run|Treadmill|", "1|1|Evening|Hamstring|Loose"};
    QTest::newRow("completed, from after to") << S::Completed << between(kMonday, kMonday.addDays(-1)) << QStringList();
    // One completed workout, by its names at its minute.
    QTest::newRow("results of one workout") << S::Results << theRun() << QStringList{"2|1|O'Brien's Run|Treadmill|"};
}

void WorkSheetFillTest::sheetRows()
{
    QFETCH(WorkSheetWorkFile::Selection, selection);
    QFETCH(SheetRequest, request);
    QFETCH(QStringList, rows);

    const QString table = QStringLiteral("WorkSheetWorkFile");
    leaveStaleRow(table);
    QCOMPARE(WorkSheetWorkFile(Database::connection()).fill(selection, request), rows.size());
    // A fill that finds nothing leaves the table empty.
    QCOMPARE(rowsOf(table, kSheetLine), rows);
}

void WorkSheetFillTest::scheduleRows_data()
{
    QTest::addColumn<ScheduleWorkFile::Selection>("selection");
    QTest::addColumn<SheetRequest>("request");
    QTest::addColumn<int>("found");        // schedule rows found, one per exercise
    QTest::addColumn<QStringList>("rows"); // kind code, number, workout, user number

    using S = ScheduleWorkFile::Selection;
    // One row per occurrence by number, never one without; stretching first with the codes, and
    // weights first without them where a member is kept.
    QTest::newRow("day of the user") << S::DayOfUser << monday() << 8
                                     << QStringList{"1|303|Evening|5", "2|202|O'Brien's Run|NULL", "3|99|Day B|NULL",
                                                    "3|101|Day A|NULL"};
    QTest::newRow("day of a member") << S::DayOfMember << monday(9) << 8
                                     << QStringList{"NULL|99|Day B|NULL", "NULL|101|Day A|NULL",
                                                    "NULL|202|O'Brien's Run|NULL", "NULL|303|Evening|NULL"};
    QTest::newRow("period") << S::Period << between(kMonday.addDays(-1), kMonday.addDays(1)) << 10
                            << QStringList{"1|303|Evening|5",  "2|202|O'Brien's Run|NULL", "3|99|Day B|NULL",
                                           "3|101|Day A|NULL", "3|140|Day A|NULL",         "3|150|Day A|NULL"};
    QTest::newRow("period, from after to") << S::Period << between(kMonday, kMonday.addDays(-1)) << 0 << QStringList();
    // A row without an occurrence number is found though none is copied: the schedule prints empty.
    QTest::newRow("only rows without a number")
        << S::Period << between(kMonday.addDays(3), kMonday.addDays(3)) << 1 << QStringList();
}

void WorkSheetFillTest::scheduleRows()
{
    QFETCH(ScheduleWorkFile::Selection, selection);
    QFETCH(SheetRequest, request);
    QFETCH(int, found);
    QFETCH(QStringList, rows);

    const QString table = QStringLiteral("ScheduleWorkFile");
    leaveStaleRow(table);
    QCOMPARE(ScheduleWorkFile(Database::connection()).fill(selection, request), found);
    QCOMPARE(rowsOf(table, kScheduleLine), rows);
}

void WorkSheetFillTest::progressTexts_data()
{
    using Fill = std::function<qint64(const SheetStatus&)>;
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<int>("staleRows"); // rows an earlier print left
    QTest::addColumn<QStringList>("texts");

    const auto sheet = [](WorkSheetWorkFile::Selection selection, SheetRequest request) {
        return Fill([=](const SheetStatus& status) {
            return WorkSheetWorkFile(Database::connection()).fill(selection, request, status);
        });
    };
    const auto schedule = [](ScheduleWorkFile::Selection selection, SheetRequest request) {
        return Fill([=](const SheetStatus& status) {
            return ScheduleWorkFile(Database::connection()).fill(selection, request, status);
        });
    };
    using S = WorkSheetWorkFile::Selection;
    using D = ScheduleWorkFile::Selection;
    const QString finished = QStringLiteral("Finished building workfile........");
    const QString deleting = QStringLiteral("Deleting workfile.......");

    // Each kind's text only when it has rows; the emptying text when the table held rows.
    QTest::newRow("worksheet of a minute")
        << sheet(S::Scheduled, at(QTime(7, 30))) << 2
        << QStringList{"Generating report..", "Please wait.", "Loading weightlifting data. ", "Loading cardio data.",
                       finished};
    QTest::newRow("worksheet of a period, table empty")
        << sheet(S::Scheduled, between(kMonday, kMonday)) << 0
        << QStringList{"Generating report..", "Loading weightlifting data. ", "Loading cardio data.",
                       "Loading stretching data.", finished};
    QTest::newRow("worksheet, nothing scheduled")
        << sheet(S::Scheduled, at(QTime(12, 0))) << 1 << QStringList{"Generating report..", "Please wait.", finished};
    QTest::newRow("the day's worksheet") << sheet(S::DayOfMember, monday(9)) << 1
                                         << QStringList{"Generating worksheet", "Ready"};
    QTest::newRow("completed workouts") << sheet(S::Completed, between(kMonday, kMonday)) << 1
                                        << QStringList{"Generating report", "Ready"};
    QTest::newRow("results of one workout") << sheet(S::Results, theRun()) << 1 << QStringList{};
    // The period's schedule deletes row by row, then tells stretching, cardio and weights found.
    QTest::newRow("schedule of a period")
        << schedule(D::Period, between(kMonday, kMonday)) << 2
        << QStringList{"Writing todays schedule", deleting,     deleting, "Loading data...",
                       "Still loading data. ",    "Finished. ", "Ready"};
    QTest::newRow("schedule, stretching without a number")
        << schedule(D::Period, between(kMonday.addDays(3), kMonday.addDays(3))) << 0
        << QStringList{"Writing todays schedule", "Loading data...", "Ready"};
    QTest::newRow("the day's schedule") << schedule(D::DayOfUser, monday()) << 1
                                        << QStringList{"Writing todays schedule", "Ready"};
    QTest::newRow("a history's schedule") << schedule(D::History, monday()) << 1 << QStringList{};
}

void WorkSheetFillTest::progressTexts()
{
    QFETCH(std::function<qint64(const SheetStatus&)>, fill);
    QFETCH(int, staleRows);
    QFETCH(QStringList, texts);

    for (int row = 0; row < staleRows; ++row) {
        leaveStaleRow(QStringLiteral("WorkSheetWorkFile"));
        leaveStaleRow(QStringLiteral("ScheduleWorkFile"));
    }
    QStringList shown;
    fill([&shown](const QString& text) { shown << text; });
    QCOMPARE(shown, texts);
}

void WorkSheetFillTest::missingValues_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<std::function<qint64()>>("fill");
    QTest::addColumn<QString>("row"); // which row of the table
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("values");

    const auto sheet = [](WorkSheetWorkFile::Selection selection, SheetRequest request) {
        return std::function<qint64()>(
            [=] { return WorkSheetWorkFile(Database::connection()).fill(selection, request); });
    };
    const auto schedule = [](ScheduleWorkFile::Selection selection, SheetRequest request) {
        return std::function<qint64()>(
            [=] { return ScheduleWorkFile(Database::connection()).fill(selection, request); });
    };
    using S = WorkSheetWorkFile::Selection;
    const QString ws = QStringLiteral("WorkSheetWorkFile");

    // Missing numbers 0, missing texts empty, values trimmed, the other kinds' columns unset.
    QTest::newRow("scheduled weights")
        << ws << sheet(S::Scheduled, at(QTime(7, 30))) << "Schedule_Exersise = 'Bench'"
        << "Schedule_Sets, Schedule_Tempo, Schedule_FName, Schedule_Day, Schedule_TrainerNum, Workfile_Type, "
           "Cardio_Notes, CardioSchedule_Exersise"
        << "0||Dana|Monday|NULL|NULL|NULL|NULL";
    QTest::newRow("scheduled cardio") << ws << sheet(S::Scheduled, at(QTime(7, 30))) << "Schedule_Order = 2"
                                      << "CardioSchedule_Options, WorkOut_Notes, Schedule_Exersise"
                                      << "|NULL|NULL";
    QTest::newRow("scheduled without number or program")
        << ws << sheet(S::Scheduled, between(kMonday, kMonday)) << "StretchingSchedule_Exersise = 'Neck'"
        << "Schedule_Log, Schedule_ID"
        << "0|32";
    QTest::newRow("scheduled, program missing")
        << ws << sheet(S::Scheduled, between(kMonday, kMonday)) << "Schedule_Name = 'Day B'"
        << "Schedule_Program"
        << "";
    QTest::newRow("day of the user: cardio options") << ws << sheet(S::DayOfUser, monday()) << "Schedule_Order = 2"
                                                     << "CardioSchedule_Options, Schedule_TrainerNum"
                                                     << "|5";
    QTest::newRow("day of a member: cardio options")
        << ws << sheet(S::DayOfMember, monday(kUser)) << "Schedule_Order = 2"
        << "CardioSchedule_Options"
        << "0";
    QTest::newRow("completed weights")
        << ws << sheet(S::Completed, between(kMonday, kMonday)) << "Schedule_Exersise = 'Bench'"
        << "Schedule_ID, Schedule_TraineeID, Schedule_Reps, Schedule_Tempo, Schedule_Day, Workfile_Type"
        << "5|5|0||NULL|3";
    QTest::newRow("completed cardio") << ws << sheet(S::Completed, between(kMonday, kMonday)) << "Schedule_Order = 2"
                                      << "CardioSchedule_Options, Workfile_Type, Cardio_Notes"
                                      << "NULL|2|";
    // The results sheet of the same workout carries its options.
    QTest::newRow("results cardio") << ws << sheet(S::Results, theRun()) << "Schedule_Order = 2"
                                    << "CardioSchedule_Options, CardioSchedule_Duration, Workfile_Type, Schedule_Day"
                                    << "Incline 2|32|2|NULL";
    QTest::newRow("completed stretching")
        << ws << sheet(S::Completed, between(kMonday, kMonday)) << "Schedule_Order = 1"
        << "Schedule_ID, Schedule_Order"
        << "0|1";
    QTest::newRow("occurrence, program missing")
        << "ScheduleWorkFile" << schedule(ScheduleWorkFile::Selection::DayOfUser, monday()) << "Schedule_Name = 'Day B'"
        << "Schedule_Program, Schedule_ID, Schedule_Day, Schedule_Time"
        << "|13|Monday|07:31:00";
}

void WorkSheetFillTest::missingValues()
{
    QFETCH(QString, table);
    QFETCH(std::function<qint64()>, fill);
    QFETCH(QString, row);
    QFETCH(QString, columns);
    QFETCH(QString, values);

    QVERIFY(fill() > 0);
    QCOMPARE(firstRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, table, row)).join(QLatin1Char('|')),
             values);
}

void WorkSheetFillTest::failedFillKeepsLastRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<std::function<qint64()>>("fill");

    QTest::newRow("workout sheet") << "WorkSheetWorkFile" << std::function<qint64()>([] {
        return WorkSheetWorkFile(Database::connection())
            .fill(WorkSheetWorkFile::Selection::Scheduled, between(kMonday, kMonday));
    });
    QTest::newRow("schedule sheet") << "ScheduleWorkFile" << std::function<qint64()>([] {
        return ScheduleWorkFile(Database::connection())
            .fill(ScheduleWorkFile::Selection::Period, between(kMonday, kMonday));
    });
}

void WorkSheetFillTest::failedFillKeepsLastRows()
{
    QFETCH(QString, table);
    QFETCH(std::function<qint64()>, fill);

    QVERIFY(fill() > 0);
    const QStringList last = rowsOf(table, QStringLiteral("*"));
    // One row of the next fill is refused: the table keeps what it held before that fill, a line
    // removed since included.
    Sql::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.Schedule_Log = 101 "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                  .arg(table));
    Sql::exec(QStringLiteral("DELETE FROM %1 WHERE Schedule_Log = 202").arg(table));
    const QStringList changed = rowsOf(table, QStringLiteral("*"));
    QVERIFY(appErrorOf([&] { fill(); }) != 0);
    QCOMPARE(rowsOf(table, QStringLiteral("*")), changed);
    QVERIFY(changed != last);
}

QTEST_GUILESS_MAIN(WorkSheetFillTest)
#include "tst_worksheetfill.moc"
