#include "ActivityEnergy.h"

#include "core/AppError.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace Korvane::ActivityEnergy {

std::optional<int> minutes(const QTime& begin, const QTime& end)
{
    if (!begin.isValid() || !end.isValid() || begin >= end) {
        return std::nullopt;
    }
    // The pickers carry no seconds: the minute boundaries passed are the difference in whole minutes.
    const int from = begin.hour() * 60 + begin.minute();
    const int to = end.hour() * 60 + end.minute();
    return to - from;
}

double calories(double met, double pounds, int minutes)
{
    const double kilograms = pounds / PoundsPerKilogram;
    const double product = met * kilograms;
    return product * (minutes / 60.0);
}

double shownCalories(double calories)
{
    // nearbyint rounds in the default mode, to nearest with a half to the even neighbour.
    return std::nearbyint(calories * 10.0) / 10.0;
}

qint16 storedCalories(double shown)
{
    const double whole = std::nearbyint(shown);
    if (!std::isfinite(whole) || whole < std::numeric_limits<qint16>::min() ||
        whole > std::numeric_limits<qint16>::max()) {
        throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    }
    return static_cast<qint16>(whole);
}

QString numberText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace Korvane::ActivityEnergy
