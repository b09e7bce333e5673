#include "ReportPainter.h"

#include "ChartDepth.h"
#include "ChartGeometry.h"
#include "ChartPalette.h"
#include "NiceScale.h"
#include "RenderedReport.h"
#include "ReportError.h"

#include "core/AppError.h"
#include "core/WorkingCopy.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPolarChart>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtMath>

#include <array>
#include <functional>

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

// A series' values, one per category: the rows that share a category combined as the settings say.
QVector<double> perCategory(const ChartData& data, int series)
{
    const ChartCombine combine = data.settings.combine;
    QVector<double> combined(data.categories.size(), 0);
    QVector<int> counts(data.categories.size(), 0);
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
    }
    if (combine == ChartCombine::Average) {
        for (int at = 0; at < combined.size(); ++at) {
            combined[at] /= std::max(1, counts.at(at));
        }
    }
    return combined;
}

// The values the chart shows: a bar per category, a point per row.
QVector<QVector<double>> shownValues(const ChartData& data)
{
    if (!isBar(data.settings.style)) {
        return data.values;
    }
    QVector<QVector<double>> values;
    for (int s = 0; s < data.values.size(); ++s) {
        values << perCategory(data, s);
    }
    return values;
}

// The value axis in at most maxIntervals steps: the template's fixed range as given, with ticks on
// nice numbers within it, or a nice scale around the charted values. Bars rise from zero; the
// clearance keeps markers, the labels above them and the bars' depth off the frame.
void scaleValueAxis(QValueAxis& axis, const ChartData& data, int maxIntervals)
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
    request.clearance = settings.valueLabels && !isBar(settings.style) ? 0.12
                        : ChartDepth::shows(settings.style)            ? 0.08
                                                                       : 0.04;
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

