#include "layout/ReportLayout.h"

#include "layout/PageFiller.h"

#include <limits>

namespace Korvane::Reporting {
namespace ReportLayout {

std::shared_ptr<const RenderedReport> layOut(const Report& report)
{
    PageFiller layout(report);
    layout.layOutPages(std::numeric_limits<int>::max());
    return layout.pages();
}

} // namespace ReportLayout

struct PageLayout::State
{
    explicit State(std::shared_ptr<const Report> printed) : report(std::move(printed)), layout(*report) {}

    const std::shared_ptr<const Report> report; // the layout reads it to its end
    ReportLayout::PageFiller layout;
};

PageLayout::PageLayout(std::shared_ptr<const Report> report) : m_state(std::make_unique<State>(std::move(report))) {}

PageLayout::~PageLayout() = default;

bool PageLayout::layOutPages(int count)
{
    return m_state->layout.layOutPages(count);
}

void PageLayout::finish()
{
    m_state->layout.layOutPages(std::numeric_limits<int>::max());
}

bool PageLayout::finished() const
{
    return m_state->layout.finished();
}

int PageLayout::wholePages() const
{
    return m_state->layout.wholePages();
}

std::shared_ptr<const RenderedReport> PageLayout::pages() const
{
    return m_state->layout.pages();
}

} // namespace Korvane::Reporting
