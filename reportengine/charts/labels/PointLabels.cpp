#include "charts/labels/PointLabels.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/geometry/ChartLineRanges.h"
#include "charts/geometry/ChartSearch.h"
#include "charts/geometry/RectsGrid.h"
#include "charts/labels/ChartLabelSizes.h"
#include "charts/labels/ValueTexts.h"
#include "template/ReportExpression.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QXYSeries>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvane::Reporting::ChartLabels {
namespace {

// The room a point's value label keeps around it from the other labels.
constexpr double kLabelGap = 2;

// Far more than the rounding of distances within a chart, and far less than a pixel.
constexpr double kRounding = 1e-6;

// Where a point's value label keeps the series it belongs to, and where the point stands.
constexpr int kSeriesKey = 0;
constexpr int kPointKey = 1;

using ChartSearch::PointsAcross;
using ChartSearch::RectsAcross;
using ChartSearch::RectsGrid;
using ChartSearch::StrokesAcross;

// A point of a line or bubble series where the chart shows it, and its value.
struct ShownPoint
{
    QPointF at;
    double value = 0;
    qsizetype index = 0; // among the series' points
};

// The texts of the points' value labels in one font and their sizes, each value's entered text written
// and measured once for every series: the lines of a report often show the same values, and years of
// daily readings repeat them many times.
class LabelTexts
{
public:
    explicit LabelTexts(const QFont& font) : m_font(font), m_sizes(font) {}

    const QFont& font() const { return m_font; }

    // The text of the point among its series' texts, or as its value was entered, and its size.
    const std::pair<QString, QSizeF>& of(const QStringList& texts, qsizetype index, double value, EnteredTexts& entered)
    {
        // Zeros of either sign, which the entered texts of a series take as one, are left to them.
        if (index < texts.size() || value == 0 || std::isnan(value)) {
            m_given.first = valueText(texts, index, value, entered);
            m_given.second = m_sizes.of(m_given.first);
            return m_given;
        }
        auto known = m_byValue.find(value);
        if (known == m_byValue.end()) {
            QString text = entered.of(value);
            const QSizeF size = m_sizes.of(text);
            known = m_byValue.emplace(value, std::pair{std::move(text), size}).first;
        }
        return known->second;
    }

private:
    QFont m_font;
    ChartLabelSizes m_sizes;
    std::unordered_map<double, std::pair<QString, QSizeF>> m_byValue;
    std::pair<QString, QSizeF> m_given;
};

QVector<ShownPoint> pointsIn(QChart& chart, QXYSeries* series)
{
    QVector<ShownPoint> points;
    const QRectF plot = chart.plotArea().adjusted(-1, -1, 1, 1);
    const QList<QPointF> values = series->points();
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QPointF at = chart.mapToPosition(values.at(i), series);
        if (plot.contains(at)) {
            points << ShownPoint{at, values.at(i).y(), i};
        }
    }
    return points;
}

} // namespace

QVector<std::pair<QPointF, const QAbstractSeries*>> shownPoints(QChart& chart)
{
    QVector<std::pair<QPointF, const QAbstractSeries*>> all;
    for (QAbstractSeries* abstract : chart.series()) {
        if (auto* series = qobject_cast<QXYSeries*>(abstract)) {
            for (const ShownPoint& point : pointsIn(chart, series)) {
                all.append({point.at, series});
            }
        }
    }
    return all;
}

double nearestOtherPoint(const QVector<std::pair<QPointF, const QAbstractSeries*>>& points,
                         const QAbstractSeries* series, const QPointF& own, const QRectF& rect)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& [at, of] : points) {
        // A point of another series on the very place of the label's own gives the same value.
        if (of != series && QLineF(at, own).length() >= 1) {
            nearest = std::min(nearest, ChartGeometry::distance(at, rect));
        }
    }
    return nearest;
}

