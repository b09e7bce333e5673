#include "paint/FinishAside.h"

#include <QPainter>

#include <chrono>
#include <future>

namespace Korvane::Reporting::ReportPainter {
namespace {

// How long the thread waits between its calls of `finishing`: short beside the longest a window may go
// without answering.
constexpr std::chrono::milliseconds kBetweenCalls(5);

} // namespace

bool finishAside(QPainter& painter, const Finishing& finishing, const std::function<void()>& after)
{
    // The painter ends here: its tail embeds the fonts, which the window's own drawing uses too.
    painter.end();
    if (!after) {
        return !finishing || finishing();
    }
    std::future<void> finished = std::async(std::launch::async, after);
    bool going = true;
    do {
        if (going && finishing && !finishing()) {
            going = false; // the file is closed all the same; the caller drops what it wrote
        }
    } while (finished.wait_for(kBetweenCalls) != std::future_status::ready);
    finished.get();
    return going;
}

} // namespace Korvane::Reporting::ReportPainter
