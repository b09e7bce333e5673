#pragma once

#include <functional>

class QPainter;

namespace Korvane::Reporting::ReportPainter {

// Told every few milliseconds while a document is finished after its last page; false cancels it.
using Finishing = std::function<bool()>;

// Ends the painter on a thread of its own and then runs `after` there (the file it wrote closed), while
// this thread tells `finishing` at once and then every few milliseconds, so that the window goes on answering while a
// document of thousands of pages writes its tail. It returns once both are done, whatever `finishing` answers; the
// answer is false when it asked to cancel. What `after` throws arrives here. The painter and its device
// must not be used meanwhile.
bool finishAside(QPainter& painter, const Finishing& finishing, const std::function<void()>& after = {});

} // namespace Korvane::Reporting::ReportPainter
