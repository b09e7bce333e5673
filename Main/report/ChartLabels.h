#pragma once

#include <QList>

class QChart;
class QGraphicsSimpleTextItem;

// The value labels of a laid-out chart, placed by the report engine rather than by the chart, whose
// own labels run over each other.
namespace Korvane::Reporting::ChartLabels {

// The slices' labels in a column on either side of the pie, each level with its slice where the others
// leave room and joined to it by a line; the pie gives up room where the widest label would not fit
// beside it. A legend of more slices than the chart's height lists gives way to the slices' names
// beside the pie.
void placeSliceLabels(QChart& chart, int style);

// The points' value labels, in place of those the series would draw over each other, over the
// markers and over the lines: each centred above its point, or below it, or beside it above or below,
// whichever is free first, within the plot. The first series' labels are placed first; a label with
// no room is left out. The labels made, in the chart.
QList<QGraphicsSimpleTextItem*> placePointLabels(QChart& chart);

} // namespace Korvane::Reporting::ChartLabels
