// Pies: each slice its colour and whole texts, in every script, with hundreds of readings, and thin
// slices beside a wide one.
#include "TestReportCharts.h"

#include "charts/ChartLayout.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QXYSeries>

#include <cmath>

namespace {

// The share of a laid-out pie's disc that paints white (as its borders do), drawn at the scale.
double whiteShareOfDisc(const ReportPainter::LaidOutChart& laidOut, double scale)
{
    // Takes the chart's first series as the pie and asks ChartGeometry for its disc: the centre,
    // the radius and the hole, in the chart's own units rather than pixels.
    auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst());
    const ChartGeometry::PieDisc disc = ChartGeometry::pieDisc(*laidOut.chart, *pie);
    const double hole = disc.hole;
    // The square that just holds the disc. It is the source of the render below, so the disc fills
    // the image and its centre falls on the image's centre, which the distance test relies on.
    const QRectF square(disc.centre - QPointF(disc.radius, disc.radius), QSizeF(2, 2) * disc.radius);
    QImage image((square.size() * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black); // no white but the chart's own
    QPainter painter(&image);
    laidOut.scene->render(&painter, QRectF(QPointF(0, 0), image.size()), square);
    // Painting ends before the pixels are read.
    painter.end();
    int inside = 0;
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Distance from the disc's centre to the middle of the pixel (hence the 0.5), divided
            // by the scale to bring it back to chart units. At scale 2, a pixel 80 to the right of
            // the image's centre lies 40 units out.
            const double from = std::hypot(x + 0.5 - image.width() / 2.0, y + 0.5 - image.height() / 2.0) / scale;
            // Only the ring of slices counts: a donut's hole is left out, and so is the outermost
            // unit at the rim, where the disc meets what lies round it.
            if (from > hole && from < disc.radius - 1) {
                ++inside;
                // A pixel is white when all three channels are above 240, so a border slightly
                // tinted still counts, while a strong slice colour has at least one lower channel
                // and does not.
                white += qRed(line[x]) > 240 && qGreen(line[x]) > 240 && qBlue(line[x]) > 240 ? 1 : 0;
            }
        }
    }
    // With no pixel inside the ring the share is 1, not a division by zero, so a pie too small to
    // measure fails the check for little white instead of passing it.
    return inside == 0 ? 1 : double(white) / inside;
}

} // namespace

void TestReportCharts::piesGiveEachSliceItsColourAndWholeTexts_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("activities");
    QTest::newRow("pie, twelve activities") << ChartStyle::Pie << 12;
    QTest::newRow("3D pie, twelve activities") << ChartStyle::Pie3D << 12;
    QTest::newRow("3D pie, three activities") << ChartStyle::Pie3D << 3;
    QTest::newRow("3D donut, nine activities") << ChartStyle::Donut3D << 9;
}

void TestReportCharts::piesGiveEachSliceItsColourAndWholeTexts()
{
    QFETCH(int, style);
    QFETCH(int, activities);
    const ChartData data = activityPie(style, activities);
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 310));
    auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst());
    QVERIFY(pie);
    // The set keeps one entry for each colour, so two slices sharing a colour leave it smaller
    // than the number of activities.
    QSet<QRgb> colours;
    for (QPieSlice* slice : ChartPie::slices(*pie)) {
        colours << slice->color().rgb();
    }
    QCOMPARE(colours.size(), activities);

    // Simplifying turns line breaks and runs of spaces into single spaces, so a name wrapped at a
    // space is still found as it was written.
    const QString shown = shownTexts(laidOut).join(QLatin1Char(' ')).simplified();
    for (const QString& activity : data.categories) {
        QVERIFY2(shown.count(activity) >= 1, qPrintable(activity));
    }
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportCharts::slicesNamingDatesWithPointsAreNoMeans_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("fault");
    // The four digits of 2025 follow a point but belong to the date; the reading 28.4 has a single
    // decimal.
    QTest::newRow("a Hebrew date and its reading") << "1.7.2025 28.4" << false;
    QTest::newRow("a date of two-digit days") << "15.10.2025 27.84" << false;
    // The same date, now with a value of four decimals, which must still be reported: a check that
    // passed over every label holding a date would fail here.
    QTest::newRow("a Hebrew date and a mean") << "1.7.2025 21.6667" << true;
}

