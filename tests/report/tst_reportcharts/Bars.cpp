// Bars drawn by the chart's one item, as Qt Charts draws each bar.
#include "ChartFixture.h"
#include "TestReportCharts.h"

#include "charts/look/ChartBars.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QTest>

using namespace Korvane::Testing::ChartTests;

void TestReportCharts::barsLookAsEachDrawnWithItsPen_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<double>("barWidth");
    QTest::addColumn<double>("lowest");
    QTest::newRow("a few, wider than their pen") << 40 << 0.8 << 0.0;
    QTest::newRow("years of daily readings, many to a point") << 4000 << 0.8 << 0.0;
    QTest::newRow("below zero and above") << 2000 << 0.8 << -60.0;
    QTest::newRow("narrower than their pen, apart") << 150 << 0.1 << 0.0;
}

void TestReportCharts::barsLookAsEachDrawnWithItsPen()
{
    // The chart's bars against a picture of the chart without them, each bar then drawn on it in its
    // set's pen and brush, as Qt Charts draws a bar, within the plot.
    QFETCH(int, bars);
    QFETCH(double, barWidth);
    QFETCH(double, lowest);
    QChart chart;
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->hide();
    auto* categories = new QBarCategoryAxis;
    auto* values = new QValueAxis;
    values->setRange(std::min(lowest, 0.0) - 5, 110);
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    auto* series = new QBarSeries;
    series->setBarWidth(barWidth);
    auto* set = new QBarSet(QStringLiteral("Readings"));
    QVector<double> readings;
    QRandomGenerator random(7);
    QStringList names;
    for (int i = 0; i < bars; ++i) {
        readings << lowest + random.bounded(100.0 - lowest);
        names << QString::number(i);
    }
    categories->append(names);
    ChartBars::setValues(*set, readings);
    series->append(set);
    ChartBars::addTo(chart, series);
    series->attachAxis(categories);
    series->attachAxis(values);
    set->setColor(ChartPalette::colour(0));
    set->setBorderColor(ChartPalette::colour(0).darker(140));
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(0, 0, 400, 240));
    chart.layout()->activate();
    const auto render = [&](const std::function<void(QPainter&)>& over) {
        QImage image(800, 480, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing); // as a page paints its chart
        scene.render(&painter, image.rect(), chart.geometry());
        painter.scale(2, 2);
        over(painter);
        return image;
    };
    const QImage drawn = render([](QPainter&) {});
    series->setVisible(false);
    const QImage each = render([&](QPainter& painter) {
        painter.setClipRect(chart.plotArea());
        painter.setPen(set->pen());
        painter.setBrush(set->brush());
        for (int i = 0; i < bars; ++i) {
            painter.drawRect(ChartGeometry::barFront(chart, *series, 0, i, readings.at(i)));
        }
    });
    scene.removeItem(&chart);
    // The same but for the smoothing of an edge here and there (a quarter of a colour's range at most),
    // within the plot's clipped edges.
    const QRect plot =
        QRectF(chart.plotArea().topLeft() * 2, chart.plotArea().size() * 2).toRect().adjusted(2, 2, -2, -2);
    const int most = largestDifference(drawn, each, plot);
    QVERIFY2(most <= 64, qPrintable(QString::number(most)));
    QVERIFY(pixelsOf(drawn, set->pen().color()) > plot.width() * plot.height() / 100);
}
