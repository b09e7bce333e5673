#pragma once

#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QFont;
class QFontMetricsF;
class QGraphicsSimpleTextItem;
class QTextLayout;

// The texts of a chart's labels: set on lines, and measured as the chart shows them.
namespace Korvane::Reporting::ChartLabels {

// The words of a text packed on lines of at most the width, at most maxLines of them, each line broken
// where the text's script allows (at a blank, after a hyphen, between ideographs); the words that do
// not fit so run on in the last line. `whole` tells whether they fitted, no word wider than the width.
QStringList packedLines(const QString& text, const QFontMetricsF& metrics, double width, int maxLines, bool* whole);

// A name on lines no wider than the width, broken where its script allows, and inside a word that
// is wider than the width by itself; joined by line breaks.
QString wrappedName(const QString& name, const QFontMetricsF& metrics, double width);

// The size a text takes as the chart shows it, the fonts it falls back on for letters the font lacks
// (with their taller lines) included.
QSizeF shownSize(const QString& text, const QFont& font);

// Where the letters of a laid-out text are drawn, in the layout's own coordinates: the outlines of its
// glyphs, those of the fonts it falls back on included. A line's box says less: a font that lends the
// letters its own lacks (Arabic-Indic digits, say) brings its taller line, and the letters stand
// wherever that font puts its baseline in it. Empty for a text of no letters.
QRectF lettersOf(const QTextLayout& layout);

// The same of a simple text item, in its own coordinates, its lines one under another from its top
// left as the item lays them out.
QRectF lettersOf(const QGraphicsSimpleTextItem& item);

} // namespace Korvane::Reporting::ChartLabels
