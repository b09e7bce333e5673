#pragma once

class QChart;

namespace Korvane::Reporting::ChartLabels {

// The slices' labels in a column on either side of the pie, each level with its slice where the others
// leave room and joined to it by a line; the pie gives up room where the widest label would not fit
// beside it. A chart with a legend has it as a column at its right, a swatch a line high and the whole
// name for each slice; one of more slices than the chart's height lists gives way to the slices' names
// beside the pie.
void placeSliceLabels(QChart& chart, int style, bool legend);

} // namespace Korvane::Reporting::ChartLabels
