#pragma once

#include <QVector>

namespace Korvane::Reporting::ReportLayout {

struct Block;

// What a page break must not part: a group's total from its rows, a caption from its chart.
namespace KeepRules {

// A footer that prints a total (texts, no chart) stays on the page of the last row above it
// that has printed since from: a group's total under its group's rows, never alone at the top
// of the next page. A footer that is itself the row (a group with no rows of its own) does not.
// The footer's blocks begin at first; their texts become totals.
void keepTotalWithRows(QVector<Block>& blocks, qsizetype from, qsizetype first);

// A block of texts right over a chart is the chart's caption, kept with it.
void keepCaptionWithChart(QVector<Block>& body, qsizetype b);

} // namespace KeepRules
} // namespace Korvane::Reporting::ReportLayout
