#include "WorkSheetWorkFile.h"

#include "SheetCopy.h"

#include "core/Database.h"

namespace Korvane {
namespace {

using namespace SheetCopy;
using K = WorkoutKind;
using O = SheetOrder;

constexpr std::array<WorkoutKind, 3> kWeightsFirst{K::Weights, K::Cardio, K::Stretching};
constexpr std::array<SheetOrder, 3> kStored{O::Stored, O::Stored, O::Stored};

// The three kinds' notes columns.
QList<Column> noteColumns()
{
    return {only(K::Weights, "WorkOut_Notes", Value::Note), only(K::Cardio, "Cardio_Notes", Value::Note),
            only(K::Stretching, "Stretching_Notes", Value::Note)};
}

// A scheduled workout's columns. The cardio options of the day's sheet are 0 when missing where a
// member is kept.
QList<Column> scheduled(bool withUserNumber, Value cardioOptions)
{
    QList<Column> columns = scheduledHead() + noteColumns();
    if (withUserNumber) {
        columns << Column{"Schedule_TrainerNum",
                          Value::Text,
                          {"Schedule_TrainerNum", "CardioSchedule_TrainerNum", "StretchingSchedule_TrainerNum"}};
    }
    for (const char* column : {"Schedule_Sets", "Schedule_Reps", "Schedule_Weight", "Schedule_Rest", "Schedule_Max"}) {
        columns << only(K::Weights, column, Value::Number);
    }
    for (const char* column :
         {"CardioSchedule_Duration", "CardioSchedule_Intensity", "CardioSchedule_HRH", "CardioSchedule_Rest"}) {
        columns << only(K::Cardio, column, Value::Number);
    }
    columns << only(K::Weights, "Schedule_Exersise", Value::Text) << only(K::Weights, "Schedule_Tempo", Value::Text)
            << only(K::Cardio, "CardioSchedule_Exersise", Value::Text)
            << only(K::Cardio, "CardioSchedule_Options", cardioOptions)
            << only(K::Stretching, "StretchingSchedule_Exersise", Value::Text)
            << only(K::Stretching, "StretchingSchedule_WarmUp", Value::Number)
            << only(K::Stretching, "StretchingSchedule_Hold", Value::Number)
            << only(K::Stretching, "StretchingSchedule_Part", Value::Text) << code("Schedule_Order");
    return columns;
}

// A completed workout's columns, from the three logs; the cardio options where asked.
QList<Column> completed(bool cardioOptions)
{
    const auto common = [](const char* target, Value value, const char* weights, const char* cardio,
                           const char* stretching) {
        return Column{target, value, {weights, cardio, stretching}};
    };
    QList<Column> columns{
        common("Schedule_Log", Value::Number, "Exersise_Log", "Cardio_Log", "Stretching_Log"),
        common("Schedule_ID", Value::Number, "Exersise_TraineeID", "Cardio_TraineeID", "Stretching_ID"),
        common("Schedule_Type", Value::Text, "Exersise_WorkoutType", "Cardio_Type", "Stretching_Type"),
        common("Schedule_Program", Value::Text, "Exersise_ProgramName", "Cardio_ProgramName", "Stretching_Program"),
        common("Schedule_Name", Value::Text, "Exersise_WorkOutName", "Cardio_WorkOutName", "Stretching_Name"),
    };
    columns << noteColumns();
    columns << QList<Column>{
        common("Schedule_TraineeID", Value::Text, "Exersise_TraineeID", "Cardio_TraineeID", "Stretching_TraineeID"),
        common("Schedule_Date", Value::Text, "Exersise_Date", "Cardio_Date", "Stretching_Date"),
        common("Schedule_Time", Value::Text, "Exersise_Time", "Cardio_Time", "Stretching_Time"),
        common("Schedule_FName", Value::Text, "Exersise_FirstName", "Cardio_FirstName", "Stretching_Firstname"),
        common("Schedule_LName", Value::Text, "Exersise_LastName", "Cardio_LastName", "Stretching_LastName"),
        code("Workfile_Type"),
        code("Schedule_Order"),
        only(K::Weights, "Schedule_Exersise", Value::Text, "Exersise_Name"),
        only(K::Weights, "Schedule_Sets", Value::Number, "Exersise_Sets"),
        only(K::Weights, "Schedule_Reps", Value::Number, "Exersise_Reps"),
        only(K::Weights, "Schedule_Weight", Value::Number, "Exersise_Weight"),
        only(K::Weights, "Schedule_Tempo", Value::Text, "Exersise_Tempo"),
        only(K::Weights, "Schedule_Rest", Value::Number, "Exersise_Rest"),
        only(K::Weights, "Schedule_Max", Value::Number, "Exersise_Max"),
        only(K::Cardio, "CardioSchedule_Exersise", Value::Text, "Cardio_Name"),
        only(K::Cardio, "CardioSchedule_Duration", Value::Number, "Cardio_Duration"),
        only(K::Cardio, "CardioSchedule_Intensity", Value::Number, "Cardio_Intensity"),
        only(K::Cardio, "CardioSchedule_HRH", Value::Number, "Cardio_Hr"),
        only(K::Cardio, "CardioSchedule_Rest", Value::Number, "Cardio_Rest"),
    };
    if (cardioOptions) {
        columns << only(K::Cardio, "CardioSchedule_Options", Value::Text, "Cardio_Options");
    }
    columns << QList<Column>{
        only(K::Stretching, "StretchingSchedule_Exersise", Value::Text, "Stretching_Exersise"),
        only(K::Stretching, "StretchingSchedule_WarmUp", Value::Number, "Stretching_WarmUp"),
        only(K::Stretching, "StretchingSchedule_Hold", Value::Number, "Stretching_Hold"),
        only(K::Stretching, "StretchingSchedule_Part", Value::Text, "Stretching_Part"),
    };
    return columns;
}

SheetRange ofUser(const SheetRequest& request)
{
    return {request.user, std::nullopt, request.dates.first, request.dates.last, request.dates.minute};
}

// The day's rows stored under the user's own number, whoever they are for.
SheetRange underUser(const SheetRequest& request)
{
    return {std::nullopt, request.user, request.dates.first, request.dates.last, std::nullopt};
}

// One workout of the user: its names at its date and minute.
SheetRange ofWorkout(const SheetRequest& request)
{
    SheetRange range = ofUser(request);
    range.names = request.names;
    return range;
}

SheetRange ofMember(const SheetRequest& request)
{
    return {request.member, request.user, request.dates.first, request.dates.last, std::nullopt};
}

} // namespace

WorkSheetWorkFile::WorkSheetWorkFile(QSqlDatabase db) : m_db(std::move(db)) {}

qint64 WorkSheetWorkFile::fill(Selection selection, const SheetRequest& request, const SheetStatus& status) const
{
    static const std::array<SheetCopy::Selection, 5> selections{{
        {Origin::Scheduled, kWeightsFirst, ofUser, kStored, kStored, scheduled(false, Value::Text)},    // Scheduled
        {Origin::Scheduled, kWeightsFirst, underUser, kStored, kStored, scheduled(true, Value::Text)},  // DayOfUser
        {Origin::Scheduled, kWeightsFirst, ofMember, kStored, kStored, scheduled(true, Value::Number)}, // DayOfMember
        // Completed: a day's weights as stored, a period's by date and time.
        {Origin::Completed, kWeightsFirst, ofUser, kStored, {O::ByDateAndTime, O::Stored, O::Stored}, completed(false)},
        // Results: one workout's rows of each kind, as stored, with the cardio options.
        {Origin::Completed, kWeightsFirst, ofWorkout, kStored, kStored, completed(true)},
    }};
    // What each shows on its way: the chosen workouts tell each kind found (weights, cardio,
    // stretching); the results' window tells its own.
    static const Texts day{"Generating worksheet", nullptr, false, {}, "Ready"};
    static const std::array<Texts, 5> texts{{
        {"Generating report..",
         "Please wait.",
         false,
         {"Loading weightlifting data. ", "Loading cardio data.", "Loading stretching data."},
         "Finished building workfile........"},
        day,
        day,
        {"Generating report", nullptr, false, {}, "Ready"},
        {},
    }};
    const auto index = static_cast<std::size_t>(selection);
    return SheetCopy::refill(m_db, "WorkSheetWorkFile", selections.at(index), texts.at(index), request, status);
}

void WorkSheetWorkFile::empty() const
{
    Sql::ownWorkTable(QStringLiteral("WorkSheetWorkFile"), m_db);
    Sql::exec(QStringLiteral("DELETE FROM WorkSheetWorkFile"), {}, m_db);
}

} // namespace Korvane