// The points' value labels, in place of those the series would draw over each other, over the
// markers and over the lines: each centred above its point, or below it, or beside it above or below,
// whichever is free first, within the plot, a gap apart from the other labels, and nearer its own
// point and line than any other series' line. The first series' labels are placed first; a label with
// no room is left out.
QList<QGraphicsSimpleTextItem*> placePointLabels(QChart& chart)
{
    QList<QXYSeries*> labelled;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* series = qobject_cast<QXYSeries*>(abstract);
        if (series != nullptr && series->pointLabelsVisible()) {
            series->setPointLabelsVisible(false);
            labelled << series;
        }
    }
    if (labelled.isEmpty()) {
        return {}; // years of daily points need no search for room for labels none of them has
    }
    // Each series' points mapped once, for the markers, the search among the points and the labels.
    std::vector<std::pair<QXYSeries*, QVector<ShownPoint>>> shown;
    std::vector<QRectF> markers;
    QVector<std::pair<QPointF, const QAbstractSeries*>> all;
    for (QAbstractSeries* abstract : chart.series()) {
        if (auto* series = qobject_cast<QXYSeries*>(abstract)) {
            const QVector<ShownPoint>& points = shown.emplace_back(series, pointsIn(chart, series)).second;
            const double size = series->markerSize();
            for (const ShownPoint& point : points) {
                if (series->pointsVisible()) {
                    markers.push_back(QRectF(point.at.x() - size / 2, point.at.y() - size / 2, size, size));
                }
                all.append({point.at, series});
            }
        }
    }
    const auto pointsOf = [&shown](const QXYSeries* series) -> const QVector<ShownPoint>& {
        return std::find_if(shown.begin(), shown.end(), [series](const auto& s) { return s.first == series; })->second;
    };
    const RectsGrid taken(std::move(markers));
    const QVector<ChartGeometry::Stroke> strokes = ChartGeometry::strokes(chart);
    const StrokesAcross strokesAcross(strokes);
    const ChartLineRanges lines(strokes);
    const PointsAcross points(all);
    const QRectF plot = chart.plotArea();
    RectsAcross placed;
    const auto isFree = [&](const QRectF& rect, ChartLineRanges::Stretch& stretch, const QXYSeries* series,
                            const QPointF& at) {
        const QRectF apart = rect.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
        // Most places by years of daily readings are told at once that a line runs through them: that
        // first, then the markers and the other labels, then the strokes one by one.
        if (!plot.contains(rect)) {
            return false;
        }
        const ChartLineRanges::Crossing crossing = lines.crossing(rect, stretch);
        if (crossing == ChartLineRanges::Crossing::Through || taken.anyMeets(rect) || placed.anyMeets(apart) ||
            (crossing == ChartLineRanges::Crossing::Unknown && strokesAcross.anyCrosses(rect))) {
            return false;
        }
        // Nearer its own point than any other series' point, and nearer its own line than any other, so
        // that it cannot be read as that point's value. Only what lies as near can be nearer; the
        // distance to its own line is sought only where another line comes as near as its point.
        const double toPoint = ChartGeometry::distance(at, rect);
        const double room = toPoint + kLabelGap;
        const bool otherPointAsNear = points.otherNear(rect, series, room, [&](const QPointF& other) {
            // A point of another series on the very place of the label's own gives the same value.
            return ChartGeometry::within(other, rect, room) && ChartGeometry::atLeastApart(other, at, 1);
        });
        if (otherPointAsNear || !strokesAcross.otherWithin(rect, series, toPoint)) {
            return !otherPointAsNear;
        }
        return !strokesAcross.otherWithin(rect, series, strokesAcross.nearestOf(rect, series, toPoint));
    };
    double widestPen = 0;
    for (const ChartGeometry::Stroke& stroke : strokes) {
        widestPen = std::max(widestPen, stroke.width);
    }
    QList<QGraphicsSimpleTextItem*> labels;
    std::vector<std::unique_ptr<LabelTexts>> fonts;
    // The places above and below a point stand over the same three stretches across: centred, to its
    // right and to its left.
    std::array<ChartLineRanges::Stretch, 3> stretches;
    constexpr std::array<std::size_t, 6> kStretchOf{0, 0, 1, 2, 1, 2};
    for (QXYSeries* series : labelled) {
        const double clearance = std::max(series->pointsVisible() ? series->markerSize() / 2 : 0, widestPen / 2) + 1;
        const QStringList texts = valueTexts(*series);
        const QFont font = series->pointLabelsFont();
        auto known = std::find_if(fonts.begin(), fonts.end(), [&font](const auto& f) { return f->font() == font; });
        LabelTexts& ofFont = known != fonts.end() ? **known : *fonts.emplace_back(std::make_unique<LabelTexts>(font));
        EnteredTexts entered;
        for (const ShownPoint& point : pointsOf(series)) {
            const QPointF& at = point.at;
            // A point of another series a little more than 1 and less than 2 from this one stands, as a
            // rectangle's distance from a point changes no more than the point moves, within the room
            // of every place of its label: where lines meet or run together, no place is looked at.
            if (points.otherBetween(at, series, 1 + kRounding, kLabelGap - kRounding)) {
                if (point.value == 0 && point.index >= texts.size()) {
                    entered.of(point.value); // which of 0 and -0 a series writes is the first it shows
                }
                continue;
            }
            const auto& [text, size] = ofFont.of(texts, point.index, point.value, entered);
            const double top = at.y() - clearance - size.height();
            const double bottom = at.y() + clearance;
            const double centre = at.x() - size.width() / 2;
            const double right = at.x() + clearance;
            const double left = at.x() - clearance - size.width();
            const std::array<QRectF, 6> places{
                QRectF(QPointF(centre, top), size),   QRectF(QPointF(centre, bottom), size),
                QRectF(QPointF(right, top), size),    QRectF(QPointF(left, top), size),
                QRectF(QPointF(right, bottom), size), QRectF(QPointF(left, bottom), size)};
            const auto free = std::find_if(places.begin(), places.end(), [&](const QRectF& place) {
                const auto which = static_cast<std::size_t>(&place - places.data());
                return isFree(place, stretches[kStretchOf[which]], series, at);
            });
            if (free == places.end()) {
                continue;
            }
            placed.add(*free);
            auto label = std::make_unique<QGraphicsSimpleTextItem>(text);
            label->setFont(font);
            label->setBrush(series->pointLabelsColor());
            label->setPos(free->topLeft());
            label->setZValue(1000);
            label->setData(kSeriesKey, QVariant::fromValue(reinterpret_cast<quintptr>(series)));
            label->setData(kPointKey, at);
            label->setParentItem(&chart);
            labels << label.release();
        }
    }
    return labels;
}

QAbstractSeries* seriesOf(const QGraphicsSimpleTextItem& label)
{
    return reinterpret_cast<QAbstractSeries*>(label.data(kSeriesKey).value<quintptr>());
}

QPointF pointOf(const QGraphicsSimpleTextItem& label)
{
    return label.data(kPointKey).toPointF();
}

} // namespace Korvane::Reporting::ChartLabels
