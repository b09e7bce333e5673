#pragma once

#include "charts/geometry/ChartGeometry.h"

#include <QRectF>
#include <QVector>

#include <vector>

namespace Korvane::Reporting {

// How high and how low each line of a chart runs across any stretch of it, found at once however many
// points the line has. A line whose middle passes through the inside of a rectangle has its pen cross
// the rectangle, and one that keeps more than half its pen's width above or below the rectangle and
// its sides does not, as ChartGeometry::crosses() would find stroke by stroke: most places for labels
// by lines of years of daily readings are told so at once.
class ChartLineRanges
{
public:
    // The lines whose strokes these are, each series' strokes in the order of its points.
    explicit ChartLineRanges(const QVector<ChartGeometry::Stroke>& strokes);

    enum class Crossing
    {
        Through, // the middle of a line passes through the rectangle's inside: its pen crosses it
        Clear,   // no line comes within its pen's half width of the rectangle: none crosses it
        Unknown, // to be found stroke by stroke
    };

    // How high and how low each line runs over one stretch across, each line's found when first asked
    // and kept for the other rectangles over the same stretch: a label's places above and below its
    // point stand over the same stretches.
    class Stretch
    {
    private:
        friend class ChartLineRanges;
        struct Heights
        {
            bool known = false;
            bool passes = false;
            double low = 0;
            double high = 0;
        };
        double m_left = 0;
        double m_right = -1;
        std::vector<Heights> m_narrow; // per line, over the stretch
        std::vector<Heights> m_wide;   // per line, over the stretch and its pen's half width either side
    };

    // How the strokes of the lines meet the rectangle, as ChartGeometry::crosses() would find them. A
    // line whose points go back across the chart, or drawn without width, is never found clear or
    // through.
    Crossing crossing(const QRectF& rect) const;
    // The same, with the heights over the rectangle's stretch across kept in (or taken from) the
    // stretch, which starts afresh for a rectangle over another stretch.
    Crossing crossing(const QRectF& rect, Stretch& stretch) const;

private:
    // A line's points from left to right, half its pen's width, and the least and the most of their
    // heights over each run of 2^k of them from each point.
    struct Line
    {
        std::vector<double> x;
        std::vector<double> y;
        double half = 0;
        std::vector<std::vector<double>> least;
        std::vector<std::vector<double>> most;

        void index();
        // The lowest and the highest the line runs from one place across to another; false where it does
        // not pass there.
        bool heights(double from, double to, double& low, double& high) const;
        // The first point at or beyond the place across (beyond it, where past), as std::lower_bound()
        // (std::upper_bound()) finds it.
        std::size_t firstFrom(double across, bool past) const;
    };

    std::vector<Line> m_lines;
    bool m_everyLine = true; // whether every stroke is of one of m_lines
};

} // namespace Korvane::Reporting
