// The testing reports without their window: the run's checks and status texts, the options it
// hands the report object, and the work tables of the six reports, filled from one fixture of two
// users' test histories.
#include "TestSupport.h"

#include "testing/logic/TestingReportRun.h"
#include "testing/logic/TestingWorkFiles.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Korvane;
using namespace Korvane::TestingReports;

namespace {

// Feeds made-up choices through ReportRun, or straight into a single fill function, and compares
// what comes out as plain text: option calls, status lines and table rows. Most tests go through
// runFor, which collects the status texts and hands back the report object, null if the run ended
// before one was made. A recording object stands in for the real report, so the tests can see both
// the order of the options and the last value of each. The init slot builds a new sandbox for each
// data row that needs one, and cleanup drops it, so no row sees another's tables. The expected
// rows depend on the fixture script and on the stale rows added after it.
constexpr qint32 kAnn = 7;
constexpr qint32 kBo = 8;
// The default reader for runFor. The third value is the sex, and "M" sends a body fat run to
// BodyFat_MWorkfile.
const Reader kAnnReader{kAnn, QStringLiteral("Lee"), QStringLiteral("M")};

// Every option the run sets, in order, as "Name=value", and what it printed.
class RecordingReport : public ReportObject
{
public:
    // Keeps each call in turn, repeats included, so comparing the whole list checks the order and
    // also that nothing extra was set.
    QStringList calls;
    // Holds only the last text per option, across all runs on the same object. An option that was
    // not set has no entry, and value() then gives an empty string.
    QMap<QString, QString> values;
    // The answer PrintReport gives. It has to be set while the object is being made, since the run
    // creates the object and prints within one call.
    bool printable = true;
    int viewersShown = 0;

    void setBegDate(const QDate& value) override { record("BegDate", value.toString(Qt::ISODate)); }
    void setEndDate(const QDate& value) override { record("EndDate", value.toString(Qt::ISODate)); }
    void setDateRange(bool value) override { record("DateRange", value); }
    void setLastName(const QString& value) override { record("LastName", value); }
    void setTraineeId(qint32 value) override { record("TraineeId", value); }
    void setShowChart(bool value) override { record("ShowChart", value); }
    void setGraphType(qint16 value) override { record("GraphType", value); }
    void setTargetValues(bool value) override { record("TargetValues", value); }
    void setMinMaxValues(bool value) override { record("MinMaxValues", value); }
    void setMaxValues(double value) override { record("MaxValues", value); }
    void setMinValues(double value) override { record("MinValues", value); }
    void setShowDetails(bool value) override { record("ShowDetails", value); }
    void setTraineeSex(const QString& value) override { record("TraineeSex", value); }
    void setCoverSheet(const QString& value) override { record("CoverSheet", value); }
    // Recorded in the same list as the options, so an expected list that ends with PrintReport
    // proves every option was set before printing.
    bool PrintReport(const QString& key) override
    {
        record("PrintReport", key);
        return printable;
    }
    void showViewer() override { ++viewersShown; }

private:
    void record(const char* name, const QVariant& value)
    {
        // QVariant would write a bool as "true" or "false", so bools are spelled out here to match
        // the expected lists. Other values use QVariant's own text, and a double of 200.0 becomes
        // "200".
        const QString text = value.typeId() == QMetaType::Bool ? (value.toBool() ? "True" : "False") : value.toString();
        calls << QStringLiteral("%1=%2").arg(QLatin1String(name), text);
        values[QLatin1String(name)] = text;
    }
};

// Whether a second date is passed decides between one day and a range. Without it, dateRange is 0
// and the end equals the start; with it, dateRange is 1 even if both days are equal or reversed,
// which the refusal tests rely on. Details are switched on so that a run is not refused for
// showing nothing.
Choices choices(const QString& report, const QDate& from, const QDate& to = {})
{
    Choices made;
    made.reportName = report;
    made.showDetails = 1;
    made.from = from;
    made.to = to.isValid() ? to : from;
    made.dateRange = to.isValid() ? 1 : 0;
    return made;
}

// Every row of a work table in the given order, each value as text and a null as "NULL".
QStringList tableRows(const QString& table, const QStringList& columns, const QString& order = QStringLiteral("rowid"))
{
    // Names of tables and columns cannot be bound as parameters, so they are put into the text.
    // The default order by SQLite's rowid returns the rows as they were inserted, so the expected
    // lists also check the order in which a fill wrote them.
    Sql::Query query = Sql::exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns.join(", "), table, order));
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < columns.size(); ++column) {
            // A null gets its own word because toString() would turn it into the same empty text
            // as an empty note.
            values << (query.isNull(column) ? QStringLiteral("NULL") : query.value(column).toString());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// A row another user's earlier run left in each work table.
const QStringList kStaleRows{
    "INSERT INTO BodyWeight_Workfile (Weight_TrainerId, Weight_Pounds) VALUES (99, 1)",
    "INSERT INTO BodyFat_MWorkfile (BodyFatM_TraineeId) VALUES (99)",
    "INSERT INTO BodyFat_FWorkfile (BodyFatW_TraineeId) VALUES (99)",
    "INSERT INTO Measurements_WorkFile (TraineeId) VALUES (99)",
    "INSERT INTO Relative_Workfile (Weight_TraineeId) VALUES (99)",
    "INSERT INTO HeartRate_Workfile (Heart_TraineeId) VALUES (99)",
    "INSERT INTO Cardio_Target_WorkFile (Cardio_TraineeID) VALUES (99)",
};

} // namespace

