#include "charts/look/ChartPie.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/look/PlotItem.h"

#include <QChart>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QVariant>

namespace Korvane::Reporting::ChartPie {
namespace {

// The property of a pie that keeps its slices' names.
constexpr const char* kNames = "sliceNames";

// The series that holds a pie's slices, the pie's child.
QPieSeries* slicesOf(const QPieSeries& pie)
{
    return pie.findChild<QPieSeries*>(QString(), Qt::FindDirectChildrenOnly);
}

// The pie's slices, each in turn in its pen and brush, within the plot, as Qt Charts draws a slice: a
// wedge from the centre (or the hole's edge) out to the rim and back.
class PieItem : public PlotItem
{
public:
    PieItem(const QChart& chart, const QPieSeries& pie, QGraphicsItem* parent) : PlotItem(chart, parent, 0), m_pie(pie)
    {}

private:
    void paintInChart(QPainter& painter) const override
    {
        const ChartGeometry::PieDisc disc = ChartGeometry::pieDisc(chart(), m_pie);
        painter.setClipRect(chart().plotArea(), Qt::IntersectClip);
        for (const QPieSlice* slice : slices(m_pie)) {
            painter.setPen(slice->pen());
            painter.setBrush(slice->brush());
            painter.drawPath(ChartGeometry::wedge(disc, disc.hole, slice->startAngle(), slice->angleSpan()));
        }
    }

    const QPieSeries& m_pie;
};

} // namespace

void addTo(QChart& chart, QPieSeries* pie, const QList<QPieSlice*>& slices, const QStringList& names)
{
    auto* held = new QPieSeries(pie);
    held->append(slices);
    pie->setProperty(kNames, names);
    new PieItem(chart, *pie, PlotItem::addSeries(chart, pie));
}

QList<QPieSlice*> slices(const QPieSeries& pie)
{
    const QPieSeries* held = slicesOf(pie);
    return held == nullptr ? QList<QPieSlice*>() : held->slices();
}

QStringList names(const QPieSeries& pie)
{
    return pie.property(kNames).toStringList();
}

} // namespace Korvane::Reporting::ChartPie
