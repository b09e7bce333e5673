/*
 * Reduces a laid-out chart to plain shapes in its own coordinates, line segments and pie discs,
 * against which labels can be placed; the results go stale once the layout or pie size changes.
 */
#include "ChartGeometry.h"

#include <QChart>
#include <QLineSeries>
#include <QPieSeries>

#include <algorithm>
#include <array>

namespace Korvane::Reporting::ChartGeometry {

QVector<Stroke> strokes(QChart& chart)
{
    QVector<Stroke> found;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* series = qobject_cast<QLineSeries*>(abstract);
        // The cast gives null for pies and bubbles; hidden or penless lines leave no ink to avoid.
        if (series == nullptr || !series->isVisible() || series->pen().style() == Qt::NoPen) {
            continue;
        }
        const QList<QPointF> points = series->points();
        for (qsizetype i = 1; i < points.size(); ++i) {
            found.append(
                {QLineF(chart.mapToPosition(points.at(i - 1), series), chart.mapToPosition(points.at(i), series)),
                 series->pen().widthF()});
        }
    }
    return found;
}

bool crosses(const Stroke& stroke, const QRectF& rect)
{
    // Growing the rectangle by half the pen, 1.5 for a width of 3, lets the stroke be tested as a
    // bare line.
    const double half = stroke.width / 2;
    const QRectF inked = rect.adjusted(-half, -half, half, half);
    const QLineF& line = stroke.line;
    // Catches a stroke wholly inside, which meets no edge.
    if (inked.contains(line.p1()) || inked.contains(line.p2())) {
        return true;
    }
    const std::array<QLineF, 4> edges{
        QLineF(inked.topLeft(), inked.topRight()), QLineF(inked.topRight(), inked.bottomRight()),
        QLineF(inked.bottomRight(), inked.bottomLeft()), QLineF(inked.bottomLeft(), inked.topLeft())};
    return std::any_of(edges.begin(), edges.end(), [&line](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

PieDisc pieDisc(const QChart& chart, const QPieSeries& series)
{
    const QRectF plot = chart.plotArea();
    // Position and size are fractions of the plot: 400 by 300 with size 0.7 gives radius 105.
    return {QPointF(plot.left() + plot.width() * series.horizontalPosition(),
                    plot.top() + plot.height() * series.verticalPosition()),
            std::min(plot.width(), plot.height()) / 2 * series.pieSize()};
}

} // namespace Korvane::Reporting::ChartGeometry
