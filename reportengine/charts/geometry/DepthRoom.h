#pragma once

class QChart;

// The room the depth of 3D bars takes in the plot.
namespace Korvane::Reporting::DepthRoom {

// 3D bars narrower where the gap beside the last bar is narrower than their depth, so that its depth
// stands within the grid.
void narrowBars(QChart& chart, int style);

// The bars' depth reaches up and to the right of the plot: the plot gives it that room, so that it
// stays within the chart's frame and clear of the title. Set last: the plot is then fixed.
void fit(QChart& chart, int style);

} // namespace Korvane::Reporting::DepthRoom
