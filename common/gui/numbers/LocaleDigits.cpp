/*
 * Rewrites digits by their offset from the current locale's zero, and builds a validator that
 * accepts digits of any script.
 */
#include "numbers/LocaleDigits.h"

#include <QLocale>
#include <QRegularExpressionValidator>

namespace Korvane::LocaleDigits {

bool ownDigits()
{
    // A zero outside the basic plane takes two UTF-16 units and counts as not own, so shownIn can
    // rely on one unit.
    const QString zero = QLocale().zeroDigit();
    return zero.size() == 1 && zero.at(0) != QLatin1Char('0') && zero.at(0).digitValue() == 0;
}

QString shownIn(const QString& text)
{
    if (!ownDigits()) {
        return text;
    }
    const char16_t zero = QLocale().zeroDigit().at(0).unicode();
    QString shown = text;
    for (QChar& c : shown) {
        if (c.category() == QChar::Number_DecimalDigit) {
            // With a Persian zero, U+06F0, '7' becomes U+06F0 + 7 = U+06F7.
            c = QChar(static_cast<char16_t>(zero + c.digitValue()));
        }
    }
    return shown;
}

QValidator* digitsOnly(int most, QObject* parent)
{
    // A limit of 0 gives \d{0,0}, which matches only empty text.
    const QString pattern = most < 0 ? QStringLiteral("\\d*") : QStringLiteral("\\d{0,%1}").arg(most);
    return new QRegularExpressionValidator(QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption),
                                           parent);
}

} // namespace Korvane::LocaleDigits
