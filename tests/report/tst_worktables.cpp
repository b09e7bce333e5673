// The work tables the reports read whole: each connection that fills one reads its own rows, so that
// two instances making the same report at once, for two users, never print each other's records.
#include "TestSupport.h"

#include "activity/logic/ActivityReportWorkFile.h"
#include "data/DesignPreview.h"
#include "testing/logic/TestingWorkFiles.h"
#include "worksheets/logic/CompletedWorkoutCopier.h"
#include "worksheets/logic/ScheduleWorkFile.h"
#include "worksheets/logic/WorkSheetWorkFile.h"

#include "core/Database.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>

using namespace Korvane;

namespace {

using Fill = std::function<void(const QSqlDatabase& db, qint32 user)>;
// A fill on the shared connection: whether it found rows.
using SharedFill = std::function<bool()>;

// 2 March 2026 is a Monday. The activities that init() logs and the weight that
// testingReportsFillTheirOwn() logs repeat this date as text in their SQL, so a change here has to
// be made there too, or the fills look at a day without those rows.
const QDate kMonday(2026, 3, 2);

SheetRequest mondayOf(qint32 user)
{
    return {user, 0, SheetDates::day(kMonday)};
}

// The values of the column the rows tell their user by, as the report reads the table: whole.
QStringList usersRead(const QSqlDatabase& db, const QString& table, const QString& column)
{
    // Names of tables and columns cannot be bound as values, so they are put into the text, column
    // first. There is no WHERE, so a row left by another user shows up in the list. DISTINCT folds
    // one user's several rows into one entry, and an empty table gives an empty list.
    Sql::Query query = Sql::exec(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(column, table), {}, db);
    QStringList users;
    while (query.next()) {
        users << query.value(0).toString();
    }
    return users;
}

} // namespace

// QTest::addColumn and QFETCH carry the fills as metatypes. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace and before the first addColumn that uses the
// type.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(SharedFill)

