// The check that finds what spoils a chart, and the geometry it measures with: searches near a label,
// lines across rectangles, label sizes.
#include "TestReportCharts.h"

#include "charts/ChartLayout.h"
#include "charts/geometry/ChartBoxTree.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/geometry/ChartLineRanges.h"
#include "charts/geometry/ChartSearch.h"
#include "charts/geometry/RectsGrid.h"
#include "charts/labels/ChartLabelSizes.h"
#include "charts/look/ChartDepth.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"
#include "testing/logic/TestingReportOptions.h"

#include <QChart>
#include <QDate>
#include <QGraphicsSimpleTextItem>
#include <QPieSeries>
#include <QPieSlice>
#include <QScopeGuard>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <functional>

void TestReportCharts::faultCheckFindsWhatSpoilsAChart_data()
{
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

void TestReportCharts::faultCheckFindsWhatSpoilsAChart()
{
    // Each chart reads cleanly as laid out; spoilt as a faulty layout would leave it, the check says
    // what is wrong.
    QFETCH(QString, spoil);
    QFETCH(QString, saying);
    const QLocale locale;
    if (spoil.endsWith(QLatin1String("in German"))) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    const auto restore = qScopeGuard([&] { QLocale::setDefault(locale); });
    const bool pie = spoil == QLatin1String("slice colour") || spoil.startsWith(QLatin1String("mean's decimals"));
    const bool bars = spoil == QLatin1String("depth out");
    ChartData data = pie    ? activityPie(ChartStyle::Pie3D, 5)
                     : bars ? chartOf(ChartStyle::Bar3D, {{24.5, 26, 25}})
                            : chartOf(ChartStyle::Line, {{150, 162, 174, 150}, {140, 140, 140, 140}});
    data.settings.valueLabels = !pie && !bars;
    if (spoil == QLatin1String("long series name")) {
        data.seriesNames[0] = QStringLiteral("Heart rate ").repeated(20).trimmed();
    }
    const ReportPainter::LaidOutChart laidOut = ReportPainter::layOutChart(data, QSizeF(480, 240));
    const QStringList before = ChartFaults::of(laidOut, data);
    QChart& chart = *laidOut.chart;
    if (spoil == QLatin1String("slice colour")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        const QList<QPieSlice*> slices = pieSlices(chart);
        slices.at(3)->setColor(slices.at(1)->color());
    } else if (spoil.startsWith(QLatin1String("mean's decimals"))) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        pieSlices(chart).at(2)->setLabel(QLocale().toString(21.6667, 'f', 4));
    } else if (spoil == QLatin1String("axis below zero")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        valueAxis(chart)->setRange(-50, 200);
    } else if (spoil == QLatin1String("label on a line")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        QVERIFY(!laidOut.pointLabels.isEmpty());
        const ChartGeometry::Stroke stroke = ChartGeometry::strokes(chart).constFirst();
        QGraphicsSimpleTextItem* label = laidOut.pointLabels.constFirst();
        label->setPos(stroke.line.center() - label->boundingRect().center());
    } else if (spoil == QLatin1String("labels together")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        QVERIFY(laidOut.pointLabels.size() > 1);
        laidOut.pointLabels.at(1)->setPos(laidOut.pointLabels.at(0)->pos() + QPointF(2, 2));
    } else if (spoil == QLatin1String("labels touching")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        QGraphicsSimpleTextItem* first = laidOut.pointLabels.at(0);
        QGraphicsSimpleTextItem* second = laidOut.pointLabels.at(1);
        second->setPos(first->sceneBoundingRect().topRight() + QPointF(0.2, 0));
    } else if (spoil == QLatin1String("label by another line")) {
        // The first series' first label, moved under the second series' line (140), clear of it.
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        QGraphicsSimpleTextItem* label = laidOut.pointLabels.constFirst();
        const QPointF under = chart.mapToPosition(QPointF(0.5, 140), chart.series().at(1));
        label->setPos(under + QPointF(-label->boundingRect().width() / 2, 3));
    } else if (spoil == QLatin1String("label by another point")) {
        // The first series' second label, moved under the second series' second point.
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        QGraphicsSimpleTextItem* label = laidOut.pointLabels.at(1);
        const QPointF under = chart.mapToPosition(QPointF(1, 140), chart.series().at(1));
        label->setPos(under + QPointF(-label->boundingRect().width() / 2, 4));
    } else if (spoil == QLatin1String("categories hidden")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        chart.axes(Qt::Horizontal).constFirst()->setLabelsVisible(false);
    } else if (spoil == QLatin1String("categories moved")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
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
        QVERIFY(cut);
    } else if (spoil == QLatin1String("depth out")) {
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QLatin1Char('\n'))));
        chart.setPlotArea(QRectF(QPointF(0, 0), chart.size()));
    }
    const QStringList after = ChartFaults::of(laidOut, data);
    QVERIFY2(!faultsSaying(after, saying).isEmpty(), qPrintable(after.join(QLatin1Char('\n'))));
}

