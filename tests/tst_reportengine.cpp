// The report engine: a template printed over a fixture table, page by page; the report class's
// catalogue of keys; reports that fail to open; and the viewer window.
#include "TestSupport.h"

#include "Report.h"
#include "ReportError.h"
#include "charts/ChartBuilder.h"
#include "clsVantorReports.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"
#include "paint/PdfFile.h"
#include "viewer/ReportViewerControl.h"
#include "viewer/frmVantorReports.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "dialogs/FileChooser.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QMenu>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>

using namespace Korvane;
using namespace Korvane::Reporting;

namespace {

// KORVANE_TEST_FIXTURES has to be a string literal given by the build, because "/reports" is
// joined to it at compile time.
const QString kFixtures = QStringLiteral(KORVANE_TEST_FIXTURES "/reports");

// The text of one page of a PDF file (pages from 1), laid out as printed.
QString pdfPage(const QString& pdf, int page)
{
    // Passing the same number to -f and -l limits pdftotext to one page, and the final "-" sends
    // the text to standard output, where it is read back.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // A failed run comes back as text instead of ending the test here. A check that the page
    // contains something then fails with the tool's own message in view. A check that something is
    // absent would pass on such text, so it needs a positive check of the same page beside it.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every text the report printed, page after page.
QStringList printedTexts(const RenderedReport& report)
{
    // Fields count as texts too: the templates below print their values through "field" objects
    // and the tests look for them in this list. The order is that of the items on the page, so
    // tests can compare whole lists, not just single entries.
    QStringList texts;
    for (const RenderedPage& page : report.pages) {
        for (const PageItem& item : page.items) {
            if (item.kind == PageItem::Text) {
                texts << item.text;
            }
        }
    }
    return texts;
}

// The charts the report printed, page after page.
QVector<std::shared_ptr<const ChartData>> printedCharts(const RenderedReport& report)
{
    // The result shares ownership of the chart data, so it stays valid when the report passed in
    // was a temporary, as in printedCharts(*report.render()).
    QVector<std::shared_ptr<const ChartData>> charts;
    for (const RenderedPage& page : report.pages) {
        for (const PageItem& item : page.items) {
            if (item.kind == PageItem::Chart) {
                charts << item.chart;
            }
        }
    }
    return charts;
}

// What a built chart shows under each category, as "category: value value": the points of its
// lines and bubbles, its bars, its pie's slices. A value that stands under no category is listed
// as "nowhere: value".
QStringList chartedValues(const QChart& chart)
{
    // The categories come from the horizontal axis and fix the order of the result. Without a
    // category axis there, as for a pie, the list stays empty, and a point or bar of such a chart
    // would be listed under "nowhere".
    QStringList categories;
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    if (auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first())) {
        categories = axis->categories();
    }
    QVector<QStringList> values(categories.size());
    QStringList nowhere;
    // A value belongs to a category only when its position is exactly that category's index. With
    // three categories, position 2 goes to the third; 3 is past the end, and 0.5 rounds to 1,
    // which differs from 0.5, so both end up under "nowhere". A point shifted between two
    // categories therefore cannot pass for a correct one.
    const auto place = [&](double position, double value) {
        const int at = qRound(position);
        (at == position && at >= 0 && at < categories.size() ? values[at] : nowhere) << QString::number(value);
    };
    QStringList slices;
    for (QAbstractSeries* series : chart.series()) {
        // QXYSeries is the base of Qt's line and scatter series, so one branch reads both kinds.
        // The x of a point is the position that place() compares with the category indexes.
        if (auto* xy = qobject_cast<QXYSeries*>(series)) {
            for (const QPointF& point : xy->points()) {
                place(point.x(), point.y());
            }
        } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            // A bar has no x of its own: its index within its set is its category. Several sets
            // add their values to the same categories, in the order of the sets.
            for (const QBarSet* set : bars->barSets()) {
                for (int i = 0; i < set->count(); ++i) {
                    place(i, set->at(i));
                }
            }
        } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            // Each slice under the name its legend entry gives it.
            const QList<QLegendMarker*> markers = chart.legend()->markers(pie);
            // Slices and legend markers are paired by index, which relies on the legend holding a
            // marker for each slice, in slice order.
            for (int i = 0; i < pie->slices().size(); ++i) {
                slices << markers.value(i)->label() + QStringLiteral(": ") +
                              QString::number(pie->slices().at(i)->value());
            }
        }
    }
    QStringList shown;
    // Values under one category are joined with blanks in the order they were charted, so two rows
    // of 111 and 222 on one day read "<day>: 111 222". A category without a value still appears,
    // with nothing after the colon, so a dropped value shows up in a comparison.
    for (int i = 0; i < categories.size(); ++i) {
        shown << categories.at(i) + QStringLiteral(": ") + values.at(i).join(QLatin1Char(' '));
    }
    if (!nowhere.isEmpty()) {
        shown << QStringLiteral("nowhere: ") + nowhere.join(QLatin1Char(' '));
    }
    return shown + slices;
}

// A JSON document written with ' for ".
QByteArray json(const char* text)
{
    // Every apostrophe is replaced, those inside texts included, so a document written this way
    // cannot contain an apostrophe of its own. {'areas': []} becomes {"areas": []}.
    return QByteArray(text).replace('\'', '"');
}

// Makes missing folders on the way and replaces a file that is already there. QVERIFY returns from
// this function only: when the file cannot be opened the test is marked as failed, but the caller
// carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A fixed text in the form the template parser reads. The height of 14 is also the step by which
// the templates below stack their lines.
QJsonObject text(const QString& shown, double y = 0)
{
    return QJsonObject{{"type", "text"}, {"y", y}, {"width", 300}, {"height", 14}, {"text", shown}};
}

// The section "GH3c" prints "[GH3c]". The tests look for the bracketed name to tell whether a
// section was shown or suppressed.
QJsonObject sectionPrintingItsName(const QString& name)
{
    return QJsonObject{{"name", name}, {"height", 14}, {"objects", QJsonArray{text(QLatin1Char('[') + name + ']')}}};
}

// A template that takes what a report key passes to it: typed parameter fields, printed in the
// report header as "P1=value"; sections (named as areas' sections are: "GH3c" is the third section
// of group 3's header) and the eighth area's section GF2a, each printing its name in brackets;
// subreports printing their names; the charts in the report footer. It reads the one-row table
// CatalogueProbe. Only the first areaLimit areas are kept.
QByteArray acceptingTemplate(const QStringList& parameterTypes, const QStringList& sections,
                             const QStringList& subreports, int areaLimit = 99, const QJsonArray& charts = {})
{
    QJsonArray parameters;
    QJsonArray shownParameters;
    // Parameter fields are numbered from 1 by their place in the list, and formulas refer to them
    // by that number, as {?1}. The generated names P1, P2 and so on follow the same numbers.
    for (int i = 0; i < parameterTypes.size(); ++i) {
        parameters.append(QJsonObject{{"name", QStringLiteral("P%1").arg(i + 1)}, {"type", parameterTypes.at(i)}});
        // A date is printed through an explicit format, so the expected text, such as
        // "P1=2026-01-05", does not depend on the locale's way of writing dates.
        const QString value = parameterTypes.at(i) == QLatin1String("date")
                                  ? QStringLiteral("text({?%1}, \"yyyy-MM-dd\")").arg(i + 1)
                                  : QStringLiteral("{?%1}").arg(i + 1);
        // For a first parameter of type date the finished formula is "P1=" & text({?1},
        // "yyyy-MM-dd"). Each line is placed 14 below the one before it.
        shownParameters.append(QJsonObject{{"type", "field"},
                                           {"y", 14 * i},
                                           {"width", 300},
                                           {"height", 14},
                                           {"value", QStringLiteral("\"P%1=\" & %2").arg(i + 1).arg(value)}});
    }
    // The next three lists run in parallel: one index gives an area's short name, its kind and its
    // group number. Their order also sets the area numbers, counted from 1, so GF2 is area 8.
    // Inserting or moving an entry in one list means changing the other two and the tests that
    // rely on the numbers.
    const QStringList areaNames{"RH", "PH", "GH1", "GH2", "GH3", "D", "GF3", "GF2", "GF1", "RF", "PF"};
    const QStringList kinds{"reportHeader", "pageHeader",  "groupHeader", "groupHeader",  "groupHeader", "details",
                            "groupFooter",  "groupFooter", "groupFooter", "reportFooter", "pageFooter"};
    const QList<int> groups{0, 0, 1, 2, 3, 0, 3, 2, 1, 0, 0};
    QJsonArray areas;
    for (int a = 0; a < std::min<int>(areaLimit, static_cast<int>(areaNames.size())); ++a) {
        const QString& areaName = areaNames.at(a);
        QJsonArray areaSections;
        // The index of the last section this area gets, or -1 for none. RH and GF2 start at 0
        // because they have a section "a" whatever the caller names: RHa carries the parameter
        // lines, and GF2a is there for the reports that suppress it.
        int last = areaName == QLatin1String("RH") || areaName == QLatin1String("GF2") ? 0 : -1;
        // The last letter of a section's name is its place in the area, the rest is the area's
        // name. "GH3c" belongs to GH3 and 'c' - 'a' is 2, so the loop below makes GH3a, GH3b and
        // GH3c. Naming the last section thus brings those before it, which keeps the letters and
        // positions in step.
        for (const QString& section : sections) {
            if (section.chopped(1) == areaName) {
                last = std::max(last, section.back().unicode() - 'a');
            }
        }
        for (int s = 0; s <= last; ++s) {
            const QString name = areaName + QChar('a' + s);
            // RHa holds the parameter lines, not its own name, so "[RHa]" is never printed. Its
            // height grows with the number of parameters, 14 for each and 2 to spare.
            areaSections.append(name == QLatin1String("RHa") ? QJsonObject{{"name", name},
                                                                           {"height", 14 * parameterTypes.size() + 2},
                                                                           {"objects", shownParameters}}
                                                             : sectionPrintingItsName(name));
        }
        // The report footer gets two more sections after any named ones: the subreports, 16 apart,
        // and the charts, 150 apart. The 150 has to agree with the y and height that probeChart()
        // gives a chart.
        if (areaName == QLatin1String("RF")) {
            QJsonArray objects;
            for (int s = 0; s < subreports.size(); ++s) {
                objects.append(QJsonObject{
                    {"type", "subreport"}, {"y", 16 * s}, {"width", 300}, {"height", 14}, {"name", subreports.at(s)}});
            }
            areaSections.append(QJsonObject{{"height", 16 * subreports.size()}, {"objects", objects}});
            areaSections.append(QJsonObject{{"height", 150 * charts.size()}, {"objects", charts}});
        }
        QJsonObject area{{"kind", kinds.at(a)}, {"sections", areaSections}};
        // Only group headers and footers carry a group number; 0 in the list marks the other
        // areas, for which the setting is left out.
        if (groups.at(a) > 0) {
            area.insert("group", groups.at(a));
        }
        areas.append(area);
    }
    QJsonObject subs;
    // Each subreport reads the one-row table CatalogueProbe in a details area, so its name is
    // printed once per subreport printed. The row matters: a subreport without rows prints
    // nothing, as aSubreportOfNoRowsPrintsNothing() shows.
    for (const QString& name : subreports) {
        subs.insert(
            name, QJsonObject{
                      {"table", QJsonObject{{"name", "CatalogueProbe"}}},
                      {"areas",
                       QJsonArray{QJsonObject{
                           {"kind", "details"},
                           {"sections", QJsonArray{QJsonObject{
                                            {"height", 14}, {"objects", QJsonArray{text("[sub:" + name + "]")}}}}}}}}});
    }
    // Three groups on the same column are declared because the area lists above have headers and
    // footers for groups 1 to 3. With the single row that init() inserts, each of these areas is
    // printed once.
    const QJsonObject report{{"parameters", parameters},
                             {"table", QJsonObject{{"name", "CatalogueProbe"}}},
                             {"groups", QJsonArray{"Probe", "Probe", "Probe"}},
                             {"areas", areas},
                             {"subreports", subs}};
    return QJsonDocument(report).toJson();
}

