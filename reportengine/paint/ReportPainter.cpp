#include "paint/ReportPainter.h"

#include "ReportError.h"
#include "charts/axes/ChartDenseAxis.h"
#include "charts/axes/ChartKey.h"
#include "charts/axes/NiceScale.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/labels/ChartLabels.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "layout/RenderedReport.h"
#include "text/TextBreaks.h"
#include "text/TextDirection.h"

#include "core/AppError.h"
#include "core/SystemFormats.h"
#include "core/WorkingCopy.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QPolarChart>
#include <QScatterSeries>
#include <QSet>
#include <QStyleOptionGraphicsItem>
#include <QTextDocumentFragment>
#include <QValueAxis>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Reporting::ReportPainter {
namespace {

// A value axis shows at most this many steps.
constexpr int kMaxIntervals = 8;

// Chart fonts are sized in scene units, which are points here.
QFont chartFont(double points, bool bold = false)
{
    QFont font;
    font.setPixelSize(std::max(1, qRound(points)));
    font.setBold(bold);
    return font;
}

void styleAxis(QAbstractAxis* axis, const ChartSettings& settings, const QString& title)
{
    axis->setLabelsFont(chartFont(settings.fontSize));
    axis->setTitleFont(chartFont(settings.fontSize, true));
    axis->setTitleText(title);
}

bool isPie(int style)
{
    return style == ChartStyle::Pie || style == ChartStyle::Pie3D || style == ChartStyle::Donut3D;
}

bool isLine(int style)
{
    return style == ChartStyle::Line || style == ChartStyle::StackedLine || style == ChartStyle::LineWithMarkers;
}

bool isBar(int style)
{
    return !isPie(style) && !isLine(style) && style != ChartStyle::Radar && style != ChartStyle::Bubble;
}

// A series' values, one per category: the rows that share a category combined as the settings say,
// each with its text where asked. A mean of several rows prints with the chart's decimals for means
// (those of the report's other means), else with the most decimals its rows have; any other value as
// entered. The texts cost more than the sums: the scales ask for the values alone.
struct Combined
{
    QVector<double> values;
    QStringList texts;
};

enum class Texts
{
    With,
    Without
};

Combined perCategory(const ChartData& data, int series, Texts texts = Texts::With)
{
    const ChartCombine combine = data.settings.combine;
    const bool rowDecimals = texts == Texts::With && combine == ChartCombine::Average && data.settings.meanDecimals < 0;
    QVector<double> combined(data.categories.size(), 0);
    QVector<int> counts(data.categories.size(), 0);
    QVector<int> decimals(rowDecimals ? data.categories.size() : 0, 0);
    const QVector<double>& values = data.values.at(series);
    for (int row = 0; row < values.size(); ++row) {
        const int at = data.rowCategories.at(row);
        const double value = values.at(row);
        double& into = combined[at];
        if (combine == ChartCombine::Minimum) {
            into = counts.at(at) == 0 ? value : std::min(into, value);
        } else if (combine == ChartCombine::Maximum) {
            into = counts.at(at) == 0 ? value : std::max(into, value);
        } else {
            into += value;
        }
        ++counts[at];
        if (rowDecimals) {
            decimals[at] = std::max(decimals.at(at), Expression::enteredDecimals(value));
        }
    }
    Combined result{combined, {}};
    EnteredTexts entered;
    for (int at = 0; at < combined.size(); ++at) {
        const bool mean = combine == ChartCombine::Average && counts.at(at) > 1;
        if (mean) {
            result.values[at] /= counts.at(at);
        }
        if (texts == Texts::Without) {
            continue;
        }
        if (mean) {
            const int places = data.settings.meanDecimals >= 0 ? data.settings.meanDecimals : decimals.at(at);
            result.texts << Expression::written(result.values.at(at), places);
        } else {
            result.texts << entered.of(result.values.at(at));
        }
    }
    return result;
}

// The values the chart shows: a bar per category, a point per row.
QVector<QVector<double>> shownValues(const ChartData& data)
{
    if (!isBar(data.settings.style)) {
        return data.values;
    }
    QVector<QVector<double>> values;
    for (int s = 0; s < data.values.size(); ++s) {
        values << perCategory(data, s, Texts::Without).values;
    }
    return values;
}

// The value axis in at most maxIntervals steps: the template's fixed range as given, with ticks on
// nice numbers within it, or a nice scale around the charted values. Bars rise from zero; the
// clearance keeps markers, the labels above them and the bars' depth off the frame, and at least
// labelRoom, a fraction of the scale, free above the highest value for the bars' labels.
void scaleValueAxis(QValueAxis& axis, const ChartData& data, int maxIntervals, double labelRoom = 0)
{
    const ChartSettings& settings = data.settings;
    if (!settings.automaticScale) {
        axis.setRange(settings.minimum, settings.maximum);
        const double step = NiceScale::step(settings.maximum - settings.minimum, maxIntervals);
        axis.setTickType(QValueAxis::TicksDynamic);
        axis.setTickAnchor(0);
        axis.setTickInterval(step);
        axis.setLabelFormat(QStringLiteral("%.%1f").arg(AxisScale{0, 1, step}.decimals()));
        return;
    }
    NiceScale::Request request;
    request.maxIntervals = maxIntervals;
    request.origin = isBar(settings.style) ? NiceScale::FromZero : NiceScale::Free;
    request.clearance = std::max(labelRoom, settings.valueLabels && !isBar(settings.style) ? 0.12
                                            : ChartDepth::shows(settings.style)            ? 0.08
                                                                                           : 0.04);
    bool first = true;
    for (const QVector<double>& series : shownValues(data)) {
        for (double value : series) {
            request.lowest = first ? value : std::min(request.lowest, value);
            request.highest = first ? value : std::max(request.highest, value);
            first = false;
        }
    }
    const AxisScale scale = NiceScale::fit(request);
    axis.setRange(scale.minimum, scale.maximum);
    axis.setTickCount(scale.intervals() + 1);
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals()));
}

QValueAxis* valueAxis(const ChartData& data, const QString& title)
{
    auto* axis = new QValueAxis;
    styleAxis(axis, data.settings, title);
    scaleValueAxis(*axis, data, kMaxIntervals);
    return axis;
}

// Whether the series' points stand closer together across than its pen is wide in a chart of the width
// (0: any, never so): its joints are then covered by the stretches beside them, whatever their ends.
bool denserThanItsPen(const QXYSeries& series, double penWidth, double width)
{
    return width > 0 && series.count() > 1 && width / static_cast<double>(series.count() - 1) < penWidth;
}

