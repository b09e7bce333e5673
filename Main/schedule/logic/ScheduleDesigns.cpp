#include "ScheduleDesigns.h"

#include "logic/GridTables.h"
#include "logic/StoredNames.h"

#include "core/Database.h"
#include "core/Helpers.h"

#include <QSqlQuery>

namespace Korvane::ScheduleDesigns {
namespace {

using StoredNames::quoted;

QString text(const QVariant& value)
{
    return modInterfaceGlobals::ConvertNull(value, 0).toString();
}

} // namespace

QList<WorkoutNames> listed(const QSqlDatabase& db, WorkoutKind kind, qint32 user)
{
    const WorkoutTable& t = GridKind::of(kind)->design;
    QSqlQuery rows = Sql::exec(
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? ORDER BY %1, %2, %3, %6")
            .arg(quoted(t.type), quoted(t.program), quoted(t.name), quoted(t.table), quoted(t.user), quoted(t.order)),
        {user}, db);
    QList<WorkoutNames> designs;
    WorkoutNames last;
    while (rows.next()) {
        const WorkoutNames names{text(rows.value(1)), text(rows.value(0)), text(rows.value(2))};
        if (!(names == last)) {
            last = names;
            designs << names;
        }
    }
    return designs;
}

std::optional<DesignToSchedule> design(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& names)
{
    const GridKind& gridKind = *GridKind::of(kind);
    const WorkoutTable& t = gridKind.design;
    QStringList columns{quoted(t.id), quoted(t.type), quoted(t.program), quoted(t.name)};
    for (const char* column : t.exerciseColumns) {
        columns << quoted(column);
    }
    QSqlQuery rows = Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = ? AND %6 = ? "
                                              "ORDER BY %7")
                                   .arg(columns.join(QStringLiteral(", ")), quoted(t.table), quoted(t.user),
                                        quoted(t.type), quoted(t.program), quoted(t.name), quoted(t.order)),
                               {user, names.type, names.program, names.workout}, db);
    constexpr int kFirstExercise = 4;
    DesignToSchedule design;
    while (rows.next()) {
        if (design.rows.isEmpty()) {
            design.id = modInterfaceGlobals::ConvertNull(rows.value(0), 1).toInt();
            design.names = {text(rows.value(2)), text(rows.value(1)), text(rows.value(3))};
        }
        QVariantList row;
        for (int column = kFirstExercise; column < static_cast<int>(columns.size()); ++column) {
            row << rows.value(column);
        }
        design.rows << row;
    }
    if (design.rows.isEmpty()) {
        return std::nullopt;
    }
    // The design's own note, or else one stored for every kind.
    design.note = text(
        Sql::scalar(QStringLiteral("SELECT Notes_Text FROM %1 WHERE Notes_Trainer = ? AND "
                                   "Notes_Workout = ? AND Notes_Type = ? AND Notes_Program = ? AND "
                                   "(Notes_Workout_Type = ? OR Notes_Workout_Type IS NULL) ORDER BY "
                                   "Notes_Workout_Type IS NULL, rowid LIMIT 1")
                        .arg(quoted(t.notes)),
                    {user, design.names.workout, design.names.type, design.names.program, gridKind.notesCode}, db));
    return design;
}

} // namespace Korvane::ScheduleDesigns
