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

// A page's body as the layout left it, without its header and footer, which are placed when the
// number of pages is known (frame()).
struct FilledPage
{
    RenderedPage page;
    int frameRow = -1; // the row its header and footer print
};

// Lays the report's body out on pages, block by block as BlockStream emits them, a page at a time: a
// block goes on a new page when it, and what it is kept with, does not fit, the headings it goes under
// printed over it again there. Where a page begins the filler can be asked for a restart point, and
// restarted from it later to lay the same pages out again, so that a page need not be kept.
class PageFiller
{
public:
    // Where the layout stands: between pages, a restart point.
    struct Position;
    using Restart = std::shared_ptr<const Position>;

    // Reads the report's rows; lays out nothing yet.
    explicit PageFiller(const Report& report);
    ~PageFiller();
    PageFiller(const PageFiller&) = delete;
    PageFiller& operator=(const PageFiller&) = delete;

    // How the charts a page break asks of are laid out: when asked, or ahead in a turn of the event loop
    // of their own (ReportPainter::laidOutAhead), the page waiting for them.
    enum class Charts
    {
        LaidOutWhenAsked,
        LaidOutAhead,
    };

    // Lays out the next page (ended() tells when it was the last). Laying charts out ahead, it stops
    // short where a chart of many rows is not laid out yet: waiting() tells, and the call goes on from
    // there once ChartsAhead::notifier() tells a chart is whole.
    FilledPage nextPage(Charts charts = Charts::LaidOutWhenAsked);
    bool waiting() const { return m_waiting; }
    bool ended() const;
    // The page nextPage() lays out next, from 0.
    int nextPageIndex() const;

    // Where the layout stands now; restartFrom() takes it there again.
    Restart restartPoint() const;
    void restartFrom(const Restart& restart);

    // Places the page's header and footer on it, for the page (from 0) of `total` (0 while not known).
    void frame(RenderedPage& page, int index, int frameRow, int total);

    // The report's pages with none of them yet: their size, margins and orientation.
    const RenderedReport& shape() const { return m_shape; }

private:
    // The blocks from first on that the page break at first depends on are settled: the block and
    // those it is kept with.
    bool settledThrough(qsizetype first) const;
    // Settles the blocks that no later block changes: those before the last one that prints something
    // (a total may still keep that one with the rows above it), all of them at the end.
    void settle();
    // The body, page by page: a block goes on a new page when it, and what it is kept with, does not
    // fit; the headings of the report and groups it belongs to go over it there again. Boxes to write
    // in fill what is left of a page but never open one. False where the block opens a new page
    // instead: the page before is whole, and the block is placed on the new one by the next call.
    bool placeBlock(QVector<Block>& body, qsizetype b);
    // Whether the block, with what it is kept with, does not fit on what is left of the page.
    bool tooHigh(const QVector<Block>& body, qsizetype b) const;
    // Whether the block's page break asks its charts (PageBreaks::chartWantsANewPage): where it fits on a page
    // already used, after a block it is not kept with, or as a chart kept with the rows above it.
    bool breakAsksCharts(const QVector<Block>& body, qsizetype b) const;
    // Whether the charts the block's page break asks of are laid out; else they are laid out ahead.
    bool chartsAtHand(const QVector<Block>& body, qsizetype b) const;
    // The open page is whole.
    FilledPage closePage();
    // A new page, with the headings of the block it opens with.
    void openPage(const Block& first);
    // Lets go of the blocks placed before the last one, which no later block looks back at.
    void dropPlaced();

    const Report& m_report;
    ReportConnections m_connections;
    SectionBlocks m_sections;

    RowSet m_rows;
    RenderedReport m_shape;
    QMarginsF m_margins;
    double m_top = 0;
    double m_bottom = 0;
    double m_footerHeight = 0;
    EvaluationContext m_frameContext; // the pages' headers and footers
    std::unique_ptr<Position> m_at;
    bool m_waiting = false;
};

} // namespace ReportLayout
} // namespace Korvane::Reporting
