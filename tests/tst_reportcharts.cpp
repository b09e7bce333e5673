// The report engine's charts as built and painted: each series and slice in its own colour, value axes
// on nice scales, texts whole and apart, and depth in the 3D styles; and the check that finds what
// would keep a reader from reading a chart.
#include "ReportSamples.h"
#include "TestSupport.h"
#include "activity/logic/ActivityReportOptions.h"
#include "charts/ChartBuilder.h"
#include "charts/ChartLayout.h"
#include "charts/ChartPainting.h"
#include "charts/geometry/ChartBoxTree.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/geometry/ChartLineRanges.h"
#include "charts/labels/ChartLabelSizes.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"
#include "paint/ReportPainter.h"
#include "testing/logic/TestingReportOptions.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <functional>

using namespace Korvane::Reporting;

namespace {

// A chart of the style over one row per category: the values of each series, the categories the
// days from 2026-01-01.
ChartData chartOf(int style, const QVector<QVector<double>>& values)
{
    ChartData data;
    data.settings.style = style;
    data.settings.lineWidth = 3;
    data.values = values;
    // The first series sets the number of rows, so a test that gives several series gives them all
    // the same length. With no series at all the count is 0 and first() is not called, which an
    // empty vector does not allow.
    const qsizetype rows = values.isEmpty() ? 0 : values.first().size();
    for (int row = 0; row < rows; ++row) {
        data.categories << QDate(2026, 1, 1).addDays(row).toString(Qt::ISODate);
        // Row r belongs to category r, so a category holds one reading and there is nothing to
        // combine. A test of means puts its own list here: {0, 0, 1, 1} makes two categories of
        // two readings each.
        data.rowCategories << row;
    }
    for (int s = 0; s < values.size(); ++s) {
        data.seriesNames << QStringLiteral("Series %1").arg(s + 1);
    }
    return data;
}

// Each series' colour as the chart draws it, in the order of the series (a bar series' sets).
QList<QRgb> seriesColours(const QChart& chart)
{
    QList<QRgb> colours;
    for (QAbstractSeries* series : chart.series()) {
        // A bar series carries the data's series as its sets, so one chart series can yield
        // several colours; a line or bubble series yields one. A pie is neither kind and adds
        // nothing, so its slices have to be read from the pie itself.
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

// How many pixels of the image are exactly of the colour.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // qRgb drops the pixel's alpha and QColor::rgb is opaque too, so the two compare on
            // red, green and blue alone. A pixel blended at a smoothed edge differs by some steps
            // and does not count, which is why callers ask for a least number and not an exact
            // area.
            count += qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// Paints the data on a white picture of 480 by 320 pixels, one pixel to a unit of the chart, by
// the overload that takes the data by reference. The colours can then be counted with pixelsOf.
QImage painted(const ChartData& data)
{
    QImage image(480, 320, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter::paintChart(data, painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// The texts a laid-out chart shows, as plain text: the chart's own and those the layout adds.
QStringList shownTexts(const ReportPainter::LaidOutChart& laidOut)
{
    QStringList texts;
    // A scene lists its items at whatever depth they are nested, in stacking order and not in
    // reading order. Callers therefore count texts, look for one, or join them all and search the
    // result; none may rely on which comes first.
    for (const QGraphicsItem* item : laidOut.scene->items()) {
        // The two text classes share no text accessor, and qgraphicsitem_cast tells them apart by
        // their type number. An item under a hidden parent counts as hidden as well, so texts that
        // are switched off with their axis or legend stay out.
        if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item); text && text->isVisible()) {
            texts << text->toPlainText();
        } else if (const auto* added = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
                   added && added->isVisible()) {
            texts << added->text();
        }
    }
    return texts;
}

// Gives the first vertical axis, or null where there is none or where it is no axis of values.
// Tests that go on to read the axis check the pointer first, or use chart styles known to have
// such an axis.
QValueAxis* valueAxis(const QChart& chart)
{
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.constFirst());
}

// A category label left blank to make room for the others.
bool isBlank(QString label)
{
    // The zero-width space and the zero-width non-joiner are no white space to trimmed(), so they
    // are taken out first. An axis of categories does not hold one name twice, so several blank
    // labels can only differ by characters that do not show. The label comes by value, since
    // remove() changes it.
    return label.remove(QChar(0x200B)).remove(QChar(0x200C)).trimmed().isEmpty();
}

// Minutes by activity as the activity report's 3D pie shows them: values, percentages and a legend.
ChartData activityPie(int style, int activities)
{
    static const QStringList names{
        "Jogging, moderate 5 mph", "Cycling, leisurely 10 mph", "Swimming laps, freestyle",
        "Walking the dog",         "Yard work, raking leaves",  "Yoga, hatha",
        "Tennis, doubles",         "Rowing machine, moderate",  "Dancing, ballroom fast",
        "Hiking cross-country",    "Stair climbing machine",    "Basketball, shooting hoops"};
    QVector<double> minutes;
    for (int i = 0; i < activities; ++i) {
        // The product is taken modulo 90 before 30 is added: the slices run 30, 47, 64, 81, 98,
        // 115 and then, as 102 % 90 is 12, 42. They lie between 30 and 119, and as 17 and 90 share
        // no factor, no two of the first ninety are equal.
        minutes << 30 + 17 * i % 90;
    }
    ChartData data = chartOf(style, {minutes});
    // mid() gives at most the twelve names there are, while the values number as many as were
    // asked for. A caller that wants more slices than twelve has to set its own categories, one
    // for each value.
    data.categories = names.mid(0, activities);
    data.settings.valueLabels = true;
    data.settings.percentLabels = true;
    data.settings.legend = true;
    data.settings.title = QStringLiteral("Minutes by activity");
    return data;
}

// The share of a laid-out pie's disc that paints white (as its borders do), drawn at the scale.
double whiteShareOfDisc(const ReportPainter::LaidOutChart& laidOut, double scale)
{
    auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst());
    const ChartGeometry::PieDisc disc = ChartGeometry::pieDisc(*laidOut.chart, *pie);
    // The hole and the pie are both sizes relative to the same plot, so their ratio carries over
    // to the radius: a hole of 0.4 in a pie of 0.8 has half the disc's radius. A pie without a
    // hole gives 0, and the whole disc is looked at.
    const double hole = disc.radius * pie->holeSize() / pie->pieSize();
    // The square that just holds the disc is both the part of the scene rendered and the measure
    // of the picture. A radius of 90 at scale 2 gives 360 by 360 pixels, with the disc's centre in
    // the picture's middle.
    const QRectF square(disc.centre - QPointF(disc.radius, disc.radius), QSizeF(2, 2) * disc.radius);
    QImage image((square.size() * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black); // no white but the chart's own
    QPainter painter(&image);
    laidOut.scene->render(&painter, QRectF(QPointF(0, 0), image.size()), square);
    painter.end();
    int inside = 0;
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The distance runs from the pixel's centre, hence the 0.5, to the picture's middle,
            // and is divided by the scale to be in the chart's units like the radius. In a picture
            // 400 wide at scale 2, a pixel at column 300 on the middle row is about 50 units out.
            const double from = std::hypot(x + 0.5 - image.width() / 2.0, y + 0.5 - image.height() / 2.0) / scale;
            // The last unit before the rim is left out, so that the disc's outline and its
            // smoothed edge do not count as borders between slices. The hole of a donut is left
            // out in the same way, since what shows through it is no slice.
            if (from > hole && from < disc.radius - 1) {
                ++inside;
                white += qRed(line[x]) > 240 && qGreen(line[x]) > 240 && qBlue(line[x]) > 240 ? 1 : 0;
            }
        }
    }
    // A disc without a single pixel to look at counts as all white. A test that asks for a small
    // share then fails instead of passing on nothing, and there is no division by zero.
    return inside == 0 ? 1 : double(white) / inside;
}

// Body-fat percentages of the readings, one a day.
QVector<double> bodyFatReadings(int readings)
{
    QVector<double> percents;
    for (int i = 0; i < readings; ++i) {
        // The remainders run 0, 37, 74, 11, 48, so the readings are 18, 21.7, 25.4, 19.1, 22.8 and
        // so on, between 18 and 27.9. They jump from day to day and repeat after a hundred, so
        // long charts have equal values but no equal neighbours.
        percents << 18 + (i * 37 % 100) / 10.0;
    }
    return percents;
}

// Where a text item's letters are painted across the chart, in the chart's coordinates: the first
// and last columns of ink of its picture drawn eight times as large.
std::pair<double, double> paintedAcross(const QGraphicsSimpleTextItem& item)
{
    constexpr double kScale = 8;
    // Letters may be painted a little outside the box their item reports. The four units added on
    // each side keep that ink in the picture, where it would otherwise be cut off and the measured
    // middle shifted.
    const QRectF area = item.sceneBoundingRect().adjusted(-4, -4, 4, 4);
    QImage image((area.size() * kScale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    // The painter applies the transform set last first: the item's own position and rotation, then
    // the shift that brings the area's corner to the origin, then the scale. A point 10 units from
    // the area's left edge thus lands at column 80. Another order would shift by scaled units and
    // miss the picture.
    painter.translate(-area.topLeft());
    painter.setTransform(item.sceneTransform(), true);
    const QStyleOptionGraphicsItem option;
    // The item is painted by itself, without the scene, so grid lines and neighbours cannot be
    // taken for its ink. The default option carries no state, so no selection frame is drawn
    // either. The cast is needed because paint() is not const in Qt.
    const_cast<QGraphicsSimpleTextItem&>(item).paint(&painter, &option, nullptr);
    painter.end();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A grey under 160 is ink; the fainter pixels of a smoothed edge are passed over. Both
            // ends are cut by the same measure, so the middle between them is not moved by it.
            if (qGray(line[x]) < 160) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // The last column counts with its full width, hence the 1 added. Ink in columns 80 to 95 runs
    // from 10 to 12 units right of the area's edge. A picture without ink gives the two edges in
    // reverse, the right one first.
    return {area.left() + first / kScale, area.left() + (last + 1) / kScale};
}

// The faults the check finds, but those that say it.
QStringList faultsSaying(const QStringList& faults, const QString& saying)
{
    QStringList found;
    for (const QString& fault : faults) {
        // The comparison minds capitals, and it looks for the words anywhere in the fault. A
        // saying in a test has to be a piece of the check's own wording, so a change of that
        // wording has to be made in both places.
        if (fault.contains(saying)) {
            found << fault;
        }
    }
    return found;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name with
// _data behind it adds. The class has no fields, and each test builds its charts afresh. What they
// share is the process's default locale: a test that changes it puts it back by a scope guard, so
// the next one does not inherit it.
class TestReportCharts : public QObject
{
    Q_OBJECT

private slots:
    void eachSeriesHasItsOwnColourAndLegendEntry_data()
    {
        QTest::addColumn<int>("style");
        // Tells whether the points of a line or bubble series carry a picture of their own. The
        // bar rows say false, but nothing is compared for them, since bars are no QXYSeries and
        // the loop over the series passes them by.
        QTest::addColumn<bool>("markers");
        QTest::newRow("line") << ChartStyle::Line << false;
        QTest::newRow("line with markers") << ChartStyle::LineWithMarkers << true;
        QTest::newRow("bars") << ChartStyle::Bar << false;
        QTest::newRow("3D bars") << ChartStyle::Bar3DWithSides << false;
        QTest::newRow("bubbles") << ChartStyle::Bubble << true;
        QTest::newRow("radar") << ChartStyle::Radar << false;
    }

    void eachSeriesHasItsOwnColourAndLegendEntry()
    {
        QFETCH(int, style);
        QFETCH(bool, markers);
        const auto built = ReportPainter::buildChart(chartOf(style, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}));

        const QList<QRgb> colours = seriesColours(*built);
        QCOMPARE(colours.size(), 3);
        // A set holds equal colours once, so three entries in it mean that no two series share
        // one. Going through the QRgb value makes colours equal when they draw the same, however
        // they were made.
        QCOMPARE(QSet<QRgb>(colours.begin(), colours.end()).size(), 3);
        // Black is also what a QColor that was not given a colour reports, so a series left
        // without one is caught here.
        QVERIFY(!colours.contains(qRgb(0, 0, 0)));

        QStringList labels;
        QList<QRgb> legendColours;
        for (const QLegendMarker* marker : built->legend()->markers()) {
            labels << marker->label();
            legendColours << marker->brush().color().rgb();
        }
        QCOMPARE(labels, (QStringList{"Series 1", "Series 2", "Series 3"}));
        // The two lists are compared in order, so a legend with the right colours beside the wrong
        // names fails as well. The labels just above have already been pinned to the same order.
        QCOMPARE(legendColours, colours);

        QList<QImage> shapes;
        for (QAbstractSeries* series : built->series()) {
            if (auto* points = qobject_cast<QXYSeries*>(series)) {
                // The template's line width, in the series' colour.
                if (style != ChartStyle::Bubble) {
                    QCOMPARE(points->pen().widthF(), 3.0);
                    QCOMPARE(points->pen().color(), points->color());
                }
                // A series without pictures gives a null image. The comparison works both ways: a
                // plain line must have none, and a line with markers or bubbles must have one.
                QCOMPARE(!points->lightMarker().isNull(), markers);
                shapes << points->lightMarker();
            }
        }
        if (markers) {
            // QImage compares its pixels, so all three pairs have to differ in what they draw.
            // at() needs three entries, which the rows with markers have, as they are the ones
            // drawn by point series.
            QVERIFY(shapes.at(0) != shapes.at(1) && shapes.at(1) != shapes.at(2) && shapes.at(0) != shapes.at(2));
        }
    }

    void valueAxesFitTheirValues_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("fixed");
        // The whole axis in one text: its range, its ticks and the format of its labels. "60..90
        // ticks 7 %.0f" has six steps of 5 and whole numbers; "0..1 ticks 6 %.1f" has five steps
        // of 0.2 and so needs a decimal.
        QTest::addColumn<QString>("axis");
        QTest::newRow("weights on a line")
            << ChartStyle::LineWithMarkers << QVector<double>{61.5, 70, 88.2} << false << "60..90 ticks 7 %.0f";
        QTest::newRow("bars rise from zero")
            << ChartStyle::Bar << QVector<double>{3, 7, 5} << false << "0..8 ticks 9 %.0f";
        QTest::newRow("an activity without calories")
            << ChartStyle::SideBySideBar << QVector<double>{0, 0} << false << "0..1 ticks 6 %.1f";
        QTest::newRow("a line of zeros") << ChartStyle::Line << QVector<double>{0, 0} << false << "0..1 ticks 6 %.1f";
        // With a zero among them, the values are spread over 0 to 200 in steps of 50. The next row
        // has 128 in its place and takes 120 to 180 in steps of 10, so a line's axis starts near
        // its lowest value and not at zero as the bars' does.
        QTest::newRow("a heart rate not taken, on a line")
            << ChartStyle::Line << QVector<double>{0, 150, 172} << false << "0..200 ticks 5 %.0f";
        QTest::newRow("heart rates, with their labels")
            << ChartStyle::LineWithMarkers << QVector<double>{128, 150, 172} << false << "120..180 ticks 7 %.0f";
        // A lone value has no spread to take a range from. The axis opens to 8 on either side, 64
        // to 80 in steps of 2, so the bubble stands in the middle and not on an edge.
        QTest::newRow("one bubble") << ChartStyle::Bubble << QVector<double>{72} << false << "64..80 ticks 9 %.0f";
        QTest::newRow("the template's fixed range")
            << ChartStyle::Bar3D << QVector<double>{3, 7, 5} << true << "-10..250 every 50 from 0 %.0f";
    }

    void valueAxesFitTheirValues()
    {
        QFETCH(int, style);
        QFETCH(QVector<double>, values);
        QFETCH(bool, fixed);
        QFETCH(QString, axis);
        ChartData data = chartOf(style, {values});
        data.settings.automaticScale = !fixed;
        // The limits are set in each row, also where the scale is automatic. Those rows then show
        // that the limits are disregarded: an axis of 0..8 for the values 3, 7 and 5 has taken
        // nothing from -10 and 250.
        data.settings.minimum = -10;
        data.settings.maximum = 250;
        const auto built = ReportPainter::buildChart(data);
        const QValueAxis* shown = valueAxis(*built);
        QVERIFY(shown);
        // An axis with dynamic ticks places them by an anchor and an interval, and its tick count
        // says nothing about them. From -10 to 250 every 50 from 0 they stand at 0, 50 and so on
        // to 250, on round numbers, and not at -10, 40 and 90.
        const QString ticks =
            shown->tickType() == QValueAxis::TicksDynamic
                ? QStringLiteral("every %1 from %2").arg(shown->tickInterval()).arg(shown->tickAnchor())
                : QStringLiteral("ticks %1").arg(shown->tickCount());
        QCOMPARE(QStringLiteral("%1..%2 %3 %4").arg(shown->min()).arg(shown->max()).arg(ticks, shown->labelFormat()),
                 axis);
    }

    void shortChartsTakeFewerValueSteps_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("tall") << 300.0 << false;
        QTest::newRow("short") << 200.0 << false;
        QTest::newRow("very short") << 120.0 << false;
        QTest::newRow("short, in the template's fixed range") << 160.0 << true;
    }

    void shortChartsTakeFewerValueSteps()
    {
        // A heart rate against its target range, titled and labelled as the cardio report prints it:
        // every tick keeps room for its label, none cut short.
        QFETCH(double, height);
        QFETCH(bool, fixed);
        // Three series of a single row: the rate, its lower limit and its upper limit. The axis
        // has to hold the limits as well as the reading, as the last check of this test asks.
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
        // Fixed ranges have dynamic ticks, so their steps come from the range and the interval: 60
        // to 200 every 20 would be 7. An automatic axis has its first and last ticks on its ends,
        // so it has one step less than ticks.
        const double steps = fixed ? (axis->max() - axis->min()) / axis->tickInterval() : axis->tickCount() - 1;
        QVERIFY(steps >= 2);
        QVERIFY(laidOut.chart->plotArea().height() / steps >= QFontMetricsF(axis->labelsFont()).height());
        // Only the fixed row compares anything here: the range the template gives stays as it is,
        // however low the chart. For the others the two sides are the same constant. A point
        // serves to compare both ends at once.
        QCOMPARE(fixed ? QPointF(axis->min(), axis->max()) : QPointF(60, 200), QPointF(60, 200));
        // Both comparisons are strict, so the limits' lines at 120 and 150 lie inside the plot and
        // do not run along its edge.
        QVERIFY(axis->min() < 120 && axis->max() > 150);
    }

    void crowdedCategoryLabelsKeepApart_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("upright");
        // False where labels have to be left blank for want of room. It is compared with the
        // number shown in both directions, so a chart that could show them all may not drop one,
        // and a crowded one may not claim to show all.
        QTest::addColumn<bool>("everyOne");
        QTest::newRow("a week") << 5 << 600.0 << true << true;
        QTest::newRow("a week in a narrow chart, on end") << 5 << 250.0 << false << true;
        QTest::newRow("a fortnight, on end") << 14 << 400.0 << false << true;
        QTest::newRow("two months, some labels") << 60 << 400.0 << false << false;
        QTest::newRow("a year, some labels") << 365 << 600.0 << false << false;
    }

