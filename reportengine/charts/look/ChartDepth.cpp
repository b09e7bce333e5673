#include "charts/look/ChartDepth.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartBars.h"
#include "charts/look/ChartPie.h"
#include "template/ReportTemplate.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane::Reporting::ChartDepth {

double barDepth(double barWidth)
{
    return barWidth < NarrowestBar ? 0 : std::clamp(barWidth * 0.45, 2.0, 10.0);
}

namespace {

// A face: a quadrilateral from a front edge (a to b) and its copy at the depth.
QPolygonF face(const QPointF& a, const QPointF& b, const QPointF& depth)
{
    return QPolygonF{a, a + depth, b + depth, b};
}

void fill(QPainter& painter, const QPolygonF& polygon, const QColor& colour)
{
    painter.setPen(QPen(colour.darker(130), 0.5));
    painter.setBrush(colour);
    painter.drawPolygon(polygon);
}

struct Bar
{
    QRectF front;
    QColor colour;
};

// The bars' fronts as the chart places them, from left to right; the first so many of them.
QVector<Bar> barsOf(QChart& chart, QAbstractBarSeries& series, qsizetype most = std::numeric_limits<qsizetype>::max())
{
    QVector<Bar> found;
    const QList<QBarSet*> sets = series.barSets();
    QVector<QVector<double>> values;
    for (const QBarSet* set : sets) {
        values.append(ChartBars::values(*set));
    }
    const qsizetype categories = values.isEmpty() ? 0 : values.first().size();
    for (qsizetype category = 0; category < categories; ++category) {
        for (qsizetype s = 0; s < sets.size(); ++s) {
            const QRectF front = ChartGeometry::barFront(chart, series, s, category, values.at(s).value(category))
                                     .intersected(chart.plotArea());
            if (!front.isEmpty()) {
                found.append({front, sets.at(s)->color()});
            }
            if (found.size() >= most) {
                return found;
            }
        }
    }
    return found;
}

// How far the bars' depth reaches up and to the right: as far as the first shown bar's, all being as wide.
double barReach(QChart& chart, QAbstractBarSeries& series)
{
    const QVector<Bar> first = barsOf(chart, series, 1);
    return first.isEmpty() ? 8 : barDepth(first.first().front.width());
}

// The plot with the depth behind it.
QRectF barsExtent(const QRectF& plot, double reach)
{
    return plot.adjusted(0, -reach, reach, 0);
}

void paintBars(QChart& chart, QAbstractBarSeries& series, bool withSides, QPainter& painter)
{
    const double reach = barReach(chart, series);
    if (reach <= 0) {
        return;
    }
    const QVector<Bar> shown = barsOf(chart, series);
    const QRectF plot = chart.plotArea();
    const QPointF depth(reach, -reach);
    // The fronts stand before every face behind them.
    QPainterPath behind;
    behind.addRect(barsExtent(plot, reach));
    for (const Bar& bar : shown) {
        QPainterPath front;
        front.addRect(bar.front);
        behind -= front;
    }
    painter.setClipPath(behind);
    if (withSides) {
        const QColor wall(0xE4, 0xE4, 0xE4);
        fill(painter, face(plot.bottomLeft(), plot.topLeft(), depth), wall);
        fill(painter, face(plot.bottomLeft(), plot.bottomRight(), depth), wall.darker(110));
    }
    for (const Bar& bar : shown) {
        fill(painter, face(bar.front.topRight(), bar.front.bottomRight(), depth), shaded(bar.colour));
        fill(painter, face(bar.front.topLeft(), bar.front.topRight(), depth), lit(bar.colour));
    }
}

// A pie's disc as the chart draws it, and how far its rim reaches down.
struct Pie
{
    ChartGeometry::PieDisc shown;
    QPointF centre;
    QRectF disc;
    double reach;

    explicit Pie(const QChart& chart, const QPieSeries& series) : shown(ChartGeometry::pieDisc(chart, series))
    {
        centre = shown.centre;
        disc = QRectF(centre.x() - shown.radius, centre.y() - shown.radius, 2 * shown.radius, 2 * shown.radius);
        reach = rimDepth(shown.radius);
    }

