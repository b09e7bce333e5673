/*
 * Makes room for the depth of 3D bars in two ways: by narrowing the bars, then by shrinking the
 * plot where the depth still reaches past its top or right edge. Styles without depth are left
 * untouched.
 */
#include "charts/geometry/DepthRoom.h"

#include "charts/ChartKinds.h"
#include "charts/axes/ChartDenseAxis.h"
#include "charts/look/ChartDepth.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>

#include <algorithm>

namespace Korvane::Reporting::DepthRoom {

void narrowBars(QChart& chart, int style)
{
    const QList<QAbstractSeries*> series = chart.series();
    auto* bars = series.isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(series.first());
    const QBarCategoryAxis* axis = ChartDenseAxis::categoryAxis(chart);
    if (!ChartDepth::shows(style) || bars == nullptr || bars->count() == 0 || axis == nullptr) {
        return;
    }
    const double room = chart.plotArea().width() / ChartDenseAxis::places(chart);
    double width = bars->barWidth();
    // With 100 across per category and a width of 0.5, the gap beside the bars is 25; one step to
    // 0.48 makes it 26 and the bars thinner. Steps stop once the width is 0.1 or less.
    while (width > 0.1 && (1 - width) / 2 * room < ChartDepth::barDepth(width * room / bars->count())) {
        width -= 0.02;
    }
    if (width < bars->barWidth()) {
        bars->setBarWidth(width);
    }
}

void fit(QChart& chart, int style)
{
    if (!ChartDepth::shows(style) || ChartKinds::isPie(style)) {
        return;
    }
    narrowBars(chart, style);
    const QRectF plot = chart.plotArea();
    const QRectF depth = ChartDepth::extent(chart, style);
    const double up = std::max(0.0, plot.top() - depth.top());
    const double right = std::max(0.0, depth.right() - plot.right());
    if (up > 0 || right > 0) {
        chart.setPlotArea(plot.adjusted(0, up, -right, 0));
        chart.layout()->invalidate();
        chart.layout()->activate();
        // The smaller plot leaves less room per category, so the gap is checked again.
        narrowBars(chart, style);
    }
}

} // namespace Korvane::Reporting::DepthRoom
