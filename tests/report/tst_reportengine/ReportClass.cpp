// The report class: its catalogue of keys and the templates they open, the chart options and styles it
// hands on, and the titles and names it shows.
#include "TestReportEngine.h"

#include "charts/ChartBuilder.h"
#include "clsVantorReports.h"
#include "layout/RenderedReport.h"
#include "viewer/ReportViewerControl.h"
#include "viewer/frmVantorReports.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QAction>
#include <QChart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

namespace {

// A line chart of the probe rows, fixed to the range 0 to 1000.
QJsonObject probeChart(int index = 0)
{
    // Charts stack by index: each is 150 high and starts at 150 times its index, so chart 1 begins
    // at y 150, right where chart 0 ends, and the two never overlap. The scale is fixed here so
    // that a report which changes the range, or leaves it alone, can be told from the printed
    // settings.
    return QJsonObject{{"type", "chart"},
                       {"y", 150 * index},
                       {"width", 300},
                       {"height", 150},
                       {"style", ChartStyle::Line},
                       {"category", "{Probe}"},
                       {"series", QJsonArray{QJsonObject{{"name", "Probe"}, {"value", "{Probe}"}}}},
                       {"automaticScale", false},
                       {"minimum", 0},
                       {"maximum", 1000}};
}

// A chart whose every setting differs from what any chart report sets, so that a setting left
// alone shows.
QJsonObject styledChart(int index, const QString& title)
{
    // Position, size, category, series and the fixed scale come from probeChart(); the list below
    // replaces or adds the rest. The title is a parameter because the tests tell main charts from
    // subreport charts by it.
    QJsonObject chart = probeChart(index);
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, QJsonValue>>{{"style", ChartStyle::Donut3D},
                                                                   {"title", title},
                                                                   {"groupAxisTitle", "g"},
                                                                   {"dataAxisTitle", "d"},
                                                                   {"seriesAxisTitle", "s"},
                                                                   {"secondDataAxisTitle", "s2"},
                                                                   {"minimum", 1},
                                                                   {"maximum", 2},
                                                                   {"fontSize", 11},
                                                                   {"legend", false},
                                                                   {"markerShape", 2},
                                                                   {"lineWidth", 5},
                                                                   {"barGap", 33}}) {
        // insert() overwrites a key that is already there, so "style", "minimum" and "maximum"
        // from probeChart() give way to these values instead of appearing twice.
        chart.insert(name, value);
    }
    return chart;
}

// A chart's settings in one line.
QString describe(const ChartSettings& chart)
{
    // The arguments fill the placeholders from the lowest number up, so their order must follow
    // the numbers and not the order of the struct. The title is left out on purpose of the
    // comparison: styled() sets none, while the charts under test carry "main" or "sub". The
    // letters A to F are the words used in the style rows.
    return QStringLiteral("style=%1 group=%2 data=%3 series=%4 second=%5 A=%6 E=%7 F=%8 B=%9 C=%10 D=%11 font=%12 "
                          "auto=%13 range=%14..%15")
        .arg(chart.style)
        .arg(chart.groupAxisTitle, chart.dataAxisTitle, chart.seriesAxisTitle, chart.secondDataAxisTitle)
        .arg(chart.valueLabels)
        .arg(chart.percentLabels)
        .arg(chart.legend)
        .arg(chart.markerShape)
        .arg(chart.lineWidth)
        .arg(chart.barGap)
        .arg(chart.fontSize)
        .arg(chart.automaticScale)
        .arg(chart.minimum)
        .arg(chart.maximum);
}

