// The report engine's charts as built and painted: each series in its own colour and marker, value
// axes on nice scales, category labels that keep apart, and depth in the 3D styles.
#include "report/ChartDepth.h"
#include "report/ChartPalette.h"
#include "report/RenderedReport.h"
#include "report/ReportPainter.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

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
    const qsizetype rows = values.isEmpty() ? 0 : values.first().size();
    for (int row = 0; row < rows; ++row) {
        data.categories << QDate(2026, 1, 1).addDays(row).toString(Qt::ISODate);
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
            count += qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

QImage painted(const ChartData& data)
{
    QImage image(480, 320, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter::paintChart(data, painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// The texts a laid-out chart shows, as plain text.
QStringList shownTexts(const ReportPainter::LaidOutChart& laidOut)
{
    QStringList texts;
    for (const QGraphicsItem* item : laidOut.scene->items()) {
        if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item); text && text->isVisible()) {
            texts << text->toPlainText();
        }
    }
    return texts;
}

QValueAxis* valueAxis(const QChart& chart)
{
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.constFirst());
}

} // namespace

class TestReportCharts : public QObject
{
    Q_OBJECT

private slots:
    void eachSeriesHasItsOwnColourAndLegendEntry_data()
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

    void eachSeriesHasItsOwnColourAndLegendEntry()
    {
        QFETCH(int, style);
        QFETCH(bool, markers);
        const auto built = ReportPainter::buildChart(chartOf(style, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}));

        const QList<QRgb> colours = seriesColours(*built);
        QCOMPARE(colours.size(), 3);
        QCOMPARE(QSet<QRgb>(colours.begin(), colours.end()).size(), 3);
        QVERIFY(!colours.contains(qRgb(0, 0, 0)));

        QStringList labels;
        QList<QRgb> legendColours;
        for (const QLegendMarker* marker : built->legend()->markers()) {
            labels << marker->label();
            legendColours << marker->brush().color().rgb();
        }
        QCOMPARE(labels, (QStringList{"Series 1", "Series 2", "Series 3"}));
        QCOMPARE(legendColours, colours);

