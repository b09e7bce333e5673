// Dates and numbers on a chart: however many dates, in every locale, with the report's decimals, and a
// line of one reading.
#include "TestReportCharts.h"

#include "charts/ChartBuilder.h"
#include "charts/ChartLayout.h"
#include "charts/axes/ChartDenseAxis.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "charts/look/ChartPie.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QDate>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QXYSeries>

#include <cmath>

namespace {

// Where a text item's letters are painted across the chart, in the chart's coordinates: the first
// and last columns of ink of its picture drawn eight times as large.
std::pair<double, double> paintedAcross(const QGraphicsSimpleTextItem& item)
{
    constexpr double kScale = 8;
    const QRectF area = item.sceneBoundingRect().adjusted(-4, -4, 4, 4);
    QImage image((area.size() * kScale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    painter.translate(-area.topLeft());
    painter.setTransform(item.sceneTransform(), true);
    const QStyleOptionGraphicsItem option;
    const_cast<QGraphicsSimpleTextItem&>(item).paint(&painter, &option, nullptr);
    painter.end();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 160) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {area.left() + first / kScale, area.left() + (last + 1) / kScale};
}

} // namespace

void TestReportCharts::datesShowWhateverTheirCount_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("weighings");
    const std::pair<const char*, int> styles[] = {{"line", ChartStyle::Line},
                                                  {"line with markers", ChartStyle::LineWithMarkers},
                                                  {"3D bars", ChartStyle::Bar3D},
                                                  {"3D bars with sides", ChartStyle::Bar3DWithSides}};
    for (const auto& [name, style] : styles) {
        for (int weighings : {239, 240, 500, 2000}) {
            QTest::addRow("%s, %d weighings", name, weighings) << style << weighings;
        }
    }
}

void TestReportCharts::datesShowWhateverTheirCount()
{
    // A daily weigher's chart, as the body-weight report prints it: some dates show, apart, and the
    // axis' title stands under them.
    QFETCH(int, style);
    QFETCH(int, weighings);
    QVector<double> pounds;
    for (int i = 0; i < weighings; ++i) {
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
        dates += texts.contains(category) ? 1 : 0;
    }
    QVERIFY2(dates >= 4, qPrintable(QString::number(dates)));
    const QRectF plot = laidOut.chart->plotArea();
    for (const QGraphicsItem* item : laidOut.scene->items()) {
        const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        if (text != nullptr && text->isVisible() && text->toPlainText() == QLatin1String("Date")) {
            QVERIFY(text->sceneBoundingRect().top() > plot.bottom());
        }
    }
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportCharts::datesOnEndStandOnTheirPlacesInEveryLocale_data()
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

void TestReportCharts::datesOnEndStandOnTheirPlacesInEveryLocale()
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
        const qsizetype at = label == nullptr ? -1 : data.categories.indexOf(label->text());
        if (at < 0 || !label->isVisible() || label->rotation() != -90) {
            continue;
        }
        const double place = chart.mapToPosition(QPointF(double(at), 0), chart.series().constFirst()).x();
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

void TestReportCharts::aDenseAxisHoldingItsShownLabelsDrawsAsOneHoldingEveryDate_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("weighings");
    const std::pair<const char*, int> styles[] = {
        {"line", ChartStyle::Line}, {"bars", ChartStyle::Bar}, {"3D bars", ChartStyle::Bar3D}};
    for (const auto& [name, style] : styles) {
        for (int weighings : {300, 2000}) {
            QTest::addRow("%s, %d weighings", name, weighings) << style << weighings;
        }
    }
}

void TestReportCharts::aDenseAxisHoldingItsShownLabelsDrawsAsOneHoldingEveryDate()
{
    // Dates too close for Qt Charts to lay out their axis: the axis that holds only the dates shown, its
    // series spread over a place for each date, leaves the plot, the series and the painted chart as an
    // axis holding every date, those not shown blank, does.
    QFETCH(int, style);
    QFETCH(int, weighings);
    ChartData data = chartOf(style, {bodyFatReadings(weighings)});
    constexpr int kEvery = 25;
    QStringList every;
    QStringList shown;
    for (int i = 0; i < weighings; ++i) {
        data.categories[i] = QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("d MMM yyyy"));
        QString blank; // each its own: the bits of its number in two characters that show nothing
        for (int bits = i + 1; bits != 0; bits >>= 1) {
            blank += QChar(bits & 1 ? 0x200C : 0x200B);
        }
        every << (i % kEvery == kEvery / 2 ? data.categories.at(i) : blank);
        if (i % kEvery == kEvery / 2) {
            shown << data.categories.at(i);
        }
    }
    data.settings.groupAxisTitle = QStringLiteral("Date");
    const QSizeF size(540, 250);
    QVERIFY(ChartDenseAxis::denseAtAnyPlot(weighings, size.width()));
    const auto drawn = [&](const QStringList& labels, QRectF& plot, QPointF& place, qsizetype& places) {
        QGraphicsScene scene;
        QChart* chart = ReportPainter::buildChart(data, size.width(), labels).release();
        if (labels.size() < weighings) {
            ChartDenseAxis::spreadOver(*chart, weighings);
        }
        QBarCategoryAxis* axis = ChartDenseAxis::categoryAxis(*chart);
        axis->setLabelsAngle(-90);
        axis->setTruncateLabels(false);
        ChartDenseAxis::hideWhereDenseAtAnyPlot(*chart, size.width());
        scene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        chart->layout()->activate();
        plot = chart->plotArea();
        place = chart->mapToPosition(QPointF(weighings / 3, 20), chart->series().constFirst());
        places = ChartDenseAxis::places(*chart);
        QImage image((size * 2).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(0, 0), size * 2), scene.sceneRect());
        return image;
    };
    QRectF plot;
    QPointF place;
    qsizetype places = 0;
    const QImage whole = drawn(every, plot, place, places);
    QCOMPARE(places, qsizetype(weighings));
    QRectF spreadPlot;
    QPointF spreadPlace;
    const QImage spread = drawn(shown, spreadPlot, spreadPlace, places);
    QCOMPARE(places, qsizetype(weighings));
    QCOMPARE(spreadPlot, plot);
    QCOMPARE(spreadPlace, place);
    QVERIFY(spread == whole);
}