// The chart styledChart() makes, after the settings of a style row: the style code, then words
// "A", "E", "F" (flags on), "B1", "C4", "D0" (numbers), "font8", "group=...", "data=...",
// "series=...", "second=..." ("_" for a blank), and "norange" when the range is left alone.
QString styled(const QString& row, bool fixedRange)
{
    // These values have to mirror styledChart() one for one, with the fixed scale it takes from
    // probeChart(). Change one there and it must change here too, or charts that were left alone
    // will no longer match. Value and percent labels are not set in either place, so both sides
    // keep the defaults.
    ChartSettings chart;
    chart.style = ChartStyle::Donut3D;
    chart.groupAxisTitle = QStringLiteral("g");
    chart.dataAxisTitle = QStringLiteral("d");
    chart.seriesAxisTitle = QStringLiteral("s");
    chart.secondDataAxisTitle = QStringLiteral("s2");
    chart.automaticScale = false;
    chart.minimum = 1;
    chart.maximum = 2;
    chart.fontSize = 11;
    chart.legend = false;
    chart.markerShape = 2;
    chart.lineWidth = 5;
    chart.barGap = 33;
    // An empty row means the report does not touch the chart, so the range also stays at 1 to 2,
    // whatever fixedRange says.
    if (row.isEmpty()) {
        return describe(chart);
    }
    // For example "13 B1 data=Pounds" gives style 13, marker shape 1 and data axis title "Pounds";
    // the group, series and second titles stay "g", "s" and "s2". A row of one number, such as
    // "42", changes the style and the range alone.
    const QStringList words = row.split(QLatin1Char(' '));
    chart.style = words.first().toInt();
    bool range = true;
    for (const QString& word : words.mid(1)) {
        // Rows are split at blanks, so a title writes its blanks as underscores:
        // "group=Time_------->_/_min" yields "Time -------> / min", and "Inches_" keeps its
        // trailing blank. The value is everything after the first "=", and is empty for words
        // without one.
        const QString value = word.section(QLatin1Char('='), 1).replace(QLatin1Char('_'), QLatin1Char(' '));
        if (word == QLatin1String("A")) {
            chart.valueLabels = true;
        } else if (word == QLatin1String("E")) {
            chart.percentLabels = true;
        } else if (word == QLatin1String("F")) {
            chart.legend = true;
        } else if (word.startsWith(QLatin1Char('B'))) {
            // The single-letter prefixes are matched with case, so "D0" lands in the bar gap
            // branch while "data=..." falls through to its own branch further down.
            chart.markerShape = word.mid(1).toInt();
        } else if (word.startsWith(QLatin1Char('C'))) {
            chart.lineWidth = word.mid(1).toInt();
        } else if (word.startsWith(QLatin1Char('D'))) {
            chart.barGap = word.mid(1).toInt();
        } else if (word == QLatin1String("font8")) {
            chart.fontSize = 8;
        } else if (word == QLatin1String("norange")) {
            // The range is applied after the loop, so "norange" works wherever it stands in the
            // row.
            range = false;
        } else if (word.startsWith(QLatin1String("group="))) {
            chart.groupAxisTitle = value;
        } else if (word.startsWith(QLatin1String("data="))) {
            chart.dataAxisTitle = value;
        } else if (word.startsWith(QLatin1String("series="))) {
            chart.seriesAxisTitle = value;
        } else if (word.startsWith(QLatin1String("second="))) {
            chart.secondDataAxisTitle = value;
        } else {
            // Ending the run here keeps a mistyped word in a row from being passed over, which
            // would show up later as a puzzling mismatch of settings.
            qFatal("unknown word %s", qPrintable(word));
        }
    }
    if (range) {
        // When the scale is automatic, the limits are expected to keep the template's values: the
        // line then reads auto on with range 1..2. With a fixed range it reads -10..250, the same
        // limits the test hands to setMinValues() and setMaxValues().
        chart.automaticScale = !fixedRange;
        if (fixedRange) {
            chart.minimum = -10;
            chart.maximum = 250;
        }
    }
    return describe(chart);
}

