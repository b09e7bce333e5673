#pragma once

#include "charts/ChartData.h"
#include "template/ReportTemplate.h"

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVector>

#include <memory>

namespace Korvane::Reporting {

// One thing drawn on a page, placed in points from the page's top left corner.
struct PageItem
{
    enum Kind
    {
        Text,
        Line,
        Box,
        Chart,
    };
    // What the item printed for: the page's header or footer, a heading (a report's or a group's
    // header, also where it is printed again over a page it continues on), a total that closes
    // its group's rows, or anything else of the body.
    enum Role
    {
        Body,
        Frame,
        Heading,
        Total,
    };
    Kind kind = Text;
    Role role = Body;
    bool cut = false; // a text that did not fit its box: shortened with "…", or lower than its font
    QRectF rect;
    QString text;
    QStringList lines; // the text as it wraps in its box, a line each; empty where it prints on one line
    QString stored;    // a stored number the text prints, as it was entered
    FontStyle font;
    int flags = 0; // Qt alignment and wrapping
    double lineWidth = 1;
    std::shared_ptr<const ChartData> chart;
};

// A text item that prints something (an empty one prints nothing).
inline bool printsWords(const PageItem& item)
{
    return item.kind == PageItem::Text && !item.text.isEmpty();
}

// The text of a text item as it prints: its lines where it wraps.
inline QString printedText(const PageItem& item)
{
    return item.lines.isEmpty() ? item.text : item.lines.join(QLatin1Char('\n'));
}

struct RenderedPage
{
    QVector<PageItem> items;
};

// A report laid out in pages, ready to be shown, printed or written as PDF. It no longer needs the
// database or the template.
struct RenderedReport
{
    QString sourcePath; // the template it was printed from
    QSizeF pageSize;    // points, as the page stands
    QRectF printable;   // the page within its margins
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QVector<RenderedPage> pages;
};

} // namespace Korvane::Reporting
