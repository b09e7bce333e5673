/*
 * Date arithmetic for birthdays and ages, without any state. The upcoming dates are each derived
 * from the birth date itself, while an age is the year count of the general interval walk.
 */
#include "Birthdays.h"

#include <limits>

namespace Korvane::Birthdays {

QDate inYear(const QDate& birthDate, int year)
{
    const int day = qMin(birthDate.day(), QDate(year, birthDate.month(), 1).daysInMonth());
    return QDate(year, birthDate.month(), day);
}

QList<QDate> upcoming(const QDate& birthDate, const QDate& today, int count)
{
    // The comparison is strict, so a birthday falling today counts as past: born 10 May 1990 and
    // asked on 10 May 2024, the list starts in 2025.
    const int first = inYear(birthDate, today.year()) > today ? today.year() : today.year() + 1;
    QList<QDate> dates;
    for (int k = 0; k < count; ++k) {
        dates << inYear(birthDate, first + k);
    }
    return dates;
}

int age(const QDate& birthDate, const QDate& today)
{
    return timeInterval(QDateTime(birthDate, QTime(0, 0)), QDateTime(today, QTime(0, 0)), 1);
}

int timeInterval(const QDateTime& from, const QDateTime& to, int unit)
{
    if (unit < 1 || unit > 6) {
        return 0;
    }
    const int sign = to >= from ? 1 : -1;
    QDateTime start = qMin(from, to);
    const QDateTime end = qMax(from, to);
    // Each step is taken from where the previous one landed; a month without the day lands on its
    // last day and later steps go on from there.
    const auto stepped = [](const QDateTime& moment, int u) {
        switch (u) {
        case 1:
            return moment.addYears(1);
        case 2:
            return moment.addMonths(1);
        case 3:
            return moment.addDays(1);
        case 4:
            return moment.addSecs(3600);
        default:
            return moment.addSecs(60);
        }
    };
    int count = 0;
    // The count restarts for each unit while start keeps its progress. From 15 January 1990 to 20
    // March 2000 in days, 10 years and 2 months are walked first, and the 5 days left are the
    // result.
    for (int u = 1; u <= unit; ++u) {
        if (u == 6) {
            const qint64 seconds = start.secsTo(end);
            count = static_cast<int>(qMin<qint64>(seconds, std::numeric_limits<qint16>::max()));
            break;
        }
        count = 0;
        for (QDateTime next = stepped(start, u); next.isValid() && next <= end; next = stepped(start, u)) {
            start = next;
            ++count;
        }
    }
    return sign * count;
}

} // namespace Korvane::Birthdays
