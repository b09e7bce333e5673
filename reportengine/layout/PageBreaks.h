#pragma once

#include <QVector>

namespace Korvane::Reporting::ReportLayout {

struct Block;

// Where the body's blocks need a new page.
namespace PageBreaks {

// The height of the block and of the blocks it is kept with: headings with the first block
// after them, a caption with its chart, a group's last row with its total. Where that run is
// longer than a page, the block with the next block that prints something, or the block alone.
double keptHeight(const QVector<Block>& body, qsizetype first, double pageHeight);

// Whether a chart of the block, or of the blocks kept with it, shortens a label in the room its
// page has left below it, where it would not on a new page: such a run starts the next page.
bool chartWantsANewPage(const QVector<Block>& body, qsizetype first, double roomLeft, double pageHeight);

// Whether every layout chartWantsANewPage() asks of is at hand; where one of a chart of many rows is
// not, it is laid out ahead (ReportPainter::laidOutAhead).
bool chartsLaidOut(const QVector<Block>& body, qsizetype first, double roomLeft, double pageHeight);

} // namespace PageBreaks
} // namespace Korvane::Reporting::ReportLayout
