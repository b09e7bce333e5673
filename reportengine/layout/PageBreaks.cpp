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
    return withNext >= 0 && withNext <= pageHeight ? withNext : body.at(first).height;
}

bool chartWantsANewPage(const QVector<Block>& body, qsizetype first, double roomLeft, double pageHeight)
{
    const double height = keptHeight(body, first, pageHeight);
    double above = 0;
    for (qsizetype b = first; b < body.size() && above < height - kTolerance; ++b) {
        for (const PageItem& item : body.at(b).items) {
            if (item.kind != PageItem::Chart || item.chart == nullptr) {
                continue;
            }
            if (ReportPainter::shortensLabels(item.chart, item.rect.size(), std::max(0.0, roomLeft - height)) &&
                !ReportPainter::shortensLabels(item.chart, item.rect.size(), std::max(0.0, pageHeight - height))) {
                return true;
            }
        }
        above += body.at(b).height;
    }
    return false;
}

} // namespace Korvane::Reporting::ReportLayout::PageBreaks
