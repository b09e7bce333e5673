#pragma once

#include <QRectF>

#include <algorithm>
#include <vector>

// Things of a chart (strokes, points, markers) kept in the order of their left edges, each with the box
// it stands in, under a tree of boxes that each hold a run of them: a search for those near a rectangle
// passes over every run whose box stands farther away, so that a chart of years of daily points
// looks at the few things near a label rather than all that stand across from it.
namespace Korvane::Reporting {

template <class Item> class ChartBoxTree
{
public:
    struct Entry
    {
        double left; // the order of the entries
        QRectF box;  // holds all of the item
        Item item;
    };

    explicit ChartBoxTree(std::vector<Entry> entries) : m_entries(std::move(entries))
    {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.left < b.left; });
        m_boxes.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            m_boxes.push_back(Box::of(entry.box));
        }
        if (!m_entries.empty()) {
            build(0, m_entries.size());
        }
    }

    // Whether `holds` holds for any entry whose left edge lies from `from` to `to` and whose box stands
    // within `reach` of the rectangle; `holds` must hold for none farther (it is asked only of those).
    template <class Holds> bool anyNear(const QRectF& rect, double reach, double from, double to, Holds&& holds) const
    {
        return !m_nodes.empty() && anyNear(0, Box::of(rect), reach, from, to, holds);
    }

    // The least of `distance` over the entries whose left edge lies from `from` to `to`, and `reach` where
    // none is less; `distance` is at least the distance of the entry's box from the rectangle. Runs
    // farther than the least found so far are passed over.
    template <class Distance>
    double nearest(const QRectF& rect, double reach, double from, double to, Distance&& distance) const
    {
        if (!m_nodes.empty()) {
            nearest(0, Box::of(rect), reach, from, to, distance);
        }
        return reach;
    }

private:
    // Runs of this many entries or fewer are looked through one by one.
    static constexpr std::size_t kRun = 8;

    // A box as its edges, a point's or a level line's as well (QRectF unites neither).
    struct Box
    {
        double left;
        double top;
        double right;
        double bottom;

        static Box of(const QRectF& rect)
        {
            const QRectF r = rect.normalized();
            return {r.left(), r.top(), r.right(), r.bottom()};
        }
        void unite(const Box& other)
        {
            left = std::min(left, other.left);
            top = std::min(top, other.top);
            right = std::max(right, other.right);
            bottom = std::max(bottom, other.bottom);
        }
        // The square of the distance between the boxes, 0 where they meet: it orders them as the
        // distance does, without the square root.
        double squaredApart(const Box& other) const
        {
            const double dx = std::max({left - other.right, 0.0, other.left - right});
            const double dy = std::max({top - other.bottom, 0.0, other.top - bottom});
            return dx * dx + dy * dy;
        }
        // Whether the boxes stand within reach of each other; a little farther, so that rounding never
        // passes over an entry at the very reach.
        bool within(const Box& other, double reach) const
        {
            const double most = reach + 1e-6;
            return most >= 0 && squaredApart(other) <= most * most;
        }
    };

    struct Node
    {
        std::size_t begin;
        std::size_t end;
        Box box;
        std::size_t lower = 0; // the nodes of the two halves; 0 for a run
        std::size_t upper = 0;
    };

    std::size_t build(std::size_t begin, std::size_t end)
    {
        const std::size_t at = m_nodes.size();
        m_nodes.push_back({begin, end, m_boxes.at(begin)});
        if (end - begin <= kRun) {
            for (std::size_t i = begin + 1; i < end; ++i) {
                m_nodes[at].box.unite(m_boxes.at(i));
            }
            return at;
        }
        const std::size_t middle = begin + (end - begin) / 2;
        const std::size_t lower = build(begin, middle);
        const std::size_t upper = build(middle, end);
        Box box = m_nodes.at(lower).box;
        box.unite(m_nodes.at(upper).box);
        m_nodes[at].box = box;
        m_nodes[at].lower = lower;
        m_nodes[at].upper = upper;
        return at;
    }

    template <class Holds>
    bool anyNear(std::size_t n, const Box& rect, double reach, double from, double to, Holds& holds) const
    {
        const Node& node = m_nodes[n];
        if (m_entries[node.end - 1].left < from || m_entries[node.begin].left > to || !node.box.within(rect, reach)) {
            return false;
        }
        if (node.lower == 0) {
            for (std::size_t i = node.begin; i < node.end; ++i) {
                const Entry& entry = m_entries[i];
                if (entry.left >= from && entry.left <= to && m_boxes[i].within(rect, reach) && holds(entry.item)) {
                    return true;
                }
            }
            return false;
        }
        // The nearer half first: what holds is found sooner there.
        const bool lowerFirst =
            m_nodes[node.lower].box.squaredApart(rect) <= m_nodes[node.upper].box.squaredApart(rect);
        const std::size_t first = lowerFirst ? node.lower : node.upper;
        const std::size_t second = lowerFirst ? node.upper : node.lower;
        return anyNear(first, rect, reach, from, to, holds) || anyNear(second, rect, reach, from, to, holds);
    }

    template <class Distance>
    void nearest(std::size_t n, const Box& rect, double& least, double from, double to, Distance& distance) const
    {
        const Node& node = m_nodes[n];
        if (m_entries[node.end - 1].left < from || m_entries[node.begin].left > to || !node.box.within(rect, least)) {
            return;
        }
        if (node.lower == 0) {
            for (std::size_t i = node.begin; i < node.end; ++i) {
                const Entry& entry = m_entries[i];
                if (entry.left >= from && entry.left <= to && m_boxes[i].within(rect, least)) {
                    least = std::min(least, distance(entry.item));
                }
            }
            return;
        }
        const bool lowerFirst =
            m_nodes[node.lower].box.squaredApart(rect) <= m_nodes[node.upper].box.squaredApart(rect);
        nearest(lowerFirst ? node.lower : node.upper, rect, least, from, to, distance);
        nearest(lowerFirst ? node.upper : node.lower, rect, least, from, to, distance);
    }

    std::vector<Entry> m_entries;
    std::vector<Box> m_boxes;
    std::vector<Node> m_nodes;
};

} // namespace Korvane::Reporting
