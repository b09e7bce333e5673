#include "ScheduleMessages.h"

#include <QLocale>

#include <array>

namespace Korvane {
namespace {

const QString kScheduleNotice = QStringLiteral("Schedule Notice");
const QString kInformation = QStringLiteral("Korvane Information");
const QString kNoChanges = QStringLiteral("There have been no changes to the database at this time");

// What the save tells of each kind.
struct KindMessages
{
    const char* missing;
    const char* missingTitle;
    const char* nothingAdded;
    const char* clash;
};

const KindMessages& messagesOf(WorkoutKind kind)
{
    static const std::array<KindMessages, 3> messages{{
        {"There are no records to load", "Korvane",
         "There have been no weightlifting records added to the database  "
         "Please check to see that all parameters are entered ",
         "There is already a strength training record created with these date and time parameter's  "
         "Please edit the record that exists or delete it and reschedule this workout. "},
        {"There is no program matching the parameter's entered", "Korvane Information",
         "There have been no cardio records added to the database  "
         "Please check to see that all parameters are entered ",
         "There is already a Cardio training record created with these date and time parameter's.  "
         "Please edit the record that exists or delete it and reschedule this workout.  "},
        {"There is no program matching the parameter's entered", "Korvane",
         "There have been no stretching records added to the database.  "
         "Please check to see that all parameters are entered ",
         "There is already a flexibility training record created with these date and time parameter's  "
         "Please edit the record that exists or delete it and reschedule this workout.  "},
    }};
    return messages.at(static_cast<size_t>(kind));
}

} // namespace

ScheduleReport scheduleReport(const SchedulePlan& plan, const ScheduleResult& result)
{
    ScheduleReport report;
    switch (result.outcome) {
    case ScheduleResult::Outcome::NothingCombined:
        return {{nothingToSchedule()}, true};
    case ScheduleResult::Outcome::Clash:
        for (WorkoutKind kind : {WorkoutKind::Cardio, WorkoutKind::Weights, WorkoutKind::Stretching}) {
            if (result.clashing.contains(kind)) {
                report.messages << ScheduleMessage{QLatin1String(messagesOf(kind).clash) + kNoChanges, kScheduleNotice};
                break;
            }
        }
        return report;
    case ScheduleResult::Outcome::SameDesign:
        report.messages << ScheduleMessage{QStringLiteral("There is already a record created with these exact "
                                                          "parameter's.  Please Change  the values entered so there "
                                                          "are no duplicate records.  ") +
                                               kNoChanges,
                                           kInformation};
        return report;
    case ScheduleResult::Outcome::MissingDesign: {
        const KindMessages& messages = messagesOf(result.kind);
        report.messages << ScheduleMessage{QLatin1String(messages.missing) + QStringLiteral(". ") + kNoChanges,
                                           QLatin1String(messages.missingTitle)};
        return report;
    }
    case ScheduleResult::Outcome::NoDay:
        report.messages << ScheduleMessage{scheduleNoDay(plan) + QStringLiteral(" ") + kNoChanges, kScheduleNotice};
        return report;
    case ScheduleResult::Outcome::Saved:
        break;
    }
    bool written = false;
    for (const ScheduleResult::Turn& turn : result.turns) {
        if (turn.rowsWritten == 0) {
            report.messages << ScheduleMessage{QLatin1String(messagesOf(turn.kind).nothingAdded), kInformation};
        }
        written = written || turn.rowsWritten > 0;
    }
    if (written) {
        report.messages << ScheduleMessage{
            scheduleSummary(plan, result) + QStringLiteral("  ") + scheduleDaysWritten(result), kInformation};
    }
    report.ended = true;
    return report;
}

ScheduleMessage nothingToSchedule()
{
    return {QStringLiteral("You either clicked the cancel button or there are no workouts to schedule. Please select "
                           "a workout by pressing one of the Combine Workout buttons."),
            QStringLiteral("Korvane Database")};
}

std::optional<QString> rangeRefusal(bool range, const QDate& from, const QDate& to)
{
    if (range && from == to) {
        return QStringLiteral("The From date cannot be the same as the To date.");
    }
    return std::nullopt;
}

std::optional<QString> weekdayRefusal(bool range, bool weekdayChosen)
{
    if (range && !weekdayChosen) {
        return QStringLiteral("Please select a day from the Occurs Each drop down");
    }
    return std::nullopt;
}

QList<std::pair<QString, int>> scheduleWeekdays()
{
    QList<std::pair<QString, int>> days;
    for (int weekday : {Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday}) {
        days.append({QLocale::c().dayName(weekday), weekday});
    }
    return days;
}

} // namespace Korvane
