/*
 * Turns the stream of blocks into pages. nextPage() pulls blocks from the stream, settle() marks
 * those that can no longer change, and placeBlock() puts each on the open page or refuses it,
 * which closes the page. All that moves during this is held in Position, so copying it is enough
 * to restart at a page's beginning. Headers and footers take part only through their heights,
 * measured once at the start; frame() draws them later.
 */
#include "layout/PageFiller.h"

#include "Report.h"
#include "layout/BlockStream.h"
#include "layout/KeepRules.h"
#include "layout/PageBreaks.h"
#include "layout/Tolerance.h"

#include <algorithm>

namespace Korvane::Reporting::ReportLayout {
namespace {

// Puts a block's items on the page with the block's top left corner at (x, y).
void place(QVector<PageItem> items, double x, double y, QVector<PageItem>& page)
{
    // The items come by value: a placed block moves its own in, while headings are copied, since
    // they may be printed over later pages too.
    for (PageItem& item : items) {
        item.rect.translate(x, y);
        page.append(std::move(item));
    }
}

} // namespace

// Everything the layout changes as it goes; a copy taken where a page begins lays the same pages out
// again from there.
struct PageFiller::Position
{
    Position() = default;
    // The stream is copied, not shared, so that the copy and the original can go on separately. A
    // field added to Position must be added here as well, or a restart loses it. After the last
    // page there is no stream to copy.
    Position(const Position& other)
        : body(other.body ? std::make_unique<BlockStream>(*other.body) : nullptr), placed(other.placed),
          settled(other.settled), gone(other.gone), page(other.page), items(other.items), firstRow(other.firstRow),
          frameRow(other.frameRow), y(other.y), pageUsed(other.pageUsed), breakPending(other.breakPending),
          opening(other.opening), ended(other.ended)
    {}

