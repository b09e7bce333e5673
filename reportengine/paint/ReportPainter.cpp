/*
 * Turns a laid-out report into drawing calls, the same way for every paint device. A caller sets
 * the device up with preparePages, starts its painter, then calls paintPages, which fetches one
 * page at a time and hands it to paintPage. That works in points and leaves the painter's state as
 * it found it, so a page's settings don't reach the next.
 */
#include "paint/ReportPainter.h"

#include "charts/ChartPainting.h"
#include "layout/ChartRoom.h"
#include "layout/RenderedReport.h"
#include "text/TextDirection.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace Korvane::Reporting::ReportPainter {
namespace {

// A text box's alignment as the template places it on the page, whatever the direction its text
// is set in: a Hebrew time in a column aligned left starts at the column's left edge.
int absoluteFlags(int flags)
{
    if ((flags & Qt::AlignHorizontal_Mask) == 0) {
        flags |= Qt::AlignLeft;
    }
    return flags | Qt::AlignAbsolute;
}

} // namespace

void paintPage(const RenderedPage& page, QPainter& painter, double dotsPerPoint, double foot)
{
    painter.save();
    painter.scale(dotsPerPoint, dotsPerPoint);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Text: {
            QFont font = item.font.font();
            // Example at 300 dots per inch: the scale is 300 / 72 = 4.17, so a 12 point font is
            // set at 2.88 points, which is 12 dots, and the scale makes that 50 dots, 12 points on
            // paper.
            font.setPointSizeF(item.font.size / dotsPerPoint); // the painter's scale makes it points again
            painter.setFont(font);
            const QString text = printedText(item);
            const Qt::LayoutDirection direction = painter.layoutDirection();
            painter.setLayoutDirection(TextDirection::of(text));
            painter.drawText(item.rect, absoluteFlags(item.flags), text);
            painter.setLayoutDirection(direction);
            break;
        }
        case PageItem::Line:
            painter.setPen(QPen(Qt::black, item.lineWidth));
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            painter.setPen(Qt::black);
            break;
        case PageItem::Box:
            painter.setPen(QPen(Qt::black, item.lineWidth));
            // Without this a brush left by an earlier item would fill the box and cover what was
            // painted before it.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.rect);
            painter.setPen(Qt::black);
            break;
        case PageItem::Chart:
            paintChart(item.chart, painter, item.rect, ReportLayout::roomBelow(page, item, foot));
            break;
        }
    }
    painter.restore();
}

void preparePages(const RenderedReport& report, QPagedPaintDevice& device)
{
    // QPageLayout takes the size upright and turns it itself: a landscape page of 842 by 595
    // points is handed over as 595 by 842.
    const QSizeF portrait =
        report.orientation == QPageLayout::Landscape ? report.pageSize.transposed() : report.pageSize;
    device.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point), report.orientation, QMarginsF(0, 0, 0, 0)));
}

Pages pagesOf(const RenderedReport& report)
{
    return {report, static_cast<int>(report.pages.size()), [&report](int page) {
                // The pointer shares an empty owner, so it frees nothing and keeps nothing alive:
                // the report must outlive the Pages and each page taken from it.
                return std::shared_ptr<const RenderedPage>(std::shared_ptr<const RenderedPage>(),
                                                           &report.pages.at(page));
            }};
}

bool paintPages(const Pages& pages, QPainter& painter, QPagedPaintDevice& device, int first, int last,
                const PagesDone& done)
{
    // The default -1 means up to the last page. With no pages last stays -1, the loop is skipped
    // and the answer is true.
    if (last < 0 || last >= pages.count) {
        last = pages.count - 1;
    }
    first = std::max(0, first);
    const double dotsPerPoint = device.logicalDpiY() / 72.0;
    for (int page = first; page <= last; ++page) {
        // The device starts with a page open, so a new one is asked for only between pages;
        // otherwise the output would begin with a blank page.
        if (page > first) {
            device.newPage();
        }
        paintPage(*pages.at(page), painter, dotsPerPoint, pages.shape.printable.bottom());
        if (done && !done(page - first + 1, last - first + 1)) {
            return false;
        }
    }
    return true;
}

bool paintPages(const RenderedReport& report, QPainter& painter, QPagedPaintDevice& device, int first, int last,
                const PagesDone& done)
{
    return paintPages(pagesOf(report), painter, device, first, last, done);
}

} // namespace Korvane::Reporting::ReportPainter