// The series' own colour with the template's line width on it, and its own marker where markers
// show. Made once the series is in its chart, whose theme would otherwise colour it.
void dressPoints(QXYSeries& series, int index, const ChartSettings& settings, bool markers)
{
    const QColor colour = ChartPalette::colour(index);
    series.setPen(QPen(colour, settings.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    const QVector<double> values = data.values.isEmpty() ? QVector<double>() : perCategory(data, 0);
    double total = 0;
    for (double value : values) {
        total += value;
    }
    // A legend names the slices; the slices' own labels then carry their numbers alone. Without a
    // legend each slice is named beside it.
    for (int i = 0; i < values.size(); ++i) {
        const double value = values.at(i);
        QStringList label;
        if (!settings.legend) {
            label << data.categories.at(i);
        }
        if (settings.valueLabels) {
            label << QString::number(value, 'g', 6);
        }
        if (settings.percentLabels && total != 0) {
            label << QStringLiteral("(%1%)").arg(QString::number(100.0 * value / total, 'f', 1));
        }
        QPieSlice* slice = series->append(label.join(QLatin1Char(' ')), value);
        slice->setLabelVisible(!label.isEmpty());
        slice->setLabelFont(chartFont(settings.fontSize));
    }
    if (settings.style == ChartStyle::Donut3D) {
        series->setHoleSize(0.35);
    }
    chart->addSeries(series);
    const QList<QPieSlice*> slices = series->slices();
    for (int i = 0; i < slices.size(); ++i) {
        slices.at(i)->setColor(ChartPalette::colour(i));
        slices.at(i)->setBorderColor(Qt::white);
    }
    const QList<QLegendMarker*> markers = chart->legend()->markers(series);
    for (int i = 0; i < markers.size() && i < data.categories.size(); ++i) {
        markers.at(i)->setLabel(data.categories.at(i));
    }
    return chart;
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

QChart* axisChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QChart;
    auto* categories = new QBarCategoryAxis;
    categories->append(data.categories);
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
    if (!isBar(settings.style)) {
        const bool bubbles = settings.style == ChartStyle::Bubble;
        const bool markers = bubbles || settings.style == ChartStyle::LineWithMarkers || settings.markerShape > 0;
        for (int s = 0; s < data.values.size(); ++s) {
            QXYSeries* series = bubbles ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
            series->setName(data.seriesNames.value(s));
            appendRows(data, s, *series);
            series->setMarkerSize(bubbles ? 12 : 7);
            series->setPointsVisible(markers);
            series->setPointLabelsVisible(settings.valueLabels);
            series->setPointLabelsFont(chartFont(settings.fontSize));
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            chart->addSeries(series);
            dressPoints(*series, s, settings, markers);
            added << series;
        }
    } else {
        auto* series = new QBarSeries;
        series->setBarWidth(qBound(0.05, (100 - settings.barGap) / 100.0, 1.0));
        for (int s = 0; s < data.values.size(); ++s) {
            auto* set = new QBarSet(data.seriesNames.value(s));
            set->append(perCategory(data, s));
            series->append(set);
        }
        series->setLabelsVisible(settings.valueLabels);
        chart->addSeries(series);
        const QList<QBarSet*> sets = series->barSets();
        for (int s = 0; s < sets.size(); ++s) {
            dressBars(*sets.at(s), s);
        }
        added << series;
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

// The words of a text on lines of at most the width, joined by the axis' line breaks (its labels and
// titles are rich text), in at most maxLines lines; empty when a word is wider or the lines too many.
QString wrapped(const QString& text, const QFontMetricsF& metrics, double width, int maxLines)
{
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && metrics.horizontalAdvance(joined) <= width) {
            lines.last() = joined;
        } else if (metrics.horizontalAdvance(word) <= width && lines.size() < maxLines) {
            lines << word;
        } else {
            return {};
        }
    }
    for (QString& line : lines) {
        line = line.toHtmlEscaped();
    }
    return lines.join(QStringLiteral("<br>"));
}

// Whether the chart shows one of the texts cut short: a text of its scene that ends in the axes'
// ellipsis after the start of one of them.
bool showsCut(const QChart& chart, const QStringList& texts)
{
    const QLatin1String ellipsis("...");
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* shown = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        const QString text = shown == nullptr ? QString() : shown->toPlainText();
        if (!text.endsWith(ellipsis)) {
            continue;
        }
        const QString start = text.chopped(ellipsis.size()).simplified();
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
// two zero-width characters.
QString blankLabel(int place)
{
    QString blank;
    for (unsigned int number = static_cast<unsigned int>(place) + 1; number != 0; number >>= 1) {
        blank += QChar(number & 1 ? 0x200C : 0x200B);
    }
    return blank;
}

// How many categories apart labels standing on end show in the room each category has: one label
// every so many.
int labelEvery(const QFontMetricsF& metrics, double room)
{
    const double gap = metrics.height();
    return std::max(1, static_cast<int>(std::ceil((metrics.height() + gap / 2) / room)));
}

// Stands the category labels on end, all but one every so many blank (each a different blank: the
// axis keeps its categories apart). The labels shown have the room of the blank ones beside them,
// which the axis does not see, and the axis grows high enough for the longest. Those shown stand
// clear of the axis' ends: the axis drops a label that would cross them. All are set at once: the
// axis lays itself out again on every change.
void standOnEnd(QBarCategoryAxis& axis, const QStringList& categories, int every)
{
    axis.setLabelsAngle(-90);
    axis.setTruncateLabels(false);
    QStringList labels = categories;
    for (int i = 0; every > 1 && i < labels.size(); ++i) {
        if (i % every != every / 2) {
            labels[i] = blankLabel(i);
        }
    }
    if (labels != axis.categories()) {
        axis.setCategories(labels);
    }
}

QBarCategoryAxis* categoryAxis(const QChart& chart)
{
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
    return axis != nullptr && axis->count() > 0 ? axis : nullptr;
}

// An axis of far more categories than its width has room for, a label's height each, stands its
// labels on end before the chart is first laid out, which then lays out each label once rather than
// again for every step of fitting them. The plot takes less than the chart's width; a fifth less is
// taken, so that the labels shown keep apart however wide it turns out. How many categories apart the
// labels show; 0 for an axis that is not crowded.
int standCrowdedLabelsOnEnd(QChart& chart, double width)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis == nullptr) {
        return 0;
    }
    const QFontMetricsF metrics(axis->labelsFont());
    const int every = labelEvery(metrics, 0.8 * width / axis->count());
    if (every < 3) {
        return 0;
    }
    standOnEnd(*axis, axis->categories(), every);
    return every;
}

// Category labels that would run into each other (or that the axis cut short) take two or three
// lines where that is enough, or else stand on end; where even then there is no room for each, only
// every so many shows, the others blank. Labels stood on end before the layout, one every so many
// (crowded), stay as they are where that keeps them apart.
void fitCategoryLabels(QChart& chart, const QStringList& categories, int crowded)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis == nullptr) {
        return;
    }
    const QFontMetricsF metrics(axis->labelsFont());
    const double room = chart.plotArea().width() / axis->count();
    const double gap = metrics.height();
    if (crowded > 0) {
        if (crowded < labelEvery(metrics, room)) {
            standOnEnd(*axis, categories, labelEvery(metrics, room));
            chart.layout()->activate();
        }
        return;
    }
    double widest = 0;
    for (const QString& category : categories) {
        widest = std::max(widest, metrics.horizontalAdvance(category));
    }
    if (widest + gap <= room && !showsCut(chart, categories)) {
        return;
    }
    if (fitWrapped(chart, categories, axis->labelsFont(), room - gap, 3, [axis](const QStringList& labels) {
            // Lines of the room between the categories that the axis must not cut shorter.
            axis->setTruncateLabels(false);
            axis->setCategories(labels);
        })) {
        return;
    }
    standOnEnd(*axis, categories, labelEvery(metrics, room));
    chart.layout()->activate();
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

