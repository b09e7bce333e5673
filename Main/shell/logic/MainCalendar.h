#pragma once

#include <QDate>

namespace Korvane::MainCalendar {

// The current date once the main window's calendar turns to another month: the selected day of the
// month, or the month's last day when the month is shorter.
QDate dayInMonth(const QDate& selected, int year, int month);

} // namespace Korvane::MainCalendar
