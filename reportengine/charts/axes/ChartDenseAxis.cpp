#include "charts/axes/ChartDenseAxis.h"
#include "charts/labels/ChartLabelSizes.h"
#include "charts/labels/LabelText.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace Korvane::Reporting::ChartDenseAxis {
namespace {

// The nearest that Qt Charts lays out categories, in points, with a little to spare.
constexpr double kClosest = 2.05;

// The room between the plot and the labels, and between the labels and the title.
constexpr double kPadding = 3;

// The name of the hidden axis that gives the series their places (spreadOver()).
const QLatin1String kPlacesAxis("places");

QBarCategoryAxis* denseAxis(const QChart& chart)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    return axis != nullptr && chart.plotArea().width() / places(chart) < kClosest ? axis : nullptr;
}

QString onEnd(const QString& category, const QFontMetricsF& metrics, double along)
{
    return metrics.elidedText(category.simplified(), Qt::ElideRight, along);
}

// Whether each character of the label is a printable ASCII one, each a letter of its own: no mark
// joins it, and it joins none.
bool printableAscii(const QString& label)
{
    return std::all_of(label.begin(), label.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Each letter of the labels once, with its marks, in the order first met: the fonts that draw them are
// those that draw all the labels, whose line is as high; thousands of dates hold a dozen letters. A
// label of printable ASCII alone is read a character at a time, without finding its letters' bounds.
QString lettersOnce(const QStringList& labels)
{
    QSet<QStringView> seen;
    std::array<bool, 0x80> seenAscii{};
    QString letters;
    const auto add = [&](QStringView letter) {
        const bool ascii = letter.size() == 1 && letter.front().unicode() < 0x80;
        if (ascii ? !seenAscii[letter.front().unicode()] : !seen.contains(letter)) {
            if (ascii) {
                seenAscii[letter.front().unicode()] = true;
            } else {
                seen.insert(letter);
            }
            letters += letter;
        }
    };
    for (const QString& label : labels) {
        if (printableAscii(label)) {
            for (qsizetype i = 0; i < label.size(); ++i) {
                add(QStringView(label).sliced(i, 1));
            }
            continue;
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, label);
        for (qsizetype from = 0, to = graphemes.toNextBoundary(); to > from;
             from = to, to = graphemes.toNextBoundary()) {
            add(QStringView(label).sliced(from, to - from));
        }
    }
    return letters;
}

} // namespace

QBarCategoryAxis* categoryAxis(const QChart& chart)
{
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
    return axis != nullptr && axis->count() > 0 ? axis : nullptr;
}

bool denseAtAnyPlot(qsizetype categories, double width)
{
    return categories > 0 && width / static_cast<double>(categories) < kClosest;
}

void spreadOver(QChart& chart, qsizetype categories)
{
    auto* spread = new QValueAxis;
    spread->setObjectName(kPlacesAxis);
    spread->setRange(-0.5, static_cast<double>(categories) - 0.5);
    spread->setVisible(false);
    // Added after the category axis, which stays the chart's first; attached after it, so that the range
    // the series share is this one, the category axis following it.
    chart.addAxis(spread, Qt::AlignBottom);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(spread);
    }
}

qsizetype places(const QChart& chart)
{
    for (const QAbstractAxis* axis : chart.axes(Qt::Horizontal)) {
        if (const auto* spread = qobject_cast<const QValueAxis*>(axis); spread && spread->objectName() == kPlacesAxis) {
            return qRound(spread->max() - spread->min());
        }
    }
    const QBarCategoryAxis* axis = categoryAxis(chart);
    return axis != nullptr ? axis->count() : 0;
}

int labelEvery(const QFont& font, const QStringList& labels, double room)
{
    // One line of them all: as high as the highest, fonts lending letters the font lacks included.
    const double height =
        std::max(QFontMetricsF(font).height(), ChartLabels::shownSize(lettersOnce(labels), font).height());
    return std::max(1, static_cast<int>(std::ceil(1.5 * height / room)));
}