// The series' own colour with the template's line width on it, and its own marker where markers
// show. Made once the series is in its chart, whose theme would otherwise colour it. Qt draws a line
// stretch by stretch, each with the pen's ends: round ends join the stretches of a line of few points
// smoothly, and in a chart of the width where the points are denser than the pen, square ones look
// the same and draw in a tenth of the time (years of daily readings are tens of thousands of stretches).
void dressPoints(QXYSeries& series, int index, const ChartSettings& settings, bool markers, double width = 0)
{
    const QColor colour = ChartPalette::colour(index);
    const Qt::PenCapStyle ends = denserThanItsPen(series, settings.lineWidth, width) ? Qt::SquareCap : Qt::RoundCap;
    series.setPen(QPen(colour, settings.lineWidth, Qt::SolidLine, ends, Qt::RoundJoin));
    series.setColor(colour);
    if (markers) {
        series.setLightMarker(ChartPalette::marker(ChartPalette::shape(index), colour));
    }
}

void dressBars(QBarSet& set, int index)
{
    const QColor colour = ChartPalette::colour(index);
    set.setColor(colour);
    set.setBorderColor(colour.darker(140));
    set.setLabelColor(colour.lightness() < 140 ? Qt::white : Qt::black);
}

QChart* pieChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QChart;
    auto* series = new QPieSeries;
    const Combined combined = data.values.isEmpty() ? Combined() : perCategory(data, 0);
    const QVector<double>& values = combined.values;
    double total = 0;
    for (double value : values) {
        total += value;
    }
    // A legend names the slices; the slices' own labels then carry their numbers alone. Without a
    // legend each slice is named beside it. Each slice's label carries its value, whether or not the
    // template asks for value labels, so that no slice is left without its number.
    for (int i = 0; i < values.size(); ++i) {
        const double value = values.at(i);
        QStringList label;
        if (!settings.legend) {
            label << data.categories.at(i);
        }
        label << combined.texts.at(i);
        if (settings.percentLabels && total != 0) {
            label << QStringLiteral("(%1%)").arg(Expression::written(100.0 * value / total, 1));
        }
        QPieSlice* slice = series->append(label.join(QLatin1Char(' ')), value);
        slice->setLabelVisible(true);
        slice->setLabelFont(chartFont(settings.fontSize));
    }
    if (settings.style == ChartStyle::Donut3D) {
        series->setHoleSize(0.35);
    }
    chart->addSeries(series);
    const QList<QPieSlice*> slices = series->slices();
    for (int i = 0; i < slices.size(); ++i) {
        slices.at(i)->setColor(ChartPalette::sliceColour(i, static_cast<int>(slices.size())));
        slices.at(i)->setBorderColor(Qt::white);
    }
    const QList<QLegendMarker*> markers = chart->legend()->markers(series);
    for (int i = 0; i < markers.size() && i < data.categories.size(); ++i) {
        markers.at(i)->setLabel(data.categories.at(i));
    }
    return chart;
}

// The most of a slice's arc at the rim that its border (and so its neighbours' borders) may take, and
// the thinnest border drawn.
constexpr double kBorderShare = 1.0 / 12;
constexpr double kThinnestBorder = 0.25;

// Each slice's white border no wider than a share of its own arc and of its neighbours' (whose
// borders it shares), and none where that is too thin to draw: the slices of a pie of hundreds of
// readings keep their colours instead of vanishing under their borders. Set once the pie's size is
// fixed.
void fitSliceBorders(QChart& chart)
{
    for (QAbstractSeries* abstract : chart.series()) {
        auto* pie = qobject_cast<QPieSeries*>(abstract);
        if (pie == nullptr || pie->count() < 2) {
            continue;
        }
        const double radius = ChartGeometry::pieDisc(chart, *pie).radius;
        const QList<QPieSlice*> slices = pie->slices();
        const auto arc = [&](qsizetype i) {
            const double span = slices.at((i + slices.size()) % slices.size())->angleSpan();
            // A slice of nothing draws no face, and its border goes with it.
            return span > 0 ? qDegreesToRadians(span) * radius : std::numeric_limits<double>::infinity();
        };
        QVector<double> widths;
        for (qsizetype i = 0; i < slices.size(); ++i) {
            const double narrowest = std::min({arc(i - 1), arc(i), arc(i + 1)});
            widths << std::min(ChartGeometry::sliceBorder(*slices.at(i)), narrowest * kBorderShare);
        }
        for (qsizetype i = 0; i < slices.size(); ++i) {
            QPen pen = slices.at(i)->pen();
            if (widths.at(i) < kThinnestBorder || std::isinf(arc(i))) {
                pen.setStyle(Qt::NoPen);
            } else {
                pen.setWidthF(widths.at(i));
            }
            slices.at(i)->setPen(pen);
        }
    }
}

// A point for each row of a series, at the place of its category.
void appendRows(const ChartData& data, int series, QXYSeries& into)
{
    const QVector<double>& values = data.values.at(series);
    for (int row = 0; row < values.size(); ++row) {
        into.append(data.rowCategories.at(row), values.at(row));
    }
}

QChart* polarChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QPolarChart;
    auto* angular = new QValueAxis;
    styleAxis(angular, settings, settings.groupAxisTitle);
    angular->setRange(0, std::max<qsizetype>(1, data.categories.size()));
    angular->setLabelsVisible(false);
    QValueAxis* radial = valueAxis(data, settings.dataAxisTitle);
    chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
    chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
    for (int s = 0; s < data.values.size(); ++s) {
        auto* series = new QLineSeries;
        series->setName(data.seriesNames.value(s));
        appendRows(data, s, *series);
        if (!data.values[s].isEmpty()) {
            series->append(data.categories.size(), data.values[s].first()); // closes the shape
        }
        chart->addSeries(series);
        series->attachAxis(angular);
        series->attachAxis(radial);
        dressPoints(*series, s, settings, settings.markerShape > 0);
    }
    return chart;
}

// A chart of the width (0: any) whose bars, side by side, would be too narrow to tell one series'
// bars from the other's: its first series stands in bars, the others as lines over them, hiding none
// of the bars' tops.
bool othersAsLines(const ChartData& data, double width)
{
    const qsizetype bars = data.categories.size() * data.values.size();
    return isBar(data.settings.style) && data.values.size() > 1 && width > 0 && bars > 0 &&
           0.8 * width / static_cast<double>(bars) < ChartDepth::NarrowestBar;
}