// The options every catalogue row runs with.
void setOptions(clsVantorReports& reports)
{
    // The dates and the trainee id come back in the catalogue rows as "P1=2026-01-05",
    // "P2=2026-02-06" and "P3=42", so a change here needs the same change there.
    reports.setBegDate(QDate(2026, 1, 5));
    reports.setEndDate(QDate(2026, 2, 6));
    reports.setTraineeId(42);
    reports.setShowDetails(true);
    reports.setShowChart(false);
    reports.setTargetValues(true);
    reports.setActivityReport(QStringLiteral("All Activities"));
    // From here to the stretching lines the six switches alternate between true and false, which
    // is the pattern the "WorkOuts" row expects from P1 to P6; two neighbours passed in the wrong
    // order would show.
    reports.setShowStretching(true);
    reports.setShowCardio(false);
    reports.setPreviousWorkOut(true);
    reports.setWorkOutLines(false);
    reports.setCardioSheet(true);
    reports.setStretchingLines(false);
    // The sex decides the body fat template: with "F" the catalogue row expects
    // crBodyFatFemale.rpt, while the style test sets "M" and gets crBodyFat.rpt.
    reports.setTraineeSex(QStringLiteral("F"));
    // Graph type 2 leads to the same style, 3D bars, in all seven chart reports, which lets the
    // catalogue test check them with one expectation.
    reports.setGraphType(2);
    // The "EntryWorkSheets" row expects sections GF1a and GF1c from these twelve numbers and the
    // other ten GF1 sections suppressed. The numbers do not match the letters place by place: the
    // second is 1, yet GF1b stays hidden.
    reports.ShowWorkSheets({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
}

} // namespace

// "types" lists the parameters the template declares and "passed" the texts they print as. "shown"
// and "suppressed" hold section markers in brackets, which are searched for as whole texts in the
// printed report.
void TestReportEngine::catalogueKeysOpenTheirTemplates_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("passed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("suppressed");
    QTest::addColumn<QStringList>("subreports");
    QTest::addColumn<bool>("charted");
    // The reports over a period share these four parameters. On/off values travel as text and
    // print as "True" or "False", hence the type "text" for P4 and for the fifth one some rows
    // append.
    const QStringList period{"date", "date", "integer", "text"};
    const QStringList periodPassed{"P1=2026-01-05", "P2=2026-02-06", "P3=42", "P4=True"};
    // Keys listed here are expected to restyle their chart; a report missing from the list is
    // expected to leave the template's line chart as it was.
    const QStringList chartReports{"BodyWeight",   "BodyFat Report",     "Measurements Report", "ActivityLog",
                                   "Ideal Weight", "Heart Rate Reserve", "Cardio Target H/R"};
    // The key doubles as the row's name, so keys must be unique. The values have to be streamed in
    // the order of the columns above, since the test data table checks their types by position.
    const auto row = [&](const char* key, const char* title, const char* file, const QStringList& types,
                         const QStringList& passed, const QStringList& shown = {}, const QStringList& suppressed = {},
                         const QStringList& subreports = {}) {
        QTest::newRow(key) << key << title << file << types << passed << shown << suppressed << subreports
                           << chartReports.contains(QLatin1String(key));
    };
    row("WorkOuts", "WorkOut Sheet", "crWorkOutSheet.rpt", {"text", "text", "text", "text", "text", "text"},
        {"P1=True", "P2=False", "P3=True", "P4=False", "P5=True", "P6=False"}, {}, {}, kWorkoutSubreports);
    row("EnteredWorkouts", "Completed WorkOut", "crEnteredWorkouts.rpt", {}, {});
    row("Schedule", "WorkOut Schedule", "crWorkOutShedule.rpt", {}, {});
    row("WizardWorkSheets", "Wizard WorkSheet", "crWizardEntry.rpt", {"integer"}, {"P1=42"});
    row("PreviewWorkOut", "Preview WorkOut", "crPreviewWorkOut.rpt", {}, {});
    // This key shares both title and template with "EnteredWorkouts"; the two rows keep either key
    // from drifting to another file.
    row("ResultsWorkSheet", "Completed WorkOut", "crEnteredWorkouts.rpt", {}, {});
    row("BodyWeight", "BodyWeight Report", "crBodyWeight.rpt", period + QStringList{"text"},
        periodPassed + QStringList{"P5=False"});
    // The marker in "shown" and the one in "suppressed" are alternatives of the same header, so
    // the row fails if both print or if the wrong one does.
    row("BodyFat Report", "BodyFat Report", "crBodyFatFemale.rpt", period, periodPassed, {"[RHc]"}, {"[RHd]"});
    row("Measurements Report", "Body Measurements", "crMeasurements.rpt", period + QStringList{"text"},
        periodPassed + QStringList{"P5=False"}, {"[GH3a]"}, {"[GF2a]"});
    row("ActivityLog", "Activity Log", "crActivityLog.rpt", {"text", "text", "text"},
        {"P1=True", "P2=All Activities", "P3=False"}, {}, {"[GF2a]"}, {"subActivityName"});
    row("Ideal Weight", "Relative Weight", "crRelativeBodyWeight.rpt", period, periodPassed, {}, {"[GH1a]", "[GH1b]"});
    row("EntryWorkSheets", "Program WorkSheet", "crTestEntry.rpt", {"integer"}, {"P1=42"}, {"[GF1a]", "[GF1c]"},
        {"[GF1b]", "[GF1d]", "[GF1e]", "[GF1f]", "[GF1g]", "[GF1h]", "[GF1i]", "[GF1j]", "[GF1k]", "[GF1l]"});
    row("Heart Rate Reserve", "Heart Rate Reserve", "crHeartRateReserve.rpt", period, periodPassed, {"[GH1a]"},
        {"[GH1b]"});
    // The title is the same as for "Heart Rate Reserve", so here it is the file name and the
    // parameters that tell the two reports apart.
    row("Cardio Target H/R", "Heart Rate Reserve", "crTargetHeartRange.rpt", {"text", "integer"}, {"P1=True", "P2=42"},
        {}, {"[GH3c]"});
    // setOptions() gives nothing for the first parameter, and the expected text is a bare "P1=".
    // Texts are compared whole, so any value after the equals sign would fail the row.
    row("Parq", "PAR-Q", "crParq.rpt", {"text", "integer"}, {"P1=", "P2=42"});
}

void TestReportEngine::catalogueKeysOpenTheirTemplates()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, file);
    QFETCH(QStringList, types);
    QFETCH(QStringList, passed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, suppressed);
    QFETCH(QStringList, subreports);
    QFETCH(bool, charted);
    QStringList sections;
    // The template gets the suppressed sections as well as the shown ones, so that a missing
    // marker means the report hid the section and not that it was never there. The brackets are
    // cut off for this: "[RHc]" has five characters and mid(1, 3) leaves "RHc".
    for (const QString& section : shown + suppressed) {
        sections << section.mid(1, section.size() - 2);
    }
    // The template has to be on disk before PrintReport() opens it. Its chart starts out as a line
    // chart, a style that graph type 2 does not produce, so a restyled chart can be recognised.
    writeTemplate(file, acceptingTemplate(types, sections, subreports, 99, {probeChart()}));
    clsVantorReports reports;
    setOptions(reports);

    QVERIFY(reports.PrintReport(key));
    frmVantorReports* viewer = frmVantorReports::loaded();
    QVERIFY(viewer);
    QVERIFY(!viewer->isVisible()); // the caller shows it
    QCOMPARE(gstrReportTitle(), title);
    QCOMPARE(reportNameLabel()->text(), title);
    QCOMPARE(QFileInfo(viewer->report()->sourcePath).fileName(), file);
    const QStringList texts = printedTexts(*viewer->report());
    for (const QString& expected : passed + shown) {
        QVERIFY2(texts.contains(expected), qPrintable(expected + QStringLiteral(" in ") + texts.join(' ')));
    }
    for (const QString& absent : suppressed) {
        QVERIFY2(!texts.contains(absent), qPrintable(absent));
    }
    for (const QString& subreport : subreports) {
        QVERIFY(texts.contains(QStringLiteral("[sub:%1]").arg(subreport)));
    }
    // The loop above finds the expected parameters; this count catches extra ones. "Parq", for
    // instance, must print exactly two texts of the form "P1=...", and a template without
    // parameters none.
    QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^P\\d+="))).size(), types.size());
    // The chart reports set their charts' style from the graph type; the others leave them.
    const auto charts = printedCharts(*viewer->report());
    QCOMPARE(charts.size(), 1);
    QCOMPARE(charts.first()->settings.style, charted ? ChartStyle::Bar3D : ChartStyle::Line);
}

