#include "charts/axes/NiceScale.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Reporting {
namespace {

// A hair's breadth, against the rounding of steps such as 0.1.
constexpr double kTolerance = 1e-9;

int decimalsOf(double step)
{
    return std::max(0, -static_cast<int>(std::floor(std::log10(step) + kTolerance)));
}

// The value as written with that many decimals, so that 0.6 is 0.6 and not 3 times 0.2.
double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale + 0.0; // + 0.0 turns -0 into 0
}

} // namespace

int AxisScale::intervals() const
{
    return static_cast<int>(std::lround((maximum - minimum) / step));
}

int AxisScale::decimals() const
{
    return decimalsOf(step);
}

double NiceScale::nextStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + kTolerance));
    const double mantissa = std::round(step / power);
    return (mantissa < 2 ? 2 : mantissa < 5 ? 5 : 10) * power;
}

double NiceScale::step(double span, int maxIntervals)
{
    maxIntervals = std::max(1, maxIntervals);
    if (!(span > 0)) {
        return 1;
    }
    double step = std::pow(10.0, std::floor(std::log10(span / maxIntervals)));
    while (step * maxIntervals < span * (1 - kTolerance)) {
        step = nextStep(step);
    }
    return step;
}

AxisScale NiceScale::fit(const Request& request)
{
    if (!std::isfinite(request.lowest) || !std::isfinite(request.highest)) {
        return {};
    }
    double lowest = std::min(request.lowest, request.highest);
    double highest = std::max(request.lowest, request.highest);
    const bool fromZero = request.origin == FromZero;
    if (fromZero) {
        lowest = std::min(lowest, 0.0);
        highest = std::max(highest, 0.0);
    }
    // Values none of which is negative (weights, rates, minutes) never have an axis below zero.
    const bool nonNegative = lowest >= 0;
    // The span to divide: the values', or a tenth of the one value on either side of it (nothing
    // but zeros: one unit, above zero alone on an axis that rises from it or of no negative value).
    double from = lowest;
    double to = highest;
    if (from == to) {
        const double around = from == 0 ? 1 : std::abs(from) / 10;
        from = fromZero ? 0 : from - around;
        to += around;
    }
    if (nonNegative) {
        from = std::max(from, 0.0);
    }
    const int maxIntervals = std::max(2, request.maxIntervals);
    // The foot of an axis that rises from zero may hold the zeros.
    const double clearance = std::clamp(request.clearance, 0.0, 0.25);
    const auto touches = [&](double value, double end, double span) {
        return std::abs(value - end) < (clearance + kTolerance) * span && !(fromZero && value == 0 && end == 0);
    };
    AxisScale scale;
    for (double step = NiceScale::step(to - from, maxIntervals);; step = nextStep(step)) {
        const int decimals = decimalsOf(step);
        scale = {rounded(std::floor(from / step + kTolerance) * step, decimals),
                 rounded(std::ceil(to / step - kTolerance) * step, decimals), step};
        // A value near zero stands near the foot of an axis that may not go below it.
        while (touches(lowest, scale.minimum, scale.maximum - scale.minimum) && !(nonNegative && scale.minimum <= 0)) {
            scale.minimum = rounded(scale.minimum - step, decimals);
        }
        while (touches(highest, scale.maximum, scale.maximum - scale.minimum)) {
            scale.maximum = rounded(scale.maximum + step, decimals);
        }
        if (scale.intervals() <= maxIntervals) {
            return scale;
        }
    }
}

} // namespace Korvane::Reporting
