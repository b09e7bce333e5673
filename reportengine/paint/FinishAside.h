#pragma once

#include <functional>

class QPainter;

namespace Korvane::Reporting::ReportPainter {

// Told every few milliseconds while a document is finished after its last page; false cancels it.
using Finishing = std::function<bool()>;

// Ends the painter, then runs `after` (the file it wrote flushed and closed, which the disk may hold up) on a
// thread of its own, while this thread tells `finishing` at once and then every few milliseconds, so that the window
// goes on answering while the file of thousands of pages is written out. It returns once `after` is done, whatever
// `finishing` answers; the answer is false when it asked to cancel. What `after` throws arrives here. The file
// must not be used meanwhile.
bool finishAside(QPainter& painter, const Finishing& finishing, const std::function<void()>& after = {});

} // namespace Korvane::Reporting::ReportPainter
