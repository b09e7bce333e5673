#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <utility>

class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;

namespace Korvane::Reporting::ChartLabels {

// The points' value labels, in place of those the series would draw over each other, over the
// markers and over the lines: each centred above its point, or below it, or beside it above or below,
// whichever is free first, within the plot, a little apart from the other labels, and nearer
// its own point and line than any other series' line. The first series' labels are placed first; a
// label with no room is left out. The labels made, in the chart.
QList<QGraphicsSimpleTextItem*> placePointLabels(QChart& chart);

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
