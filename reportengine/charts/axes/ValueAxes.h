#pragma once

class QChart;
class QString;
class QValueAxis;

namespace Korvane::Reporting {

struct ChartData;

// A chart's value axes: their scale, their steps where the plot is short, their titles where the
// axes would cut them.
namespace ValueAxes {

// A value axis shows at most this many steps.
constexpr int kMaxIntervals = 8;

// The value axis in at most maxIntervals steps: the template's fixed range as given, with ticks on
// nice numbers within it, or a nice scale around the charted values. Bars rise from zero; the
// clearance keeps markers, the labels above them and the bars' depth off the frame, and at least
// labelRoom, a fraction of the scale, free above the highest value for the bars' labels.
void scale(QValueAxis& axis, const ChartData& data, int maxIntervals, double labelRoom = 0);

// A value axis of the chart's font, its scale in at most kMaxIntervals steps.
QValueAxis* make(const ChartData& data, const QString& title);

// Value axis titles that the axes would cut short take as many lines as they need, the axis growing
// wider for them.
void fitTitles(QChart& chart);

// Value axes whose tick labels would crowd the plot's height take fewer, longer steps; bars whose
// value labels stand above them keep the labels' room. Whether an axis changed.
bool fit(QChart& chart, const ChartData& data);

} // namespace ValueAxes
} // namespace Korvane::Reporting
