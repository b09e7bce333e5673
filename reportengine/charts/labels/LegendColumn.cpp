/*
 * Replaces a chart's legend with a column of larger swatches and wrapped names. takeLegend
 * measures the column and widens the chart's right margin by its room; once the chart has been
 * laid out with that margin, placeTakenLegend reads the margin back and draws the column in it.
 * The margin is the only link between the two, so it must not change in between.
 */
#include "charts/labels/LegendColumn.h"

#include "charts/labels/LabelText.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Korvane::Reporting::ChartLabels {

LegendColumn legendColumn(const QVector<LegendEntry>& entries, const QFont& font, double chartWidth)
{
    const QFontMetricsF metrics(font);
    LegendColumn column;
    column.font = font;
    column.swatch = std::ceil(metrics.height());
    double widest = 0;
    for (const LegendEntry& entry : entries) {
        widest = std::max(widest, metrics.horizontalAdvance(entry.name));
    }
    // The cap covers swatch, gap and name: in a chart 400 wide with a swatch of 15, names get at
    // most 160 - 15 - 4 = 141.
    const double textWidth = std::min(widest, chartWidth * 0.4 - column.swatch - kLegendSpacing);
    for (const LegendEntry& entry : entries) {
        const QString name = wrappedName(entry.name, metrics, textWidth);
        const QSizeF size = shownSize(name, font);
        column.entries.append({name, entry.colour});
        // One line can be taller than the swatch where a fallback font brings a taller line.
        column.heights << std::max(column.swatch, size.height());
        column.height += column.heights.last() + (column.heights.size() > 1 ? kLegendSpacing : 0);
        column.width = std::max(column.width, column.swatch + kLegendSpacing + size.width() + 2);
    }
    return column;
}

// legendColumn makes no entry lower than its swatch, so this is a lower bound: three entries with
// a swatch of 15 take 45 + 8 = 53.
double leastColumnHeight(qsizetype entries, const QFont& font)
{
    const double swatch = std::ceil(QFontMetricsF(font).height());
    return entries > 0 ? static_cast<double>(entries) * swatch + static_cast<double>(entries - 1) * kLegendSpacing : 0;
}

void drawLegendColumn(QChart& chart, const LegendColumn& column, const QPointF& topLeft)
{
    double top = topLeft.y();
    for (int i = 0; i < column.entries.size(); ++i) {
        const LegendEntry& entry = column.entries.at(i);
        // The chart, as parent, owns the items and deletes them.
        auto* box = new QGraphicsRectItem(QRectF(topLeft.x(), top, column.swatch, column.swatch), &chart);
        box->setBrush(entry.colour);
        box->setPen(QPen(entry.colour.darker(140), 0.5));
        box->setZValue(1000);
        auto* text = new QGraphicsSimpleTextItem(entry.name, &chart);
        text->setFont(column.font);
        text->setPos(topLeft.x() + column.swatch + kLegendSpacing, top);
        text->setZValue(1000);
        top += column.heights.at(i) + kLegendSpacing;
    }
}

std::optional<LegendColumn> takeLegend(QChart& chart, double chartWidth, double plotHeight)
{
    QLegend* legend = chart.legend();
    if (!legend->isVisible()) {
        return std::nullopt;
    }
    QVector<LegendEntry> entries;
    for (const QLegendMarker* marker : legend->markers()) {
        entries.append({marker->label(), marker->brush().color()});
    }
    LegendColumn column = legendColumn(entries, legend->font(), chartWidth);
    // Decided before the chart is touched, so a refusal leaves legend and margins as they were.
    if (entries.isEmpty() || column.height > plotHeight) {
        return std::nullopt;
    }
    legend->setVisible(false);
    QMargins margins = chart.margins();
    margins.setRight(margins.right() + qCeil(column.width + kLegendSpacing * 2));
    chart.setMargins(margins);
    return column;
}

void placeTakenLegend(QChart& chart, const LegendColumn& column)
{
    // With a former margin of 20 and a column 100 wide, the margin became 128; in a chart 600 wide
    // the column then starts at 480 and ends at 580, keeping the former 20 free.
    const double left = chart.size().width() - chart.margins().right() + kLegendSpacing * 2;
    drawLegendColumn(chart, column, QPointF(left, chart.plotArea().center().y() - column.height / 2));
}

} // namespace Korvane::Reporting::ChartLabels
