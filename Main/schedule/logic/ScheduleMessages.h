#pragma once

#include "ScheduleStore.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Korvane {

// A message box of the scheduling window: its text and its caption.
struct ScheduleMessage
{
    QString text;
    QString caption;
};

// What the scheduling window tells once a save has run, in order, and whether the save then ends
// with "Ready" and the calendar marked again. A clash names the first clashing kind of cardio,
// weights and stretching; a save names each kind that added no row, then what it wrote.
struct ScheduleReport
{
    QList<ScheduleMessage> messages;
    bool ended = false;
};
ScheduleReport scheduleReport(const SchedulePlan& plan, const ScheduleResult& result);

// What a declined save, or one with nothing combined, tells before it ends.
ScheduleMessage nothingToSchedule();

// Why a save refuses a date range before it asks to go on: the range ends on the day it starts.
std::optional<QString> rangeRefusal(bool range, const QDate& from, const QDate& to);
// Why it refuses a range once asked: no weekday is chosen.
std::optional<QString> weekdayRefusal(bool range, bool weekdayChosen);

// The Occurs Each list: each weekday's name and Qt's number for it, Sunday first.
QList<std::pair<QString, int>> scheduleWeekdays();

} // namespace Korvane
