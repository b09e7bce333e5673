#pragma once

#include <QtGlobal>

namespace Korvane {

namespace Reporting {
class Report;
}

// The report class's chart options as a chart report sets them on every chart of its template:
// the style that graphType (0 to 7) stands for, then the data axis's range, fixed from minimum to
// maximum or scaled to the values. A graphType outside 0 to 7 leaves the charts as the template
// has them.
struct ChartOptions
{
    qint16 graphType = 0;
    bool fixedRange = false;
    double maximum = 0;
    double minimum = 0;

    void applyTo(Reporting::Report& report) const;
};

} // namespace Korvane
