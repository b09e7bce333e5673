#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

namespace Korvane::Birthdays {

// How many upcoming birthdays a user's date row keeps.
constexpr int StoredDates = 6;

// The birth date's month and day in the given year; 29 February stands on 28 February in a year
// without it.
QDate inYear(const QDate& birthDate, int year);

// The next birthdays strictly after today, one year apart: this year's when it is still to come,
// else next year's, and the ones after it.
QList<QDate> upcoming(const QDate& birthDate, const QDate& today, int count = StoredDates);

// Whole years of age on the given day (0 before the first birthday, negative before birth).
int age(const QDate& birthDate, const QDate& today);

// The whole units between two moments, unit 1 years, 2 months, 3 days, 4 hours, 5 minutes,
// 6 seconds; each larger unit is walked first, so a smaller unit gives its share of the
// breakdown (15 January 1990 to 20 March 2000 in months is 2). Negative when the end comes first.
// An unknown unit gives 0; the caller reports it.
int timeInterval(const QDateTime& start, const QDateTime& end, int unit);

} // namespace Korvane::Birthdays
