#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVector>

#include <optional>

class QAbstractSeries;
class QObject;
class QChart;
class QFontMetricsF;
class QGraphicsSimpleTextItem;
class QTextLayout;

// The value labels of a laid-out chart, placed by the report engine rather than by the chart, whose
// own labels run over each other.
namespace Korvane::Reporting::ChartLabels {

// The words of a text packed on lines of at most the width, at most maxLines of them, each line broken
// where the text's script allows (at a blank, after a hyphen, between ideographs); the words that do
// not fit so run on in the last line. `whole` tells whether they fitted, no word wider than the width.
QStringList packedLines(const QString& text, const QFontMetricsF& metrics, double width, int maxLines, bool* whole);

// The slices' labels in a column on either side of the pie, each level with its slice where the others
// leave room and joined to it by a line; the pie gives up room where the widest label would not fit
// beside it. A legend stands as a column at the chart's right, a swatch a line high and the whole name
// for each slice; one of more slices than the chart's height lists gives way to the slices' names
// beside the pie.
void placeSliceLabels(QChart& chart, int style);

// The texts a series' value labels print, one per value (a bar set's per category, a line's per
// point), kept with the series (a QBarSet or a QXYSeries). A value without one prints as it was
// entered (Expression::entered).
void setValueTexts(QObject& series, const QStringList& texts);
QString valueText(const QObject& series, qsizetype index, double value);

// The points' value labels, in place of those the series would draw over each other, over the
// markers and over the lines: each centred above its point, or below it, or beside it above or below,
// whichever is free first, within the plot, a little apart from the other labels, and nearer
// its own point and line than any other series' line. The first series' labels are placed first; a
// label with no room is left out. The labels made, in the chart.
QList<QGraphicsSimpleTextItem*> placePointLabels(QChart& chart);

// The bars' value labels, in place of those the series would draw over the neighbouring bars: each
// inside the top of its bar where it fits there, else above the bar and its depth (reaching depth
// up), upright where the bar is wide enough for it and standing on end where it is not. The labels
// made, in the chart; the depth must be painted under them.
QList<QGraphicsSimpleTextItem*> placeBarLabels(QChart& chart, double depth);

// How far above its bar's top the highest value label placeBarLabels would put above a bar reaches,
// for bars of the width; 0 where every label fits inside its bar.
double barLabelReach(const QFont& font, const QStringList& labels, double barWidth, double depth);

// The size a text takes as the chart shows it, the fonts it falls back on for letters the font lacks
// (with their taller lines) included.
QSizeF shownSize(const QString& text, const QFont& font);

// Where the letters of a laid-out text are drawn, in the layout's own coordinates: the outlines of its
// glyphs, those of the fonts it falls back on included. A line's box says less: a font that lends the
// letters its own lacks (Arabic-Indic digits, say) brings its taller line, and the letters stand
// wherever that font puts its baseline in it. Empty for a text of no letters.
QRectF lettersOf(const QTextLayout& layout);

// The same of a simple text item, in its own coordinates, its lines one under another from its top
// left as the item lays them out.
QRectF lettersOf(const QGraphicsSimpleTextItem& item);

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

// The column's entries in the chart, one under the other from the top left corner.
void drawLegendColumn(QChart& chart, const LegendColumn& column, const QPointF& topLeft);

// The chart's own legend, whose swatches are too small to match the colours by, given up for a column
// of ours where its entries fit the plot's height: the chart's right margin keeps the column's room
// while it is laid out, and placeTakenLegend then draws it there, at the plot's middle height. Nothing,
// with the chart's legend left alone, for a chart without a legend or with too many entries.
std::optional<LegendColumn> takeLegend(QChart& chart, double chartWidth, double plotHeight);
void placeTakenLegend(QChart& chart, const LegendColumn& column);

// The series whose point a label of placePointLabels gives the value of, and where that point stands.
QAbstractSeries* seriesOf(const QGraphicsSimpleTextItem& label);
QPointF pointOf(const QGraphicsSimpleTextItem& label);

// Every point of the chart's line and bubble series where the chart shows it, with its series.
QVector<std::pair<QPointF, const QAbstractSeries*>> shownPoints(QChart& chart);

// How far the rectangle lies from the nearest point of another series than the one of the point at
// own; infinity where there is none. A point on the very place of own is not counted: it reads the same.
double nearestOtherPoint(const QVector<std::pair<QPointF, const QAbstractSeries*>>& points,
                         const QAbstractSeries* series, const QPointF& own, const QRectF& rect);

} // namespace Korvane::Reporting::ChartLabels