    QRectF extent() const { return disc.adjusted(-1, -1, 1, reach + 1); }
};

// How far inside the edge of a clip a shape must stand, in the painter's units, to paint nothing through
// it, its smoothed edge included: two of the device's pixels.
double clearOfTheClip(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const double scale = std::min(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    return scale > 0 ? 2 / scale : 2;
}

// The least cosine of the pie's angles over the slice (clockwise from twelve o'clock, in degrees).
double leastCosine(const QPieSlice& slice)
{
    const double from = slice.startAngle();
    const double to = from + slice.angleSpan();
    // Six o'clock, where the cosine is least, at or after the slice's start.
    const double bottom = 180 + 360 * std::ceil((from - 180) / 360);
    return bottom <= to ? -1 : std::min(std::cos(qDegreesToRadians(from)), std::cos(qDegreesToRadians(to)));
}

// A pie's rim: each slice copied down in its shade, beneath the pie's disc, half a point at a time. Only
// the part of a slice that shows below the disc is drawn: the band along the rim as deep as the rim (a
// copy of the slice nearer the centre stays under the disc), and none of a slice whose copy lies under
// the disc altogether, as the upper slices' do. A pie of years of readings has thousands of slices, each
// copied some thirty times.
void paintPie(const QChart& chart, const QPieSeries& series, QPainter& painter)
{
    const Pie pie(chart, series);
    const QPointF& centre = pie.centre;
    const double radius = pie.shown.radius;
    const double reach = pie.reach;
    const double clear = clearOfTheClip(painter);
    const QList<QPieSlice*> slices = ChartPie::slices(series);
    QVector<double> leastCosines;
    QVector<QBrush> sides;
    for (QPieSlice* slice : slices) {
        leastCosines << leastCosine(*slice);
        sides << shaded(slice->color());
    }
    painter.setPen(Qt::NoPen);
    QPainterPath outside;
    outside.addRect(pie.extent());
    QPainterPath top;
    top.addEllipse(pie.disc);
    painter.setClipPath(outside - top);
    // Each slice's wedges within the disc, from the inner radius out, drawn down where its copy comes out of
    // the disc there (a wedge of the pie's angles whose least cosine is below the least given).
    const auto wedges = [&](const ChartGeometry::PieDisc& disc, double inner) {
        QVector<QPainterPath> paths;
        for (QPieSlice* slice : slices) {
            paths << ChartGeometry::wedge(disc, inner, slice->startAngle(), slice->angleSpan());
        }
        return paths;
    };
    const QTransform level = painter.transform();
    const auto paintSlices = [&](const QVector<QPainterPath>& paths, double down, bool edge, double least) {
        painter.setTransform(QTransform::fromTranslate(0, down) * level);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (leastCosines.at(i) < least) {
                painter.setBrush(edge ? sides.at(i).color().darker(115) : sides.at(i));
                painter.drawPath(paths.at(i));
            }
        }
        painter.setTransform(level);
    };
    // A copy of the band from this radius out, moved down at most the rim's depth, covers all of the slice's
    // copy that comes out of the disc.
    const double band = std::max(0.0, radius - reach - clear);
    const QVector<QPainterPath> bands = wedges(pie.shown, band);
    for (double down = reach; down > 0; down -= 0.5) {
        // The rim's point at the pie's angle a moved down by d comes out of the disc of radius r, less the
        // clearance c, where cos a < (2 r c - c^2 + d^2) / (2 r d). Nothing is passed over in a pie too small
        // for a band.
        const double least = band > 0 ? (2 * radius * clear - clear * clear + down * down) / (2 * radius * down) : 2;
        paintSlices(bands, down, down == reach, least);
    }
    if (const double holeRadius = pie.shown.hole; holeRadius > 0) {
        // Through a donut's hole shows the inner wall of its far side: the slices within the hole.
        QPainterPath hole;
        hole.addEllipse(centre, holeRadius, holeRadius);
        painter.setClipPath(hole - hole.translated(0, reach));
        paintSlices(wedges({centre, std::min(radius, holeRadius + clear)}, 0), 0, false, 2);
    }
}

} // namespace

bool shows(int style)
{
    return style == ChartStyle::Bar3D || style == ChartStyle::Bar3DWithSides || style == ChartStyle::Pie3D ||
           style == ChartStyle::Donut3D;
}

double rimDepth(double radius)
{
    return std::clamp(radius * 0.12, 2.0, 14.0);
}

QColor lit(const QColor& colour)
{
    return colour.lighter(135);
}

QColor shaded(const QColor& colour)
{
    return colour.darker(155);
}

QRectF extent(QChart& chart, int style)
{
    QRectF covered;
    if (!shows(style)) {
        return covered;
    }
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            covered |= barsExtent(chart.plotArea(), barReach(chart, *bars));
        } else if (const auto* pie = qobject_cast<const QPieSeries*>(series)) {
            covered |= Pie(chart, *pie).extent();
        }
    }
    return covered;
}

void paint(QChart& chart, int style, QPainter& painter)
{
    if (!shows(style)) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            paintBars(chart, *bars, style == ChartStyle::Bar3DWithSides, painter);
        } else if (const auto* pie = qobject_cast<const QPieSeries*>(series)) {
            paintPie(chart, *pie, painter);
        }
    }
    painter.restore();
}

} // namespace Korvane::Reporting::ChartDepth
