#pragma once

#include <QString>
#include <QTime>

#include <optional>

// The arithmetic of the activity log: how long an activity lasted, the energy it used, and the
// numbers of the entry boxes.
namespace Korvane::ActivityEnergy {

// Pounds in a kilogram, as the calorie figure counts them.
constexpr double PoundsPerKilogram = 2.2;

// The whole minutes from begin to end; nothing unless begin is strictly earlier (an activity never
// runs past midnight).
std::optional<int> minutes(const QTime& begin, const QTime& end);

// MET × kilograms × hours, in this order, in double precision, unrounded.
double calories(double met, double pounds, int minutes);

// The figure as the window shows it: rounded to one decimal, a half to the even digit.
double shownCalories(double calories);

// A shown figure as stored in the 16-bit column: rounded to a whole number, a half to the even one.
// Throws AppError (ErrorNumber::Overflow) for a figure outside the column's range.
qint16 storedCalories(double shown);

// A number as the boxes and labels show it: the user's locale without group separators, no trailing
// zeros.
QString numberText(double value);

} // namespace Korvane::ActivityEnergy
