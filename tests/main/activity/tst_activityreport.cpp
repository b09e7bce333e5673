// The activity report without its window: the logged activities copied into the report's work
// table, and the axis boxes' text once left.
#include "TestSupport.h"

#include "activity/logic/ActivityReportOptions.h"
#include "activity/logic/ActivityReportWorkFile.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;

namespace {

// The expected rows below spell this id out as "5".
constexpr qint32 kDana = 5;

// The work table's rows as "date name", in date order.
QStringList workRows()
{
    // The name breaks ties between activities of one date, so the compared list doesn't depend on
    // the order in which rows were inserted.
    Sql::Query query = Sql::exec(QStringLiteral(
        "SELECT Activity_Date, Activity_Name FROM ActivityReport_WorkFile ORDER BY Activity_Date, Activity_Name"));
    QStringList rows;
    while (query.next()) {
        rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    }
    return rows;
}

// Puts the whole table into one value that can be compared before and after a build. quote() keeps
// the number 5 apart from the text '5' and turns NULL into a word, so one missing value can't
// blank out its row. An empty table gives an empty array.
QByteArray workTable()
{
    return Sql::scalar(QStringLiteral("SELECT group_concat(quote(Activity_TraineeId) || quote(Activity_Name) || "
                                      "quote(Activity_Date), '|') FROM ActivityReport_WorkFile"))
        .toByteArray();
}

// The connection is asked for on each call and not held, because init() sets up a new sandbox for
// each test.
ActivityReportWorkFile workFile()
{
    return ActivityReportWorkFile(Database::connection());
}

} // namespace

