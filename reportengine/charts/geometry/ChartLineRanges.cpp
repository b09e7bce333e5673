#include "charts/geometry/ChartLineRanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane::Reporting {

ChartLineRanges::ChartLineRanges(const QVector<ChartGeometry::Stroke>& strokes)
{
    const auto finish = [this](Line& line, bool usable) {
        if (usable && line.x.size() > 1) {
            line.index();
            m_lines.push_back(std::move(line));
        } else if (!line.x.empty()) {
            m_everyLine = false;
        }
        line = Line();
    };
    Line line;
    const QAbstractSeries* series = nullptr;
    bool usable = false;
    for (const ChartGeometry::Stroke& stroke : strokes) {
        if (stroke.series != series || line.x.empty()) {
            finish(line, usable);
            series = stroke.series;
            usable = stroke.width > 0 && std::isfinite(stroke.line.x1()) && std::isfinite(stroke.line.y1());
            line.half = stroke.width / 2;
            line.x.push_back(stroke.line.x1());
            line.y.push_back(stroke.line.y1());
        }
        // Each stroke goes on from where the one before it ends.
        usable = usable && stroke.line.p1() == QPointF(line.x.back(), line.y.back()) &&
                 stroke.line.x2() >= stroke.line.x1() && std::isfinite(stroke.line.x2()) &&
                 std::isfinite(stroke.line.y2()) && stroke.width / 2 == line.half;
        line.x.push_back(stroke.line.x2());
        line.y.push_back(stroke.line.y2());
    }
    finish(line, usable);
}

ChartLineRanges::Crossing ChartLineRanges::crossing(const QRectF& rect) const
{
    Stretch stretch;
    return crossing(rect, stretch);
}

ChartLineRanges::Crossing ChartLineRanges::crossing(const QRectF& rect, Stretch& stretch) const
{
    const double left = rect.left();
    const double right = rect.right();
    if (left != stretch.m_left || right != stretch.m_right || stretch.m_narrow.size() != m_lines.size()) {
        stretch.m_left = left;
        stretch.m_right = right;
        stretch.m_narrow.assign(m_lines.size(), {});
        stretch.m_wide.assign(m_lines.size(), {});
    }
    const auto heights = [](const Line& line, Stretch::Heights& found, double from, double to) -> const auto&
    {
        if (!found.known) {
            found.known = true;
            found.passes = line.heights(from, to, found.low, found.high);
        }
        return found;
    };
    bool clear = m_everyLine;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        const Stretch::Heights& narrow = heights(line, stretch.m_narrow[i], left, right);
        if (narrow.passes && narrow.low < rect.bottom() && narrow.high > rect.top()) {
            return Crossing::Through;
        }
        // Its pen reaches half its width from its middle, across and up and down; once a line comes
        // near, the rest are asked only whether they run through.
        if (clear) {
            const Stretch::Heights& wide = heights(line, stretch.m_wide[i], left - line.half, right + line.half);
            clear = !wide.passes || wide.high < rect.top() - line.half || wide.low > rect.bottom() + line.half;
        }
    }
    return clear ? Crossing::Clear : Crossing::Unknown;
}

void ChartLineRanges::Line::index()
{
    least = {y};
    most = {y};
    for (std::size_t run = 2; run <= y.size(); run *= 2) {
        const std::vector<double>& lower = least.back();
        const std::vector<double>& higher = most.back();
        std::vector<double> lowest(y.size() - run + 1);
        std::vector<double> highest(y.size() - run + 1);
        for (std::size_t i = 0; i < lowest.size(); ++i) {
            lowest[i] = std::min(lower[i], lower[i + run / 2]);
            highest[i] = std::max(higher[i], higher[i + run / 2]);
        }
        least.push_back(std::move(lowest));
        most.push_back(std::move(highest));
    }
}

std::size_t ChartLineRanges::Line::firstFrom(double across, bool past) const
{
    const auto before = [&](std::size_t i) { return past ? x[i] <= across : x[i] < across; };
    // The points of a line of daily readings stand evenly across: the search starts where they would.
    const double span = x.back() - x.front();
    const double share = span > 0 ? std::clamp((across - x.front()) / span, 0.0, 1.0) : 0;
    auto i = static_cast<std::size_t>(share * static_cast<double>(x.size() - 1));
    for (int step = 0; step < 8; ++step) {
        if (i > 0 && !before(i - 1)) {
            --i;
        } else if (i < x.size() && before(i)) {
            ++i;
        } else {
            return i;
        }
    }
    const auto found =
        past ? std::upper_bound(x.begin(), x.end(), across) : std::lower_bound(x.begin(), x.end(), across);
    return static_cast<std::size_t>(found - x.begin());
}

bool ChartLineRanges::Line::heights(double from, double to, double& low, double& high) const
{
    const double left = std::max(from, x.front());
    const double right = std::min(to, x.back());
    if (left > right) {
        return false;
    }
    // The line across the stretch, from where it enters it to where it leaves: the points within it and
    // the places on the strokes at its two edges. It runs through every height between the lowest and
    // the highest of them, somewhere within the stretch.
    const std::size_t first = firstFrom(left, false);
    const std::size_t last = firstFrom(right, true);
    low = std::numeric_limits<double>::infinity();
    high = -low;
    const auto take = [&](double height) {
        low = std::min(low, height);
        high = std::max(high, height);
    };
    const auto at = [this](std::size_t after, double across) {
        const double share = (across - x[after - 1]) / (x[after] - x[after - 1]);
        return y[after - 1] + share * (y[after] - y[after - 1]);
    };
    if (first > 0) {
        take(at(first, left));
    }
    if (last < x.size()) {
        take(at(last, right));
    }
    if (first < last) {
        // The largest run of 2^level points within them: 2^level <= last - first < 2^(level + 1).
        std::size_t level = 0;
        for (std::size_t count = (last - first) >> 1; count > 0; count >>= 1) {
            ++level;
        }
        const std::size_t run = std::size_t(1) << level;
        take(std::min(least[level][first], least[level][last - run]));
        take(std::max(most[level][first], most[level][last - run]));
    }
    return true;
}

} // namespace Korvane::Reporting
