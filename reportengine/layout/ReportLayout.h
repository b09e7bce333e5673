#pragma once

#include <QStringList>

#include <memory>

namespace Korvane::Reporting {

class Report;
struct RenderedPage;
struct RenderedReport;

namespace ReportLayout {

// Reads the report's rows (and its subreports') and lays them out in pages: the page header at
// the top of every page, then the report header, the groups' headers, the details and the groups'
// footers as the rows go, the report footer, and the page footer at the foot of every page.
std::shared_ptr<const RenderedReport> layOut(const Report& report);

} // namespace ReportLayout

// A report laid out a page at a time, its memory bounded whatever its number of pages: the first page
// shows at once, the rest is laid out on ahead (to count the pages) while it is read, and only the pages
// asked for lately are kept. Every few pages the layout keeps a restart point, where it stood as a page
// began, and a page let go is laid out again from the one before it when it is asked for again. A page
// whose charts chart many rows (a chart of years) is kept once laid out, with a restart point after it,
// so that neither it nor the pages after it wait on its chart being made again. Until
// the last page is laid out, the pages' headers and footers print the number of pages as "…".
class PageLayout
{
public:
    // Reads the report's rows (it fails as Report::render() does) and keeps the report to the end.
    explicit PageLayout(std::shared_ptr<const Report> report);
    ~PageLayout();
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    // Lays out pages until `count` of them are whole or the last is laid out; true at the end.
    bool layOutPages(int count);
    // The same, the window answering meanwhile: a chart of many rows is laid out in a turn of the event
    // loop of its own (ChartsAhead), and where the layout needs one that is not yet whole it stops short,
    // waiting on charts, to go on once ChartsAhead::notifier() tells a chart is whole.
    bool layOutPagesAhead(int count);
    bool waitingOnCharts() const;
    // Lays out the rest.
    void finish();
    bool finished() const;
    // The pages laid out whole: all of them at the end.
    int wholePages() const;

    // A whole page (from 0), with its header and footer; nullptr past the whole pages.
    std::shared_ptr<const RenderedPage> page(int index);
    // The report's page size, margins and orientation, and the template it was printed from; no pages.
    const RenderedReport& shape() const;

    // The whole pages at once, every one of them held: for the tests and tools that read a report whole.
    // At the end, the report as Report::render() lays it out.
    std::shared_ptr<const RenderedReport> pages();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Korvane::Reporting
