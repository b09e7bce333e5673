/*
 * Works out where a laid-out chart draws its lines, pie slices and bars, and how near or how
 * covered they are. The line stretches are collected once by strokes, and the crossing and
 * distance functions then measure rectangles against that list without asking the chart again. For
 * pies, pieDisc gives the circle that wedge and sliceShown build on. Nothing is kept between
 * calls, so positions taken before a new layout or a change of range must be taken again.
 */
#include "charts/geometry/ChartGeometry.h"

#include <QAbstractBarSeries>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace Korvane::Reporting::ChartGeometry {

QVector<Stroke> strokes(QChart& chart)
{
    QVector<Stroke> found;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* series = qobject_cast<QLineSeries*>(abstract);
        // A hidden series or one without a pen leaves no ink to keep clear of.
        if (series == nullptr || !series->isVisible() || series->pen().style() == Qt::NoPen) {
            continue;
        }
        const QList<QPointF> points = series->points();
        const double width = series->pen().widthF();
        // Five points make four strokes and a single point none; the lower bound keeps an empty
        // series from counting as minus one.
        found.reserve(found.size() + std::max<qsizetype>(points.size() - 1, 0));
        // Each point mapped once, where one stroke ends and the next starts.
        QPointF from = points.isEmpty() ? QPointF() : chart.mapToPosition(points.first(), series);
        for (qsizetype i = 1; i < points.size(); ++i) {
            const QPointF to = chart.mapToPosition(points.at(i), series);
            // The stroke only borrows the series, whose address later tells its strokes from the
            // others', so the list must not outlive the chart's series.
            found.append({QLineF(from, to), width, series});
            from = to;
        }
    }
    return found;
}

