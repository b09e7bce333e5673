#pragma once

#include "layout/RenderedReport.h"

#include <QVector>

#include <memory>

namespace Korvane::Reporting::ReportLayout {

struct Block;
// The headings a block goes under, printed again over it where it opens a page.
using Headings = std::shared_ptr<const QVector<Block>>;

// A run of the report that is kept together: a section as it printed, or a part of it.
struct Block
{
    double height = 0;
    QVector<PageItem> items; // placed from the block's top left corner
    bool breakBefore = false;
    bool breakAfter = false;
    bool keepWithNext = false; // a group's header, or a caption over a chart
    bool repeats = false;      // a header section that is printed again on every page of its group
    bool hasChart = false;
    bool fromSubreport = false; // printed by a subreport of the section that holds it
    int row = -1;               // the row of the report (not of a subreport) the block printed for
    Headings headings;          // the headers of the groups it belongs to, printed again over it on a new page
};

// Texts that print something, with lines or not, and nothing else: over a chart, its caption.
bool isCaption(const Block& block);
bool hasContent(const Block& block);
// Boxes and lines to write in, and nothing printed in them.
bool isBlank(const Block& block);
// A section of the report's own (not a subreport's) that prints a text and no chart.
bool printsText(const Block& block);

// Blank room of the height.
Block spacer(double height);
double heightOf(const QVector<Block>& blocks);

} // namespace Korvane::Reporting::ReportLayout