QChart* axisChart(const ChartData& data, double width, const QStringList& labels)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QChart;
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    styleAxis(categories, settings, settings.groupAxisTitle);
    // The series are named in the legend, not on an axis of their own: a series axis' title, the
    // unit of the values, names the value axis where the template leaves that unnamed.
    QValueAxis* values =
        valueAxis(data, settings.dataAxisTitle.isEmpty() ? settings.seriesAxisTitle.trimmed() : settings.dataAxisTitle);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    QValueAxis* second = nullptr;
    if (!settings.secondDataAxisTitle.isEmpty()) {
        second = valueAxis(data, settings.secondDataAxisTitle);
        chart->addAxis(second, Qt::AlignRight);
    }
    QList<QAbstractSeries*> added;
    const bool linesOver = othersAsLines(data, width);
    if (isBar(settings.style)) {
        auto* series = new QBarSeries;
        series->setBarWidth(qBound(0.05, (100 - settings.barGap) / 100.0, 1.0));
        for (int s = 0; s < (linesOver ? 1 : data.values.size()); ++s) {
            auto* set = new QBarSet(data.seriesNames.value(s));
            const Combined combined = perCategory(data, s);
            set->append(combined.values);
            ChartLabels::setValueTexts(*set, combined.texts);
            series->append(set);
        }
        series->setLabelsVisible(settings.valueLabels);
        chart->addSeries(series); // first: the lines stand over the bars
        const QList<QBarSet*> sets = series->barSets();
        for (int s = 0; s < sets.size(); ++s) {
            dressBars(*sets.at(s), s);
            sets.at(s)->setLabelFont(chartFont(settings.fontSize));
        }
        added << series;
    }
    if (!isBar(settings.style) || linesOver) {
        const bool bubbles = settings.style == ChartStyle::Bubble;
        const bool markers = bubbles || settings.style == ChartStyle::LineWithMarkers || settings.markerShape > 0;
        for (int s = linesOver ? 1 : 0; s < data.values.size(); ++s) {
            QXYSeries* series = bubbles ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
            series->setName(data.seriesNames.value(s));
            if (linesOver) {
                const Combined combined = perCategory(data, s);
                for (int at = 0; at < combined.values.size(); ++at) {
                    series->append(at, combined.values.at(at));
                }
                ChartLabels::setValueTexts(*series, combined.texts);
            } else {
                appendRows(data, s, *series);
            }
            // A line of one reading has no stretch to draw: its point shows as a marker.
            const bool marked = markers || series->count() == 1;
            series->setMarkerSize(bubbles ? 12 : 7);
            series->setPointsVisible(marked);
            series->setPointLabelsVisible(settings.valueLabels);
            series->setPointLabelsFont(chartFont(settings.fontSize));
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            chart->addSeries(series);
            dressPoints(*series, s, settings, marked, width);
            added << series;
        }
    }
    for (QAbstractSeries* series : added) {
        series->attachAxis(categories);
        series->attachAxis(values);
        if (second != nullptr) {
            series->attachAxis(second);
        }
    }
    return chart;
}

// Lines joined by the axis' line breaks (its labels and titles are rich text).
QString axisText(QStringList lines)
{
    for (QString& line : lines) {
        line = line.toHtmlEscaped();
    }
    return lines.join(QStringLiteral("<br>"));
}

// The words of a text on lines of at most the width, as the axis shows them, in at most maxLines
// lines; empty when a word is wider or the lines too many.
QString wrapped(const QString& text, const QFontMetricsF& metrics, double width, int maxLines)
{
    bool whole = false;
    const QStringList lines = ChartLabels::packedLines(text, metrics, width, maxLines, &whole);
    return whole ? axisText(lines) : QString();
}

// Whether the chart shows one of the texts cut short: a text of its scene that ends in the axes'
// ellipsis after the start of one of them.
bool showsCut(const QChart& chart, const QStringList& texts)
{
    const QLatin1String ellipsis("...");
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* shown = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        const QString text = shown == nullptr || !shown->isVisible() ? QString() : shown->toPlainText();
        if (!text.endsWith(ellipsis)) {
            continue;
        }
        // An ellipsis alone is a number of a squeezed value axis, not what is left of a text.
        const QString start = text.chopped(ellipsis.size()).simplified();
        if (start.isEmpty()) {
            continue;
        }
        if (std::any_of(texts.begin(), texts.end(), [&start](const QString& t) { return t.startsWith(start); })) {
            return true;
        }
    }
    return false;
}

// Sets the texts wrapped onto lines of the width, or narrower ones where the chart still cuts them,
// in at most maxLines lines. Whether they fit so; if not, they are set back as they were.
bool fitWrapped(QChart& chart, const QStringList& texts, const QFont& font, double width, int maxLines,
                const std::function<void(const QStringList&)>& set)
{
    const QFontMetricsF metrics(font);
    bool changed = false;
    for (; width >= metrics.height(); width *= 0.85) {
        QStringList lines;
        for (const QString& text : texts) {
            lines << wrapped(text, metrics, width, maxLines);
            if (lines.last().isEmpty()) {
                break;
            }
        }
        if (lines.last().isEmpty()) {
            break;
        }
        set(lines);
        chart.layout()->activate();
        changed = true;
        if (!showsCut(chart, texts)) {
            return true;
        }
    }
    if (changed) {
        set(texts);
        chart.layout()->activate();
    }
    return false;
}

// A label that shows nothing, different for each place: the invisible digits of the place's number in
// two zero-width characters, the last always the one digit, then up to sixty more zero-width spaces. The
// axis takes each label it is given against all it already holds, comparing those of the same length:
// thousands of labels of sixty-one lengths compare a sixty-first as often as of one.
QString blankLabel(int place)
{
    constexpr int kLengths = 61;
    QString blank;
    for (unsigned int number = static_cast<unsigned int>(place) + 1; number != 0; number >>= 1) {
        blank += QChar(number & 1 ? 0x200C : 0x200B);
    }
    return blank + QString(place % kLengths, QChar(0x200B));
}

// Stands the category labels on end, all but one every so many blank (each a different blank: the
// axis keeps its categories apart). The labels shown have the room of the blank ones beside them,
// which the axis does not see, and the axis grows high enough for the longest. Those shown stand
// clear of the axis' ends: the axis drops a label that would cross them. All are set at once: the
// axis lays itself out again on every change.
QStringList everyOther(const QStringList& categories, int every)
{
    QStringList labels = categories;
    for (int i = 0; every > 1 && i < labels.size(); ++i) {
        if (i % every != every / 2) {
            labels[i] = blankLabel(i);
        }
    }
    return labels;
}

