#include "layout/ReportLayout.h"

#include "charts/ChartsAhead.h"
#include "layout/ChartRoom.h"
#include "layout/PageFiller.h"
#include "layout/RenderedReport.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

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

// Whether the page charts so many rows that it is kept once laid out, and the layout can restart after it. Laid out
// again, a chart is made anew from every row it charts: a chart of years of rows takes many times what a page of
// rows takes, too long for the window to wait on between its events. The small charts of a report with a chart on
// each of its pages are laid out again as their pages are.
bool chartsManyRows(const RenderedPage& page)
{
    qsizetype rows = 0;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Chart && item.chart) {
            rows += item.chart->rowCategories.size();
        }
    }
    return rows >= ChartsAhead::kManyRows;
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

    // Lays out pages until `count` of them are whole or the last is laid out; laying charts out ahead, it
    // stops short where a chart of many rows is not laid out yet, for the page break or for its page.
    bool layOut(int count, ReportLayout::PageFiller::Charts charts)
    {
        waiting = false;
        if (finished || whole >= count) {
            return finished;
        }
        atTheFront();
        while (!finished && whole < count) {
            if (!held) {
                ReportLayout::FilledPage page = filler.nextPage(charts);
                if (filler.waiting()) {
                    waiting = true;
                    return false;
                }
                held = std::move(page);
            }
            const bool chart = chartsManyRows(held->page);
            if (chart && charts == ReportLayout::PageFiller::Charts::LaidOutAhead && !paintable(*held)) {
                waiting = true;
                return false;
            }
            // The first pages, shown first, and those that chart many rows; the others as they are asked for.
            if (kept.size() < kKeptPages || chart) {
                keep(whole, std::move(*held));
            }
            held.reset();
            ++whole;
            finished = filler.ended();
            if (!finished && (whole % kRestartEvery == 0 || chart)) {
                restarts.emplace(whole, filler.restartPoint());
            }
        }
        return finished;
    }

    // Whether the charts of the page laid out last are laid out as its page paints them.
    bool paintable(const ReportLayout::FilledPage& page)
    {
        RenderedPage framed = page.page;
        filler.frame(framed, whole, page.frameRow, 0);
        return ReportLayout::chartsLaidOut(framed, filler.shape().printable.bottom());
    }

    const std::shared_ptr<const Report> report; // the layout reads it to its end
    ReportLayout::PageFiller filler;
    // Where pages begin, by their index: every kRestartEvery-th page, and each that follows a page that charts many
    // rows.
    std::map<int, ReportLayout::PageFiller::Restart> restarts;
    ReportLayout::PageFiller::Restart front; // where the layout stands on ahead while a page is laid out again
    int whole = 0;                           // the pages laid out on ahead
    bool finished = false;
    bool waiting = false; // on a chart laid out ahead
    // The page laid out last while its charts are laid out ahead to paint it: not yet whole.
    std::optional<ReportLayout::FilledPage> held;
    std::deque<std::pair<int, std::shared_ptr<const ReportLayout::FilledPage>>> kept; // the latest first
    std::map<int, std::shared_ptr<const ReportLayout::FilledPage>> charted;           // those that chart many rows
};

PageLayout::PageLayout(std::shared_ptr<const Report> report) : m_state(std::make_unique<State>(std::move(report))) {}

PageLayout::~PageLayout() = default;

bool PageLayout::layOutPages(int count)
{
    return m_state->layOut(count, ReportLayout::PageFiller::Charts::LaidOutWhenAsked);
}

bool PageLayout::layOutPagesAhead(int count)
{
    return m_state->layOut(count, ReportLayout::PageFiller::Charts::LaidOutAhead);
}

bool PageLayout::waitingOnCharts() const
{
    return m_state->waiting;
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
