#pragma once

#include <QLocale>
#include <QString>

namespace Korvane::DateOrder {

// A date form the program writes by its parts with a month's name ("d MMMM yyyy", "ddd d MMM yyyy")
// in the order the locale writes a date's parts: the parts the form names, as long as it names them
// (a day's name, the day, the month's name, the year), placed and joined as in the locale's long date
// ("yyyy年M月d日" in Japanese, where the month is a number with its word); the parts the form leaves out
// go with the separator beside them. The form is kept as it is in English, the language it is written
// in, in a locale that writes the parts in the form's order, and where it names no month's name
// ("yyyy-MM-dd", a form of digits only, is fixed).
QString inLocale(const QLocale& locale, const QString& format);

} // namespace Korvane::DateOrder