class TestWorkTables : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs init() and cleanup() around each data row, so each row starts from a new
    // sandbox and sees no work table filled by the row before.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // Users 5 and 6, each with workouts scheduled and completed on Monday, a logged activity and a design.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        // A failed QVERIFY leaves init() at once, and Qt Test then does not run the test function
        // on half-made records.
        QVERIFY(Testing::runFixtureScript(QStringLiteral("worksheets.sql")));
        for (const qint32 user : {5, 6}) {
            Sql::exec(QStringLiteral("INSERT INTO Activity_Log (Activity_TraineeId, Activity_Date, Activity_Name) "
                                     "VALUES (?, '2026-03-02', 'Walking')"),
                      {user});
            // The program is the user's number as text, '5' or '6', because the preview row tells
            // its users apart by Preview_Program. 'Base' and 'Day A' are the type and name that
            // row asks for.
            Sql::exec(QStringLiteral("INSERT INTO WeightDesign (WorkOut_Log, WorkOut_TrainerNum, WorkOut_Type, "
                                     "WorkOut_Program, WorkOut_Name, WorkOut_Exersise) VALUES (?, ?, 'Base', ?, "
                                     "'Day A', 'Squat')"),
                      {user, user, QString::number(user)});
        }
    }

    // The second connections are locals of the test functions, so they are gone before the sandbox
    // is.
    void cleanup() { m_sandbox.reset(); }

    void eachConnectionReadsTheRowsItFilled_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("userColumn"); // for the preview, the design's program: the user's number
        QTest::addColumn<Fill>("fill");
        // The lambdas are wrapped in Fill because the type streamed into a row must be the
        // column's own, and a bare lambda has a type of its own.
        QTest::newRow("activity report")
            << "ActivityReport_WorkFile"
            << "Activity_TraineeId" << Fill([](const QSqlDatabase& db, qint32 user) {
                   ActivityReportWorkFile(db).build({user, ActivityReportWorkFile::AllActivities, kMonday, {}});
               });
        QTest::newRow("workout sheet") << "WorkSheetWorkFile"
                                       << "Schedule_TraineeID" << Fill([](const QSqlDatabase& db, qint32 user) {
                                              WorkSheetWorkFile(db).fill(WorkSheetWorkFile::Selection::Scheduled,
                                                                         mondayOf(user));
                                          });
        // Same table and column as the row above; only the selection differs.
        QTest::newRow("completed workouts")
            << "WorkSheetWorkFile"
            << "Schedule_TraineeID" << Fill([](const QSqlDatabase& db, qint32 user) {
                   WorkSheetWorkFile(db).fill(WorkSheetWorkFile::Selection::Completed, mondayOf(user));
               });
        QTest::newRow("schedule sheet") << "ScheduleWorkFile"
                                        << "Schedule_TraineeID" << Fill([](const QSqlDatabase& db, qint32 user) {
                                               ScheduleWorkFile(db).fill(ScheduleWorkFile::Selection::Period,
                                                                         mondayOf(user));
                                           });
        // The copy is asked for by user, day and time. If it brought no rows, the list read back
        // would be empty and the comparison with "5" would fail.
        QTest::newRow("completed weights copied")
            << "ExersiseWorkFile"
            << "Exersise_TraineeID" << Fill([](const QSqlDatabase& db, qint32 user) {
                   CompletedWorkoutCopier(db, WorkoutKind::Weights).copyChosen(user, kMonday, QTime(7, 30));
               });
        QTest::newRow("design preview") << "PreviewWorkoutWorkfile"
                                        << "Preview_Program" << Fill([](const QSqlDatabase& db, qint32 user) {
                                               DesignPreview::fill(db, user,
                                                                   {QString::number(user), QStringLiteral("Base"),
                                                                    QStringLiteral("Day A")},
                                                                   {}, {});
                                           });
    }

    // Two instances, one for each user, each filling the table and then reading it, the other's fill
    // between.
    void eachConnectionReadsTheRowsItFilled()
    {
        QFETCH(QString, table);
        QFETCH(QString, userColumn);
        QFETCH(Fill, fill);
        const QSqlDatabase first = Database::connection();
        const Database::ThreadConnection second(m_sandbox->databasePath());
        // With one table shared by both connections, the fill for 6 would replace the rows of 5 or
        // join them, and the first read would give "6" or both.
        fill(first, 5);
        fill(second.db(), 6);
        QCOMPARE(usersRead(first, table, userColumn), QStringList{"5"});
        // Filling again for 5 tests the other direction: the second connection must still read 6
        // after a later fill elsewhere.
        fill(first, 5);
        QCOMPARE(usersRead(second.db(), table, userColumn), QStringList{"6"});
        QCOMPARE(usersRead(first, table, userColumn), QStringList{"5"});
    }

    // The testing reports fill their work tables on the shared connection, which they print from: the
    // file's tables, which another instance reads, stay as they were.
    void testingReportsFillTheirOwn_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("userColumn");
        QTest::addColumn<SharedFill>("fill");
        // Six days on from Monday 2 March is Sunday 8 March. The lambdas capture by copy, since
        // they run after this function and its local period are gone.
        const TestingReports::Period march{kMonday, kMonday.addDays(6)};
        QTest::newRow("body weight") << "BodyWeight_Workfile"
                                     << "Weight_TrainerId"
                                     << SharedFill([=] { return TestingReports::WorkFiles::fillBodyWeight(5, march); });
        QTest::newRow("cardio targets") << "Cardio_Target_WorkFile"
                                        << "Cardio_TraineeID" << SharedFill([=] {
                                               return TestingReports::WorkFiles::fillCardioTargets(
                                                   5, TestingReports::HeartMethod::None, march);
                                           });
    }

    void testingReportsFillTheirOwn()
    {
        QFETCH(QString, table);
        QFETCH(QString, userColumn);
        QFETCH(SharedFill, fill);
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                 "Weight_Time, Weight_Pounds) VALUES (5, 5, '2026-03-02', '07:00:00', 150)"));
        const Database::ThreadConnection other(m_sandbox->databasePath());
        // User 9 is in neither fill, so the row marks the table the other connection sees. It goes
        // in before the fill: a fill that emptied or wrote to that table would change the last
        // read, and one that left 9 in its own view would make the first read differ from "5".
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (9)").arg(table, userColumn), {}, other.db());
        QVERIFY(fill());
        QCOMPARE(usersRead(Database::connection(), table, userColumn), QStringList{"5"});
        QCOMPARE(usersRead(other.db(), table, userColumn), QStringList{"9"});
    }
};

// The tests run under a QCoreApplication, so a fill added here cannot create widgets.
QTEST_GUILESS_MAIN(TestWorkTables)
#include "tst_worktables.moc"
