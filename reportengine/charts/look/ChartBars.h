#pragma once

#include <QVector>

class QAbstractBarSeries;
class QBarSet;
class QChart;

// A bar chart's bars drawn by one item of the chart's (PlotItem). The sets' values stay with the sets, and the
// series, without them in Qt's hands, keeps the sets' names and colours for the legend.
namespace Korvane::Reporting::ChartBars {

// Keeps the values with the set, one a category.
void setValues(QBarSet& set, const QVector<double>& values);
QVector<double> values(const QBarSet& set);

// Adds the series to the chart, its sets' values drawn where and as Qt Charts draws bars: each set's
// bars in turn, in its pen and brush, within the plot, a bar of no height left out.
void addTo(QChart& chart, QAbstractBarSeries* series);

} // namespace Korvane::Reporting::ChartBars
