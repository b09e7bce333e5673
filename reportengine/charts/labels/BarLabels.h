#pragma once

#include <QList>
#include <QStringList>

class QChart;
class QFont;
class QGraphicsSimpleTextItem;

namespace Korvane::Reporting::ChartLabels {

// The bars' value labels, in place of those the series would draw over the neighbouring bars: each
// inside the top of its bar where it fits there, else above the bar and its depth (reaching depth
// up), upright where the bar is wide enough for it and standing on end where it is not. The labels
// made, in the chart; the depth must be painted under them.
QList<QGraphicsSimpleTextItem*> placeBarLabels(QChart& chart, double depth);

// How far above its bar's top the highest value label placeBarLabels would put above a bar reaches,
// for bars of the width; 0 where every label fits inside its bar.
double barLabelReach(const QFont& font, const QStringList& labels, double barWidth, double depth);

} // namespace Korvane::Reporting::ChartLabels
