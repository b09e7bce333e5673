#pragma once

#include <memory>

class QPainter;
class QRectF;
class QSizeF;

namespace Korvane::Reporting {

struct ChartData;

namespace ReportPainter {

// The same of a report's chart, whose data does not change: laid out once at each size and room it is
// asked of (whether it shortens a label where it stands, then each time its page is painted), while it
// is one of the few charts laid out last.
bool shortensLabels(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double roomBelow);

// Whether the chart's layout at the size and room is at hand; where it charts many rows and is not, it is
// laid out ahead (ChartsAhead), and asked again once ChartsAhead::notifier() tells a chart is whole.
bool laidOutAhead(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double roomBelow);

// A chart in a rectangle given in points, its bars and pies with depth in the 3D styles, taking up to
// room more height below it where its labels need it.
void paintChart(const ChartData& chart, QPainter& painter, const QRectF& rect, double room = 0);
void paintChart(const std::shared_ptr<const ChartData>& chart, QPainter& painter, const QRectF& rect, double room = 0);

} // namespace ReportPainter
} // namespace Korvane::Reporting
