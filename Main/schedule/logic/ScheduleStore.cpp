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

// A design's cell as the schedule stores it: a number column's missing value as 0, a text column's as
// an empty text, anything else without the blanks around it.
QVariant scheduledValue(const GridColumn& column, const QString& cell)
{
    const QString value = cell.trimmed();
    if (value.isEmpty()) {
        return column.number || column.blankAsZero ? QVariant(0) : QVariant(QStringLiteral(""));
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

ScheduleResult ScheduleStore::save(const SchedulePlan& plan, const DesignSource& designs, const IdSource& drawId) const
{
    ScheduleResult result;
    if (plan.designs.isEmpty()) {
        return result;
    }
    result.days = plan.days();
    if (result.days.isEmpty()) {
        result.outcome = ScheduleResult::Outcome::NoDay;
        return result;
    }
    Transaction transaction(m_db);
    UserPresence::require(m_db, plan.user);
    result.clashing = clashes(plan);
    if (!result.clashing.isEmpty()) {
        result.outcome = ScheduleResult::Outcome::Clash;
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
        result.turns << ScheduleResult::Turn{kind, writeOccurrences(plan, kind, *design, result.days, drawId)};
    }
    transaction.commit();
    result.outcome = ScheduleResult::Outcome::Saved;
    return result;
}

int ScheduleStore::writeOccurrences(const SchedulePlan& plan, WorkoutKind kind, const DesignToSchedule& design,
                                    const QList<QDate>& days, const IdSource& drawId) const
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
                static const std::array<const char*, 3> words{" Strength Training Exercises  ", " Cardio Exercises ",
                                                              " Stretching Exercises "};
                part = QString::number(turn.rowsWritten) + QLatin1String(words.at(static_cast<size_t>(kind)));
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
