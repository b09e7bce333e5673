#pragma once

#include "data/ReportData.h"
#include "layout/Block.h"
#include "layout/SectionBlocks.h"

#include <QMarginsF>
#include <QVector>

#include <memory>

namespace Korvane::Reporting {

class Report;

namespace ReportLayout {

class BlockStream;

// Lays the report's body out on pages, block by block as BlockStream emits them: a block goes on a
// new page when it, and what it is kept with, does not fit, the headings it goes under printed over
// it again there; each page gets its header and footer when it is whole, and again at the end, when
// the number of pages is known.
class PageFiller
{
public:
    // Reads the report's rows; lays out nothing yet.
    explicit PageFiller(const Report& report);
    ~PageFiller();
    PageFiller(const PageFiller&) = delete;
    PageFiller& operator=(const PageFiller&) = delete;

    // Lays out pages until `count` of them are whole or the report has ended; true when it has.
    bool layOutPages(int count);

    bool finished() const { return m_finished; }

    // The whole pages: all of them when the report has ended.
    int wholePages() const { return static_cast<int>(m_rendered->pages.size()) - (m_finished ? 0 : 1); }

    // The whole pages laid out; before the end their headers and footers print the number of pages
    // as not yet known.
    std::shared_ptr<const RenderedReport> pages();

private:
    // The blocks from first on that the page break at first depends on are settled: the block and
    // those it is kept with.
    bool settledThrough(qsizetype first) const;
    // Settles the blocks that no later block changes: those before the last one that prints something
    // (a total may still keep that one with the rows above it), all of them at the end.
    void settle();
    // The body, page by page: a block goes on a new page when it, and what it is kept with, does not
    // fit; the headings of the report and groups it belongs to go over it there again. Boxes to write
    // in fill what is left of a page but never open one.
    void placeBlock(QVector<Block>& body, qsizetype b);
    // The last page is whole: its header and footer, the number of pages not yet known.
    void closePage();
    // The end: every page's header and footer, now that the number of pages is known, a few pages at
    // a time (frameSome), so that a report of thousands of pages ends as it went, a moment at a time.
    void finish();
    void frameSome();
    // The page's header and footer; a total of 0 prints as not yet known.
    void placeFrame(int page, int total);

    const Report& m_report;
    ReportConnections m_connections;
    SectionBlocks m_sections;

    RowSet m_rows;
    std::unique_ptr<BlockStream> m_body;           // the report's blocks, emitted as the pages need them
    qsizetype m_placed = 0;                        // the blocks placed on pages
    qsizetype m_settled = 0;                       // the blocks that no later block changes
    std::shared_ptr<RenderedReport> m_rendered;    // the pages, the last one open until the end
    std::shared_ptr<const RenderedReport> m_shown; // the whole pages, as last asked for
    QMarginsF m_margins;
    double m_top = 0;
    double m_bottom = 0;
    double m_footerHeight = 0;
    double m_y = 0; // where the next block goes on the open page
    bool m_pageUsed = false;
    bool m_breakPending = false;
    bool m_finished = false;
    static constexpr int kFramedAtATime = 100;
    int m_framed = -1;                // at the end, the pages given their headers and footers with the number of pages
    QVector<int> m_firstRows;         // per page, the first row of the report it printed for
    QVector<int> m_frameRows;         // per whole page, the row its header and footer print
    QVector<qsizetype> m_bodyItems;   // per whole page, how many of its items are its body's
    EvaluationContext m_frameContext; // the pages' headers and footers
};

} // namespace ReportLayout
} // namespace Korvane::Reporting
