#pragma once

#include <QStringList>

#include <memory>

namespace Korvane::Reporting {

class Report;
struct RenderedReport;

namespace ReportLayout {

// Reads the report's rows (and its subreports') and lays them out in pages: the page header at
// the top of every page, then the report header, the groups' headers, the details and the groups'
// footers as the rows go, the report footer, and the page footer at the foot of every page.
std::shared_ptr<const RenderedReport> layOut(const Report& report);

// Whatever does not print cleanly, one line each naming the page (from 1) and the text: a text
// that did not fit its box, two texts or charts whose boxes overlap, anything outside the margins,
// a stored number printed with fewer decimals than it has, a letter printed as an empty box (no
// glyph for it in the text's font or in those the system falls back on).
QStringList faults(const RenderedReport& report);

} // namespace ReportLayout
} // namespace Korvane::Reporting