// A slice's label names its day as the locale writes it, in Hebrew with points between day, month
// and year: the year after a point is no decimals of a mean.
void TestReportCharts::slicesNamingDatesWithPointsAreNoMeans()
{
    QFETCH(QString, label);
    QFETCH(bool, fault);
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    // Puts the earlier default locale back however the function ends, also when a failed check
    // returns early; otherwise the tests after this one would run in Hebrew.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(locale); });
    const ChartData data = activityPie(ChartStyle::Pie3D, 5);
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(480, 240));
    // The label is replaced after the layout, so the fault check reads exactly the row's text,
    // whatever the layout had written there.
    pieSlices(*laidOut.chart).at(2)->setLabel(label);
    const QStringList faults = ChartFaults::of(laidOut, data);
    // Only the fault about decimals decides. The replaced label may give rise to others, which do
    // not matter here.
    const bool named = std::any_of(faults.begin(), faults.end(), [](const QString& f) {
        return f.contains(QStringLiteral("more decimals than an entry has"));
    });
    QVERIFY2(named == fault, qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportCharts::everyScriptWrapsInPies_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("legend");
    QTest::addColumn<QStringList>("names");
    const QStringList chinese{"晨间慢跑沿河边公园步道往返五公里训练", "室内动感单车高强度间歇训练课程第二节",
                              "游泳池自由泳与蛙泳交替练习四十五分钟", "傍晚带狗散步绕小区两圈轻松步行",
                              "周末登山徒步穿越国家森林公园北线"};
    const QStringList japanese{"朝のジョギング、川沿いの公園を五キロ", "室内サイクリング、高強度インターバル",
                               "水泳、自由形と平泳ぎを交互に四十五分", "夕方の犬の散歩、近所を二周ゆっくり"};
    QTest::newRow("regular pie, Chinese names beside it") << ChartStyle::Pie << false << chinese;
    QTest::newRow("3D pie, Japanese names in the legend") << ChartStyle::Pie3D << true << japanese;
    QTest::newRow("3D pie, Chinese names in the legend") << ChartStyle::Pie3D << true << chinese;
    QStringList fourteen;
    // The names are long and differ only in their closing number, so a name cut short would lose
    // the part that tells it from the rest.
    for (int i = 0; i < 14; ++i) {
        fourteen << QStringLiteral("Cross-country skiing, moderate effort, MWMW %1").arg(i + 1);
    }
    QTest::newRow("regular pie, fourteen long names") << ChartStyle::Pie << false << fourteen;
    QStringList readings;
    // Steps of seven days, 0 to 52: from 1 July 2025 to 364 days later, 30 June 2026.
    for (int i = 0; i < 53; ++i) {
        readings << QDate(2025, 7, 1).addDays(7 * i).toString(QStringLiteral("d MMM yyyy"));
    }
    QTest::newRow("3D pie, a year of weekly readings beside it") << ChartStyle::Pie3D << false << readings;
}

void TestReportCharts::everyScriptWrapsInPies()
{
    // Each name and its value whole within the chart, wrapped where its script lets it; the pie
    // keeps a good share of the plot.
    QFETCH(int, style);
    QFETCH(bool, legend);
    QFETCH(QStringList, names);
    // The data is built for as many slices as there are names, so that the categories replaced
    // next still match the values one to one.
    ChartData data = activityPie(style, static_cast<int>(names.size()));
    data.categories = names;
    data.settings.legend = legend;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 310));
    // Chinese and Japanese lines may break between characters, where no space stands. All breaks
    // and spaces are removed here, and the spaces of each name below, so that wrapping anywhere
    // does not hide a whole name.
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
    // The floor for the radius is 15 % of the chart's height: 46.5 for a chart 310 high. It keeps
    // long texts from squeezing the pie to a dot.
    QVERIFY2(radius >= 0.15 * laidOut.chart->size().height(), qPrintable(QString::number(radius)));
}