void standOnEnd(QBarCategoryAxis& axis, const QStringList& categories, int every)
{
    axis.setLabelsAngle(-90);
    axis.setTruncateLabels(false);
    const QStringList labels = everyOther(categories, every);
    if (labels != axis.categories()) {
        axis.setCategories(labels);
    }
}

// How much of the chart's height labels standing on end may take: beyond it the chart's layout
// squeezes the axis and its labels run over the axis' title, and the plot keeps the most of it.
constexpr double kOnEndShare = 0.28;

// A text's lines, as TextBreaks::wrap() broke it at the width, kept to at most maxLines; where the
// lines are more, the last one shown ends in "…".
QString shortened(QStringList lines, const QFontMetricsF& metrics, double width, int maxLines)
{
    if (lines.size() > maxLines) {
        const QString rest = QStringList(lines.mid(maxLines - 1)).join(QLatin1Char(' '));
        lines = lines.mid(0, maxLines - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, width);
    }
    return axisText(lines);
}

// Category labels to stand on end: each on as many lines as the room across it holds, each line no
// longer than the room along it, shortened with "…" only where the words do not fit so; needed is
// then the room along that the longest of those needs to show whole in its lines. The lines'
// height is measured as shown: letters the font lacks come from fonts of taller lines, and a label
// wider than its room would be dropped by the axis.
QStringList linesOnEnd(const QStringList& categories, const QFont& font, double across, double along, double& needed)
{
    const QFontMetricsF metrics(font);
    const int lines = std::max(1, static_cast<int>((across - metrics.height() / 2) / metrics.lineSpacing()));
    const double room = across - 2; // apart from the neighbouring labels, within the axis' ends
    QStringList labels;
    for (const QString& category : categories) {
        const QStringList wrapped = TextBreaks::wrap(category.simplified(), metrics, along);
        int count = lines;
        while (count > 1 &&
               ChartLabels::shownSize(QStringList(wrapped.mid(0, count)).join(QLatin1Char('\n')), font).height() >
                   room) {
            --count;
        }
        labels << shortened(wrapped, metrics, along, count);
        if (wrapped.size() > count) {
            needed = std::max(needed, TextBreaks::narrowestWidth(category.simplified(), metrics, count));
        }
    }
    return labels;
}

using ChartDenseAxis::categoryAxis;

// An axis of far more categories than its width has room for, a label's height each, stands its
// labels on end before the chart is first laid out, which then lays out each label once rather than
// again for every step of fitting them. The plot takes less than the chart's width; a fifth less is
// taken, so that the labels shown keep apart however wide it turns out. How many categories apart the
// labels show; 0 for an axis that is not crowded.
int crowdedEvery(const QFont& font, const QStringList& categories, double width)
{
    const int every =
        ChartDenseAxis::labelEvery(font, categories, 0.8 * width / static_cast<double>(categories.size()));
    return every < 3 ? 0 : every;
}

// The categories as a category axis takes them: each once, where first given, none null.
QStringList takenApart(const QStringList& categories)
{
    QSet<QString> seen;
    QStringList taken;
    for (const QString& category : categories) {
        if (!category.isNull() && !seen.contains(category)) {
            seen.insert(category);
            taken << category;
        }
    }
    return taken;
}

// How crowded a chart's categories are: those its category axis takes, and every how many of them a
// label shows, standing on end (0 where they need not stand on end). A pie and a radar have no such axis.
struct Crowding
{
    QStringList taken;
    int every = 0;
};

Crowding crowdingOf(const ChartData& data, double width)
{
    Crowding crowding{takenApart(data.categories), 0};
    if (!crowding.taken.isEmpty() && width > 0 && !isPie(data.settings.style) &&
        data.settings.style != ChartStyle::Radar) {
        crowding.every = crowdedEvery(chartFont(data.settings.fontSize), crowding.taken, width);
    }
    return crowding;
}

// The labels a chart's category axis is built with: where it is crowded (standCrowdedLabelsOnEnd),
// already on end, so that the axis takes its many categories once. The axis takes each label it is
// given against all it already holds: thousands of dates, some of them repeated, would be compared
// with each other, where the blanks on end mostly differ in length.
QStringList firstLabels(const ChartData& data, const Crowding& crowding)
{
    return crowding.every == 0 ? data.categories : everyOther(crowding.taken, crowding.every);
}

int standCrowdedLabelsOnEnd(QChart& chart, const Crowding& crowding)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis == nullptr) {
        return 0;
    }
    if (crowding.every > 0) {
        standOnEnd(*axis, crowding.taken, crowding.every);
    }
    return crowding.every;
}

// Category labels that would run into each other (or that the axis cut short) take two or three
// lines where that is enough, or else stand on end; where even then there is no room for each, only
// every so many shows, the others blank. Labels stood on end before the layout, one every so many
// (crowded), stay as they are where that keeps them apart. Labels on end are no longer than along;
// the room along that the longest needs to show whole, where that is more, or 0.
double fitCategoryLabels(QChart& chart, const QStringList& categories, int crowded, double along)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis == nullptr) {
        return 0;
    }
    const QFontMetricsF metrics(axis->labelsFont());
    const double room = chart.plotArea().width() / axis->count();
    const double gap = metrics.height();
    if (crowded > 0) {
        const int every = ChartDenseAxis::labelEvery(axis->labelsFont(), categories, room);
        if (crowded < every) {
            standOnEnd(*axis, categories, every);
            chart.layout()->activate();
        }
        return 0;
    }
    double widest = 0;
    for (const QString& category : categories) {
        widest = std::max(widest, metrics.horizontalAdvance(category));
    }
    if (widest + gap <= room && !showsCut(chart, categories)) {
        return 0;
    }
    if (fitWrapped(chart, categories, axis->labelsFont(), room - gap, 3, [axis](const QStringList& labels) {
            // Lines of the room between the categories that the axis must not cut shorter.
            axis->setTruncateLabels(false);
            axis->setCategories(labels);
        })) {
        return 0;
    }
    const int every = ChartDenseAxis::labelEvery(axis->labelsFont(), categories, room);
    double needed = 0;
    standOnEnd(*axis, linesOnEnd(categories, axis->labelsFont(), room * every, along, needed), every);
    chart.layout()->activate();
    return needed;
}

