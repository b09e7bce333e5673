#pragma once

#include <QGraphicsItem>

class QAbstractSeries;
class QChart;

namespace Korvane::Reporting {

// A series drawn in the chart's plot by one item of ours, in place of the graphics items Qt Charts would
// make of its every bar or slice, and lay out, paint and delete each on its own: over years of daily
// readings, tens of thousands of items for every layout of the chart. It stands as a child of the item
// Qt Charts draws the series with, so that it is stacked, shown and hidden where the series is.
class PlotItem : public QGraphicsItem
{
public:
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) final;

    // Adds the series to the chart and gives the item Qt Charts draws it with (the chart where the series
    // brings none), for the series' own plot item to stand under.
    static QGraphicsItem* addSeries(QChart& chart, QAbstractSeries* series);

protected:
    // Drawn where the plot and as far beyond it as the reach.
    PlotItem(const QChart& chart, QGraphicsItem* parent, double reach);

    const QChart& chart() const { return m_chart; }

    // Paints the series in the chart's coordinates.
    virtual void paintInChart(QPainter& painter) const = 0;

private:
    const QChart& m_chart;
    double m_reach;
};

} // namespace Korvane::Reporting
