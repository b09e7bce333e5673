// How stored numbers print as they were entered, and as the windows write them.
#include "template/ReportExpression.h"

#include "core/SystemFormats.h"

#include <QLocale>

#include <cmath>

namespace Korvane::Reporting {
namespace {

// A number without a fraction that a double holds exactly, which every count of decimals prints whole.
bool isWhole(double number)
{
    constexpr double exactUpTo = 9007199254740992.0; // 2^53
    return std::abs(number) <= exactUpTo && std::trunc(number) == number;
}

// Expression::written() in the locale.
QString written(const QLocale& locale, double number, int decimals)
{
    // A number that rounds to zero prints without a sign.
    const bool zero = isWhole(number) ? number == 0 : QString::number(std::abs(number), 'f', decimals).toDouble() == 0;
    return SystemFormats::positional(locale, zero ? 0.0 : number, decimals);
}

} // namespace

int Expression::enteredDecimals(double number)
{
    // The fewest decimals whose text a single-precision store keeps as the same number: 9999.999,
    // kept as 9999.9990234375, prints so and not as 10000, which the store keeps apart from it.
    constexpr int mostDecimals = 3;
    if (isWhole(number)) {
        return 0; // prints as it is, without decimals
    }
    const float kept = static_cast<float>(number);
    for (int decimals = 0; decimals < mostDecimals; ++decimals) {
        if (static_cast<float>(QString::number(number, 'f', decimals).toDouble()) == kept) {
            return decimals;
        }
    }
    return mostDecimals;
}

QString Expression::entered(double number)
{
    return written(number, enteredDecimals(number));
}

EnteredTexts::EnteredTexts() : m_locale(SystemFormats::numberLocale()) {}

const QString& EnteredTexts::of(double number)
{
    auto known = m_texts.constFind(number);
    if (known == m_texts.constEnd()) {
        known = m_texts.insert(number, written(m_locale, number, Expression::enteredDecimals(number)));
    }
    return *known;
}

QString Expression::written(double number, int decimals)
{
    return Reporting::written(SystemFormats::numberLocale(), number, decimals);
}

} // namespace Korvane::Reporting