// A line chart of the probe rows, fixed to the range 0 to 1000.
QJsonObject probeChart(int index = 0)
{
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
    // insert() replaces the style and the limits that probeChart() set and adds the rest; the
    // scale stays fixed because automaticScale is kept as false. styled() starts from the same
    // values, so the two functions have to be changed together.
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
        chart.insert(name, value);
    }
    return chart;
}

// A chart's settings in one line.
QString describe(const ChartSettings& chart)
{
    // Both the expected and the printed settings go through this function, so one string
    // comparison covers each setting listed. The title is left out: it tells the main report's
    // charts from the subreport's. Each arg() call fills the lowest marks still open, so the calls
    // must stay in the order of the numbers.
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
    // The starting point repeats what styledChart() writes into the template. valueLabels and
    // percentLabels are left at their ChartSettings defaults, as styledChart() does not mention
    // them either. The values are then overwritten by the words of the row.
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
    // An empty row stands for a graph type that changes nothing, so even the range stays at 1 to
    // 2, whatever fixedRange says.
    if (row.isEmpty()) {
        return describe(chart);
    }
    // Words are parted by blanks, which is why a blank inside a title has to be written as "_".
    // The first word must be the style code, as a number.
    const QStringList words = row.split(QLatin1Char(' '));
    chart.style = words.first().toInt();
    bool range = true;
    for (const QString& word : words.mid(1)) {
        // Everything after the first "=" is the title, with its blanks put back:
        // "group=Time_------->_/_min" gives "Time -------> / min". For a word without "=" the
        // value is empty and is not used.
        const QString value = word.section(QLatin1Char('='), 1).replace(QLatin1Char('_'), QLatin1Char(' '));
        if (word == QLatin1String("A")) {
            chart.valueLabels = true;
        } else if (word == QLatin1String("E")) {
            chart.percentLabels = true;
        } else if (word == QLatin1String("F")) {
            chart.legend = true;
        } else if (word.startsWith(QLatin1Char('B'))) {
            // The prefixes B, C and D are matched by capital letter, so "data=" cannot be mistaken
            // for a bar gap. "B1" sets the marker shape to 1 in place of the 2 it started with.
            chart.markerShape = word.mid(1).toInt();
        } else if (word.startsWith(QLatin1Char('C'))) {
            chart.lineWidth = word.mid(1).toInt();
        } else if (word.startsWith(QLatin1Char('D'))) {
            chart.barGap = word.mid(1).toInt();
        } else if (word == QLatin1String("font8")) {
            chart.fontSize = 8;
        } else if (word == QLatin1String("norange")) {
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
            // A misspelt word in the table stops the program at once; skipped, it would leave an
            // expectation that is wrong without a hint why.
            qFatal("unknown word %s", qPrintable(word));
        }
    }
    // The limits match what chartReportsStyleTheirCharts() passes to the report, -10 and 250. For
    // the row "3 data=Pounds" the line ends in auto=0 range=-10..250 when fixed. When scaled,
    // automaticScale is turned on and the limits keep the template's 1..2. With "norange" both
    // stay as in the template: not automatic, 1..2.
    if (range) {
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
    // These values return in the expected lists of catalogueKeysOpenTheirTemplates(): the dates as
    // P1=2026-01-05 and P2=2026-02-06, the trainee as 42, the activity as "All Activities". Any
    // change here has to be carried over to that table.
    reports.setBegDate(QDate(2026, 1, 5));
    reports.setEndDate(QDate(2026, 2, 6));
    reports.setTraineeId(42);
    reports.setShowDetails(true);
    reports.setShowChart(false);
    reports.setTargetValues(true);
    reports.setActivityReport(QStringLiteral("All Activities"));
    // The six flags for the workout sheet alternate between true and false, so a value passed in
    // its neighbour's place shows in the printed parameters. The WorkOuts row expects P1 to P6 to
    // alternate in the same way.
    reports.setShowStretching(true);
    reports.setShowCardio(false);
    reports.setPreviousWorkOut(true);
    reports.setWorkOutLines(false);
    reports.setCardioSheet(true);
    reports.setStretchingLines(false);
    // "F" makes the body fat report open crBodyFatFemale.rpt; the tests that use "M" find
    // crBodyFat.rpt in its place.
    reports.setTraineeSex(QStringLiteral("F"));
    // Graph type 2 gives the chart reports the style Bar3D, which differs from the Line of
    // probeChart(), so a chart that was styled can be told from one left alone.
    reports.setGraphType(2);
    // Twelve numbers are passed. Under these options the EntryWorkSheets row expects GF1a and GF1c
    // to be printed and the other ten sections up to GF1l to be suppressed.
    reports.ShowWorkSheets({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
}

// A template for the WorkOuts report must contain these subreports under exactly these names. The
// order matters to one test, which takes the first five to make a template that lacks "FlexLines".
const QStringList kWorkoutSubreports{"subPreviousStretch", "subPreviousWeights", "subPreviewCardio",
                                     "crLines.sub",        "CardioLines",        "FlexLines"};

// Needs a loaded viewer, as loaded() gives null without one; callers open or check the viewer
// first.
QLabel* reportNameLabel()
{
    return frmVantorReports::loaded()->findChild<QLabel*>(QStringLiteral("lblReport"));
}

} // namespace

// Each test runs between init() and cleanup(), with its own folder, database and reports folder,
// so tests can add tables and templates freely. Tests that share a template differ only in what
// they do with it. Those with a _data() twin run once for each row of that table, and init() and
// cleanup() run around each row.
class TestReportEngine : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup(). It supplies the database that Sql::exec()
    // works on in these tests and the folder that path() resolves names against.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // init() gives the same folder to the application as gstrReportsLoc, so what writeTemplate()
    // puts here is what clsVantorReports finds.
    QString reportsFolder() const { return m_sandbox->path(QStringLiteral("Reports")); }

    void writeTemplate(const QString& fileName, const QByteArray& document)
    {
        writeFile(QDir(reportsFolder()).filePath(fileName), document);
    }

    // The fixture report, ready to print: both tables located and all four parameters set. Tests
    // then change single settings before rendering. Left as it is, the report comes to 4 pages;
    // with the report header suppressed it is 3.
    std::unique_ptr<Report> openWeights()
    {
        auto report = Report::open(kFixtures + QStringLiteral("/weights.rpt"));
        // Tables are counted from 1 within the report or subreport they belong to. The subreport
        // has a table of its own, so locating the main report's table does not cover it.
        report->locateTable(1, m_sandbox->databasePath());
        report->openSubreport(QStringLiteral("subNotes")).locateTable(1, m_sandbox->databasePath());
        // Parameter 1 picks the trainee: 7 has the rows of both programs, 8 a single row.
        // Parameter 3 is a flag passed as text; "True" makes the detail note lines print.
        // Parameter 4 is a date field and refuses a text, even one that looks like a date.
        report->setParameter(1, 7);
        report->setParameter(2, QStringLiteral("Ann O'Neil"));
        report->setParameter(3, QStringLiteral("False"));
        report->setParameter(4, QDate(2026, 1, 1));
        return report;
    }

private slots:
    // Set once for the whole run. The locale is fixed so that formatted numbers and dates do not
    // vary with the machine. With the viewer form installed, the tests that call PrintReport() or
    // ShowReport() find their window through frmVantorReports::loaded().
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        frmVantorReports::installAsReportViewer();
    }

    void init()
    {
        // The sandbox has to come first: reportsFolder(), the fixture script and the SQL below all
        // work inside it.
        m_sandbox = std::make_unique<Testing::Sandbox>();
        g().gstrReportsLoc = reportsFolder();
        // The viewer shows these two globals in lblTraineeId and lblLastName, and
        // reportNameShowsTheReportOnScreen() expects exactly "7" and "O'Neil".
        g().glngTrainerId = 7;
        g().gstrLastName = QStringLiteral("O'Neil");
        // The clock is held still because the fixture report prints the current date; the tests
        // expect 5 March 2026 on its first page.
        Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        // The script fills the tables behind weights.rpt, among them FixtureWeights with 62 rows.
        QVERIFY(Testing::runFixtureScript(QStringLiteral("reports/weights.sql"), m_sandbox->db()));
        // One row is enough to make the details and the group areas of the generated templates
        // print once. Tests that need more rows add them on their own.
        Sql::exec(QStringLiteral("CREATE TABLE CatalogueProbe (Probe INTEGER)"));
        Sql::exec(QStringLiteral("INSERT INTO CatalogueProbe VALUES (1)"));
        // The title is global and outlives a test, so it is emptied here; otherwise a title left
        // by an earlier test could satisfy a later comparison.
        gstrReportTitle().clear();
    }

    void cleanup()
    {
        // The viewer goes before the sandbox: if a check ended the test early, the viewer may
        // still hold pages to be laid out from the sandbox's database. Deleting is harmless when
        // no viewer is loaded, as delete accepts null.
        delete frmVantorReports::loaded();
        Testing::closeLeftoverWindows();
        // The choosers set by the tests hold references to their local file names, which no longer
        // exist here. For the same reason the refusal of prompts is put back below, replacing a
        // backend that refers to a test's local counter.
        ReportViewerControl::setPrinterChooser({});
        Testing::refuseUnexpectedPrompts();
        m_sandbox.reset();
    }

    void printsTheFixtureReportPageByPage()
    {
        auto report = openWeights();
        // The suppressed header would fill a page by itself: the same report with its header shown
        // has 4 pages, here 3.
        report->setAreaSuppressed(2, true); // the report header
        // The returned objects act on the charts inside the report, so what is set on them here
        // appears on the third page. It has to be set before render(), which draws from the
        // settings as they stand at that moment.
        std::vector<ReportChart> charts = report->charts();
        QCOMPARE(charts.size(), std::size_t(1));
        charts.front().setStyle(ChartStyle::Bar3DWithSides);
        charts.front().setDataAxisTitle(QStringLiteral("Pounds lifted"));
        charts.front().setSeriesAxisTitle(QStringLiteral("Both programs"));
        charts.front().setDataAxisMaximum(250);
        charts.front().setDataAxisMinimum(0);
        // With automatic scaling off, the axis keeps the limits set above, and its maximum can be
        // looked for as "250" on the page.
        charts.front().setAutomaticScale(false);
        const QString pdf = m_sandbox->path(QStringLiteral("weights.pdf"));
        // The pages are checked through a PDF read back by pdftotext, so this test covers the
        // painting as well as the layout; other tests look at the laid out items alone.
        const auto printed = report->render();
        QCOMPARE(printed->pages.size(), 3);
        ReportPainter::writePdf(*printed, pdf);

        const QString date = SystemFormats::shortDate(QDate(2026, 3, 5));
        // The blank after "Row 1 " keeps "Row 10" or "Row 12" from passing as the first row. The
        // kilograms are worked out from the pounds: 51.0 times 0.4536 is 23.1, and on the next
        // page 120.0 gives 54.4.
        const QString first = pdfPage(pdf, 1);
        for (const char* expected :
             {"Weights Log", "For Ann O'Neil", "Program: Cardio Base", "Row 1 ", "2026-01-02", "51.0", "23.1 kg",
              "Row 30", "Total pounds: 1965", "Note: Warm up well", "Page 1 of 3"}) {
            QVERIFY2(first.contains(expected), qPrintable(expected + QStringLiteral("\n") + first));
        }
        QVERIFY(first.contains(date));
        const QString second = pdfPage(pdf, 2);
        for (const char* expected : {"For Ann O'Neil", "Program: Strength", "Press 20", "120.0", "54.4 kg",
                                     "Total pounds: 3465", "Note: Rest two minutes", "Page 2 of 3"}) {
            QVERIFY2(second.contains(expected), qPrintable(expected + QStringLiteral("\n") + second));
        }
        // The second program starts on a page of its own, so nothing of the first program may
        // appear here, while the line with the trainee's name is repeated.
        QVERIFY(!second.contains(QStringLiteral("Cardio Base")));
        const QString third = pdfPage(pdf, 3);
        for (const char* expected : {"Pounds by day", "Pounds lifted", "250", "Page 3 of 3"}) {
            QVERIFY2(third.contains(expected), qPrintable(expected + QStringLiteral("\n") + third));
        }
        const QString all = first + second + third;
        // These texts belong to parts that must stay out, such as "Training record" of the
        // suppressed report header and the detail notes switched off by parameter 3. The check
        // means something because the three pages were shown above to hold their expected texts,
        // so none of them is a pdftotext failure.
        for (const char* absent :
             {"Training record", "Detail note line", "Too early", "Not Ann", "999", "Not printed", "Program: Yoga"}) {
            QVERIFY2(!all.contains(absent), qPrintable(absent));
        }
    }

    void shownSectionsAndBoundValues()
    {
        // A section shown again by name, and a parameter that looks like SQL, bound as a value.
        auto report = openWeights();
        // The value has a quote, a semicolon and a statement in it. It must come out on the page
        // letter for letter, and the row count below shows that the table is still there with its
        // 62 rows.
        report->setParameter(2, QStringLiteral("x'); DROP TABLE FixtureWeights; --"));
        report->setParameter(3, QStringLiteral("True"));
        // Sections and areas can be addressed by name as well as by number. GH1a holds the
        // "Program: " line, so with it suppressed the program name must be gone although the
        // group's rows are printed.
        report->setSectionSuppressed(QStringLiteral("GH1a"), true);
        report->setAreaSuppressed(QStringLiteral("RH"), true);
        const QStringList texts = printedTexts(*report->render());
        // One note line for each printed row: 60 of the table's 62 rows pass the report's
        // conditions. The other trainee's row is one of those left out.
        QCOMPARE(texts.count(QStringLiteral("Detail note line")), 60);
        QVERIFY(texts.contains(QStringLiteral("For x'); DROP TABLE FixtureWeights; --")));
        QVERIFY(!texts.contains(QStringLiteral("Program: Strength")));
        QVERIFY(!texts.contains(QStringLiteral("Training record of the household")));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM FixtureWeights")).toInt(), 62);

        // The same report is changed and rendered a second time. Each render() works from the
        // current settings and parameters, so the section is back and the rows are read again for
        // trainee 8.
        report->setSectionSuppressed(QStringLiteral("GH1a"), false);
        report->setParameter(1, 8); // only the other trainee's row
        QCOMPARE(printedTexts(*report->render()).filter(QStringLiteral("Program: ")),
                 QStringList{QStringLiteral("Program: Strength")});
    }

    void formulas_data()
    {
        // Each formula is worked out in the footer of a group with two rows, 51 and 102 pounds,
        // both on 2026-02-02. A plain column there has the value of the group's last row, so
        // {Pounds} is 102, while the sums cover both rows.
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("shown");
        // 102 * 2 + 1 is 205; the first row would have given 103.
        QTest::newRow("arithmetic on the group's last row") << "{Pounds} * 2 + 1"
                                                            << "205";
        // The result is a missing value, which prints as an empty text and raises no error.
        QTest::newRow("division by zero gives nothing") << "{Pounds} / 0"
                                                        << "";
        // As a binary double 2.675 lies slightly below its decimal value, so plain rounding would
        // give 2.67; the formula has to round by the decimal digits. Halves go away from zero,
        // which takes -2.5 to -3.
        QTest::newRow("rounding half up") << "round(2.675, 2) & \"/\" & round(-2.5)"
                                          << "2.68/-3";
        // Missing_Value is NULL in both rows and joins as an empty text. Inside single quotes, two
        // quotes in a row stand for one.
        QTest::newRow("text joins, missing is empty") << "\"a\" & {Missing_Value} & 'b''c'"
                                                      << "ab'c";
        // Parameter 2 is a text field holding "False". if() has to read that text as a flag; taken
        // as true merely for not being empty, it would print "shown".
        QTest::newRow("if on a parameter flag") << "if({?2}, \"shown\", \"hidden\")"
                                                << "hidden";
        // The column is stored as text while parameter 1 is a date, 2026-02-01. The comparison is
        // made between dates, and the comparisons bind tighter than "and".
        QTest::newRow("dates compare as dates") << "{Day} > {?1} and date(\"2026-02-02\") = {Day}"
                                                << "True";
        QTest::newRow("date format") << "text({Day}, \"d MMM yyyy\")"
                                     << "2 Feb 2026";
        // 102 / 3 is exactly 34, and the second argument still forces two decimals.
        QTest::newRow("decimals") << "text({Pounds} / 3, 2)"
                                  << "34.00";
        // The "entered" format prints as many decimals as the number needs: none for 102, two for
        // 97.25, three for 2.125, with no trailing zeros.
        QTest::newRow("numbers as entered")
            << "text({Pounds}, \"entered\") & \" \" & text(97.25, \"entered\") & \" \" & "
               "text(14.5, \"entered\") & \" \" & text(2.125, \"entered\")"
            << "102 97.25 14.5 2.125";
        // 51 + 102 is 153 over 2 rows. In the next row the average is 153 / 2 = 76.5 and the
        // smallest value 51.
        QTest::newRow("group sums") << "sum({Pounds}) & \" \" & count() & \" \" & maximum({Day})"
                                    << "153 2 2026-02-02";
        QTest::newRow("average and minimum") << "average({Pounds}) & \" \" & minimum({Pounds})"
                                             << "76.5 51";
        // Multiplication comes first, then addition, comparison, "not" and "or": 1 + 6 is 7, the
        // comparison is true, "not" makes it false, and "or false" leaves it so.
        QTest::newRow("precedence and not") << "not 1 + 2 * 3 = 7 or false"
                                            << "False";
    }

    void formulas()
    {
        QFETCH(QString, formula);
        QFETCH(QString, shown);
        // The formula is the value of the only object in the template, so the report prints
        // exactly one text: its result.
        QJsonObject field{{"type", "field"}, {"width", 300}, {"height", 14}, {"value", formula}};
        const QJsonObject document{
            {"parameters", QJsonArray{QJsonObject{{"name", "From"}, {"type", "date"}},
                                      QJsonObject{{"name", "Flag"}, {"type", "text"}}}},
            {"table", QJsonObject{{"name", "Formula_Rows"}, {"orderBy", QJsonArray{"Day"}}}},
            {"groups", QJsonArray{"Day"}},
            {"areas", QJsonArray{QJsonObject{
                          {"kind", "groupFooter"},
                          {"group", 1},
                          {"sections", QJsonArray{QJsonObject{{"height", 14}, {"objects", QJsonArray{field}}}}}}}}};
        Sql::exec(QStringLiteral("CREATE TABLE Formula_Rows (Day TEXT, Pounds INTEGER, Missing_Value TEXT)"));
        Sql::exec(
            QStringLiteral("INSERT INTO Formula_Rows VALUES ('2026-02-02', 51, NULL), ('2026-02-02', 102, NULL)"));
        // The template is parsed from memory; the second argument is the name by which error
        // messages refer to it. No table is located, so the report reads the application's own
        // database, where the table was made just above.
        Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("formula")));
        report.setParameter(1, QDate(2026, 2, 1));
        report.setParameter(2, QStringLiteral("False"));
        const QStringList texts = printedTexts(*report.render());
        // The whole list is compared, which also holds for an empty result: the field still prints
        // an item, with an empty text, and the list is one empty string, not empty.
        QCOMPARE(texts, QStringList{shown});
    }

    void aSubreportOfNoRowsPrintsNothing_data()
    {
        QTest::addColumn<QString>("program"); // the one the subreport links to
        QTest::addColumn<QStringList>("printed");
        // The subreport sorts by Exercise, so Lunge comes before Squat although it is stored after
        // it.
        QTest::newRow("rows: title, headings, rows and the closing line")
            << "Strength" << QStringList{"Before", "Last Time", "Exercise", "Lunge", "Squat", "End of list", "After"};
        QTest::newRow("no rows: nothing of it") << "Stretching" << QStringList{"Before", "After"};
    }

    // A subreport whose rows are none prints neither its title and column headings nor its footer:
    // no heading stands alone over nothing.
    void aSubreportOfNoRowsPrintsNothing()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, printed);
        // This lambda hides the free function text() within the test; each object here stands at
        // the top of a section of its own.
        const auto text = [](const QString& words) {
            return QJsonObject{{"type", "text"}, {"width", 300}, {"height", 14}, {"text", words}};
        };
        const auto section = [](const QJsonObject& object) {
            return QJsonObject{{"height", 14}, {"objects", QJsonArray{object}}};
        };
        const auto area = [](const char* kind, const QJsonArray& sections) {
            return QJsonObject{{"kind", kind}, {"sections", sections}};
        };
        // The subreport has the parts that could be left standing without rows: two header
        // sections and a footer. Its own table and order are independent of the sheet around it.
        const QJsonObject sub{
            {"table", QJsonObject{{"name", "Last_Workout"}, {"orderBy", QJsonArray{"Exercise"}}}},
            {"areas",
             QJsonArray{
                 area("reportHeader", QJsonArray{section(text("Last Time")), section(text("Exercise"))}),
                 area("details", QJsonArray{section(QJsonObject{
                                     {"type", "field"}, {"width", 300}, {"height", 14}, {"value", "{Exercise}"}})}),
                 area("reportFooter", QJsonArray{section(text("End of list"))})}}};
        // The link ties the subreport's column Program to the value that column has in the current
        // row of the outer report. Only the rows of that program are read.
        const QJsonObject subreport{{"type", "subreport"},
                                    {"width", 300},
                                    {"height", 14},
                                    {"name", "subLast"},
                                    {"links", QJsonObject{{"Program", "{Program}"}}}};
        // The sections before and after the subreport show that the outer report goes on in order
        // around it, whether it prints seven lines in total or just these two.
        const QJsonObject document{
            {"table", QJsonObject{{"name", "Sheet"}}},
            {"subreports", QJsonObject{{"subLast", sub}}},
            {"areas", QJsonArray{area("details", QJsonArray{section(text("Before")), section(subreport),
                                                            section(text("After"))})}}};
        Sql::exec(QStringLiteral("CREATE TABLE Sheet (Program TEXT)"));
        Sql::exec(QStringLiteral("INSERT INTO Sheet VALUES (?)"), {program});
        Sql::exec(QStringLiteral("CREATE TABLE Last_Workout (Program TEXT, Exercise TEXT)"));
        // Both stored rows belong to Strength, so a sheet for Stretching leaves the subreport
        // without rows although its table is not empty.
        Sql::exec(QStringLiteral("INSERT INTO Last_Workout VALUES ('Strength', 'Squat'), ('Strength', 'Lunge')"));
        const Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("sheet")));
        QCOMPARE(printedTexts(*report.render()), printed);
    }

    void rowsSharingACategoryChartUnderIt_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("combine");
        QTest::addColumn<QStringList>("charted");
        // The stored days stand under the system's short date, as the text fields print them.
        const auto days = [](const QString& first, const QString& second, const QString& third) {
            const QStringList charted{first, second, third};
            QStringList shown;
            for (int day = 0; day < charted.size(); ++day) {
                shown << SystemFormats::shortDate(QDate(2026, 2, day + 1)) + QStringLiteral(": ") + charted.at(day);
            }
            return shown;
        };
        const QStringList everyRow = days("111 222", "333", "444");
        // Lines and bubbles keep a point for each row, so the first day shows both 111 and 222.
        // Bars and pies have one value for each day and need a way to combine: the sum 111 + 222 =
        // 333 by default, the average 166.5, or the maximum 222.
        QTest::newRow("line, a point per row") << ChartStyle::Line << "" << everyRow;
        QTest::newRow("bubbles, one per row") << ChartStyle::Bubble << "" << everyRow;
        QTest::newRow("bars, summed unless the template says otherwise")
            << ChartStyle::Bar << "" << days("333", "333", "444");
        QTest::newRow("3D bars, averaged") << ChartStyle::Bar3DWithSides << "average" << days("166.5", "333", "444");
        QTest::newRow("pie, the largest of each day") << ChartStyle::Pie << "maximum" << days("222", "333", "444");
    }

    void rowsSharingACategoryChartUnderIt()
    {
        // Two weigh-ins on the first day: neither is dropped, nor shifts the later days' values.
        QFETCH(int, style);
        QFETCH(QString, combine);
        QFETCH(QStringList, charted);
        QJsonObject chart{{"type", "chart"},
                          {"width", 400},
                          {"height", 200},
                          {"style", style},
                          {"category", "{Day}"},
                          {"valueLabels", false},
                          {"series", QJsonArray{QJsonObject{{"name", "Pounds"}, {"value", "{Pounds}"}}}}};
        // An empty text means that the setting is left out of the template altogether, which is
        // how the default of summing is reached.
        if (!combine.isEmpty()) {
            chart.insert("combine", combine);
        }
        // The report has a footer and nothing else, so the chart is the only item printed, and it
        // is drawn over all rows of the table.
        const QJsonObject document{
            {"table", QJsonObject{{"name", "Weigh_Ins"}, {"orderBy", QJsonArray{"Day", "Pounds"}}}},
            {"areas", QJsonArray{QJsonObject{
                          {"kind", "reportFooter"},
                          {"sections", QJsonArray{QJsonObject{{"height", 200}, {"objects", QJsonArray{chart}}}}}}}}};
        Sql::exec(QStringLiteral("CREATE TABLE Weigh_Ins (Day TEXT, Pounds REAL)"));
        // The rows are stored out of order on purpose of the check: the order by Day and Pounds
        // has to bring the days into sequence and put 111 before 222.
        Sql::exec(QStringLiteral("INSERT INTO Weigh_Ins VALUES ('2026-02-03', 444), ('2026-02-01', 222), "
                                 "('2026-02-02', 333), ('2026-02-01', 111)"));
        const Report report(ReportTemplate::parse(QJsonDocument(document).toJson(), QStringLiteral("weigh-ins")));
        const auto charts = printedCharts(*report.render());
        QCOMPARE(charts.size(), 1);
        // The lists are joined first, so that a difference is reported with the complete chart in
        // view, not just the first element that differs.
        QCOMPARE(chartedValues(*ReportPainter::buildChart(*charts.first())).join(" | "), charted.join(" | "));
    }

    void faultyTemplatesAreRefused_data()
    {
        // Each document has one fault, and the reason is a part of the message that parsing must
        // give for it.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << json("{\n'areas': [\n}") << "(line 3)";
        QTest::newRow("unknown setting") << json("{'areas': [], 'colour': 'red'}") << "\"colour\" is not a setting";
        // Table and column names become part of the SQL text, where a name cannot be bound like a
        // value. They are therefore held to plain names, here for the table, next for a column in
        // "where", then for a column in a formula.
        QTest::newRow("table name that is SQL")
            << json("{'table': {'name': 'Parq; DROP TABLE Parq'}}") << "is not a plain name";
        QTest::newRow("column name that is SQL")
            << json("{'table': {'name': 'Parq', 'where': [['a = 1 OR 1', '=', '1']]}}") << "is not a plain name";
        QTest::newRow("field naming an odd column") << json("{'areas': [{'kind': 'details', 'sections': [{'objects': [ "
                                                            "{'type': 'field', 'value': '{Parq_Id!}'}]}]}]}")
                                                    << "is not a plain column name";
        // The template declares one parameter field, so {?2} refers past the end of the list. It
        // is found while parsing, before a value is ever asked for.
        QTest::newRow("unknown parameter")
            << json("{'parameters': [{'name': 'A', 'type': 'text'}], 'formulas': {'F': '{?2}'}}")
            << "There is no parameter field 2";
        // F needs G and G needs F again. The loop must be found when the template is read, as
        // working out either formula would not end.
        QTest::newRow("formula that refers to itself")
            << json("{'formulas': {'F': '{@G} + 1', 'G': '{@F}'}}") << "refers to itself";
        QTest::newRow("page number outside the page areas")
            << json("{'areas': [{'kind': 'details', 'sections': [{'objects': [ {'type': 'field', 'value': "
                    "'{PageNumber}'}]}]}]}")
            << "known only in the page header and footer";
        QTest::newRow("unknown chart style")
            << json("{'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ {'type': 'chart', 'style': 7, "
                    "'category': '1', 'series': [{'value': '1'}]}]}]}]}")
            << "7 is not a chart style";
        QTest::newRow("unknown way to combine a chart's rows")
            << json("{'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ {'type': 'chart', 'combine': "
                    "'median', 'category': '1', 'series': [{'value': '1'}]}]}]}]}")
            << "\"median\" is not a way to combine";
        QTest::newRow("unknown subreport") << json("{'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ "
                                                   "{'type': 'subreport', 'name': 'subMissing'}]}]}]}")
                                           << "there is no subreport \"subMissing\"";
        // The text begins at 15 and is 10 high, so it ends at 25, while the subreport starts at
        // 10. Anything in a section with a subreport has to end above the subreport's top.
        QTest::newRow("object under a subreport")
            << json("{'subreports': {'s': {}}, 'areas': [{'kind': 'reportFooter', 'sections': [{'objects': [ {'type': "
                    "'subreport', 'name': 's', 'y': 10, 'height': 10}, {'type': 'text', 'y': 15, 'height': 10}]}]}]}")
            << "reaches below the top of a subreport";
        QTest::newRow("two details areas")
            << json("{'areas': [{'kind': 'details'}, {'kind': 'details'}]}") << "there twice";
    }

    void faultyTemplatesAreRefused()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        try {
            // QFAIL returns from the test and throws nothing, so it is not caught below. The
            // message must name the template as well as the reason, because it is what the user
            // has to go by.
            ReportTemplate::parse(document, QStringLiteral("faulty.rpt"));
            QFAIL("the template was read");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), ReportErrorNumber::TemplateFault);
            QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
            QVERIFY(error.description().contains(QStringLiteral("faulty.rpt")));
        }
    }

    void refusedOperations_data()
    {
        // The first column is an index into the operations array of refusedOperations(); a new row
        // needs its operation at the same place there.
        QTest::addColumn<int>("operation");
        QTest::addColumn<qint32>("number");
        QTest::newRow("subreport") << 0 << ReportErrorNumber::NoSuchPart;
        QTest::newRow("area by number") << 1 << ReportErrorNumber::NoSuchPart;
        QTest::newRow("area by name") << 2 << ReportErrorNumber::NoSuchPart;
        QTest::newRow("section") << 3 << ReportErrorNumber::NoSuchPart;
        QTest::newRow("parameter field 5") << 4 << ReportErrorNumber::NoSuchPart;
        QTest::newRow("a text for a date") << 5 << ReportErrorNumber::UnsuitedValue;
        QTest::newRow("table 2") << 6 << ReportErrorNumber::NoSuchPart;
        QTest::newRow("a database file that is not there") << 7 << ErrorNumber::FileNotFound;
        QTest::newRow("a table that is not in the database") << 8 << ErrorNumber::ProviderFailure;
        QTest::newRow("a chart style that is not there") << 9 << ReportErrorNumber::UnsuitedValue;
    }

    void refusedOperations()
    {
        QFETCH(int, operation);
        QFETCH(qint32, number);
        auto report = openWeights();
        // The order follows the numbers in the data table. "subnotes" is refused because names are
        // compared with their letter case. Area 8, GH2, GF1b, parameter field 5 and table 2 are
        // parts the fixture report does not have. The text "2026-01-01" is refused for a date
        // field: values are not converted.
        const std::function<void()> operations[] = {
            [&] { report->openSubreport(QStringLiteral("subnotes")); },
            [&] { report->setAreaSuppressed(8, true); },
            [&] { report->setAreaSuppressed(QStringLiteral("GH2"), true); },
            [&] { report->setSectionSuppressed(QStringLiteral("GF1b"), false); },
            [&] { report->setParameter(5, QStringLiteral("True")); },
            [&] { report->setParameter(4, QStringLiteral("2026-01-01")); },
            [&] { report->locateTable(2, m_sandbox->databasePath()); },
            [&] { report->locateTable(1, m_sandbox->path(QStringLiteral("missing.mdb"))); },
            [&] {
                // The table disappears after it was located, so the fault can come to light only
                // when checkDatabase() looks into the database.
                Sql::exec(QStringLiteral("ALTER TABLE FixtureWeights RENAME TO Renamed"));
                report->checkDatabase();
            },
            [&] { report->charts().front().setStyle(7); },
        };
        try {
            operations[operation]();
            QFAIL("the operation was done");
        } catch (const AppError& error) {
            QCOMPARE(error.number(), number);
        }
    }

    void readsAnotherDatabaseFileReadOnly()
    {
        const QString other = m_sandbox->path(QStringLiteral("other.mdb"));
        {
            // The handle lives in a block of its own because Qt wants no QSqlDatabase object left
            // for a connection when removeDatabase() is called below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make-other"));
            db.setDatabaseName(other);
            QVERIFY(db.open());
            Sql::exec(QStringLiteral("CREATE TABLE FixtureNotes (Note_Program TEXT, Note_Text TEXT)"), {}, db);
            Sql::exec(QStringLiteral("INSERT INTO FixtureNotes VALUES ('Strength', 'From the other file')"), {}, db);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("make-other"));
        auto report = openWeights();
        // Only the subreport's table is moved to the other file. The main report goes on reading
        // the sandbox, so one printed report draws on two databases.
        report->openSubreport(QStringLiteral("subNotes")).locateTable(1, other);
        const QStringList texts = printedTexts(*report->render());
        QVERIFY(texts.contains(QStringLiteral("Note: From the other file")));
        QVERIFY(!texts.contains(QStringLiteral("Note: Rest two minutes")));
        // Rendering opens connections under names with "korvane-report" in them; none may remain
        // afterwards, or the database files would stay open.
        QCOMPARE(QSqlDatabase::connectionNames().filter(QStringLiteral("korvane-report")), QStringList());
    }

    void catalogueKeysOpenTheirTemplates_data()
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
        // Four parameter fields that several reports have in common: two dates, the trainee's
        // number and a flag as text. Some of those reports add a fifth.
        const QStringList period{"date", "date", "integer", "text"};
        const QStringList periodPassed{"P1=2026-01-05", "P2=2026-02-06", "P3=42", "P4=True"};
        // The keys whose charts take their style from the graph type. For the other keys the test
        // expects the template's own chart, unchanged.
        const QStringList chartReports{"BodyWeight",   "BodyFat Report",     "Measurements Report", "ActivityLog",
                                       "Ideal Weight", "Heart Rate Reserve", "Cardio Target H/R"};
        // Adds a row named after its key. The names in "shown" and "suppressed" are in brackets,
        // as sections print them; whether the report is one of the chart reports is looked up here
        // and not written into each row.
        const auto row = [&](const char* key, const char* title, const char* file, const QStringList& types,
                             const QStringList& passed, const QStringList& shown = {},
                             const QStringList& suppressed = {}, const QStringList& subreports = {}) {
            QTest::newRow(key) << key << title << file << types << passed << shown << suppressed << subreports
                               << chartReports.contains(QLatin1String(key));
        };
        row("WorkOuts", "WorkOut Sheet", "crWorkOutSheet.rpt", {"text", "text", "text", "text", "text", "text"},
            {"P1=True", "P2=False", "P3=True", "P4=False", "P5=True", "P6=False"}, {}, {}, kWorkoutSubreports);
        row("EnteredWorkouts", "Completed WorkOut", "crEnteredWorkouts.rpt", {}, {});
        // File names are used exactly as they are spelt here, "Shedule" included: the template is
        // written to the reports folder under this name and must be found under it.
        row("Schedule", "WorkOut Schedule", "crWorkOutShedule.rpt", {}, {});
        row("WizardWorkSheets", "Wizard WorkSheet", "crWizardEntry.rpt", {"integer"}, {"P1=42"});
        row("PreviewWorkOut", "Preview WorkOut", "crPreviewWorkOut.rpt", {}, {});
        row("ResultsWorkSheet", "Completed WorkOut", "crEnteredWorkouts.rpt", {}, {});
        row("BodyWeight", "BodyWeight Report", "crBodyWeight.rpt", period + QStringList{"text"},
            periodPassed + QStringList{"P5=False"});
        // With the options of setOptions() the sex is "F", so the women's template is expected,
        // with its third header section shown and the fourth suppressed.
        row("BodyFat Report", "BodyFat Report", "crBodyFatFemale.rpt", period, periodPassed, {"[RHc]"}, {"[RHd]"});
        row("Measurements Report", "Body Measurements", "crMeasurements.rpt", period + QStringList{"text"},
            periodPassed + QStringList{"P5=False"}, {"[GH3a]"}, {"[GF2a]"});
        row("ActivityLog", "Activity Log", "crActivityLog.rpt", {"text", "text", "text"},
            {"P1=True", "P2=All Activities", "P3=False"}, {}, {"[GF2a]"}, {"subActivityName"});
        row("Ideal Weight", "Relative Weight", "crRelativeBodyWeight.rpt", period, periodPassed, {},
            {"[GH1a]", "[GH1b]"});
        row("EntryWorkSheets", "Program WorkSheet", "crTestEntry.rpt", {"integer"}, {"P1=42"}, {"[GF1a]", "[GF1c]"},
            {"[GF1b]", "[GF1d]", "[GF1e]", "[GF1f]", "[GF1g]", "[GF1h]", "[GF1i]", "[GF1j]", "[GF1k]", "[GF1l]"});
        row("Heart Rate Reserve", "Heart Rate Reserve", "crHeartRateReserve.rpt", period, periodPassed, {"[GH1a]"},
            {"[GH1b]"});
        row("Cardio Target H/R", "Heart Rate Reserve", "crTargetHeartRange.rpt", {"text", "integer"},
            {"P1=True", "P2=42"}, {}, {"[GH3c]"});
        // The first parameter is passed as an empty text under these options, so its line is "P1="
        // with nothing after it.
        row("Parq", "PAR-Q", "crParq.rpt", {"text", "integer"}, {"P1=", "P2=42"});
    }

    void catalogueKeysOpenTheirTemplates()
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
        // "[GH3a]" loses its brackets and becomes "GH3a". The suppressed sections are made as well
        // as the shown ones, since a report that sets a section its template lacks fails to open.
        for (const QString& section : shown + suppressed) {
            sections << section.mid(1, section.size() - 2);
        }
        writeTemplate(file, acceptingTemplate(types, sections, subreports, 99, {probeChart()}));
        clsVantorReports reports;
        setOptions(reports);

        // PrintReport() loads the viewer and hands it the report but leaves the window hidden;
        // ShowReport() is the call that also shows it.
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
        // The header prints one "P<number>=" line for each parameter field, so the count must
        // equal the number of types. It would differ if the section were suppressed or printed
        // twice.
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^P\\d+="))).size(), types.size());
        // The chart reports set their charts' style from the graph type; the others leave them.
        const auto charts = printedCharts(*viewer->report());
        // The chart of the template is a Line. Graph type 2 from setOptions() turns it into Bar3D
        // in the chart reports, and in the others it has to remain a Line.
        QCOMPARE(charts.size(), 1);
        QCOMPARE(charts.first()->settings.style, charted ? ChartStyle::Bar3D : ChartStyle::Line);
    }

    void chartOptionsShapeTheCharts_data()
    {
        QTest::addColumn<int>("graphType");
        QTest::addColumn<bool>("fixedRange");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("seriesType");
        QTest::addColumn<QString>("range");
        // The four values are 2 to 5. Scaled to them, a line gets an axis with half a unit to
        // spare on either side, while bars start from zero and reach 6. A pie has no vertical
        // axis, hence the empty range. Graph types outside 0 to 7 leave the template's 0..1000,
        // whatever the range options say.
        QTest::newRow("line, scaled to the values")
            << 0 << false << ChartStyle::Line << int(QAbstractSeries::SeriesTypeLine) << "1.5..5.5";
        QTest::newRow("3D bars in a fixed range")
            << 2 << true << ChartStyle::Bar3D << int(QAbstractSeries::SeriesTypeBar) << "-10..250";
        QTest::newRow("3D pie") << 4 << true << ChartStyle::Pie3D << int(QAbstractSeries::SeriesTypePie) << "";
        QTest::newRow("bars with sides, scaled")
            << 7 << false << ChartStyle::Bar3DWithSides << int(QAbstractSeries::SeriesTypeBar) << "0..6";
        QTest::newRow("graph type 8 keeps the template's chart")
            << 8 << true << ChartStyle::Line << int(QAbstractSeries::SeriesTypeLine) << "0..1000";
        QTest::newRow("graph type -1 too")
            << -1 << false << ChartStyle::Line << int(QAbstractSeries::SeriesTypeLine) << "0..1000";
    }

    void chartOptionsShapeTheCharts()
    {
        // Every chart of the report gets the options: here two, over four weigh-ins.
        QFETCH(int, graphType);
        QFETCH(bool, fixedRange);
        QFETCH(int, style);
        QFETCH(int, seriesType);
        QFETCH(QString, range);
        // The row from init() is changed from 1 to 2, and with the three rows added the table
        // holds 2, 3, 4 and 5, each a category of its own.
        Sql::exec(QStringLiteral("UPDATE CatalogueProbe SET Probe = 2"));
        Sql::exec(QStringLiteral("INSERT INTO CatalogueProbe VALUES (3), (4), (5)"));
        writeTemplate(
            QStringLiteral("crBodyWeight.rpt"),
            acceptingTemplate({"date", "date", "integer", "text", "text"}, {}, {}, 99, {probeChart(0), probeChart(1)}));
        clsVantorReports reports;
        reports.setGraphType(static_cast<qint16>(graphType));
        // The limits are passed in either case; this switch decides whether they are used or the
        // axis follows the values.
        reports.setMinMaxValues(fixedRange);
        reports.setMaxValues(250);
        reports.setMinValues(-10);

        QVERIFY(reports.PrintReport(QStringLiteral("BodyWeight")));
        const auto charts = printedCharts(*frmVantorReports::loaded()->report());
        QCOMPARE(charts.size(), 2);
        for (const auto& chart : charts) {
            QCOMPARE(chart->settings.style, style);
            // The settings alone do not show what is drawn, so the chart is built and its series
            // type and value axis are read back. For a pie the axis is null and the range an empty
            // text, as its row expects.
            const std::unique_ptr<QChart> built = ReportPainter::buildChart(*chart);
            QCOMPARE(int(built->series().constFirst()->type()), seriesType);
            const QList<QAbstractAxis*> axes = built->axes(Qt::Vertical);
            const auto* values = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.constFirst());
            QCOMPARE(values ? QStringLiteral("%1..%2").arg(values->min()).arg(values->max()) : QString(), range);
        }
    }

    void chartReportsStyleTheirCharts_data()
    {
        QTest::addColumn<QString>("key");
        // Nine texts in the notation of styled(): the index is the graph type for 0 to 7, and the
        // ninth is for any other. "13 B1 data=Pounds" means style 13, marker shape 1 and a data
        // axis title of "Pounds"; an empty text means that the charts keep the template's
        // settings.
        QTest::addColumn<QStringList>("rows");
        // Each report's settings for graph types 0 to 7, then for any other graph type.
        const QString time = QStringLiteral("group=Time_------->_/_min");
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
        // The odd one out: for a graph type outside 0 to 7 this report does not leave the charts
        // alone but gives them style 3 and the series title. "Inches_" ends in a blank that
        // belongs to the title.
        QTest::newRow("Measurements Report")
            << "Measurements Report" << QStringList{"10 series=Inches_", "11 B1 series=Inches_ group=Locations",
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
        // Graph type 0 has "norange": here the chart keeps the template's fixed limits of 1 to 2
        // even when a range is set or scaling is asked for. The other types below 8 take the range
        // options.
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

    void chartReportsStyleTheirCharts()
    {
        // Both charts of the main report alike, the subreport's chart untouched, whether the chart
        // is shown or not.
        QFETCH(QString, key);
        QFETCH(QStringList, rows);
        // What the template of a report has to offer for that report to open: its file name,
        // parameter types, and the sections and subreports it addresses by name.
        struct Accepted
        {
            const char* file;
            QStringList types;
            QStringList sections;
            QStringList subreports;
        };
        const QStringList period{"date", "date", "integer", "text"};
        // The keys must be the same as in the data table; value() would return an empty entry for
        // a key missing here. Body fat is listed with crBodyFat.rpt and section RHd because this
        // test sets the sex to "M".
        const QHash<QString, Accepted> templates{
            {"BodyWeight", {"crBodyWeight.rpt", period + QStringList{"text"}, {}, {}}},
            {"BodyFat Report", {"crBodyFat.rpt", period, {"RHd"}, {}}},
            {"Measurements Report", {"crMeasurements.rpt", period + QStringList{"text"}, {"GH3a"}, {}}},
            {"Ideal Weight", {"crRelativeBodyWeight.rpt", period, {"GH1a", "GH1b"}, {}}},
            {"Heart Rate Reserve", {"crHeartRateReserve.rpt", period, {"GH1b"}, {}}},
            {"Cardio Target H/R", {"crTargetHeartRange.rpt", {"text", "integer"}, {"GH3c"}, {}}},
            {"ActivityLog", {"crActivityLog.rpt", {"text", "text", "text"}, {}, {"subActivityName"}}},
        };
        const Accepted& accepted = templates.value(key);
        // The template is read back into an object so that a chart can be added inside a
        // subreport, which acceptingTemplate() has no argument for. Both charts are titled "main",
        // the one added below "sub".
        QJsonObject document =
            QJsonDocument::fromJson(acceptingTemplate(accepted.types, accepted.sections, accepted.subreports, 99,
                                                      {styledChart(0, "main"), styledChart(1, "main")}))
                .object();
        // Qt's JSON objects and arrays are copies once taken out, so each changed level has to be
        // inserted into the one above it: areas into the subreport, that into the list of
        // subreports, and this into the document.
        if (!accepted.subreports.isEmpty()) {
            QJsonObject subreports = document.value("subreports").toObject();
            QJsonObject sub = subreports.value(accepted.subreports.first()).toObject();
            QJsonArray areas = sub.value("areas").toArray();
            areas.append(QJsonObject{
                {"kind", "reportFooter"},
                {"sections",
                 QJsonArray{QJsonObject{{"height", 150}, {"objects", QJsonArray{styledChart(0, "sub")}}}}}});
            sub.insert("areas", areas);
            subreports.insert(accepted.subreports.first(), sub);
            document.insert("subreports", subreports);
        }
        writeTemplate(QLatin1String(accepted.file), QJsonDocument(document).toJson());
        // Graph types 0 to 7, two outside them, each with the range fixed and scaled.
        for (int graphType = -1; graphType <= 8; ++graphType) {
            for (bool fixedRange : {false, true}) {
                // Graph types -1 and 8 both use the ninth row.
                const QString expected = styled(rows.at(graphType >= 0 && graphType < 8 ? graphType : 8), fixedRange);
                clsVantorReports reports;
                reports.setTraineeSex(QStringLiteral("M"));
                // The chart is switched on and off along with the range, so the styling is seen in
                // both cases without a third loop.
                reports.setShowChart(fixedRange);
                reports.setGraphType(static_cast<qint16>(graphType));
                reports.setMinMaxValues(fixedRange);
                reports.setMaxValues(250);
                reports.setMinValues(-10);

                const QString which = QStringLiteral("graph type %1%2").arg(graphType).arg(fixedRange ? " fixed" : "");
                QVERIFY2(reports.PrintReport(key), qPrintable(which));
                QStringList main;
                QStringList sub;
                // The charts of the whole report come in one list; the title set in the template
                // sorts them into those of the main report and that of the subreport.
                for (const auto& chart : printedCharts(*frmVantorReports::loaded()->report())) {
                    (chart->settings.title == QLatin1String("sub") ? sub : main) << describe(chart->settings);
                }
                QVERIFY2(main == QStringList(2, expected), qPrintable(which + QStringLiteral(":\n") + main.join('\n') +
                                                                      QStringLiteral("\nnot\n") + expected));
                // styled() with an empty row describes the chart as the template made it, so this
                // demands that the options did not reach into the subreport. Reports without a
                // subreport must print no such chart at all.
                QVERIFY2(sub == (accepted.subreports.isEmpty() ? QStringList() : QStringList{styled(QString(), false)}),
                         qPrintable(which + QStringLiteral(": ") + sub.join('\n')));
            }
        }
    }

    void failedReportsShowNoViewerNorAnEarlierReport_data()
    {
        // An empty file name means that no template is written. A file name with a null document
        // asks for a template that exists but cannot be read.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("reason");
        QTest::newRow("key outside the catalogue") << "Unknown"
                                                   << "" << QByteArray() << ""
                                                   << "There is no report called \"Unknown\"";
        QTest::newRow("key in another letter case") << "parq"
                                                    << "" << QByteArray() << ""
                                                    << "There is no report called \"parq\"";
        QTest::newRow("missing template") << "Parq"
                                          << "" << QByteArray() << ""
                                          << "crParq.rpt was not found";
        // There, but every read of it fails (null document: a link to such a file).
        QTest::newRow("a template that cannot be read") << "Parq"
                                                        << "crParq.rpt" << QByteArray() << ""
                                                        << "crParq.rpt cannot be read: ";
        // The template has five of the six subreports; "FlexLines", the last of the list, is the
        // one it lacks.
        QTest::newRow("missing subreport")
            << "WorkOuts"
            << "crWorkOutSheet.rpt"
            << acceptingTemplate({"text", "text", "text", "text", "text", "text"}, {}, kWorkoutSubreports.mid(0, 5))
            << ""
            << "no subreport named \"FlexLines\"";
        QTest::newRow("missing section") << "BodyFat Report"
                                         << "crBodyFat.rpt"
                                         << acceptingTemplate({"date", "date", "integer", "text"}, {}, {}) << "M"
                                         << "no section named \"RHd\"";
        // A limit of 7 ends the template at GF3, so area 8, the one this report suppresses, does
        // not exist.
        QTest::newRow("missing area 8") << "ActivityLog"
                                        << "crActivityLog.rpt"
                                        << acceptingTemplate({"text", "text", "text"}, {}, {"subActivityName"}, 7) << ""
                                        << "no area 8";
        QTest::newRow("unknown parameter field") << "Parq"
                                                 << "crParq.rpt" << acceptingTemplate({"integer"}, {}, {}) << ""
                                                 << "no parameter field 2";
        // The report passes the trainee's number, an integer, to a field that the template
        // declares as a date.
        QTest::newRow("a parameter of another type") << "WizardWorkSheets"
                                                     << "crWizardEntry.rpt" << acceptingTemplate({"date"}, {}, {}) << ""
                                                     << "does not suit parameter field 1";
        // The sex is compared with its letter case: "m" is neither "M" nor "F", so it is refused
        // although the template itself would do.
        QTest::newRow("body fat of neither sex")
            << "BodyFat Report"
            << "crBodyFat.rpt" << acceptingTemplate({"date", "date", "integer", "text"}, {"RHd"}, {}) << "m"
            << "not \"m\"";
    }

    void failedReportsShowNoViewerNorAnEarlierReport()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(QByteArray, document);
        QFETCH(QString, sex);
        QFETCH(QString, reason);
        // /proc/self/mem can be opened, but reading it from the start fails on Linux, as nothing
        // is mapped at address zero. The folder is made by hand here, since writeTemplate(), which
        // otherwise creates it, is not called.
        if (!file.isEmpty() && document.isNull()) {
            QVERIFY(QDir().mkpath(reportsFolder()));
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QDir(reportsFolder()).filePath(file)));
        } else if (!file.isEmpty()) {
            writeTemplate(file, document);
        }
        clsVantorReports reports;
        reports.setTraineeSex(sex);
        // A report that fails asks whether to try again. With one Cancel queued the test expects
        // exactly one prompt and ShowReport() returning false.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        QVERIFY(!reports.ShowReport(key));
        QCOMPARE(Prompts::log().size(), 1);
        const PromptRequest warning = Prompts::log().constFirst();
        QCOMPARE(warning.kind, PromptKind::Warning);
        QVERIFY2(warning.text.contains(reason), qPrintable(warning.text));
        // The warning ends with the class and the method where the failure was caught, parted by
        // carriage returns; the same class name has to appear in the log.
        QVERIFY(warning.text.endsWith(QStringLiteral("clsVantorReports\r\rPrintReport")));
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("Error Source Form: clsVantorReports")));
        QVERIFY(!frmVantorReports::loaded());

        // With an earlier report on screen, the failed one leaves it and its name as they were.
        writeTemplate(QStringLiteral("crWorkOutShedule.rpt"), acceptingTemplate({}, {}, {}));
        // The Schedule report passes no parameters and addresses no sections, so the plainest
        // template is enough to open it and put a report on screen.
        QVERIFY(reports.ShowReport(QStringLiteral("Schedule")));
        const auto earlier = frmVantorReports::loaded()->report();
        Prompts::queueAnswers({PromptAnswer::Cancel});
        QVERIFY(!reports.ShowReport(key));
        // Compared as the report object itself, not by its contents: the failed attempt must not
        // have replaced it, even with an equal one.
        QCOMPARE(frmVantorReports::loaded()->report(), earlier);
        QCOMPARE(reportNameLabel()->text(), QStringLiteral("WorkOut Schedule"));
    }

    void retryOpensTheTemplatePutBack()
    {
        const QByteArray document = acceptingTemplate({"text", "integer"}, {}, {});
        int warnings = 0;
        // The first attempt fails because crParq.rpt is not there. The backend writes the file
        // while the prompt is open and answers Retry, so the second attempt must read the folder
        // afresh. The count of 1 shows that no further prompt followed.
        Prompts::setBackend([&](const PromptRequest&) {
            ++warnings;
            writeTemplate(QStringLiteral("crParq.rpt"), document);
            return PromptAnswer::Retry;
        });
        clsVantorReports reports;
        reports.setTraineeId(9);
        QVERIFY(reports.ShowReport(QStringLiteral("Parq")));
        QCOMPARE(warnings, 1);
        QVERIFY(frmVantorReports::loaded()->isVisible());
        QVERIFY(printedTexts(*frmVantorReports::loaded()->report()).contains(QStringLiteral("P2=9")));
    }

    void keyOutsideTheCatalogueKeepsTheTitle()
    {
        // Retry asks again; Cancel leaves the earlier title, with nothing opened.
        gstrReportTitle() = QStringLiteral("Earlier");
        clsVantorReports reports;
        // The two prompts show that Retry went through the whole attempt again. No answers may be
        // left in the queue, and the title must not change, since the key never led to a report.
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        QVERIFY(!reports.ShowReport(QStringLiteral("Unknown")));
        QCOMPARE(Prompts::log().size(), 2);
        QCOMPARE(Prompts::queuedAnswers(), 0);
        QCOMPARE(gstrReportTitle(), QStringLiteral("Earlier"));
        QVERIFY(!frmVantorReports::loaded());
    }

    void reportNameShowsTheReportOnScreen()
    {
        writeTemplate(QStringLiteral("crWorkOutShedule.rpt"), acceptingTemplate({}, {}, {}));
        writeTemplate(QStringLiteral("crParq.rpt"), acceptingTemplate({"text", "integer"}, {}, {}));
        clsVantorReports reports;
        QVERIFY(reports.ShowReport(QStringLiteral("Schedule")));
        frmVantorReports* viewer = frmVantorReports::loaded();
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Reporting Browser"));
        QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("lblTraineeId"))->text(), QStringLiteral("7"));
        QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("lblLastName"))->text(), QStringLiteral("O'Neil"));
        QCOMPARE(reportNameLabel()->text(), QStringLiteral("WorkOut Schedule"));
        QVERIFY(viewer->isMaximized());

        QVERIFY(reports.ShowReport(QStringLiteral("Parq")));
        QCOMPARE(frmVantorReports::loaded(), viewer); // one window for every report
        QCOMPARE(reportNameLabel()->text(), QStringLiteral("PAR-Q"));
        QCOMPARE(QFileInfo(viewer->report()->sourcePath).fileName(), QStringLiteral("crParq.rpt"));

        // The exit command closes the window, and the check is repeated while events are processed
        // because the viewer need not be gone the moment trigger() returns.
        viewer->findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
        QTRY_VERIFY(!frmVantorReports::loaded());
    }

    void longestLastNameKeepsClearOfItsBox()
    {
        // A last name at the 24 characters its box takes, of wide letters, shows whole with the box's
        // margin after it as before it.
        g().gstrLastName = QStringLiteral("WOLLMANN-MÜHLHAUSEN MWWM");
        frmVantorReports* viewer = frmVantorReports::instance();
        auto* box = viewer->findChild<QLabel*>(QStringLiteral("lblLastName"));
        QCOMPARE(box->text(), g().gstrLastName);
        const int text = box->fontMetrics().horizontalAdvance(box->text());
        // A framed QLabel without an indent of its own sets its text in by half the width of an
        // "x". With an indent of 3 and a text 190 wide, the space inside the frame must be at
        // least 196 for the same margin to remain on the right.
        const int before = box->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        QVERIFY2(box->contentsRect().width() - before - text >= before,
                 qPrintable(QStringLiteral("%1 of %2").arg(text).arg(box->contentsRect().width())));
        viewer->close();
        QTRY_VERIFY(!frmVantorReports::loaded());
    }

    void viewerTurnsPagesZoomsPrintsAndExports()
    {
        // The viewer is used directly, without clsVantorReports: instance() makes the window and
        // giveReport() hands it a report that is already complete.
        frmVantorReports* viewer = frmVantorReports::instance();
        auto weights = openWeights();
        weights->setAreaSuppressed(2, true);
        viewer->giveReport(weights->render(), QStringLiteral("Weights"));
        viewer->show();
        ReportViewerControl* control = viewer->viewer();
        using S = ReportViewerControl::Switch;
        QCOMPARE(control->pageCount(), 3);
        QCOMPARE(control->currentPage(), 1);
        control->command(S::LastPageButton)->trigger();
        QCOMPARE(control->currentPage(), 3);
        control->command(S::PreviousPageButton)->trigger();
        QCOMPARE(control->currentPage(), 2);
        // From the first page, going back one more must leave the viewer on page 1.
        control->command(S::FirstPageButton)->trigger();
        control->command(S::PreviousPageButton)->trigger();
        QCOMPARE(control->currentPage(), 1);
        auto* zoom = control->findChild<QComboBox*>(QStringLiteral("cboZoom"));
        // Setting the index in code does not send activated(), which Qt keeps for a choice by the
        // user, so the signal is sent by hand to make the control act on it.
        zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
        emit zoom->activated(zoom->currentIndex());
        QCOMPARE(control->zoomFactor(), 2.0);
        QVERIFY(!control->command(S::ZoomInButton)->isVisible()); // switched off
        QVERIFY(control->command(S::PrintButton)->isVisible());

        // The name is chosen without an extension; the export has to add ".pdf", which is the name
        // the next check opens.
        const QString exported = m_sandbox->path(QStringLiteral("exported"));
        FileChooser::setNextFileName(exported);
        control->command(S::ExportButton)->trigger();
        QVERIFY(pdfPage(exported + QStringLiteral(".pdf"), 2).contains(QStringLiteral("Program: Strength")));

        const QString printed = m_sandbox->path(QStringLiteral("printed.pdf"));
        // Replaces the print dialog. It directs the printer to a PDF file and asks for page 3
        // alone, and returning true stands for the user's consent. The file's first page is
        // therefore the report's third.
        ReportViewerControl::setPrinterChooser([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(3, 3);
            return true;
        });
        control->command(S::PrintButton)->trigger();
        const QString page = pdfPage(printed, 1);
        QVERIFY2(page.contains(QStringLiteral("Pounds by day")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Page 3 of 3")));
    }

    void pagesComeWholeBeforeTheLastIsLaidOut()
    {
        // The first page is whole (its header and footer too) before the rest is laid out; the number
        // of pages shows as not yet known until the end, and the end is the report render() prints.
        const auto whole = openWeights()->render();
        PageLayout layout(openWeights());
        // layOutPages() returns false while there are pages still to come. Its argument is the
        // number of whole pages wanted in total, not how many to add: the later call with 2 gives
        // two pages, not three.
        QVERIFY(!layout.layOutPages(1));
        QCOMPARE(layout.wholePages(), 1);
        const auto first = layout.pages();
        QCOMPARE(first->pages.size(), 1);
        QStringList firstTexts = printedTexts(*first);
        QVERIFY(firstTexts.contains(QStringLiteral("Page 1 of …")));
        // A copy cut down to its first page. The only difference allowed is the total, so "of …"
        // in the partial page is replaced by "of 4" before the two are compared.
        RenderedReport firstOfWhole = *whole;
        firstOfWhole.pages.resize(1);
        QCOMPARE(firstTexts.replaceInStrings(QStringLiteral("of …"), QStringLiteral("of %1").arg(whole->pages.size())),
                 printedTexts(firstOfWhole));
        QVERIFY(!layout.layOutPages(2));
        QCOMPARE(layout.pages()->pages.size(), 2);
        layout.finish();
        QVERIFY(layout.finished());
        QCOMPARE(layout.wholePages(), int(whole->pages.size()));
        QCOMPARE(printedTexts(*layout.pages()), printedTexts(*whole));
        QCOMPARE(first->pages.size(), 1); // the pages handed out before stay as they were
    }

    void viewerShowsTheFirstPageAndLaysOutTheRest()
    {
        frmVantorReports* viewer = frmVantorReports::instance();
        // The layout is shared with the viewer, which goes on with it after the first page. One
        // page is laid out beforehand so that there is something to show at once.
        auto layout = std::make_shared<PageLayout>(openWeights());
        layout->layOutPages(1);
        viewer->loadPages(layout, QStringLiteral("Weights"));
        viewer->showModeless();
        ReportViewerControl* control = viewer->viewer();
        auto* total = control->findChild<QLabel*>(QStringLiteral("lblPageTotal"));
        // No events have been processed since the pages were loaded, so the rest cannot have been
        // laid out yet. The "+" after the total marks it as unfinished.
        QCOMPARE(control->pageCount(), 1); // shown before the last page is laid out
        QVERIFY(!control->laidOut());
        QCOMPARE(total->text().trimmed(), QStringLiteral("of 1+"));
        // Waiting here runs the event loop, in which the viewer lays out the remaining pages by
        // itself. The reader stays on page 1, whose text now carries the final total.
        QTRY_VERIFY(control->laidOut()); // while the first page is read
        QCOMPARE(control->pageCount(), 4);
        QCOMPARE(total->text().trimmed(), QStringLiteral("of 4"));
        QCOMPARE(control->currentPage(), 1);
        QVERIFY(printedTexts(*control->report()).contains(QStringLiteral("Page 1 of 4")));
    }

    void turningToAPageLaysItOut()
    {
        frmVantorReports* viewer = frmVantorReports::instance();
        auto layout = std::make_shared<PageLayout>(openWeights());
        layout->layOutPages(1);
        viewer->loadPages(layout, QStringLiteral("Weights"));
        ReportViewerControl* control = viewer->viewer();
        // trigger() acts at once and no events are processed in this test, so the pages asked for
        // must be laid out within the command itself: one more for the next page, the whole rest
        // for the last.
        control->command(ReportViewerControl::Switch::NextPageButton)->trigger();
        QCOMPARE(control->currentPage(), 2);
        control->command(ReportViewerControl::Switch::LastPageButton)->trigger();
        QVERIFY(control->laidOut());
        QCOMPARE(control->currentPage(), 4);
        QCOMPARE(control->pageCount(), 4);
    }

    void printingAndExportGetEveryPage_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("print") << true;
        QTest::newRow("export") << false;
    }

    void printingAndExportGetEveryPage()
    {
        // Asked for before the rest is laid out, the printer and the PDF file get every page, each
        // with the number of pages.
        QFETCH(bool, print);
        frmVantorReports* viewer = frmVantorReports::instance();
        auto layout = std::make_shared<PageLayout>(openWeights());
        layout->layOutPages(1);
        viewer->loadPages(layout, QStringLiteral("Weights"));
        ReportViewerControl* control = viewer->viewer();
        const QString pdf = m_sandbox->path(QStringLiteral("all.pdf"));
        if (print) {
            // No page range is set on the printer here, so the report goes out in full.
            ReportViewerControl::setPrinterChooser([&](QPrinter& printer, QWidget*) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return true;
            });
            control->printReport();
        } else {
            FileChooser::setNextFileName(pdf);
            control->exportReport();
        }
        QVERIFY(control->laidOut());
        for (int page = 1; page <= 4; ++page) {
            const QString text = pdfPage(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Page %1 of 4").arg(page)), qPrintable(text));
        }
        QVERIFY(pdfPage(pdf, 4).contains(QStringLiteral("Pounds by day")));
    }

    void viewerOpensWithThePagesAsWideAsItsWindow()
    {
        frmVantorReports* viewer = frmVantorReports::instance();
        viewer->loadReport(openWeights()->render(), QStringLiteral("Weights"));
        viewer->showModeless();
        // The zoom is fitted to the window's real size, which is settled only once the window is
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        auto* pages = viewer->viewer()->findChild<QGraphicsView*>();
        // Measures the widest item as it appears on screen: its rectangle in the scene is mapped
        // through the view's zoom, so the result can be compared with the viewport in pixels.
        const auto pageWidth = [pages] {
            int widest = 0;
            for (const QGraphicsItem* item : pages->items()) {
                widest = qMax(widest, pages->mapFromScene(item->sceneBoundingRect()).boundingRect().width());
            }
            return widest;
        };
        // More than nine tenths of the viewport must be filled; with 1000 pixels the page has to
        // be wider than 900. The scroll bar check below sets the upper bound.
        QTRY_VERIFY2(pageWidth() > pages->viewport()->width() * 9 / 10,
                     qPrintable(QStringLiteral("%1 of %2").arg(pageWidth()).arg(pages->viewport()->width())));
        QCOMPARE(pages->horizontalScrollBar()->maximum(), 0); // no wider than the window
        const auto* zoom = viewer->findChild<QComboBox*>(QStringLiteral("cboZoom"));
        QVERIFY(zoom->isEnabled());
        // A fitted zoom is seldom one of the listed steps. The box then has no current entry and
        // shows the percentage as its placeholder, so the text is taken from wherever it stands.
        QCOMPARE(zoom->currentIndex() >= 0 ? zoom->currentText() : zoom->placeholderText(),
                 QStringLiteral("%1%").arg(qRound(viewer->viewer()->zoomFactor() * 100)));
    }

    void viewerKeepsItsHeightInALowWindow()
    {
        frmVantorReports* viewer = frmVantorReports::instance();
        // Takes the window out of the maximized state, so that the sizes set below are what it
        // gets.
        viewer->setWindowState(Qt::WindowNoState);
        viewer->show();
        auto* inner = viewer->centralWidget();
        auto* control = viewer->viewer();
        auto* frame = viewer->findChild<QWidget*>(QStringLiteral("fraUserOptions"));
        viewer->resize(700, 600);
        QTRY_COMPARE(inner->width(), 700);
        // The frame and the control are both 16 narrower than the inner area, and the control ends
        // 80 short of its height, at least while the window is tall enough.
        QCOMPARE(frame->width(), 700 - 16);
        QCOMPARE(control->width(), 700 - 16);
        QCOMPARE(control->height(), inner->height() - 80);
        const int height = control->height();
        // What the window has beyond its inner area, such as the menu bar, is added to the 250
        // wanted inside. If the window is 600 high and its inner area 575, it is resized to 275.
        viewer->resize(500, viewer->height() - inner->height() + 250); // an inner height of 250
        QTRY_COMPARE(inner->width(), 500);
        QVERIFY(inner->height() <= 266);
        // The width follows the window but the height does not shrink with it: the control keeps
        // the height from before, even though the window no longer has room for all of it.
        QCOMPARE(control->height(), height);
        QCOMPARE(control->width(), 500 - 16);
    }

    void helpMenuPopsUpOnTheFrameButNotOnItsLabels()
    {
        frmVantorReports* viewer = frmVantorReports::instance();
        viewer->show();
        auto* help = viewer->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        // The label takes the click for itself, and the menu must not open from there. The second
        // click goes to the frame at a point given in the frame's own coordinates.
        QTest::mouseClick(viewer->findChild<QLabel*>(QStringLiteral("lblReport")), Qt::RightButton);
        QVERIFY(!help->isVisible());
        QTest::mouseClick(viewer->findChild<QWidget*>(QStringLiteral("fraUserOptions")), Qt::RightButton, {},
                          QPoint(700, 5));
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->defaultAction()->objectName(), QStringLiteral("mnuHelpContents"));
        help->close();
    }

    void resultsWorksheetWaitsForTheViewer()
    {
        writeTemplate(QStringLiteral("crEnteredWorkouts.rpt"), acceptingTemplate({}, {}, {}));
        bool closedWhileShown = false;
        // The timer has to be started before ShowResultsWorksheet(), which does not return until
        // the viewer is closed. It fires in the event loop that runs inside that call, notes that
        // the window is visible and modal, and closes it. Without the close the test would hang.
        QTimer::singleShot(0, this, [&] {
            frmVantorReports* viewer = frmVantorReports::loaded();
            closedWhileShown = viewer && viewer->isVisible() && viewer->isModal();
            if (viewer) {
                viewer->close();
            }
        });
        clsVantorReports reports;
        reports.ShowResultsWorksheet();
        QVERIFY(closedWhileShown);
        QCOMPARE(gstrReportTitle(), QStringLiteral("Completed WorkOut"));
    }
};

// Provides main() with an application object and runs the slots above. The class is declared in a
// .cpp file, so the .moc file has to be included after it for the build to find its meta-object
// code.
QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
