// A chart's texts whole and apart: category, point and bar labels, wrapped and long names, and the
// room a chart takes before it shortens one.
#include "TestReportCharts.h"

#include "ReportSamples.h"
#include "TestSupport.h"
#include "charts/ChartLayout.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartDepth.h"
#include "checks/ChartFaults.h"
#include "layout/ChartRoom.h"
#include "layout/RenderedReport.h"
#include "paint/ReportPainter.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>

namespace {

// A category label left blank to make room for the others.
bool isBlank(QString label)
{
    return label.remove(QChar(0x200B)).remove(QChar(0x200C)).trimmed().isEmpty();
}

} // namespace

void TestReportCharts::crowdedCategoryLabelsKeepApart_data()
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

void TestReportCharts::crowdedCategoryLabelsKeepApart()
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

    // The categories whose labels show: the axis' own, each in its category's place among the blanks,
    // or, where the categories stand too close for the axis to show any, those the chart places itself.
    QVector<int> shown;
    if (axis->labelsVisible()) {
        const QStringList labels = axis->categories();
        QCOMPARE(labels.size(), data.categories.size());
        for (int i = 0; i < labels.size(); ++i) {
            if (!isBlank(labels.at(i))) {
                QCOMPARE(labels.at(i), data.categories.at(i));
                shown << i;
            }
        }
    } else {
        for (const QString& text : shownTexts(laidOut)) {
            if (const qsizetype at = data.categories.indexOf(text); at >= 0) {
                shown << static_cast<int>(at);
            }
        }
        std::sort(shown.begin(), shown.end());
    }

    // Each label shown keeps clear of the next one shown, across or along it.
    const QFontMetricsF metrics(axis->labelsFont());
    const double room = laidOut.chart->plotArea().width() / days;
    for (qsizetype s = 1; s < shown.size(); ++s) {
        const QString& label = data.categories.at(shown.at(s));
        const double extent = upright ? metrics.horizontalAdvance(label) : metrics.height();
        QVERIFY2((shown.at(s) - shown.at(s - 1)) * room >= extent, qPrintable(label));
    }
    QCOMPARE(shown.size() == days, everyOne);
    QVERIFY(shown.size() >= 2);
}

void TestReportCharts::chartTextsAreWhole_data()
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
        eight << QStringLiteral("Ausdauerfahrradergometertest%1 (%2)").arg(i + 10).arg(10 * (i + 1));
    }
    QTest::newRow("eight exercises of 30 characters") << eight << QSizeF(540, 200) << false << true << 250.0;
    QStringList worded;
    for (int i = 0; i < 8; ++i) {
        worded << QStringLiteral("Vélo d'appartement côte ×1%1 (%2)").arg(i).arg(10 * (i + 1));
    }
    QTest::newRow("eight exercises of 30 characters in words") << worded << QSizeF(540, 200) << false << true << 250.0;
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

void TestReportCharts::chartTextsAreWhole()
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
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, size, room);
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
    // Nothing leaves the frame or runs into another text, and the plot keeps half the height, or
    // a third where labels on end need the rest to show whole in a font of tall lines.
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(laidOut.chart->plotArea().height() >= size.height() / (upright ? 2 : 3),
             qPrintable(QString::number(laidOut.chart->plotArea().height())));
}

