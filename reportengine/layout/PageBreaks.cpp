/*
 * Works out the height a block needs together with what it must not be parted from, and whether a
 * chart in that run calls for a new page. Both chart questions take their height from keptHeight()
 * and walk the same run, so they ask the painter about the same sizes. The body is only read; the
 * caller makes the break.
 */
#include "layout/PageBreaks.h"

#include "charts/ChartPainting.h"
#include "layout/Block.h"
#include "layout/Tolerance.h"

#include <algorithm>

namespace Korvane::Reporting::ReportLayout::PageBreaks {

double keptHeight(const QVector<Block>& body, qsizetype first, double pageHeight)
{
    double height = body.at(first).height;
    double withNext = -1;
    bool keep = body.at(first).keepWithNext;
    // A block that starts a page anyway ends the run, while one without content carries it on.
    for (qsizetype b = first + 1; keep && b < body.size() && !body.at(b).breakBefore; ++b) {
        height += body.at(b).height;
        if (withNext < 0 && !body.at(b).items.isEmpty()) {
            withNext = height;
        }
        keep = body.at(b).keepWithNext || !hasContent(body.at(b));
    }
    if (height <= pageHeight) {
        return height;
    }
    // On a page of 700, blocks of 30 and 20 that are kept with a block of 680 make 730, too much;
    // the first two alone count, 50.
    return withNext >= 0 && withNext <= pageHeight ? withNext : body.at(first).height;
}

namespace {

// Whether `asks` holds for a chart of the block or of the blocks kept with it, as far down as the run
// reaches.
template <class Asks> bool anyChartOfTheRun(const QVector<Block>& body, qsizetype first, double height, Asks&& asks)
{
    double above = 0;
    // The tolerance keeps rounding in the sums from taking in the block after the run.
    for (qsizetype b = first; b < body.size() && above < height - kTolerance; ++b) {
        for (const PageItem& item : body.at(b).items) {
            if (item.kind == PageItem::Chart && item.chart != nullptr && asks(item)) {
                return true;
            }
        }
        above += body.at(b).height;
    }
    return false;
}

} // namespace

bool chartWantsANewPage(const QVector<Block>& body, qsizetype first, double roomLeft, double pageHeight)
{
    const double height = keptHeight(body, first, pageHeight);
    // With 350 left of a page of 700 and a run of 300, the labels are tried with a room of 50 here
    // and 400 on a new page.
    return anyChartOfTheRun(body, first, height, [&](const PageItem& item) {
        return ReportPainter::shortensLabels(item.chart, item.rect.size(), std::max(0.0, roomLeft - height)) &&
               !ReportPainter::shortensLabels(item.chart, item.rect.size(), std::max(0.0, pageHeight - height));
    });
}

bool chartsLaidOut(const QVector<Block>& body, qsizetype first, double roomLeft, double pageHeight)
{
    const double height = keptHeight(body, first, pageHeight);
    // The questions chartWantsANewPage() asks, one at a time: the second only where the first is
    // answered and it asks the second.
    return !anyChartOfTheRun(body, first, height, [&](const PageItem& item) {
        const double here = std::max(0.0, roomLeft - height);
        // True means a layout is missing, which ends the search and makes the whole answer false.
        if (!ReportPainter::laidOutAhead(item.chart, item.rect.size(), here)) {
            return true;
        }
        return ReportPainter::shortensLabels(item.chart, item.rect.size(), here) &&
               !ReportPainter::laidOutAhead(item.chart, item.rect.size(), std::max(0.0, pageHeight - height));
    });
}

} // namespace Korvane::Reporting::ReportLayout::PageBreaks
