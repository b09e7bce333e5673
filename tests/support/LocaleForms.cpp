/*
 * Builds the pattern for misordered dates from the locale's own month names, after comparing where
 * year and month stand in its long date format.
 */
#include "LocaleForms.h"

#include <QStringList>

namespace Korvane::Testing {

QRegularExpression datesOutOfOrder(const QLocale& locale)
{
    const QString longDate = locale.dateFormat(QLocale::LongFormat);
    if (longDate.indexOf(QLatin1Char('y')) > longDate.indexOf(QLatin1Char('M'))) {
        return QRegularExpression(QStringLiteral("(?!)"));
    }
    // The longer names first, so that "11月" is not read as "1月".
    QStringList months;
    for (int month = 12; month >= 1; --month) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            months << QRegularExpression::escape(locale.monthName(month, form));
        }
    }
    const QString anyMonth = QStringLiteral("(?:%1)").arg(months.join(QLatin1Char('|')));
    // The lookbehind keeps a day from starting inside a longer number: "24" in "2024 7月" is no
    // day.
    return QRegularExpression(QStringLiteral("%1\\s*[0-9]{4}|(?<![0-9])[0-9]{1,2}\\s+%1").arg(anyMonth));
}

} // namespace Korvane::Testing
