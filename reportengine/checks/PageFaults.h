#pragma once

#include <QStringList>

namespace Korvane::Reporting {

struct RenderedReport;

namespace ReportLayout {

// Whatever does not print cleanly, one line each naming the page (from 1) and the text: a text
// that did not fit its box, two texts or charts whose boxes overlap, anything outside the margins,
// a stored number printed with fewer decimals than it has, a letter printed as an empty box (no
// glyph for it in the text's font or in those the system falls back on); and where a page break
// parts what belongs together: a heading left at the foot of a page that holds more than headings,
// a total alone at the top of a page, a page of nothing but empty boxes.
QStringList faults(const RenderedReport& report);

} // namespace ReportLayout
} // namespace Korvane::Reporting
