#include "ChartLabels.h"

#include "ChartDepth.h"
#include "ChartGeometry.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QXYSeries>
#include <QtMath>

#include <algorithm>
#include <array>
#include <memory>

namespace Korvane::Reporting::ChartLabels {
namespace {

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

} // namespace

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
        const auto [centre, radius] = ChartGeometry::pieDisc(chart, *pie);
        const double rim = ChartDepth::shows(style) ? ChartDepth::rimDepth(radius) : 0;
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

} // namespace Korvane::Reporting::ChartLabels
