#pragma once

#include "logic/WorkoutKind.h"

#include <QDate>
#include <QTime>

#include <functional>
#include <optional>

namespace Korvane {

// What a printed sheet covers: one day, at one minute of it when a time is given, or a period with
// both of its days included (a first day after the last covers nothing).
struct SheetDates
{
    QDate first;
    QDate last;
    std::optional<QTime> minute;

    static SheetDates day(const QDate& date) { return {date, date, std::nullopt}; }
    static SheetDates at(const QDate& date, const QTime& time) { return {date, date, time}; }
    static SheetDates between(const QDate& first, const QDate& last) { return {first, last, std::nullopt}; }
};

// Whose workouts a sheet prints and when: the signed-in user, the member the main window keeps for
// the next window it opens (0 when none), the dates, and the names of the one workout to print, when
// only one is.
struct SheetRequest
{
    qint32 user = 0;
    qint32 member = 0;
    SheetDates dates;
    std::optional<WorkoutNames> names = std::nullopt;
};

// Where a fill shows its progress, step by step; empty to show nothing.
using SheetStatus = std::function<void(const QString& text)>;

} // namespace Korvane
