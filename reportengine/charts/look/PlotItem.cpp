/*
 * Bridges two coordinate systems: a subclass paints in the chart's coordinates, while the scene
 * asks for bounds and painting in the item's own.
 */
#include "charts/look/PlotItem.h"

#include <QAbstractSeries>
#include <QChart>
#include <QPainter>

namespace Korvane::Reporting {

PlotItem::PlotItem(const QChart& chart, QGraphicsItem* parent, double reach)
    : QGraphicsItem(parent), m_chart(chart), m_reach(reach)
{}

QRectF PlotItem::boundingRect() const
{
    return m_chart.itemTransform(this).mapRect(m_chart.plotArea()).adjusted(-m_reach, -m_reach, m_reach, m_reach);
}

void PlotItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // Combined with the transform already on the painter, not put in its place, so that the item's
    // position in the scene still counts.
    painter->setTransform(m_chart.itemTransform(this), true);
    paintInChart(*painter);
    painter->restore();
}

QGraphicsItem* PlotItem::addSeries(QChart& chart, QAbstractSeries* series)
{
    // The item Qt Charts draws the series with is the chart's child the series brings.
    const QList<QGraphicsItem*> before = chart.childItems();
    chart.addSeries(series);
    // Only a child absent from the list taken before the series was added can be the series' own.
    for (QGraphicsItem* child : chart.childItems()) {
        if (!before.contains(child)) {
            return child;
        }
    }
    return &chart;
}

} // namespace Korvane::Reporting