// Lets Choices and Reader travel through QVariant, which addColumn and QFETCH need for the data
// tables. The macro has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(Korvane::TestingReports::Choices)
Q_DECLARE_METATYPE(Korvane::TestingReports::Reader)

class TestTestingReports : public QObject
{
    Q_OBJECT

private:
    // Lives for one data row: made in init, dropped in cleanup, and left null for the graph type
    // test.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // QVERIFY returns from this helper alone, so a failing script marks the test as failed and
    // skips the stale rows. Their user, 99, is none of the users the tests run for, so a leftover
    // is easy to tell from a filled row.
    void loadFixture()
    {
        QVERIFY(Testing::runFixtureScript(QStringLiteral("reports/testing.sql")));
        for (const QString& stale : kStaleRows) {
            Sql::exec(stale);
        }
    }

    // Runs the choices for Ann on a new report object: the result, the status texts in turn and the object.
    RunResult runFor(const Choices& made, QStringList& statuses, RecordingReport*& object, ReportRun* run = nullptr,
                     const Reader& reader = kAnnReader)
    {
        // Static so that the run outlives this call, because the object handed back belongs to it.
        // The next call without a run of its own replaces it, and pointers from the earlier call
        // are then dead.
        static std::unique_ptr<ReportRun> own;
        if (run == nullptr) {
            own = std::make_unique<ReportRun>([] { return std::make_unique<RecordingReport>(); });
            run = own.get();
        }
        // The callback appends, so a list passed to several runs gathers the texts of all of them.
        const RunResult result = run->run(made, reader, [&statuses](const QString& text) { statuses << text; });
        // The cast holds because every factory in these tests makes a RecordingReport. A null
        // object stays null, which callers use to check that the run stopped early.
        object = static_cast<RecordingReport*>(run->object());
        return result;
    }

private slots:
    void initTestCase()
    {
        // Fixes the default locale, so that text that depends on it does not change with the
        // settings of the machine running the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Testing::refuseUnexpectedPrompts();
    }

    // The graph types need no database; the refusals run without one, so that any row read fails.
    void init()
    {
        // This is the function's name without its data row, so the comparisons below hold for all
        // rows of a test. Renaming either slot means changing its string here too, or it would get
        // the ordinary sandbox and fixture.
        const QByteArray test = QTest::currentTestFunction();
        if (test == "chartStylesGiveGraphTypes") {
            return;
        }
        m_sandbox = std::make_unique<Testing::Sandbox>(test != "refusalsComeBeforeAnyRow");
        if (test != "refusalsComeBeforeAnyRow") {
            loadFixture();
        }
    }

    // Qt runs this after each data row, failed ones included. Resetting is harmless when init made
    // no sandbox, and clearing the log keeps one row's prompts out of the next.
    void cleanup()
    {
        m_sandbox.reset();
        Prompts::clearLog();
    }

