// Depth in the 3D chart styles, within the chart's frame.
#include "TestReportCharts.h"

#include "charts/ChartLayout.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

void TestReportCharts::threeDStylesShowDepth_data()
{
    QTest::addColumn<int>("flat");
    QTest::addColumn<int>("deep");
    QTest::newRow("bars") << ChartStyle::Bar << ChartStyle::Bar3D;
    QTest::newRow("bars with sides") << ChartStyle::Bar << ChartStyle::Bar3DWithSides;
    QTest::newRow("pie") << ChartStyle::Pie << ChartStyle::Pie3D;
    // A donut has no flat style of its own in this table, so it is held against the flat pie.
    QTest::newRow("donut") << ChartStyle::Pie << ChartStyle::Donut3D;
}

// Paints the same values in both styles and counts the pixels in the shaded tones of the first
// four palette colours.
void TestReportCharts::threeDStylesShowDepth()
{
    // The series' (or slices') shaded faces show in the 3D style alone.
    QFETCH(int, flat);
    QFETCH(int, deep);
    const QVector<QVector<double>> values{{4, 9, 6, 2}, {3, 5, 8, 7}};
    const auto shadedPixels = [](const QImage& image) {
        int count = 0;
        for (int i = 0; i < 4; ++i) {
            count += pixelsOf(image, ChartDepth::shaded(ChartPalette::colour(i)));
        }
        return count;
    };
    // No such pixel in the flat chart shows that these tones come from nothing else in the
    // picture, so those counted in the 3D chart are its depth.
    QCOMPARE(shadedPixels(painted(chartOf(flat, values))), 0);
    QVERIFY(shadedPixels(painted(chartOf(deep, values))) > 100);
}

void TestReportCharts::depthStaysInItsFrame_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("one body-fat test in 3D bars") << ChartStyle::Bar3D << QVector<double>{24.5} << QSizeF(540, 250);
    QTest::newRow("3D bars with sides in a short chart")
        << ChartStyle::Bar3DWithSides << QVector<double>{180, 182, 179} << QSizeF(540, 160);
    QTest::newRow("a 3D pie in a flat chart") << ChartStyle::Pie3D << QVector<double>{3, 4, 5} << QSizeF(540, 120);
}

// Measures the depth's extent on the laid-out chart against the box from (0, 0) to the row's size,
// then runs the general fault check with a title and an axis title in place.
void TestReportCharts::depthStaysInItsFrame()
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
    // Asked first, so that a style drawn with no depth at all is told apart from depth that leaves
    // the box.
    QVERIFY(!depth.isEmpty());
    QVERIFY2(
        QRectF(QPointF(0, 0), size).contains(depth),
        qPrintable(
            QStringLiteral("%1 %2 %3 %4").arg(depth.left()).arg(depth.top()).arg(depth.right()).arg(depth.bottom())));
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportCharts::aPiesRimLooksAsEveryWedgeDrawnDown_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVector<double>>("values");
    // The scale also sets the image's size: 540 by 250 points make 1080 by 500 pixels at 2, and
    // about 4500 by 2083 at 600 / 72.
    QTest::addColumn<double>("scale"); // of the drawing: 1 at 72 dpi
    const QVector<double> few{30, 21, 12, 45, 8, 17};
    QTest::newRow("3D pie") << int(ChartStyle::Pie3D) << few << 2.0;
    QTest::newRow("3D pie of one slice") << int(ChartStyle::Pie3D) << QVector<double>{24.5} << 2.0;
    QTest::newRow("3D donut at 600 dpi") << int(ChartStyle::Donut3D) << few << 600.0 / 72;
    QTest::newRow("3D pie of years of readings") << int(ChartStyle::Pie3D) << bodyFatReadings(3000) << 2.0;
    QTest::newRow("3D pie, small, zoomed out") << int(ChartStyle::Pie3D) << few << 0.5;
}

