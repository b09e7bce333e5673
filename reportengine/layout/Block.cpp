/*
 * Answers questions about blocks by looking at their items, heights and marks, and adds up or
 * makes plain heights. The functions keep no state and change no block they are given.
 */
#include "layout/Block.h"

#include <algorithm>

namespace Korvane::Reporting::ReportLayout {

bool isCaption(const Block& block)
{
    // The first test is needed because all_of also holds for an empty block and for one with lines
    // alone.
    return std::any_of(block.items.begin(), block.items.end(), printsWords) &&
           std::all_of(block.items.begin(), block.items.end(),
                       [](const PageItem& item) { return printsWords(item) || item.kind == PageItem::Line; });
}

bool hasContent(const Block& block)
{
    // A spacer counts as content by its height, though it has no items.
    return block.height > 0 || !block.items.isEmpty();
}

bool isBlank(const Block& block)
{
    // An empty block is not blank in this sense: all_of would accept it, so it is ruled out first.
    return !block.items.isEmpty() && std::all_of(block.items.begin(), block.items.end(), [](const PageItem& item) {
        return item.kind == PageItem::Box || item.kind == PageItem::Line ||
               (item.kind == PageItem::Text && !printsWords(item));
    });
}

bool printsText(const Block& block)
{
    return !block.fromSubreport && !block.hasChart && std::any_of(block.items.begin(), block.items.end(), printsWords);
}

Block spacer(double height)
{
    Block block;
    block.height = height;
    return block;
}

double heightOf(const QVector<Block>& blocks)
{
    double height = 0;
    for (const Block& block : blocks) {
        height += block.height;
    }
    return height;
}

} // namespace Korvane::Reporting::ReportLayout