void TestReportCharts::aDaysMeanPrintsWithTheReportsDecimals_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("meanDecimals");
    QTest::addColumn<QVector<double>>("readings"); // the first day's; one reading of 21.6 the next
    QTest::addColumn<QString>("mean");
    const std::pair<const char*, int> styles[] = {{"pie", ChartStyle::Pie},
                                                  {"3D pie", ChartStyle::Pie3D},
                                                  {"3D donut", ChartStyle::Donut3D},
                                                  {"3D bars", ChartStyle::Bar3D},
                                                  {"bars", ChartStyle::Bar}};
    for (const auto& [name, style] : styles) {
        QTest::addRow("%s, three tests in a day", name)
            << style << 1 << QVector<double>{21.5, 21.5, 22.0} << QStringLiteral("21.7");
        QTest::addRow("%s, a whole mean", name) << style << 1 << QVector<double>{20.5, 21.5} << QStringLiteral("21.0");
    }
    QTest::newRow("pie, whole means") << ChartStyle::Pie3D << 0 << QVector<double>{150, 151, 151}
                                      << QStringLiteral("151");
    QTest::newRow("pie, no decimals given: those of the readings")
        << ChartStyle::Pie3D << -1 << QVector<double>{97.25, 97.5} << QStringLiteral("97.38");
}

void TestReportCharts::aDaysMeanPrintsWithTheReportsDecimals()
{
    // A day of several tests shows their mean with the decimals of the report's other means, never
    // a number that was not entered such as 21.6667; a day of one test its reading as entered.
    QFETCH(int, style);
    QFETCH(int, meanDecimals);
    QFETCH(QVector<double>, readings);
    QFETCH(QString, mean);
    ChartData data = chartOf(style, {readings + QVector<double>{21.6}});
    data.categories = QStringList{QStringLiteral("2026-01-01"), QStringLiteral("2026-01-02")};
    data.rowCategories = QVector<int>(readings.size(), 0) + QVector<int>{1};
    data.settings.combine = ChartCombine::Average;
    data.settings.meanDecimals = meanDecimals;
    data.settings.valueLabels = true;
    data.settings.legend = false;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
    QStringList labels; // the slices' or the bars' value labels
    if (auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst())) {
        for (const QPieSlice* slice : ChartPie::slices(*pie)) {
            labels << slice->label();
        }
    }
    for (const QGraphicsSimpleTextItem* label : laidOut.barLabels) {
        labels << label->text();
    }
    QStringList numbers; // but the percentages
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

void TestReportCharts::numbersInTheUsersLocale_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected"); // a label the chart shows
    QTest::addColumn<bool>("means");       // two readings a day, shown as their mean
    QTest::newRow("line: value labels") << int(ChartStyle::Line) << "0,25" << false;
    QTest::newRow("line: the value axis") << int(ChartStyle::Line) << "0,1" << false;
    QTest::newRow("bars: value labels") << int(ChartStyle::Bar) << "0,375" << false;
    QTest::newRow("bars: a day's mean") << int(ChartStyle::Bar) << "0,31" << true;
    QTest::newRow("pie: value labels and shares") << int(ChartStyle::Pie) << "0,25 (20,0%)" << false;
}

// A chart writes its numbers as the windows do in the user's locale: in German with a decimal comma,
// on its labels and its value axis.
void TestReportCharts::numbersInTheUsersLocale()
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
    QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString& text) { return text.endsWith(expected); }),
             qPrintable(shown.join(QLatin1String(" | "))));
    static const QRegularExpression pointDecimal(QStringLiteral("\\d\\.\\d"));
    for (const QString& text : shown) {
        QVERIFY2(!text.contains(pointDecimal) || data.categories.contains(text), qPrintable(text));
    }
}

void TestReportCharts::aLineOfOneReadingShowsItsPoint_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("regular line") << ChartStyle::Line;
    QTest::newRow("line with markers") << ChartStyle::LineWithMarkers;
}

void TestReportCharts::aLineOfOneReadingShowsItsPoint()
{
    QFETCH(int, style);
    ChartData data = chartOf(style, {{97.25}});
    data.settings.valueLabels = true;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
    auto* line = qobject_cast<QXYSeries*>(laidOut.chart->series().constFirst());
    QVERIFY(line->pointsVisible());
    QVERIFY(!line->lightMarker().isNull());
    QCOMPARE(laidOut.pointLabels.size(), 1);
    QCOMPARE(laidOut.pointLabels.constFirst()->text(), QStringLiteral("97.25"));
    QVERIFY(pixelsOf(painted(data), ChartPalette::colour(0)) > 10);
}
