#include "charts/axes/CategoryLabels.h"

#include "charts/ChartBuilder.h"
#include "charts/ChartData.h"
#include "charts/ChartKinds.h"
#include "charts/axes/AxisTexts.h"
#include "charts/axes/ChartDenseAxis.h"
#include "charts/axes/ValueAxes.h"
#include "charts/labels/LabelText.h"
#include "text/TextBreaks.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QSet>
#include <QTextDocumentFragment>

#include <algorithm>

namespace Korvane::Reporting::CategoryLabels {
namespace {

using ChartDenseAxis::categoryAxis;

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

// The labels everyOther() shows, alone: those a spread axis holds.
QStringList shownOnly(const QStringList& categories, int every)
{
    QStringList labels;
    for (qsizetype i = every / 2; i < categories.size(); i += every) {
        labels << categories.at(i);
    }
    return labels;
}

void standOnEnd(QBarCategoryAxis& axis, const QStringList& labels)
{
    axis.setLabelsAngle(-90);
    axis.setTruncateLabels(false);
    if (labels != axis.categories()) {
        axis.setCategories(labels);
    }
}

void standOnEnd(QBarCategoryAxis& axis, const QStringList& categories, int every)
{
    standOnEnd(axis, everyOther(categories, every));
}

// A crowded axis' labels, every so many of them shown: the others blank, or left out where it is spread.
QStringList crowdedLabels(const Crowding& crowding)
{
    return crowding.spread ? shownOnly(crowding.taken, crowding.every) : everyOther(crowding.taken, crowding.every);
}

// A text's lines, as TextBreaks::wrap() broke it at the width, kept to at most maxLines; where the
// lines are more, the last one shown ends in "…".
QString shortened(QStringList lines, const QFontMetricsF& metrics, double width, int maxLines)
{
    if (lines.size() > maxLines) {
        const QString rest = QStringList(lines.mid(maxLines - 1)).join(QLatin1Char(' '));
        lines = lines.mid(0, maxLines - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, width);
    }
    return AxisTexts::axisText(lines);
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

} // namespace

Crowding crowdingOf(const ChartData& data, double width)
{
    Crowding crowding{takenApart(data.categories), 0, false};
    if (!crowding.taken.isEmpty() && width > 0 && !ChartKinds::isPie(data.settings.style) &&
        data.settings.style != ChartStyle::Radar) {
        crowding.every = crowdedEvery(chartFont(data.settings.fontSize), crowding.taken, width);
        crowding.spread = crowding.every > 0 && ChartDenseAxis::denseAtAnyPlot(crowding.taken.size(), width);
    }
    return crowding;
}

QStringList firstLabels(const ChartData& data, const Crowding& crowding)
{
    return crowding.every == 0 ? data.categories : crowdedLabels(crowding);
}

int standCrowdedOnEnd(QChart& chart, const Crowding& crowding)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis == nullptr) {
        return 0;
    }
    if (crowding.every > 0) {
        standOnEnd(*axis, crowdedLabels(crowding));
    }
    return crowding.every;
}

double fit(QChart& chart, const QStringList& categories, int crowded, double along)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis == nullptr) {
        return 0;
    }
    const QFontMetricsF metrics(axis->labelsFont());
    const double room = chart.plotArea().width() / ChartDenseAxis::places(chart);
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
    if (widest + gap <= room && !AxisTexts::showsCut(chart, categories)) {
        return 0;
    }
    if (AxisTexts::fitWrapped(chart, categories, axis->labelsFont(), room - gap, 3, [axis](const QStringList& labels) {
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

void keepClear(QChart& chart, const ChartData& data)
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
    ValueAxes::fitTitles(chart);
    if (ValueAxes::fit(chart, data)) {
        chart.layout()->activate();
    }
    if (titleItem != nullptr) {
        titleItem->setPos(titleAt);
    }
}

} // namespace Korvane::Reporting::CategoryLabels
