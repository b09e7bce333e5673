#pragma once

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
        m_left = m_right = placed.front().x();
        m_top = m_bottom = placed.front().y();
        for (const QPointF& p : placed) {
            m_left = std::min(m_left, p.x());
            m_right = std::max(m_right, p.x());
            m_top = std::min(m_top, p.y());
            m_bottom = std::max(m_bottom, p.y());
        }
        // About a point a cell where they spread evenly, and no more than kMostCells across or down.
        const double width = m_right - m_left;
        const double height = m_bottom - m_top;
        m_cell = std::max({std::sqrt(width * height / static_cast<double>(placed.size())), width / kMostCells,
                           height / kMostCells, std::numeric_limits<double>::min()});
        m_columns = static_cast<std::size_t>(std::floor(width / m_cell)) + 1;
        m_rows = static_cast<std::size_t>(std::floor(height / m_cell)) + 1;
        m_starts.assign(m_columns * m_rows + 1, 0);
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
        if (!(left <= right) || right < m_left || left > m_right || bottom < m_top || top > m_bottom) {
            return false;
        }
        for (std::size_t y = row(top), lastRow = row(bottom); y <= lastRow; ++y) {
            const std::size_t first = m_starts[y * m_columns + column(left)];
            const std::size_t end = m_starts[y * m_columns + column(right) + 1];
            for (std::size_t i = first; i < end; ++i) {
                if (m_x[i] >= from && m_x[i] <= to && holds(QPointF(m_x[i], m_y[i]))) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr double kMostCells = 1024;

    // The column or the row of the cell that holds the place, clamped to the grid.
    std::size_t column(double x) const
    {
        const double at = std::floor((x - m_left) / m_cell);
        return at <= 0 ? 0 : std::min(static_cast<std::size_t>(at), m_columns - 1);
    }
    std::size_t row(double y) const
    {
        const double at = std::floor((y - m_top) / m_cell);
        return at <= 0 ? 0 : std::min(static_cast<std::size_t>(at), m_rows - 1);
    }
    std::size_t cellOf(const QPointF& p) const { return row(p.y()) * m_columns + column(p.x()); }

    double m_left = 0;
    double m_top = 0;
    double m_right = 0;
    double m_bottom = 0;
    double m_cell = 1;
    std::size_t m_columns = 0;
    std::size_t m_rows = 0;
    std::vector<std::size_t> m_starts; // per cell, where its points start in m_x and m_y; one past the last
    std::vector<double> m_x;           // the points' places, cell by cell, each row's cells left to right
    std::vector<double> m_y;
};

} // namespace Korvane::Reporting::ChartSearch