void TestReportCharts::piesOfHundredsOfReadingsStayReadable_data()
{
    QTest::addColumn<int>("readings");
    QTest::newRow("240 readings") << 240;
    QTest::newRow("500 readings") << 500;
}

void TestReportCharts::piesOfHundredsOfReadingsStayReadable()
{
    // Neighbouring slices (the last and the first too) of distinct, strong colours; as many labels
    // as stand whole within the frame beside the pie, spread round it, the others left to the table.
    QFETCH(int, readings);
    QVector<double> percents;
    for (int i = 0; i < readings; ++i) {
        // Readings from 18 to 27.9 that jump about rather than rise: 18, 21.7, 25.4, 19.1 and so
        // on, repeating after a hundred.
        percents << 18 + (i * 37 % 100) / 10.0;
    }
    ChartData data = chartOf(ChartStyle::Pie3D, {percents});
    data.settings.title = QStringLiteral("Body fat percent");
    data.settings.fontSize = 8;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QList<QPieSlice*> slices = pieSlices(*laidOut.chart);
    for (int i = 0; i < slices.size(); ++i) {
        const QColor colour = slices.at(i)->color();
        // The colour depends on the slice's place and on the number of slices, so the palette must
        // be asked with the same count as the layout used.
        QCOMPARE(colour, ChartPalette::sliceColour(i, int(slices.size())));
        // The remainder leads from the last slice back to the first: of 240, slice 239 is compared
        // with slice 0.
        QVERIFY2(colour != slices.at((i + 1) % slices.size())->color(), qPrintable(QString::number(i)));
        // Lightness runs from 0 to 255; the limit keeps out pale colours that would hardly stand
        // apart from white borders.
        QVERIFY2(colour.lightness() < 230, qPrintable(colour.name()));
    }
    int labelled = 0;
    for (const QString& shown : shownTexts(laidOut)) {
        // A text counts as a slice's label when its first word, up to the first space, is one of
        // the categories; the title and other texts fall through.
        labelled += data.categories.contains(shown.section(QLatin1Char(' '), 0, 0)) ? 1 : 0;
    }
    QVERIFY2(labelled >= 10, qPrintable(QString::number(labelled)));
}

void TestReportCharts::piesOfManyReadingsShowTheirSlices_data()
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
    // 600 / 72 gives about 8.3 pixels to a unit, so borders are also measured at the fineness of
    // print.
    QTest::newRow("3D pie, 240 readings at 600 dpi") << ChartStyle::Pie3D << 240 << 600.0 / 72;
}

void TestReportCharts::piesOfManyReadingsShowTheirSlices()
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
    QVERIFY2(white < 0.1, qPrintable(QString::number(white)));
    // Twelve slices are wide enough to show beside broad borders, so the counter-check is for the
    // larger counts only.
    if (readings >= 110) {
        for (QPieSlice* slice : pieSlices(*laidOut.chart)) {
            // At a radius of 100, say, 240 equal slices have arcs of about 2.6 at the rim, and
            // less further in; a white border of 2 leaves little of them.
            slice->setPen(QPen(Qt::white, 2));
        }
        QVERIFY2(whiteShareOfDisc(laidOut, scale) > 0.3, qPrintable(QString::number(whiteShareOfDisc(laidOut, scale))));
        // The fault check must notice what the pixels show, which proves that its silence above
        // means something.
        const QStringList hidden = faultsSaying(ChartFaults::of(laidOut, data), QStringLiteral("hide under"));
        QVERIFY2(!hidden.isEmpty(), qPrintable(ChartFaults::of(laidOut, data).join(QLatin1Char('\n'))));
    }
}

