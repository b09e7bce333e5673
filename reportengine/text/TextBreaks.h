#pragma once

#include <QStringList>
#include <QVector>

class QFontMetricsF;

namespace Korvane::Reporting::TextBreaks {

// Where a new line may begin in the text by the line-breaking rules of its script: between words in
// Latin, Greek or Cyrillic, between most ideographs in Chinese and Japanese. Positions (UTF-16 units)
// after 0 and before the text's end, in order.
QVector<int> opportunities(const QString& text);

// The text cut at those places: pieces that each end where a line may break, the blanks before a
// break kept at the end of their piece. An empty text gives no piece.
QStringList pieces(const QString& text);

// The text set in lines no wider than width, as measured by metrics (the fonts Qt falls back on for
// letters the font lacks included): broken where its script allows, and a word longer than a line
// broken inside, after a hyphen or a slash where there is one, otherwise between two letters.
// A line break in the text begins a new line. Blanks at the end of a line are dropped.
QStringList wrap(const QString& text, const QFontMetricsF& metrics, double width);

// The narrowest width, to within a tenth of a point, in which wrap() sets the text in at most the
// number of lines (at least 1).
double narrowestWidth(const QString& text, const QFontMetricsF& metrics, int lines);

} // namespace Korvane::Reporting::TextBreaks