// Value axes whose tick labels would crowd the plot's height take fewer, longer steps. Whether an
// axis changed.
bool fitValueAxes(QChart& chart, const ChartData& data)
{
    const QRectF plot = chart.plotArea();
    const double height = chart.chartType() == QChart::ChartTypePolar ? plot.height() / 2 : plot.height();
    bool changed = false;
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (values == nullptr) {
            continue;
        }
        const double labelHeight = QFontMetricsF(values->labelsFont()).height() * 1.5;
        const int fitting = std::clamp(static_cast<int>(height / labelHeight), 2, kMaxIntervals);
        if (fitting < kMaxIntervals) {
            scaleValueAxis(*values, data, fitting);
            changed = true;
        }
    }
    return changed;
}

// The bars' depth reaches up and to the right of the plot: the plot gives it that room, so that it
// stays within the chart's frame and clear of the title. Set last: the plot is then fixed.
void fitDepth(QChart& chart, int style)
{
    if (!ChartDepth::shows(style) || isPie(style)) {
        return;
    }
    const QRectF plot = chart.plotArea();
    const QRectF depth = ChartDepth::extent(chart, style);
    const double up = std::max(0.0, plot.top() - depth.top());
    const double right = std::max(0.0, depth.right() - plot.right());
    if (up > 0 || right > 0) {
        chart.setPlotArea(plot.adjusted(0, up, -right, 0));
        chart.layout()->invalidate();
        chart.layout()->activate();
    }
}

// A slice's label as placed beside its pie.
struct SliceLabel
{
    QString text;
    QFont font;
    QSizeF size;
    QPointF edge;  // where the slice's middle meets the pie's edge
    double wanted; // the height the label's middle would stand at, level with the slice's middle
    QRectF rect;
};

// Labels in a column, top to bottom, each as near its wanted height as those above it leave room for,
// and all within the plot's height.
void stack(QVector<SliceLabel>& column, const QRectF& plot)
{
    std::sort(column.begin(), column.end(),
              [](const SliceLabel& a, const SliceLabel& b) { return a.wanted < b.wanted; });
    double below = plot.top();
    for (SliceLabel& label : column) {
        const double top = std::max(label.wanted - label.size.height() / 2, below);
        label.rect.moveTop(top);
        below = top + label.size.height() + 1;
    }
    double above = plot.bottom();
    for (auto label = column.rbegin(); label != column.rend(); ++label) {
        label->rect.moveTop(std::min(label->rect.top(), above - label->size.height()));
        above = label->rect.top() - 1;
    }
}

// A legend of more slices than the chart's height lists gives way: each slice is named beside the pie.
void nameSlicesWhereTheLegendIsTooLong(QChart& chart, QPieSeries& pie)
{
    QLegend* legend = chart.legend();
    const QList<QLegendMarker*> markers = legend->markers(&pie);
    const double entry = QFontMetricsF(legend->font()).height() + 4;
    if (!legend->isVisible() || markers.size() * entry <= chart.plotArea().height()) {
        return;
    }
    QStringList names;
    for (const QLegendMarker* marker : markers) {
        names << marker->label();
    }
    legend->setVisible(false);
    const QList<QPieSlice*> slices = pie.slices();
    for (int i = 0; i < slices.size() && i < names.size(); ++i) {
        slices.at(i)->setLabel(
            slices.at(i)->label().isEmpty() ? names.at(i) : names.at(i) + QLatin1Char(' ') + slices.at(i)->label());
    }
    chart.layout()->activate();
}