        QList<QImage> shapes;
        for (QAbstractSeries* series : built->series()) {
            if (auto* points = qobject_cast<QXYSeries*>(series)) {
                // The template's line width, in the series' colour.
                if (style != ChartStyle::Bubble) {
                    QCOMPARE(points->pen().widthF(), 3.0);
                    QCOMPARE(points->pen().color(), points->color());
                }
                QCOMPARE(!points->lightMarker().isNull(), markers);
                shapes << points->lightMarker();
            }
        }
        if (markers) {
            QVERIFY(shapes.at(0) != shapes.at(1) && shapes.at(1) != shapes.at(2) && shapes.at(0) != shapes.at(2));
        }
    }

    void valueAxesFitTheirValues_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("axis");
        QTest::newRow("weights on a line")
            << ChartStyle::LineWithMarkers << QVector<double>{61.5, 70, 88.2} << false << "60..90 ticks 7 %.0f";
        QTest::newRow("bars rise from zero")
            << ChartStyle::Bar << QVector<double>{3, 7, 5} << false << "0..8 ticks 9 %.0f";
        QTest::newRow("an activity without calories")
            << ChartStyle::SideBySideBar << QVector<double>{0, 0} << false << "0..1 ticks 6 %.1f";
        QTest::newRow("a line of zeros") << ChartStyle::Line << QVector<double>{0, 0} << false << "-1..1 ticks 5 %.1f";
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
        data.settings.minimum = -10;
        data.settings.maximum = 250;
        const auto built = ReportPainter::buildChart(data);
        const QValueAxis* shown = valueAxis(*built);
        QVERIFY(shown);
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
        const double steps = fixed ? (axis->max() - axis->min()) / axis->tickInterval() : axis->tickCount() - 1;
        QVERIFY(steps >= 2);
        QVERIFY(laidOut.chart->plotArea().height() / steps >= QFontMetricsF(axis->labelsFont()).height());
        QCOMPARE(fixed ? QPointF(axis->min(), axis->max()) : QPointF(60, 200), QPointF(60, 200));
        QVERIFY(axis->min() < 120 && axis->max() > 150);
    }

    void crowdedCategoryLabelsKeepApart_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("upright");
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
        const ChartData data = chartOf(ChartStyle::LineWithMarkers, {QVector<double>(days, 150)});
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(width, 250));
        auto* axis = qobject_cast<QBarCategoryAxis*>(laidOut.chart->axes(Qt::Horizontal).constFirst());
        QVERIFY(axis);
        QCOMPARE(axis->labelsAngle() == 0, upright);
        QVERIFY(!axis->labelsTruncated());

        // Each label shown keeps clear of the next one shown, across or along it.
        const QFontMetricsF metrics(axis->labelsFont());
        const double room = laidOut.chart->plotArea().width() / days;
        const QStringList labels = axis->categories();
        int previous = -1;
        int shownLabels = 0;
        for (int i = 0; i < labels.size(); ++i) {
            if (labels.at(i).trimmed().remove(QChar(0x200B)).isEmpty()) {
                continue;
            }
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
        // Dates as the system's short format may write them, every so many days from 1 July 2025.
        const auto dates = [](int count, int every) {
            QStringList dates;
            for (int i = 0; i < count; ++i) {
                dates << QDate(2025, 7, 1).addDays(i * every).toString(QStringLiteral("d MMM yyyy"));
            }
            return dates;
        };
        QTest::newRow("monthly dates, on two lines") << dates(13, 30) << QSizeF(540, 250) << true;
        QTest::newRow("dates every three weeks, on end") << dates(18, 21) << QSizeF(540, 250) << false;
        QTest::newRow("exercises in a short chart")
            << QStringList{"Rameur : échauffement progressif (1)", "Vélo d'appartement en côte ×10 (2)",
                           "Farmer's walk with kettlebells (3)"}
            << QSizeF(540, 200) << true;
    }

    void chartTextsAreWhole()
    {
        // Category labels and the value axis' title take more lines, or stand on end, rather than being
        // cut short.
        QFETCH(QStringList, categories);
        QFETCH(QSizeF, size);
        QFETCH(bool, upright);
        ChartData data = chartOf(ChartStyle::LineWithMarkers, {QVector<double>(categories.size(), 150)});
        data.categories = categories;
        data.settings.title = QStringLiteral("Heart rate against the target range");
        data.settings.dataAxisTitle = QStringLiteral("Beats Per Minute");
        data.settings.groupAxisTitle = QStringLiteral("Time -------> / min");
        data.settings.legend = true;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, size);
        auto* axis = qobject_cast<QBarCategoryAxis*>(laidOut.chart->axes(Qt::Horizontal).constFirst());
        QCOMPARE(axis->labelsAngle() == 0, upright);
        const QStringList texts = shownTexts(laidOut);
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)), qPrintable(text));
        }
        const QString shown = texts.join(QLatin1Char(' ')).simplified();
        for (const QString& whole : categories + QStringList{data.settings.dataAxisTitle}) {
            QVERIFY2(shown.contains(whole), qPrintable(whole));
        }
    }

    void pointLabelsKeepClearOfEachOther_data()
    {
        QTest::addColumn<QVector<QVector<double>>>("values");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("heart rate between its limits")
            << QVector<QVector<double>>{{150, 162, 174}, {140, 140, 140}, {172, 172, 172}} << QSizeF(540, 200);
        QTest::newRow("three series on one value, in a small chart")
            << QVector<QVector<double>>{{80, 81, 80, 82}, {80, 80, 81, 82}, {81, 80, 80, 82}} << QSizeF(240, 120);
    }

    void pointLabelsKeepClearOfEachOther()
    {
        // The first series' labels all show; a later one shows only where it keeps clear of the others.
        QFETCH(QVector<QVector<double>>, values);
        QFETCH(QSizeF, size);
        ChartData data = chartOf(ChartStyle::LineWithMarkers, values);
        data.settings.valueLabels = true;
        const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, size);
        const QList<QGraphicsSimpleTextItem*>& labels = laidOut.pointLabels;
        QStringList first;
        for (double value : values.first()) {
            first << QString::number(value);
        }
        QVERIFY(labels.size() >= first.size());
        for (int i = 0; i < labels.size(); ++i) {
            if (i < first.size()) {
                QCOMPARE(labels.at(i)->text(), first.at(i));
            }
            for (int j = 0; j < i; ++j) {
                QVERIFY2(!labels.at(i)->sceneBoundingRect().intersects(labels.at(j)->sceneBoundingRect()),
                         qPrintable(labels.at(i)->text() + QStringLiteral(" over ") + labels.at(j)->text()));
            }
        }
        for (QAbstractSeries* series : laidOut.chart->series()) {
            QVERIFY(!qobject_cast<QXYSeries*>(series)->pointLabelsVisible()); // the chart's own would overlap
        }
    }

    void captionStaysWithItsChart_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("3D bars") << ChartStyle::Bar3DWithSides;
        QTest::newRow("line") << ChartStyle::Line;
    }

    void captionStaysWithItsChart()
    {
        // The series axis' caption is the lowest text painted; no more than a line's room lies between it
        // and the legend over it.
        QFETCH(int, style);
        ChartData data = chartOf(style, {{104, 112, 110}, {25, 26, 27}});
        data.settings.legend = true;
        data.settings.seriesAxisTitle = QStringLiteral("Inches");
        const QImage image = painted(data);
        const auto blank = [&image](int y) {
            return pixelsOf(image.copy(0, y, image.width(), 1), Qt::white) == image.width();
        };
        int y = image.height() - 1;
        while (y > 0 && blank(y)) {
            --y;
        }
        while (y > 0 && !blank(y)) {
            --y; // the caption
        }
        const int captionTop = y;
        while (y > 0 && blank(y)) {
            --y;
        }
        QVERIFY(y > 0);
        QVERIFY2(captionTop - y <= 1.5 * data.settings.fontSize, qPrintable(QString::number(captionTop - y)));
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
};

QTEST_MAIN(TestReportCharts)
#include "tst_reportcharts.moc"
