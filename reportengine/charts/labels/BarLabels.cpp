/*
 * Places a text item for the value of each bar in the series that show labels, and tells
 * beforehand how much height such labels need above a bar. Both public functions go through
 * barLabelFor, so the reach measured and the places used follow one set of rules. It works on
 * plain rectangles, and placeBarLabels then turns its answer into item position, rotation and
 * colour.
 */
#include "charts/labels/BarLabels.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/labels/ValueTexts.h"
#include "charts/look/ChartBars.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>

#include <algorithm>

namespace Korvane::Reporting::ChartLabels {
namespace {

// A bar's label, upright or on end, beside the bar: where its box stands and whether it stands on end.
struct BarLabel
{
    QRectF box;
    bool onEnd = false;
    // Decides the colour: the set's own label colour on the bar, black off it.
    bool inside = false;
};

BarLabel barLabelFor(const QRectF& front, const QSizeF& size, double depth)
{
    // The 2 leaves one unit free on each side.
    if (size.width() + 2 <= front.width() && size.height() + 2 <= front.height()) {
        return {QRectF(QPointF(front.center().x() - size.width() / 2, front.top() + 1), size), false, true};
    }
    const double above = front.top() - depth - 1;
    // Front and depth together span the front's width plus the depth, so their middle lies half
    // the depth further right.
    const double middle = front.center().x() + depth / 2;
    if (size.width() <= front.width() + depth) {
        return {QRectF(QPointF(middle - size.width() / 2, above - size.height()), size), false, false};
    }
    // A 30 by 12 label over a front 20 wide with depth 5 exceeds 25, so its box becomes 12 wide
    // and 30 high.
    return {QRectF(QPointF(middle - size.height() / 2, above - size.width()), size.transposed()), true, false};
}

} // namespace

QList<QGraphicsSimpleTextItem*> placeBarLabels(QChart& chart, double depth)
{
    QList<QGraphicsSimpleTextItem*> labels;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* bars = qobject_cast<QAbstractBarSeries*>(abstract);
        if (bars == nullptr || !bars->isLabelsVisible()) {
            continue;
        }
        // This also makes a second call pass over the series, so its labels are not made twice.
        bars->setLabelsVisible(false);
        const QList<QBarSet*> sets = bars->barSets();
        for (qsizetype s = 0; s < sets.size(); ++s) {
            QBarSet* set = sets.at(s);
            const QVector<double> values = ChartBars::values(*set);
            for (qsizetype category = 0; category < values.size(); ++category) {
                const double value = values.at(category);
                const QRectF front = ChartGeometry::barFront(chart, *bars, s, category, value);
                // The chart as parent owns the item; the returned list only points to it.
                auto* label = new QGraphicsSimpleTextItem(valueText(*set, category, value), &chart);
                label->setFont(set->labelFont());
                // The font must be set by now, as the bounding rectangle depends on it.
                const BarLabel place = barLabelFor(front, label->boundingRect().size(), depth);
                label->setBrush(place.inside ? set->labelColor() : QColor(Qt::black));
                if (place.onEnd) {
                    label->setRotation(-90);
                    // Turned by -90 about its origin, the text runs upwards from there, so the
                    // origin belongs at the box's bottom left.
                    label->setPos(place.box.bottomLeft());
                } else {
                    label->setPos(place.box.topLeft());
                }
                label->setZValue(1000);
                labels << label;
            }
        }
    }
    return labels;
}

double barLabelReach(const QFont& font, const QStringList& labels, double barWidth, double depth)
{
    const QFontMetricsF metrics(font);
    double reach = 0;
    for (const QString& label : labels) {
        const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
        if (size.width() + 2 > barWidth) {
            // A front of no height at 0 rules out the inside place, so the box's negated top is
            // the reach: 36 for that 30 by 12 label.
            const BarLabel place = barLabelFor(QRectF(0, 0, barWidth, 0), size, depth);
            reach = std::max(reach, -place.box.top());
        }
    }
    return reach;
}

} // namespace Korvane::Reporting::ChartLabels
