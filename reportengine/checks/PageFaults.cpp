/*
 * Reads a laid-out report and writes a line of text for what would print badly, leaving the report
 * as it is. The main walk takes the items of each page in order and tests an item by itself, then
 * against the charts and worded texts that come before it on that page. After the last page a
 * second walk looks at the page breaks, so its lines follow the others instead of being sorted in
 * by page.
 */
#include "checks/PageFaults.h"

#include "checks/MissingGlyphs.h"
#include "layout/RenderedReport.h"
#include "layout/Tolerance.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Korvane::Reporting::ReportLayout {
namespace {

// The decimals a printed number shows, in the user's locale.
int decimalsShown(const QString& text)
{
    // Whatever follows the point counts: "72.25" has 5 characters and its point at 2, so 5 - 2 - 1
    // = 2 decimals where the locale's point is a dot.
    const qsizetype point = text.indexOf(QLocale().decimalPoint());
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// What the body of a page shows: its texts, charts and boxes (not its header, footer and lines).
QVector<const PageItem*> shownInBody(const RenderedPage& page)
{
    QVector<const PageItem*> shown;
    for (const PageItem& item : page.items) {
        if (item.role != PageItem::Frame && item.kind != PageItem::Line &&
            (item.kind != PageItem::Text || printsWords(item))) {
            shown << &item;
        }
    }
    return shown;
}

// The items of the topmost (or lowest) line of items, a line being as high as a small text.
QVector<const PageItem*> edgeLine(const QVector<const PageItem*>& items, bool top)
{
    constexpr double kLine = 6;
    if (items.isEmpty()) {
        return {};
    }
    // Both edges go by the tops of the items, so a tall chart belongs to the line it starts on.
    // With tops of 690, 700 and 704 the lowest edge is 704, and its line takes in 700 (4 away) but
    // not 690 (14 away).
    const auto byTop = [](const PageItem* a, const PageItem* b) { return a->rect.top() < b->rect.top(); };
    const double edge = (top ? *std::min_element(items.begin(), items.end(), byTop)
                             : *std::max_element(items.begin(), items.end(), byTop))
                            ->rect.top();
    QVector<const PageItem*> line;
    std::copy_if(items.begin(), items.end(), std::back_inserter(line),
                 [&](const PageItem* item) { return std::abs(item->rect.top() - edge) < kLine; });
    return line;
}

QString firstText(const QVector<const PageItem*>& items)
{
    for (const PageItem* item : items) {
        if (item->kind == PageItem::Text) {
            return item->text;
        }
    }
    return {};
}

// Where a page break parts what belongs together: a heading left at the foot of a page that holds
// more than headings, a total alone at the top of a page, a page of nothing but empty boxes.
QStringList pageBreakFaults(const RenderedReport& report)
{
    // std::all_of is true of an empty list; without the first test a page with nothing below its
    // headings would count as all totals or all boxes.
    const auto all = [](const QVector<const PageItem*>& items, auto test) {
        return !items.isEmpty() && std::all_of(items.begin(), items.end(), test);
    };
    const auto isHeading = [](const PageItem* item) { return item->role == PageItem::Heading; };
    QStringList found;
    for (int p = 0; p < report.pages.size(); ++p) {
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        const QVector<const PageItem*> shown = shownInBody(report.pages.at(p));
        QVector<const PageItem*> belowHeadings;
        std::copy_if(shown.begin(), shown.end(), std::back_inserter(belowHeadings),
                     [&](const PageItem* item) { return !isHeading(item); });
        const QVector<const PageItem*> foot = edgeLine(shown, false);
        if (p + 1 < report.pages.size() && all(foot, isHeading) && !belowHeadings.isEmpty()) {
            found << where + QStringLiteral("the heading \"%1\" is alone at the foot of the page").arg(firstText(foot));
        }
        // Headings are taken out first, so a total right under a heading still counts as the top
        // line.
        const QVector<const PageItem*> top = edgeLine(belowHeadings, true);
        if (p > 0 && all(top, [](const PageItem* item) { return item->role == PageItem::Total; })) {
            found << where + QStringLiteral("the total \"%1\" is alone at the top of the page").arg(firstText(top));
        }
        // Lines, frames and texts that print no words are left out already, so they do not keep a
        // page of boxes from being named.
        if (all(belowHeadings, [](const PageItem* item) { return item->kind == PageItem::Box; })) {
            found << where + QStringLiteral("the page holds nothing but empty boxes");
        }
    }
    return found;
}

} // namespace

QStringList faults(const RenderedReport& report)
{
    const auto name = [](const PageItem& item) {
        switch (item.kind) {
        case PageItem::Chart:
            return QStringLiteral("the chart \"%1\"").arg(item.chart->settings.title);
        case PageItem::Text:
            return QStringLiteral("\"%1\"").arg(item.text);
        default:
            return QStringLiteral("a line at %1, %2").arg(item.rect.left()).arg(item.rect.top());
        }
    };
    // Widened on all four sides, so an item over the margin by no more than kTolerance is not
    // named.
    const QRectF page = report.printable.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    QStringList found;
    for (int p = 0; p < report.pages.size(); ++p) {
        QVector<const PageItem*> boxes;
        for (const PageItem& item : report.pages.at(p).items) {
            const QString where = QStringLiteral("page %1: ").arg(p + 1);
            if (item.cut) {
                found << where + name(item) + QStringLiteral(" does not fit its box");
            }
            if (printsWords(item)) {
                if (const QString missing = MissingGlyphs::in(item.text, item.font.font()); !missing.isEmpty()) {
                    found << where + name(item) + QStringLiteral(" prints ") + MissingGlyphs::named(missing) +
                                 QStringLiteral(" without a glyph");
                }
            }
            // Items without a stored number are passed over. A stored "72.25" printed as "72.3"
            // shows 1 decimal against 2 and is named.
            if (!item.stored.isEmpty() && decimalsShown(item.text) < decimalsShown(item.stored)) {
                found << where + name(item) +
                             QStringLiteral(" prints the stored %1 with fewer decimals").arg(item.stored);
            }
            // A line drawn leftwards or upwards has a negative width or height; normalized, these
            // two corners are the outer ones, and with both inside the page the whole box is.
            const QRectF box = item.rect.normalized();
            if (!page.contains(box.topLeft()) || !page.contains(box.bottomRight())) {
                found << where + name(item) + QStringLiteral(" lies outside the margins");
            }
            if (item.kind == PageItem::Chart || printsWords(item)) {
                // Holds only the items before this one on the page, so a pair is compared once and
                // the earlier is named first.
                for (const PageItem* other : std::as_const(boxes)) {
                    const QRectF both = item.rect.intersected(other->rect);
                    // The shared part must be wider and higher than the tolerance, so boxes that
                    // merely share an edge pass.
                    if (both.width() > kTolerance && both.height() > kTolerance) {
                        found << where + name(*other) + QStringLiteral(" overlaps ") + name(item);
                    }
                }
                boxes << &item;
            }
        }
    }
    found += pageBreakFaults(report);
    return found;
}

} // namespace Korvane::Reporting::ReportLayout
