#pragma once

#include "paint/FinishAside.h"
#include "paint/ReportPainter.h"

class QString;

namespace Korvane::Reporting {

struct RenderedReport;

namespace ReportPainter {

// Writes the report as a PDF file; the file is replaced only when the whole report was written.
// `done` is told of each page written and may stop the writing: then no file is left, the one at the
// path stays as it was, and the answer is false. The file is closed aside (closeAside),
// `finishing` told meanwhile, which may stop it the same way. Failures arrive as AppError.
bool writePdf(const Pages& pages, const QString& path, const PagesDone& done = {}, const Finishing& finishing = {});
bool writePdf(const RenderedReport& report, const QString& path, const PagesDone& done = {},
              const Finishing& finishing = {});

} // namespace ReportPainter
} // namespace Korvane::Reporting
