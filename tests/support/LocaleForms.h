#pragma once

#include <QLocale>
#include <QRegularExpression>

namespace Korvane::Testing {

// A date written in an order the locale does not write one: under a locale whose long date begins with
// the year (Japanese, Chinese), a month's name followed by a year, or a day's number before a month's
// name ("1 7月 2024" in Japanese). Under any other locale it matches nothing.
QRegularExpression datesOutOfOrder(const QLocale& locale = QLocale());

} // namespace Korvane::Testing
