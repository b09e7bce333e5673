#pragma once

#include "charts/geometry/GridCells.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace Korvane::Reporting::ChartSearch {

// Points that all stand before any is searched for (those of one series), each listed in the cell of a
// grid it stands in, so that a search near a rectangle looks only at those in the cells the rectangle
// and its reach cover. A line of years of daily points runs thousands deep through the few pixels
// across a label: ordered across alone, or in runs under boxes, a search near a label's place passes
// through many small runs along the line, where the grid goes straight to the few cells beside it.
class PointsGrid
{
public:
    explicit PointsGrid(const std::vector<QPointF>& points)
    {
        // A point without a finite place is near no rectangle.
        std::vector<QPointF> placed;
        placed.reserve(points.size());
        std::copy_if(points.begin(), points.end(), std::back_inserter(placed),
                     [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
        if (placed.empty()) {
            return;
        }
        double left = placed.front().x();
        double right = left;
        double top = placed.front().y();
        double bottom = top;
        for (const QPointF& p : placed) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // About a point a cell where they spread evenly.
        const double spread = std::sqrt((right - left) * (bottom - top) / static_cast<double>(placed.size()));
        m_grid = GridCells(left, top, right, bottom, spread);
        m_starts.assign(m_grid.count() + 1, 0);
        for (const QPointF& p : placed) {
            ++m_starts[cellOf(p) + 1];
        }
        for (std::size_t cell = 1; cell < m_starts.size(); ++cell) {
            m_starts[cell] += m_starts[cell - 1];
        }
        m_x.resize(placed.size());
        m_y.resize(placed.size());
        std::vector<std::size_t> filled(m_starts.begin(), m_starts.end() - 1);
        for (const QPointF& p : placed) {
            const std::size_t at = filled[cellOf(p)]++;
            m_x[at] = p.x();
            m_y[at] = p.y();
        }
    }

    // Whether `holds` holds for any point whose place across lies from `from` to `to` and that stands
    // within `reach` of the rectangle; `holds` must hold for none farther (it is asked of those in the
    // cells around the rectangle).
    template <class Holds> bool anyNear(const QRectF& rect, double reach, double from, double to, Holds&& holds) const
    {
        if (m_starts.empty() || !(reach >= 0)) {
            return false;
        }
        // A little farther than the reach, so that rounding never passes over a point at the very reach.
        const double most = reach + 1e-6;
        const QRectF r = rect.normalized();
        const double left = std::max(r.left() - most, from);
        const double right = std::min(r.right() + most, to);
        const double top = r.top() - most;
        const double bottom = r.bottom() + most;
        if (!(left <= right) || m_grid.outside(left, top, right, bottom)) {
            return false;
        }
        for (std::size_t y = m_grid.row(top), lastRow = m_grid.row(bottom); y <= lastRow; ++y) {
            const std::size_t first = m_starts[m_grid.cell(m_grid.column(left), y)];
            const std::size_t end = m_starts[m_grid.cell(m_grid.column(right), y) + 1];
            for (std::size_t i = first; i < end; ++i) {
                if (m_x[i] >= from && m_x[i] <= to && holds(QPointF(m_x[i], m_y[i]))) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    std::size_t cellOf(const QPointF& p) const { return m_grid.cell(m_grid.column(p.x()), m_grid.row(p.y())); }

    GridCells m_grid;
    std::vector<std::size_t> m_starts; // per cell, where its points start in m_x and m_y; one past the last
    std::vector<double> m_x;           // the points' places, cell by cell, each row's cells left to right
    std::vector<double> m_y;
};

} // namespace Korvane::Reporting::ChartSearch
