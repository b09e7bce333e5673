#include "ChartOptions.h"

#include "Report.h"

#include <array>

namespace Korvane {
namespace {

using namespace Reporting;

// The style of each graphType, as the report windows name them: "Regular Line Graph", "Line Chart
// w/Markers", "3D Bar Graph", "3D Proportional Donut Graph", "3D Regular Pie Chart", "Dual Axis
// Bubble Graph", "Dual Axis Radar Graph" and "3D 3Axis Bar Graph w/Sides".
constexpr std::array<int, 8> kStyles{ChartStyle::Line,    ChartStyle::LineWithMarkers, ChartStyle::Bar3D,
                                     ChartStyle::Donut3D, ChartStyle::Pie3D,           ChartStyle::Bubble,
                                     ChartStyle::Radar,   ChartStyle::Bar3DWithSides};

} // namespace

void ChartOptions::applyTo(Report& report) const
{
    if (graphType < 0 || graphType >= static_cast<qint16>(kStyles.size())) {
        return;
    }
    for (ReportChart& chart : report.charts()) {
        chart.setStyle(kStyles.at(static_cast<std::size_t>(graphType)));
        if (fixedRange) {
            chart.setDataAxisMaximum(maximum);
            chart.setDataAxisMinimum(minimum);
        }
        chart.setAutomaticScale(!fixedRange);
    }
}

} // namespace Korvane
