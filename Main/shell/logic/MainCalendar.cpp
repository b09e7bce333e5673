/*
 * Keeps the selected day across a month change where it can: 31 January becomes 28 February in
 * 2023.
 */
#include "MainCalendar.h"

#include <QtGlobal>

namespace Korvane::MainCalendar {

QDate dayInMonth(const QDate& selected, int year, int month)
{
    return QDate(year, month, qMin(selected.day(), QDate(year, month, 1).daysInMonth()));
}

} // namespace Korvane::MainCalendar
