#include "CalendarMonths.h"

#include <QtGlobal>

namespace Korvane::CalendarMonths {

QDate dayInMonth(const QDate& selected, int year, int month)
{
    return QDate(year, month, qMin(selected.day(), QDate(year, month, 1).daysInMonth()));
}

void PickedMonth::remember(const QDate& shown)
{
    m_year = shown.isValid() ? shown.year() : 0;
    m_month = shown.isValid() ? shown.month() : 0;
}

bool PickedMonth::take(const QDate& picked)
{
    if (picked.month() == m_month && picked.year() == m_year) {
        return true;
    }
    remember(picked);
    return false;
}

} // namespace Korvane::CalendarMonths
