// Each series, slice and legend entry in its own colour, and value axes on nice scales under their
// titles.
#include "TestReportCharts.h"

#include "charts/ChartBuilder.h"
#include "charts/ChartLayout.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QSet>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>

namespace {

// Each series' colour as the chart draws it, in the order of the series (a bar series' sets).
QList<QRgb> seriesColours(const QChart& chart)
{
    // A bar chart holds its sets within one series, so each set adds a colour; a line or bubble
    // series adds one itself. A series of another kind adds nothing, which leaves the list shorter
    // than the number of series and lets the count check in the test catch it.
    QList<QRgb> colours;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                colours << set->color().rgb();
            }
        } else if (auto* points = qobject_cast<QXYSeries*>(series)) {
            colours << points->color().rgb();
        }
    }
    return colours;
}

} // namespace

void TestReportCharts::eachSeriesHasItsOwnColourAndLegendEntry_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("markers");
    QTest::newRow("line") << ChartStyle::Line << false;
    QTest::newRow("line with markers") << ChartStyle::LineWithMarkers << true;
    QTest::newRow("bars") << ChartStyle::Bar << false;
    QTest::newRow("3D bars") << ChartStyle::Bar3DWithSides << false;
    QTest::newRow("bubbles") << ChartStyle::Bubble << true;
    QTest::newRow("radar") << ChartStyle::Radar << false;
}

// Builds three series of three values in the row's style, then holds the drawn colours against the
// legend's, entry by entry. The row's "markers" says whether the points must carry a marker image.
void TestReportCharts::eachSeriesHasItsOwnColourAndLegendEntry()
{
    QFETCH(int, style);
    QFETCH(bool, markers);
    const auto built = ReportPainter::buildChart(chartOf(style, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}));

    const QList<QRgb> colours = seriesColours(*built);
    QCOMPARE(colours.size(), 3);
    // The set drops repeats, so its size stays 3 only when no two series share a colour.
    QCOMPARE(QSet<QRgb>(colours.begin(), colours.end()).size(), 3);
    // A QColor that was never set also gives black from rgb(), so this catches a series left
    // without a colour as well as one drawn in black.
    QVERIFY(!colours.contains(qRgb(0, 0, 0)));

    QStringList labels;
    QList<QRgb> legendColours;
    for (const QLegendMarker* marker : built->legend()->markers()) {
        labels << marker->label();
        legendColours << marker->brush().color().rgb();
    }
    QCOMPARE(labels, (QStringList{"Series 1", "Series 2", "Series 3"}));
    // Lists compare in order: the first legend entry must have the first series' colour, so the
    // right colours in swapped places fail too.
    QCOMPARE(legendColours, colours);

    QList<QImage> shapes;
    for (QAbstractSeries* series : built->series()) {
        // Bar series fail this cast and add no shapes, which is why the bar rows must have
        // "markers" false: the comparison of shapes further down reads three entries.
        if (auto* points = qobject_cast<QXYSeries*>(series)) {
            // The template's line width, in the series' colour.
            if (style != ChartStyle::Bubble) {
                QCOMPARE(points->pen().widthF(), 3.0);
                QCOMPARE(points->pen().color(), points->color());
            }
            // lightMarker() is a null image unless one was set, so a row without markers fails if
            // an image is there and a row with them fails if it is missing.
            QCOMPARE(!points->lightMarker().isNull(), markers);
            shapes << points->lightMarker();
        }
    }
    if (markers) {
        // All three pairs are compared, since the first differing from the second and the second
        // from the third still lets the first equal the third.
        QVERIFY(shapes.at(0) != shapes.at(1) && shapes.at(1) != shapes.at(2) && shapes.at(0) != shapes.at(2));
    }
}

// The "axis" text packs range, ticks and label format into one string. "60..90 ticks 7 %.0f" is an
// axis from 60 to 90 with seven evenly spaced ticks, so six steps of 5, and labels without
// decimals.
void TestReportCharts::valueAxesFitTheirValues_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("axis");
    QTest::newRow("weights on a line") << ChartStyle::LineWithMarkers << QVector<double>{61.5, 70, 88.2} << false
                                       << "60..90 ticks 7 %.0f";
    // Bars start at zero although the smallest value is 3; nine ticks over 0..8 are steps of 1.
    QTest::newRow("bars rise from zero") << ChartStyle::Bar << QVector<double>{3, 7, 5} << false << "0..8 ticks 9 %.0f";
    // Values that are all zero have no spread to scale by, so the axis falls to 0..1. Six ticks
    // make steps of 0.2, which need the one decimal of %.1f.
    QTest::newRow("an activity without calories")
        << ChartStyle::SideBySideBar << QVector<double>{0, 0} << false << "0..1 ticks 6 %.1f";
    QTest::newRow("a line of zeros") << ChartStyle::Line << QVector<double>{0, 0} << false << "0..1 ticks 6 %.1f";
    // A zero among the values pulls the line's axis down to zero, here in steps of 50, while the
    // next row's 128 to 172 start at 120.
    QTest::newRow("a heart rate not taken, on a line")
        << ChartStyle::Line << QVector<double>{0, 150, 172} << false << "0..200 ticks 5 %.0f";
    QTest::newRow("heart rates, with their labels")
        << ChartStyle::LineWithMarkers << QVector<double>{128, 150, 172} << false << "120..180 ticks 7 %.0f";
    // A single value has no spread either: 72 stands in the middle of 64..80, with ticks 2 apart.
    QTest::newRow("one bubble") << ChartStyle::Bubble << QVector<double>{72} << false << "64..80 ticks 9 %.0f";
    // A fixed range keeps its ends as given, and the ticks count from an anchor of 0: 0, 50, up to
    // 250, with none at -10.
    QTest::newRow("the template's fixed range")
        << ChartStyle::Bar3D << QVector<double>{3, 7, 5} << true << "-10..250 every 50 from 0 %.0f";
}

