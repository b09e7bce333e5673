/*
 * Describes the schedule sheet's fills as data and leaves the copying to SheetCopy. A Selection
 * value indexes two parallel arrays, one saying which rows and columns to copy, the other which
 * progress texts to show. fill() does the whole job in one call; otherwise stage() has to run
 * before fillFromStage() or stagedRows() on the same connection, as both read the rows it gathered
 * there.
 */
#include "ScheduleWorkFile.h"

#include "SheetCopy.h"

namespace Korvane {
namespace {

using namespace SheetCopy;
using K = WorkoutKind;
using O = SheetOrder;

constexpr char kTable[] = "ScheduleWorkFile";
constexpr std::array<SheetOrder, 3> kByNumber{O::ByNumber, O::ByNumber, O::ByNumber};

// An occurrence's columns; the kind codes where asked.
QList<Column> occurrence(bool withCodes)
{
    QList<Column> columns = scheduledHead();
    if (withCodes) {
        // The trainer number has a source for stretching alone, so other kinds' rows leave that
        // column out. The code is 3 minus the kind's index: weights, index 0, gets 3.
        columns << only(K::Stretching, "Schedule_TrainerNum", Value::Text, "StretchingSchedule_TrainerNum")
                << code("Schedule_Counter");
    }
    return columns;
}

SheetRange ofUser(const SheetRequest& request)
{
    return {request.user, std::nullopt, request.dates.first, request.dates.last, std::nullopt};
}

// One row per occurrence of the kinds, in the order given, numbered by the user's column.
Selection occurrences(const std::array<WorkoutKind, 3>& kinds, bool withCodes)
{
    // The same orders serve a single day and a longer period, so the rows' order within a kind
    // doesn't depend on the dates.
    return {Origin::Scheduled, kinds, ofUser, kByNumber, kByNumber, occurrence(withCodes), true};
}

const SheetCopy::Selection& selectionOf(ScheduleWorkFile::Selection selection)
{
    constexpr std::array<WorkoutKind, 3> stretchingFirst{K::Stretching, K::Cardio, K::Weights};
    // Entries follow the order of the Selection enum, whose value is the index; a new selection
    // needs an entry here and in fill()'s texts.
    static const std::array<SheetCopy::Selection, 4> selections{
        occurrences(stretchingFirst, true),                         // DayOfUser
        occurrences({K::Weights, K::Cardio, K::Stretching}, false), // DayOfMember
        occurrences(stretchingFirst, true),                         // Period
        occurrences(stretchingFirst, true),                         // History
    };
    return selections.at(static_cast<std::size_t>(selection));
}

} // namespace

ScheduleWorkFile::ScheduleWorkFile(QSqlDatabase db) : m_db(std::move(db)) {}

qint64 ScheduleWorkFile::fill(Selection selection, const SheetRequest& request, const SheetStatus& status) const
{
    // What each shows on its way: the period's deletes row by row and tells each kind found
    // (weights, cardio, stretching); the history's shows nothing.
    static const Texts day{"Writing todays schedule", nullptr, false, {}, "Ready"};
    // The found texts are picked by kind index, not by turn. A period visits stretching first, so
    // it shows "Loading data..." first and "Finished. " last, skipping kinds without rows. With
    // five rows held, the deleting text is shown five times.
    static const std::array<Texts, 4> texts{{
        day,
        day,
        {"Writing todays schedule",
         "Deleting workfile.......",
         true,
         {"Finished. ", "Still loading data. ", "Loading data..."},
         "Ready"},
        {},
    }};
    const auto index = static_cast<std::size_t>(selection);
    return SheetCopy::refill(m_db, kTable, selectionOf(selection), texts.at(index), request, status);
}

void ScheduleWorkFile::stage(Selection selection, const SheetRequest& request) const
{
    SheetCopy::stage(m_db, kTable, selectionOf(selection), request);
}

void ScheduleWorkFile::fillFromStage() const
{
    SheetCopy::fillFromStage(m_db, kTable);
}

std::vector<SheetCopy::KindRows> ScheduleWorkFile::rowsOf(Selection selection, const SheetRequest& request,
                                                          const QList<const char*>& wanted) const
{
    // SheetCopy asserts that a selection read this way carries no notes; none of the four has a
    // note column.
    return SheetCopy::rowsOf(m_db, selectionOf(selection), request, wanted);
}

SheetCopy::KindRows ScheduleWorkFile::stagedRows(Selection selection, const QList<const char*>& wanted) const
{
    // The selection decides only which wanted columns are read, not which rows, so pass the one
    // that was staged.
    return SheetCopy::stagedRows(m_db, kTable, selectionOf(selection), wanted);
}

} // namespace Korvane
