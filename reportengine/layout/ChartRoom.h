#pragma once

namespace Korvane::Reporting {

struct PageItem;
struct RenderedPage;

namespace ReportLayout {

// The free room below a chart of the page: down to the nearest item under it, or to the foot (the
// printable area's bottom). A chart takes of it where its labels need it.
double roomBelow(const RenderedPage& page, const PageItem& chart, double foot);

// Whether the page's charts are laid out as they are painted on it, in the room below each; a chart of
// many rows that is not is laid out ahead (ReportPainter::laidOutAhead), one chart at a time.
bool chartsLaidOut(const RenderedPage& page, double foot);

} // namespace ReportLayout
} // namespace Korvane::Reporting
