#include "ScheduleWorkFile.h"

#include "SheetCopy.h"

namespace Korvane {
namespace {

using namespace SheetCopy;
using K = WorkoutKind;
using O = SheetOrder;

constexpr std::array<SheetOrder, 3> kByNumber{O::ByNumber, O::ByNumber, O::ByNumber};

// An occurrence's columns; the kind codes where asked.
QList<Column> occurrence(bool withCodes)
{
    QList<Column> columns = scheduledHead();
    if (withCodes) {
        columns << only(K::Stretching, "Schedule_TrainerNum", Value::Text, "StretchingSchedule_TrainerNum")
                << code("Schedule_Counter");
    }
    return columns;
}

SheetRange ofUser(const SheetRequest& request)
{
    return {request.user, std::nullopt, request.dates.first, request.dates.last, std::nullopt};
}

// The selections, by ScheduleWorkFile::Selection.
const Selection& selectionOf(ScheduleWorkFile::Selection selection)
{
    static const std::array<Selection, 3> selections{{
        {Origin::Scheduled,
         {K::Stretching, K::Cardio, K::Weights},
         ofUser,
         kByNumber,
         kByNumber,
         occurrence(true),
         true},
        {Origin::Scheduled,
         {K::Weights, K::Cardio, K::Stretching},
         ofUser,
         kByNumber,
         kByNumber,
         occurrence(false),
         true},
        {Origin::Scheduled,
         {K::Stretching, K::Cardio, K::Weights},
         ofUser,
         kByNumber,
         kByNumber,
         occurrence(true),
         true},
    }};
    return selections.at(static_cast<std::size_t>(selection));
}

} // namespace

ScheduleWorkFile::ScheduleWorkFile(QSqlDatabase db) : m_db(std::move(db)) {}

qint64 ScheduleWorkFile::fill(Selection selection, const SheetRequest& request) const
{
    return SheetCopy::refill(m_db, "ScheduleWorkFile", selectionOf(selection), request);
}

} // namespace Korvane
