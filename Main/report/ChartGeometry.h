#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QChart;
class QPieSeries;

namespace Korvane::Reporting::ChartGeometry {

// A stretch of a line series as the laid-out chart draws it, in the chart's coordinates, with the
// width of its pen.
struct Stroke
{
    QLineF line;
    double width = 1;
};

// Every stretch of every line series of the chart (not of bubbles, which have no lines).
QVector<Stroke> strokes(QChart& chart);

// Whether the stroke passes through the rectangle, its pen's width included.
bool crosses(const Stroke& stroke, const QRectF& rect);

// A pie's disc as the laid-out chart draws it, in the chart's coordinates.
struct PieDisc
{
    QPointF centre;
    double radius = 0;
};
PieDisc pieDisc(const QChart& chart, const QPieSeries& series);

} // namespace Korvane::Reporting::ChartGeometry