void TestReportEngine::chartOptionsShapeTheCharts_data()
{
    QTest::addColumn<int>("graphType");
    QTest::addColumn<bool>("fixedRange");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("seriesType");
    QTest::addColumn<QString>("range");
    // The values are 2, 3, 4 and 5. A scaled line axis is expected to run half a unit past them on
    // both sides, from 1.5 to 5.5, while scaled bars further down stand on zero and run to 6.
    QTest::newRow("line, scaled to the values")
        << 0 << false << ChartStyle::Line << int(QAbstractSeries::SeriesTypeLine) << "1.5..5.5";
    QTest::newRow("3D bars in a fixed range")
        << 2 << true << ChartStyle::Bar3D << int(QAbstractSeries::SeriesTypeBar) << "-10..250";
    // A pie has no vertical axis, so the expected range is empty even though a fixed range is
    // asked for.
    QTest::newRow("3D pie") << 4 << true << ChartStyle::Pie3D << int(QAbstractSeries::SeriesTypePie) << "";
    QTest::newRow("bars with sides, scaled")
        << 7 << false << ChartStyle::Bar3DWithSides << int(QAbstractSeries::SeriesTypeBar) << "0..6";
    // Outside 0 to 7 the whole chart is left alone, the range included: the limits -10 and 250 are
    // set and fixed, and yet the template's 0..1000 must remain.
    QTest::newRow("graph type 8 keeps the template's chart")
        << 8 << true << ChartStyle::Line << int(QAbstractSeries::SeriesTypeLine) << "0..1000";
    QTest::newRow("graph type -1 too") << -1 << false << ChartStyle::Line << int(QAbstractSeries::SeriesTypeLine)
                                       << "0..1000";
}

