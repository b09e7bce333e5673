#include "charts/labels/ChartLabels.h"

#include "charts/geometry/ChartBoxTree.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/geometry/ChartLineRanges.h"
#include "charts/labels/ChartLabelSizes.h"
#include "charts/look/ChartDepth.h"
#include "template/ReportExpression.h"
#include "text/TextBreaks.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QRawFont>
#include <QTextLayout>
#include <QXYSeries>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace Korvane::Reporting::ChartLabels {

QStringList packedLines(const QString& text, const QFontMetricsF& metrics, double width, int maxLines, bool* whole)
{
    QStringList lines;
    *whole = true;
    for (const QString& piece : TextBreaks::pieces(text.simplified())) {
        const QString joined = lines.isEmpty() ? piece : lines.last() + piece;
        if (!lines.isEmpty() && metrics.horizontalAdvance(joined.trimmed()) <= width) {
            lines.last() = joined;
        } else if (lines.size() < maxLines) {
            lines << piece;
            *whole = *whole && metrics.horizontalAdvance(piece.trimmed()) <= width;
        } else {
            lines.last() = joined;
            *whole = false;
        }
    }
    for (QString& line : lines) {
        line = line.trimmed();
    }
    return lines;
}

namespace {

// The room a point's value label keeps around it from the other labels.
constexpr double kLabelGap = 2;

// Where a point's value label keeps the series it belongs to, and where the point stands.
constexpr int kSeriesKey = 0;
constexpr int kPointKey = 1;

// The property of a series that keeps its value labels' texts.
constexpr const char* kValueTexts = "valueTexts";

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

// A name on lines no wider than the width, broken where its script allows, and inside a word that
// is wider than the width by itself; joined by line breaks.
QString wrappedName(const QString& name, const QFontMetricsF& metrics, double width)
{
    return TextBreaks::wrap(name.simplified(), metrics, width).join(QLatin1Char('\n'));
}

// A slice's label wrapped on lines of at most the width, in the font.
SliceLabel sliceLabel(const QString& label, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    const QString text = metrics.horizontalAdvance(label) > width ? wrappedName(label, metrics, width) : label;
    const QSizeF size = shownSize(text, font);
    return {text, font, size, {}, 0, QRectF(QPointF(), size)};
}

// The shares of the plot a pie keeps, largest first, where its labels beside it let it.
constexpr std::array<double, 5> kPieShares{0.6, 0.5, 0.4, 0.3, kSmallestPie};

// The labels of every so many of the slices, the first one's among them, in the font at the scale and
// wrapped as narrow as leaves the pie the share of the plot; the other slices' labels empty. Whether
// each column beside the pie stays within the plot's height.
bool labelsOfEvery(const QVector<std::pair<QPieSlice*, bool>>& labelled, int every, double scale, double share,
                   const QRectF& plot, double gap, double most, QVector<SliceLabel>& labels)
{
    const double room = plot.width() / 2 - gap - share * most - 2;
    labels.clear();
    std::array<double, 2> columns{0, 0};
    for (int i = 0; i < labelled.size(); ++i) {
        const auto& [slice, right] = labelled.at(i);
        if (i % every != 0) {
            labels << SliceLabel{};
            continue;
        }
        QFont font = slice->labelFont();
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
        labels << sliceLabel(slice->label(), font, room);
        double& column = columns.at(right ? 1 : 0);
        column += labels.last().size.height() + 1;
        if (column > plot.height()) {
            return false;
        }
    }
    return true;
}

// The pie's slices' labels, each hidden from the pie's own drawing, wrapped as narrow as lets the pie
// keep the largest share of the plot while each column beside it stays within the plot's height; where
// none does, in a smaller font too; and where even that is not enough, for so many slices, only every
// so many slices' labels are kept, spread round the pie, and the others left empty: the report's
// table holds every value. Their sides (right of the pie or left) are the slices'.
QVector<SliceLabel> sliceLabels(QPieSeries& pie, const QRectF& plot, double gap, double most)
{
    QVector<std::pair<QPieSlice*, bool>> labelled; // and whether it stands right of the pie
    for (QPieSlice* slice : pie.slices()) {
        if (!slice->label().isEmpty()) {
            const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
            labelled.append({slice, std::sin(angle) >= 0});
        }
        slice->setLabelVisible(false);
    }
    QVector<SliceLabel> labels;
    for (double scale = 1; scale > 0.5 && !labelled.isEmpty(); scale -= 0.1) {
        for (double share : kPieShares) {
            if (labelsOfEvery(labelled, 1, scale, share, plot, gap, most, labels)) {
                return labels;
            }
        }
    }
    for (int every = 2; every < labelled.size(); ++every) {
        if (labelsOfEvery(labelled, every, 1, kPieShares.front(), plot, gap, most, labels)) {
            return labels;
        }
    }
    labelsOfEvery(labelled, std::max<int>(1, static_cast<int>(labelled.size())), 1, kPieShares.front(), plot, gap, most,
                  labels);
    return labels;
}

// The spacing between a legend's swatch and its name, and between its entries.
constexpr double kLegendSpacing = 4;

// The pie's legend as a column at the chart's right, in place of the chart's own: the plot gives the
// column its room. False, with the chart's legend left alone, where the column would be higher than
// the plot.
bool placeLegendColumn(QChart& chart, QPieSeries& pie)
{
    QLegend* legend = chart.legend();
    const QList<QLegendMarker*> markers = legend->markers(&pie);
    QVector<LegendEntry> entries;
    const QList<QPieSlice*> slices = pie.slices();
    for (int i = 0; i < markers.size() && i < slices.size(); ++i) {
        entries.append({markers.at(i)->label(), slices.at(i)->color()});
    }
    const LegendColumn column = legendColumn(entries, legend->font(), chart.size().width());
    legend->setVisible(false);
    chart.layout()->activate();
    const QRectF plot = chart.plotArea();
    if (entries.isEmpty() || column.height > plot.height()) {
        legend->setVisible(true);
        chart.layout()->activate();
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
    QLegend* legend = chart.legend();
    if (!legend->isVisible() || placeLegendColumn(chart, pie)) {
        return;
    }
    const QList<QLegendMarker*> markers = legend->markers(&pie);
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
    qsizetype index = 0; // among the series' points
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

// Rectangles kept in the order of their left edges, so that those a rectangle may meet are found among
// the few that stand near it across: a chart of years of daily points has thousands of markers.
class RectsAcross
{
public:
    void add(const QRectF& rect)
    {
        const auto at = std::upper_bound(m_rects.begin(), m_rects.end(), rect.left(),
                                         [](double left, const QRectF& r) { return left < r.left(); });
        m_rects.insert(at, rect);
        m_widest = std::max(m_widest, rect.width());
    }

    // Whether any of them meets the rectangle (QRectF::intersects).
    bool anyMeets(const QRectF& rect) const
    {
        const auto from = std::lower_bound(m_rects.begin(), m_rects.end(), rect.left() - m_widest,
                                           [](const QRectF& r, double left) { return r.left() < left; });
        for (auto r = from; r != m_rects.end() && r->left() <= rect.right(); ++r) {
            if (r->intersects(rect)) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<QRectF> m_rects;
    double m_widest = 0;
};

// Rectangles that all stand before any is searched for (the markers), in the same order and under
// boxes of runs of them, for the same search.
class RectsTree
{
public:
    explicit RectsTree(const std::vector<QRectF>& rects) : m_tree(entries(rects, m_widest)) {}

    // Whether any of them meets the rectangle (QRectF::intersects).
    bool anyMeets(const QRectF& rect) const
    {
        return m_tree.anyNear(rect, 0, rect.left() - m_widest, rect.right(),
                              [&rect](const QRectF& r) { return r.intersects(rect); });
    }

private:
    static std::vector<ChartBoxTree<QRectF>::Entry> entries(const std::vector<QRectF>& rects, double& widest)
    {
        std::vector<ChartBoxTree<QRectF>::Entry> all;
        all.reserve(rects.size());
        for (const QRectF& rect : rects) {
            all.push_back({rect.left(), rect, rect});
            widest = std::max(widest, rect.width());
        }
        return all;
    }

    double m_widest = 0;
    ChartBoxTree<QRectF> m_tree;
};

// Things of a chart in one search tree per series, so that a search among one series' things, or among
// the other series', passes over the rest whole.
template <class Item> class BySeries
{
public:
    using Entries = std::vector<typename ChartBoxTree<Item>::Entry>;

    // The entries, each with its series.
    explicit BySeries(const std::vector<std::pair<const QAbstractSeries*, typename ChartBoxTree<Item>::Entry>>& all)
    {
        std::vector<std::pair<const QAbstractSeries*, Entries>> split;
        for (const auto& [series, entry] : all) {
            auto of = std::find_if(split.begin(), split.end(),
                                   [series = series](const auto& s) { return s.first == series; });
            if (of == split.end()) {
                split.push_back({series, {}});
                of = split.end() - 1;
            }
            of->second.push_back(entry);
        }
        for (auto& [series, entries] : split) {
            m_trees.push_back({series, ChartBoxTree<Item>(std::move(entries))});
        }
    }

    // Whether `holds` holds for any entry of a series other than `except` (of any, where null) whose left
    // edge lies from `from` to `to` and whose box stands within `reach` of the rectangle.
    template <class Holds>
    bool anyNear(const QAbstractSeries* except, const QRectF& rect, double reach, double from, double to,
                 Holds&& holds) const
    {
        return std::any_of(m_trees.begin(), m_trees.end(), [&](const auto& tree) {
            return tree.first != except && tree.second.anyNear(rect, reach, from, to, holds);
        });
    }

    // The least of `distance` over the series' entries (ChartBoxTree::nearest), or `reach`.
    template <class Distance>
    double nearest(const QAbstractSeries* series, const QRectF& rect, double reach, double from, double to,
                   Distance&& distance) const
    {
        for (const auto& [of, tree] : m_trees) {
            if (of == series) {
                return tree.nearest(rect, reach, from, to, distance);
            }
        }
        return reach;
    }

private:
    std::vector<std::pair<const QAbstractSeries*, ChartBoxTree<Item>>> m_trees;
};

// The strokes of the chart's lines in the order of their left ends, their pens included, for the same
// search across; each run of them under the box it is inked in, so that the strokes far above or below
// a rectangle are passed over.
class StrokesAcross
{
public:
    explicit StrokesAcross(const QVector<ChartGeometry::Stroke>& strokes) : m_strokes(entries(strokes, m_widest)) {}

    // Whether any of them passes through the rectangle (ChartGeometry::crosses).
    bool anyCrosses(const QRectF& rect) const
    {
        return m_strokes.anyNear(
            nullptr, rect, 0, rect.left() - m_widest, rect.right(),
            [&rect](const ChartGeometry::Stroke* stroke) { return ChartGeometry::crosses(*stroke, rect); });
    }

    // Whether any of another series than the given one lies within `reach` of the rectangle
    // (ChartGeometry::distance).
    bool otherWithin(const QRectF& rect, const QAbstractSeries* series, double reach) const
    {
        return m_strokes.anyNear(series, rect, reach, rect.left() - reach - m_widest, rect.right() + reach,
                                 [&rect, reach](const ChartGeometry::Stroke* stroke) {
                                     return ChartGeometry::distance(*stroke, rect) <= reach;
                                 });
    }

    // The least distance from the rectangle of those of the series, or `reach` where none is nearer.
    double nearestOf(const QRectF& rect, const QAbstractSeries* series, double reach) const
    {
        return m_strokes.nearest(
            series, rect, reach, rect.left() - reach - m_widest, rect.right() + reach,
            [&rect](const ChartGeometry::Stroke* stroke) { return ChartGeometry::distance(*stroke, rect); });
    }

private:
    using Entry = ChartBoxTree<const ChartGeometry::Stroke*>::Entry;

    static std::vector<std::pair<const QAbstractSeries*, Entry>> entries(const QVector<ChartGeometry::Stroke>& strokes,
                                                                         double& widest)
    {
        std::vector<std::pair<const QAbstractSeries*, Entry>> all;
        all.reserve(static_cast<std::size_t>(strokes.size()));
        for (const ChartGeometry::Stroke& stroke : strokes) {
            const double half = stroke.width / 2;
            const QRectF inked =
                QRectF(stroke.line.p1(), stroke.line.p2()).normalized().adjusted(-half, -half, half, half);
            all.push_back({stroke.series, {inked.left(), inked, &stroke}});
            widest = std::max(widest, inked.width());
        }
        return all;
    }

    double m_widest = 0;
    BySeries<const ChartGeometry::Stroke*> m_strokes;
};

// The points of every series in the order of their places across, for the same search.
class PointsAcross
{
public:
    explicit PointsAcross(const QVector<std::pair<QPointF, const QAbstractSeries*>>& points) : m_points(entries(points))
    {}

    // Whether `holds` holds for any point of another series than the given one within `reach` of the
    // rectangle; it must hold for none farther.
    template <class Holds>
    bool otherNear(const QRectF& rect, const QAbstractSeries* series, double reach, Holds&& holds) const
    {
        return m_points.anyNear(series, rect, reach, rect.left() - reach, rect.right() + reach, holds);
    }

private:
    using Entry = ChartBoxTree<QPointF>::Entry;

    static std::vector<std::pair<const QAbstractSeries*, Entry>>
    entries(const QVector<std::pair<QPointF, const QAbstractSeries*>>& points)
    {
        std::vector<std::pair<const QAbstractSeries*, Entry>> all;
        all.reserve(static_cast<std::size_t>(points.size()));
        for (const auto& [at, series] : points) {
            all.push_back({series, {at.x(), QRectF(at, at), at}});
        }
        return all;
    }

    BySeries<QPointF> m_points;
};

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
        const auto [centre, radius] = ChartGeometry::pieDisc(chart, *pie);
        const double rim = ChartDepth::shows(style) ? ChartDepth::rimDepth(radius) : 0;
        QVector<SliceLabel> left;
        QVector<SliceLabel> right;
        int next = 0;
        for (QPieSlice* slice : pie->slices()) {
            if (slice->label().isEmpty()) {
                continue;
            }
            if (next >= labels.size()) {
                break; // a label taller than the plot by itself, left out
            }
            SliceLabel& label = labels[next++];
            if (label.text.isEmpty()) {
                continue;
            }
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

void setValueTexts(QObject& series, const QStringList& texts)
{
    series.setProperty(kValueTexts, texts);
}

namespace {

// The value text of a point or bar among the texts its series was given.
QString valueText(const QStringList& texts, qsizetype index, double value, EnteredTexts& entered)
{
    return index < texts.size() ? texts.at(index) : entered.of(value);
}

} // namespace

QString valueText(const QObject& series, qsizetype index, double value)
{
    EnteredTexts entered;
    return valueText(series.property(kValueTexts).toStringList(), index, value, entered);
}

// The points' value labels, in place of those the series would draw over each other, over the
// markers and over the lines: each centred above its point, or below it, or beside it above or below,
// whichever is free first, within the plot, a gap apart from the other labels, and nearer its own
// point and line than any other series' line. The first series' labels are placed first; a label with
// no room is left out.
QList<QGraphicsSimpleTextItem*> placePointLabels(QChart& chart)
{
    std::vector<QRectF> markers;
    QList<QXYSeries*> labelled;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* series = qobject_cast<QXYSeries*>(abstract);
        if (series != nullptr && series->pointsVisible()) {
            const double size = series->markerSize();
            for (const ShownPoint& point : pointsIn(chart, series)) {
                markers.push_back(QRectF(point.at.x() - size / 2, point.at.y() - size / 2, size, size));
            }
        }
        if (series != nullptr && series->pointLabelsVisible()) {
            series->setPointLabelsVisible(false);
            labelled << series;
        }
    }
    const RectsTree taken(markers);
    const QVector<ChartGeometry::Stroke> strokes = ChartGeometry::strokes(chart);
    const StrokesAcross strokesAcross(strokes);
    const ChartLineRanges lines(strokes);
    const PointsAcross points(shownPoints(chart));
    const QRectF plot = chart.plotArea();
    RectsAcross placed;
    const auto isFree = [&](const QRectF& rect, const QXYSeries* series, const QPointF& at) {
        const QRectF apart = rect.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
        if (!plot.contains(rect) || taken.anyMeets(rect) || placed.anyMeets(apart)) {
            return false;
        }
        const ChartLineRanges::Crossing crossing = lines.crossing(rect);
        if (crossing == ChartLineRanges::Crossing::Through ||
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
            return QLineF(other, at).length() >= 1 && ChartGeometry::distance(other, rect) <= room;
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
    for (QXYSeries* series : labelled) {
        const double clearance = std::max(series->pointsVisible() ? series->markerSize() / 2 : 0, widestPen / 2) + 1;
        const QStringList texts = series->property(kValueTexts).toStringList();
        // Each text measured once, as its label would measure it: most find no room, and many points
        // of years of readings print the same value.
        ChartLabelSizes sizes(series->pointLabelsFont());
        EnteredTexts entered;
        for (const ShownPoint& point : pointsIn(chart, series)) {
            const QPointF& at = point.at;
            const QString text = valueText(texts, point.index, point.value, entered);
            const QSizeF size = sizes.of(text);
            const double top = at.y() - clearance - size.height();
            const double bottom = at.y() + clearance;
            const double centre = at.x() - size.width() / 2;
            const double right = at.x() + clearance;
            const double left = at.x() - clearance - size.width();
            const std::array<QRectF, 6> places{
                QRectF(QPointF(centre, top), size),   QRectF(QPointF(centre, bottom), size),
                QRectF(QPointF(right, top), size),    QRectF(QPointF(left, top), size),
                QRectF(QPointF(right, bottom), size), QRectF(QPointF(left, bottom), size)};
            const auto free = std::find_if(places.begin(), places.end(),
                                           [&](const QRectF& place) { return isFree(place, series, at); });
            if (free == places.end()) {
                continue;
            }
            placed.add(*free);
            auto label = std::make_unique<QGraphicsSimpleTextItem>(text);
            label->setFont(series->pointLabelsFont());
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

namespace {

// A bar's label, upright or on end, beside the bar: where its box stands and whether it stands on end.
struct BarLabel
{
    QRectF box;
    bool onEnd = false;
    bool inside = false;
};

BarLabel barLabelFor(const QRectF& front, const QSizeF& size, double depth)
{
    if (size.width() + 2 <= front.width() && size.height() + 2 <= front.height()) {
        return {QRectF(QPointF(front.center().x() - size.width() / 2, front.top() + 1), size), false, true};
    }
    const double above = front.top() - depth - 1;
    const double middle = front.center().x() + depth / 2;
    if (size.width() <= front.width() + depth) {
        return {QRectF(QPointF(middle - size.width() / 2, above - size.height()), size), false, false};
    }
    return {QRectF(QPointF(middle - size.height() / 2, above - size.width()), size.transposed()), true, false};
}

} // namespace

QList<QGraphicsSimpleTextItem*> placeBarLabels(QChart& chart, double depth)
{
    QList<QGraphicsSimpleTextItem*> labels;
    for (QAbstractSeries* abstract : chart.series()) {
        auto* bars = qobject_cast<QAbstractBarSeries*>(abstract);
        if (bars == nullptr || !bars->isLabelsVisible()) {
            continue;
        }
        bars->setLabelsVisible(false);
        const QList<QBarSet*> sets = bars->barSets();
        for (qsizetype s = 0; s < sets.size(); ++s) {
            QBarSet* set = sets.at(s);
            for (qsizetype category = 0; category < set->count(); ++category) {
                const QRectF front = ChartGeometry::barFront(chart, *bars, s, category);
                auto* label = new QGraphicsSimpleTextItem(valueText(*set, category, set->at(category)), &chart);
                label->setFont(set->labelFont());
                const BarLabel place = barLabelFor(front, label->boundingRect().size(), depth);
                label->setBrush(place.inside ? set->labelColor() : QColor(Qt::black));
                if (place.onEnd) {
                    label->setRotation(-90);
                    label->setPos(place.box.bottomLeft());
                } else {
                    label->setPos(place.box.topLeft());
                }
                label->setZValue(1000);
                labels << label;
            }
        }
    }
    return labels;
}

double barLabelReach(const QFont& font, const QStringList& labels, double barWidth, double depth)
{
    const QFontMetricsF metrics(font);
    double reach = 0;
    for (const QString& label : labels) {
        const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
        if (size.width() + 2 > barWidth) {
            const BarLabel place = barLabelFor(QRectF(0, 0, barWidth, 0), size, depth);
            reach = std::max(reach, -place.box.top());
        }
    }
    return reach;
}

QSizeF shownSize(const QString& text, const QFont& font)
{
    QGraphicsSimpleTextItem shown(text);
    shown.setFont(font);
    return shown.boundingRect().size();
}

QRectF lettersOf(const QTextLayout& layout)
{
    QRectF letters;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int g = 0; g < glyphs.size(); ++g) {
            const QRectF glyph = font.boundingRect(glyphs.at(g));
            if (!glyph.isEmpty()) {
                letters |= glyph.translated(positions.at(g) + layout.position());
            }
        }
    }
    return letters;
}

QRectF lettersOf(const QGraphicsSimpleTextItem& item)
{
    QString text = item.text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, item.font());
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return lettersOf(layout);
}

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
    const double textWidth = std::min(widest, chartWidth * 0.4 - column.swatch - kLegendSpacing);
    for (const LegendEntry& entry : entries) {
        const QString name = wrappedName(entry.name, metrics, textWidth);
        const QSizeF size = shownSize(name, font);
        column.entries.append({name, entry.colour});
        column.heights << std::max(column.swatch, size.height());
        column.height += column.heights.last() + (column.heights.size() > 1 ? kLegendSpacing : 0);
        column.width = std::max(column.width, column.swatch + kLegendSpacing + size.width() + 2);
    }
    return column;
}

void drawLegendColumn(QChart& chart, const LegendColumn& column, const QPointF& topLeft)
{
    double top = topLeft.y();
    for (int i = 0; i < column.entries.size(); ++i) {
        const LegendEntry& entry = column.entries.at(i);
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
    const double left = chart.size().width() - chart.margins().right() + kLegendSpacing * 2;
    drawLegendColumn(chart, column, QPointF(left, chart.plotArea().center().y() - column.height / 2));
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
