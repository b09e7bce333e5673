#include "charts/geometry/RectsGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane::Reporting::ChartSearch {
namespace {

// The most cells across or down: a plot of a few hundred points each way with markers a few points
// wide needs far fewer.
constexpr double kMostCells = 1024;

bool finite(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

} // namespace

RectsGrid::RectsGrid(std::vector<QRectF> rects) : m_rects(std::move(rects))
{
    double largest = 0;
    bool any = false;
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        const QRectF r = m_rects[i].normalized();
        if (!finite(r)) {
            m_unplaced.push_back(i);
            continue;
        }
        m_left = any ? std::min(m_left, r.left()) : r.left();
        m_top = any ? std::min(m_top, r.top()) : r.top();
        m_right = any ? std::max(m_right, r.right()) : r.right();
        m_bottom = any ? std::max(m_bottom, r.bottom()) : r.bottom();
        largest = std::max({largest, r.width(), r.height()});
        any = true;
    }
    if (!any) {
        return;
    }
    // Cells about as large as the largest rectangle, so that each stands in four at most.
    m_cell = std::max({largest, (m_right - m_left) / kMostCells, (m_bottom - m_top) / kMostCells,
                       std::numeric_limits<double>::min()});
    m_columns = static_cast<std::size_t>(std::floor((m_right - m_left) / m_cell)) + 1;
    m_rows = static_cast<std::size_t>(std::floor((m_bottom - m_top) / m_cell)) + 1;
    m_starts.assign(m_columns * m_rows + 1, 0);
    const auto eachCell = [this](const QRectF& r, auto&& take) {
        for (std::size_t y = row(r.top()); y <= row(r.bottom()); ++y) {
            for (std::size_t x = column(r.left()); x <= column(r.right()); ++x) {
                take(y * m_columns + x);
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
    std::vector<std::size_t> filled(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        if (const QRectF r = m_rects[i].normalized(); finite(r)) {
            eachCell(r, [&](std::size_t cell) { m_inCells[filled[cell]++] = i; });
        }
    }
}

std::size_t RectsGrid::column(double x) const
{
    const double at = std::floor((x - m_left) / m_cell);
    return at <= 0 ? 0 : std::min(static_cast<std::size_t>(at), m_columns - 1);
}

std::size_t RectsGrid::row(double y) const
{
    const double at = std::floor((y - m_top) / m_cell);
    return at <= 0 ? 0 : std::min(static_cast<std::size_t>(at), m_rows - 1);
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
    if (r.right() < m_left || r.left() > m_right || r.bottom() < m_top || r.top() > m_bottom) {
        return false;
    }
    for (std::size_t y = row(r.top()); y <= row(r.bottom()); ++y) {
        for (std::size_t x = column(r.left()); x <= column(r.right()); ++x) {
            const std::size_t cell = y * m_columns + x;
            if (std::any_of(m_inCells.begin() + m_starts[cell], m_inCells.begin() + m_starts[cell + 1], meets)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Korvane::Reporting::ChartSearch
