#include "ScheduleCombination.h"

#include "core/Database.h"

#include <QSqlQuery>

namespace Korvane {
namespace {

int codeOf(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Stretching:
        return 1;
    case WorkoutKind::Cardio:
        return 2;
    case WorkoutKind::Weights:
        break;
    }
    return 3;
}

} // namespace

const std::optional<WorkoutNames>& Combination::of(WorkoutKind kind) const
{
    return m_designs.at(static_cast<size_t>(kind));
}

std::optional<WorkoutNames>& Combination::of(WorkoutKind kind)
{
    return m_designs.at(static_cast<size_t>(kind));
}

bool Combination::isEmpty() const
{
    for (const std::optional<WorkoutNames>& design : m_designs) {
        if (design) {
            return false;
        }
    }
    return true;
}

const std::array<WorkoutKind, 3>& Combination::listOrder()
{
    static const std::array<WorkoutKind, 3> order{WorkoutKind::Stretching, WorkoutKind::Cardio, WorkoutKind::Weights};
    return order;
}

namespace ScheduleCombination {

void put(const QSqlDatabase& db, WorkoutKind kind, const WorkoutNames& names)
{
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM LoadSchedule_Workfile WHERE Schedule_Counter = ?"), {codeOf(kind)}, db);
    Sql::exec(QStringLiteral("INSERT INTO LoadSchedule_Workfile (Schedule_Counter, Schedule_Type, Schedule_Program, "
                             "Schedule_Name) VALUES (?, ?, ?, ?)"),
              {codeOf(kind), names.type, names.program, names.workout}, db);
    transaction.commit();
}

void empty(const QSqlDatabase& db)
{
    Sql::exec(QStringLiteral("DELETE FROM LoadSchedule_Workfile"), {}, db);
}

Combination stored(const QSqlDatabase& db)
{
    Combination combination;
    Sql::Query rows =
        Sql::exec(QStringLiteral("SELECT Schedule_Counter, Schedule_Type, Schedule_Program, Schedule_Name "
                                 "FROM LoadSchedule_Workfile ORDER BY Schedule_Counter, rowid"),
                  {}, db);
    while (rows.next()) {
        for (WorkoutKind kind : allKinds()) {
            if (rows.value(0).toInt() == codeOf(kind) && !combination.of(kind)) {
                combination.of(kind) =
                    WorkoutNames{rows.value(2).toString(), rows.value(1).toString(), rows.value(3).toString()};
            }
        }
    }
    return combination;
}

QList<std::optional<WorkoutNames>> lines(const Combination& combination)
{
    QList<std::optional<WorkoutNames>> lines;
    for (WorkoutKind kind : Combination::listOrder()) {
        lines << combination.of(kind);
    }
    while (!lines.isEmpty() && !lines.constLast()) {
        lines.removeLast();
    }
    return lines;
}

QString lineText(const WorkoutNames& names)
{
    return names.type + QLatin1Char('\t') + names.program + QLatin1Char('\t') + names.workout;
}

} // namespace ScheduleCombination

} // namespace Korvane
