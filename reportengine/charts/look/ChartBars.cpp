#include "charts/look/ChartBars.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/look/PlotItem.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QVariant>

namespace Korvane::Reporting::ChartBars {
namespace {

// The property of a bar set that keeps its values.
constexpr const char* kValues = "barValues";

// The bars of a series, where Qt Charts would draw them.
class BarsItem : public PlotItem
{
public:
    BarsItem(QChart& chart, QAbstractBarSeries& series, QGraphicsItem* parent)
        : PlotItem(chart, parent, kPenReach), m_chart(chart), m_series(series)
    {}

private:
    void paintInChart(QPainter& painter) const override
    {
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
            painter.setPen(sets.at(s)->pen());
            painter.setBrush(sets.at(s)->brush());
            painter.drawRects(fronts.constData(), static_cast<int>(fronts.size()));
        }
    }

    // The pens' reach beyond the plot.
    static constexpr double kPenReach = 8;
    QChart& m_chart; // the bars' places are asked of it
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
    new BarsItem(chart, *series, PlotItem::addSeries(chart, series));
}

} // namespace Korvane::Reporting::ChartBars
