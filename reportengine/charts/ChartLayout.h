#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QSizeF>

#include <memory>

class QChart;
class QGraphicsSimpleTextItem;

namespace Korvane::Reporting {

struct ChartData;

namespace ReportPainter {

// A chart laid out at a size in points, alone in its scene, which owns it. Its category labels take
// more lines, stand on end, or only every so many show, where they would run into each other; value
// axis titles take more lines where the plot is not high enough for them; a short chart's value axes
// take fewer steps; the plot leaves room for the bars' depth; the points' value labels keep clear of
// each other, of the markers and of the lines; the bars' value labels stand inside their bars or
// whole above them, the value axis reaching high enough for them. A pie's legend names its slices,
// one a line beside it.
struct LaidOutChart
{
    std::unique_ptr<QGraphicsScene> scene;
    QChart* chart = nullptr;
    QList<QGraphicsSimpleTextItem*> pointLabels; // in the chart
    QList<QGraphicsSimpleTextItem*> barLabels;   // in the chart, painted over the bars' depth
    double onEndNeeds = 0;               // the room along that category labels on end lacked to show whole, or 0
    QList<QGraphicsSimpleTextItem*> key; // in the chart: where it numbers its categories, the key's
                                         // numbers and names, in turn
};
// A chart whose labels would be shortened with "…" at the size, or leave the plot less than half the
// height, first takes up to roomBelow more height for them; then category labels on end take as much
// of its own height as the longest needs to show whole in the font that draws it, the plot keeping at
// least a fifth; where they are shortened even so, the axis numbers the categories and a key under
// the plot names each whole, in a smaller font where the plot would keep less than a fifth. The
// scene's rectangle is the size it took.
LaidOutChart layOutChart(const ChartData& chart, const QSizeF& size, double roomBelow = 0);

// The same; takesRoom tells whether the room below was looked at, in any of the font sizes tried
// (else the chart is the same in any room).
LaidOutChart layOutChart(const ChartData& chart, const QSizeF& size, double roomBelow, bool& takesRoom);

// Whether the chart at the size, taking up to roomBelow more height, still shortens a label with "…".
bool shortensLabels(const ChartData& chart, const QSizeF& size, double roomBelow);

// Whether the laid-out chart shows a text shortened with "…", or cut short by an axis, which ends it
// in "..." (all of it where the axis gives the text less height than its font's line).
bool showsShortened(const LaidOutChart& laidOut);

} // namespace ReportPainter
} // namespace Korvane::Reporting
