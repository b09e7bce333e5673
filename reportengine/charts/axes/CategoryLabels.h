#pragma once

#include <QStringList>

class QChart;

namespace Korvane::Reporting {

struct ChartData;

// A chart's category labels where they would run into each other: on two or three lines, standing on
// end, one every so many, and kept clear of the axis' title.
namespace CategoryLabels {

// How much of the chart's height labels standing on end may take: beyond it the chart's layout
// squeezes the axis and its labels run over the axis' title, and the plot keeps the most of it.
constexpr double kOnEndShare = 0.28;

// How crowded a chart's categories are: those its category axis takes, and every how many of them a
// label shows, standing on end (0 where they need not stand on end); spread where the axis is too dense
// for Qt Charts to lay out across the chart's whole width, holding only the labels that show over as
// many places as categories (ChartDenseAxis::spreadOver()). A pie and a radar have no such axis.
struct Crowding
{
    QStringList taken;
    int every = 0;
    bool spread = false;
};

// The crowding of the chart's categories across the width.
Crowding crowdingOf(const ChartData& data, double width);

// The labels a chart's category axis is built with: where it is crowded (standCrowdedLabelsOnEnd),
// already on end, so that the axis takes its many categories once. The axis takes each label it is
// given against all it already holds: thousands of dates, some of them repeated, would be compared
// with each other, where the blanks on end mostly differ in length. A spread axis is given only the
// labels that show.
QStringList firstLabels(const ChartData& data, const Crowding& crowding);

// Stands a crowded axis' labels on end, one every so many, before the chart is first laid out: how
// many categories apart they show, or 0.
int standCrowdedOnEnd(QChart& chart, const Crowding& crowding);

// Category labels that would run into each other (or that the axis cut short) take two or three
// lines where that is enough, or else stand on end; where even then there is no room for each, only
// every so many shows, the others blank. Labels stood on end before the layout, one every so many
// (crowded), stay as they are where that keeps them apart. Labels on end are no longer than along;
// the room along that the longest needs to show whole, where that is more, or 0.
double fit(QChart& chart, const QStringList& categories, int crowded, double along);

// The category axis' labels as the chart shows them, and its title: the chart sizes the axis for
// fewer lines than labels of several lines or standing on end take, which then run over the title or
// out of the frame. The plot then gives up the height they lack, its axis and labels rising with it,
// and the title stays where it stood, under them. Set after the plot's other changes: the title
// keeps its place only while the chart is not laid out again.
void keepClear(QChart& chart, const ChartData& data);

} // namespace CategoryLabels
} // namespace Korvane::Reporting
