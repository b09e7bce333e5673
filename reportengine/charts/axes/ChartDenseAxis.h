#pragma once

#include <QStringList>

class QBarCategoryAxis;
class QChart;
class QFont;

// A category axis whose categories stand closer than Qt Charts lays out (less than two points apart:
// it then places no label, tick or title at all, leaving its title in the chart's corner). Such an
// axis shows no labels or title of its own; the chart keeps room under the plot for labels on end,
// one every so many categories, and the axis' title under them, which are placed once the plot stands.
//
// An axis that dense across the chart's whole width holds only the labels that show, not one for each
// category: Qt Charts takes each category against all it holds, and measures each, which across years
// of daily dates took most of a chart's layout. A hidden axis gives the series their places, one for
// each category, and the category axis takes its range from it (spreadOver()).
namespace Korvane::Reporting::ChartDenseAxis {

// The chart's category axis, its first horizontal one, where it has categories; null otherwise.
QBarCategoryAxis* categoryAxis(const QChart& chart);

// Whether that many categories across the width stand closer than Qt Charts lays out, whatever the plot.
bool denseAtAnyPlot(qsizetype categories, double width);

// Gives the chart's series, and so its category axis, as many places as categories through a hidden axis
// of their own: the category axis holds only the labels that show. Made before the chart is first laid out.
void spreadOver(QChart& chart, qsizetype categories);

// How many categories the chart's category axis stands for: its own, or the places spreadOver() gave it.
qsizetype places(const QChart& chart);

// How many categories apart labels standing on end show in the room each category has: one label
// every so many, a label's height and half a height apart, the height of their lines as shown (a
// font that lends letters the font lacks, Arabic-Indic digits say, brings its taller line).
int labelEvery(const QFont& font, const QStringList& labels, double room);

// Whether the laid-out chart's category axis is too dense for the chart to lay out; where it is, its
// own labels and title are hidden and the chart keeps their room under the plot (and over a legend
// under it). The labels on end are no longer than `along`.
bool reserve(QChart& chart, const QStringList& categories, double along);

// The same of an axis too dense across the chart's whole width, before the chart is first laid out:
// its first layout leaves the room already, and its lines of thousands of points are laid out once
// less.
void reserveBeforeLayout(QChart& chart, const QStringList& categories, double along);

// Hides the labels and the title of an axis too dense even across the chart's whole width (its plot is
// never wider), before the chart is first laid out: Qt Charts then measures none of its many labels,
// which reserve() would hide anyway.
void hideWhereDenseAtAnyPlot(QChart& chart, double width);

// Places the labels and the title of an axis reserve() found too dense, under the plot as it stands.
void label(QChart& chart, const QStringList& categories, double along);

} // namespace Korvane::Reporting::ChartDenseAxis
