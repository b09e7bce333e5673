#include "layout/ReportLayout.h"

#include "layout/PageFiller.h"
#include "layout/RenderedReport.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <map>

namespace Korvane::Reporting {
namespace ReportLayout {

std::shared_ptr<const RenderedReport> layOut(const Report& report)
{
    PageFiller filler(report);
    std::vector<FilledPage> filled;
    while (!filler.ended()) {
        filled.push_back(filler.nextPage());
    }
    auto rendered = std::make_shared<RenderedReport>(filler.shape());
    const int total = static_cast<int>(filled.size());
    for (int page = 0; page < total; ++page) {
        filler.frame(filled[page].page, page, filled[page].frameRow, total);
        rendered->pages.append(std::move(filled[page].page));
    }
    return rendered;
}

} // namespace ReportLayout

namespace {

// A restart point every so many pages: a page let go is laid out again from at most as many pages
// before it.
constexpr int kRestartEvery = 4;
// As many pages as are kept as laid out: those on the screen, those about them and the first.
constexpr std::size_t kKeptPages = 16;

// The rows charted on one page from which the page is kept once laid out, and the layout can restart after it. Laid
// out again, a chart is made anew from every row it charts: a chart of years of rows takes many times what a page of
// rows takes, too long for the window to wait on between its events. The small charts of a report with a chart on
// each of its pages are laid out again as their pages are.
constexpr qsizetype kRowsOfAKeptChart = 1000;

bool chartsManyRows(const RenderedPage& page)
{
    qsizetype rows = 0;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Chart && item.chart) {
            rows += item.chart->rowCategories.size();
        }
    }
    return rows >= kRowsOfAKeptChart;
}

} // namespace

struct PageLayout::State
{
    explicit State(std::shared_ptr<const Report> printed) : report(std::move(printed)), filler(*report)
    {
        restarts.emplace(0, filler.restartPoint());
    }

    // Keeps the page: one that charts many rows for good, any other letting go of the one asked for longest ago where
    // too many are kept.
    void keep(int index, ReportLayout::FilledPage&& page)
    {
        auto filled = std::make_shared<const ReportLayout::FilledPage>(std::move(page));
        if (chartsManyRows(filled->page)) {
            charted[index] = std::move(filled);
            return;
        }
        kept.push_front({index, std::move(filled)});
        if (kept.size() > kKeptPages) {
            kept.pop_back();
        }
    }

    std::shared_ptr<const ReportLayout::FilledPage> keptPage(int index)
    {
        if (const auto chart = charted.find(index); chart != charted.end()) {
            return chart->second;
        }
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == index; });
        if (found == kept.end()) {
            return nullptr;
        }
        auto page = found->second;
        kept.erase(found);
        kept.push_front({index, page});
        return page;
    }

    // The layout goes on from the last page laid out, where it was taken elsewhere.
    void atTheFront()
    {
        if (front) {
            filler.restartFrom(front);
            front.reset();
        }
    }

    // Lays the page out again from the restart point before it, or on from where the layout stands
    // when that is nearer.
    void layOutAgain(int index)
    {
        const auto restart = std::prev(restarts.upper_bound(index));
        const int at = filler.nextPageIndex();
        if (!front) {
            front = filler.restartPoint();
        } else if (at <= index && at >= restart->first) {
            return;
        }
        filler.restartFrom(restart->second);
    }

    const std::shared_ptr<const Report> report; // the layout reads it to its end
    ReportLayout::PageFiller filler;
    // Where pages begin, by their index: every kRestartEvery-th page, and each that follows a page that charts many
    // rows.
    std::map<int, ReportLayout::PageFiller::Restart> restarts;
    ReportLayout::PageFiller::Restart front; // where the layout stands on ahead while a page is laid out again
    int whole = 0;                           // the pages laid out on ahead
    bool finished = false;
    std::deque<std::pair<int, std::shared_ptr<const ReportLayout::FilledPage>>> kept; // the latest first
    std::map<int, std::shared_ptr<const ReportLayout::FilledPage>> charted;           // those that chart many rows
};

PageLayout::PageLayout(std::shared_ptr<const Report> report) : m_state(std::make_unique<State>(std::move(report))) {}

PageLayout::~PageLayout() = default;

bool PageLayout::layOutPages(int count)
{
    State& s = *m_state;
    if (s.finished || s.whole >= count) {
        return s.finished;
    }
    s.atTheFront();
    while (!s.finished && s.whole < count) {
        ReportLayout::FilledPage page = s.filler.nextPage();
        const bool chart = chartsManyRows(page.page);
        // The first pages, shown first, and those that chart many rows; the others as they are asked for.
        if (s.kept.size() < kKeptPages || chart) {
            s.keep(s.whole, std::move(page));
        }
        ++s.whole;
        s.finished = s.filler.ended();
        if (!s.finished && (s.whole % kRestartEvery == 0 || chart)) {
            s.restarts.emplace(s.whole, s.filler.restartPoint());
        }
    }
    return s.finished;
}

void PageLayout::finish()
{
    layOutPages(std::numeric_limits<int>::max());
}

bool PageLayout::finished() const
{
    return m_state->finished;
}

int PageLayout::wholePages() const
{
    return m_state->whole;
}

std::shared_ptr<const RenderedPage> PageLayout::page(int index)
{
    State& s = *m_state;
    if (index < 0 || index >= s.whole) {
        return nullptr;
    }
    std::shared_ptr<const ReportLayout::FilledPage> filled = s.keptPage(index);
    if (!filled) {
        s.layOutAgain(index);
        for (int next = s.filler.nextPageIndex(); next <= index; ++next) {
            s.keep(next, s.filler.nextPage());
        }
        filled = s.keptPage(index);
    }
    auto framed = std::make_shared<RenderedPage>(filled->page);
    s.filler.frame(*framed, index, filled->frameRow, s.finished ? s.whole : 0);
    return framed;
}

const RenderedReport& PageLayout::shape() const
{
    return m_state->filler.shape();
}

std::shared_ptr<const RenderedReport> PageLayout::pages()
{
    auto rendered = std::make_shared<RenderedReport>(shape());
    for (int index = 0; index < wholePages(); ++index) {
        rendered->pages.append(*page(index));
    }
    return rendered;
}

} // namespace Korvane::Reporting
