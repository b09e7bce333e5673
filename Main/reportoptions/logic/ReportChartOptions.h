#pragma once

#include <QtGlobal>

namespace Korvane {

// The chart and detail options of the report class that every report window with a chart sets.
class ReportChartOptions
{
public:
    virtual ~ReportChartOptions() = default;

    virtual void setShowChart(bool value) = 0;
    virtual void setGraphType(qint16 value) = 0;
    virtual void setMinMaxValues(bool value) = 0;
    virtual void setMaxValues(double value) = 0;
    virtual void setMinValues(double value) = 0;
    virtual void setShowDetails(bool value) = 0;
};

} // namespace Korvane