    void chartStylesGiveGraphTypes_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("graphType"); // -1: left as it was
        const QStringList history{"BodyWeight Report", "BodyFat Report", "Ideal BodyWeight", "Heart Rate Reserve",
                                  "Cardio Target H/R"};
        // The style has to match letter for letter: "3D Bar Graph" gives 2, while "3d bar graph"
        // gives no type. "Regular Bar Graph" and an empty style give none either, and the report
        // object then keeps the type it has.
        const QList<QPair<const char*, int>> historyTypes{{"Regular Line Graph", 0},
                                                          {"Line Chart w/Markers", 1},
                                                          {"3D Bar Graph", 2},
                                                          {"3D Proportional Donut Graph", 3},
                                                          {"Regular Bar Graph", -1},
                                                          {"3D Regular Pie Chart", 4},
                                                          {"Dual Axis Bubble Graph", 5},
                                                          {"Dual Axis Radar Graph", 6},
                                                          {"3D 3Axis Bar Graph w/Sides", 7},
                                                          {"3d bar graph", -1},
                                                          {"", -1}};
        // Five reports times eleven styles gives 55 rows. The report is part of the row's name,
        // which keeps the names distinct.
        for (const QString& report : history) {
            for (const auto& [style, type] : historyTypes) {
                QTest::addRow("%s / %s", qPrintable(report), style) << report << style << type;
            }
        }
        // Measurements has its own mapping, and each style here gives a type. An empty style falls
        // to 2, "Line Chart w/Markers" is 0 where the other reports have 1, and "Regular Bar
        // Graph" is 3 where they have none.
        const QList<QPair<const char*, int>> measurementTypes{{"Regular Line Graph", 2},
                                                              {"Line Chart w/Markers", 0},
                                                              {"3D Bar Graph", 2},
                                                              {"3D Proportional Donut Graph", 2},
                                                              {"Regular Bar Graph", 3},
                                                              {"3D Regular Pie Chart", 4},
                                                              {"Dual Axis Bubble Graph", 5},
                                                              {"Dual Axis Radar Graph", 6},
                                                              {"3D 3Axis Bar Graph w/Sides", 7},
                                                              {"", 2}};
        for (const auto& [style, type] : measurementTypes) {
            QTest::addRow("Measurements / %s", style) << "Measurements Report" << style << type;
        }
    }

    void chartStylesGiveGraphTypes()
    {
        QFETCH(QString, report);
        QFETCH(QString, style);
        QFETCH(int, graphType);
        // The result of reportNamed is dereferenced without a check, so the data may hold only
        // names of known reports.
        const std::optional<qint16> type = TestingReports::graphType(*reportNamed(report), style);
        // A missing type is turned into -1, a number no style maps to, so that one int column can
        // express both cases.
        QCOMPARE(type ? int(*type) : -1, graphType);
    }

    // Each refusal ends the run with its status before any row is read.
    void refusalsComeBeforeAnyRow_data()
    {
        QTest::addColumn<Choices>("made");
        QTest::addColumn<QStringList>("statuses");
        const QDate day(2026, 3, 1);
        Choices blank = choices(QStringLiteral("   "), day);
        // The range is a valid one, from March 1 to March 2, so only the missing chart and details
        // can be what refuses the run.
        Choices neither = choices(QStringLiteral("BodyWeight Report"), day, day.addDays(1));
        neither.showDetails = 0;
        // Its presence shows how far a run got. A missing name and the choice of neither chart nor
        // details are refused before this text appears, bad dates and a missing heart rate method
        // after it.
        const QString loading = QStringLiteral("Loading.......");
        QTest::newRow("empty name") << choices(QString(), day)
                                    << QStringList{"Please select a report in the report drop down."};
        QTest::newRow("blank name") << blank << QStringList{"Please select a report in the report drop down."};
        QTest::newRow("neither chart nor details")
            << neither << QStringList{"Please select either show chart or show details or both"};
        // Passing the same day twice makes a range of no length, which is refused, whereas the
        // same day given once is an ordinary one-day run.
        QTest::newRow("same day range") << choices(QStringLiteral("BodyWeight Report"), day, day)
                                        << QStringList{loading, "Please check your date range....."};
        QTest::newRow("reversed range") << choices(QStringLiteral("Heart Rate Reserve"), day, day.addDays(-1))
                                        << QStringList{loading, "Please check your date range....."};
        // The name is neither trimmed nor matched without regard to case. An unknown name ends the
        // run after the loading text, with no message of its own.
        QTest::newRow("name with a trailing blank")
            << choices(QStringLiteral("BodyWeight Report "), day) << QStringList{loading};
        QTest::newRow("name in other letters")
            << choices(QStringLiteral("bodyweight report"), day) << QStringList{loading};
        // choices() does not set heartMethod, so the run meets its default and asks for a method.
        QTest::newRow("cardio without a method")
            << choices(QStringLiteral("Cardio Target H/R"), day)
            << QStringList{loading, "Please select HRR or % Max for your Target Range. "};
    }

    void refusalsComeBeforeAnyRow()
    {
        QFETCH(Choices, made);
        QFETCH(QStringList, statuses);
        QStringList shown;
        RecordingReport* object = nullptr;
        QCOMPARE(runFor(made, shown, object), RunResult::Refused);
        QCOMPARE(shown, statuses);
        // A refused run has not made a report object, so no option can have been set.
        QVERIFY(object == nullptr);
    }

    void optionsReachTheReportObject_data()
    {
        QTest::addColumn<Choices>("made");
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QStringList>("calls");
        const QDate day(2026, 3, 1);
        // Fourteen days after March 1 is March 15, the EndDate expected below.
        Choices fat = choices(QStringLiteral("BodyFat Report"), day, day.addDays(14));
        fat.showChart = 1;
        fat.chartStyle = QStringLiteral("Line Chart w/Markers");
        fat.minText = QStringLiteral("10");
        fat.maxText = QStringLiteral("200");
        const Reader woman{kAnn, QStringLiteral("Lee"), QStringLiteral("F")};
        // With a range, EndDate comes before DateRange; with one day it comes after. Both bounds
        // are filled in and the axis is not automatic, so MinMaxValues is True and the maximum is
        // set ahead of the minimum. CoverSheet takes a string, so its "False" is text passed by
        // the run and not a converted bool.
        QTest::newRow("body fat, a range, a fixed axis")
            << fat << woman << QStringList{"BegDate=2026-03-01", "EndDate=2026-03-15",
                                           "DateRange=True",     "LastName=Lee",
                                           "TraineeId=7",        "ShowChart=True",
                                           "GraphType=1",        "MinMaxValues=True",
                                           "MaxValues=200",      "MinValues=10",
                                           "ShowDetails=True",   "TraineeSex=F",
                                           "CoverSheet=False",   "PrintReport=BodyFat Report"};
        // Without a chart, GraphType is still set, to 2 for the empty style, and it comes before
        // ShowChart. MinMaxValues is not set at all, even though a lower bound was typed in.
        Choices measurements = choices(QStringLiteral("Measurements Report"), day);
        measurements.to = day.addDays(-3); // unused with one day
        measurements.target = 1;
        measurements.minText = QStringLiteral("10");
        QTest::newRow("measurements without a chart")
            << measurements << kAnnReader << QStringList{"BegDate=2026-03-01", "DateRange=False",
                                                         "EndDate=2026-03-01", "LastName=Lee",
                                                         "TraineeId=7",        "GraphType=2",
                                                         "ShowChart=False",    "TargetValues=True",
                                                         "ShowDetails=True",   "PrintReport=Measurements Report"};
        Choices reserve = choices(QStringLiteral("Heart Rate Reserve"), day);
        reserve.showChart = 1;
        reserve.showDetails = 0;
        // The automatic axis wins over the two bounds below: MinMaxValues goes out as False, and
        // neither MaxValues nor MinValues is set.
        reserve.autoAxis = 1;
        reserve.minText = QStringLiteral("10");
        reserve.maxText = QStringLiteral("200");
        // This style has no type for this report, so GraphType is absent from the expected calls.
        reserve.chartStyle = QStringLiteral("Regular Bar Graph");
        QTest::newRow("heart rate reserve, automatic axis, unlisted style")
            << reserve << kAnnReader
            << QStringList{"BegDate=2026-03-01", "DateRange=False",   "EndDate=2026-03-01",
                           "LastName=Lee",       "TraineeId=7",       "ShowChart=True",
                           "MinMaxValues=False", "ShowDetails=False", "PrintReport=Heart Rate Reserve"};
    }

    void optionsReachTheReportObject()
    {
        QFETCH(Choices, made);
        QFETCH(Reader, reader);
        QFETCH(QStringList, calls);
        QStringList statuses;
        RecordingReport* object = nullptr;
        QCOMPARE(runFor(made, statuses, object, nullptr, reader), RunResult::Printed);
        QCOMPARE(object->calls, calls);
        QCOMPARE(object->viewersShown, 1);
        // The extra brackets keep the preprocessor from taking the commas in the braces as further
        // macro arguments.
        QCOMPARE(statuses, (QStringList{"Loading.......", "Checking for records........", "Ready....."}));
    }

    // One object serves every run: what a run leaves alone keeps the earlier run's value.
    void laterRunsKeepEarlierOptions()
    {
        // The run is kept here and passed to each runFor call, because runFor would otherwise make
        // a new run, and with it a new object, every time.
        ReportRun run([] { return std::make_unique<RecordingReport>(); });
        QStringList statuses;
        RecordingReport* object = nullptr;
        Choices weights = choices(QStringLiteral("BodyWeight Report"), QDate(2026, 3, 1));
        weights.showChart = 1;
        weights.chartStyle = QStringLiteral("Regular Bar Graph");
        QCOMPARE(runFor(weights, statuses, object, &run), RunResult::Printed);
        QCOMPARE(object->values.value("GraphType"), QString()); // never set: the new object's 0 stands
        weights.chartStyle = QStringLiteral("3D Bar Graph");
        weights.minText = QStringLiteral("100");
        weights.maxText = QStringLiteral("180");
        runFor(weights, statuses, object, &run);
        weights.chartStyle = QStringLiteral("Regular Bar Graph");
        weights.maxText.clear(); // one bound only: automatic, the bounds as they were
        runFor(weights, statuses, object, &run);
        // The 2 comes from the second run's "3D Bar Graph". The third run used a style without a
        // type and so did not touch it.
        QCOMPARE(object->values.value("GraphType"), QStringLiteral("2"));
        QCOMPARE(object->values.value("MinMaxValues"), QStringLiteral("False"));
        QCOMPARE(object->values.value("MaxValues"), QStringLiteral("180"));
        // With both bounds back, this run sets MinMaxValues to True again. Without it the value
        // would still be False from the run before, and the last checks could not show that True
        // survives.
        weights.maxText = QStringLiteral("180");
        runFor(weights, statuses, object, &run);
        weights.showChart = 0;
        // Only the list of calls is emptied, so the filter below sees the last run alone while the
        // values still show what earlier runs left.
        object->calls.clear();
        QCOMPARE(runFor(weights, statuses, object, &run), RunResult::Printed);
        QVERIFY(object->calls.filter("MinMaxValues").isEmpty());
        QCOMPARE(object->values.value("MinMaxValues"), QStringLiteral("True"));
        QCOMPARE(object->values.value("ShowChart"), QStringLiteral("False"));
    }

    void aReportThatFailsToPrintShowsNoViewer()
    {
        // The factory is the only place to make printing fail, since the object does not exist
        // until the run is under way.
        ReportRun run([] {
            auto object = std::make_unique<RecordingReport>();
            object->printable = false;
            return object;
        });
        QStringList statuses;
        RecordingReport* object = nullptr;
        QCOMPARE(runFor(choices(QStringLiteral("Ideal BodyWeight"), QDate(2026, 3, 1)), statuses, object, &run),
                 RunResult::NotPrinted);
        QCOMPARE(object->viewersShown, 0);
        // The closing "Ready....." is given only after a successful print, so the last text is
        // still the one from the search for records.
        QCOMPARE(statuses.constLast(), QStringLiteral("Checking for records........"));
    }

    // The first two cases fix how the mean is rounded to one decimal. 150 and 150.5 average 150.25
    // and give 150.2, while 150.5 and 151 average 150.75 and give 150.8, so a half goes to the
    // even digit. Always rounding up would give 150.3 in the first case, always down 150.7 in the
    // second. Over both days the sum is 602, and a quarter of it is 150.5 exactly.
    void bodyWeightCarriesTheMeanOfTheRun_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        const QDate first(2026, 3, 1);
        QTest::newRow("150.0 and 150.5") << first << QDate()
                                         << QStringList{"7|2026-03-01|07:00:00|150|140|Before breakfast|150.2",
                                                        "7|2026-03-01|19:00:00|150.5|140|After dinner|150.2"};
        QTest::newRow("150.5 and 151.0") << first.addDays(1) << QDate()
                                         << QStringList{"7|2026-03-02|07:00:00|150.5|140||150.8",
                                                        "7|2026-03-02|19:00:00|151|140||150.8"};
        QTest::newRow("both ends of a range")
            << first << first.addDays(1)
            << QStringList{"7|2026-03-01|07:00:00|150|140|Before breakfast|150.5",
                           "7|2026-03-01|19:00:00|150.5|140|After dinner|150.5",
                           "7|2026-03-02|07:00:00|150.5|140||150.5", "7|2026-03-02|19:00:00|151|140||150.5"};
    }

    void bodyWeightCarriesTheMeanOfTheRun()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        // An invalid end date from the data makes choices() build a one-day period. The report
        // name can stay empty because the fill is called directly and no run checks it.
        QVERIFY(WorkFiles::fillBodyWeight(kAnn, periodOf(choices(QString(), from, to))));
        QCOMPARE(tableRows("BodyWeight_Workfile", {"Weight_TrainerId", "Weight_Date", "Weight_Time", "Weight_Pounds",
                                                   "Weight_Target", "Weight_Notes", "Weight_Average"}),
                 rows);
        // The target-only row is neither copied nor deleted.
        QCOMPARE(
            Sql::scalar("SELECT count(*) FROM BodyWeight_Log WHERE Weight_Pounds = 0 AND Weight_TraineeId = 7").toInt(),
            1);
    }

    void bodyFatReadsTheTestsOfTheUsersSex_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QStringList>("men");
        QTest::addColumn<QStringList>("women");
        // A table that still holds just this row was not filled. A run for "M" leaves the women's
        // table like this and the other way round, while "m" or an empty sex leaves both.
        const QStringList stale{"99"};
        QTest::newRow("M") << "M" << QStringList{"7|20.5|08:00:00|0|3 Point A", "7|21.4|18:00:00|0|7 Point C"} << stale;
        QTest::newRow("F") << "F" << stale << QStringList{"7|26|09:00:00|0|Bio Impedance"};
        QTest::newRow("m") << "m" << stale << stale;
        QTest::newRow("none") << "" << stale << stale;
    }

    void bodyFatReadsTheTestsOfTheUsersSex()
    {
        QFETCH(QString, sex);
        QFETCH(QStringList, men);
        QFETCH(QStringList, women);
        QStringList statuses;
        RecordingReport* object = nullptr;
        const RunResult result = runFor(choices(QStringLiteral("BodyFat Report"), QDate(2026, 3, 1)), statuses, object,
                                        nullptr, Reader{kAnn, QStringLiteral("Lee"), sex});
        QCOMPARE(result, sex == "M" || sex == "F" ? RunResult::Printed : RunResult::NoRecords);
        // The stale row of an earlier run shows as its user alone.
        const auto rows = [](const QString& prefix, const QString& table) {
            // The two tables name their columns by a prefix of their own, BodyFatM_ or BodyFatW_,
            // except for BodyFat_Percent, which is the same in both.
            QStringList read = tableRows(
                table, {prefix + "TraineeId", "BodyFat_Percent", prefix + "Time", prefix + "X3", prefix + "Test"});
            return read.replaceInStrings(QStringLiteral("|NULL|NULL|NULL|NULL"), QString());
        };
        QCOMPARE(rows("BodyFatM_", "BodyFat_MWorkfile"), men);
        QCOMPARE(rows("BodyFatW_", "BodyFat_FWorkfile"), women);
        if (result == RunResult::NoRecords) {
            QCOMPARE(statuses.constLast(), QStringLiteral("There are no records to display....."));
        }
    }

    // The targets are repeated on each row, and both end days of the range are included. A
    // measurement that was not taken stays null instead of becoming 0, as LeftQuadricep shows on
    // the first day.
    void measurementsStandBesideTheTargets()
    {
        QCOMPARE(WorkFiles::fillMeasurements(kAnn, {QDate(2026, 3, 1), QDate(2026, 4, 1)}),
                 WorkFiles::MeasurementsFound::Both);
        QCOMPARE(
            tableRows("Measurements_WorkFile", {"Date", "LeftQuadricep", "RightQuadricep", "Waist", "Notes",
                                                "TrainerNum", "UpperArm_Target", "Calf_Target", "Chest_Target"}),
            (QStringList{"2026-03-01|NULL|22|30||NULL|13|15|38", "2026-03-15|22.5|22.5|29.5|Two weeks in|NULL|13|15|38",
                         "2026-04-01|23|23|29||NULL|13|15|38"}));
    }

    void measurementsNameWhatIsMissing_data()
    {
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("status");
        // Bo has measurements on this day but no targets, Ann has targets but no measurements on
        // March 2, and user 3 has neither. Each case has a status of its own in place of the
        // general text about no records.
        QTest::newRow("no targets") << kBo << QDate(2026, 3, 1)
                                    << "Return to the measurements test and enter your target values. ";
        QTest::newRow("no measurements that day")
            << kAnn << QDate(2026, 3, 2) << "Return to the measurements test and enter your measurements. ";
        QTest::newRow("neither") << qint32(3) << QDate(2026, 3, 1)
                                 << "Return to the measurements test and enter target and body measurements. ";
    }

    void measurementsNameWhatIsMissing()
    {
        QFETCH(qint32, user);
        QFETCH(QDate, day);
        QFETCH(QString, status);
        const QByteArray before = Testing::databaseDigest();
        QStringList statuses;
        RecordingReport* object = nullptr;
        Choices made = choices(QStringLiteral("Measurements Report"), day);
        // Showing the targets is switched off, yet missing targets still end the run.
        made.target = 0;
        QCOMPARE(runFor(made, statuses, object, nullptr, Reader{user, QStringLiteral("Lee"), QStringLiteral("M")}),
                 RunResult::NoRecords);
        QCOMPARE(statuses.constLast(), status);
        QCOMPARE(Testing::databaseDigest(), before);
    }

    // Both copies come in the order of their day and time of day.
    void testsComeInTimeOrder_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("rows");
        // The two empty fields in the first row are empty text and not nulls, which would read
        // "NULL".
        QTest::newRow("ideal weight") << "Ideal BodyWeight"
                                      << "Relative_Workfile"
                                      << QStringList{"Weight_TraineeId", "Weight_Time", "Weight_Gender", "Weight_Notes",
                                                     "Percent_Weight"}
                                      << QStringList{"7|11:00:00|||0", "7|13:00:00|1|Afternoon|0"};
        QTest::newRow("heart rate reserve")
            << "Heart Rate Reserve"
            << "HeartRate_Workfile"
            << QStringList{"Heart_TraineeId", "Heart_Time", "Heart_TrainerId", "Lower_Range", "Heart_Notes"}
            << QStringList{"7|11:00:00|0|120|", "7|13:00:00|0|120|After a run"};
    }

    void testsComeInTimeOrder()
    {
        QFETCH(QString, report);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        QStringList statuses;
        RecordingReport* object = nullptr;
        QCOMPARE(runFor(choices(report, QDate(2026, 3, 1)), statuses, object), RunResult::Printed);
        // Read in rowid order, so the 11:00 test has to be inserted before the 13:00 one; sorting
        // only when the report reads the table would not satisfy this.
        QCOMPARE(tableRows(table, columns), rows);
    }

    void cardioRowsCarryTheirTargetsAndRunningMinutes_data()
    {
        QTest::addColumn<qint32>("user");
        QTest::addColumn<int>("method");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows"); // day, time, minutes, counter, lower, upper, notes
        const QDate feb15(2026, 2, 15);
        const QDate jun1(2026, 6, 1);
        // The counter adds up minutes within one day and time: 5, then 5 + 20 = 25, then 25 + 5 =
        // 30. It starts again at 10 for 18:00 on the same day. The limits change along the range,
        // from 120 and 150 in February and March to 130 and 160 from April 15 on.
        QTest::newRow("HRR over the range")
            << kAnn << int(HeartMethod::Reserve) << feb15 << jun1
            << QStringList{"2026-02-15|07:00:00|5|5|120|150|Easy pace",  "2026-02-15|07:00:00|20|25|120|150|Easy pace",
                           "2026-02-15|07:00:00|5|30|120|150|Easy pace", "2026-02-15|18:00:00|10|10|120|150|NULL",
                           "2026-03-01|07:00:00|30|30|120|150|NULL",     "2026-04-15|07:00:00|32|32|130|160|NULL",
                           "2026-06-01|07:00:00|35|35|130|160|NULL"};
        // One day keeps the logged order, so 18:00 comes before 07:00 here, while the range above
        // is sorted by day and time. The counter still runs separately for each time. 108 and 144
        // are 60 and 80 percent of 180.
        QTest::newRow("% Max, one day in the order logged")
            << kAnn << int(HeartMethod::PercentMax) << feb15 << QDate()
            << QStringList{"2026-02-15|18:00:00|10|10|108|144|NULL", "2026-02-15|07:00:00|5|5|108|144|Easy pace",
                           "2026-02-15|07:00:00|20|25|108|144|Easy pace", "2026-02-15|07:00:00|5|30|108|144|Easy pace"};
        // 220 less 35 is 185, and 60 and 80 percent of that are 111 and 148.
        QTest::newRow("% Max at 35") << kBo << int(HeartMethod::PercentMax) << feb15 << QDate()
                                     << QStringList{"2026-02-15|07:00:00|25|25|111|148|Not Ann's"};
        // Without a test to take limits from, the row is still copied, with 0 for both limits, and
        // the build still reports success.
        QTest::newRow("no test") << kBo << int(HeartMethod::Reserve) << feb15 << QDate()
                                 << QStringList{"2026-02-15|07:00:00|25|25|0|0|Not Ann's"};
    }

    void cardioRowsCarryTheirTargetsAndRunningMinutes()
    {
        QFETCH(qint32, user);
        QFETCH(int, method);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        // The method travels through the data table as an int, which needs no metatype
        // declaration, and is turned back into the enum here.
        QVERIFY(BuildCardioWorkFile(user, HeartMethod(method), periodOf(choices(QString(), from, to))));
        QCOMPARE(tableRows("Cardio_Target_WorkFile", {"Cardio_Date", "Cardio_Time", "Cardio_Duration", "Cardio_Counter",
                                                      "Cardio_Lower", "Cardio_Upper", "Cardio_Notes"}),
                 rows);
        // The rows above were compared without their owner, so this count makes sure that neither
        // another user's rows nor the stale one for 99 is left.
        QCOMPARE(Sql::scalar("SELECT count(*) FROM Cardio_Target_WorkFile WHERE Cardio_TraineeID <> ?", {user}).toInt(),
                 0);
    }

    // A run that finds nothing leaves every work table as it was; one that fails half-way, cancelled,
    // does so too.
    void workTablesChangeOnlyByAWholeFill_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("failing");
        const QList<QPair<const char*, const char*>> reports{{"BodyWeight Report", "BodyWeight_Workfile"},
                                                             {"BodyFat Report", "BodyFat_MWorkfile"},
                                                             {"Ideal BodyWeight", "Relative_Workfile"},
                                                             {"Heart Rate Reserve", "HeartRate_Workfile"},
                                                             {"Cardio Target H/R", "Cardio_Target_WorkFile"}};
        for (const auto& [report, table] : reports) {
            // The cardio fixture has several entries on February 15, the other tables theirs on
            // March 1. The failing case needs a day with at least two rows, since only the second
            // insert fails.
            const QDate day = QString(report).startsWith("Cardio") ? QDate(2026, 2, 15) : QDate(2026, 3, 1);
            // Three days earlier, February 12 or February 26, there is nothing to copy.
            QTest::addRow("%s, nothing found", report) << report << table << day.addDays(-3) << false;
            QTest::addRow("%s, failing", report) << report << table << day << true;
        }
        // Measurements has no case for nothing found here, because its status then names what is
        // missing and is checked in measurementsNameWhatIsMissing.
        QTest::newRow("Measurements Report, failing") << "Measurements Report"
                                                      << "Measurements_WorkFile" << QDate(2026, 3, 1) << true;
    }

    void workTablesChangeOnlyByAWholeFill()
    {
        QFETCH(QString, report);
        QFETCH(QString, table);
        QFETCH(QDate, day);
        QFETCH(bool, failing);
        // March 1 alone gives a single measurements row, which would not set off the trigger. A
        // range up to April 1 gives three.
        Choices made = choices(report, day, report.startsWith("Measurements") ? day.addMonths(1) : QDate());
        made.heartMethod = HeartMethod::Reserve;
        // The shared connection's own work table, which the fill writes.
        Sql::ownWorkTable(table);
        if (failing) {
            // The second row of the fill fails.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON %1 WHEN (SELECT count(*) FROM %1) >= 1 "
                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                          .arg(table));
            // Queued ahead because the prompt comes up inside the run. The check further down that
            // no answers are left proves it was really asked for.
            Prompts::queueAnswers({PromptAnswer::Cancel});
        }
        // Taken after the trigger is created, so that the trigger does not count as a change.
        const QByteArray before = Testing::databaseDigest();
        QStringList statuses;
        RecordingReport* object = nullptr;
        const RunResult result = runFor(made, statuses, object);
        QCOMPARE(Testing::databaseDigest(), before);
        QVERIFY(object == nullptr);
        QCOMPARE(Prompts::queuedAnswers(), 0);
        // The cardio build answers for itself; the others end the run in its frame.
        QCOMPARE(result, failing && !report.startsWith("Cardio") ? RunResult::Cancelled : RunResult::NoRecords);
        // A cancelled run gives no closing text, so its last status is the one from before the
        // fill.
        QCOMPARE(statuses.constLast(), result == RunResult::NoRecords
                                           ? QStringLiteral("There are no records to display.....")
                                           : QStringLiteral("Checking for records........"));
    }

    // A fill holds exactly the user's rows: other users' rows, the stale ones included, are gone.
    void aFillHoldsOnlyThisUsersRows_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("table");
        // The column that holds the user's id differs from table to table; in BodyWeight_Workfile
        // it is Weight_TrainerId. Cardio is left out here because its own test already counts rows
        // of other users.
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("rows");
        QTest::newRow("body weight") << "BodyWeight Report"
                                     << "BodyWeight_Workfile"
                                     << "Weight_TrainerId" << 2;
        QTest::newRow("body fat") << "BodyFat Report"
                                  << "BodyFat_MWorkfile"
                                  << "BodyFatM_TraineeId" << 2;
        QTest::newRow("measurements") << "Measurements Report"
                                      << "Measurements_WorkFile"
                                      << "TraineeId" << 1;
        QTest::newRow("ideal weight") << "Ideal BodyWeight"
                                      << "Relative_Workfile"
                                      << "Weight_TraineeId" << 2;
        QTest::newRow("heart rate") << "Heart Rate Reserve"
                                    << "HeartRate_Workfile"
                                    << "Heart_TraineeId" << 2;
    }

    void aFillHoldsOnlyThisUsersRows()
    {
        QFETCH(QString, report);
        QFETCH(QString, table);
        QFETCH(QString, owner);
        QFETCH(int, rows);
        QStringList statuses;
        RecordingReport* object = nullptr;
        QCOMPARE(runFor(choices(report, QDate(2026, 3, 1)), statuses, object), RunResult::Printed);
        // Builds a list of as many "7"s as rows are expected, 7 being Ann's id. The whole table is
        // read, so one leftover row of another user would make the lists differ.
        QCOMPARE(tableRows(table, {owner}), QStringList(rows, QStringLiteral("7")));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestTestingReports)
#include "tst_testingreports.moc"
