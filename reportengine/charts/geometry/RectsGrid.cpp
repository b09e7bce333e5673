/*
 * Answers whether a rectangle meets any of a fixed set, testing only those listed in the grid
 * cells it covers. The constructor lists the index of each finite rectangle under every cell it
 * touches, in one flat array with a start per cell. Rectangles without finite edges are kept apart
 * and tested on every search. The cells only pick candidates: QRectF::intersects decides.
 */
#include "charts/geometry/RectsGrid.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Reporting::ChartSearch {
namespace {

bool finite(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

} // namespace

RectsGrid::RectsGrid(std::vector<QRectF> rects) : m_rects(std::move(rects))
{
    double largest = 0;
    bool any = false;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        const QRectF r = m_rects[i].normalized();
        if (!finite(r)) {
            m_unplaced.push_back(i);
            continue;
        }
        left = any ? std::min(left, r.left()) : r.left();
        top = any ? std::min(top, r.top()) : r.top();
        right = any ? std::max(right, r.right()) : r.right();
        bottom = any ? std::max(bottom, r.bottom()) : r.bottom();
        largest = std::max({largest, r.width(), r.height()});
        any = true;
    }
    // With nothing to place, m_starts stays empty, which is how anyMeets() knows there is no grid
    // to search.
    if (!any) {
        return;
    }
    // Cells about as large as the largest rectangle, so that each stands in four at most.
    m_grid = GridCells(left, top, right, bottom, largest);
    // Counts go one slot late, so that the running sum turns them into starts: cells holding 2, 0
    // and 1 entries give 0, 2, 2, 3. The extra last slot ends the last cell.
    m_starts.assign(m_grid.count() + 1, 0);
    const auto eachCell = [this](const QRectF& r, auto&& take) {
        for (std::size_t y = m_grid.row(r.top()); y <= m_grid.row(r.bottom()); ++y) {
            for (std::size_t x = m_grid.column(r.left()); x <= m_grid.column(r.right()); ++x) {
                take(m_grid.cell(x, y));
            }
        }
    };
    for (const QRectF& rect : m_rects) {
        if (const QRectF r = rect.normalized(); finite(r)) {
            eachCell(r, [this](std::size_t cell) { ++m_starts[cell + 1]; });
        }
    }
    for (std::size_t cell = 1; cell < m_starts.size(); ++cell) {
        m_starts[cell] += m_starts[cell - 1];
    }
    m_inCells.resize(m_starts.back());
    // The next free slot of each cell. This pass must visit the same cells as the counting pass,
    // or entries would spill into the next cell's range.
    std::vector<std::size_t> filled(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        if (const QRectF r = m_rects[i].normalized(); finite(r)) {
            eachCell(r, [&](std::size_t cell) { m_inCells[filled[cell]++] = i; });
        }
    }
}

bool RectsGrid::anyMeets(const QRectF& rect) const
{
    const auto meets = [this, &rect](std::size_t i) { return m_rects[i].intersects(rect); };
    if (std::any_of(m_unplaced.begin(), m_unplaced.end(), meets)) {
        return true;
    }
    const QRectF r = rect.normalized();
    if (m_starts.empty() || !finite(r)) {
        // A rectangle without finite edges is tested against them all, as QRectF would.
        return !m_starts.empty() && std::any_of(m_inCells.begin(), m_inCells.end(), meets);
    }
    if (m_grid.outside(r.left(), r.top(), r.right(), r.bottom())) {
        return false;
    }
    // A rectangle listed in several cells may be tested more than once, which doesn't change a yes
    // or no answer.
    for (std::size_t y = m_grid.row(r.top()); y <= m_grid.row(r.bottom()); ++y) {
        for (std::size_t x = m_grid.column(r.left()); x <= m_grid.column(r.right()); ++x) {
            const std::size_t cell = m_grid.cell(x, y);
            if (std::any_of(m_inCells.begin() + m_starts[cell], m_inCells.begin() + m_starts[cell + 1], meets)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Korvane::Reporting::ChartSearch
