#include "charts/look/ChartDepth.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartBars.h"
#include "template/ReportTemplate.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>

#include <algorithm>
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
    QPointF centre;
    QRectF disc;
    double reach;

    explicit Pie(const QChart& chart, const QPieSeries& series)
    {
        const ChartGeometry::PieDisc shown = ChartGeometry::pieDisc(chart, series);
        centre = shown.centre;
        disc = QRectF(centre.x() - shown.radius, centre.y() - shown.radius, 2 * shown.radius, 2 * shown.radius);
        reach = rimDepth(shown.radius);
    }

    QRectF extent() const { return disc.adjusted(-1, -1, 1, reach + 1); }
};

// A pie's rim: each slice copied down in its shade, beneath the pie's disc.
void paintPie(const QChart& chart, const QPieSeries& series, QPainter& painter)
{
    const QRectF plot = chart.plotArea();
    const Pie pie(chart, series);
    const QPointF& centre = pie.centre;
    const QRectF& disc = pie.disc;
    const double reach = pie.reach;
    const QList<QPieSlice*> slices = series.slices();
    // The pie's angles run clockwise from twelve o'clock, the painter's anticlockwise from three.
    const auto paintSlices = [&](double down, bool edge) {
        for (QPieSlice* slice : slices) {
            QPainterPath wedge(centre);
            wedge.arcTo(disc, 90 - slice->startAngle(), -slice->angleSpan());
            wedge.closeSubpath();
            painter.setBrush(edge ? shaded(slice->color()).darker(115) : shaded(slice->color()));
            painter.drawPath(wedge.translated(0, down));
        }
    };
    painter.setPen(Qt::NoPen);
    QPainterPath outside;
    outside.addRect(pie.extent());
    QPainterPath top;
    top.addEllipse(disc);
    painter.setClipPath(outside - top);
    for (double down = reach; down > 0; down -= 0.5) {
        paintSlices(down, down == reach);
    }
    if (series.holeSize() > 0) {
        // Through a donut's hole shows the inner wall of its far side.
        const double holeRadius = std::min(plot.width(), plot.height()) / 2 * series.holeSize();
        QPainterPath hole;
        hole.addEllipse(centre, holeRadius, holeRadius);
        painter.setClipPath(hole - hole.translated(0, reach));
        paintSlices(0, false);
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