void TestReportEngine::chartOptionsShapeTheCharts()
{
    // Every chart of the report gets the options: here two, over four weigh-ins.
    QFETCH(int, graphType);
    QFETCH(bool, fixedRange);
    QFETCH(int, style);
    QFETCH(int, seriesType);
    QFETCH(QString, range);
    // The update turns what the table already holds into 2, and the insert adds 3, 4 and 5, which
    // makes the four values behind the expected scaled ranges.
    Sql::exec(QStringLiteral("UPDATE CatalogueProbe SET Probe = 2"));
    Sql::exec(QStringLiteral("INSERT INTO CatalogueProbe VALUES (3), (4), (5)"));
    // The five types are those of the "BodyWeight" catalogue row. Two charts at indexes 0 and 1
    // show that the options reach more than the first one.
    writeTemplate(QStringLiteral("crBodyWeight.rpt"), acceptingTemplate({"date", "date", "integer", "text", "text"}, {},
                                                                        {}, 99, {probeChart(0), probeChart(1)}));
    clsVantorReports reports;
    reports.setGraphType(static_cast<qint16>(graphType));
    // The limits are set in both cases; when this is false they must have no effect, and the axis
    // follows the values or the template.
    reports.setMinMaxValues(fixedRange);
    reports.setMaxValues(250);
    reports.setMinValues(-10);

    QVERIFY(reports.PrintReport(QStringLiteral("BodyWeight")));
    const auto charts = printedCharts(*frmVantorReports::loaded()->report());
    QCOMPARE(charts.size(), 2);
    for (const auto& chart : charts) {
        QCOMPARE(chart->settings.style, style);
        // The settings alone do not show what gets drawn, so the chart is built as for painting.
        // It owns its series and axes, so the pointers taken from it below hold until the end of
        // this pass of the loop.
        const std::unique_ptr<QChart> built = ReportPainter::buildChart(*chart);
        QCOMPARE(int(built->series().constFirst()->type()), seriesType);
        const QList<QAbstractAxis*> axes = built->axes(Qt::Vertical);
        // The list is empty for a pie, and constFirst() must not be called on an empty list.
        // Without a value axis the text compared is a null QString, which Qt treats as equal to
        // the empty string in the data row.
        const auto* values = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.constFirst());
        QCOMPARE(values ? QStringLiteral("%1..%2").arg(values->min()).arg(values->max()) : QString(), range);
    }
}

