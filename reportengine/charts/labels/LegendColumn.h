#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QVector>

#include <optional>

class QChart;

namespace Korvane::Reporting::ChartLabels {

// The spacing between a legend's swatch and its name, and between its entries.
constexpr double kLegendSpacing = 4;

// A legend as a column: for each entry a swatch a line of text high in its colour and its whole name
// beside it, on more lines where the column, at most two fifths of the chart's width, is narrower.
struct LegendEntry
{
    QString name;
    QColor colour;
};
struct LegendColumn
{
    QVector<LegendEntry> entries; // the names wrapped
    QVector<double> heights;      // each entry's
    QFont font;
    double swatch = 0;
    double width = 0;
    double height = 0;
};
LegendColumn legendColumn(const QVector<LegendEntry>& entries, const QFont& font, double chartWidth);

// The least height of a column of so many entries in the font, each a swatch's line, told without
// measuring a name: a pie of years of readings has thousands, and its column would never fit.
double leastColumnHeight(qsizetype entries, const QFont& font);

// The column's entries in the chart, one under the other from the top left corner.
void drawLegendColumn(QChart& chart, const LegendColumn& column, const QPointF& topLeft);

// The chart's own legend, whose swatches are too small to match the colours by, given up for a column
// of ours where its entries fit the plot's height: the chart's right margin keeps the column's room
// while it is laid out, and placeTakenLegend then draws it there, at the plot's middle height. Nothing,
// with the chart's legend left alone, for a chart without a legend or with too many entries.
std::optional<LegendColumn> takeLegend(QChart& chart, double chartWidth, double plotHeight);
void placeTakenLegend(QChart& chart, const LegendColumn& column);

} // namespace Korvane::Reporting::ChartLabels
