#pragma once

#include <QStringList>

#include <memory>

namespace Korvane::Reporting {

class Report;
struct RenderedReport;

namespace ReportLayout {

// Reads the report's rows (and its subreports') and lays them out in pages: the page header at
// the top of every page, then the report header, the groups' headers, the details and the groups'
// footers as the rows go, the report footer, and the page footer at the foot of every page.
std::shared_ptr<const RenderedReport> layOut(const Report& report);

} // namespace ReportLayout

// A report laid out a few pages at a time, so that its first page shows at once and the rest is laid
// out while it is read (or as its pages are turned to). The pages come as the whole report lays them
// out; until the last is laid out, their headers and footers print the number of pages as "…".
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
    // Lays out the rest.
    void finish();
    bool finished() const;
    // The pages laid out whole: all of them at the end.
    int wholePages() const;
    // The whole pages; at the end, the report as Report::render() lays it out.
    std::shared_ptr<const RenderedReport> pages() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Korvane::Reporting