void TestReportCharts::aSearchNearALabelFindsWhatALookThroughAllFinds_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // Points (boxes of no size), level strokes (no height), and boxes of both.
    QTest::newRow("points") << 0.0 << 0.0;
    QTest::newRow("level strokes") << 0.4 << 0.0;
    QTest::newRow("markers") << 7.0 << 7.0;
}

void TestReportCharts::aSearchNearALabelFindsWhatALookThroughAllFinds()
{
    // Thousands of things on a saw across a chart; rectangles all over it, each searched for what
    // stands within a reach of it and for the nearest, as a look through every thing finds them.
    QFETCH(double, width);
    QFETCH(double, height);
    std::vector<ChartBoxTree<int>::Entry> entries;
    for (int i = 0; i < 3000; ++i) {
        const QRectF box(i * 0.16, 40 + (i * 7 % 53) * 3.1, width, height);
        entries.push_back({box.left(), box, i});
    }
    const ChartBoxTree<int> tree(entries);
    const auto distance = [](const QRectF& a, const QRectF& b) {
        const double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
        const double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
        return std::hypot(dx, dy);
    };
    for (int q = 0; q < 300; ++q) {
        const QRectF rect(q * 1.7, (q * 37 % 230), 18, 9);
        for (const double reach : {0.0, 1.5, 6.0}) {
            const double from = rect.left() - reach - width;
            const double to = rect.right() + reach;
            const int wanted = q % 3000;
            bool found = false;
            double nearest = reach;
            for (const auto& entry : entries) {
                const bool across = entry.left >= from && entry.left <= to;
                const double apart = distance(entry.box, rect);
                found = found || (across && apart <= reach && entry.item % 5 == wanted % 5);
                nearest = across ? std::min(nearest, apart) : nearest;
            }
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

void TestReportCharts::markersInAGridMeetWhatALookThroughAllMeets()
{
    // Markers on a saw of years of readings, with some of no size, drawn right to left, far outside
    // the rest and without a place; rectangles all over them and around them, some edge to edge with a
    // marker, each found to meet one as QRectF finds it looking through them all.
    std::vector<QRectF> markers;
    for (int i = 0; i < 3000; ++i) {
        markers.push_back(QRectF(i * 0.16, 40 + (i * 7 % 53) * 3.1, 7, 7));
    }
    markers.push_back(QRectF(100, 30, 0, 5));
    markers.push_back(QRectF(300, 20, -6, -4));
    markers.push_back(QRectF(-900, 1200, 3, 3));
    markers.push_back(QRectF(qQNaN(), 50, 7, 7));
    const ChartSearch::RectsGrid grid(markers);
    std::vector<QRectF> rects;
    for (int q = 0; q < 2000; ++q) {
        rects.push_back(QRectF(q * 0.37 - 150, (q * 37 % 330) - 30, 3 + q % 17, 2 + q % 9));
    }
    rects.push_back(QRectF(markers.at(10).right(), markers.at(10).top(), 5, 5)); // edge to edge
    rects.push_back(QRectF(294, 16, 2, 2));                                      // inside one drawn backwards
    rects.push_back(QRectF(-899, 1201, -1, -1));
    rects.push_back(QRectF(-5000, -5000, 10000, 10000)); // over all of them
    rects.push_back(QRectF(1e6, 1e6, 5, 5));
    int met = 0;
    for (const QRectF& rect : rects) {
        const bool wanted = std::any_of(markers.begin(), markers.end(),
                                        [&rect](const QRectF& marker) { return marker.intersects(rect); });
        QCOMPARE(grid.anyMeets(rect), wanted);
        met += wanted ? 1 : 0;
    }
    QVERIFY(met > 100 && met < int(rects.size()) - 100);
    QVERIFY(!ChartSearch::RectsGrid({}).anyMeets(QRectF(0, 0, 10, 10)));
}

void TestReportCharts::pointsInAGridAreFoundAsALookThroughAllFindsThem_data()
{
    QTest::addColumn<QString>("shape");
    // Three series of years of daily points on one saw, apart, and on one level; a few far apart, and
    // many on one place.
    QTest::newRow("series on one saw") << "saw";
    QTest::newRow("series apart") << "apart";
    QTest::newRow("a level line") << "level";
    QTest::newRow("a few points") << "few";
    QTest::newRow("points on one place") << "one place";
}

void TestReportCharts::pointsInAGridAreFoundAsALookThroughAllFindsThem()
{
    // Rectangles all over the points and around them, each searched for another series' point within a
    // reach of it that a test also holds for, and each point for another series' point between two
    // distances of it, as a look through every point finds them.
    QFETCH(QString, shape);
    const auto series = [](int which) { return reinterpret_cast<const QAbstractSeries*>(quintptr(which + 1)); };
    QVector<std::pair<QPointF, const QAbstractSeries*>> points;
    const int count = shape == QLatin1String("few") ? 4 : 3000;
    for (int s = 0; s < 3; ++s) {
        for (int i = 0; i < count; ++i) {
            QPointF at(i * 0.16, 40 + (i * 7 % 53) * 3.1);
            if (shape == QLatin1String("apart")) {
                at.ry() += s * 90;
            } else if (shape == QLatin1String("level")) {
                at.setY(120);
            } else if (shape == QLatin1String("few")) {
                at = QPointF(i * 97.0 + s, 30 + i * 41.0);
            } else if (shape == QLatin1String("one place")) {
                at = QPointF(200, 100);
            }
            points.append({at, series(s)});
        }
    }
    const ChartSearch::PointsAcross grid(points);
    int found = 0;
    for (int q = 0; q < 1500; ++q) {
        const QRectF rect(q * 0.37 - 50, (q * 37 % 330) - 30, 3 + q % 17, 2 + q % 9);
        const double reach = (q % 7) * 0.9;
        const int wanted = q % 3;
        const auto holds = [&](const QPointF& other) {
            return ChartGeometry::distance(other, rect) <= reach && int(other.x() * 25) % 3 == wanted;
        };
        const bool near = std::any_of(points.begin(), points.end(), [&](const auto& point) {
            return point.second != series(wanted) && holds(point.first);
        });
        QCOMPARE(grid.otherNear(rect, series(wanted), reach, holds), near);
        found += near ? 1 : 0;
        const auto& [at, of] = points.at(q * 7 % points.size());
        const bool between = std::any_of(points.begin(), points.end(), [&, at = at, of = of](const auto& point) {
            const double apart = QLineF(point.first, at).length();
            return point.second != of && apart > 1.0001 && apart < 1.9999;
        });
        QCOMPARE(grid.otherBetween(at, of, 1.0001, 1.9999), between);
    }
    // Most rectangles stand near some of many points spread over the chart.
    QVERIFY(count < 100 || shape == QLatin1String("one place") || found > 20);
}

void TestReportCharts::aLineCrossesARectangleAsItsStrokesDo()
{
    // A saw of years of readings, a line wandering unevenly, one that goes back across the chart and one
    // drawn without width; rectangles all over them, each told at once as through, clear or not
    // known, as a look through every stroke finds them.
    const auto series = [](int which) { return reinterpret_cast<const QAbstractSeries*>(quintptr(which + 1)); };
    QVector<ChartGeometry::Stroke> strokes;
    const auto line = [&](int which, double width, const std::function<QPointF(int)>& point) {
        for (int i = 1; i < 2000; ++i) {
            strokes.append({QLineF(point(i - 1), point(i)), width, series(which)});
        }
    };
    line(0, 2, [](int i) { return QPointF(i * 0.25, 100 + (i * 7 % 53) * 1.5); });
    line(1, 1, [](int i) { return QPointF(i * (i / 4000.0), 150 + 40 * std::sin(i / 30.0)); }); // uneven
    const ChartLineRanges twoLines(strokes);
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
        const bool crossedByTwo = std::any_of(strokes.begin(), strokes.begin() + 2 * 1999,
                                              [&](const auto& stroke) { return ChartGeometry::crosses(stroke, rect); });
        for (const auto& [lines, wanted] : {std::pair{&twoLines, crossedByTwo}, std::pair{&withOthers, crossed}}) {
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
    QVERIFY(through > 1000 && clear > 1000);
}

void TestReportCharts::aLabelsSizeIsWhatItsTextBounds_data()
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

void TestReportCharts::aLabelsSizeIsWhatItsTextBounds()
{
    // Years of readings and dates written in several locales, words with pairs fonts kern or join,
    // texts of more than one line and with spaces; each as a label bounds it, asked for twice.
    QFETCH(QString, family);
    QFETCH(double, points);
    QFont font(family);
    font.setPointSizeF(points);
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
            texts << locale.toString(day * 1.25 - 40, 'f', day % 3) << locale.toString(day * 13)
                  << locale.toString(date, QLocale::ShortFormat) << locale.toString(date, QStringLiteral("d MMM yyyy"));
        }
    }
    ChartLabelSizes sizes(font);
    QGraphicsSimpleTextItem label;
    label.setFont(font);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& text : std::as_const(texts)) {
            label.setText(text);
            const QSizeF wanted = label.boundingRect().size();
            const QSizeF size = sizes.of(text);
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