bool crosses(const Stroke& stroke, const QRectF& rect)
{
    const double half = stroke.width / 2;
    // A pen inks half its width on either side of its line, so growing the rectangle by that half
    // lets the bare line be tested: with a pen 4 wide, a level line at 98.5 crosses a rectangle
    // whose top is at 100, as the grown top is at 98.
    const QRectF inked = rect.adjusted(-half, -half, half, half);
    const QLineF& line = stroke.line;
    // A stroke wholly inside meets no edge, so its ends are looked at first.
    if (inked.contains(line.p1()) || inked.contains(line.p2())) {
        return true;
    }
    const std::array<QLineF, 4> edges{
        QLineF(inked.topLeft(), inked.topRight()), QLineF(inked.topRight(), inked.bottomRight()),
        QLineF(inked.bottomRight(), inked.bottomLeft()), QLineF(inked.bottomLeft(), inked.topLeft())};
    // Only a meeting within the length of both lines counts, not one where they would meet if
    // drawn on.
    return std::any_of(edges.begin(), edges.end(), [&line](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

double distance(const QPointF& point, const QRectF& rect)
{
    // Each difference is 0 while the point lies between the two sides, which takes a rectangle
    // with left no greater than right and top no greater than bottom. From (23, 24) to a rectangle
    // of 10 to 20 both ways they are 3 and 4, so the distance is 5.
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

namespace {

double toSegment(const QPointF& point, const QLineF& line)
{
    const QPointF along = line.p2() - line.p1();
    // The square of the length, which is what the projection below divides by.
    const double length = QPointF::dotProduct(along, along);
    // How far along the line the point's nearest spot lies, held to the ends: for (13, 4) and a
    // line from (0, 0) to (10, 0) it is 1.3, held to 1, so the distance is 5 from the end. A line
    // of no length counts as its one point.
    const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - line.p1(), along) / length, 0.0, 1.0);
    const QPointF nearest = line.p1() + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

double nearest(const QVector<Stroke>& strokes, const QRectF& rect, const std::function<bool(const Stroke&)>& counts)
{
    double found = std::numeric_limits<double>::infinity();
    for (const Stroke& stroke : strokes) {
        if (counts(stroke)) {
            found = std::min(found, distance(stroke, rect));
        }
    }
    return found;
}

} // namespace

double distance(const Stroke& stroke, const QRectF& rect)
{
    // With a width of 0 the crossing test sees the line alone.
    if (crosses({stroke.line, 0, stroke.series}, rect)) {
        return 0;
    }
    const QLineF& line = stroke.line;
    // When a line and a rectangle do not meet, the shortest way between them starts at an end of
    // the line or at a corner of the rectangle, so these six distances are enough.
    return std::min({distance(line.p1(), rect), distance(line.p2(), rect), toSegment(rect.topLeft(), line),
                     toSegment(rect.topRight(), line), toSegment(rect.bottomLeft(), line),
                     toSegment(rect.bottomRight(), line)});
}

double nearestOf(const QVector<Stroke>& strokes, const QAbstractSeries* series, const QRectF& rect)
{
    return nearest(strokes, rect, [series](const Stroke& stroke) { return stroke.series == series; });
}

double nearestBesides(const QVector<Stroke>& strokes, const QAbstractSeries* series, const QRectF& rect)
{
    return nearest(strokes, rect, [series](const Stroke& stroke) { return stroke.series != series; });
}

PieDisc pieDisc(const QChart& chart, const QPieSeries& series)
{
    const QRectF plot = chart.plotArea();
    // The sizes are shares of the largest circle that fits the plot: 400 by 300 gives a half of
    // 150, and a pie size of 0.7 a radius of 105.
    const double half = std::min(plot.width(), plot.height()) / 2;
    return {QPointF(plot.left() + plot.width() * series.horizontalPosition(),
                    plot.top() + plot.height() * series.verticalPosition()),
            half * series.pieSize(), half * series.holeSize()};
}

QPainterPath wedge(const PieDisc& disc, double inner, double start, double span)
{
    const auto square = [&disc](double radius) {
        return QRectF(disc.centre.x() - radius, disc.centre.y() - radius, 2 * radius, 2 * radius);
    };
    // The painter's angles run anticlockwise from three o'clock.
    const double from = 90 - start;
    QPainterPath path;
    // Out along the rim clockwise, then back along the inner arc the other way; arcTo draws the
    // straight edge between them and closing the path draws the other. Running both arcs the same
    // way would twist the outline.
    if (inner > 0) {
        path.arcMoveTo(square(disc.radius), from);
        path.arcTo(square(disc.radius), from, -span);
        path.arcTo(square(inner), from - span, span);
    } else {
        path.moveTo(disc.centre);
        path.arcTo(square(disc.radius), from, -span);
    }
    path.closeSubpath();
    return path;
}

double sliceBorder(const QPieSlice& slice)
{
    const QPen pen = slice.pen();
    // A pen of no style still has a width, so the style decides first.
    return pen.style() == Qt::NoPen ? 0 : pen.widthF();
}

double sliceShown(const PieDisc& disc, const QList<QPieSlice*>& slices, qsizetype index)
{
    const QPieSlice& slice = *slices.at(index);
    const double span = qDegreesToRadians(slice.angleSpan());
    const double radius = disc.radius;
    const double hole = disc.hole;
    const double face = span / 2 * (radius * radius - hole * hole);
    // A slice without a face has no colour to lose, so it counts as fully shown.
    if (face <= 0) {
        return 1;
    }
    const double own = sliceBorder(slice);
    // Between its edges with its neighbours, the share of each arc the borders leave.
    double edges = 0;
    if (slices.size() > 1) {
        // The neighbours wrap round, the first slice's being the last. With two slices both
        // neighbours are the same one, which is right, as they share two edges.
        const QPieSlice& before = *slices.at((index + slices.size() - 1) % slices.size());
        const QPieSlice& after = *slices.at((index + 1) % slices.size());
        // Half of each edge's border falls on this slice: an own border of 2 between neighbours'
        // of 4 and 1 gives (4 + 2) / 2 = 3.
        edges = (std::max(own, sliceBorder(before)) + std::max(own, sliceBorder(after))) / 2;
    }
    // Within the rim's and the hole's borders, the colour shows where the arc is wider than the edges.
    const double outer = radius - own / 2;
    // An arc is as long as its radius times the span, so edges of 3 at a span of 0.1 radians cover
    // everything nearer the centre than 30.
    const double inner = std::max(hole > 0 ? hole + own / 2 : 0.0, edges / span);
    if (outer <= inner) {
        return 0;
    }
    // The ring's area less the strip the edges cover along it. With a radius of 100, no hole, an
    // own border of 2 and the edges above, this is 0.05 * (99 * 99 - 30 * 30) - 3 * 69, about 238
    // of a face of 500, so some 0.48 shows.
    const double shown = span / 2 * (outer * outer - inner * inner) - edges * (outer - inner);
    return std::clamp(shown / face, 0.0, 1.0);
}

QRectF barFront(QChart& chart, QAbstractBarSeries& series, qsizetype set, qsizetype category, double value)
{
    const double width = series.barWidth() / std::max(1, series.count());
    // A category is centred on its index and its sets share the bar width from left to right: at a
    // width of 0.8 with 2 sets, set 1 of category 3 runs from 3.0 to 3.4.
    const double left = category - series.barWidth() / 2 + set * width;
    // A negative value lies below 0 on the chart, which turns these corners upside down;
    // normalizing puts them right.
    return QRectF(chart.mapToPosition(QPointF(left, value), &series),
                  chart.mapToPosition(QPointF(left + width, 0), &series))
        .normalized();
}

} // namespace Korvane::Reporting::ChartGeometry