void TestReportCharts::valueAxesFitTheirValues()
{
    QFETCH(int, style);
    QFETCH(QVector<double>, values);
    QFETCH(bool, fixed);
    QFETCH(QString, axis);
    ChartData data = chartOf(style, {values});
    // The minimum and maximum below are set for every row, not just the fixed one, so an automatic
    // axis that took them by mistake would show -10..250 and fail.
    data.settings.automaticScale = !fixed;
    data.settings.minimum = -10;
    data.settings.maximum = 250;
    const auto built = ReportPainter::buildChart(data);
    const QValueAxis* shown = valueAxis(*built);
    QVERIFY(shown);
    // With dynamic ticks the positions follow from the interval and the anchor, so these two are
    // shown; otherwise the tick count alone places the ticks evenly between the ends.
    const QString ticks = shown->tickType() == QValueAxis::TicksDynamic
                              ? QStringLiteral("every %1 from %2").arg(shown->tickInterval()).arg(shown->tickAnchor())
                              : QStringLiteral("ticks %1").arg(shown->tickCount());
    QCOMPARE(QStringLiteral("%1..%2 %3 %4").arg(shown->min()).arg(shown->max()).arg(ticks, shown->labelFormat()), axis);
}

void TestReportCharts::shortChartsTakeFewerValueSteps_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("tall") << 300.0 << false;
    QTest::newRow("short") << 200.0 << false;
    QTest::newRow("very short") << 120.0 << false;
    QTest::newRow("short, in the template's fixed range") << 160.0 << true;
}

// Lays the same chart out 540 wide at each row's height and checks the room that the finished axis
// leaves for each step, rather than a particular number of ticks.
void TestReportCharts::shortChartsTakeFewerValueSteps()
{
    // A heart rate against its target range, titled and labelled as the cardio report prints it:
    // every tick keeps room for its label, none cut short.
    QFETCH(double, height);
    QFETCH(bool, fixed);
    // Three series of one reading each, so the values to be covered run from 120 to 150.
    ChartData data = chartOf(ChartStyle::LineWithMarkers, {{130}, {120}, {150}});
    data.settings.valueLabels = true;
    data.settings.title = QStringLiteral("Heart rate against the target range");
    data.settings.dataAxisTitle = QStringLiteral("Beats Per Minute");
    data.settings.groupAxisTitle = QStringLiteral("Time");
    data.settings.automaticScale = !fixed;
    data.settings.minimum = 60;
    data.settings.maximum = 200;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, height));
    const QValueAxis* axis = valueAxis(*laidOut.chart);
    QVERIFY(axis);
    QVERIFY(!axis->labelsTruncated());
    // An automatic axis has one step fewer than ticks. The fixed one is measured by its interval
    // and may end in part of a step: 60 to 200 with an interval of 50 is 2.8 steps.
    const double steps = fixed ? (axis->max() - axis->min()) / axis->tickInterval() : axis->tickCount() - 1;
    QVERIFY(steps >= 2);
    // The height of one step must hold a line of the label font. If a line were 15 high, a plot 60
    // high could take 4 steps at most.
    QVERIFY(laidOut.chart->plotArea().height() / steps >= QFontMetricsF(axis->labelsFont()).height());
    // On the automatic rows both sides are the same point, so this tests the fixed rows only:
    // their range stays 60 to 200 however few steps fit.
    QCOMPARE(fixed ? QPointF(axis->min(), axis->max()) : QPointF(60, 200), QPointF(60, 200));
    // Both comparisons are strict, so the lowest and highest readings lie inside the axis and not
    // on its ends.
    QVERIFY(axis->min() < 120 && axis->max() > 150);
}

