#include "charts/ChartPainting.h"

#include "charts/ChartData.h"
#include "charts/ChartLayout.h"
#include "charts/look/ChartDepth.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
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
};

namespace {

// As many layouts as a chart keeps: one for the page break's question, one for its page's room.
constexpr std::size_t kKeptLayouts = 2;

const LaidOutChart& laidOutOnce(const ChartData& data, const QSizeF& size, double room)
{
    if (data.laidOut == nullptr) {
        data.laidOut = std::make_shared<ChartLayouts>();
    }
    std::vector<ChartLayouts::Kept>& kept = data.laidOut->kept;
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const ChartLayouts::Kept& k) {
        return k.size == size && (k.room == room || !k.takesRoom);
    });
    if (found != kept.end()) {
        return found->chart;
    }
    if (kept.size() >= kKeptLayouts) {
        kept.erase(kept.begin());
    }
    bool takesRoom = true;
    LaidOutChart laidOut = layOutChart(data, size, room, takesRoom);
    kept.push_back({size, room, takesRoom, std::move(laidOut)});
    return kept.back().chart;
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

bool shortensLabels(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double roomBelow)
{
    return showsShortened(laidOutOnce(*chart, size, roomBelow));
}

void paintChart(const ChartData& data, QPainter& painter, const QRectF& rect, double room)
{
    paintLaidOut(layOutChart(data, rect.size(), room), data.settings.style, painter, rect);
}

void paintChart(const std::shared_ptr<const ChartData>& data, QPainter& painter, const QRectF& rect, double room)
{
    paintLaidOut(laidOutOnce(*data, rect.size(), room), data->settings.style, painter, rect);
}

} // namespace Korvane::Reporting::ReportPainter
