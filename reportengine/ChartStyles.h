#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace Korvane {

namespace Reporting {
class Report;
class ReportChart;
} // namespace Reporting

// How each chart report styles its charts from the report class's chart options: a table per
// report, giving for each graph type (0 to 7) the chart style, the further settings in the order
// they are made, and the order in which the data axis's range is set.
namespace ChartStyles {

// One setting made on a chart.
struct Setting
{
    enum Kind
    {
        Style,               // number: a ChartStyle code
        GroupAxisTitle,      // text
        DataAxisTitle,       // text
        SeriesAxisTitle,     // text
        SecondDataAxisTitle, // text
        ValueLabels,         // chart flag A
        PercentLabels,       // chart flag E
        Legend,              // chart flag F
        MarkerShape,         // chart number B
        LineWidth,           // chart number C
        BarGap,              // chart number D
        FontSize,            // number: points
        Maximum,             // number: the data axis's maximum
        Minimum,             // number: the data axis's minimum
        AutomaticScale,      // flag
    };
    Kind kind;
    QVariant value;

    bool operator==(const Setting& other) const { return kind == other.kind && value == other.value; }
};

// The chart options of the report class.
struct Options
{
    qint16 graphType = 0;
    bool fixedRange = false; // MinMaxValues
    double maximum = 0;      // MaxValues
    double minimum = 0;      // MinValues
};

// What the report of the key sets on each of its charts, in order; nothing for a report without a
// table of styles and for a graph type its table has no row for.
QVector<Setting> settings(const QString& reportKey, const Options& options);

// Makes the settings on one chart.
void apply(Reporting::ReportChart& chart, const QVector<Setting>& settings);

// Sets every chart of the report's own sections (not of its subreports).
void applyTo(Reporting::Report& report, const QString& reportKey, const Options& options);

} // namespace ChartStyles
} // namespace Korvane
