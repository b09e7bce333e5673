#pragma once

#include "template/ReportTemplate.h"

// The kinds of chart the styles draw: a pie (or donut), lines, bars, or neither (a radar, bubbles).
namespace Korvane::Reporting::ChartKinds {

inline bool isPie(int style)
{
    return style == ChartStyle::Pie || style == ChartStyle::Pie3D || style == ChartStyle::Donut3D;
}

inline bool isLine(int style)
{
    return style == ChartStyle::Line || style == ChartStyle::StackedLine || style == ChartStyle::LineWithMarkers;
}

inline bool isBar(int style)
{
    return !isPie(style) && !isLine(style) && style != ChartStyle::Radar && style != ChartStyle::Bubble;
}

} // namespace Korvane::Reporting::ChartKinds
