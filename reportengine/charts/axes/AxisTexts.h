#pragma once

#include <QStringList>

#include <functional>

class QChart;
class QFont;
class QFontMetricsF;

// The texts of a chart's axes, its labels and titles, which the axes take as rich text: wrapped on
// lines where the axis would cut them short.
namespace Korvane::Reporting::AxisTexts {

// Lines joined by the axis' line breaks (its labels and titles are rich text).
QString axisText(QStringList lines);

// The words of a text on lines of at most the width, as the axis shows them, in at most maxLines
// lines; empty when a word is wider or the lines too many.
QString wrapped(const QString& text, const QFontMetricsF& metrics, double width, int maxLines);

// Whether the chart shows one of the texts cut short: a text of its scene that ends in the axes'
// ellipsis after the start of one of them.
bool showsCut(const QChart& chart, const QStringList& texts);

// Sets the texts wrapped onto lines of the width, or narrower ones where the chart still cuts them,
// in at most maxLines lines. Whether they fit so; if not, they are set back as they were.
bool fitWrapped(QChart& chart, const QStringList& texts, const QFont& font, double width, int maxLines,
                const std::function<void(const QStringList&)>& set);

} // namespace Korvane::Reporting::AxisTexts
