#include "ScheduleStore.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/SystemFormats.h"
#include "core/UserPresence.h"
#include "core/WorkOutId.h"

#include <QLocale>

namespace Korvane {
namespace {

// The turns of a save, in order.
constexpr std::array<WorkoutKind, 3> kTurns{WorkoutKind::Weights, WorkoutKind::Cardio, WorkoutKind::Stretching};

// What a kind's turn shows while it writes an occurrence, and the words of its count in the summary,
// by kind.
struct TurnTexts
{
    const char* writing;
    const char* summary;
};
constexpr std::array<TurnTexts, 3> kTurnTexts{{
    {"Saving strength records. Please wait", " Strength Training Exercises  "},
    {"Saving cardio records. Please wait", " Cardio Exercises "},
    {"Saving stretching records. Please wait", " Stretching Exercises "},
}};

const TurnTexts& textsOf(WorkoutKind kind)
{
    return kTurnTexts.at(static_cast<std::size_t>(kind));
}

void tell(const ScheduleStore::StatusSink& status, const char* text)
{
    if (status) {
        status(QLatin1String(text));
    }
}

// A design's cell as the schedule stores it: a number column's missing value as 0, a text column's as
// an empty text, anything else without the blanks around it.
QVariant scheduledValue(const GridColumn& column, const QString& cell)
{
    const QString value = cell.trimmed();
    if (value.isEmpty()) {
        return column.blankValue();
    }
    return value;
}

} // namespace

QList<QDate> SchedulePlan::days() const
{
    if (!range) {
        return {from};
    }
    QList<QDate> days;
    if (from >= to || weekday < 1 || weekday > 7) {
        return days;
    }
    QDate day = from.addDays((weekday - from.dayOfWeek() + 7) % 7);
    for (; day <= to; day = day.addDays(7)) {
        days << day;
    }
    return days;
}

ScheduleStore::ScheduleStore(QSqlDatabase db) : m_db(std::move(db)) {}

QList<WorkoutKind> ScheduleStore::clashes(const SchedulePlan& plan) const
{
    QList<WorkoutKind> found;
    for (WorkoutKind kind : kTurns) {
        if (!plan.designs.of(kind)) {
            continue;
        }
        const ScheduleRows schedule(m_db, *GridKind::of(kind));
        if (plan.range ? schedule.anyAtMinute(plan.user, plan.time, plan.from, plan.to, plan.weekday)
                       : schedule.anyAtMinute(plan.user, plan.time, plan.from)) {
            found << kind;
        }
    }
    return found;
}

bool ScheduleStore::sameStretchingDesign(const SchedulePlan& plan) const
{
    const std::optional<WorkoutNames>& names = plan.designs.of(WorkoutKind::Stretching);
    return plan.range && names &&
           ScheduleRows(m_db, *GridKind::of(WorkoutKind::Stretching))
               .anyOfDesignOnWeekday(plan.user, *names, plan.time, plan.weekday);
}

ScheduleResult ScheduleStore::save(const SchedulePlan& plan, const DesignSource& designs, const IdSource& drawId,
                                   const StatusSink& status) const
{
    ScheduleResult result;
    Transaction transaction(m_db);
    tell(status, "Checking for previous workout");
    result.clashing = clashes(plan);
    tell(status, "Ready");
    if (plan.designs.isEmpty()) {
        return result;
    }
    result.days = plan.days();
    if (result.days.isEmpty()) {
        result.outcome = ScheduleResult::Outcome::NoDay;
        return result;
    }
    UserPresence::require(m_db, plan.user);
    if (!result.clashing.isEmpty()) {
        result.outcome = ScheduleResult::Outcome::Clash;
        return result;
    }
    if (sameStretchingDesign(plan)) {
        result.outcome = ScheduleResult::Outcome::SameDesign;
        return result;
    }
    for (WorkoutKind kind : kTurns) {
        const std::optional<WorkoutNames>& names = plan.designs.of(kind);
        if (!names) {
            continue;
        }
        const std::optional<DesignToSchedule> design = designs(kind, *names);
        if (!design || design->rows.isEmpty()) {
            result.outcome = ScheduleResult::Outcome::MissingDesign;
            result.kind = kind;
            result.turns.clear();
            return result;
        }
        result.turns << ScheduleResult::Turn{kind, writeOccurrences(plan, kind, *design, result.days, drawId, status),
                                             int(design->rows.size())};
    }
    transaction.commit();
    result.outcome = ScheduleResult::Outcome::Saved;
    return result;
}

int ScheduleStore::writeOccurrences(const SchedulePlan& plan, WorkoutKind kind, const DesignToSchedule& design,
                                    const QList<QDate>& days, const IdSource& drawId, const StatusSink& status) const
{
    if (days.isEmpty()) {
        return 0;
    }
    const ScheduleRows schedule(m_db, *GridKind::of(kind));
    const WorkoutTable& t = schedule.table();
    WorkoutRows::Writer rows = schedule.writer({t.id, t.designId, t.type, t.program, t.name, t.user, t.userAgain,
                                                t.date, t.time, t.weekday, t.firstName, t.lastName});
    const QString time = WorkoutRows::storedTime(plan.time);
    int written = 0;
    for (const QDate& day : days) {
        const qint32 id = drawId(kind);
        if (id < 1 || id > WorkOutIdGenerator::Largest) {
            throw AppError(ErrorNumber::OutOfIdentifiers,
                           QStringLiteral("No occurrence number could be drawn for the workout."));
        }
        tell(status, "Saving records");
        tell(status, textsOf(kind).writing);
        const QString date = SystemFormats::isoDate(day);
        schedule.insertNote({plan.user, design.names, day, plan.time},
                            design.note.isNull() ? QStringLiteral("") : design.note.trimmed());
        const QVariantList head{id,
                                design.id,
                                design.names.type,
                                design.names.program,
                                design.names.workout,
                                plan.user,
                                plan.user,
                                date,
                                time,
                                QLocale::c().dayName(day.dayOfWeek()),
                                plan.firstName.trimmed(),
                                plan.lastName.trimmed()};
        for (const QStringList& row : design.rows) {
            rows.write(head, row, scheduledValue);
            ++written;
        }
    }
    return written;
}

QString scheduleSummary(const SchedulePlan& plan, const ScheduleResult& result)
{
    QStringList parts;
    for (WorkoutKind kind : Combination::listOrder()) {
        QString part;
        for (const ScheduleResult::Turn& turn : result.turns) {
            if (turn.kind == kind && turn.rowsWritten > 0) {
                part = QString::number(turn.designRows) + QLatin1String(textsOf(kind).summary);
            }
        }
        parts << part;
    }
    QString summary = parts.join(QStringLiteral("   ")).trimmed() + QStringLiteral(" added on ");
    if (!plan.range) {
        return summary + SystemFormats::shortDate(plan.from);
    }
    for (const QDate& day : result.days) {
        summary += QStringLiteral("  ") + SystemFormats::shortDate(day);
    }
    return summary;
}

QString scheduleDaysWritten(const ScheduleResult& result)
{
    const qsizetype days = result.days.size();
    return days == 1 ? QStringLiteral("1 day was written to the schedule.")
                     : QStringLiteral("%1 days were written to the schedule.").arg(days);
}

QString scheduleNoDay(const SchedulePlan& plan)
{
    if (plan.range && plan.from >= plan.to) {
        return QStringLiteral("Please check your date range. The 'From' date must be less than the 'To' date. "
                              "No day was written to the schedule.");
    }
    return QStringLiteral("No %1 falls between the 'From' date and the 'To' date. Please choose another day or "
                          "widen the range. No day was written to the schedule.")
        .arg(QLocale::c().dayName(plan.weekday));
}

} // namespace Korvane