// Value axis titles that the axes would cut short take as many lines as they need, the axis growing
// wider for them.
void fitValueTitles(QChart& chart)
{
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
        const QString title = axis->titleText();
        if (!title.isEmpty() && showsCut(chart, {title})) {
            fitWrapped(chart, {title}, axis->titleFont(), chart.plotArea().height(), std::numeric_limits<int>::max(),
                       [axis](const QStringList& titles) { axis->setTitleText(titles.first()); });
        }
    }
}

// The fraction of the value axis that the bars' value labels standing above them take; 0 where each
// fits inside its bar or the chart shows none.
double barLabelRoom(QChart& chart, const ChartData& data)
{
    const QList<QAbstractSeries*> series = chart.series();
    auto* bars = series.isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(series.first());
    if (bars == nullptr || !bars->isLabelsVisible() || bars->count() == 0 || data.categories.isEmpty() ||
        !data.settings.automaticScale) {
        return 0;
    }
    const QRectF plot = chart.plotArea();
    const double barWidth = plot.width() / data.categories.size() * bars->barWidth() / bars->count();
    const double depth = ChartDepth::shows(data.settings.style) ? ChartDepth::barDepth(barWidth) : 0;
    QStringList labels;
    for (int s = 0; s < data.values.size(); ++s) {
        labels << perCategory(data, s).texts;
    }
    const double reach = ChartLabels::barLabelReach(bars->barSets().first()->labelFont(), labels, barWidth, depth);
    return reach > 0 ? std::min(0.5, (reach + depth + 2) / std::max(1.0, plot.height())) : 0;
}

// Whether the chart shows a number of a squeezed value axis, cut down to "...".
bool showsSqueezedNumbers(const QChart& chart)
{
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* shown = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        if (shown != nullptr && shown->isVisible() && shown->toPlainText() == QLatin1String("...")) {
            return true;
        }
    }
    return false;
}

// Value axes whose tick labels would crowd the plot's height take fewer, longer steps; bars whose
// value labels stand above them keep the labels' room. Whether an axis changed.
bool fitValueAxes(QChart& chart, const ChartData& data)
{
    const double labelRoom = barLabelRoom(chart, data);
    const QRectF plot = chart.plotArea();
    const double height = chart.chartType() == QChart::ChartTypePolar ? plot.height() / 2 : plot.height();
    bool changed = false;
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (values == nullptr) {
            continue;
        }
        const double labelHeight = QFontMetricsF(values->labelsFont()).height() * 1.5;
        int fitting = std::clamp(static_cast<int>(height / labelHeight), 2, kMaxIntervals);
        if (fitting < kMaxIntervals || labelRoom > 0) {
            scaleValueAxis(*values, data, fitting, labelRoom);
            changed = true;
        }
        // The axis cuts its numbers down to "..." where each has less height than its text needs.
        chart.layout()->activate();
        while (fitting > 2 && showsSqueezedNumbers(chart)) {
            scaleValueAxis(*values, data, --fitting, labelRoom);
            chart.layout()->activate();
            changed = true;
        }
    }
    return changed;
}

// 3D bars narrower where the gap beside the last bar is narrower than their depth, so that its depth
// stands within the grid.
void narrowBarsForDepth(QChart& chart, int style)
{
    const QList<QAbstractSeries*> series = chart.series();
    auto* bars = series.isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(series.first());
    const QBarCategoryAxis* axis = categoryAxis(chart);
    if (!ChartDepth::shows(style) || bars == nullptr || bars->count() == 0 || axis == nullptr) {
        return;
    }
    const double room = chart.plotArea().width() / axis->count();
    double width = bars->barWidth();
    while (width > 0.1 && (1 - width) / 2 * room < ChartDepth::barDepth(width * room / bars->count())) {
        width -= 0.02;
    }
    if (width < bars->barWidth()) {
        bars->setBarWidth(width);
    }
}

// The bars' depth reaches up and to the right of the plot: the plot gives it that room, so that it
// stays within the chart's frame and clear of the title. Set last: the plot is then fixed.
void fitDepth(QChart& chart, int style)
{
    if (!ChartDepth::shows(style) || isPie(style)) {
        return;
    }
    narrowBarsForDepth(chart, style);
    const QRectF plot = chart.plotArea();
    const QRectF depth = ChartDepth::extent(chart, style);
    const double up = std::max(0.0, plot.top() - depth.top());
    const double right = std::max(0.0, depth.right() - plot.right());
    if (up > 0 || right > 0) {
        chart.setPlotArea(plot.adjusted(0, up, -right, 0));
        chart.layout()->invalidate();
        chart.layout()->activate();
        narrowBarsForDepth(chart, style);
    }
}

// Whether the item is one of the legend's.
bool inLegend(const QGraphicsItem* item, const QChart& chart)
{
    for (; item != nullptr; item = item->parentItem()) {
        if (item == chart.legend()) {
            return true;
        }
    }
    return false;
}

// The category axis' labels as the chart shows them, and its title: the chart sizes the axis for
// fewer lines than labels of several lines or standing on end take, which then run over the title or
// out of the frame. The plot then gives up the height they lack, its axis and labels rising with it,
// and the title stays where it stood, under them. Set after the plot's other changes: the title
// keeps its place only while the chart is not laid out again.
void keepCategoryLabelsClear(QChart& chart, const ChartData& data)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis == nullptr || !axis->labelsVisible()) {
        return;
    }
    const QRectF plot = chart.plotArea();
    const QString title = QTextDocumentFragment::fromHtml(axis->titleText()).toPlainText().simplified();
    QGraphicsTextItem* titleItem = nullptr;
    double lowest = plot.bottom();
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || inLegend(text, chart)) {
            continue;
        }
        const QRectF rect = text->sceneBoundingRect();
        if (rect.top() < plot.bottom() || rect.right() < plot.left() || rect.left() > plot.right()) {
            continue;
        }
        if (!title.isEmpty() && titleItem == nullptr && text->toPlainText().simplified() == title) {
            titleItem = text;
        } else {
            lowest = std::max(lowest, rect.bottom());
        }
    }
    const double limit =
        titleItem != nullptr ? titleItem->sceneBoundingRect().top() : chart.size().height() - chart.margins().bottom();
    const double lacking = lowest + 1 - limit;
    if (lacking <= 0) {
        return;
    }
    const QPointF titleAt = titleItem != nullptr ? titleItem->pos() : QPointF();
    chart.setPlotArea(plot.adjusted(0, 0, 0, -lacking));
    chart.layout()->invalidate();
    chart.layout()->activate();
    // The value axes, shorter now, fit their titles and steps again.
    fitValueTitles(chart);
    if (fitValueAxes(chart, data)) {
        chart.layout()->activate();
    }
    if (titleItem != nullptr) {
        titleItem->setPos(titleAt);
    }
}

