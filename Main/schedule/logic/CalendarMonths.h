#pragma once

#include <QDate>

// The month rules the windows' calendars share: the day a calendar keeps when it turns to another
// month, and which picked days count.
namespace Korvane::CalendarMonths {

// The selected day of the month the calendar turns to, or the month's last day when the month is
// shorter.
QDate dayInMonth(const QDate& selected, int year, int month);

// The month of the day last picked on a calendar. A pick within that month counts; a pick in another
// month (a neighbouring month's day, or the first pick once the calendar turned) only changes it.
class PickedMonth
{
public:
    // Picks in the month of `shown` count; with no date, the first pick only sets the month.
    explicit PickedMonth(const QDate& shown = QDate()) { remember(shown); }

    void remember(const QDate& shown);
    // True when the day is in the month of the last pick; else its month becomes that month.
    bool take(const QDate& picked);

private:
    int m_year = 0;
    int m_month = 0;
};

} // namespace Korvane::CalendarMonths
