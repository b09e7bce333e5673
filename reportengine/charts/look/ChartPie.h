#pragma once

#include <QList>
#include <QStringList>

class QChart;
class QPieSeries;
class QPieSlice;

// A pie's slices drawn by one item of the chart's (PlotItem): Qt Charts would make a graphics item and a
// legend entry, with a text document of its own, of every slice, which over years of daily readings is
// tens of thousands of each, hundreds of megabytes and seconds for every layout of the chart. The series
// the chart holds keeps the pie's size, hole and place; its slices stand in a series of their own, which
// gives each its angles, out of Qt Charts' hands.
namespace Korvane::Reporting::ChartPie {

// Adds the pie to the chart with its slices, each named by its name (in the slices' order).
void addTo(QChart& chart, QPieSeries* pie, const QList<QPieSlice*>& slices, const QStringList& names);

// The pie's slices and their names, as added.
QList<QPieSlice*> slices(const QPieSeries& pie);
QStringList names(const QPieSeries& pie);

} // namespace Korvane::Reporting::ChartPie
