#pragma once

#include <memory>

namespace Korvane::Reporting {

class Report;
struct RenderedReport;

namespace ReportLayout {

// Reads the report's rows (and its subreports') and lays them out in pages: the page header at
// the top of every page, then the report header, the groups' headers, the details and the groups'
// footers as the rows go, the report footer, and the page footer at the foot of every page.
std::shared_ptr<const RenderedReport> layOut(const Report& report);

} // namespace ReportLayout
} // namespace Korvane::Reporting
