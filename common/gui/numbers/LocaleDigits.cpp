#include "numbers/LocaleDigits.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace Korvane::LocaleDigits {

bool ownDigits()
{
    const QString zero = QLocale().zeroDigit();
    return zero.size() == 1 && zero.at(0) != QLatin1Char('0') && zero.at(0).digitValue() == 0;
}

QString shownIn(const QLineEdit* box, const QString& text)
{
    if (!ownDigits() || !box->inputMask().isEmpty()) {
        return text;
    }
    const char16_t zero = QLocale().zeroDigit().at(0).unicode();
    QString shown = text;
    for (QChar& c : shown) {
        if (c.category() == QChar::Number_DecimalDigit) {
            c = QChar(static_cast<char16_t>(zero + c.digitValue()));
        }
    }
    return shown;
}

void takeLocaleDigits(const QLineEdit* box)
{
    // The box hands out its validator as const: it is the window's own, here made to read what the box shows.
    auto* pattern = qobject_cast<QRegularExpressionValidator*>(const_cast<QValidator*>(box->validator()));
    if (pattern == nullptr || !ownDigits()) {
        return;
    }
    QRegularExpression expression = pattern->regularExpression();
    if (expression.patternOptions().testFlag(QRegularExpression::UseUnicodePropertiesOption)) {
        return;
    }
    expression.setPatternOptions(expression.patternOptions() | QRegularExpression::UseUnicodePropertiesOption);
    pattern->setRegularExpression(expression);
}

} // namespace Korvane::LocaleDigits