// The chart as buildChart() builds it, its category axis with the labels given.
std::unique_ptr<QChart> buildChart(const ChartData& data, double width, const QStringList& labels)
{
    const ChartSettings& settings = data.settings;
    std::unique_ptr<QChart> chart(isPie(settings.style)                 ? pieChart(data)
                                  : settings.style == ChartStyle::Radar ? polarChart(data)
                                                                        : axisChart(data, width, labels));
    chart->setAnimationOptions(QChart::NoAnimation);
    // The axes' numbers as the windows write them (the user's locale, no group separators).
    chart->setLocale(SystemFormats::numberLocale());
    chart->setLocalizeNumbers(true);
    chart->setTitle(settings.title);
    chart->setTitleFont(chartFont(settings.fontSize + 2, true));
    chart->legend()->setVisible(settings.legend);
    chart->legend()->setFont(chartFont(settings.fontSize));
    // The legend stands at the chart's right, one entry a line, where each name has room.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

} // namespace

std::unique_ptr<QChart> buildChart(const ChartData& data, double width)
{
    return buildChart(data, width, data.categories);
}

namespace {

// The chart laid out at the size, of which grown is the height beyond its box; labels on end take at
// most the share of its box's height, and the height grown. Keyed, the category axis numbers the
// categories, a key under the plot naming them in the labels' font or, given keyPixels, in one that
// many pixels high.
LaidOutChart layOutAt(const ChartData& given, const QSizeF& size, double grown, double onEndShare = kOnEndShare,
                      bool keyed = false, int keyPixels = 0)
{
    ChartData numbered;
    if (keyed) {
        numbered = given;
        numbered.categories = ChartKey::numbers(given.categories.size());
    }
    const ChartData& data = keyed ? numbered : given;
    LaidOutChart laidOut{std::make_unique<QGraphicsScene>(), nullptr, {}, {}, 0, {}};
    const Crowding crowding = crowdingOf(data, size.width());
    laidOut.chart = buildChart(data, size.width(), firstLabels(data, crowding)).release();
    laidOut.scene->addItem(laidOut.chart); // the scene owns the chart
    const QRectF rect(QPointF(0, 0), size);
    const std::optional<ChartLabels::LegendColumn> legend =
        isPie(data.settings.style) ? std::nullopt
                                   : ChartLabels::takeLegend(*laidOut.chart, size.width(), size.height() / 2);
    std::optional<ChartKey::Key> key;
    if (const QBarCategoryAxis* axis = categoryAxis(*laidOut.chart); keyed && axis != nullptr) {
        const QMargins margins = laidOut.chart->margins();
        QFont keyFont = axis->labelsFont();
        if (keyPixels > 0) {
            keyFont.setPixelSize(keyPixels);
        }
        key = ChartKey::of(given.categories, keyFont, size.width() - margins.left() - margins.right());
        ChartKey::reserve(*laidOut.chart, *key);
    }
    const int crowded = standCrowdedLabelsOnEnd(*laidOut.chart, crowding);
    if (crowded > 0) {
        // Labels on end that take some of the chart's height leave the legend a line under them.
        laidOut.chart->legend()->setAlignment(Qt::AlignBottom);
    }
    ChartDenseAxis::hideWhereDenseAtAnyPlot(*laidOut.chart, size.width());
    laidOut.chart->setGeometry(rect);
    laidOut.chart->layout()->activate();
    const double along = onEndShare * (size.height() - grown) + grown;
    const bool dense = ChartDenseAxis::reserve(*laidOut.chart, data.categories, along);
    if (!dense) {
        laidOut.onEndNeeds = fitCategoryLabels(*laidOut.chart, data.categories, crowded, along);
    }
    fitValueTitles(*laidOut.chart);
    narrowBarsForDepth(*laidOut.chart, data.settings.style);
    if (fitValueAxes(*laidOut.chart, data)) {
        laidOut.chart->layout()->activate();
    }
    fitDepth(*laidOut.chart, data.settings.style);
    keepCategoryLabelsClear(*laidOut.chart, data);
    if (dense) {
        ChartDenseAxis::label(*laidOut.chart, data.categories, along);
    }
    if (legend) {
        ChartLabels::placeTakenLegend(*laidOut.chart, *legend);
    }
    ChartLabels::placeSliceLabels(*laidOut.chart, data.settings.style);
    fitSliceBorders(*laidOut.chart);
    laidOut.pointLabels = ChartLabels::placePointLabels(*laidOut.chart);
    const QRectF depth = ChartDepth::extent(*laidOut.chart, data.settings.style);
    laidOut.barLabels = ChartLabels::placeBarLabels(
        *laidOut.chart, depth.isEmpty() ? 0 : laidOut.chart->plotArea().top() - depth.top());
    if (key) {
        laidOut.key = ChartKey::place(*laidOut.chart, *key);
    }
    laidOut.scene->setSceneRect(rect);
    return laidOut;
}

// Whether the laid-out chart shows a text shortened with "…", or cut short by an axis, which ends it
// in "..." (all of it where the axis gives the text less height than its font's line).
bool showsShortened(const LaidOutChart& laidOut)
{
    const QLatin1String dots("...");
    for (const QGraphicsItem* item : laidOut.scene->items()) {
        const auto* rich = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        const auto* simple = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
        const QString text = rich != nullptr ? rich->toPlainText() : simple != nullptr ? simple->text() : QString();
        if (item->isVisible() && (text.contains(QChar(0x2026)) || text.endsWith(dots))) {
            return true;
        }
    }
    return false;
}

// Whether the laid-out chart's category labels stand on end.
bool labelsOnEnd(const LaidOutChart& laidOut)
{
    const QBarCategoryAxis* axis = categoryAxis(*laidOut.chart);
    return axis != nullptr && axis->labelsVisible() && axis->labelsAngle() != 0;
}

// How many steps a chart that shortens a label, or whose labels leave the plot less than this share
// of its box's height, grows by into the room below it, at most.
constexpr int kGrowthSteps = 4;
constexpr double kSmallestPlot = 0.5;
constexpr double kSmallestPlotForWholeLabels = 0.2;
// Room along labels on end beyond what their lines measure, in points.
constexpr double kLabelSlack = 0.5;

// A key that names every category whole but leaves the plot less than its fifth of the box's height
// (a wide font's names on many lines) sets the names a pixel smaller at a time, down to three quarters
// of the labels' size: the chart laid out so that the plot keeps its fifth, or none.
std::optional<LaidOutChart> keyInSmallerFont(const ChartData& data, const LaidOutChart& keyed, double boxHeight,
                                             double grown)
{
    const QBarCategoryAxis* axis = categoryAxis(*keyed.chart);
    if (axis == nullptr || keyed.key.isEmpty() || showsShortened(keyed)) {
        return std::nullopt;
    }
    const int labels = axis->labelsFont().pixelSize();
    const QSizeF size = keyed.scene->sceneRect().size();
    for (int pixels = labels - 1; 4 * pixels >= 3 * labels; --pixels) {
        LaidOutChart smaller = layOutAt(data, size, grown, kOnEndShare, true, pixels);
        if (!showsShortened(smaller) && smaller.chart->plotArea().height() >= kSmallestPlotForWholeLabels * boxHeight) {
            return smaller;
        }
    }
    return std::nullopt;
}

// The chart laid out in the chart's own font size (layOutChart); takesRoom tells whether the room below
// was looked at (else the chart is the same in any room).
LaidOutChart layOutInFontSize(const ChartData& data, const QSizeF& size, double roomBelow, bool& takesRoom)
{
    LaidOutChart laidOut = layOutAt(data, size, 0);
    const auto cramped = [&size](const LaidOutChart& chart) {
        return showsShortened(chart) || chart.chart->plotArea().height() < kSmallestPlot * size.height();
    };
    takesRoom = cramped(laidOut);
    double grown = 0;
    for (int step = 1; step <= kGrowthSteps && roomBelow >= 1 && cramped(laidOut); ++step) {
        grown = roomBelow * step / kGrowthSteps;
        laidOut = layOutAt(data, QSizeF(size.width(), size.height() + grown), grown);
    }
    // Where the page has no more room, labels on end take as much more of the chart's own height as
    // the longest of them needs to show whole, the plot keeping at least a fifth of it; a new layout
    // may set them across a little less room, and so in fewer lines.
    const QSizeF taken(size.width(), size.height() + grown);
    double taking = kOnEndShare;
    for (int tries = 0; tries < 3 && laidOut.onEndNeeds > 0 && showsShortened(laidOut); ++tries) {
        const double share = (laidOut.onEndNeeds + kLabelSlack - grown) / size.height();
        LaidOutChart longer = layOutAt(data, taken, grown, share);
        if (longer.chart->plotArea().height() < kSmallestPlotForWholeLabels * size.height()) {
            break;
        }
        laidOut = std::move(longer);
        taking = share;
    }
    // Other labels take more of it in steps, the plot keeping at least half.
    for (double share = taking + 0.06; share <= kSmallestPlot && showsShortened(laidOut); share += 0.06) {
        LaidOutChart longer = layOutAt(data, taken, grown, share);
        if (longer.chart->plotArea().height() < kSmallestPlot * size.height()) {
            break;
        }
        laidOut = std::move(longer);
    }
    // Category labels that stand on end shortened even so are numbered, and a key under the plot
    // names each whole: the chart takes the page's room below for it as for labels, its plot keeping
    // half of its box's height where the room allows, else at least a fifth.
    if ((laidOut.onEndNeeds > 0 || labelsOnEnd(laidOut)) && showsShortened(laidOut)) {
        takesRoom = true;
        for (int step = 0; step <= kGrowthSteps; ++step) {
            const double more = roomBelow * step / kGrowthSteps;
            LaidOutChart keyed = layOutAt(data, QSizeF(size.width(), size.height() + more), more, kOnEndShare, true);
            const double plot = keyed.chart->plotArea().height();
            const bool last = step == kGrowthSteps || roomBelow < 1;
            if (!showsShortened(keyed) && (plot >= kSmallestPlot * size.height() ||
                                           (last && plot >= kSmallestPlotForWholeLabels * size.height()))) {
                return keyed;
            }
            if (last) {
                if (std::optional<LaidOutChart> smaller = keyInSmallerFont(data, keyed, size.height(), more)) {
                    return std::move(*smaller);
                }
                break;
            }
        }
    }
    return laidOut;
}

// The chart laid out as layOutChart() lays it out; takesRoom tells whether the room below was looked at,
// in any of the font sizes tried.
LaidOutChart layOutChart(const ChartData& data, const QSizeF& size, double roomBelow, bool& takesRoom)
{
    LaidOutChart laidOut = layOutInFontSize(data, size, roomBelow, takesRoom);
    // Category labels standing upright that show whole but leave the plot less than half of the box's
    // height (a wide font's, on three lines each) print with the chart's other texts a point smaller at
    // a time, down to three quarters of their size, until the plot has its half.
    const auto upright = [](const LaidOutChart& chart) {
        return categoryAxis(*chart.chart) != nullptr && !labelsOnEnd(chart) && chart.key.isEmpty() &&
               !showsShortened(chart);
    };
    const auto halfPlot = [&size](const LaidOutChart& chart) {
        return chart.chart->plotArea().height() >= kSmallestPlot * size.height();
    };
    ChartData smaller = data;
    while (upright(laidOut) && !halfPlot(laidOut) &&
           4 * (smaller.settings.fontSize - 1) >= 3 * data.settings.fontSize) {
        smaller.settings.fontSize -= 1;
        bool triedTakesRoom = false;
        LaidOutChart tried = layOutInFontSize(smaller, size, roomBelow, triedTakesRoom);
        takesRoom = takesRoom || triedTakesRoom;
        if (!upright(tried)) {
            break;
        }
        laidOut = std::move(tried);
    }
    return laidOut;
}

} // namespace