// A wide slice's border is no wider than its thin neighbours' arcs take, which it shares: beside it
// they keep their colours.
void TestReportCharts::aWideSliceLeavesItsThinNeighboursShown_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("pie") << int(ChartStyle::Pie);
    QTest::newRow("3D pie") << int(ChartStyle::Pie3D);
    QTest::newRow("3D donut") << int(ChartStyle::Donut3D);
}

void TestReportCharts::aWideSliceLeavesItsThinNeighboursShown()
{
    QFETCH(int, style);
    QVector<double> values{600};
    // 600 and 120 ones make 720: the wide slice spans 300 degrees and each thin one half a degree.
    values += QVector<double>(120, 1.0);
    ChartData data = chartOf(style, {values});
    data.settings.title = QStringLiteral("Minutes by activity");
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
    const QStringList faults = ChartFaults::of(laidOut, data);
    // Only faults about hidden slices count here; comparing with an empty list prints the
    // difference when there are some.
    QCOMPARE(faultsSaying(faults, QStringLiteral("hide under")), QStringList());
}

void TestReportCharts::slicesLookAsQtChartsDrawsThem_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("pie of one slice") << int(ChartStyle::Pie) << QVector<double>{20.5};
    // A value of zero takes no angle, yet stays in the series between its neighbours.
    QTest::newRow("pie, a slice of nothing among them") << int(ChartStyle::Pie) << QVector<double>{30, 0, 12, 45, 8};
    QTest::newRow("3D donut") << int(ChartStyle::Donut3D) << QVector<double>{30, 21, 12, 45, 8, 17};
    QTest::newRow("3D pie of years of readings") << int(ChartStyle::Pie3D) << bodyFatReadings(3000);
}

void TestReportCharts::slicesLookAsQtChartsDrawsThem()
{
    // The laid-out pie against a picture of it with Qt Charts' own slices in place of the chart's one
    // item: each slice a copy, in the same pen and brush, in the pie the chart holds. They paint the very
    // same pixels.
    QFETCH(int, style);
    QFETCH(QVector<double>, values);
    ChartData data = chartOf(style, {values});
    data.settings.title = QStringLiteral("Body fat percent");
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
    // Paints the scene as it stands at the moment of the call, at 1080 by 500, twice the laid-out
    // size. The three pictures therefore differ only by what is changed between the calls.
    const auto render = [&laidOut] {
        QImage image(1080, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing); // as a page paints its chart
        laidOut.scene->render(&painter, image.rect(), laidOut.scene->sceneRect());
        return image;
    };
    // Must come before the loop, which strips the slices of their pens and brushes.
    const QImage drawn = render();
    auto* pie = qobject_cast<QPieSeries*>(laidOut.chart->series().constFirst());
    QList<QPieSlice*> copies;
    for (QPieSlice* slice : ChartPie::slices(*pie)) {
        // The copy takes pen and brush before the original loses them. A new slice's label is
        // hidden by default, so the copies add no text to the picture.
        auto* copy = new QPieSlice(slice->label(), slice->value());
        copy->setPen(slice->pen());
        copy->setBrush(slice->brush());
        copies << copy;
        slice->setPen(Qt::NoPen);
        slice->setBrush(Qt::NoBrush);
    }
    // The chart with its slices unpainted: background and texts only, the measure for the last
    // check.
    const QImage none = render();
    // The series takes ownership of the copies, and Qt Charts now draws them itself.
    pie->append(copies);
    const QImage each = render();
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            QCOMPARE(drawn.pixel(x, y), each.pixel(x, y));
            // Counts the pixels the slices change against the picture without them.
            differing += drawn.pixel(x, y) != none.pixel(x, y) ? 1 : 0;
        }
    }
    // At least a fiftieth of the picture, 10800 of 540000 pixels, must come from the slices;
    // otherwise two pictures without a pie would agree and the test would pass on nothing.
    QVERIFY2(differing > drawn.width() * drawn.height() / 50, qPrintable(QString::number(differing)));
}
