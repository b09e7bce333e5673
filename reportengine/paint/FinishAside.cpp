#include "paint/FinishAside.h"

#include <chrono>
#include <future>

namespace Korvane::Reporting::ReportPainter {
namespace {

// How long the thread waits between its calls of `finishing`: short beside the longest a window may go
// without answering.
constexpr std::chrono::milliseconds kBetweenCalls(5);

} // namespace

bool closeAside(const std::function<void()>& close, const Finishing& finishing)
{
    std::future<void> closed = std::async(std::launch::async, close);
    bool going = true;
    do {
        if (going && finishing && !finishing()) {
            going = false; // the file is closed all the same; the caller drops what it wrote
        }
    } while (closed.wait_for(kBetweenCalls) != std::future_status::ready);
    closed.get();
    return going;
}

} // namespace Korvane::Reporting::ReportPainter
