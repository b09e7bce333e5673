#include "charts/labels/SliceLabels.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/labels/LabelText.h"
#include "charts/labels/LegendColumn.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPie.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace Korvane::Reporting::ChartLabels {
namespace {

// The smallest share of the plot a pie gives up for its labels.
constexpr double kSmallestPie = 0.25;

// A slice's label as placed beside its pie.
struct SliceLabel
{
    QString text;
    QFont font;
    QSizeF size;
    QPointF edge;  // where the slice's middle meets the pie's edge
    double wanted; // the height the label's middle would stand at, level with the slice's middle
    QRectF rect;
    const QPieSlice* slice = nullptr;
};

// A slice that carries a label, and whether it stands right of the pie.
struct Labelled
{
    const QPieSlice* slice;
    bool right;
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

// A slice's label wrapped on lines of at most the width, in the font.
SliceLabel sliceLabel(const QPieSlice& slice, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    const QString& label = slice.label();
    const QString text = metrics.horizontalAdvance(label) > width ? wrappedName(label, metrics, width) : label;
    const QSizeF size = shownSize(text, font);
    return {text, font, size, {}, 0, QRectF(QPointF(), size), &slice};
}

// The shares of the plot a pie keeps, largest first, where its labels beside it let it.
constexpr std::array<double, 5> kPieShares{0.6, 0.5, 0.4, 0.3, kSmallestPie};

// The labels of every so many of the labelled slices, the first one's among them, each as the function
// gives the label of the slice at its place. Whether each column beside the pie stays within the height.
template <typename LabelAt>
bool labelsOfEvery(const QVector<Labelled>& labelled, int every, double height, const LabelAt& labelAt,
                   QVector<SliceLabel>& labels)
{
    labels.clear();
    std::array<double, 2> columns{0, 0};
    for (int i = 0; i < labelled.size(); i += every) {
        labels << labelAt(i);
        double& column = columns.at(labelled.at(i).right ? 1 : 0);
        column += labels.last().size.height() + 1;
        if (column > height) {
            return false;
        }
    }
    return true;
}

// The pie's slices' labels, wrapped as narrow as lets the pie keep the largest share of the plot while
// each column beside it stays within the plot's height; where none does, in a smaller font too; and
// where even that is not enough, for so many slices, only every so many slices' labels, spread round
// the pie: the report's table holds every value. Their sides (right of the pie or left) are the slices'.
QVector<SliceLabel> sliceLabels(const QPieSeries& pie, const QRectF& plot, double gap, double most)
{
    QVector<Labelled> labelled;
    for (const QPieSlice* slice : ChartPie::slices(pie)) {
        if (!slice->label().isEmpty()) {
            const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
            labelled.append({slice, std::sin(angle) >= 0});
        }
    }
    const auto room = [&](double share) { return plot.width() / 2 - gap - share * most - 2; };
    QVector<SliceLabel> labels;
    for (double scale = 1; scale > 0.5 && !labelled.isEmpty(); scale -= 0.1) {
        for (double share : kPieShares) {
            const auto scaled = [&](int i) {
                const QPieSlice& slice = *labelled.at(i).slice;
                QFont font = slice.labelFont();
                font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
                return sliceLabel(slice, font, room(share));
            };
            if (labelsOfEvery(labelled, 1, plot.height(), scaled, labels)) {
                return labels;
            }
        }
    }
    // Each slice's label in its own font, as wide as the largest share leaves, measured once for all the
    // counts tried: a pie of years of readings tries hundreds.
    std::vector<std::optional<SliceLabel>> measured(static_cast<std::size_t>(labelled.size()));
    const auto whole = [&](int i) -> const SliceLabel& {
        std::optional<SliceLabel>& label = measured.at(static_cast<std::size_t>(i));
        if (!label) {
            const QPieSlice& slice = *labelled.at(i).slice;
            label = sliceLabel(slice, slice.labelFont(), room(kPieShares.front()));
        }
        return *label;
    };
    for (int every = 2; every < labelled.size(); ++every) {
        if (labelsOfEvery(labelled, every, plot.height(), whole, labels)) {
            return labels;
        }
    }
    labelsOfEvery(labelled, std::max<int>(1, static_cast<int>(labelled.size())), plot.height(), whole, labels);
    return labels;
}

// The pie's legend as a column at the chart's right, in place of the chart's own: the plot gives the
// column its room (the chart's own is never shown for a pie). False where the column would be higher
// than the plot.
bool placeLegendColumn(QChart& chart, QPieSeries& pie)
{
    QLegend* legend = chart.legend();
    const QStringList names = ChartPie::names(pie);
    QVector<LegendEntry> entries;
    const QList<QPieSlice*> slices = ChartPie::slices(pie);
    for (int i = 0; i < names.size() && i < slices.size(); ++i) {
        entries.append({names.at(i), slices.at(i)->color()});
    }
    chart.layout()->activate();
    const QRectF plot = chart.plotArea();
    if (entries.isEmpty() || leastColumnHeight(entries.size(), legend->font()) > plot.height()) {
        return false;
    }
    const LegendColumn column = legendColumn(entries, legend->font(), chart.size().width());
    if (column.height > plot.height()) {
        return false;
    }
    const double left = chart.size().width() - chart.margins().right() - column.width;
    chart.setPlotArea(QRectF(plot.topLeft(), QPointF(left - kLegendSpacing * 2, plot.bottom())));
    drawLegendColumn(chart, column, QPointF(left, plot.center().y() - column.height / 2));
    return true;
}

// A legend of more slices than the chart's height lists gives way: each slice is named beside the pie.
void nameSlicesWhereTheLegendIsTooLong(QChart& chart, QPieSeries& pie)
{
    if (placeLegendColumn(chart, pie)) {
        return;
    }
    const QStringList names = ChartPie::names(pie);
    const QList<QPieSlice*> slices = ChartPie::slices(pie);
    for (int i = 0; i < names.size() && i < slices.size(); ++i) {
        QPieSlice& slice = *slices.at(i);
        slice.setLabel(slice.label().isEmpty() ? names.at(i) : names.at(i) + QLatin1Char(' ') + slice.label());
    }
}

} // namespace

// The slices' labels, in place of those the pie would draw over each other: in a column on either side
// of the pie, each level with its slice where the others leave room, and joined to it by a line. The
// pie gives up room where the widest label would not fit beside it.
void placeSliceLabels(QChart& chart, int style, bool legend)
{
    const double gap = 12;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* pie = qobject_cast<QPieSeries*>(abstract);
        if (pie == nullptr) {
            continue;
        }
        if (legend) {
            nameSlicesWhereTheLegendIsTooLong(chart, *pie);
        }
        const QRectF plot = chart.plotArea();
        const double most = std::min(plot.width(), plot.height()) / 2;
        QVector<SliceLabel> labels = sliceLabels(*pie, plot, gap, most);
        if (labels.isEmpty()) {
            continue;
        }
        double widest = 0;
        for (const SliceLabel& label : std::as_const(labels)) {
            widest = std::max(widest, label.size.width());
        }
        const double fitting = plot.width() / 2 - gap - widest - 2;
        pie->setPieSize(std::clamp(fitting / most, kSmallestPie, 0.7));
        pie->setHoleSize(std::min(pie->holeSize(), pie->pieSize() / 2));
        const ChartGeometry::PieDisc disc = ChartGeometry::pieDisc(chart, *pie);
        const QPointF centre = disc.centre;
        const double radius = disc.radius;
        const double rim = ChartDepth::shows(style) ? ChartDepth::rimDepth(radius) : 0;
        QVector<SliceLabel> left;
        QVector<SliceLabel> right;
        for (SliceLabel& label : labels) {
            if (label.text.isEmpty()) {
                continue;
            }
            const double angle = qDegreesToRadians(label.slice->startAngle() + label.slice->angleSpan() / 2);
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

} // namespace Korvane::Reporting::ChartLabels