    void crowdedCategoryLabelsKeepApart()
    {
        QFETCH(int, days);
        QFETCH(double, width);
        QFETCH(bool, upright);
        QFETCH(bool, everyOne);
        // All values are the same, so nothing in the chart differs between the rows but the number
        // of dates and the width they have to share.
        const ChartData data = chartOf(ChartStyle::LineWithMarkers, {QVector<double>(days, 150)});
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(width, 250));
        auto* axis = qobject_cast<QBarCategoryAxis*>(laidOut.chart->axes(Qt::Horizontal).constFirst());
        QVERIFY(axis);
        QCOMPARE(axis->labelsAngle() == 0, upright);
        QVERIFY(!axis->labelsTruncated());

        // Each label shown keeps clear of the next one shown, across or along it.
        const QFontMetricsF metrics(axis->labelsFont());
        // The categories share the plot's width evenly, so this is the distance from one label's
        // centre to the next. Sixty dates in a plot of 360 units have 6 each.
        const double room = laidOut.chart->plotArea().width() / days;
        const QStringList labels = axis->categories();
        int previous = -1;
        int shownLabels = 0;
        for (int i = 0; i < labels.size(); ++i) {
            if (isBlank(labels.at(i))) {
                continue;
            }
            // A label is either blank or the category itself at its own index. One that was
            // shortened, or that moved to a neighbour's place when others were blanked, fails
            // here.
            QCOMPARE(labels.at(i), data.categories.at(i));
            if (previous >= 0) {
                const double extent = upright ? metrics.horizontalAdvance(labels.at(i)) : metrics.height();
                QVERIFY2((i - previous) * room >= extent, qPrintable(labels.at(i)));
            }
            previous = i;
            ++shownLabels;
        }
        QCOMPARE(shownLabels == days, everyOne);
        QVERIFY(shownLabels >= 2);
    }

    void chartTextsAreWhole_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("upright");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<double>("room"); // free on the page below the chart
        // Dates as the system's short format may write them, every so many days from 1 July 2025.
        const auto dates = [](int count, int every) {
            QStringList dates;
            for (int i = 0; i < count; ++i) {
                dates << QDate(2025, 7, 1).addDays(i * every).toString(QStringLiteral("d MMM yyyy"));
            }
            return dates;
        };
        QTest::newRow("monthly dates, on two lines") << dates(13, 30) << QSizeF(540, 250) << true << true << 0.0;
        QTest::newRow("dates every three weeks, on end") << dates(18, 21) << QSizeF(540, 250) << false << true << 0.0;
        QTest::newRow("exercises in a short chart")
            << QStringList{"Rameur : échauffement progressif (1)", "Vélo d'appartement en côte ×10 (2)",
                           "Farmer's walk with kettlebells (3)"}
            << QSizeF(540, 200) << true << true << 0.0;
        // The cardio target chart of a workout: exercises at the 30 characters their box takes, and the
        // running minutes.
        const QStringList exercises{"Rameur : échauffement en 3 min (10)", "Vélo d'appartement en côte ×10 (130)",
                                    "Tapis de course à 8 % de pente (155)", "Elliptical trainer, WWW mode M (180)"};
        QTest::newRow("exercises at their longest, a workout's chart")
            << exercises << QSizeF(540, 200) << true << true << 0.0;
        // Eight exercises of 30 characters in one cardio workout, each with its running minutes.
        QStringList eight;
        for (int i = 0; i < 8; ++i) {
            // The name is one word, 28 letters and a number of two digits, with a blank only
            // before the minutes. The first is "Ausdauerfahrradergometertest10 (10)" and the last
            // ends in "17 (80)". Wrapping between words gains next to nothing here, so the labels
            // have to stand on end.
            eight << QStringLiteral("Ausdauerfahrradergometertest%1 (%2)").arg(i + 10).arg(10 * (i + 1));
        }
        QTest::newRow("eight exercises of 30 characters") << eight << QSizeF(540, 200) << false << true << 250.0;
        QStringList worded;
        for (int i = 0; i < 8; ++i) {
            // These names are about as long as the row before but have blanks to break at. The
            // same outcome is expected, on end, so the words alone do not give eight such labels
            // the room to lie level.
            worded << QStringLiteral("Vélo d'appartement côte ×1%1 (%2)").arg(i).arg(10 * (i + 1));
        }
        QTest::newRow("eight exercises of 30 characters in words")
            << worded << QSizeF(540, 200) << false << true << 250.0;
        // The activity report's minutes by activity, without a legend: fourteen activities of 46 characters.
        QTest::newRow("activities at their longest, on end")
            << QStringList{"Gardening, digging and spading the allotment 2",
                           "Vélo d'appartement en côte, intervalles ×10 mi",
                           "Hélène's lunges à la française, walking 3×20 m",
                           "Swimming laps, freestyle, slow, outdoor pool 1",
                           "Walking the dog, Éloïse's spaniel, brisk pace.",
                           "Cross-country skiing, moderate effort, MWMWMWM",
                           "Farmer's walk with kettlebells, 40 m lengths×6",
                           "Raking the lawn and bagging the leaves by hand",
                           "Shovelling snow off the drive, heavy wet snow!",
                           "Tennis, doubles with Zoë's club on Saturdays 1",
                           "Yoga, Hatha, slow flow at the community centre",
                           "Stair climbing, 14 floors at the office towers",
                           "Canoeing on the canal, leisurely, 2.0-3.9 mph.",
                           "Dancing, ballroom, fast: quickstep and the jig"}
            << QSizeF(540, 310) << false << false << 0.0;
    }

    void chartTextsAreWhole()
    {
        // Category labels and the value axis' title take more lines, or stand on end, rather than being
        // cut short; whole, they keep within the frame and apart, leaving the plot its room.
        QFETCH(QStringList, categories);
        QFETCH(QSizeF, size);
        QFETCH(bool, upright);
        QFETCH(bool, legend);
        QFETCH(double, room);
        ChartData data = chartOf(ChartStyle::LineWithMarkers, {QVector<double>(categories.size(), 150)});
        data.categories = categories;
        data.settings.title = QStringLiteral("Heart rate against the target range");
        data.settings.dataAxisTitle = QStringLiteral("Beats Per Minute");
        data.settings.groupAxisTitle = QStringLiteral("Time -------> / min");
        data.settings.legend = legend;
        // The third argument is the page's free height below the chart. The rows with eight long
        // names give 250 and the others 0, so the layout has to manage within the chart's own box
        // there.
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, size, room);
        auto* axis = qobject_cast<QBarCategoryAxis*>(laidOut.chart->axes(Qt::Horizontal).constFirst());
        QCOMPARE(axis->labelsAngle() == 0, upright);
        const QStringList texts = shownTexts(laidOut);
        for (const QString& text : texts) {
            // A shortened text may end in three dots or in the single ellipsis character, so both
            // are looked for. The texts include the titles and the legend, not only the
            // categories.
            QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)), qPrintable(text));
        }
        // A text wrapped between words holds a line break where the original has a blank. Joining
        // all and simplifying turns both into one blank, so "Beats Per", a break and "Minute"
        // reads as the whole title again.
        const QString shown = texts.join(QLatin1Char(' ')).simplified();
        for (const QString& whole : categories + QStringList{data.settings.dataAxisTitle}) {
            QVERIFY2(shown.contains(whole), qPrintable(whole));
        }
        // Nothing leaves the frame or runs into another text, and the plot keeps half the height, or
        // a third where labels on end need the rest to show whole in a font of tall lines.
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // A chart 250 high keeps a plot of at least 125 under level labels. The chart of 310 with
        // its labels on end may go down to about 103.
        QVERIFY2(laidOut.chart->plotArea().height() >= size.height() / (upright ? 2 : 3),
                 qPrintable(QString::number(laidOut.chart->plotArea().height())));
    }

    void pointLabelsKeepClearOfEachOther_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QVector<QVector<double>>>("values");
        QTest::addColumn<QSizeF>("size");
        // Where this is true the first series shows a label for each of its readings. In the
        // crowded rows labels may be left out, and only those that show are held to the rules of
        // distance.
        QTest::addColumn<bool>("allOfTheFirst");
        QTest::newRow("heart rate between its limits")
            << ChartStyle::LineWithMarkers
            << QVector<QVector<double>>{{150, 162, 174}, {140, 140, 140}, {172, 172, 172}} << QSizeF(540, 200) << true;
        QTest::newRow("a regular line graph, rising and falling")
            << ChartStyle::Line << QVector<QVector<double>>{{150, 171, 148, 176, 152}, {160, 160, 160, 160, 160}}
            << QSizeF(540, 250) << true;
        QTest::newRow("weights a day apart, as the body-weight report draws them")
            << ChartStyle::Line << QVector<QVector<double>>{{142.5, 141.8, 143.1, 142.2, 141.5, 142.9, 141.1, 140.8}}
            << QSizeF(540, 250) << true;
        // An ideal-weight chart of 36 weighings between its two limits, and three series close together.
        QVector<double> weights;
        for (int i = 0; i < 36; ++i) {
            // The weights start 175, 176, 177, 173.5 and end 158.5, 159.5, 160.5. The line falls
            // in small jumps and crosses both limits, at 175 and at 160, so labels there have
            // lines close by on several sides.
            weights << 175 - i * 0.5 + (i % 3) * 1.5;
        }
        QTest::newRow("36 weighings between their limits")
            << ChartStyle::Line << QVector<QVector<double>>{weights, QVector<double>(36, 160), QVector<double>(36, 175)}
            << QSizeF(540, 250) << false;
        QTest::newRow("three series on one value, in a small chart")
            << ChartStyle::LineWithMarkers
            << QVector<QVector<double>>{{80, 81, 80, 82}, {80, 80, 81, 82}, {81, 80, 80, 82}} << QSizeF(240, 120)
            << false;
    }

    void pointLabelsKeepClearOfEachOther()
    {
        // Each label shown keeps clear of the others and of the lines; the first series' labels are placed
        // first, and all show where the chart has room.
        QFETCH(int, style);
        QFETCH(QVector<QVector<double>>, values);
        QFETCH(QSizeF, size);
        QFETCH(bool, allOfTheFirst);
        ChartData data = chartOf(style, values);
        data.settings.valueLabels = true;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, size);
        const QList<QGraphicsSimpleTextItem*>& labels = laidOut.pointLabels;
        QStringList first;
        for (double value : values.first()) {
            first << QString::number(value);
        }
        QVERIFY(!labels.isEmpty());
        if (allOfTheFirst) {
            // The list holds the labels of all series together, so it may be longer than the first
            // series but not shorter.
            QVERIFY(labels.size() >= first.size());
        }
        const QVector<ChartGeometry::Stroke> strokes = ChartGeometry::strokes(*laidOut.chart);
        // Each row here draws lines, so there have to be strokes. If none were found, the loop
        // below would have nothing to compare the labels with and would pass without having
        // looked.
        QCOMPARE(strokes.isEmpty(), style == ChartStyle::Bubble);
        for (int i = 0; i < labels.size(); ++i) {
            if (allOfTheFirst && i < first.size()) {
                // The first series' labels stand at the head of the list in the order of its
                // readings. With the readings 150, 162 and 174, the first three texts are these,
                // whatever follows for the limits.
                QCOMPARE(labels.at(i)->text(), first.at(i));
            }
            // Going only up to i compares each pair once and no label with itself, which would of
            // course overlap.
            for (int j = 0; j < i; ++j) {
                QVERIFY2(!labels.at(i)->sceneBoundingRect().intersects(labels.at(j)->sceneBoundingRect()),
                         qPrintable(labels.at(i)->text() + QStringLiteral(" over ") + labels.at(j)->text()));
            }
            for (const ChartGeometry::Stroke& stroke : strokes) {
                // crosses() is given the stroke, which carries the width it is drawn with, and not
                // just the line in its middle. A label may thus be clear of the middle line and
                // still be hit.
                QVERIFY2(!ChartGeometry::crosses(stroke, labels.at(i)->sceneBoundingRect()),
                         qPrintable(labels.at(i)->text()));
            }
        }
        for (QAbstractSeries* series : laidOut.chart->series()) {
            QVERIFY(!qobject_cast<QXYSeries*>(series)->pointLabelsVisible()); // the chart's own would overlap
        }
        // Each label by its own line, none touching another.
        const QStringList faults = faultsSaying(ChartFaults::of(laidOut, data), QStringLiteral("value label"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void barLabelsStandInsideOrWholeAboveTheirBars_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("bars");
        QTest::addColumn<double>("value");
        QTest::newRow("wide bars, inside") << ChartStyle::Bar << 5 << 1625.0;
        QTest::newRow("fourteen bars of long values, above") << ChartStyle::Bar << 14 << 12345.5;
        QTest::newRow("fourteen 3D bars of long values, above the depth") << ChartStyle::Bar3D << 14 << 12345.5;
        QTest::newRow("forty bars, on end") << ChartStyle::Bar3D << 40 << 1625.0;
    }

    void barLabelsStandInsideOrWholeAboveTheirBars()
    {
        // Minutes by activity, each bar's value whole within its bar or above it, clear of the
        // neighbours and of the depth, the value axis reaching high enough for them.
        QFETCH(int, style);
        QFETCH(int, bars);
        QFETCH(double, value);
        QVector<double> values;
        for (int i = 0; i < bars; ++i) {
            values << value + i;
        }
        ChartData data = chartOf(style, {values});
        data.settings.valueLabels = true;
        data.settings.legend = false;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 310));
        QChart& chart = *laidOut.chart;
        // There is one label to a bar, in the order of the bars. The loop below relies on it,
        // taking label i for the bar at position i.
        QCOMPARE(laidOut.barLabels.size(), bars);
        const QRectF depth = ChartDepth::extent(chart, style);
        // This is how far the depth rises above the plot, and 0 for a flat chart, whose extent is
        // empty. It is used as the rise of each bar's depth: with a plot from 40 and a depth from
        // 30 it is 10, so a label over a bar that ends at 100 has to end at 90 or higher.
        const double reach = depth.isEmpty() ? 0 : chart.plotArea().top() - depth.top();
        for (int i = 0; i < bars; ++i) {
            const QRectF label = laidOut.barLabels.at(i)->sceneBoundingRect();
            const double top = chart.mapToPosition(QPointF(i, values.at(i)), chart.series().constFirst()).y();
            // The bar's centre lies at its index on the category axis, and its sides are taken 0.4
            // to the left and right, four fifths of the category. The label has to fit between
            // these two lines to count as inside.
            const double left = chart.mapToPosition(QPointF(i - 0.4, 0), chart.series().constFirst()).x();
            const double right = chart.mapToPosition(QPointF(i + 0.4, 0), chart.series().constFirst()).x();
            // Scene coordinates grow downwards, so a label inside has its top at or below the
            // bar's. Its lower end is not looked at here, as the check on the plot area that
            // follows keeps it from falling out beneath.
            const bool inside = label.top() >= top && label.left() >= left && label.right() <= right;
            QVERIFY2(inside || label.bottom() <= top - reach, qPrintable(laidOut.barLabels.at(i)->text()));
            // The plot and the depth are joined to one box, since a label above the last bar may
            // reach over the faces to its right. It also bounds the labels upwards, so the axis
            // has to end high enough for those that stand above their bars.
            QVERIFY(chart.plotArea().united(depth).contains(label)); // over the last bar's depth at most
        }
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void seriesAxisTitleNamesTheValueAxis_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("dataTitle");
        QTest::addColumn<QString>("seriesTitle");
        QTest::addColumn<QString>("valueAxisTitle");
        QTest::newRow("3D bars with sides, the unit on both") << ChartStyle::Bar3DWithSides << "Pounds"
                                                              << "Pounds"
                                                              << "Pounds";
        // The series title ends in a blank and the expected one does not, so the title is trimmed
        // on its way to the axis. With no data title given, the unit moves over from the series
        // axis.
        QTest::newRow("3D bars, the unit on the series axis alone") << ChartStyle::Bar3D << QString() << "Inches "
                                                                    << "Inches";
        QTest::newRow("a line, a word of each") << ChartStyle::Line << "Inches"
                                                << "Girths"
                                                << "Inches";
    }

    void seriesAxisTitleNamesTheValueAxis()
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
        // count() compares whole texts, so the unit has to stand by itself exactly once. The first
        // row gives "Pounds" to both titles, and a caption printed in addition to the axis' title
        // would make it two.
        QCOMPARE(shown.count(valueAxisTitle), 1);
        // Only a series title that differs from the one shown has to be absent. Without this
        // condition the rows with the same word on both would contradict the check just above.
        if (seriesTitle.trimmed() != valueAxisTitle) {
            QCOMPARE(shown.count(seriesTitle.trimmed()), 0);
        }
        QCOMPARE(shown.count(QStringLiteral("Series 1")), 1);
        QCOMPARE(shown.count(QStringLiteral("Series 2")), 1);
    }

    void legendSwatchesAreALineHigh_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("line") << ChartStyle::Line;
        QTest::newRow("line with markers") << ChartStyle::LineWithMarkers;
        QTest::newRow("bars") << ChartStyle::Bar;
        QTest::newRow("3D bars with sides") << ChartStyle::Bar3DWithSides;
        QTest::newRow("3D pie") << ChartStyle::Pie3D;
    }

    void legendSwatchesAreALineHigh()
    {
        // Each series (or slice) named beside a swatch of its colour as high as the name's line, clear of
        // the plot.
        QFETCH(int, style);
        ChartData data = chartOf(style, {{104, 112, 110}, {95, 99, 101}});
        // A pie needs names for its slices, so the bars' two series are replaced altogether. The
        // legend and the font size are set after this, or the replacement would drop them.
        if (style == ChartStyle::Pie3D) {
            data = activityPie(style, 3);
        }
        data.settings.legend = true;
        data.settings.fontSize = 8;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(480, 260));
        const QStringList names = style == ChartStyle::Pie3D ? data.categories : data.seriesNames;
        const double line = QFontMetricsF(laidOut.chart->legend()->font()).height();
        QStringList named;
        // The list is kept in a variable because the search below returns an iterator into it,
        // which is compared with the end of the same list. Each call of items() makes a new list,
        // and iterators of two lists cannot be compared.
        const QList<QGraphicsItem*> items = laidOut.scene->items();
        for (const QGraphicsItem* item : items) {
            const auto* name = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
            if (name == nullptr || !names.contains(name->text())) {
                continue;
            }
            named << name->text();
            const QRectF text = name->sceneBoundingRect();
            QVERIFY2(!text.intersects(laidOut.chart->plotArea()), qPrintable(name->text()));
            // A swatch is a rectangle that ends at the name's left edge or less than 10 units
            // before it, and whose top is within 2 units of the name's. For a name that starts at
            // 100, its right edge lies above 90 and up to 100. This keeps out the chart's own
            // rectangles and the swatches of other lines.
            const auto swatch = std::find_if(items.begin(), items.end(), [&text](const QGraphicsItem* other) {
                const QRectF box = other->sceneBoundingRect();
                return qgraphicsitem_cast<const QGraphicsRectItem*>(other) && box.right() <= text.left() &&
                       box.right() > text.left() - 10 && std::abs(box.top() - text.top()) < 2;
            });
            QVERIFY2(swatch != items.end(), qPrintable(name->text()));
            QVERIFY2((*swatch)->sceneBoundingRect().height() >= line, qPrintable(name->text()));
        }
        // The names are found in the scene's stacking order, so both lists are sorted before they
        // are compared. Comparing lists and not sets also finds a name that is printed twice.
        named.sort();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(named, expected);
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void piesGiveEachSliceItsColourAndWholeTexts_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("activities");
        QTest::newRow("pie, twelve activities") << ChartStyle::Pie << 12;
        QTest::newRow("3D pie, twelve activities") << ChartStyle::Pie3D << 12;
        QTest::newRow("3D pie, three activities") << ChartStyle::Pie3D << 3;
        QTest::newRow("3D donut, nine activities") << ChartStyle::Donut3D << 9;
    }

    void piesGiveEachSliceItsColourAndWholeTexts()
    {
        QFETCH(int, style);
        QFETCH(int, activities);
        const ChartData data = activityPie(style, activities);
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 310));
        auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst());
        QVERIFY(pie);
        QSet<QRgb> colours;
        for (QPieSlice* slice : pie->slices()) {
            colours << slice->color().rgb();
        }
        // As many different colours as slices means that no two slices share one, also where they
        // do not touch. Among hundreds of readings another test asks this of neighbours only.
        QCOMPARE(colours.size(), activities);

        const QString shown = shownTexts(laidOut).join(QLatin1Char(' ')).simplified();
        for (const QString& activity : data.categories) {
            // At least once, since a name may stand both beside the pie and in its legend.
            QVERIFY2(shown.count(activity) >= 1, qPrintable(activity));
        }
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyPaletteColourIsItsOwn()
    {
        QSet<QRgb> colours;
        for (int i = 0; i < 64; ++i) {
            // The colours are compared as they would be drawn. A palette that began again from its
            // first colour before the 64th would give fewer than 64 entries in the set.
            colours << ChartPalette::colour(i).rgb();
        }
        QCOMPARE(colours.size(), 64);
    }

    void threeDStylesShowDepth_data()
    {
        QTest::addColumn<int>("flat");
        QTest::addColumn<int>("deep");
        QTest::newRow("bars") << ChartStyle::Bar << ChartStyle::Bar3D;
        QTest::newRow("bars with sides") << ChartStyle::Bar << ChartStyle::Bar3DWithSides;
        QTest::newRow("pie") << ChartStyle::Pie << ChartStyle::Pie3D;
        QTest::newRow("donut") << ChartStyle::Pie << ChartStyle::Donut3D;
    }

    void threeDStylesShowDepth()
    {
        // The series' (or slices') shaded faces show in the 3D style alone.
        QFETCH(int, flat);
        QFETCH(int, deep);
        const QVector<QVector<double>> values{{4, 9, 6, 2}, {3, 5, 8, 7}};
        // Adds up the pixels in the shaded form of the first four palette colours. The values have
        // two series of four rows, so four colours are enough both for bars, coloured by series,
        // and for a pie, coloured by slice.
        const auto shadedPixels = [](const QImage& image) {
            int count = 0;
            for (int i = 0; i < 4; ++i) {
                count += pixelsOf(image, ChartDepth::shaded(ChartPalette::colour(i)));
            }
            return count;
        };
        // The flat chart is the measure for the deep one: if a shaded colour turned up in it by
        // chance, the count in the 3D style would prove nothing. The same values and the same size
        // are used for both.
        QCOMPARE(shadedPixels(painted(chartOf(flat, values))), 0);
        QVERIFY(shadedPixels(painted(chartOf(deep, values))) > 100);
    }

    void depthStaysInItsFrame_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("one body-fat test in 3D bars") << ChartStyle::Bar3D << QVector<double>{24.5} << QSizeF(540, 250);
        QTest::newRow("3D bars with sides in a short chart")
            << ChartStyle::Bar3DWithSides << QVector<double>{180, 182, 179} << QSizeF(540, 160);
        QTest::newRow("a 3D pie in a flat chart") << ChartStyle::Pie3D << QVector<double>{3, 4, 5} << QSizeF(540, 120);
    }

    void depthStaysInItsFrame()
    {
        // Within the chart's box on the page, clear of its title, axes and legend.
        QFETCH(int, style);
        QFETCH(QVector<double>, values);
        QFETCH(QSizeF, size);
        ChartData data = chartOf(style, {values});
        data.settings.title = QStringLiteral("Body fat percent");
        data.settings.dataAxisTitle = QStringLiteral("Percent");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, size);
        const QRectF depth = ChartDepth::extent(*laidOut.chart, style);
        // An empty extent would mean that nothing deep was drawn. It is ruled out first, so the
        // check on the frame is about faces that are there.
        QVERIFY(!depth.isEmpty());
        QVERIFY2(QRectF(QPointF(0, 0), size).contains(depth), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                             .arg(depth.left())
                                                                             .arg(depth.top())
                                                                             .arg(depth.right())
                                                                             .arg(depth.bottom())));
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void slicesNamingDatesWithPointsAreNoMeans_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("fault");
        // The point before 2025 is followed by four digits, just as in 21.6667, so counting digits
        // after a point is not enough to tell a mean. The third row has both in one label, and
        // there the mean has to be found beside the date.
        QTest::newRow("a Hebrew date and its reading") << "1.7.2025 28.4" << false;
        QTest::newRow("a date of two-digit days") << "15.10.2025 27.84" << false;
        QTest::newRow("a Hebrew date and a mean") << "1.7.2025 21.6667" << true;
    }

    // A slice's label names its day as the locale writes it, in Hebrew with points between day, month
    // and year: the year after a point is no decimals of a mean.
    void slicesNamingDatesWithPointsAreNoMeans()
    {
        QFETCH(QString, label);
        QFETCH(bool, fault);
        // A default-made QLocale is the default at this moment, so it has to be taken before
        // setDefault. The guard puts it back at the end of the function, also when a check fails,
        // because a failed QVERIFY returns from the slot at once.
        const QLocale locale;
        QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(locale); });
        const ChartData data = activityPie(ChartStyle::Pie3D, 5);
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(480, 240));
        // The label is changed on the finished layout, and the chart is not laid out again. The
        // check therefore judges this very text, and not what the layout would have made of it.
        qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst())->slices().at(2)->setLabel(label);
        const QStringList faults = ChartFaults::of(laidOut, data);
        // Only this one kind of fault is asked about. The new label may be longer than the one the
        // layout made room for and so bring other faults, which say nothing about decimals.
        const bool named = std::any_of(faults.begin(), faults.end(), [](const QString& f) {
            return f.contains(QStringLiteral("more decimals than an entry has"));
        });
        QVERIFY2(named == fault, qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void faultCheckFindsWhatSpoilsAChart_data()
    {
        // The first column names the damage, and the test's chain of conditions picks its branch
        // by the same words. A row whose name has no branch would leave the chart as it was, and
        // the last check would fail for want of a fault.
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("saying");
        QTest::newRow("two slices of one colour") << "slice colour"
                                                  << "share the colour";
        QTest::newRow("a mean with every decimal") << "mean's decimals"
                                                   << "more decimals than an entry has";
        QTest::newRow("a mean with every decimal, in German") << "mean's decimals in German"
                                                              << "more decimals than an entry has";
        QTest::newRow("a value axis below zero") << "axis below zero"
                                                 << "below zero";
        QTest::newRow("a value label on a line") << "label on a line"
                                                 << "lies on a line";
        QTest::newRow("a label over another") << "labels together"
                                              << "overlap";
        QTest::newRow("labels touching") << "labels touching"
                                         << "touch";
        QTest::newRow("a label by another series' line") << "label by another line"
                                                         << "nearer another series' line";
        QTest::newRow("a label by another series' point") << "label by another point"
                                                          << "nearer another series' point";
        QTest::newRow("category labels away from their points") << "categories moved"
                                                                << "away from its place";
        QTest::newRow("category labels gone") << "categories hidden"
                                              << "no category label shows";
        QTest::newRow("a legend entry cut short") << "long series name"
                                                  << "is cut short";
        QTest::newRow("depth out of the frame") << "depth out"
                                                << "out of the chart's frame";
    }

    void faultCheckFindsWhatSpoilsAChart()
    {
        // Each chart reads cleanly as laid out; spoilt as a faulty layout would leave it, the check says
        // what is wrong.
        QFETCH(QString, spoil);
        QFETCH(QString, saying);
        const QLocale locale;
        // The locale is changed before the chart is built, so its texts, the spoilt label and the
        // check all go by German rules. The guard below puts the old one back, and does no harm in
        // the rows that did not change it.
        if (spoil.endsWith(QLatin1String("in German"))) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        const auto restore = qScopeGuard([&] { QLocale::setDefault(locale); });
        const bool pie = spoil == QLatin1String("slice colour") || spoil.startsWith(QLatin1String("mean's decimals"));
        const bool bars = spoil == QLatin1String("depth out");
        // The damage decides the chart: colours and means need slices, depth needs 3D bars, and
        // the rest a line of 150, 162, 174 and 150 above a level one at 140. The branches below
        // that move labels rely on this second series and its value.
        ChartData data = pie    ? activityPie(ChartStyle::Pie3D, 5)
                         : bars ? chartOf(ChartStyle::Bar3D, {{24.5, 26, 25}})
                                : chartOf(ChartStyle::Line, {{150, 162, 174, 150}, {140, 140, 140, 140}});
        data.settings.valueLabels = !pie && !bars;
        if (spoil == QLatin1String("long series name")) {
            // Eleven characters twenty times, less the last blank, make a name of 219, far too
            // long for one line of a chart 480 wide.
            data.seriesNames[0] = QStringLiteral("Heart rate ").repeated(20).trimmed();
        }
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(480, 240));
        // The faults are taken before anything is spoilt, and each branch first asks that there
        // are none. What the check says afterwards then comes from the damage alone.
        const QStringList before = ChartFaults::of(laidOut, data);
        QChart& chart = *laidOut.chart;
        if (spoil == QLatin1String("slice colour")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            const QList<QPieSlice*> slices = qobject_cast<QPieSeries*>(chart.series().constFirst())->slices();
            // The fourth slice takes the second's colour. The two are not neighbours among the
            // five, so the check has to compare slices across the whole pie and not just each with
            // the next.
            slices.at(3)->setColor(slices.at(1)->color());
        } else if (spoil.startsWith(QLatin1String("mean's decimals"))) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            // The number is written by the default locale, as "21,6667" in the German row. The
            // check has to recognise the decimals behind a comma as well as behind a point.
            qobject_cast<QPieSeries*>(chart.series().constFirst())
                ->slices()
                .at(2)
                ->setLabel(QLocale().toString(21.6667, 'f', 4));
        } else if (spoil == QLatin1String("axis below zero")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            // The readings lie between 140 and 174, so nothing calls for an axis that goes down to
            // -50. The range is set on the chart directly, past the layout that chooses it
            // otherwise.
            valueAxis(chart)->setRange(-50, 200);
        } else if (spoil == QLatin1String("label on a line")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            QVERIFY(!laidOut.pointLabels.isEmpty());
            const ChartGeometry::Stroke stroke = ChartGeometry::strokes(chart).constFirst();
            QGraphicsSimpleTextItem* label = laidOut.pointLabels.constFirst();
            // The label's middle is put on the stroke's middle. Its own rectangle starts at the
            // item's origin and not in the chart, so the centre of that rectangle is taken off the
            // position.
            label->setPos(stroke.line.center() - label->boundingRect().center());
        } else if (spoil == QLatin1String("labels together")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            QVERIFY(laidOut.pointLabels.size() > 1);
            // A shift of 2 units leaves the two boxes lying over one another for the most part.
            laidOut.pointLabels.at(1)->setPos(laidOut.pointLabels.at(0)->pos() + QPointF(2, 2));
        } else if (spoil == QLatin1String("labels touching")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            QGraphicsSimpleTextItem* first = laidOut.pointLabels.at(0);
            QGraphicsSimpleTextItem* second = laidOut.pointLabels.at(1);
            // The second label begins 0.2 units to the right of where the first ends, at the same
            // height. The boxes do not overlap, so this is a fault of its own: two numbers so
            // close read as one.
            second->setPos(first->sceneBoundingRect().topRight() + QPointF(0.2, 0));
        } else if (spoil == QLatin1String("label by another line")) {
            // The first series' first label, moved under the second series' line (140), clear of it.
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            QGraphicsSimpleTextItem* label = laidOut.pointLabels.constFirst();
            const QPointF under = chart.mapToPosition(QPointF(0.5, 140), chart.series().at(1));
            // The label is centred on the point halfway between the first two categories and
            // starts 3 units below the line at 140. It touches no line, but its own series runs at
            // 150 and above, so the other line is the nearer one.
            label->setPos(under + QPointF(-label->boundingRect().width() / 2, 3));
        } else if (spoil == QLatin1String("label by another point")) {
            // The first series' second label, moved under the second series' second point.
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            QGraphicsSimpleTextItem* label = laidOut.pointLabels.at(1);
            // Position 1 is the second category, so the label of 162 now stands 4 units beneath
            // the point of 140 on the same day, where it would be read as that point's value.
            const QPointF under = chart.mapToPosition(QPointF(1, 140), chart.series().at(1));
            label->setPos(under + QPointF(-label->boundingRect().width() / 2, 4));
        } else if (spoil == QLatin1String("categories hidden")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            chart.axes(Qt::Horizontal).constFirst()->setLabelsVisible(false);
        } else if (spoil == QLatin1String("categories moved")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            // Here the data is changed and the chart left alone. The axis still shows the dates in
            // the old order, so against the reversed list the first date stands in the place of
            // the last, just as if the labels had moved.
            std::reverse(data.categories.begin(), data.categories.end());
        } else if (spoil == QLatin1String("long series name")) {
            // The legend shows the long name whole, on lines of its own; cut short as a chart's own legend
            // would, the check sees it.
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            bool cut = false;
            for (QGraphicsItem* item : laidOut.scene->items()) {
                auto* name = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
                if (name != nullptr && name->text().startsWith(QLatin1String("Heart rate Heart rate"))) {
                    name->setText(QStringLiteral("Heart rate Heart..."));
                    cut = true;
                }
            }
            // The check below would also fail if the legend had no such name, but then for a
            // reason hard to see. This makes sure that the name was found and shortened.
            QVERIFY(cut);
        } else if (spoil == QLatin1String("depth out")) {
            QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
            // The plot is stretched over the whole chart, so nothing is left around it for the
            // faces that reach beyond the bars.
            chart.setPlotArea(QRectF(QPointF(0, 0), chart.size()));
        }
        const QStringList after = ChartFaults::of(laidOut, data);
        // One fault with the expected words is enough. Damage of one kind may bring on others,
        // such as texts that now overlap, and they are printed if the expected one is missing.
        QVERIFY2(!faultsSaying(after, saying).isEmpty(), qPrintable(after.join(QLatin1Char('\n'))));
    }

    void datesShowWhateverTheirCount_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("weighings");
        const std::pair<const char*, int> styles[] = {{"line", ChartStyle::Line},
                                                      {"line with markers", ChartStyle::LineWithMarkers},
                                                      {"3D bars", ChartStyle::Bar3D},
                                                      {"3D bars with sides", ChartStyle::Bar3DWithSides}};
        for (const auto& [name, style] : styles) {
            // Four counts for each of the four styles make sixteen rows. 239 and 240 are next to
            // each other, so a chart that changes its ways at 240 is seen on both sides of the
            // change.
            for (int weighings : {239, 240, 500, 2000}) {
                QTest::addRow("%s, %d weighings", name, weighings) << style << weighings;
            }
        }
    }

    void datesShowWhateverTheirCount()
    {
        // A daily weigher's chart, as the body-weight report prints it: some dates show, apart, and the
        // axis' title stands under them.
        QFETCH(int, style);
        QFETCH(int, weighings);
        QVector<double> pounds;
        for (int i = 0; i < weighings; ++i) {
            // The weights go from 170 to 173 in steps of a half pound and begin again after seven
            // days, so the line stays in a narrow band however many days there are.
            pounds << 170 + (i % 7) * 0.5;
        }
        ChartData data = chartOf(style, {pounds});
        for (int i = 0; i < weighings; ++i) {
            data.categories[i] = QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("d MMM yyyy"));
        }
        data.settings.valueLabels = style == ChartStyle::Line;
        data.settings.title = QStringLiteral("Body weight");
        data.settings.groupAxisTitle = QStringLiteral("Date");
        data.settings.dataAxisTitle = QStringLiteral("Pounds");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        const QStringList texts = shownTexts(laidOut);
        int dates = 0;
        for (const QString& category : std::as_const(data.categories)) {
            // A date counts if one of the texts is exactly that date. The 2000 days from 1 Jan
            // 2024 give no date twice, so each label shown counts once, and a shortened or wrapped
            // one does not count.
            dates += texts.contains(category) ? 1 : 0;
        }
        QVERIFY2(dates >= 4, qPrintable(QString::number(dates)));
        const QRectF plot = laidOut.chart->plotArea();
        for (const QGraphicsItem* item : laidOut.scene->items()) {
            const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
            if (text != nullptr && text->isVisible() && text->toPlainText() == QLatin1String("Date")) {
                // Coordinates grow downwards, so a top beyond the plot's lower edge means that the
                // title stands beneath the plot and not across it.
                QVERIFY(text->sceneBoundingRect().top() > plot.bottom());
            }
        }
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void datesOnEndStandOnTheirPlacesInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("weighings");
        for (const char* locale : {"en_US", "he_IL", "ar_EG"}) {
            // Stood on end by the axis, and too dense for it, placed by the chart.
            for (int weighings : {120, 2000}) {
                QTest::addRow("%s, %d weighings", locale, weighings) << QString::fromLatin1(locale) << weighings;
            }
        }
    }

    void datesOnEndStandOnTheirPlacesInEveryLocale()
    {
        // A daily weigher's dates in the locale's short form: under ar_EG in Arabic-Indic digits, which
        // most fonts lend from a font of taller lines. The dates shown keep apart and the letters of
        // each, as painted, stand centred on the date's place.
        QFETCH(QString, locale);
        QFETCH(int, weighings);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        ChartData data = chartOf(ChartStyle::Bar3D, {bodyFatReadings(weighings)});
        for (int i = 0; i < weighings; ++i) {
            // The short form follows the default locale set above, so it has to be changed before
            // the dates are written. The layout and the check then work on the same texts.
            data.categories[i] = QLocale().toString(QDate(2024, 7, 1).addDays(i), QLocale::ShortFormat);
        }
        data.settings.groupAxisTitle = QStringLiteral("Date");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QChart& chart = *laidOut.chart;
        int placed = 0;
        for (const QGraphicsItem* item : laidOut.scene->items()) {
            const auto* label = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
            // The text is looked up among the dates to learn which day it stands for. Items of
            // another class and texts that are no date give -1 and are skipped.
            const qsizetype at = label == nullptr ? -1 : data.categories.indexOf(label->text());
            // A rotation of exactly -90 marks the dates that the chart has placed itself. Texts
            // that lie level are passed over, even where they hold a date.
            if (at < 0 || !label->isVisible() || label->rotation() != -90) {
                continue;
            }
            // Only the position across the chart is read, so the height of 0 given for the point
            // does not matter. The index is the date's coordinate on the category axis.
            const double place = chart.mapToPosition(QPointF(double(at), 0), chart.series().constFirst()).x();
            // The ink is measured, and not the item's box: where digits come from a font with
            // taller lines, the letters need not stand in the middle of the box, and a box well
            // centred could still show the date beside its place.
            const auto [left, right] = paintedAcross(*label);
            QVERIFY2(std::abs((left + right) / 2 - place) <= 1,
                     qPrintable(QStringLiteral("%1: letters from %2 to %3, its place %4")
                                    .arg(label->text())
                                    .arg(left)
                                    .arg(right)
                                    .arg(place)));
            ++placed;
        }
        // The axis lays out its own labels (centred on their places by their boxes); the chart those of
        // an axis too dense for it.
        QCOMPARE(placed > 0, weighings == 2000);
    }

    void everyScriptWrapsInPies_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<QStringList>("names");
        // These names have no blanks, so a rule that breaks lines only between words would leave
        // each on one long line. They can wrap only where the script allows a break between two
        // characters.
        const QStringList chinese{"晨间慢跑沿河边公园步道往返五公里训练", "室内动感单车高强度间歇训练课程第二节",
                                  "游泳池自由泳与蛙泳交替练习四十五分钟", "傍晚带狗散步绕小区两圈轻松步行",
                                  "周末登山徒步穿越国家森林公园北线"};
        const QStringList japanese{"朝のジョギング、川沿いの公園を五キロ", "室内サイクリング、高強度インターバル",
                                   "水泳、自由形と平泳ぎを交互に四十五分", "夕方の犬の散歩、近所を二周ゆっくり"};
        QTest::newRow("regular pie, Chinese names beside it") << ChartStyle::Pie << false << chinese;
        QTest::newRow("3D pie, Japanese names in the legend") << ChartStyle::Pie3D << true << japanese;
        QTest::newRow("3D pie, Chinese names in the legend") << ChartStyle::Pie3D << true << chinese;
        QStringList fourteen;
        for (int i = 0; i < 14; ++i) {
            fourteen << QStringLiteral("Cross-country skiing, moderate effort, MWMW %1").arg(i + 1);
        }
        QTest::newRow("regular pie, fourteen long names") << ChartStyle::Pie << false << fourteen;
        QStringList readings;
        for (int i = 0; i < 53; ++i) {
            // Fifty-three dates a week apart run from 1 Jul 2025 to 30 Jun 2026, 364 days later.
            // They all have to find room beside the pie, as this row has no legend.
            readings << QDate(2025, 7, 1).addDays(7 * i).toString(QStringLiteral("d MMM yyyy"));
        }
        QTest::newRow("3D pie, a year of weekly readings beside it") << ChartStyle::Pie3D << false << readings;
    }

    void everyScriptWrapsInPies()
    {
        // Each name and its value whole within the chart, wrapped where its script lets it; the pie
        // keeps a good share of the plot.
        QFETCH(int, style);
        QFETCH(bool, legend);
        QFETCH(QStringList, names);
        // The function has twelve names of its own but makes as many values as it is asked for.
        // With the categories replaced on the next line, names and values again agree in number.
        ChartData data = activityPie(style, static_cast<int>(names.size()));
        data.categories = names;
        data.settings.legend = legend;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 310));
        // Line breaks and blanks are taken out of the shown texts and, below, out of the names. A
        // name then matches wherever it was wrapped, inside a word or between two.
        QString shown = shownTexts(laidOut).join(QString()).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
        for (const QString& name : names) {
            QVERIFY2(shown.contains(QString(name).remove(QLatin1Char(' '))), qPrintable(name));
        }
        for (double minutes : data.values.constFirst()) {
            QVERIFY2(shown.contains(QString::number(minutes)), qPrintable(QString::number(minutes)));
        }
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst());
        const double radius = ChartGeometry::pieDisc(*laidOut.chart, *pie).radius;
        // The radius has to be at least 15 hundredths of the chart's height, about 46 units in a
        // chart 310 high. Labels beside the pie may take room from it, but only down to this.
        QVERIFY2(radius >= 0.15 * laidOut.chart->size().height(), qPrintable(QString::number(radius)));
    }

    void piesOfHundredsOfReadingsStayReadable_data()
    {
        QTest::addColumn<int>("readings");
        QTest::newRow("240 readings") << 240;
        QTest::newRow("500 readings") << 500;
    }

    void piesOfHundredsOfReadingsStayReadable()
    {
        // Neighbouring slices (the last and the first too) of distinct, strong colours; as many labels
        // as stand whole within the frame beside the pie, spread round it, the others left to the table.
        QFETCH(int, readings);
        QVector<double> percents;
        for (int i = 0; i < readings; ++i) {
            percents << 18 + (i * 37 % 100) / 10.0;
        }
        ChartData data = chartOf(ChartStyle::Pie3D, {percents});
        data.settings.title = QStringLiteral("Body fat percent");
        data.settings.fontSize = 8;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QList<QPieSlice*> slices = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst())->slices();
        for (int i = 0; i < slices.size(); ++i) {
            const QColor colour = slices.at(i)->color();
            // The remainder brings the last slice back to the first, its neighbour on the other
            // side of the circle. With 240 slices, number 239 is compared with number 0.
            QVERIFY2(colour != slices.at((i + 1) % slices.size())->color(), qPrintable(QString::number(i)));
            // Lightness goes up to 255, so a slice at 230 or more would hardly stand out from
            // white paper and white borders.
            QVERIFY2(colour.lightness() < 230, qPrintable(colour.name()));
        }
        int labelled = 0;
        for (const QString& shown : shownTexts(laidOut)) {
            // The dates here contain no blank, so the part of a text before its first blank is the
            // date if the text is a slice's label: "2026-01-05 22.8" gives "2026-01-05". The title
            // gives "Body", which is no category, and does not count.
            labelled += data.categories.contains(shown.section(QLatin1Char(' '), 0, 0)) ? 1 : 0;
        }
        QVERIFY2(labelled >= 10, qPrintable(QString::number(labelled)));
    }

    void piesOfManyReadingsShowTheirSlices_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("readings");
        QTest::addColumn<double>("scale"); // of the drawing: 1 at 72 dpi
        const std::pair<const char*, int> styles[] = {
            {"pie", ChartStyle::Pie}, {"3D pie", ChartStyle::Pie3D}, {"3D donut", ChartStyle::Donut3D}};
        for (const auto& [name, style] : styles) {
            for (int readings : {12, 110, 240, 600}) {
                QTest::addRow("%s, %d readings", name, readings) << style << readings << 2.0;
            }
        }
        // A scale of 600 / 72 draws some 8.3 pixels to a unit. Thin borders come out differently
        // there than at 2 pixels to a unit, so the share of white is measured at printing
        // resolution too.
        QTest::newRow("3D pie, 240 readings at 600 dpi") << ChartStyle::Pie3D << 240 << 600.0 / 72;
    }

    void piesOfManyReadingsShowTheirSlices()
    {
        // The slices' colours cover the disc, whatever their count: the white borders between them take
        // little of it. Drawn with the chart's own wide borders, slices of hundreds of readings hide
        // under them, and the fault check says so.
        QFETCH(int, style);
        QFETCH(int, readings);
        QFETCH(double, scale);
        ChartData data = chartOf(style, {bodyFatReadings(readings)});
        data.settings.title = QStringLiteral("Body fat percent");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const double white = whiteShareOfDisc(laidOut, scale);
        // The borders of all slices together may whiten less than a tenth of the disc. At 600
        // readings a slice covers 0.6 degrees, so its border has to be far thinner than in a pie
        // of twelve.
        QVERIFY2(white < 0.1, qPrintable(QString::number(white)));
        if (readings >= 110) {
            for (QPieSlice* slice : qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst())->slices()) {
                // White pens two units wide take the place of those the layout chose. On a disc of
                // radius 90 each of 110 slices has about 5.1 units of the rim, of which the border
                // takes 2, or 39 hundredths, and more towards the middle. With twelve slices that
                // is little, so those rows leave this part out.
                slice->setPen(QPen(Qt::white, 2));
            }
            QVERIFY2(whiteShareOfDisc(laidOut, scale) > 0.3,
                     qPrintable(QString::number(whiteShareOfDisc(laidOut, scale))));
            const QStringList hidden = faultsSaying(ChartFaults::of(laidOut, data), QStringLiteral("hide under"));
            QVERIFY2(!hidden.isEmpty(), qPrintable(ChartFaults::of(laidOut, data).join(QLatin1Char('\n'))));
        }
    }

    // Category labels of one long word each wrap inside the word; the check reads them as shown.
    void labelsWrappedInsideAWordShow()
    {
        ChartData data = chartOf(ChartStyle::Bar, {{62, 71, 55, 80, 67}});
        data.categories =
            QStringList{QStringLiteral("Herzfrequenzreservemessung"), QStringLiteral("Ruhepulsmessungsreihe"),
                        QStringLiteral("Belastungspulsobergrenze"), QStringLiteral("Trainingspulsuntergrenze"),
                        QStringLiteral("Erholungspulsmessung")};
        data.settings.title = QStringLiteral("Target heart rate");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(320, 250));
        bool brokenInside = false;
        for (const QString& shown : shownTexts(laidOut)) {
            // Both the newline and Unicode's line separator can break a line in a text item, so
            // both are removed. A label counts if that changed it and gave back one of the names:
            // since the names are single words, the break was inside one.
            const QString unbroken = QString(shown).remove(QLatin1Char('\n')).remove(QChar(QChar::LineSeparator));
            brokenInside = brokenInside || (unbroken != shown && data.categories.contains(unbroken));
        }
        QVERIFY(brokenInside);
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A label with a letter that no font of the set has prints an empty box: the check names the letter.
    void lettersWithoutAGlyphAreNamed()
    {
        ChartData data = chartOf(ChartStyle::Bar, {{3, 5}});
        // The missing letter lies beyond U+FFFF and takes two QChars, so the check has to name it
        // as one letter. The Arabic name beside it has glyphs and must not be reported: the
        // comparison below is with a list of exactly one fault.
        data.categories = QStringList{QStringLiteral("Run \U0001FADF"), QStringLiteral("تمرين")};
        data.settings.title = QStringLiteral("Minutes by activity");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        QCOMPARE(faultsSaying(ChartFaults::of(laidOut, data), QStringLiteral("without a glyph")),
                 QStringList{QStringLiteral("\"Run \U0001FADF\" prints \"\U0001FADF\" (U+1FADF) without a glyph")});
    }

    // A wide slice's border is no wider than its thin neighbours' arcs take, which it shares: beside it
    // they keep their colours.
    void aWideSliceLeavesItsThinNeighboursShown_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("pie") << int(ChartStyle::Pie);
        QTest::newRow("3D pie") << int(ChartStyle::Pie3D);
        QTest::newRow("3D donut") << int(ChartStyle::Donut3D);
    }

    void aWideSliceLeavesItsThinNeighboursShown()
    {
        QFETCH(int, style);
        QVector<double> values{600};
        // The total is 720, so the first slice covers 300 degrees and each of the 120 others half
        // a degree. The wide slice borders on two of the thin ones, and its own width would allow
        // it a border that covers them.
        values += QVector<double>(120, 1.0);
        ChartData data = chartOf(style, {values});
        data.settings.title = QStringLiteral("Minutes by activity");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        const QStringList faults = ChartFaults::of(laidOut, data);
        // Only faults about hidden slices are looked at. A pie like this may leave its thin slices
        // without labels, which is not the subject here.
        QCOMPARE(faultsSaying(faults, QStringLiteral("hide under")), QStringList());
    }

    void aDaysMeanPrintsWithTheReportsDecimals_data()
    {
        QTest::addColumn<int>("style");
        // How many decimals a mean prints, with -1 for none given. The other three columns go with
        // it: the style, one day's readings and the text expected for their mean.
        QTest::addColumn<int>("meanDecimals");
        QTest::addColumn<QVector<double>>("readings"); // the first day's; one reading of 21.6 the next
        QTest::addColumn<QString>("mean");
        const std::pair<const char*, int> styles[] = {{"pie", ChartStyle::Pie},
                                                      {"3D pie", ChartStyle::Pie3D},
                                                      {"3D donut", ChartStyle::Donut3D},
                                                      {"3D bars", ChartStyle::Bar3D},
                                                      {"bars", ChartStyle::Bar}};
        for (const auto& [name, style] : styles) {
            // 21.5, 21.5 and 22 add up to 65, and a third of that is 21.6667, printed as 21.7. The
            // second day's single reading of 21.6 is close enough to show up a mix-up between the
            // two.
            QTest::addRow("%s, three tests in a day", name)
                << style << 1 << QVector<double>{21.5, 21.5, 22.0} << QStringLiteral("21.7");
            // The mean of 20.5 and 21.5 is exactly 21 and still prints as "21.0", so that all
            // means of a chart have the same number of decimals.
            QTest::addRow("%s, a whole mean", name)
                << style << 1 << QVector<double>{20.5, 21.5} << QStringLiteral("21.0");
        }
        // No decimals are wanted here: 452 divided by 3 is 150.667 and prints as 151.
        QTest::newRow("pie, whole means")
            << ChartStyle::Pie3D << 0 << QVector<double>{150, 151, 151} << QStringLiteral("151");
        // The mean of 97.25 and 97.5 is 97.375. The readings have two decimals at most, so it is
        // rounded to 97.38.
        QTest::newRow("pie, no decimals given: those of the readings")
            << ChartStyle::Pie3D << -1 << QVector<double>{97.25, 97.5} << QStringLiteral("97.38");
    }

    void aDaysMeanPrintsWithTheReportsDecimals()
    {
        // A day of several tests shows their mean with the decimals of the report's other means, never
        // a number that was not entered such as 21.6667; a day of one test its reading as entered.
        QFETCH(int, style);
        QFETCH(int, meanDecimals);
        QFETCH(QVector<double>, readings);
        QFETCH(QString, mean);
        ChartData data = chartOf(style, {readings + QVector<double>{21.6}});
        data.categories = QStringList{QStringLiteral("2026-01-01"), QStringLiteral("2026-01-02")};
        // All readings but the last belong to category 0 and the last to category 1: {0, 0, 0, 1}
        // for three readings in a day. This replaces the one category for each row that chartOf
        // sets up, and goes with the two dates above.
        data.rowCategories = QVector<int>(readings.size(), 0) + QVector<int>{1};
        data.settings.combine = ChartCombine::Average;
        data.settings.meanDecimals = meanDecimals;
        data.settings.valueLabels = true;
        data.settings.legend = false;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        QStringList labels; // the slices' or the bars' value labels
        // A pie keeps its texts in its slices, whereas a bar chart has them as items in barLabels.
        // Reading both into one list lets the same checks serve for all styles.
        if (auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst())) {
            for (const QPieSlice* slice : pie->slices()) {
                labels << slice->label();
            }
        }
        for (const QGraphicsSimpleTextItem* label : laidOut.barLabels) {
            labels << label->text();
        }
        QStringList numbers; // but the percentages
        // A number may have no digit or point directly before it, and no digit, point or percent
        // sign after it. So "33.3%" yields nothing, not even its "33", while "2026-01-01 21.7"
        // yields 2026, 01, 01 and 21.7. The parts of the date do no harm, as only the two expected
        // numbers are looked for.
        static const QRegularExpression number(QStringLiteral("(?<![\\d.])\\d+(\\.\\d+)?(?![\\d.%])"));
        for (const QString& text : std::as_const(labels)) {
            for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
                numbers << match.captured();
            }
        }
        QVERIFY2(numbers.contains(mean), qPrintable(numbers.join(QLatin1Char(' '))));
        QVERIFY2(numbers.contains(QStringLiteral("21.6")), qPrintable(numbers.join(QLatin1Char(' '))));
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void numbersInTheUsersLocale_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected"); // a label the chart shows
        QTest::addColumn<bool>("means");       // two readings a day, shown as their mean
        QTest::newRow("line: value labels") << int(ChartStyle::Line) << "0,25" << false;
        QTest::newRow("line: the value axis") << int(ChartStyle::Line) << "0,1" << false;
        QTest::newRow("bars: value labels") << int(ChartStyle::Bar) << "0,375" << false;
        // The days' means are 0.3125 in both cases, from 0.25 and 0.375 and from 0.125 and 0.5.
        // With two decimals that prints as 0,31.
        QTest::newRow("bars: a day's mean") << int(ChartStyle::Bar) << "0,31" << true;
        // The four values add up to 1.25, so 0.25 is a fifth of the pie: 20,0%. The comma has to
        // appear in the share as well as in the value.
        QTest::newRow("pie: value labels and shares") << int(ChartStyle::Pie) << "0,25 (20,0%)" << false;
    }

    // A chart writes its numbers as the windows do in the user's locale: in German with a decimal comma,
    // on its labels and its value axis.
    void numbersInTheUsersLocale()
    {
        QFETCH(int, style);
        QFETCH(QString, expected);
        QFETCH(bool, means);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        ChartData data = chartOf(style, {{0.25, 0.375, 0.125, 0.5}});
        if (means) {
            data.categories = QStringList{QStringLiteral("2026-01-01"), QStringLiteral("2026-01-02")};
            // Rows 0 and 1 make the first day and rows 2 and 3 the second. The list of categories
            // is cut to two in step with it, as chartOf had made four.
            data.rowCategories = QVector<int>{0, 0, 1, 1};
            data.settings.combine = ChartCombine::Average;
            data.settings.meanDecimals = 2;
        }
        data.settings.valueLabels = true;
        data.settings.percentLabels = true;
        data.settings.legend = false;
        data.settings.title = QStringLiteral("Distance");
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        const QStringList shown = shownTexts(laidOut);
        // The end of the text is compared, because a pie's label may have the slice's name before
        // its value. A label on a line or a tick of the axis is the number alone and matches too.
        QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString& text) { return text.endsWith(expected); }),
                 qPrintable(shown.join(QLatin1String(" | "))));
        static const QRegularExpression pointDecimal(QStringLiteral("\\d\\.\\d"));
        for (const QString& text : shown) {
            // No text may have a point between two digits, unless it is a category exactly as the
            // data gives it. This finds numbers left in the other notation anywhere in the chart,
            // also those the row does not name.
            QVERIFY2(!text.contains(pointDecimal) || data.categories.contains(text), qPrintable(text));
        }
    }

    void aLineOfOneReadingShowsItsPoint_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("regular line") << ChartStyle::Line;
        QTest::newRow("line with markers") << ChartStyle::LineWithMarkers;
    }

    void aLineOfOneReadingShowsItsPoint()
    {
        QFETCH(int, style);
        ChartData data = chartOf(style, {{97.25}});
        data.settings.valueLabels = true;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        auto* line = qobject_cast<QXYSeries*>(laidOut.chart->series().constFirst());
        // A line needs two points for a stroke, so with one reading nothing would be drawn. The
        // point itself has to show, also in the style that has no markers otherwise.
        QVERIFY(line->pointsVisible());
        QVERIFY(!line->lightMarker().isNull());
        QCOMPARE(laidOut.pointLabels.size(), 1);
        QCOMPARE(laidOut.pointLabels.constFirst()->text(), QStringLiteral("97.25"));
        // The chart is painted once more from the same data and has to leave more than ten pixels
        // in the first series' colour, so the point is there on paper and not only among the
        // series' properties.
        QVERIFY(pixelsOf(painted(data), ChartPalette::colour(0)) > 10);
    }

    void aLabelNeverReadsAsAnotherSeriesPoint()
    {
        // Weighings between an upper and a lower limit, the weight touching the upper limit's line: no
        // limit's label stands by a weighing, where it would read as that day's weight.
        QVector<double> pounds;
        for (int i = 0; i < 36; ++i) {
            // The weights go from 170.3 to 173.1 and repeat after five days, but day 17 falls to
            // 160.4, just above the limit drawn at 160. There the two lines almost meet, while the
            // limit at 190 stays far away.
            pounds << (i == 17 ? 160.4 : 170.3 + (i % 5) * 0.7);
        }
        ChartData data = chartOf(ChartStyle::Line, {pounds, QVector<double>(36, 160), QVector<double>(36, 190)});
        data.settings.valueLabels = true;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
        QVERIFY(!laidOut.pointLabels.isEmpty());
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void longNamesShowWholeInEveryStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("letters");
        // Eight of the widest Latin letters, repeated to fill a name, make labels about as wide as
        // 120 characters can be. The other set mixes Arabic and Hebrew letters, which run from
        // right to left.
        const QString wide = QStringLiteral("MMWMMMWM");
        const QString rightToLeft = QStringLiteral("ابتثجحخدذرזסעפצקרשת");
        for (const auto& [name, style] :
             {std::pair("bars", ChartStyle::Bar), std::pair("3D bars", ChartStyle::Bar3D),
              std::pair("3D bars with sides", ChartStyle::Bar3DWithSides),
              std::pair("side-by-side bars", ChartStyle::SideBySideBar), std::pair("line", ChartStyle::Line),
              std::pair("stacked line", ChartStyle::StackedLine),
              std::pair("line with markers", ChartStyle::LineWithMarkers), std::pair("bubbles", ChartStyle::Bubble)}) {
            QTest::addRow("%s, wide Latin letters", name) << int(style) << wide;
        }
        QTest::newRow("3D bars, Arabic and Hebrew") << int(ChartStyle::Bar3D) << rightToLeft;
        QTest::newRow("line with markers, Arabic and Hebrew") << int(ChartStyle::LineWithMarkers) << rightToLeft;
    }

    void longNamesShowWholeInEveryStyle()
    {
        // Fourteen activities of 120 characters in the activity report's chart, on a page with room below
        // it: each shows whole, on end where that leaves the plot its room, else in a key under the plot.
        QFETCH(int, style);
        QFETCH(QString, letters);
        QStringList names;
        for (int i = 0; i < 14; ++i) {
            QString name = QString::number(i + 1);
            // Letters are added until the name has 120 characters, with a blank wherever at leaves
            // 6 modulo 7, so words have six letters. Starting at i shifts the pattern from name to
            // name; the first begins "1MMWMMM M". The size is asked anew each time because the
            // number in front has one digit or two.
            for (int at = i; name.size() < 120; ++at) {
                name += at % 7 == 6 ? QChar(' ') : letters.at(at % letters.size());
            }
            names << name;
        }
        ChartData data = chartOf(style, {QVector<double>(14, 3250)});
        data.categories = names;
        data.settings.title = QStringLiteral("Minutes by activity");
        data.settings.groupAxisTitle = QStringLiteral("Activity");
        data.settings.dataAxisTitle = QStringLiteral("Minutes");
        data.settings.valueLabels = true;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 310), 200);
        const QStringList faults = ChartFaults::of(laidOut, data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Keeps all but white space, so a name matches however its lines were broken, even in the
        // middle of a word. It is applied to the shown texts and to the names alike.
        const auto lettersOf = [](const QString& text) {
            QString kept;
            for (const QChar c : text) {
                kept += c.isSpace() ? QString() : QString(c);
            }
            return kept;
        };
        const QString shown = lettersOf(shownTexts(laidOut).join(QString()));
        for (const QString& name : std::as_const(names)) {
            QVERIFY2(shown.contains(lettersOf(name)), qPrintable(name));
        }
        // The plot keeps at least a fifth of the chart's height, 62 of 310 units, however much the
        // long names ask for.
        QVERIFY(laidOut.chart->plotArea().height() >= 310 / 5.0);
        if (!laidOut.key.isEmpty()) {
            // A key that left a letter of a name out would be named by the check.
            QGraphicsSimpleTextItem* first = laidOut.key.at(1);
            // Taking the last letter off one of the key's texts, after the layout was found in
            // order, shows that the check compares the key letter by letter. The laid-out chart is
            // const, but the key holds pointers, so the items themselves can be changed.
            first->setText(first->text().chopped(1));
            QVERIFY(!faultsSaying(ChartFaults::of(laidOut, data), QStringLiteral("the key does not name")).isEmpty());
        }
    }

    void aChartTakesThePagesRoomBeforeShorteningALabel()
    {
        // Sixteen activities of 46 characters over a page with room below the chart.
        QStringList names;
        for (int i = 0; i < 16; ++i) {
            names << QStringLiteral("Hélène's lunges à la française, walking 3×20 %1").arg(i + 10);
        }
        auto data = std::make_shared<ChartData>(chartOf(ChartStyle::Bar, {QVector<double>(16, 45)}));
        data->categories = names;
        data->settings.title = QStringLiteral("Minutes by activity");
        RenderedReport report;
        report.pageSize = QSizeF(612, 792);
        // The printable part ends at 36 + 720 = 756 and the chart at 100 + 150 = 250, and nothing
        // else is on the page. That leaves 506 below the chart, well over the 300 that the next
        // check asks for.
        report.printable = QRectF(36, 36, 540, 720);
        PageItem chart;
        chart.kind = PageItem::Chart;
        chart.rect = QRectF(36, 100, 540, 150);
        chart.chart = data;
        report.pages.append(RenderedPage{{chart}});
        QVERIFY(ReportPainter::roomBelow(report.pages.constFirst(), report.pages.constFirst().items.constFirst(),
                                         report.printable.bottom()) > 300);
        const QStringList faults = ChartFaults::of(report);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The same data in the same box, but without a room argument. The labels are then cut
        // short, which shows that the whole labels in the report above are owed to the page's
        // room.
        const ReportPainter::LaidOutChart boxed = ReportPainter::layOutChart(*data, chart.rect.size());
        QVERIFY(!faultsSaying(ChartFaults::of(boxed, *data), QStringLiteral("cut short")).isEmpty());
        // Laid out within its box alone, as if the page had no room, it shortens its labels: with the
        // page's room below it, that is a fault the check names.
        QVERIFY(ChartFaults::shortenedWithRoom(boxed, chart.rect.height()).isEmpty());
        // The second argument is the height the chart could have had, its box included. With 150
        // there is nothing to gain and no fault; with 450 the difference is the 300 pt that the
        // fault names.
        const QStringList shortened = ChartFaults::shortenedWithRoom(boxed, chart.rect.height() + 300);
        QVERIFY(!faultsSaying(shortened, QStringLiteral("shortened while the page has 300 pt of room")).isEmpty());
    }

    void aSearchNearALabelFindsWhatALookThroughAllFinds_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Points (boxes of no size), level strokes (no height), and boxes of both.
        QTest::newRow("points") << 0.0 << 0.0;
        QTest::newRow("level strokes") << 0.4 << 0.0;
        QTest::newRow("markers") << 7.0 << 7.0;
    }

    void aSearchNearALabelFindsWhatALookThroughAllFinds()
    {
        // Thousands of things on a saw across a chart; rectangles all over it, each searched for what
        // stands within a reach of it and for the nearest, as a look through every thing finds them.
        QFETCH(double, width);
        QFETCH(double, height);
        std::vector<ChartBoxTree<int>::Entry> entries;
        for (int i = 0; i < 3000; ++i) {
            // The boxes start 0.16 apart, from 0 to about 480 across, and their heights jump
            // between 40 and 201.2. The entries are thus in order of their left edges, while
            // neighbours in the list may lie far apart up and down.
            const QRectF box(i * 0.16, 40 + (i * 7 % 53) * 3.1, width, height);
            entries.push_back({box.left(), box, i});
        }
        const ChartBoxTree<int> tree(entries);
        // The gap between two boxes, counted separately across and down and 0 where they overlap
        // in that direction. A gap of 3 across and 4 down gives a distance of 5; touching or
        // overlapping boxes give 0.
        const auto distance = [](const QRectF& a, const QRectF& b) {
            const double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
            const double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
            return std::hypot(dx, dy);
        };
        for (int q = 0; q < 300; ++q) {
            // The rectangles go from 0 to about 508, past the last of the things. Those at the end
            // have nothing within reach, so the answers for an empty neighbourhood are tried as
            // well.
            const QRectF rect(q * 1.7, (q * 37 % 230), 18, 9);
            for (const double reach : {0.0, 1.5, 6.0}) {
                // The search is bounded by the things' left edges, so the lower bound has to allow
                // for their width. For a rectangle from 170 to 188, a reach of 6 and boxes 7 wide
                // it runs from 157 to 194. Without the width, a box starting at 158 and ending at
                // 165, 5 away, would be missed.
                const double from = rect.left() - reach - width;
                const double to = rect.right() + reach;
                const int wanted = q % 3000;
                bool found = false;
                // The search for the nearest starts from the reach, so that is also the answer
                // where nothing is closer. The tree is expected to follow the same rule.
                double nearest = reach;
                for (const auto& entry : entries) {
                    const bool across = entry.left >= from && entry.left <= to;
                    const double apart = distance(entry.box, rect);
                    found = found || (across && apart <= reach && entry.item % 5 == wanted % 5);
                    nearest = across ? std::min(nearest, apart) : nearest;
                }
                // Besides the distance, the thing's number has to leave a given remainder modulo
                // 5. Four in five near things are thus refused, so the tree must go on looking
                // after a refusal and may not answer from the boxes alone.
                const auto near = [&](int item) {
                    return item % 5 == wanted % 5 && distance(entries.at(item).box, rect) <= reach;
                };
                QCOMPARE(tree.anyNear(rect, reach, from, to, near), found);
                QCOMPARE(
                    tree.nearest(rect, reach, from, to, [&](int item) { return distance(entries.at(item).box, rect); }),
                    nearest);
            }
        }
    }

    void aLineCrossesARectangleAsItsStrokesDo()
    {
        // A saw of years of readings, a line wandering unevenly, one that goes back across the chart and one
        // drawn without width; rectangles all over them, each told at once as through, clear or not
        // known, as a look through every stroke finds them.
        const auto series = [](int which) { return reinterpret_cast<const QAbstractSeries*>(quintptr(which + 1)); };
        QVector<ChartGeometry::Stroke> strokes;
        const auto line = [&](int which, double width, const std::function<QPointF(int)>& point) {
            // 2000 points give 1999 strokes, each joining a point to the one before. The
            // comparison below counts on this number to find the end of the second line.
            for (int i = 1; i < 2000; ++i) {
                strokes.append({QLineF(point(i - 1), point(i)), width, series(which)});
            }
        };
        line(0, 2, [](int i) { return QPointF(i * 0.25, 100 + (i * 7 % 53) * 1.5); });
        // The position is i * i / 4000, so the points stand close together at the start and about
        // one unit apart at the end. Where to look in such a line cannot be worked out from an
        // even spacing.
        line(1, 1, [](int i) { return QPointF(i * (i / 4000.0), 150 + 40 * std::sin(i / 30.0)); }); // uneven
        const ChartLineRanges twoLines(strokes);
        // The remainder sends this line back to the left edge after each 500 points. Its points
        // are therefore not in order from left to right.
        line(2, 0.5, [](int i) { return QPointF(i % 500 * 1.0, 20 + i % 7); });
        line(3, 0, [](int i) { return QPointF(i * 0.25, 60); });
        const ChartLineRanges withOthers(strokes);
        int through = 0;
        int clear = 0;
        for (int q = 0; q < 4000; ++q) {
            const QRectF rect(q * 0.127, (q * 37 % 230), 3 + q % 17, 2 + q % 9);
            const bool crossed = std::any_of(strokes.begin(), strokes.end(), [&](const ChartGeometry::Stroke& stroke) {
                return ChartGeometry::crosses(stroke, rect);
            });
            // The first two lines' strokes are the first 2 * 1999 in the list, the same that
            // twoLines was built from. Its answers have to be measured against these and not
            // against all four lines.
            const bool crossedByTwo = std::any_of(strokes.begin(), strokes.begin() + 2 * 1999, [&](const auto& stroke) {
                return ChartGeometry::crosses(stroke, rect);
            });
            for (const auto& [lines, wanted] : {std::pair{&twoLines, crossedByTwo}, std::pair{&withOthers, crossed}}) {
                // There is a third answer, that it is not known, and it passes without a check,
                // since the caller then has to look through the strokes. Through and Clear are
                // promises, and each is held against the full look.
                const ChartLineRanges::Crossing found = lines->crossing(rect);
                if (found == ChartLineRanges::Crossing::Through) {
                    QVERIFY2(wanted, qPrintable(QStringLiteral("rectangle %1 found through").arg(q)));
                    ++through;
                } else if (found == ChartLineRanges::Crossing::Clear) {
                    QVERIFY2(!wanted, qPrintable(QStringLiteral("rectangle %1 found clear").arg(q)));
                    QVERIFY(lines == &twoLines); // the others' strokes are looked through
                    ++clear;
                }
            }
        }
        // An index that gave no definite answer would contradict nothing above. More than a
        // thousand of each kind make sure that it really saves the long look.
        QVERIFY(through > 1000 && clear > 1000);
    }

    void aLabelsSizeIsWhatItsTextBounds_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        // Fonts that kern letters of numbers ("11" in Liberation, "4," in Noto Sans) and of words.
        for (const char* family :
             {"DejaVu Sans", "DejaVu Serif", "Noto Sans", "Cantarell", "B612", "Liberation Sans", "Liberation Serif"}) {
            for (const double points : {8.0, 11.5}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(family)).arg(points)))
                    << QString::fromLatin1(family) << points;
            }
        }
    }

    void aLabelsSizeIsWhatItsTextBounds()
    {
        // Years of readings and dates written in several locales, words with pairs fonts kern or join,
        // texts of more than one line and with spaces; each as a label bounds it, asked for twice.
        QFETCH(QString, family);
        QFETCH(double, points);
        QFont font(family);
        font.setPointSizeF(points);
        // Each text has something that can make its size differ from the sum of its letters: pairs
        // that are moved together, "ffi" that may join, a minus sign that is no hyphen, a line
        // break, other digits, and no letter at all.
        QStringList texts{QStringLiteral("AV"),
                          QStringLiteral("To."),
                          QStringLiteral("Wave"),
                          QStringLiteral("office"),
                          QStringLiteral("LT,r."),
                          QStringLiteral("\u22122.5"),
                          QStringLiteral("9 kg"),
                          QStringLiteral("1\n2"),
                          QString(),
                          QStringLiteral("\u0661\u0662\u0663"),
                          QStringLiteral("45 %"),
                          QStringLiteral("14,4")};
        texts << QStringLiteral(" 5") << QStringLiteral("5 ") << QStringLiteral("Te  Yo") << QStringLiteral("AV A")
              << QStringLiteral("11111") << QStringLiteral("11 May 2028") << QStringLiteral("1.1.1.1");
        for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "ar_EG", "fa_IR", "hi_IN"}) {
            const QLocale locale{QLatin1String(name)};
            for (int day = 0; day < 400; day += 7) {
                const QDate date = QDate(2026, 1, 1).addDays(day * 3);
                // The numbers go from -40 to about 459 with none, one or two decimals, the dates
                // over some three years. Fifty-eight steps with four texts each, in seven locales,
                // bring signs, separators and digits as each locale writes them.
                texts << locale.toString(day * 1.25 - 40, 'f', day % 3) << locale.toString(day * 13)
                      << locale.toString(date, QLocale::ShortFormat)
                      << locale.toString(date, QStringLiteral("d MMM yyyy"));
            }
        }
        ChartLabelSizes sizes(font);
        QGraphicsSimpleTextItem label;
        label.setFont(font);
        // The second pass asks the same object for sizes it has already given. An answer kept from
        // the first time has to be as right as one just measured.
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& text : std::as_const(texts)) {
                label.setText(text);
                const QSizeF wanted = label.boundingRect().size();
                const QSizeF size = sizes.of(text);
                // Compared with == and not with QCOMPARE, which lets doubles differ a little. The
                // sizes have to be the very same numbers, so a label placed by one is bounded
                // alike by the other.
                QVERIFY2(size.width() == wanted.width() && size.height() == wanted.height(),
                         qPrintable(QStringLiteral("\"%1\": %2 x %3, bounded %4 x %5")
                                        .arg(text)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(wanted.width())
                                        .arg(wanted.height())));
            }
        }
    }

    void aReportsChartPaintsAsLaidOutForItsRoom_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<bool>("longNames");
        // The rooms are painted in this order from the same data. Going to another room and, in
        // some rows, back again shows whether a layout kept from one painting is wrongly used for
        // another.
        QTest::addColumn<QList<double>>("rooms");
        // Long names take the room below where there is some; a few short ones stand the same in any.
        QTest::newRow("long names, room then none") << 16 << true << QList<double>{300, 0, 300};
        QTest::newRow("long names, none then room") << 16 << true << QList<double>{0, 300, 120};
        QTest::newRow("many dates") << 16 << false << QList<double>{0, 300, 0};
        QTest::newRow("a few dates") << 3 << false << QList<double>{0, 300, 0};
    }

    void aReportsChartPaintsAsLaidOutForItsRoom()
    {
        // A report's chart is laid out once and painted again from that layout: each painting is the
        // one of a chart laid out afresh for the room its page gives it.
        QFETCH(int, categories);
        QFETCH(bool, longNames);
        QFETCH(QList<double>, rooms);
        auto data = std::make_shared<ChartData>(chartOf(ChartStyle::Bar, {QVector<double>(categories, 45)}));
        if (longNames) {
            for (int i = 0; i < data->categories.size(); ++i) {
                data->categories[i] = QStringLiteral("Hélène's lunges à la française, walking 3×20 %1").arg(i + 10);
            }
        }
        // The shared pointer and the plain reference pick different overloads of paintChart. The
        // one given the pointer can know the chart again at the next painting; the one given the
        // reference serves as the fresh layout to compare with.
        const std::shared_ptr<const ChartData> shared = data;
        const auto paint = [](const std::function<void(QPainter&)>& draw) {
            QImage image(540, 460, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        // The box is 150 high and the picture 460, so the largest room of 300 below the box is
        // still in the picture. What a chart draws beyond its box is then compared as well.
        const QRectF box(0, 0, 540, 150);
        for (const double room : rooms) {
            const QImage kept = paint([&](QPainter& p) { ReportPainter::paintChart(shared, p, box, room); });
            const QImage afresh = paint([&](QPainter& p) { ReportPainter::paintChart(*data, p, box, room); });
            // The pictures are compared pixel by pixel, so a single label that stands differently
            // is enough to fail.
            QVERIFY2(kept == afresh, qPrintable(QStringLiteral("room %1").arg(room)));
            QCOMPARE(ReportPainter::shortensLabels(shared, box.size(), room),
                     ReportPainter::shortensLabels(*data, box.size(), room));
        }
    }

    void everyChartStyleOfEveryChartReportReadsCleanly_data()
    {
        using Korvane::ReportSamples::HouseholdKind;
        QTest::addColumn<QString>("locale"); // the dates' and numbers'; the system's where empty
        // The number -1 stands for no seed, since a column has one type for all its rows; the test
        // turns it into an empty optional before printing.
        QTest::addColumn<int>("seed");       // the household made from the seed; the fixture's with -1
        QTest::addColumn<HouseholdKind>("kind");
        // Under a right-to-left locale the dates and numbers print in Hebrew or Arabic forms, Arabic-Indic
        // digits under ar_EG.
        for (const QString& locale : {QString(), QStringLiteral("he_IL"), QStringLiteral("ar_EG")}) {
            const QString in = locale.isEmpty() ? QString() : QStringLiteral(", under ") + locale;
            QTest::addRow("the fixture's household%s", qPrintable(in)) << locale << -1 << HouseholdKind::Scripts;
            // Activities of 120 characters in wide Latin letters, and in Arabic, Hebrew and Thai.
            for (int seed : {13, 67}) {
                QTest::addRow("the household of seed %d%s", seed, qPrintable(in))
                    << locale << seed << HouseholdKind::Scripts;
            }
        }
        QTest::newRow("the household of seed 13 in emoji and marks typed apart")
            << QString() << 13 << HouseholdKind::EmojiAndMarks;
    }

    void everyChartStyleOfEveryChartReportReadsCleanly()
    {
        // Every chart report of the household, in each chart style its window offers.
        QFETCH(QString, locale);
        QFETCH(int, seed);
        QFETCH(Korvane::ReportSamples::HouseholdKind, kind);
        const QLocale before;
        if (!locale.isEmpty()) {
            QLocale::setDefault(QLocale(locale));
        }
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QStringList problems;
        const QVector<Korvane::ReportSamples::Printed> printed = Korvane::ReportSamples::printAll(
            QStringLiteral(KORVANE_SOURCE_DIR "/reports"), problems, Korvane::ReportSamples::ChartStyles::Every,
            seed < 0 ? std::nullopt : std::optional<quint32>(seed), kind);
        Korvane::Testing::refuseUnexpectedPrompts();
        // The printing reports its own troubles through this list. It is checked before the charts
        // are, as reports that were not printed could have no faults.
        QCOMPARE(problems, QStringList());
        QStringList faults;
        QSet<QString> styles;
        for (const Korvane::ReportSamples::Printed& report : printed) {
            // The template's name and the style together form a key, such as a file name, a slash
            // and the style's name. The checks at the end look these keys up to make sure that
            // each offered style was really printed.
            styles << report.templateFile + QLatin1Char('/') + report.chartStyle;
            for (const QString& fault : ChartFaults::of(*report.report)) {
                faults << QStringLiteral("%1 (%2), %3").arg(report.templateFile, report.chartStyle, fault);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // An empty list of faults would also come from a style that was left out of the run. So
        // the styles the activity report lists are gone through one by one, and below those of the
        // body-weight report.
        for (const QString& style : Korvane::ActivityChartStyles::listed()) {
            QVERIFY2(styles.contains(QStringLiteral("crActivityLog.rpt/") + style), qPrintable(style));
        }
        const Korvane::TestingReports::ReportEntry& weights =
            Korvane::TestingReports::entry(Korvane::TestingReports::Report::BodyWeight);
        for (const QString& style : weights.chartStyles) {
            // For this one style an entry with an empty style name is accepted too, so the report
            // may be printed in it without having been asked for it by name.
            QVERIFY2(styles.contains(QStringLiteral("crBodyWeight.rpt/") + style) ||
                         (style == QLatin1String("Line Chart w/Markers") && styles.contains("crBodyWeight.rpt/")),
                     qPrintable(style));
        }
    }
};

// Makes the program's main function, which creates the Qt application that fonts and graphics
// scenes need before any test runs. As the class is declared in a source file and has Q_OBJECT,
// its moc output is included right after.
QTEST_MAIN(TestReportCharts)
#include "tst_reportcharts.moc"
