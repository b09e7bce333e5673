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
void place(QVector<PageItem> items, double x, double y, RenderedPage& page)
{
    for (PageItem& item : items) {
        item.rect.translate(x, y);
        page.items.append(std::move(item));
    }
}

} // namespace

PageFiller::PageFiller(const Report& report) : m_report(report), m_sections(report, m_connections)
{
    const ReportTemplate& definition = m_report.definition();
    m_rows = ReportData::fetch(m_report, m_connections);
    m_body = std::make_unique<BlockStream>(m_sections, m_report, m_rows, 0, -1);

    m_rendered = std::make_shared<RenderedReport>();
    m_rendered->sourcePath = m_report.path();
    m_rendered->pageSize = definition.page.sizePoints();
    m_rendered->orientation = definition.page.orientation;
    m_margins = definition.page.margins;
    m_rendered->printable = QRectF(QPointF(0, 0), m_rendered->pageSize).marginsRemoved(m_margins);

    m_frameContext = m_sections.contextFor(m_report, m_rows);
    m_frameContext.current = m_rows.rows.isEmpty() ? -1 : 0;
    m_frameContext.pageNumber = 1;
    m_frameContext.totalPages = 1;
    const double headerHeight = heightOf(m_sections.pageArea(m_report, AreaKind::PageHeader, m_frameContext));
    m_footerHeight = heightOf(m_sections.pageArea(m_report, AreaKind::PageFooter, m_frameContext));
    m_top = m_margins.top() + headerHeight;
    m_bottom = m_rendered->pageSize.height() - m_margins.bottom() - m_footerHeight;
    m_y = m_top;
    m_firstRows << -1;
    m_rendered->pages.append(RenderedPage());
}

PageFiller::~PageFiller() = default;

bool PageFiller::layOutPages(int count)
{
    while (!m_finished && wholePages() < count) {
        if (m_framed >= 0) {
            frameSome();
            continue;
        }
        QVector<Block>& body = m_body->blocks();
        if (m_placed < body.size() && settledThrough(m_placed)) {
            placeBlock(body, m_placed++);
        } else if (m_body->done()) {
            finish();
        } else {
            m_body->next();
            settle();
        }
    }
    return m_finished;
}

std::shared_ptr<const RenderedReport> PageFiller::pages()
{
    if (m_finished) {
        return m_rendered;
    }
    if (!m_shown || m_shown->pages.size() != wholePages()) {
        auto shown = std::make_shared<RenderedReport>(*m_rendered);
        shown->pages.resize(wholePages());
        m_shown = std::move(shown);
    }
    return m_shown;
}

bool PageFiller::settledThrough(qsizetype first) const
{
    if (m_body->done()) {
        return true;
    }
    const QVector<Block>& body = m_body->blocks();
    if (first >= m_settled) {
        return false;
    }
    bool keep = body.at(first).keepWithNext;
    for (qsizetype b = first + 1; keep; ++b) {
        if (b >= m_settled) {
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
    QVector<Block>& body = m_body->blocks();
    qsizetype until = body.size();
    if (!m_body->done()) {
        until = m_settled;
        for (qsizetype b = body.size() - 1; b > m_settled; --b) {
            if (!body.at(b).items.isEmpty()) {
                until = b;
                break;
            }
        }
    }
    for (qsizetype b = m_settled; b < until; ++b) {
        KeepRules::keepCaptionWithChart(body, b);
    }
    m_settled = std::max(m_settled, until);
}

void PageFiller::placeBlock(QVector<Block>& body, qsizetype b)
{
    Block& block = body[b];
    const bool content = hasContent(block);
    const bool blank = isBlank(block);
    // Blank space that does not fit ends the page without starting another.
    // A chart kept with the rows above it (not with its caption) leaves them for a new page
    // where only there its labels show whole.
    const bool keptChart = b > 0 && body.at(b - 1).keepWithNext && block.hasChart && !isCaption(body.at(b - 1));
    const bool overflows =
        !block.items.isEmpty() && (m_y + PageBreaks::keptHeight(body, b, m_bottom - m_top) > m_bottom + kTolerance ||
                                   (m_pageUsed && (b == 0 || !body.at(b - 1).keepWithNext || keptChart) &&
                                    PageBreaks::chartWantsANewPage(body, b, m_bottom - m_y, m_bottom - m_top)));
    if (blank && m_pageUsed && (m_breakPending || block.breakBefore)) {
        return;
    }
    if (blank && overflows) {
        block.items.erase(std::remove_if(block.items.begin(), block.items.end(),
                                         [&](const PageItem& item) {
                                             return m_y + item.rect.normalized().bottom() > m_bottom + kTolerance;
                                         }),
                          block.items.end());
    } else if (m_pageUsed && content && (m_breakPending || block.breakBefore || overflows)) {
        closePage();
        m_rendered->pages.append(RenderedPage());
        m_firstRows.append(-1);
        m_y = m_top;
        if (block.headings) {
            for (const Block& heading : *block.headings) {
                place(heading.items, m_margins.left(), m_y, m_rendered->pages.last());
                m_y += heading.height;
            }
        }
        m_pageUsed = false;
    }
    if (content) {
        m_breakPending = false;
    }
    place(std::move(block.items), m_margins.left(), m_y, m_rendered->pages.last());
    m_y += block.height;
    m_pageUsed = m_pageUsed || content;
    if (m_firstRows.last() < 0) {
        m_firstRows.last() = block.row;
    }
    m_breakPending = m_breakPending || block.breakAfter;
}

void PageFiller::closePage()
{
    const int page = static_cast<int>(m_bodyItems.size());
    m_bodyItems << m_rendered->pages.at(page).items.size();
    m_frameRows << (m_firstRows.at(page) >= 0 ? m_firstRows.at(page) : m_frameContext.current);
    m_frameContext.current = m_frameRows.last();
    placeFrame(page, 0);
}

void PageFiller::finish()
{
    closePage();
    m_body.reset();
    m_framed = 0;
    frameSome();
}

void PageFiller::frameSome()
{
    const int total = static_cast<int>(m_rendered->pages.size());
    const int until = std::min(total, m_framed + kFramedAtATime);
    for (int page = m_framed; page < until; ++page) {
        m_rendered->pages[page].items.resize(m_bodyItems.at(page));
        m_frameContext.current = m_frameRows.at(page);
        placeFrame(page, total);
    }
    m_framed = until;
    if (m_framed == total) {
        m_finished = true;
        m_shown.reset();
    }
}

void PageFiller::placeFrame(int page, int total)
{
    m_frameContext.pageNumber = page + 1;
    m_frameContext.totalPages = total;
    double headerY = m_margins.top();
    for (const Block& block : m_sections.pageArea(m_report, AreaKind::PageHeader, m_frameContext)) {
        place(block.items, m_margins.left(), headerY, m_rendered->pages[page]);
        headerY += block.height;
    }
    double footerY = m_rendered->pageSize.height() - m_margins.bottom() - m_footerHeight;
    for (const Block& block : m_sections.pageArea(m_report, AreaKind::PageFooter, m_frameContext)) {
        place(block.items, m_margins.left(), footerY, m_rendered->pages[page]);
        footerY += block.height;
    }
}

} // namespace Korvane::Reporting::ReportLayout