    std::unique_ptr<BlockStream> body; // the report's blocks, emitted as the pages need them
    qsizetype placed = 0;              // the blocks placed on pages
    qsizetype settled = 0;             // the blocks that no later block changes
    qsizetype gone = 0;                // the blocks placed long ago and let go
    int page = 0;                      // the open page, from 0
    QVector<PageItem> items;           // the open page's
    int firstRow = -1;                 // the first row of the report the open page printed for
    int frameRow = -1;                 // the row the last page's header and footer printed
    double y = 0;                      // where the next block goes on the open page
    bool pageUsed = false;
    bool breakPending = false;
    bool opening = false; // the page before is whole; the next block opens a new one
    bool ended = false;
};

PageFiller::PageFiller(const Report& report)
    : m_report(report), m_sections(report, m_connections), m_at(std::make_unique<Position>())
{
    const ReportTemplate& definition = m_report.definition();
    m_rows = ReportData::fetch(m_report, m_connections);
    m_at->body = std::make_unique<BlockStream>(m_sections, m_report, m_rows, 0, -1);

    m_shape.sourcePath = m_report.path();
    m_shape.pageSize = definition.page.sizePoints();
    m_shape.orientation = definition.page.orientation;
    m_margins = definition.page.margins;
    m_shape.printable = QRectF(QPointF(0, 0), m_shape.pageSize).marginsRemoved(m_margins);

    m_frameContext = m_sections.contextFor(m_report, m_rows);
    // The areas are measured for the first row as page 1 of 1, and the body gets the same room on
    // every page. With a height of 842, margins of 36, a header of 40 and a footer of 20, it runs
    // from 76 to 786.
    m_frameContext.current = m_rows.rows.isEmpty() ? -1 : 0;
    m_frameContext.pageNumber = 1;
    m_frameContext.totalPages = 1;
    const double headerHeight = heightOf(m_sections.pageArea(m_report, AreaKind::PageHeader, m_frameContext));
    m_footerHeight = heightOf(m_sections.pageArea(m_report, AreaKind::PageFooter, m_frameContext));
    m_top = m_margins.top() + headerHeight;
    m_bottom = m_shape.pageSize.height() - m_margins.bottom() - m_footerHeight;
    m_at->y = m_top;
    m_at->frameRow = m_frameContext.current;
}

PageFiller::~PageFiller() = default;

bool PageFiller::ended() const
{
    return m_at->ended;
}

int PageFiller::nextPageIndex() const
{
    return m_at->page;
}

PageFiller::Restart PageFiller::restartPoint() const
{
    return std::make_shared<const Position>(*m_at);
}

void PageFiller::restartFrom(const Restart& restart)
{
    // Copies the snapshot again rather than taking it over, so the same restart point can be used
    // any number of times.
    m_at = std::make_unique<Position>(*restart);
}

FilledPage PageFiller::nextPage(Charts charts)
{
    Position& at = *m_at;
    m_waiting = false;
    if (at.ended) {
        return {};
    }
    // The block refused by the page before is still the one at placed. openPage() clears the flag,
    // so a call that goes on after waiting does not print the headings twice.
    if (at.opening) {
        openPage(at.body->blocks().at(at.placed));
    }
    for (;;) {
        QVector<Block>& body = at.body->blocks();
        if (at.placed < body.size() && settledThrough(at.placed)) {
            // Asked before the block is touched: the open page stays in Position, and the next
            // call starts with this same block.
            if (charts == Charts::LaidOutAhead && !chartsAtHand(body, at.placed)) {
                m_waiting = true;
                return {};
            }
            if (!placeBlock(body, at.placed)) {
                at.opening = true;
                return closePage();
            }
            ++at.placed;
        } else if (at.body->done()) {
            // Set before closePage(), which then frees the stream. A report without any blocks
            // still gets this one page.
            at.ended = true;
            return closePage();
        } else {
            at.body->next();
            settle();
        }
    }
}

bool PageFiller::settledThrough(qsizetype first) const
{
    const BlockStream& stream = *m_at->body;
    if (stream.done()) {
        return true;
    }
    const QVector<Block>& body = m_at->body->blocks();
    const qsizetype settled = m_at->settled;
    if (first >= settled) {
        return false;
    }
    // Follows the run as PageBreaks::keptHeight() does. The two must agree on where it ends, or a
    // break would rest on blocks that may still change.
    bool keep = body.at(first).keepWithNext;
    for (qsizetype b = first + 1; keep; ++b) {
        if (b >= settled) {
            return false;
        }
        if (body.at(b).breakBefore) {
            return true;
        }
        keep = body.at(b).keepWithNext || !hasContent(body.at(b));
    }
    return true;
}

void PageFiller::settle()
{
    QVector<Block>& body = m_at->body->blocks();
    qsizetype& settled = m_at->settled;
    qsizetype until = body.size();
    if (!m_at->body->done()) {
        until = settled;
        // With 3 blocks settled and 7 emitted, of which 5 prints and 6 is empty, blocks 3 and 4
        // become settled, and 5 and 6 wait.
        for (qsizetype b = body.size() - 1; b > settled; --b) {
            if (!body.at(b).items.isEmpty()) {
                until = b;
                break;
            }
        }
    }
    // Captions are flagged before the mark moves past them, as a page break may ask about them
    // from then on.
    for (qsizetype b = settled; b < until; ++b) {
        KeepRules::keepCaptionWithChart(body, b);
    }
    settled = std::max(settled, until);
}

bool PageFiller::tooHigh(const QVector<Block>& body, qsizetype b) const
{
    // A block without items never counts as too high, so plain spacing can run past the bottom
    // without opening a page.
    return !body.at(b).items.isEmpty() &&
           m_at->y + PageBreaks::keptHeight(body, b, m_bottom - m_top) > m_bottom + kTolerance;
}

bool PageFiller::breakAsksCharts(const QVector<Block>& body, qsizetype b) const
{
    // A chart kept with the rows above it (not with its caption) leaves them for a new page
    // where only there its labels show whole.
    const bool first = m_at->gone + b == 0;
    // Testing first guards the look at b - 1. For any later block there is one above, as
    // dropPlaced() leaves at least the last placed block in the stream.
    const bool keptChart = !first && body.at(b - 1).keepWithNext && body.at(b).hasChart && !isCaption(body.at(b - 1));
    return !body.at(b).items.isEmpty() && !tooHigh(body, b) && m_at->pageUsed &&
           (first || !body.at(b - 1).keepWithNext || keptChart);
}

bool PageFiller::chartsAtHand(const QVector<Block>& body, qsizetype b) const
{
    // The room left and the page height must be those placeBlock() passes on, or the layouts made
    // ahead would be for other sizes.
    return !breakAsksCharts(body, b) || PageBreaks::chartsLaidOut(body, b, m_bottom - m_at->y, m_bottom - m_top);
}

bool PageFiller::placeBlock(QVector<Block>& body, qsizetype b)
{
    Position& at = *m_at;
    Block& block = body[b];
    const bool content = hasContent(block);
    const bool blank = isBlank(block);
    // Blank space that does not fit ends the page without starting another.
    const bool overflows =
        tooHigh(body, b) ||
        (breakAsksCharts(body, b) && PageBreaks::chartWantsANewPage(body, b, m_bottom - at.y, m_bottom - m_top));
    // Blank space just before a due break is passed over: it counts as placed but takes no room,
    // and a pending break waits for the next block with content.
    if (blank && at.pageUsed && (at.breakPending || block.breakBefore)) {
        return true;
    }
    if (blank && overflows) {
        // Only items past the bottom go: from 700 with a bottom of 786, a line at 80 stays and one
        // at 100 is removed. A rect of negative height has its edges swapped, hence normalized().
        block.items.erase(std::remove_if(block.items.begin(), block.items.end(),
                                         [&](const PageItem& item) {
                                             return at.y + item.rect.normalized().bottom() > m_bottom + kTolerance;
                                         }),
                          block.items.end());
    } else if (at.pageUsed && content && (at.breakPending || block.breakBefore || overflows)) {
        // Nothing has been changed for this block yet, so the next call can place it whole.
        return false;
    }
    if (content) {
        at.breakPending = false;
    }
    place(std::move(block.items), m_margins.left(), at.y, at.items);
    at.y += block.height;
    at.pageUsed = at.pageUsed || content;
    // A block with row -1 leaves this open for the next block on the page.
    if (at.firstRow < 0) {
        at.firstRow = block.row;
    }
    // Comes after the clearing above, so that the block's own break holds for what follows it.
    at.breakPending = at.breakPending || block.breakAfter;
    return true;
}

FilledPage PageFiller::closePage()
{
    Position& at = *m_at;
    FilledPage whole;
    whole.page.items = std::move(at.items);
    at.items = {};
    // A page on which no block named a row prints its header and footer for the row of the page
    // before.
    whole.frameRow = at.firstRow >= 0 ? at.firstRow : at.frameRow;
    at.frameRow = whole.frameRow;
    ++at.page;
    if (at.ended) {
        at.body.reset();
    } else {
        dropPlaced();
    }
    return whole;
}

void PageFiller::openPage(const Block& first)
{
    Position& at = *m_at;
    at.opening = false;
    at.firstRow = -1;
    at.y = m_top;
    if (first.headings) {
        for (const Block& heading : *first.headings) {
            place(heading.items, m_margins.left(), at.y, at.items);
            at.y += heading.height;
        }
    }
    // Headings do not count as use. The block that opened the page is therefore placed even if it
    // is higher than the page, instead of being refused again and again.
    at.pageUsed = false;
}

void PageFiller::dropPlaced()
{
    Position& at = *m_at;
    if (at.placed > 1) {
        // The stream may let go of fewer than asked. With 40 placed and 35 gone, placed becomes 5
        // and settled falls by 35, so both still index the shortened vector, while gone keeps the
        // count from the report's start.
        const qsizetype gone = at.body->dropFront(at.placed - 1);
        at.placed -= gone;
        at.settled -= gone;
        at.gone += gone;
    }
}

void PageFiller::frame(RenderedPage& page, int index, int frameRow, int total)
{
    // Works from its arguments and not from the layout's position, so pages can be framed in any
    // order, also before the body is finished.
    m_frameContext.current = frameRow;
    m_frameContext.pageNumber = index + 1;
    m_frameContext.totalPages = total;
    double headerY = m_margins.top();
    for (const Block& block : m_sections.pageArea(m_report, AreaKind::PageHeader, m_frameContext)) {
        place(block.items, m_margins.left(), headerY, page.items);
        headerY += block.height;
    }
    // The same height as measured at the start, so the footer begins just where the body's room
    // ends.
    double footerY = m_shape.pageSize.height() - m_margins.bottom() - m_footerHeight;
    for (const Block& block : m_sections.pageArea(m_report, AreaKind::PageFooter, m_frameContext)) {
        place(block.items, m_margins.left(), footerY, page.items);
        footerY += block.height;
    }
}

} // namespace Korvane::Reporting::ReportLayout