// The slices' labels, in place of those the pie would draw over each other: in a column on either side
// of the pie, each level with its slice where the others leave room, and joined to it by a line. The
// pie gives up room where the widest label would not fit beside it.
void placeSliceLabels(QChart& chart, int style)
{
    const double gap = 12;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* pie = qobject_cast<QPieSeries*>(abstract);
        if (pie == nullptr) {
            continue;
        }
        nameSlicesWhereTheLegendIsTooLong(chart, *pie);
        const QRectF plot = chart.plotArea();
        QVector<SliceLabel> labels;
        double widest = 0;
        for (QPieSlice* slice : pie->slices()) {
            if (!slice->label().isEmpty()) {
                const QSizeF size(QFontMetricsF(slice->labelFont()).horizontalAdvance(slice->label()),
                                  QFontMetricsF(slice->labelFont()).height());
                labels.append({slice->label(), slice->labelFont(), size, {}, 0, QRectF(QPointF(), size)});
                widest = std::max(widest, size.width());
            }
            slice->setLabelVisible(false);
        }
        if (labels.isEmpty()) {
            continue;
        }
        const double most = std::min(plot.width(), plot.height()) / 2;
        const double fitting = plot.width() / 2 - gap - widest - 2;
        pie->setPieSize(std::clamp(fitting / most, 0.25, 0.7));
        pie->setHoleSize(std::min(pie->holeSize(), pie->pieSize() / 2));
        const double radius = most * pie->pieSize();
        const double rim = ChartDepth::shows(style) ? ChartDepth::rimDepth(radius) : 0;
        const QPointF centre(plot.left() + plot.width() * pie->horizontalPosition(),
                             plot.top() + plot.height() * pie->verticalPosition());
        QVector<SliceLabel> left;
        QVector<SliceLabel> right;
        int next = 0;
        for (QPieSlice* slice : pie->slices()) {
            if (slice->label().isEmpty()) {
                continue;
            }
            SliceLabel& label = labels[next++];
            const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
            const QPointF out(std::sin(angle), -std::cos(angle)); // the pie's angles run clockwise from twelve
            label.edge = centre + radius * out + QPointF(0, out.y() > 0 ? rim : 0);
            label.wanted = centre.y() + (radius + gap / 2) * out.y() + (out.y() > 0 ? rim : 0);
            (out.x() >= 0 ? right : left).append(label);
        }
        stack(right, plot);
        stack(left, plot);
        for (SliceLabel& label : right) {
            label.rect.moveLeft(centre.x() + radius + gap);
        }
        for (SliceLabel& label : left) {
            label.rect.moveRight(centre.x() - radius - gap);
        }
        for (const SliceLabel& label : left + right) {
            auto* text = new QGraphicsSimpleTextItem(label.text, &chart);
            text->setFont(label.font);
            text->setPos(label.rect.topLeft());
            text->setZValue(1000);
            const double nearX = label.rect.left() > centre.x() ? label.rect.left() - 1 : label.rect.right() + 1;
            auto* leader = new QGraphicsLineItem(QLineF(label.edge, QPointF(nearX, label.rect.center().y())), &chart);
            leader->setPen(QPen(Qt::darkGray, 0.5));
            leader->setZValue(999);
        }
    }
}

// A point of a line or bubble series where the chart shows it, and its value.
struct ShownPoint
{
    QPointF at;
    double value = 0;
};

QVector<ShownPoint> pointsIn(QChart& chart, QXYSeries* series)
{
    QVector<ShownPoint> points;
    const QRectF plot = chart.plotArea().adjusted(-1, -1, 1, 1);
    for (const QPointF& value : series->points()) {
        const QPointF at = chart.mapToPosition(value, series);
        if (plot.contains(at)) {
            points << ShownPoint{at, value.y()};
        }
    }
    return points;
}