void TestReportEngine::chartReportsStyleTheirCharts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("rows");
    // Each report's settings for graph types 0 to 7, then for any other graph type.
    const QString time = QStringLiteral("group=Time_------->_/_min");
    // Each list needs nine entries in the notation styled() reads, because the test uses the graph
    // type as the index and 8 for anything else. An empty ninth entry says the chart keeps the
    // template's settings.
    QTest::newRow("BodyWeight") << "BodyWeight" << QStringList{"10 A data=Pounds",
                                                               "13 B1 data=Pounds",
                                                               "3 data=Pounds",
                                                               "42",
                                                               "31",
                                                               "90",
                                                               "70",
                                                               "50 series=Pounds",
                                                               ""};
    QTest::newRow("BodyFat Report") << "BodyFat Report" << QStringList{"10 A data=Percent",
                                                                       "13 B1 data=Percent",
                                                                       "3 data=Percent",
                                                                       "42",
                                                                       "31",
                                                                       "90",
                                                                       "70",
                                                                       "50 series=Percent",
                                                                       ""};
    // This is the one report that also styles its charts for a graph type outside 0 to 7: the last
    // entry is the same as the one for type 2. Its type 3 gives style 0, where most of the others
    // give 42.
    QTest::newRow("Measurements Report") << "Measurements Report"
                                         << QStringList{"10 series=Inches_", "11 B1 series=Inches_ group=Locations",
                                                        "3 series=Inches_",  "0 series=Inches_",
                                                        "31 series=Inches_", "90 series=Inches_",
                                                        "70 series=Inches_", "50 series=Inches_",
                                                        "3 series=Inches_"};
    QTest::newRow("Ideal Weight") << "Ideal Weight"
                                  << QStringList{"10 A data=Weight_\\_lbs",
                                                 "13 B1 data=Weight_\\_lbs",
                                                 "3 data=Weight_\\_lbs",
                                                 "42",
                                                 "31 data=Weight_\\_lbs",
                                                 "90",
                                                 "70",
                                                 "50 series=Weight_\\_lbs",
                                                 ""};
    QTest::newRow("Heart Rate Reserve") << "Heart Rate Reserve"
                                        << QStringList{"10 A data=Beats_Per_Minute",
                                                       "13 B1 data=Beats_Per_Minute",
                                                       "3 data=Beats_Per_Minute",
                                                       "42",
                                                       "31 data=Beats_Per_Minute",
                                                       "90",
                                                       "70",
                                                       "50 data=Beats_Per_Minute",
                                                       ""};
    // For graph type 0 the "norange" entry expects the range to stay fixed at 1..2 whether or not
    // limits are asked for; types 1 to 7 take the range as usual.
    QTest::newRow("Cardio Target H/R") << "Cardio Target H/R"
                                       << QStringList{"10 A data=Beats_Per_Minute font8 norange " + time,
                                                      "13 B1 C4 A data=Beats_Per_Minute font8 " + time,
                                                      "3 data=Beats_Per_Minute D0 font8 " + time,
                                                      "42",
                                                      "31 data=Beats_Per_Minute group=Workout_Entries",
                                                      "90",
                                                      "70",
                                                      "50 data=Beats_Per_Minute D0 font8 " + time,
                                                      ""};
    // Graph type 4 is where percent labels and the legend are switched on, which no other row here
    // does. Type 7 names the second data axis, where the other reports use the series or data
    // axis.
    QTest::newRow("ActivityLog") << "ActivityLog" << QStringList{"4 B1 data=Minutes",
                                                                 "0 B1 data=Minutes",
                                                                 "3 data=Minutes",
                                                                 "30",
                                                                 "31 A E F",
                                                                 "90",
                                                                 "70",
                                                                 "50 second=Minutes",
                                                                 ""};
}

