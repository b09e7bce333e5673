// The month rules of the windows' calendars: the day a calendar keeps when it turns to a shorter
// month, and which picked days count, so that the click that turns a calendar to a neighbouring
// month opens nothing.
#include "schedule/logic/CalendarMonths.h"

#include <QTest>

using namespace Korvane;
using CalendarMonths::PickedMonth;

// Checks two date rules without opening a window: dayInMonth carries a day into another month, and
// PickedMonth decides which picks count. PickedMonth keeps a month between calls: take tells
// whether the pick lies in that month and then moves to the pick's month, while remember sets the
// month without a pick. The order of the picks in a row therefore decides the result.
class TestCalendarMonths : public QObject
{
    Q_OBJECT

private slots:
    void calendarKeepsTheDayWithinTheMonth_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("current");
        QTest::newRow("same day") << QDate(2004, 3, 15) << 2004 << 4 << QDate(2004, 4, 15);
        // Day 31 is cut to the last day of the target month, 29 in a leap February and 28 in the
        // next row.
        QTest::newRow("leap February") << QDate(2004, 1, 31) << 2004 << 2 << QDate(2004, 2, 29);
        QTest::newRow("common February") << QDate(2003, 3, 31) << 2003 << 2 << QDate(2003, 2, 28);
        QTest::newRow("thirty days, across a year") << QDate(2003, 12, 31) << 2004 << 4 << QDate(2004, 4, 30);
    }

    void calendarKeepsTheDayWithinTheMonth()
    {
        QFETCH(QDate, selected);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, current);
        QCOMPARE(CalendarMonths::dayInMonth(selected, year, month), current);
    }

    void picksCountOnlyInTheMonthOfTheLastPick_data()
    {
        QTest::addColumn<QDate>("shown");      // the month the calendar opened at; null: none
        QTest::addColumn<QDate>("remembered"); // a month shown afterwards; null: none
        QTest::addColumn<QList<QDate>>("picks");
        QTest::addColumn<QList<bool>>("counted");
        const QDate march(2004, 3, 10);
        QTest::newRow("days of the shown month")
            << march << QDate() << QList<QDate>{{2004, 3, 1}, {2004, 3, 31}, {2004, 3, 31}}
            << QList<bool>{true, true, true};
        // 1 April is refused but makes April the month, so 2 April counts; 31 March then turns
        // back and is refused, and 30 March counts.
        QTest::newRow("a neighbouring month's day turns first")
            << march << QDate() << QList<QDate>{{2004, 4, 1}, {2004, 4, 2}, {2004, 3, 31}, {2004, 3, 30}}
            << QList<bool>{false, true, false, true};
        // The year is compared too, so March 2005 is not March 2004.
        QTest::newRow("the same month of another year")
            << march << QDate() << QList<QDate>{{2005, 3, 10}, {2005, 3, 11}} << QList<bool>{false, true};
        // With no month to match, the first pick only sets it; the same day picked again counts.
        QTest::newRow("no month shown yet")
            << QDate() << QDate() << QList<QDate>{{2004, 3, 10}, {2004, 3, 10}} << QList<bool>{false, true};
        // May replaces March before the first pick, so the March day no longer counts.
        QTest::newRow("the month shown later")
            << march << QDate(2004, 5, 1) << QList<QDate>{{2004, 5, 20}, {2004, 3, 10}} << QList<bool>{true, false};
    }

    void picksCountOnlyInTheMonthOfTheLastPick()
    {
        QFETCH(QDate, shown);
        QFETCH(QDate, remembered);
        QFETCH(QList<QDate>, picks);
        QFETCH(QList<bool>, counted);
        PickedMonth month(shown);
        if (remembered.isValid()) {
            month.remember(remembered);
        }
        QList<bool> taken;
        // One object takes all the picks in turn, as each answer depends on the pick before.
        for (const QDate& pick : picks) {
            taken << month.take(pick);
        }
        QCOMPARE(taken, counted);
    }
};

QTEST_GUILESS_MAIN(TestCalendarMonths)

#include "tst_calendarmonths.moc"
