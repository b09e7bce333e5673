/*
 * Works out a percentage of a maximum weight from two typed texts, and moves a whole number to a
 * multiple of five as a separate step.
 */
#include "PercentCalculator.h"

#include "core/Helpers.h"

#include <cmath>
#include <cstdlib>

namespace Korvane::PercentCalculator {
namespace {

std::optional<double> boxValue(const QString& text)
{
    const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(text, modVtrUtility::NumberRange::integer32());
    return typed.isNumber() ? std::optional<double>(typed.value) : std::nullopt;
}

} // namespace

std::optional<int> workingWeight(const QString& maximum, const QString& percent)
{
    const std::optional<double> weight = boxValue(maximum);
    const std::optional<double> share = boxValue(percent);
    if (!weight || !share) {
        return std::nullopt;
    }
    // With 185 and 75 the share is 0.75 and the product 138.75, which rounds to 139.
    const double quotient = *share / 100.0;
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(*weight * quotient));
}

int roundToFive(int value)
{
    // Indexed by the last digit: 139 gets +1 and becomes 140, 12 gets -2 and becomes 10.
    static constexpr int kShift[10] = {0, -1, -2, 2, 1, 0, -1, -2, 2, 1};
    return value + kShift[std::abs(value) % 10];
}

} // namespace Korvane::PercentCalculator
