#pragma once

#include "charts/geometry/ChartBoxTree.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/geometry/PointsGrid.h"

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <algorithm>
#include <utility>
#include <vector>

class QAbstractSeries;

// The searches the placing of a chart's labels asks of what stands near a place: markers, other
// labels, the strokes of the lines and the points of each series, kept in the order they stand across
// so that a chart of years of daily points looks at the few near a label rather than all.
namespace Korvane::Reporting::ChartSearch {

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

// The points of every series, each series' in a grid of its own, so that a search among the other
// series' points passes over the label's own series whole.
class PointsAcross
{
public:
    explicit PointsAcross(const QVector<std::pair<QPointF, const QAbstractSeries*>>& points)
    {
        std::vector<std::pair<const QAbstractSeries*, std::vector<QPointF>>> split;
        std::size_t of = 0; // the series of the point before, most often this one's too
        for (const auto& [at, series] : points) {
            if (of == split.size() || split[of].first != series) {
                const auto found = std::find_if(split.begin(), split.end(),
                                                [series = series](const auto& s) { return s.first == series; });
                of = static_cast<std::size_t>(found - split.begin());
                if (found == split.end()) {
                    split.push_back({series, {}});
                }
            }
            split[of].second.push_back(at);
        }
        m_grids.reserve(split.size());
        for (const auto& [series, ofSeries] : split) {
            m_grids.emplace_back(series, PointsGrid(ofSeries));
        }
    }

    // Whether `holds` holds for any point of another series than the given one within `reach` of the
    // rectangle; it must hold for none farther.
    template <class Holds>
    bool otherNear(const QRectF& rect, const QAbstractSeries* series, double reach, Holds&& holds) const
    {
        const double from = rect.left() - reach;
        const double to = rect.right() + reach;
        return std::any_of(m_grids.begin(), m_grids.end(), [&](const auto& grid) {
            return grid.first != series && grid.second.anyNear(rect, reach, from, to, holds);
        });
    }

    // Whether any point of another series than the given one stands farther than `least` from the point
    // and nearer than `most`.
    bool otherBetween(const QPointF& at, const QAbstractSeries* series, double least, double most) const
    {
        return otherNear(QRectF(at, QSizeF(0, 0)), series, most, [&](const QPointF& other) {
            const double dx = other.x() - at.x();
            const double dy = other.y() - at.y();
            const double squared = dx * dx + dy * dy;
            return squared > least * least && squared < most * most;
        });
    }

private:
    std::vector<std::pair<const QAbstractSeries*, PointsGrid>> m_grids;
};

} // namespace Korvane::Reporting::ChartSearch
