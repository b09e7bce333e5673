#pragma once

#include <QFont>
#include <QStringList>

#include <memory>

class QChart;

namespace Korvane::Reporting {

struct ChartData;

// Chart fonts are sized in scene units, which are points here.
QFont chartFont(double points, bool bold = false);

namespace ReportPainter {

// The chart as Qt Charts draws it: its series, axes and legend, sized nowhere yet. Bars too many for
// the width, where it is given, to stand side by side show the first series' values, and lines over
// them the others'.
std::unique_ptr<QChart> buildChart(const ChartData& chart, double width = 0);

// The same, its category axis with the labels given.
std::unique_ptr<QChart> buildChart(const ChartData& chart, double width, const QStringList& labels);

} // namespace ReportPainter
} // namespace Korvane::Reporting
