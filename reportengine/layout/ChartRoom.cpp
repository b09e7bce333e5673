/*
 * Finds the free height below a chart on a laid-out page and asks the painter, with that room,
 * whether the page's chart layouts are at hand.
 */
#include "layout/ChartRoom.h"

#include "charts/ChartPainting.h"
#include "layout/RenderedReport.h"

#include <algorithm>

namespace Korvane::Reporting::ReportLayout {

double roomBelow(const RenderedPage& page, const PageItem& chart, double foot)
{
    double bottom = foot;
    for (const PageItem& item : page.items) {
        // Half a point of overlap still counts as under. With a chart ending at 200, the nearest
        // item below at 260 and the foot at 700, the room is 60.
        const bool under = item.rect.top() >= chart.rect.bottom() - 0.5;
        const bool across = item.rect.right() > chart.rect.left() && item.rect.left() < chart.rect.right();
        if (&item != &chart && under && across) {
            bottom = std::min(bottom, item.rect.top());
        }
    }
    return std::max(0.0, bottom - chart.rect.bottom());
}

bool chartsLaidOut(const RenderedPage& page, double foot)
{
    // Stops at the first chart that is not ready, so those after it are not asked about yet.
    return std::all_of(page.items.begin(), page.items.end(), [&](const PageItem& item) {
        return item.kind != PageItem::Chart || item.chart == nullptr ||
               ReportPainter::laidOutAhead(item.chart, item.rect.size(), roomBelow(page, item, foot));
    });
}

} // namespace Korvane::Reporting::ReportLayout
