#pragma once

namespace Korvane::Reporting {

// A value axis' scale: from minimum to maximum in steps of 1, 2 or 5 times a power of ten, both ends
// on a step.
struct AxisScale
{
    double minimum = 0;
    double maximum = 1;
    double step = 0.2;

    int intervals() const;
    int decimals() const; // of the step, so that every tick's label reads exactly
};

// The scale of a value axis that shows values from lowest to highest. No value stands on either end
// (nor within the clearance, a fraction of the scale's span, of it), except at the foot of an axis
// that rises from zero, as bars do, and of one that values none of which is negative keep from going
// below zero. The scale has at most maxIntervals steps.
class NiceScale
{
public:
    enum Origin
    {
        Free,
        FromZero,
    };

    struct Request
    {
        double lowest = 0;
        double highest = 0;
        Origin origin = Free;
        double clearance = 0;
        int maxIntervals = 8;
    };

    static AxisScale fit(const Request& request);

    // The smallest nice step that divides span in at most maxIntervals steps; for a fixed scale's
    // ticks.
    static double step(double span, int maxIntervals);

    // The next nice step after step: 1, 2, 5, 10, 20, ...
    static double nextStep(double step);
};

} // namespace Korvane::Reporting
