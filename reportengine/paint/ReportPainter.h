#pragma once

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace Korvane::Reporting {

struct PageItem;
struct RenderedPage;
struct RenderedReport;

// Paints a laid-out report's pages on a printer, a PDF writer or the viewer's page: its texts, lines
// and boxes, and its charts (charts/ChartPainting.h) in the room their pages leave them.
namespace ReportPainter {

// Sets the device's pages to the report's (no margins: the report has its own).
void preparePages(const RenderedReport& report, QPagedPaintDevice& device);

// Told after each page painted how many of how many are; false stops the painting there.
using PagesDone = std::function<bool(int done, int count)>;

// The pages painted: as many as `count`, each asked of `at` (from 0) as it is painted and let go after,
// so that a report of thousands of pages need not hold them all; shape is the report's, its pages aside.
struct Pages
{
    const RenderedReport& shape;
    int count = 0;
    std::function<std::shared_ptr<const RenderedPage>(int page)> at;
};

// The pages of a report that holds them all.
Pages pagesOf(const RenderedReport& report);

// Paints the pages from first to last (from 0) on a device that preparePages set up, each on a
// new page of it. The painter must be active on the device. False where `done` stopped it.
bool paintPages(const Pages& pages, QPainter& painter, QPagedPaintDevice& device, int first = 0, int last = -1,
                const PagesDone& done = {});
bool paintPages(const RenderedReport& report, QPainter& painter, QPagedPaintDevice& device, int first = 0,
                int last = -1, const PagesDone& done = {});

// One page, in points: the painter's transformation maps points to the device. Its charts may take
// the room down to the foot (the printable area's bottom).
void paintPage(const RenderedPage& page, QPainter& painter, double dotsPerPoint, double foot);

} // namespace ReportPainter
} // namespace Korvane::Reporting
