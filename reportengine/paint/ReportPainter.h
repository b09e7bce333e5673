#pragma once

#include <QGraphicsScene>
#include <QSizeF>
#include <QString>

#include <memory>

class QChart;
class QGraphicsSimpleTextItem;
class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace Korvane::Reporting {

struct ChartData;
struct PageItem;
struct RenderedPage;
struct RenderedReport;

namespace ReportPainter {

// Sets the device's pages to the report's (no margins: the report has its own).
void preparePages(const RenderedReport& report, QPagedPaintDevice& device);

// Paints the pages from first to last (from 0) on a device that preparePages set up, each on a
// new page of it. The painter must be active on the device.
void paintPages(const RenderedReport& report, QPainter& painter, QPagedPaintDevice& device, int first = 0,
                int last = -1);

// One page, in points: the painter's transformation maps points to the device. Its charts may take
// the room down to the foot (the printable area's bottom).
void paintPage(const RenderedPage& page, QPainter& painter, double dotsPerPoint, double foot);

// The chart as Qt Charts draws it: its series, axes and legend, sized nowhere yet. Bars too many for
// the width, where it is given, to stand side by side show the first series' values, and lines over
// them the others'.
std::unique_ptr<QChart> buildChart(const ChartData& chart, double width = 0);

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

// Whether the chart at the size, taking up to roomBelow more height, still shortens a label with "…".
bool shortensLabels(const ChartData& chart, const QSizeF& size, double roomBelow);

// The same of a report's chart, whose data does not change: laid out once at each size and room it is
// asked of (whether it shortens a label where it stands, then each time its page is painted).
bool shortensLabels(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double roomBelow);

// The free room below a chart of the page: down to the nearest item under it, or to the foot.
double roomBelow(const RenderedPage& page, const PageItem& chart, double foot);

// A chart in a rectangle given in points, its bars and pies with depth in the 3D styles, taking up to
// room more height below it where its labels need it.
void paintChart(const ChartData& chart, QPainter& painter, const QRectF& rect, double room = 0);
void paintChart(const std::shared_ptr<const ChartData>& chart, QPainter& painter, const QRectF& rect, double room = 0);

// Writes the report as a PDF file; the file is replaced only when the whole report was written.
// Failures arrive as AppError.
void writePdf(const RenderedReport& report, const QString& path);

} // namespace ReportPainter
} // namespace Korvane::Reporting
