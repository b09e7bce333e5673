/*
 * Sets the range, ticks and number format of a chart's vertical value axes, first from the data
 * alone and later from the laid-out plot. An axis is made with the full number of steps, since no
 * plot height is known yet; once the chart is laid out, fit measures the plot and scales again
 * with fewer steps or with room for bar labels. Both go through scale, so a template's fixed range
 * stays as given in either pass. The title and squeeze checks read what the chart currently shows,
 * so they need a finished layout.
 */
#include "charts/axes/ValueAxes.h"

#include "charts/ChartBuilder.h"
#include "charts/ChartData.h"
#include "charts/ChartKinds.h"
#include "charts/ChartValues.h"
#include "charts/axes/AxisTexts.h"
#include "charts/axes/NiceScale.h"
#include "charts/labels/BarLabels.h"
#include "charts/look/ChartDepth.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace Korvane::Reporting::ValueAxes {
namespace {

using ChartKinds::isBar;

// The fraction of the value axis that the bars' value labels standing above them take; 0 where each
// fits inside its bar or the chart shows none.
double barLabelRoom(QChart& chart, const ChartData& data)
{
    const QList<QAbstractSeries*> series = chart.series();
    auto* bars = series.isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(series.first());
    // Bars without sets or categories leave here, before the divisions and the first set's font
    // below. A fixed range cannot grow, so it asks for no room.
    if (bars == nullptr || !bars->isLabelsVisible() || bars->count() == 0 || data.categories.isEmpty() ||
        !data.settings.automaticScale) {
        return 0;
    }
    const QRectF plot = chart.plotArea();
    // A category's share of the plot, less the gap between categories, split among the sets: 600
    // wide with 4 categories, a bar width of 0.8 and 2 sets gives 60 for each bar.
    const double barWidth = plot.width() / data.categories.size() * bars->barWidth() / bars->count();
    const double depth = ChartDepth::shows(data.settings.style) ? ChartDepth::barDepth(barWidth) : 0;
    QStringList labels;
    for (int s = 0; s < data.values.size(); ++s) {
        labels << ChartValues::perCategory(data, s).texts;
    }
    const double reach = ChartLabels::barLabelReach(bars->barSets().first()->labelFont(), labels, barWidth, depth);
    // A reach of 15 and a depth of 3 over a plot 200 high give (15 + 3 + 2) / 200 = 0.1.
    // NiceScale::fit later holds any clearance to a quarter of the span.
    return reach > 0 ? std::min(0.5, (reach + depth + 2) / std::max(1.0, plot.height())) : 0;
}

// Whether the chart shows a number of a squeezed value axis, cut down to "...".
bool showsSqueezedNumbers(const QChart& chart)
{
    // Looks through the whole scene, so the chart must already stand in one.
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* shown = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        if (shown != nullptr && shown->isVisible() && shown->toPlainText() == QLatin1String("...")) {
            return true;
        }
    }
    return false;
}

} // namespace

void scale(QValueAxis& axis, const ChartData& data, int maxIntervals, double labelRoom)
{
    const ChartSettings& settings = data.settings;
    if (!settings.automaticScale) {
        axis.setRange(settings.minimum, settings.maximum);
        const double step = NiceScale::step(settings.maximum - settings.minimum, maxIntervals);
        axis.setTickType(QValueAxis::TicksDynamic);
        // Anchored at 0, the ticks fall on multiples of the step rather than counting from the
        // minimum: 5 to 95 in at most 8 steps gets ticks at 20, 40, 60 and 80.
        axis.setTickAnchor(0);
        axis.setTickInterval(step);
        axis.setLabelFormat(QStringLiteral("%.%1f").arg(AxisScale{0, 1, step}.decimals()));
        return;
    }
    NiceScale::Request request;
    request.maxIntervals = maxIntervals;
    request.origin = isBar(settings.style) ? NiceScale::FromZero : NiceScale::Free;
    // Labels above the points of lines need more room than depth or a plain marker does. Bars with
    // labels take the smaller floors, as their labels' room comes in through labelRoom.
    request.clearance = std::max(labelRoom, settings.valueLabels && !isBar(settings.style) ? 0.12
                                            : ChartDepth::shows(settings.style)            ? 0.08
                                                                                           : 0.04);
    // The first value sets both ends, so that the request's initial zeros do not stretch a range
    // of 50 to 60 down to 0. Without values both stay 0, and the scale runs from 0 to 1.
    bool first = true;
    for (const QVector<double>& series : ChartValues::shownValues(data)) {
        for (double value : series) {
            request.lowest = first ? value : std::min(request.lowest, value);
            request.highest = first ? value : std::max(request.highest, value);
            first = false;
        }
    }
    const AxisScale scale = NiceScale::fit(request);
    axis.setRange(scale.minimum, scale.maximum);
    // Both ends carry a tick, hence one more than the steps. Bars of 30 to 97 at a clearance of
    // 0.04 first get 0 to 100, where 97 stands too near the top, then 0 to 120 in steps of 20: 6
    // steps, 7 ticks.
    axis.setTickCount(scale.intervals() + 1);
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals()));
}

QValueAxis* make(const ChartData& data, const QString& title)
{
    // Made without a parent: it is the caller's until a chart takes it over.
    auto* axis = new QValueAxis;
    axis->setLabelsFont(chartFont(data.settings.fontSize));
    axis->setTitleFont(chartFont(data.settings.fontSize, true));
    axis->setTitleText(title);
    scale(*axis, data, kMaxIntervals);
    return axis;
}

void fitTitles(QChart& chart)
{
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
        const QString title = axis->titleText();
        if (!title.isEmpty() && AxisTexts::showsCut(chart, {title})) {
            // An upright title runs along the plot's height, so that is the length its lines may
            // take; their number is left unlimited.
            AxisTexts::fitWrapped(chart, {title}, axis->titleFont(), chart.plotArea().height(),
                                  std::numeric_limits<int>::max(),
                                  [axis](const QStringList& titles) { axis->setTitleText(titles.first()); });
        }
    }
}

bool fit(QChart& chart, const ChartData& data)
{
    const double labelRoom = barLabelRoom(chart, data);
    const QRectF plot = chart.plotArea();
    // A polar chart's value axis runs from the centre to the rim, which is half the plot.
    const double height = chart.chartType() == QChart::ChartTypePolar ? plot.height() / 2 : plot.height();
    bool changed = false;
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (values == nullptr) {
            continue;
        }
        const double labelHeight = QFontMetricsF(values->labelsFont()).height() * 1.5;
        // Labels 16 high claim 24 each, so a height of 130 holds 5 steps. Even the lowest plot
        // keeps 2.
        int fitting = std::clamp(static_cast<int>(height / labelHeight), 2, kMaxIntervals);
        // An axis that keeps all its steps and needs no label room already has this scale from
        // make, and does not count as changed.
        if (fitting < kMaxIntervals || labelRoom > 0) {
            scale(*values, data, fitting, labelRoom);
            changed = true;
        }
        // The axis cuts its numbers down to "..." where each has less height than its text needs.
        chart.layout()->activate();
        while (fitting > 2 && showsSqueezedNumbers(chart)) {
            scale(*values, data, --fitting, labelRoom);
            // The numbers on show are those of the last layout, so each try must be laid out
            // before the next look. The count falls by one each time and stops at 2, which ends
            // the loop even if numbers stay cut.
            chart.layout()->activate();
            changed = true;
        }
    }
    return changed;
}

} // namespace Korvane::Reporting::ValueAxes