void TestReportCharts::pointLabelsKeepClearOfEachOther_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVector<QVector<double>>>("values");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("allOfTheFirst");
    QTest::newRow("heart rate between its limits")
        << ChartStyle::LineWithMarkers << QVector<QVector<double>>{{150, 162, 174}, {140, 140, 140}, {172, 172, 172}}
        << QSizeF(540, 200) << true;
    QTest::newRow("a regular line graph, rising and falling")
        << ChartStyle::Line << QVector<QVector<double>>{{150, 171, 148, 176, 152}, {160, 160, 160, 160, 160}}
        << QSizeF(540, 250) << true;
    QTest::newRow("weights a day apart, as the body-weight report draws them")
        << ChartStyle::Line << QVector<QVector<double>>{{142.5, 141.8, 143.1, 142.2, 141.5, 142.9, 141.1, 140.8}}
        << QSizeF(540, 250) << true;
    // An ideal-weight chart of 36 weighings between its two limits, and three series close together.
    QVector<double> weights;
    for (int i = 0; i < 36; ++i) {
        weights << 175 - i * 0.5 + (i % 3) * 1.5;
    }
    QTest::newRow("36 weighings between their limits")
        << ChartStyle::Line << QVector<QVector<double>>{weights, QVector<double>(36, 160), QVector<double>(36, 175)}
        << QSizeF(540, 250) << false;
    QTest::newRow("three series on one value, in a small chart")
        << ChartStyle::LineWithMarkers << QVector<QVector<double>>{{80, 81, 80, 82}, {80, 80, 81, 82}, {81, 80, 80, 82}}
        << QSizeF(240, 120) << false;
}