LaidOutChart layOutChart(const ChartData& data, const QSizeF& size, double roomBelow)
{
    bool takesRoom = false;
    return layOutChart(data, size, roomBelow, takesRoom);
}

bool shortensLabels(const ChartData& chart, const QSizeF& size, double roomBelow)
{
    return showsShortened(layOutChart(chart, size, roomBelow));
}

// The layouts of a report's chart at the sizes and rooms lately asked of it, the latest last.
struct ChartLayouts
{
    struct Kept
    {
        QSizeF size;
        double room = 0;
        bool takesRoom = true; // else it is the same in any room
        LaidOutChart chart;
    };
    std::vector<Kept> kept;
};

namespace {

// As many layouts as a chart keeps: one for the page break's question, one for its page's room.
constexpr std::size_t kKeptLayouts = 2;

const LaidOutChart& laidOutOnce(const ChartData& data, const QSizeF& size, double room)
{
    if (data.laidOut == nullptr) {
        data.laidOut = std::make_shared<ChartLayouts>();
    }
    std::vector<ChartLayouts::Kept>& kept = data.laidOut->kept;
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const ChartLayouts::Kept& k) {
        return k.size == size && (k.room == room || !k.takesRoom);
    });
    if (found != kept.end()) {
        return found->chart;
    }
    if (kept.size() >= kKeptLayouts) {
        kept.erase(kept.begin());
    }
    bool takesRoom = true;
    LaidOutChart laidOut = layOutChart(data, size, room, takesRoom);
    kept.push_back({size, room, takesRoom, std::move(laidOut)});
    return kept.back().chart;
}

