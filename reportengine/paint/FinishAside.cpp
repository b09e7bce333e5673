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
    // One thread at a time uses the painter: this one leaves it alone until the other is done.
    std::future<void> finished = std::async(std::launch::async, [&painter, &after] {
        painter.end();
        if (after) {
            after();
        }
    });
    bool going = true;
    do {
        if (going && finishing && !finishing()) {
            going = false; // the tail is written all the same; the caller drops what it wrote
        }
    } while (finished.wait_for(kBetweenCalls) != std::future_status::ready);
    finished.get();
    return going;
}

} // namespace Korvane::Reporting::ReportPainter