// The points' value labels, in place of those the series would draw over each other, over the
// markers and over the lines: each centred above its point, or below it, or beside it above or below,
// whichever is free first, within the plot. The first series' labels are placed first; a label with
// no room is left out.
QList<QGraphicsSimpleTextItem*> placePointLabels(QChart& chart)
{
    QVector<QRectF> taken;
    QList<QXYSeries*> labelled;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* series = qobject_cast<QXYSeries*>(abstract);
        if (series != nullptr && series->pointsVisible()) {
            const double size = series->markerSize();
            for (const ShownPoint& point : pointsIn(chart, series)) {
                taken << QRectF(point.at.x() - size / 2, point.at.y() - size / 2, size, size);
            }
        }
        if (series != nullptr && series->pointLabelsVisible()) {
            series->setPointLabelsVisible(false);
            labelled << series;
        }
    }
    const QVector<ChartGeometry::Stroke> strokes = ChartGeometry::strokes(chart);
    const QRectF plot = chart.plotArea();
    const auto isFree = [&](const QRectF& rect) {
        return plot.contains(rect) &&
               std::none_of(taken.begin(), taken.end(), [&rect](const QRectF& t) { return t.intersects(rect); }) &&
               std::none_of(strokes.begin(), strokes.end(),
                            [&rect](const ChartGeometry::Stroke& s) { return ChartGeometry::crosses(s, rect); });
    };
    double widestPen = 0;
    for (const ChartGeometry::Stroke& stroke : strokes) {
        widestPen = std::max(widestPen, stroke.width);
    }
    QList<QGraphicsSimpleTextItem*> labels;
    for (QXYSeries* series : labelled) {
        const double clearance = std::max(series->pointsVisible() ? series->markerSize() / 2 : 0, widestPen / 2) + 1;
        for (const ShownPoint& point : pointsIn(chart, series)) {
            const QPointF& at = point.at;
            auto label = std::make_unique<QGraphicsSimpleTextItem>(QString::number(point.value, 'g', 6));
            label->setFont(series->pointLabelsFont());
            label->setBrush(series->pointLabelsColor());
            const QSizeF size = label->boundingRect().size();
            const double top = at.y() - clearance - size.height();
            const double bottom = at.y() + clearance;
            const double centre = at.x() - size.width() / 2;
            const double right = at.x() + clearance;
            const double left = at.x() - clearance - size.width();
            const std::array<QRectF, 6> places{
                QRectF(QPointF(centre, top), size),   QRectF(QPointF(centre, bottom), size),
                QRectF(QPointF(right, top), size),    QRectF(QPointF(left, top), size),
                QRectF(QPointF(right, bottom), size), QRectF(QPointF(left, bottom), size)};
            const auto free = std::find_if(places.begin(), places.end(), isFree);
            if (free == places.end()) {
                continue;
            }
            taken << *free;
            label->setPos(free->topLeft());
            label->setZValue(1000);
            label->setParentItem(&chart);
            labels << label.release();
        }
    }
    return labels;
}

} // namespace

std::unique_ptr<QChart> buildChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    std::unique_ptr<QChart> chart(isPie(settings.style)                 ? pieChart(data)
                                  : settings.style == ChartStyle::Radar ? polarChart(data)
                                                                        : axisChart(data));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(settings.title);
    chart->setTitleFont(chartFont(settings.fontSize + 2, true));
    chart->legend()->setVisible(settings.legend);
    chart->legend()->setFont(chartFont(settings.fontSize));
    // A pie's legend lists its slices one a line beside it, where each name has room.
    chart->legend()->setAlignment(isPie(settings.style) ? Qt::AlignRight : Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    return chart;
}

LaidOutChart layOutChart(const ChartData& data, const QSizeF& size)
{
    LaidOutChart laidOut{std::make_unique<QGraphicsScene>(), nullptr, {}};
    laidOut.chart = buildChart(data).release();
    laidOut.scene->addItem(laidOut.chart); // the scene owns the chart
    const QRectF rect(QPointF(0, 0), size);
    const int crowded = standCrowdedLabelsOnEnd(*laidOut.chart, size.width());
    laidOut.chart->setGeometry(rect);
    laidOut.chart->layout()->activate();
    fitCategoryLabels(*laidOut.chart, data.categories, crowded);
    fitValueTitles(*laidOut.chart);
    if (fitValueAxes(*laidOut.chart, data)) {
        laidOut.chart->layout()->activate();
    }
    fitDepth(*laidOut.chart, data.settings.style);
    placeSliceLabels(*laidOut.chart, data.settings.style);
    laidOut.pointLabels = placePointLabels(*laidOut.chart);
    laidOut.scene->setSceneRect(rect);
    return laidOut;
}

void paintChart(const ChartData& data, QPainter& painter, const QRectF& rect)
{
    const LaidOutChart laidOut = layOutChart(data, rect.size());
    painter.save();
    laidOut.scene->render(&painter, rect, laidOut.scene->sceneRect());
    painter.translate(rect.topLeft());
    ChartDepth::paint(*laidOut.chart, data.settings.style, painter);
    painter.restore();
}

void paintPage(const RenderedPage& page, QPainter& painter, double dotsPerPoint)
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
            painter.drawText(item.rect, item.flags, item.text);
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
            paintChart(*item.chart, painter, item.rect);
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
        paintPage(report.pages.at(page), painter, dotsPerPoint);
    }
}

void writePdf(const RenderedReport& report, const QString& path)
{
    // Written under a working name of ours beside the target and moved into place when complete.
    WorkingCopy copy(path);
    QFile file(copy.path());
    if (!file.open(QIODevice::WriteOnly)) {
        throw storageRefused(StorageProblem::ReadOnly, QFileInfo(path).absolutePath());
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
        throw storageRefused(StorageProblem::WriteFailed, QFileInfo(path).absolutePath());
    }
    file.close();
    copy.moveOver(path, QStringLiteral("%1 cannot be written").arg(path));
}

} // namespace Korvane::Reporting::ReportPainter