void paintLaidOut(const LaidOutChart& laidOut, int style, QPainter& painter, const QRectF& rect)
{
    const QRectF taken(rect.topLeft(), laidOut.scene->sceneRect().size());
    // The bars' value labels stand before the depth: they are painted after it, not with the scene.
    for (QGraphicsSimpleTextItem* label : laidOut.barLabels) {
        label->hide();
    }
    painter.save();
    laidOut.scene->render(&painter, taken, laidOut.scene->sceneRect());
    painter.translate(rect.topLeft());
    ChartDepth::paint(*laidOut.chart, style, painter);
    const QStyleOptionGraphicsItem option;
    for (QGraphicsSimpleTextItem* label : laidOut.barLabels) {
        painter.save();
        painter.setTransform(label->sceneTransform(), true);
        label->paint(&painter, &option, nullptr);
        painter.restore();
    }
    painter.restore();
}

} // namespace

bool shortensLabels(const std::shared_ptr<const ChartData>& chart, const QSizeF& size, double roomBelow)
{
    return showsShortened(laidOutOnce(*chart, size, roomBelow));
}

double roomBelow(const RenderedPage& page, const PageItem& chart, double foot)
{
    double bottom = foot;
    for (const PageItem& item : page.items) {
        const bool under = item.rect.top() >= chart.rect.bottom() - 0.5;
        const bool across = item.rect.right() > chart.rect.left() && item.rect.left() < chart.rect.right();
        if (&item != &chart && under && across) {
            bottom = std::min(bottom, item.rect.top());
        }
    }
    return std::max(0.0, bottom - chart.rect.bottom());
}

void paintChart(const ChartData& data, QPainter& painter, const QRectF& rect, double room)
{
    paintLaidOut(layOutChart(data, rect.size(), room), data.settings.style, painter, rect);
}

void paintChart(const std::shared_ptr<const ChartData>& data, QPainter& painter, const QRectF& rect, double room)
{
    paintLaidOut(laidOutOnce(*data, rect.size(), room), data->settings.style, painter, rect);
}

namespace {

// A text box's alignment as the template places it on the page, whatever the direction its text
// is set in: a Hebrew time in a column aligned left starts at the column's left edge.
int absoluteFlags(int flags)
{
    if ((flags & Qt::AlignHorizontal_Mask) == 0) {
        flags |= Qt::AlignLeft;
    }
    return flags | Qt::AlignAbsolute;
}

} // namespace

void paintPage(const RenderedPage& page, QPainter& painter, double dotsPerPoint, double foot)
{
    painter.save();
    painter.scale(dotsPerPoint, dotsPerPoint);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Text: {
            QFont font = item.font.font();
            font.setPointSizeF(item.font.size / dotsPerPoint); // the painter's scale makes it points again
            painter.setFont(font);
            const QString text = printedText(item);
            const Qt::LayoutDirection direction = painter.layoutDirection();
            painter.setLayoutDirection(TextDirection::of(text));
            painter.drawText(item.rect, absoluteFlags(item.flags), text);
            painter.setLayoutDirection(direction);
            break;
        }
        case PageItem::Line:
            painter.setPen(QPen(Qt::black, item.lineWidth));
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            painter.setPen(Qt::black);
            break;
        case PageItem::Box:
            painter.setPen(QPen(Qt::black, item.lineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.rect);
            painter.setPen(Qt::black);
            break;
        case PageItem::Chart:
            paintChart(item.chart, painter, item.rect, roomBelow(page, item, foot));
            break;
        }
    }
    painter.restore();
}

void preparePages(const RenderedReport& report, QPagedPaintDevice& device)
{
    const QSizeF portrait =
        report.orientation == QPageLayout::Landscape ? report.pageSize.transposed() : report.pageSize;
    device.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Point), report.orientation, QMarginsF(0, 0, 0, 0)));
}

void paintPages(const RenderedReport& report, QPainter& painter, QPagedPaintDevice& device, int first, int last)
{
    if (last < 0 || last >= report.pages.size()) {
        last = static_cast<int>(report.pages.size()) - 1;
    }
    const double dotsPerPoint = device.logicalDpiY() / 72.0;
    for (int page = std::max(0, first); page <= last; ++page) {
        if (page > first) {
            device.newPage();
        }
        paintPage(report.pages.at(page), painter, dotsPerPoint, report.printable.bottom());
    }
}

void writePdf(const RenderedReport& report, const QString& path)
{
    // Written under a working name of ours beside the target and moved into place when complete. A
    // disk that refuses it (or the list of working files) is told in the words of an export.
    std::optional<WorkingCopy> made;
    try {
        made.emplace(path);
    } catch (const AppError& error) {
        throw retold(error, RefusedWrite::Export);
    }
    WorkingCopy& copy = *made;
    QFile file(copy.path());
    if (!file.open(QIODevice::WriteOnly)) {
        throw storageRefused(StorageProblem::ReadOnly, QFileInfo(path).absolutePath(), RefusedWrite::Export);
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Korvane"));
        preparePages(report, writer);
        QPainter painter;
        if (!painter.begin(&writer)) {
            refuse(ErrorNumber::FileNotFound, QStringLiteral("%1 cannot be written.").arg(path));
        }
        paintPages(report, painter, writer);
        painter.end();
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        throw storageRefused(StorageProblem::WriteFailed, QFileInfo(path).absolutePath(), RefusedWrite::Export);
    }
    file.close();
    copy.moveOver(path, QStringLiteral("%1 cannot be written").arg(path));
}

} // namespace Korvane::Reporting::ReportPainter
