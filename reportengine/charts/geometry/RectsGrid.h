#pragma once

#include "charts/geometry/GridCells.h"

#include <QRectF>

#include <cstddef>
#include <vector>

namespace Korvane::Reporting::ChartSearch {

// Rectangles that all stand before any is searched for (the markers), each listed in the cells of a
// grid it covers, so that a search looks only at those in the cells a rectangle covers. The markers of
// several series of years of daily points stand in a band thousands deep across the plot: ordered
// across alone, a label's place looks through the thousand or so above and below it, where the grid
// finds the few beside it, or an empty cell above the band at once.
class RectsGrid
{
public:
    explicit RectsGrid(std::vector<QRectF> rects);

    // Whether any of them meets the rectangle (QRectF::intersects).
    bool anyMeets(const QRectF& rect) const;

private:
    std::vector<QRectF> m_rects;
    std::vector<std::size_t> m_unplaced; // of m_rects, without finite edges: looked at in every search
    GridCells m_grid;
    std::vector<std::size_t> m_starts;  // per cell, where its rectangles start in m_inCells; one past the last
    std::vector<std::size_t> m_inCells; // of m_rects, cell by cell
};

} // namespace Korvane::Reporting::ChartSearch
