#pragma once

#include <QColor>
#include <QRectF>

class QChart;
class QPainter;

namespace Korvane::Reporting::ChartDepth {

// Whether the chart style draws its bars or pie with depth.
bool shows(int style);

// Bars narrower than this, in points, show no depth: it would cover their neighbours.
constexpr double NarrowestBar = 3;

// How far the depth of 3D bars of the width reaches up and to the right.
double barDepth(double barWidth);

// How far down the rim of a 3D pie of the radius reaches beneath its disc.
double rimDepth(double radius);

// The shades of a face turned up to the light and of one turned away from it.
QColor lit(const QColor& colour);
QColor shaded(const QColor& colour);

// Where the depth of a laid-out chart's bars or pie reaches, in the chart's own coordinates; empty for
// a style without depth.
QRectF extent(QChart& chart, int style);

// Paints the depth of a laid-out chart's bars (a shaded side and a lit top to each; with sides, a
// floor and a wall too) or pie (a shaded rim beneath it) over the chart as rendered, leaving the
// faces in front uncovered. The painter draws in the chart's own coordinates.
void paint(QChart& chart, int style, QPainter& painter);

} // namespace Korvane::Reporting::ChartDepth
