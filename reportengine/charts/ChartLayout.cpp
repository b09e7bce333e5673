#include "charts/ChartLayout.h"

#include "charts/ChartBuilder.h"
#include "charts/ChartData.h"
#include "charts/ChartKinds.h"
#include "charts/axes/CategoryLabels.h"
#include "charts/axes/ChartDenseAxis.h"
#include "charts/axes/ChartKey.h"
#include "charts/axes/ValueAxes.h"
#include "charts/geometry/DepthRoom.h"
#include "charts/labels/BarLabels.h"
#include "charts/labels/LegendColumn.h"
#include "charts/labels/PointLabels.h"
#include "charts/labels/SliceLabels.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/SliceBorders.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>

#include <optional>

namespace Korvane::Reporting::ReportPainter {

namespace {

using ChartDenseAxis::categoryAxis;

// The chart laid out at the size, of which grown is the height beyond its box; labels on end take at
// most the share of its box's height, and the height grown. Keyed, the category axis numbers the
// categories, a key under the plot naming them in the labels' font or, given keyPixels, in one that
// many pixels high.
LaidOutChart layOutAt(const ChartData& given, const QSizeF& size, double grown,
                      double onEndShare = CategoryLabels::kOnEndShare, bool keyed = false, int keyPixels = 0)
{
    ChartData numbered;
    if (keyed) {
        numbered = given;
        numbered.categories = ChartKey::numbers(given.categories.size());
    }
    const ChartData& data = keyed ? numbered : given;
    LaidOutChart laidOut{std::make_unique<QGraphicsScene>(), nullptr, {}, {}, 0, {}};
    const CategoryLabels::Crowding crowding = CategoryLabels::crowdingOf(data, size.width());
    laidOut.chart = buildChart(data, size.width(), CategoryLabels::firstLabels(data, crowding)).release();
    if (crowding.spread) {
        ChartDenseAxis::spreadOver(*laidOut.chart, crowding.taken.size());
    }
    laidOut.scene->addItem(laidOut.chart); // the scene owns the chart
    const QRectF rect(QPointF(0, 0), size);
    const std::optional<ChartLabels::LegendColumn> legend =
        ChartKinds::isPie(data.settings.style)
            ? std::nullopt
            : ChartLabels::takeLegend(*laidOut.chart, size.width(), size.height() / 2);
    std::optional<ChartKey::Key> key;
    if (const QBarCategoryAxis* axis = categoryAxis(*laidOut.chart); keyed && axis != nullptr) {
        const QMargins margins = laidOut.chart->margins();
        QFont keyFont = axis->labelsFont();
        if (keyPixels > 0) {
            keyFont.setPixelSize(keyPixels);
        }
        key = ChartKey::of(given.categories, keyFont, size.width() - margins.left() - margins.right());
        ChartKey::reserve(*laidOut.chart, *key);
    }
    const int crowded = CategoryLabels::standCrowdedOnEnd(*laidOut.chart, crowding);
    if (crowded > 0) {
        // Labels on end that take some of the chart's height leave the legend a line under them.
        laidOut.chart->legend()->setAlignment(Qt::AlignBottom);
    }
    ChartDenseAxis::hideWhereDenseAtAnyPlot(*laidOut.chart, size.width());
    const double along = onEndShare * (size.height() - grown) + grown;
    if (crowding.spread) {
        ChartDenseAxis::reserveBeforeLayout(*laidOut.chart, data.categories, along);
    }
    laidOut.chart->setGeometry(rect);
    laidOut.chart->layout()->activate();
    const bool dense = crowding.spread || ChartDenseAxis::reserve(*laidOut.chart, data.categories, along);
    if (!dense) {
        laidOut.onEndNeeds = CategoryLabels::fit(*laidOut.chart, data.categories, crowded, along);
    }
    ValueAxes::fitTitles(*laidOut.chart);
    DepthRoom::narrowBars(*laidOut.chart, data.settings.style);
    if (ValueAxes::fit(*laidOut.chart, data)) {
        laidOut.chart->layout()->activate();
    }
    DepthRoom::fit(*laidOut.chart, data.settings.style);
    CategoryLabels::keepClear(*laidOut.chart, data);
    if (dense) {
        ChartDenseAxis::label(*laidOut.chart, data.categories, along);
    }
    if (legend) {
        ChartLabels::placeTakenLegend(*laidOut.chart, *legend);
    }
    ChartLabels::placeSliceLabels(*laidOut.chart, data.settings.style, data.settings.legend);
    SliceBorders::fit(*laidOut.chart);
    laidOut.pointLabels = ChartLabels::placePointLabels(*laidOut.chart);
    const QRectF depth = ChartDepth::extent(*laidOut.chart, data.settings.style);
    laidOut.barLabels = ChartLabels::placeBarLabels(
        *laidOut.chart, depth.isEmpty() ? 0 : laidOut.chart->plotArea().top() - depth.top());
    if (key) {
        laidOut.key = ChartKey::place(*laidOut.chart, *key);
    }
    laidOut.scene->setSceneRect(rect);
    return laidOut;
}

// Whether the laid-out chart's category labels stand on end.
bool labelsOnEnd(const LaidOutChart& laidOut)
{
    const QBarCategoryAxis* axis = categoryAxis(*laidOut.chart);
    return axis != nullptr && axis->labelsVisible() && axis->labelsAngle() != 0;
}

// How many steps a chart that shortens a label, or whose labels leave the plot less than this share
// of its box's height, grows by into the room below it, at most.
constexpr int kGrowthSteps = 4;
constexpr double kSmallestPlot = 0.5;
constexpr double kSmallestPlotForWholeLabels = 0.2;
// Room along labels on end beyond what their lines measure, in points.
constexpr double kLabelSlack = 0.5;

// A key that names every category whole but leaves the plot less than its fifth of the box's height
// (a wide font's names on many lines) sets the names a pixel smaller at a time, down to three quarters
// of the labels' size: the chart laid out so that the plot keeps its fifth, or none.
std::optional<LaidOutChart> keyInSmallerFont(const ChartData& data, const LaidOutChart& keyed, double boxHeight,
                                             double grown)
{
    const QBarCategoryAxis* axis = categoryAxis(*keyed.chart);
    if (axis == nullptr || keyed.key.isEmpty() || showsShortened(keyed)) {
        return std::nullopt;
    }
    const int labels = axis->labelsFont().pixelSize();
    const QSizeF size = keyed.scene->sceneRect().size();
    for (int pixels = labels - 1; 4 * pixels >= 3 * labels; --pixels) {
        LaidOutChart smaller = layOutAt(data, size, grown, CategoryLabels::kOnEndShare, true, pixels);
        if (!showsShortened(smaller) && smaller.chart->plotArea().height() >= kSmallestPlotForWholeLabels * boxHeight) {
            return smaller;
        }
    }
    return std::nullopt;
}

// The chart laid out in the chart's own font size (layOutChart); takesRoom tells whether the room below
// was looked at (else the chart is the same in any room).
LaidOutChart layOutInFontSize(const ChartData& data, const QSizeF& size, double roomBelow, bool& takesRoom)
{
    LaidOutChart laidOut = layOutAt(data, size, 0);
    const auto cramped = [&size](const LaidOutChart& chart) {
        return showsShortened(chart) || chart.chart->plotArea().height() < kSmallestPlot * size.height();
    };
    takesRoom = cramped(laidOut);
    double grown = 0;
    for (int step = 1; step <= kGrowthSteps && roomBelow >= 1 && cramped(laidOut); ++step) {
        grown = roomBelow * step / kGrowthSteps;
        laidOut = layOutAt(data, QSizeF(size.width(), size.height() + grown), grown);
    }
    // Where the page has no more room, labels on end take as much more of the chart's own height as
    // the longest of them needs to show whole, the plot keeping at least a fifth of it; a new layout
    // may set them across a little less room, and so in fewer lines.
    const QSizeF taken(size.width(), size.height() + grown);
    double taking = CategoryLabels::kOnEndShare;
    for (int tries = 0; tries < 3 && laidOut.onEndNeeds > 0 && showsShortened(laidOut); ++tries) {
        const double share = (laidOut.onEndNeeds + kLabelSlack - grown) / size.height();
        LaidOutChart longer = layOutAt(data, taken, grown, share);
        if (longer.chart->plotArea().height() < kSmallestPlotForWholeLabels * size.height()) {
            break;
        }
        laidOut = std::move(longer);
        taking = share;
    }
    // Other labels take more of it in steps, the plot keeping at least half.
    for (double share = taking + 0.06; share <= kSmallestPlot && showsShortened(laidOut); share += 0.06) {
        LaidOutChart longer = layOutAt(data, taken, grown, share);
        if (longer.chart->plotArea().height() < kSmallestPlot * size.height()) {
            break;
        }
        laidOut = std::move(longer);
    }
    // Category labels that stand on end shortened even so are numbered, and a key under the plot
    // names each whole: the chart takes the page's room below for it as for labels, its plot keeping
    // half of its box's height where the room allows, else at least a fifth.
    if ((laidOut.onEndNeeds > 0 || labelsOnEnd(laidOut)) && showsShortened(laidOut)) {
        takesRoom = true;
        for (int step = 0; step <= kGrowthSteps; ++step) {
            const double more = roomBelow * step / kGrowthSteps;
            LaidOutChart keyed =
                layOutAt(data, QSizeF(size.width(), size.height() + more), more, CategoryLabels::kOnEndShare, true);
            const double plot = keyed.chart->plotArea().height();
            const bool last = step == kGrowthSteps || roomBelow < 1;
            if (!showsShortened(keyed) && (plot >= kSmallestPlot * size.height() ||
                                           (last && plot >= kSmallestPlotForWholeLabels * size.height()))) {
                return keyed;
            }
            if (last) {
                if (std::optional<LaidOutChart> smaller = keyInSmallerFont(data, keyed, size.height(), more)) {
                    return std::move(*smaller);
                }
                break;
            }
        }
    }
    return laidOut;
}

} // namespace

// Whether the laid-out chart shows a text shortened with "…", or cut short by an axis, which ends it
// in "..." (all of it where the axis gives the text less height than its font's line).
bool showsShortened(const LaidOutChart& laidOut)
{
    // The chart's items and theirs, those of a hidden one not looked through: the scene would list and
    // sort every item it holds.
    const QLatin1String dots("...");
    QList<const QGraphicsItem*> shown{laidOut.chart};
    while (!shown.isEmpty()) {
        const QGraphicsItem* item = shown.takeLast();
        if (!item->isVisible()) {
            continue;
        }
        const auto* rich = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        const auto* simple = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
        const QString text = rich != nullptr ? rich->toPlainText() : simple != nullptr ? simple->text() : QString();
        if (text.contains(QChar(0x2026)) || text.endsWith(dots)) {
            return true;
        }
        for (const QGraphicsItem* child : item->childItems()) {
            shown.append(child);
        }
    }
    return false;
}

LaidOutChart layOutChart(const ChartData& data, const QSizeF& size, double roomBelow, bool& takesRoom)
{
    LaidOutChart laidOut = layOutInFontSize(data, size, roomBelow, takesRoom);
    // Category labels standing upright that show whole but leave the plot less than half of the box's
    // height (a wide font's, on three lines each) print with the chart's other texts a point smaller at
    // a time, down to three quarters of their size, until the plot has its half.
    const auto upright = [](const LaidOutChart& chart) {
        return categoryAxis(*chart.chart) != nullptr && !labelsOnEnd(chart) && chart.key.isEmpty() &&
               !showsShortened(chart);
    };
    const auto halfPlot = [&size](const LaidOutChart& chart) {
        return chart.chart->plotArea().height() >= kSmallestPlot * size.height();
    };
    ChartData smaller = data;
    while (upright(laidOut) && !halfPlot(laidOut) &&
           4 * (smaller.settings.fontSize - 1) >= 3 * data.settings.fontSize) {
        smaller.settings.fontSize -= 1;
        bool triedTakesRoom = false;
        LaidOutChart tried = layOutInFontSize(smaller, size, roomBelow, triedTakesRoom);
        takesRoom = takesRoom || triedTakesRoom;
        if (!upright(tried)) {
            break;
        }
        laidOut = std::move(tried);
    }
    return laidOut;
}

LaidOutChart layOutChart(const ChartData& data, const QSizeF& size, double roomBelow)
{
    bool takesRoom = false;
    return layOutChart(data, size, roomBelow, takesRoom);
}

bool shortensLabels(const ChartData& chart, const QSizeF& size, double roomBelow)
{
    return showsShortened(layOutChart(chart, size, roomBelow));
}

} // namespace Korvane::Reporting::ReportPainter
