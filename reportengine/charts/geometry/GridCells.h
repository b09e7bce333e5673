#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Korvane::Reporting::ChartSearch {

// Square cells laid over the area the things of a search stand in, row by row, so that a search near a
// rectangle looks only in the cells it covers. No more than kMostCells stand across or down.
class GridCells
{
public:
    GridCells() = default;
    // Over the area from (left, top) to (right, bottom), each cell at least `wanted` wide.
    GridCells(double left, double top, double right, double bottom, double wanted)
        : m_left(left), m_top(top), m_right(right), m_bottom(bottom),
          m_cell(std::max(
              {wanted, (right - left) / kMostCells, (bottom - top) / kMostCells, std::numeric_limits<double>::min()})),
          m_columns(static_cast<std::size_t>(std::floor((right - left) / m_cell)) + 1),
          m_rows(static_cast<std::size_t>(std::floor((bottom - top) / m_cell)) + 1)
    {}

    std::size_t count() const { return m_columns * m_rows; }
    // Whether a rectangle with these edges stands wholly outside the area.
    bool outside(double left, double top, double right, double bottom) const
    {
        return right < m_left || left > m_right || bottom < m_top || top > m_bottom;
    }
    // The column or the row of the cell that holds the place, clamped to the grid (a place outside it
    // stands in the cells on its edge).
    std::size_t column(double x) const { return clamped((x - m_left) / m_cell, m_columns); }
    std::size_t row(double y) const { return clamped((y - m_top) / m_cell, m_rows); }
    std::size_t cell(std::size_t column, std::size_t row) const { return row * m_columns + column; }

private:
    static constexpr double kMostCells = 1024;

    static std::size_t clamped(double place, std::size_t cells)
    {
        const double at = std::floor(place);
        return at <= 0 ? 0 : std::min(static_cast<std::size_t>(at), cells - 1);
    }

    double m_left = 0;
    double m_top = 0;
    double m_right = 0;
    double m_bottom = 0;
    double m_cell = 1;
    std::size_t m_columns = 0;
    std::size_t m_rows = 0;
};

} // namespace Korvane::Reporting::ChartSearch
