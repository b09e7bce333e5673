/*
 * Holds the texts and settings of both print kinds in one static table, which of() searches and
 * first() takes its opening row from.
 */
#include "SchedulePrintKinds.h"

#include <array>

namespace Korvane::SchedulePrintKinds {
namespace {

const std::array<KindRow, 2>& rows()
{
    // The schedule must stay the first row, since first() returns it by position.
    static const std::array<KindRow, 2> table{{
        {"Schedule", "Workout Schedule", 1029, nullptr, "Loading report", "Ready  ", "Schedule", "WriteTodaysSchedule",
         false},
        {"EnteredWorkouts", "Completed Workouts", 1030, "Generating worksheet", "Loading report ", "Ready",
         "EnteredWorkouts", "GenerateResultsWorkSheet", true},
    }};
    return table;
}

} // namespace

const KindRow* of(const QString& kind)
{
    for (const KindRow& row : rows()) {
        // Letter case counts: "Schedule" finds its row, "schedule" gives nullptr.
        if (kind == QLatin1String(row.kind)) {
            return &row;
        }
    }
    return nullptr;
}

const KindRow& first()
{
    return rows().front();
}

QString noRecords()
{
    return QStringLiteral("There are no records.....");
}

} // namespace Korvane::SchedulePrintKinds
