#include "charts/ChartPainting.h"

#include "charts/ChartData.h"
#include "charts/ChartLayout.h"
#include "charts/ChartsAhead.h"
#include "charts/look/ChartDepth.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <deque>
#include <vector>

namespace Korvane::Reporting::ReportPainter {

// The layouts of a report's chart at the sizes and rooms lately asked of it, the latest last.
struct ChartLayouts
{
    struct Kept
    {
        QSizeF size;
        double room = 0;
        bool takesRoom = true; // else it is the same in any room
        LaidOutChart chart;
    };
    std::vector<Kept> kept;
    // Those being laid out ahead (ChartsAhead), by the size and room asked.
    struct Ahead
    {
        QSizeF size;
        double room = 0;
        std::shared_ptr<ChartsAhead::Job> job;
    };
    std::vector<Ahead> ahead;
};

namespace {

// As many layouts as a chart keeps: one for the page break's question, one for its page's room.
constexpr std::size_t kKeptLayouts = 2;
// As many charts as keep their layouts. A laid-out chart holds its whole scene (a megabyte and more),
// and a long report has a chart on every page: the charts laid out last keep theirs, the one on the
// page being laid out, painted or shown among them, and an older one lays out again when asked.
constexpr std::size_t kChartsKeeping = 4;

// The charts that keep their layouts, the latest last.
std::deque<std::weak_ptr<const ChartData>>& chartsKeeping()
{
    static std::deque<std::weak_ptr<const ChartData>> charts;
    return charts;
}

// The chart keeps its layouts, and the one laid out longest ago lets its go.
void keepLayoutsOf(const std::shared_ptr<const ChartData>& data)
{
    std::deque<std::weak_ptr<const ChartData>>& charts = chartsKeeping();
    if (!charts.empty() && charts.back().lock() == data) {
        return;
    }
    charts.erase(std::remove_if(charts.begin(), charts.end(),
                                [&](const std::weak_ptr<const ChartData>& kept) {
                                    const std::shared_ptr<const ChartData> chart = kept.lock();
                                    return chart == nullptr || chart == data;
                                }),
                 charts.end());
    charts.push_back(data);
    while (charts.size() > kChartsKeeping) {
        if (const std::shared_ptr<const ChartData> oldest = charts.front().lock()) {
            oldest->laidOut.reset();
        }
        charts.pop_front();
    }
}

const ChartLayouts::Kept* keptLayout(const ChartLayouts& layouts, const QSizeF& size, double room)
{
    const auto found = std::find_if(layouts.kept.begin(), layouts.kept.end(), [&](const ChartLayouts::Kept& k) {
        return k.size == size && (k.room == room || !k.takesRoom);
    });
    return found == layouts.kept.end() ? nullptr : &*found;
}

std::vector<ChartLayouts::Ahead>::iterator aheadLayout(ChartLayouts& layouts, const QSizeF& size, double room)
{
    return std::find_if(layouts.ahead.begin(), layouts.ahead.end(),
                        [&](const ChartLayouts::Ahead& a) { return a.size == size && a.room == room; });
}

const LaidOutChart& keep(ChartLayouts& layouts, const QSizeF& size, double room, bool takesRoom, LaidOutChart laidOut)
{
    if (layouts.kept.size() >= kKeptLayouts) {
        layouts.kept.erase(layouts.kept.begin());
    }
    layouts.kept.push_back({size, room, takesRoom, std::move(laidOut)});
    return layouts.kept.back().chart;
}

// The layout laid out ahead kept with those laid out here, laid out now where it was not yet whole.
const LaidOutChart& keepAhead(ChartLayouts& layouts, std::vector<ChartLayouts::Ahead>::iterator ahead)
{
    const ChartLayouts::Ahead taking = *ahead;
    layouts.ahead.erase(ahead);
    ChartsAhead::Taken taken = ChartsAhead::take(*taking.job);
    return keep(layouts, taking.size, taking.room, taken.takesRoom, std::move(taken.chart));
}

// The report's chart keeps its layouts, those laid out ahead and whole among them.
ChartLayouts& keptLayouts(const std::shared_ptr<const ChartData>& chart)
{
    keepLayoutsOf(chart);
    if (chart->laidOut == nullptr) {
        chart->laidOut = std::make_shared<ChartLayouts>();
    }
    ChartLayouts& layouts = *chart->laidOut;
    for (auto ahead = layouts.ahead.begin(); ahead != layouts.ahead.end();) {
        if (ChartsAhead::finished(*ahead->job)) {
            keepAhead(layouts, ahead);
            ahead = layouts.ahead.begin();
        } else {
            ++ahead;
        }
    }
    return layouts;
}

const LaidOutChart& laidOutOnce(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double room)
{
    ChartLayouts& layouts = keptLayouts(chart);
    if (const ChartLayouts::Kept* kept = keptLayout(layouts, size, room)) {
        return kept->chart;
    }
    if (const auto ahead = aheadLayout(layouts, size, room); ahead != layouts.ahead.end()) {
        return keepAhead(layouts, ahead);
    }
    bool takesRoom = true;
    LaidOutChart laidOut = layOutChart(*chart, size, room, takesRoom);
    return keep(layouts, size, room, takesRoom, std::move(laidOut));
}

void paintLaidOut(const LaidOutChart& laidOut, int style, QPainter& painter, const QRectF& rect)
{
    const QRectF taken(rect.topLeft(), laidOut.scene->sceneRect().size());
    // The bars' value labels stand before the depth: they are painted after it, not with the scene.
    for (QGraphicsSimpleTextItem* label : laidOut.barLabels) {
        label->hide();
    }
    painter.save();
    laidOut.scene->render(&painter, taken, laidOut.scene->sceneRect());
    painter.translate(rect.topLeft());
    ChartDepth::paint(*laidOut.chart, style, painter);
    const QStyleOptionGraphicsItem option;
    for (QGraphicsSimpleTextItem* label : laidOut.barLabels) {
        painter.save();
        painter.setTransform(label->sceneTransform(), true);
        label->paint(&painter, &option, nullptr);
        painter.restore();
    }
    painter.restore();
}

} // namespace

bool laidOutAhead(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double roomBelow)
{
    if (!ChartsAhead::chartsManyRows(*chart)) {
        return true;
    }
    ChartLayouts& layouts = keptLayouts(chart);
    if (keptLayout(layouts, size, roomBelow) != nullptr) {
        return true;
    }
    if (aheadLayout(layouts, size, roomBelow) == layouts.ahead.end()) {
        layouts.ahead.push_back({size, roomBelow, ChartsAhead::start(chart, size, roomBelow)});
    }
    return false;
}

bool shortensLabels(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double roomBelow)
{
    return showsShortened(laidOutOnce(chart, size, roomBelow));
}

void paintChart(const ChartData& data, QPainter& painter, const QRectF& rect, double room)
{
    paintLaidOut(layOutChart(data, rect.size(), room), data.settings.style, painter, rect);
}

void paintChart(const std::shared_ptr<const ChartData>& data, QPainter& painter, const QRectF& rect, double room)
{
    paintLaidOut(laidOutOnce(data, rect.size(), room), data->settings.style, painter, rect);
}

} // namespace Korvane::Reporting::ReportPainter
