#include "charts/look/ChartBars.h"

#include "charts/geometry/ChartGeometry.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsItem>
#include <QPainter>
#include <QVariant>

namespace Korvane::Reporting::ChartBars {
namespace {

// The property of a bar set that keeps its values.
constexpr const char* kValues = "barValues";

// The bars of a series, a child of the item Qt Charts draws the series with, where its bars would be.
class BarsItem : public QGraphicsItem
{
public:
    BarsItem(QChart& chart, QAbstractBarSeries& series, QGraphicsItem* parent)
        : QGraphicsItem(parent), m_chart(chart), m_series(series)
    {}

    QRectF boundingRect() const override
    {
        // The plot, and the pens' reach beyond it.
        return m_chart.itemTransform(this)
            .mapRect(m_chart.plotArea())
            .adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->save();
        painter->setTransform(m_chart.itemTransform(this), true);
        const QList<QBarSet*> sets = m_series.barSets();
        QVector<QRectF> fronts;
        for (qsizetype s = 0; s < sets.size(); ++s) {
            const QVector<double> shown = values(*sets.at(s));
            fronts.clear();
            fronts.reserve(shown.size());
            for (qsizetype category = 0; category < shown.size(); ++category) {
                // A bar of no height, its value on the zero line, is not drawn.
                const QRectF front = ChartGeometry::barFront(m_chart, m_series, s, category, shown.at(category));
                if (!front.isEmpty()) {
                    fronts.append(front);
                }
            }
            painter->setPen(sets.at(s)->pen());
            painter->setBrush(sets.at(s)->brush());
            painter->drawRects(fronts.constData(), static_cast<int>(fronts.size()));
        }
        painter->restore();
    }

private:
    static constexpr double kPenReach = 8;
    QChart& m_chart;
    QAbstractBarSeries& m_series;
};

} // namespace

void setValues(QBarSet& set, const QVector<double>& values)
{
    set.setProperty(kValues, QVariant::fromValue(values));
}

QVector<double> values(const QBarSet& set)
{
    return set.property(kValues).value<QVector<double>>();
}

void addTo(QChart& chart, QAbstractBarSeries* series)
{
    // The item Qt Charts draws the series with is the chart's child the series brings.
    const QList<QGraphicsItem*> before = chart.childItems();
    chart.addSeries(series);
    QGraphicsItem* drawing = &chart;
    for (QGraphicsItem* child : chart.childItems()) {
        if (!before.contains(child)) {
            drawing = child;
            break;
        }
    }
    new BarsItem(chart, *series, drawing);
}

} // namespace Korvane::Reporting::ChartBars
