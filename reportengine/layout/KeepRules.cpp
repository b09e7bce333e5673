/*
 * Flags blocks with keepWithNext so that PageBreaks measures a total with its rows, and a caption
 * with its chart, as one run; no block is moved here.
 */
#include "layout/KeepRules.h"

#include "layout/Block.h"

#include <algorithm>

namespace Korvane::Reporting::ReportLayout::KeepRules {
namespace {

// Keeps the blocks from the last one before first that prints something up to first together.
void keepWithRowAbove(QVector<Block>& blocks, qsizetype from, qsizetype first)
{
    for (qsizetype b = first - 1; b >= from; --b) {
        if (!blocks.at(b).items.isEmpty()) {
            // Empty blocks in between are flagged too, so the chain has no gap: with a row at 3,
            // nothing at 4 and the total at 5, blocks 3 and 4 are flagged.
            for (qsizetype k = b; k < first; ++k) {
                blocks[k].keepWithNext = true;
            }
            return;
        }
    }
}

} // namespace

void keepTotalWithRows(QVector<Block>& blocks, qsizetype from, qsizetype first)
{
    const auto total = std::find_if(blocks.begin() + first, blocks.end(), printsText);
    if (total == blocks.end() || std::none_of(blocks.begin() + from, blocks.begin() + first,
                                              [](const Block& block) { return !block.items.isEmpty(); })) {
        return;
    }
    keepWithRowAbove(blocks, from, total - blocks.begin());
    // Runs to the end of the vector, so the footer's blocks must be the last ones in it when this
    // is called.
    for (auto block = total; block != blocks.end(); ++block) {
        if (printsText(*block)) {
            for (PageItem& item : block->items) {
                item.role = PageItem::Total;
            }
        }
    }
}

void keepCaptionWithChart(QVector<Block>& body, qsizetype b)
{
    if (b + 1 < body.size() && isCaption(body.at(b))) {
        qsizetype next = b + 1;
        while (next + 1 < body.size() && !hasContent(body.at(next))) {
            ++next;
        }
        // Only the caption is flagged; PageBreaks::keptHeight() carries the run over blocks
        // without content down to the chart.
        body[b].keepWithNext = body[b].keepWithNext || body.at(next).hasChart;
    }
}

} // namespace Korvane::Reporting::ReportLayout::KeepRules
