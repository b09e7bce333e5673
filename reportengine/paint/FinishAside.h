#pragma once

#include <functional>

namespace Korvane::Reporting::ReportPainter {

// Told every few milliseconds while a document is finished after its last page; false cancels it.
using Finishing = std::function<bool()>;

// Runs `close` (a file written flushed and closed, which the disk may hold up) on a thread of its own, while
// this thread tells `finishing` at once and then every few milliseconds, so that the window goes on answering
// while a file of thousands of pages is written out. It returns once `close` is done, whatever `finishing`
// answers; the answer is false when it asked to cancel. What `close` throws arrives here. The file must not be
// used meanwhile.
bool closeAside(const std::function<void()>& close, const Finishing& finishing);

} // namespace Korvane::Reporting::ReportPainter
