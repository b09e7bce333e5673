#pragma once

#include <QString>

#include <optional>

namespace Korvane::PercentCalculator {

// The working weight: the maximum weight times the percentage, in double arithmetic (the percentage
// divided by 100 first), rounded to a whole number with halves going to the even neighbour. Nothing
// when either box is blank or holds text that is not a whole number.
std::optional<int> workingWeight(const QString& maximum, const QString& percent);

// The value moved to a multiple of five by its last digit: 0 and 5 stay, 1 and 6 go down one, 2 and 7
// down two, 3 and 8 up two, 4 and 9 up one.
int roundToFive(int value);

} // namespace Korvane::PercentCalculator
