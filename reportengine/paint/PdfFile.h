#pragma once

class QString;

namespace Korvane::Reporting {

struct RenderedReport;

namespace ReportPainter {

// Writes the report as a PDF file; the file is replaced only when the whole report was written.
// Failures arrive as AppError.
void writePdf(const RenderedReport& report, const QString& path);

} // namespace ReportPainter
} // namespace Korvane::Reporting
