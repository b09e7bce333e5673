#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <algorithm>
#include <cmath>

class QAbstractBarSeries;
class QAbstractSeries;
class QChart;
class QPieSeries;
class QPieSlice;

namespace Korvane::Reporting::ChartGeometry {

// A stretch of a line series as the laid-out chart draws it, in the chart's coordinates, with the
// width of its pen and the series it belongs to.
struct Stroke
{
    QLineF line;
    double width = 1;
    const QAbstractSeries* series = nullptr;
};

// Every stretch of every line series of the chart (not of bubbles, which have no lines).
QVector<Stroke> strokes(QChart& chart);

// Whether the stroke passes through the rectangle, its pen's width included.
bool crosses(const Stroke& stroke, const QRectF& rect);

// How far the rectangle lies from the point, and from the stroke's line (its pen not counted); 0
// where they meet.
double distance(const QPointF& point, const QRectF& rect);
double distance(const Stroke& stroke, const QRectF& rect);

// The answers of distance(point, rect) <= reach and QLineF(a, b).length() >= apart, told from the squares
// of the distances without their roots, and from the roots only where rounding may tell the squares
// apart from them: a label's place by years of daily points asks them of hundreds of points.
inline bool within(const QPointF& point, const QRectF& rect, double reach)
{
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    const double squared = dx * dx + dy * dy;
    const double most = reach * reach;
    if (reach > 1e-100 && std::isfinite(squared) && std::isfinite(most)) {
        if (squared < most * (1 - 1e-12)) {
            return true;
        }
        if (squared > most * (1 + 1e-12)) {
            return false;
        }
    }
    return distance(point, rect) <= reach;
}

inline bool atLeastApart(const QPointF& a, const QPointF& b, double apart)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    const double squared = dx * dx + dy * dy;
    const double least = apart * apart;
    if (apart > 1e-100 && std::isfinite(squared) && std::isfinite(least)) {
        if (squared > least * (1 + 1e-12)) {
            return true;
        }
        if (squared < least * (1 - 1e-12)) {
            return false;
        }
    }
    return QLineF(a, b).length() >= apart;
}

// How far the rectangle lies from the nearest of the strokes of the series, or of the other series
// than it; infinity where there is none.
double nearestOf(const QVector<Stroke>& strokes, const QAbstractSeries* series, const QRectF& rect);
double nearestBesides(const QVector<Stroke>& strokes, const QAbstractSeries* series, const QRectF& rect);

// A pie's disc as the laid-out chart draws it, in the chart's coordinates.
struct PieDisc
{
    QPointF centre;
    double radius = 0;
    double hole = 0; // the hole's radius; 0 for none
};
PieDisc pieDisc(const QChart& chart, const QPieSeries& series);

// A slice's wedge of the disc, from its start over its span (the pie's degrees, clockwise from twelve
// o'clock): from the centre out to the rim and back, or from the inner radius (0: the centre) where
// it has one, such as the disc's hole.
QPainterPath wedge(const PieDisc& disc, double inner, double start, double span);

// The width of the border a slice is drawn with; 0 for none.
double sliceBorder(const QPieSlice& slice);

// The share of a slice's face (from the hole, if any, out to the disc's radius) that shows its own
// colour: each border straddles the edge it draws, and a slice's edges with its neighbours carry the
// wider of their two borders, so that thin slices under wide borders show little or nothing. The slices
// are the pie's (ChartPie::slices), the disc the one it is drawn in.
double sliceShown(const PieDisc& disc, const QList<QPieSlice*>& slices, qsizetype index);

// The front of a bar as the laid-out chart draws it, in the chart's coordinates: the bar of the
// series' set (by its place among the sets) in the category, from its value there down to 0.
QRectF barFront(QChart& chart, QAbstractBarSeries& series, qsizetype set, qsizetype category, double value);

} // namespace Korvane::Reporting::ChartGeometry