void TestReportEngine::chartReportsStyleTheirCharts()
{
    // Both charts of the main report alike, the subreport's chart untouched, whether the chart
    // is shown or not.
    QFETCH(QString, key);
    QFETCH(QStringList, rows);
    // What the template of a key must offer: its file name, parameter types, named sections and
    // subreports, in the form acceptingTemplate() takes them.
    struct Accepted
    {
        const char* file;
        QStringList types;
        QStringList sections;
        QStringList subreports;
    };
    const QStringList period{"date", "date", "integer", "text"};
    const QHash<QString, Accepted> templates{
        {"BodyWeight", {"crBodyWeight.rpt", period + QStringList{"text"}, {}, {}}},
        {"BodyFat Report", {"crBodyFat.rpt", period, {"RHd"}, {}}},
        {"Measurements Report", {"crMeasurements.rpt", period + QStringList{"text"}, {"GH3a"}, {}}},
        {"Ideal Weight", {"crRelativeBodyWeight.rpt", period, {"GH1a", "GH1b"}, {}}},
        {"Heart Rate Reserve", {"crHeartRateReserve.rpt", period, {"GH1b"}, {}}},
        {"Cardio Target H/R", {"crTargetHeartRange.rpt", {"text", "integer"}, {"GH3c"}, {}}},
        {"ActivityLog", {"crActivityLog.rpt", {"text", "text", "text"}, {}, {"subActivityName"}}},
    };
    // value() returns a copy, and binding it to a const reference keeps that copy alive to the end
    // of the test. A key without an entry would give an empty record, so a new data row needs an
    // entry here as well.
    const Accepted& accepted = templates.value(key);
    // The template text is parsed back into an object so that a chart can be put into the
    // subreport before it is written. Both main charts are titled "main" for sorting later.
    QJsonObject document =
        QJsonDocument::fromJson(acceptingTemplate(accepted.types, accepted.sections, accepted.subreports, 99,
                                                  {styledChart(0, "main"), styledChart(1, "main")}))
            .object();
    if (!accepted.subreports.isEmpty()) {
        // JSON objects and arrays are taken out as copies, so the change has to be put back level
        // by level: the area into the areas, those into the subreport, that into the subreports,
        // and those into the document. Leaving out one step would lose the chart.
        QJsonObject subreports = document.value("subreports").toObject();
        QJsonObject sub = subreports.value(accepted.subreports.first()).toObject();
        QJsonArray areas = sub.value("areas").toArray();
        areas.append(QJsonObject{
            {"kind", "reportFooter"},
            {"sections", QJsonArray{QJsonObject{{"height", 150}, {"objects", QJsonArray{styledChart(0, "sub")}}}}}});
        sub.insert("areas", areas);
        subreports.insert(accepted.subreports.first(), sub);
        document.insert("subreports", subreports);
    }
    writeTemplate(QLatin1String(accepted.file), QJsonDocument(document).toJson());
    // Graph types 0 to 7, two outside them, each with the range fixed and scaled.
    for (int graphType = -1; graphType <= 8; ++graphType) {
        for (bool fixedRange : {false, true}) {
            // Types -1 and 8 both pick entry 8, the one for any other graph type. With ten graph
            // types and two range modes, each key is printed twenty times from the one template
            // written above.
            const QString expected = styled(rows.at(graphType >= 0 && graphType < 8 ? graphType : 8), fixedRange);
            // A fresh object for each pass keeps options of the previous combination from carrying
            // over.
            clsVantorReports reports;
            reports.setTraineeSex(QStringLiteral("M"));
            // The chart switch changes together with the range, so both its states are covered
            // without a third loop. The charts are expected with the same styling either way.
            reports.setShowChart(fixedRange);
            reports.setGraphType(static_cast<qint16>(graphType));
            reports.setMinMaxValues(fixedRange);
            reports.setMaxValues(250);
            reports.setMinValues(-10);

            const QString which = QStringLiteral("graph type %1%2").arg(graphType).arg(fixedRange ? " fixed" : "");
            QVERIFY2(reports.PrintReport(key), qPrintable(which));
            QStringList main;
            QStringList sub;
            // Charts are sorted by the title given in the template; anything not titled "sub"
            // counts as a main chart, so an unexpected one makes the main list too long and fails
            // the comparison.
            for (const auto& chart : printedCharts(*frmVantorReports::loaded()->report())) {
                (chart->settings.title == QLatin1String("sub") ? sub : main) << describe(chart->settings);
            }
            // The list must hold exactly two equal lines, one per main chart. Comparing the lists
            // whole also catches a chart that was dropped.
            QVERIFY2(main == QStringList(2, expected), qPrintable(which + QStringLiteral(":\n") + main.join('\n') +
                                                                  QStringLiteral("\nnot\n") + expected));
            // An empty style row stands for the untouched chart, and its range argument then has
            // no effect. Reports without a subreport must print no chart titled "sub".
            QVERIFY2(sub == (accepted.subreports.isEmpty() ? QStringList() : QStringList{styled(QString(), false)}),
                     qPrintable(which + QStringLiteral(": ") + sub.join('\n')));
        }
    }
}

