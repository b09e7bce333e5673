#pragma once

#include <QSizeF>
#include <QStringList>

namespace Korvane::Reporting {

struct ChartData;
struct RenderedReport;

namespace ReportPainter {
struct LaidOutChart;
}

// What keeps a reader from reading a chart as it prints, read off the laid-out chart rather than its
// picture: a text cut short, over another one or with a letter of no glyph, a value label on a line, nearer another
// series' line than its own or touching another value label, a category label away from its place or none shown at all
// (or, where the axis numbers the categories, one its key does not name whole),
// a value axis below zero for values none of which is negative, two series of one colour, neighbouring slices of one
// colour (any two where the palette has a colour for each), slices hidden under their borders, a value label of more
// decimals than an entry has, depth reaching out of the chart's frame or over its texts. One line each.
namespace ChartFaults {

QStringList of(const ChartData& chart, const QSizeF& size);

// The same of a chart laid out already (by ReportPainter::layOutChart) from the data.
QStringList of(const ReportPainter::LaidOutChart& laidOut, const ChartData& chart);

// A label the chart shortened with "…" while it took less height than roomHeight, the height of its
// box and the free room of the page below it.
QStringList shortenedWithRoom(const ReportPainter::LaidOutChart& laidOut, double roomHeight);

// Every chart of the report, each line naming its page (from 1) and the chart.
QStringList of(const RenderedReport& report);

} // namespace ChartFaults
} // namespace Korvane::Reporting