void TestReportCharts::aPiesRimLooksAsEveryWedgeDrawnDown()
{
    // The rim against each slice's whole wedge drawn in its shade half a point down at a time, to the
    // rim's depth (the deepest darker), beneath the pie's disc, and a donut's slices again through its
    // hole, within its far wall.
    QFETCH(int, style);
    QFETCH(QVector<double>, values);
    QFETCH(double, scale);
    ChartData data = chartOf(style, {values});
    data.settings.title = QStringLiteral("Body fat percent");
    const QSizeF size = scale < 1 ? QSizeF(300, 140) : QSizeF(540, 250);
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, size);
    QChart& chart = *laidOut.chart;
    auto* pie = qobject_cast<QPieSeries*>(chart.series().constFirst());
    const ChartGeometry::PieDisc disc = ChartGeometry::pieDisc(chart, *pie);
    const double reach = ChartDepth::rimDepth(disc.radius);
    // The square around the disc, which arcTo takes to place a slice's arc; its sides are twice
    // the radius.
    const QRectF square(disc.centre - QPointF(disc.radius, disc.radius), QSizeF(2, 2) * disc.radius);
    // Each picture starts on white at the same size and scale, so the painting alone can make two
    // of them differ. The painter is scaled, which lets the callbacks draw in points.
    const auto render = [&](const std::function<void(QPainter&)>& paint) {
        QImage image((size * scale).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paint(painter);
        return image;
    };
    const QImage rim = render([&](QPainter& painter) { ChartDepth::paint(chart, style, painter); });
    const QImage each = render([&](QPainter& painter) {
        const auto wedges = [&](double down, bool deepest) {
            for (QPieSlice* slice : pieSlices(chart)) {
                QPainterPath wedge(disc.centre);
                // Slices are measured clockwise from twelve o'clock, arcTo counter-clockwise from
                // three o'clock. A slice from 90 over 45 degrees thus becomes a start of 0 and a
                // sweep of -45.
                wedge.arcTo(square, 90 - slice->startAngle(), -slice->angleSpan());
                wedge.closeSubpath();
                const QColor side = ChartDepth::shaded(slice->color());
                painter.setBrush(deepest ? side.darker(115) : side);
                painter.drawPath(wedge.translated(0, down));
            }
        };
        painter.setPen(Qt::NoPen);
        QPainterPath below;
        below.addRect(square.adjusted(-1, -1, 1, reach + 1));
        QPainterPath top;
        top.addEllipse(square);
        // Leaves out the disc itself, so the wedges show only where they stick out around and
        // below it. The rectangle has a margin of 1, and the rim's depth more at the bottom.
        painter.setClipPath(below - top);
        // From the deepest up, so that each layer covers the one below. With a depth of 3 the
        // wedges fall at 3, 2.5 and so on to 0.5. The first value is the depth itself, so the
        // exact comparison picks out that layer.
        for (double down = reach; down > 0; down -= 0.5) {
            wedges(down, down == reach);
        }
        if (pie->holeSize() > 0) {
            // Hole and pie sizes are shares of the same area, so their ratio turns the pie's
            // radius into the hole's: 0.35 and 0.7 would give half of it.
            const double holeRadius = disc.radius * pie->holeSize() / pie->pieSize();
            QPainterPath hole;
            hole.addEllipse(disc.centre, holeRadius, holeRadius);
            // The hole less the hole moved down by the depth leaves a crescent along its upper
            // edge, the far wall seen through it.
            painter.setClipPath(hole - hole.translated(0, reach));
            wedges(0, false);
        }
    });
    const QImage none = render([](QPainter&) {});
    // Counts the pixels that the wedges changed from plain white. Without this, two empty pictures
    // would agree perfectly and the test would pass.
    int shown = 0;
    for (int y = 0; y < each.height(); ++y) {
        for (int x = 0; x < each.width(); ++x) {
            shown += each.pixel(x, y) != none.pixel(x, y) ? 1 : 0;
        }
    }
    const int most = largestDifference(rim, each, rim.rect());
    // The same but for a few levels of smoothing here and there, where a slice's side starts elsewhere.
    QVERIFY2(most <= 4, qPrintable(QString::number(most)));
    // The bound grows with the square of the scale, as a count of pixels does: a radius of 100 at
    // scale 2 asks for more than 400.
    QVERIFY2(shown > disc.radius * scale * scale, qPrintable(QString::number(shown)));
}