void TestReportCharts::pointLabelsKeepClearOfEachOther()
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
        QVERIFY(labels.size() >= first.size());
    }
    const QVector<ChartGeometry::Stroke> strokes = ChartGeometry::strokes(*laidOut.chart);
    QCOMPARE(strokes.isEmpty(), style == ChartStyle::Bubble);
    for (int i = 0; i < labels.size(); ++i) {
        if (allOfTheFirst && i < first.size()) {
            QCOMPARE(labels.at(i)->text(), first.at(i));
        }
        for (int j = 0; j < i; ++j) {
            QVERIFY2(!labels.at(i)->sceneBoundingRect().intersects(labels.at(j)->sceneBoundingRect()),
                     qPrintable(labels.at(i)->text() + QStringLiteral(" over ") + labels.at(j)->text()));
        }
        for (const ChartGeometry::Stroke& stroke : strokes) {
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

void TestReportCharts::barLabelsStandInsideOrWholeAboveTheirBars_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("bars");
    QTest::addColumn<double>("value");
    QTest::newRow("wide bars, inside") << ChartStyle::Bar << 5 << 1625.0;
    QTest::newRow("fourteen bars of long values, above") << ChartStyle::Bar << 14 << 12345.5;
    QTest::newRow("fourteen 3D bars of long values, above the depth") << ChartStyle::Bar3D << 14 << 12345.5;
    QTest::newRow("forty bars, on end") << ChartStyle::Bar3D << 40 << 1625.0;
}

void TestReportCharts::barLabelsStandInsideOrWholeAboveTheirBars()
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
    QCOMPARE(laidOut.barLabels.size(), bars);
    const QRectF depth = ChartDepth::extent(chart, style);
    const double reach = depth.isEmpty() ? 0 : chart.plotArea().top() - depth.top();
    for (int i = 0; i < bars; ++i) {
        const QRectF label = laidOut.barLabels.at(i)->sceneBoundingRect();
        const double top = chart.mapToPosition(QPointF(i, values.at(i)), chart.series().constFirst()).y();
        const double left = chart.mapToPosition(QPointF(i - 0.4, 0), chart.series().constFirst()).x();
        const double right = chart.mapToPosition(QPointF(i + 0.4, 0), chart.series().constFirst()).x();
        const bool inside = label.top() >= top && label.left() >= left && label.right() <= right;
        QVERIFY2(inside || label.bottom() <= top - reach, qPrintable(laidOut.barLabels.at(i)->text()));
        QVERIFY(chart.plotArea().united(depth).contains(label)); // over the last bar's depth at most
    }
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Category labels of one long word each wrap inside the word; the check reads them as shown.
void TestReportCharts::labelsWrappedInsideAWordShow()
{
    ChartData data = chartOf(ChartStyle::Bar, {{62, 71, 55, 80, 67}});
    data.categories = QStringList{QStringLiteral("Herzfrequenzreservemessung"), QStringLiteral("Ruhepulsmessungsreihe"),
                                  QStringLiteral("Belastungspulsobergrenze"),
                                  QStringLiteral("Trainingspulsuntergrenze"), QStringLiteral("Erholungspulsmessung")};
    data.settings.title = QStringLiteral("Target heart rate");
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(320, 250));
    bool brokenInside = false;
    for (const QString& shown : shownTexts(laidOut)) {
        const QString unbroken = QString(shown).remove(QLatin1Char('\n')).remove(QChar(QChar::LineSeparator));
        brokenInside = brokenInside || (unbroken != shown && data.categories.contains(unbroken));
    }
    QVERIFY(brokenInside);
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A label with a letter that no font of the set has prints an empty box: the check names the letter.
void TestReportCharts::lettersWithoutAGlyphAreNamed()
{
    ChartData data = chartOf(ChartStyle::Bar, {{3, 5}});
    data.categories = QStringList{QStringLiteral("Run \U0001FADF"), QStringLiteral("تمرين")};
    data.settings.title = QStringLiteral("Minutes by activity");
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
    QCOMPARE(faultsSaying(ChartFaults::of(laidOut, data), QStringLiteral("without a glyph")),
             QStringList{QStringLiteral("\"Run \U0001FADF\" prints \"\U0001FADF\" (U+1FADF) without a glyph")});
}

void TestReportCharts::aLabelNeverReadsAsAnotherSeriesPoint()
{
    // Weighings between an upper and a lower limit, the weight touching the upper limit's line: no
    // limit's label stands by a weighing, where it would read as that day's weight.
    QVector<double> pounds;
    for (int i = 0; i < 36; ++i) {
        pounds << (i == 17 ? 160.4 : 170.3 + (i % 5) * 0.7);
    }
    ChartData data = chartOf(ChartStyle::Line, {pounds, QVector<double>(36, 160), QVector<double>(36, 190)});
    data.settings.valueLabels = true;
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(540, 250));
    QVERIFY(!laidOut.pointLabels.isEmpty());
    const QStringList faults = ChartFaults::of(laidOut, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportCharts::longNamesShowWholeInEveryStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("letters");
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

void TestReportCharts::longNamesShowWholeInEveryStyle()
{
    // Fourteen activities of 120 characters in the activity report's chart, on a page with room below
    // it: each shows whole, on end where that leaves the plot its room, else in a key under the plot.
    QFETCH(int, style);
    QFETCH(QString, letters);
    QStringList names;
    for (int i = 0; i < 14; ++i) {
        QString name = QString::number(i + 1);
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
    QVERIFY(laidOut.chart->plotArea().height() >= 310 / 5.0);
    if (!laidOut.key.isEmpty()) {
        // A key that left a letter of a name out would be named by the check.
        QGraphicsSimpleTextItem* first = laidOut.key.at(1);
        first->setText(first->text().chopped(1));
        QVERIFY(!faultsSaying(ChartFaults::of(laidOut, data), QStringLiteral("the key does not name")).isEmpty());
    }
}

void TestReportCharts::aChartTakesThePagesRoomBeforeShorteningALabel()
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
    report.printable = QRectF(36, 36, 540, 720);
    PageItem chart;
    chart.kind = PageItem::Chart;
    chart.rect = QRectF(36, 100, 540, 150);
    chart.chart = data;
    report.pages.append(RenderedPage{{chart}});
    QVERIFY(ReportLayout::roomBelow(report.pages.constFirst(), report.pages.constFirst().items.constFirst(),
                                    report.printable.bottom()) > 300);
    const QStringList faults = ChartFaults::of(report);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const ReportPainter::LaidOutChart boxed = ReportPainter::layOutChart(*data, chart.rect.size());
    QVERIFY(!faultsSaying(ChartFaults::of(boxed, *data), QStringLiteral("cut short")).isEmpty());
    // Laid out within its box alone, as if the page had no room, it shortens its labels: with the
    // page's room below it, that is a fault the check names.
    QVERIFY(ChartFaults::shortenedWithRoom(boxed, chart.rect.height()).isEmpty());
    const QStringList shortened = ChartFaults::shortenedWithRoom(boxed, chart.rect.height() + 300);
    QVERIFY(!faultsSaying(shortened, QStringLiteral("shortened while the page has 300 pt of room")).isEmpty());
}