void TestReportEngine::keyOutsideTheCatalogueKeepsTheTitle()
{
    // Retry asks again; Cancel leaves the earlier title, with nothing opened.
    gstrReportTitle() = QStringLiteral("Earlier");
    clsVantorReports reports;
    // The answers must be queued before ShowReport() asks. The first question takes Retry and
    // leads to a second, which takes Cancel; hence two entries in the log and none left in the
    // queue.
    Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
    QVERIFY(!reports.ShowReport(QStringLiteral("Unknown")));
    QCOMPARE(Prompts::log().size(), 2);
    QCOMPARE(Prompts::queuedAnswers(), 0);
    QCOMPARE(gstrReportTitle(), QStringLiteral("Earlier"));
    QVERIFY(!frmVantorReports::loaded());
}

void TestReportEngine::reportNameShowsTheReportOnScreen()
{
    // Both templates are written up front because the same report object opens them one after the
    // other.
    writeTemplate(QStringLiteral("crWorkOutShedule.rpt"), acceptingTemplate({}, {}, {}));
    writeTemplate(QStringLiteral("crParq.rpt"), acceptingTemplate({"text", "integer"}, {}, {}));
    clsVantorReports reports;
    QVERIFY(reports.ShowReport(QStringLiteral("Schedule")));
    frmVantorReports* viewer = frmVantorReports::loaded();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Reporting Browser"));
    // No trainee is set on the report object here, so the id and the name in the window come from
    // state that was in place before the test.
    QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("lblTraineeId"))->text(), QStringLiteral("7"));
    QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("lblLastName"))->text(), QStringLiteral("O'Neil"));
    QCOMPARE(reportNameLabel()->text(), QStringLiteral("WorkOut Schedule"));
    // ShowReport() brings the window up itself, maximized, unlike PrintReport(), which leaves it
    // hidden for the caller.
    QVERIFY(viewer->isMaximized());

    QVERIFY(reports.ShowReport(QStringLiteral("Parq")));
    QCOMPARE(frmVantorReports::loaded(), viewer); // one window for every report
    QCOMPARE(reportNameLabel()->text(), QStringLiteral("PAR-Q"));
    QCOMPARE(QFileInfo(viewer->report()->sourcePath).fileName(), QStringLiteral("crParq.rpt"));

    // The window is closed through its own menu action. The viewer pointer must not be used after
    // this, since the window is about to go away.
    viewer->findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
    // The check is repeated while events are processed, as the window need not be gone the moment
    // the action returns.
    QTRY_VERIFY(!frmVantorReports::loaded());
}

void TestReportEngine::longestLastNameKeepsClearOfItsBox()
{
    // A last name at the 24 characters its box takes, of wide letters, shows whole with the box's
    // margin after it as before it.
    g().gstrLastName = QStringLiteral("WOLLMANN-MÜHLHAUSEN MWWM");
    // The name is set first because the label is read as soon as the window is fetched. No report
    // is opened; the window alone is enough to measure the box.
    frmVantorReports* viewer = frmVantorReports::instance();
    auto* box = viewer->findChild<QLabel*>(QStringLiteral("lblLastName"));
    QCOMPARE(box->text(), g().gstrLastName);
    const int text = box->fontMetrics().horizontalAdvance(box->text());
    // Half the width of an "x" is the indent QLabel puts before the text of a framed label when
    // none is set, so this is where the name begins.
    const int before = box->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // What is left after the indent and the text must be at least another indent. With a width of
    // 200 and an indent of 4, for example, the name may take up to 192.
    QVERIFY2(box->contentsRect().width() - before - text >= before,
             qPrintable(QStringLiteral("%1 of %2").arg(text).arg(box->contentsRect().width())));
    viewer->close();
    QTRY_VERIFY(!frmVantorReports::loaded());
}