namespace {

// Hides the axis' own labels and title and keeps their room under the plot (reserve()).
void keepRoom(QChart& chart, QBarCategoryAxis* axis, const QStringList& categories, double along)
{
    axis->setLabelsVisible(false);
    axis->setTitleVisible(false);
    const QFontMetricsF metrics(axis->labelsFont());
    // As wide as label() will show them: thousands of dates, each of a dozen letters.
    ChartLabelSizes sizes(axis->labelsFont());
    double longest = 0;
    for (const QString& category : categories) {
        // A label well within its room stands whole: only a longer one is measured as shortened.
        const double whole = sizes.once(category.simplified()).width();
        longest = std::max(longest, whole + 1 < along ? whole : sizes.once(onEnd(category, metrics, along)).width());
    }
    const double title = axis->titleText().isEmpty() ? 0 : QFontMetricsF(axis->titleFont()).height() + kPadding;
    QMargins margins = chart.margins();
    margins.setBottom(margins.bottom() + static_cast<int>(std::ceil(kPadding + longest + title)));
    chart.setMargins(margins);
}

} // namespace

bool reserve(QChart& chart, const QStringList& categories, double along)
{
    QBarCategoryAxis* axis = denseAxis(chart);
    if (axis == nullptr) {
        return false;
    }
    keepRoom(chart, axis, categories, along);
    chart.layout()->activate();
    return true;
}

void reserveBeforeLayout(QChart& chart, const QStringList& categories, double along)
{
    if (QBarCategoryAxis* axis = categoryAxis(chart)) {
        keepRoom(chart, axis, categories, along);
    }
}

void hideWhereDenseAtAnyPlot(QChart& chart, double width)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    if (axis != nullptr && denseAtAnyPlot(places(chart), width)) {
        axis->setLabelsVisible(false);
        axis->setTitleVisible(false);
    }
}

void label(QChart& chart, const QStringList& categories, double along)
{
    QBarCategoryAxis* axis = categoryAxis(chart);
    const QList<QAbstractSeries*> series = chart.series();
    if (axis == nullptr || series.isEmpty() || categories.isEmpty()) {
        return;
    }
    const QRectF plot = chart.plotArea();
    const QFontMetricsF metrics(axis->labelsFont());
    const auto count = static_cast<int>(categories.size());
    const int every = labelEvery(axis->labelsFont(), categories, plot.width() / count);
    double longest = 0;
    for (int i = every / 2; i < count; i += every) {
        const QString text = onEnd(categories.at(i), metrics, along);
        auto* shown = new QGraphicsSimpleTextItem(text, &chart);
        shown->setFont(axis->labelsFont());
        shown->setBrush(axis->labelsBrush());
        shown->setRotation(-90); // read upwards, its end by the plot
        const double x = chart.mapToPosition(QPointF(i, 0), series.first()).x();
        const double width = shown->boundingRect().width();
        // Its letters centred on the category: a font lending letters the axis font lacks (Arabic-Indic
        // digits) brings a taller line, in which they stand off its middle.
        const QRectF letters = ChartLabels::lettersOf(*shown);
        const double across = letters.isEmpty() ? shown->boundingRect().center().y() : letters.center().y();
        shown->setPos(x - across, plot.bottom() + kPadding + width);
        longest = std::max(longest, width);
    }
    double below = plot.bottom() + kPadding + longest;
    if (!axis->titleText().isEmpty()) {
        auto* title = new QGraphicsSimpleTextItem(axis->titleText(), &chart);
        title->setFont(axis->titleFont());
        title->setBrush(axis->titleBrush());
        const double width = QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText());
        title->setPos(plot.center().x() - width / 2, below + kPadding);
        below = title->sceneBoundingRect().bottom();
    }
    // A legend under the plot goes under the labels and the title, in the room kept for them.
    QLegend* legend = chart.legend();
    if (legend->isVisible() && legend->alignment() == Qt::AlignBottom && legend->geometry().top() < below) {
        const QRectF geometry = legend->geometry();
        legend->detachFromChart();
        legend->setGeometry(geometry.translated(0, below + kPadding - geometry.top()));
    }
}

} // namespace Korvane::Reporting::ChartDenseAxis