class TestActivityReport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // The expected values are written with a decimal point, such as "90.0". Code that formatted
    // numbers by the default locale would give "90,0" here and fail.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Dana's and Kim's activities, and a row Kim's earlier report on the connection left in its work table.
    void init()
    {
        // The sandbox comes first because the fixture script runs on its database.
        m_sandbox = std::make_unique<Testing::Sandbox>();
        QVERIFY(Testing::runFixtureScript(QStringLiteral("activity_report.sql"), m_sandbox->db()));
        Sql::ownWorkTable(QStringLiteral("ActivityReport_WorkFile"));
        // Gives the tests a filled table to start from. Without this row, a build that wrongly
        // emptied the table would look the same as one that left it alone.
        Sql::exec(QStringLiteral("INSERT INTO ActivityReport_WorkFile (Activity_TraineeId, Activity_Name, "
                                 "Activity_Date) VALUES (6, 'Rowing', '2026-03-01')"));
    }

    void cleanup() { m_sandbox.reset(); }

    void buildCopiesTheChosenRows_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to"); // invalid: one day
        QTest::addColumn<QStringList>("rows");
        const QString all = ActivityReportWorkFile::AllActivities;
        // The start of the first two cases. Alone it selects one row, and with 4 March as the end
        // it selects three.
        const QDate day(2026, 3, 2);
        QTest::newRow("one day") << all << day << QDate() << QStringList{"2026-03-02 Farmer's walk"};
        QTest::newRow("a range, both ends included")
            << all << day << QDate(2026, 3, 4)
            << QStringList{"2026-03-02 Farmer's walk", "2026-03-03 Walking", "2026-03-04 Cycling"};
        // The range also covers Farmer's walk on 2 March and Cycling on 4 March, which the name
        // must filter out.
        QTest::newRow("one activity") << "Walking" << QDate(2026, 3, 1) << QDate(2026, 3, 31)
                                      << QStringList{"2026-03-01 Walking", "2026-03-03 Walking", "2026-03-05 Walking"};
        // Pasted into an SQL literal as it stands, the apostrophe would end the text early.
        QTest::newRow("a name with an apostrophe")
            << "Farmer's walk" << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QStringList{"2026-03-02 Farmer's walk"};
        QTest::newRow("another letter case is a name, not every activity")
            << "all activities" << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QStringList();
        QTest::newRow("only another user's activities that day")
            << all << QDate(2026, 3, 10) << QDate() << QStringList();
    }

    void buildCopiesTheChosenRows()
    {
        QFETCH(QString, activity);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        // Taken before build(), as the cases without rows compare against it afterwards.
        const QByteArray before = workTable();
        ActivityReportChoice choice{kDana, activity, from, std::nullopt};
        // An invalid date must become an absent one. Put into the optional directly, it would
        // count as an end date that is set.
        if (to.isValid()) {
            choice.to = to;
        }

        // build() returns true when it copied rows and false when nothing matched, and in the
        // latter case it must not touch the table.
        QCOMPARE(workFile().build(choice), !rows.isEmpty());
        if (rows.isEmpty()) {
            QCOMPARE(workTable(), before); // Kim's earlier report stays
        } else {
            QCOMPARE(workRows(), rows); // Kim's earlier report is gone
        }
    }

    void buildCopiesEachColumn_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("row");
        // The values follow the column order of the SELECT in buildCopiesEachColumn(): 30 is
        // Total_Time, 1.5 Activity_Distance, 11 Activity_Rpe, and the last one, 160,
        // Activity_Weight.
        QTest::newRow("every value, trimmed")
            << QDate(2026, 3, 1)
            << QStringList{"5",  "Dana", "O'Neil", "2026-03-01", "07:00:00", "07:30:00", "Easy pace", "Walking",
                           "30", "1.5",  "11",     "Park",       "110",      "3.5",      "120",       "160"};
        QTest::newRow("missing values as 0 or empty")
            << QDate(2026, 3, 4)
            << QStringList{"5",  "Dana", "O'Neil", "2026-03-04", "18:00:00", "18:40:00", "",  "Cycling",
                           "40", "0",    "0",      "",           "0",        "0",        "0", "0"};
    }

    void buildCopiesEachColumn()
    {
        QFETCH(QDate, day);
        QFETCH(QStringList, row);
        // Without an end date the build covers this day alone, so the first row read below is the
        // one expected.
        QVERIFY(workFile().build({kDana, ActivityReportWorkFile::AllActivities, day, std::nullopt}));
        // The values are compared as text, where a whole 0 and a decimal 0.0 both read "0". The
        // typeof() pair at the end tells them apart and must be "integerreal" even where the
        // values were missing.
        QCOMPARE(Testing::firstRow(QStringLiteral(
                     "SELECT Activity_TraineeId, Activity_FName, Activity_LName, Activity_Date, Activity_Beg_Time, "
                     "Activity_End_Time, Activity_Notes, Activity_Name, Total_Time, Activity_Distance, Activity_Rpe, "
                     "Activity_Options, Activity_AvgHr, Activity_Met, Activity_Calories, Activity_Weight, "
                     "typeof(Total_Time) || typeof(Activity_Met) FROM ActivityReport_WorkFile")),
                 row + QStringList{"integerreal"});
    }

    // A number column copies a number as it is, a text trimmed, a blob as it is and a missing value as
    // 0: a whole-number column and a decimal one.
    void numberColumnsKeepTheirKindOfValue_data()
    {
        // An SQL literal, with its quotes where it is text. The column after it holds what quote()
        // shows for Total_Time and Activity_Met.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("copied");
        // The same 45 comes out as 45 in the whole-number column and as 45.0 in the decimal one.
        QTest::newRow("whole number") << "45"
                                      << "45|45.0";
        QTest::newRow("decimal") << "3.5"
                                 << "3.5|3.5";
        QTest::newRow("missing") << "NULL"
                                 << "0|0.0";
        // Text that isn't a number stays text in both columns and loses just its outer blanks.
        QTest::newRow("text with blanks") << "' about 40 '"
                                          << "'about 40'|'about 40'";
        QTest::newRow("empty text") << "''"
                                    << "''|''";
        QTest::newRow("blob") << "x'2034'"
                              << "X'2034'|X'2034'";
    }

    void numberColumnsKeepTheirKindOfValue()
    {
        // The literal fills both %1 places, so one case tests both columns. Trainee 7 has no
        // activities in the fixture, which makes the inserted row the one that is copied.
        QFETCH(QString, stored);
        QFETCH(QString, copied);
        // The literal is one of the table above.
        Sql::exec(QStringLiteral("INSERT INTO Activity_Log (Activity_TraineeId, Activity_Name, Activity_Date, "
                                 "Activity_Tot_Time, Activity_Met) VALUES (7, 'Rowing', '2026-05-01', %1, %1)")
                      .arg(stored));
        QVERIFY(workFile().build({7, ActivityReportWorkFile::AllActivities, QDate(2026, 5, 1), std::nullopt}));
        // quote() shows the kind of value as well: 45, 45.0 and '45' would be three different
        // results.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT quote(Total_Time) || '|' || quote(Activity_Met) FROM "
                                            "ActivityReport_WorkFile"))
                     .toString(),
                 copied);
    }

    void failedFillKeepsTheTable()
    {
        // The range built below also holds activities before and after Cycling on 4 March. ABORT
        // undoes just the statement that failed, so if the old rows were removed by an earlier
        // statement, that has to be rolled back as well for the table to match.
        Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON ActivityReport_WorkFile WHEN "
                                 "NEW.Activity_Name = 'Cycling' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const QByteArray before = workTable();
        QVERIFY_THROWS_EXCEPTION(AppError, workFile().build({kDana, ActivityReportWorkFile::AllActivities,
                                                             QDate(2026, 3, 1), QDate(2026, 3, 31)}));
        QCOMPARE(workTable(), before);
    }

    void activityNamesAreTheUsersOwn()
    {
        // Walking is logged on three days but listed once. The names are sorted here because their
        // order isn't part of what is tested.
        QStringList names = workFile().activityNames(kDana);
        names.sort();
        QCOMPARE(names, (QStringList{"Cycling", "Farmer's walk", "Walking"}));
        // A user without activities gets an empty list and no error.
        QVERIFY(workFile().activityNames(7).isEmpty());
    }

    void leftAxisText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("a number") << "120"
                                  << "120";
        QTest::newRow("empty") << ""
                               << "";
        // The replacement text keeps its decimal point under the German default locale.
        QTest::newRow("not a number") << "9x"
                                      << "90.0";
    }

    void leftAxisText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QCOMPARE(ActivityReportOptions::leftAxisText(typed), left);
    }
};

// Nothing here creates a widget, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestActivityReport)
#include "tst_activityreport.moc"