void TestReportCharts::seriesAxisTitleNamesTheValueAxis_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("dataTitle");
    QTest::addColumn<QString>("seriesTitle");
    QTest::addColumn<QString>("valueAxisTitle");
    QTest::newRow("3D bars with sides, the unit on both") << ChartStyle::Bar3DWithSides << "Pounds"
                                                          << "Pounds"
                                                          << "Pounds";
    // The trailing space is part of the test: the title must be trimmed before it is shown on the
    // value axis.
    QTest::newRow("3D bars, the unit on the series axis alone") << ChartStyle::Bar3D << QString() << "Inches "
                                                                << "Inches";
    // When the two titles differ, the data axis title names the axis and the series axis title is
    // left out.
    QTest::newRow("a line, a word of each") << ChartStyle::Line << "Inches"
                                            << "Girths"
                                            << "Inches";
}

void TestReportCharts::seriesAxisTitleNamesTheValueAxis()
{
    // The series are named in the legend: no caption stands beneath it, the unit names the value axis.
    QFETCH(int, style);
    QFETCH(QString, dataTitle);
    QFETCH(QString, seriesTitle);
    QFETCH(QString, valueAxisTitle);
    ChartData data = chartOf(style, {{104, 112, 110}, {25, 26, 27}});
    data.settings.legend = true;
    data.settings.dataAxisTitle = dataTitle;
    data.settings.seriesAxisTitle = seriesTitle;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(480, 320));
    QCOMPARE(valueAxis(*laidOut.chart)->titleText(), valueAxisTitle);
    const QStringList shown = shownTexts(laidOut);
    // Counts whole texts equal to the unit, so a unit given in both titles and drawn for each
    // would count 2.
    QCOMPARE(shown.count(valueAxisTitle), 1);
    // Only the row with "Girths" gets here. In the others the trimmed series title is the axis
    // title itself, and the count of 1 above already rules out a second one.
    if (seriesTitle.trimmed() != valueAxisTitle) {
        QCOMPARE(shown.count(seriesTitle.trimmed()), 0);
    }
    QCOMPARE(shown.count(QStringLiteral("Series 1")), 1);
    QCOMPARE(shown.count(QStringLiteral("Series 2")), 1);
}

void TestReportCharts::legendSwatchesAreALineHigh_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("line") << ChartStyle::Line;
    QTest::newRow("line with markers") << ChartStyle::LineWithMarkers;
    QTest::newRow("bars") << ChartStyle::Bar;
    QTest::newRow("3D bars with sides") << ChartStyle::Bar3DWithSides;
    QTest::newRow("3D pie") << ChartStyle::Pie3D;
}

// Finds the legend's names among the scene's items by their text and looks for a swatch beside
// each by position alone, as nothing in the scene ties a swatch to its name.
void TestReportCharts::legendSwatchesAreALineHigh()
{
    // Each series (or slice) named beside a swatch of its colour as high as the name's line, clear of
    // the plot.
    QFETCH(int, style);
    ChartData data = chartOf(style, {{104, 112, 110}, {95, 99, 101}});
    if (style == ChartStyle::Pie3D) {
        data = activityPie(style, 3);
    }
    data.settings.legend = true;
    data.settings.fontSize = 8;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(480, 260));
    // A pie's legend lists its slices, which are named by the categories; the other styles list
    // their series.
    const QStringList names = style == ChartStyle::Pie3D ? data.categories : data.seriesNames;
    const double line = QFontMetricsF(laidOut.chart->legend()->font()).height();
    QStringList named;
    const QList<QGraphicsItem*> items = laidOut.scene->items();
    for (const QGraphicsItem* item : items) {
        const auto* name = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
        if (name == nullptr || !names.contains(name->text())) {
            continue;
        }
        named << name->text();
        const QRectF text = name->sceneBoundingRect();
        QVERIFY2(!text.intersects(laidOut.chart->plotArea()), qPrintable(name->text()));
        // A swatch is a rectangle item that ends at most 10 left of the name and starts within 2
        // of its top. For a name at x = 100, its right edge lies above 90 and up to 100.
        const auto swatch = std::find_if(items.begin(), items.end(), [&text](const QGraphicsItem* other) {
            const QRectF box = other->sceneBoundingRect();
            return qgraphicsitem_cast<const QGraphicsRectItem*>(other) && box.right() <= text.left() &&
                   box.right() > text.left() - 10 && std::abs(box.top() - text.top()) < 2;
        });
        QVERIFY2(swatch != items.end(), qPrintable(name->text()));
        QVERIFY2((*swatch)->sceneBoundingRect().height() >= line, qPrintable(name->text()));
    }
    // The scene gives its items in stacking order, not the legend's, so both lists are sorted. A
    // name missing or drawn twice still makes them differ.
    named.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(named, expected);
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Two equal colours among the indices 0 to 63 would merge in the set and leave it smaller than 64.
void TestReportCharts::everyPaletteColourIsItsOwn()
{
    QSet<QRgb> colours;
    for (int i = 0; i < 64; ++i) {
        colours << ChartPalette::colour(i).rgb();
    }
    QCOMPARE(colours.size(), 64);
}
