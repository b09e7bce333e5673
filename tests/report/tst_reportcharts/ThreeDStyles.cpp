// Depth in the 3D chart styles, within the chart's frame.
#include "TestReportCharts.h"

#include "charts/ChartLayout.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"

#include <QImage>
#include <QTest>

void TestReportCharts::threeDStylesShowDepth_data()
{
    QTest::addColumn<int>("flat");
    QTest::addColumn<int>("deep");
    QTest::newRow("bars") << ChartStyle::Bar << ChartStyle::Bar3D;
    QTest::newRow("bars with sides") << ChartStyle::Bar << ChartStyle::Bar3DWithSides;
    QTest::newRow("pie") << ChartStyle::Pie << ChartStyle::Pie3D;
    QTest::newRow("donut") << ChartStyle::Pie << ChartStyle::Donut3D;
}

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
    QVERIFY(!depth.isEmpty());
    QVERIFY2(
        QRectF(QPointF(0, 0), size).contains(depth),
        qPrintable(
            QStringLiteral("%1 %2 %3 %4").arg(depth.left()).arg(depth.top()).arg(depth.right()).arg(depth.bottom())));
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}
