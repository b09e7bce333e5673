#pragma once

// The finder tests' fixture: user 7's workouts in the schedule and log tables, and the grid and export
// window that record what the finder hands them.

#include "TestSupport.h"

#include "frmFindWorkout.h"
#include "logic/GridTables.h"
#include "logic/WorkoutFinder.h"

#include "core/Database.h"
#include "core/Deliverable.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTreeView>

namespace Korvane::Testing::FinderTests {

inline constexpr qint32 kUser = 7;
inline const QDate kToday(2024, 3, 5);
inline const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
inline const QLocale kGermany(QLocale::German, QLocale::Germany);

inline void execAll(const QStringList& statements)
{
    for (const QString& statement : statements) {
        Sql::exec(statement);
    }
}

inline QStringList column(const QString& sql)
{
    Sql::Query query = Sql::exec(sql);
    QStringList texts;
    while (query.next()) {
        texts << query.value(0).toString();
    }
    return texts;
}

// Rows of user 7's workout in a schedule or log table: the values of its number, type, program,
// name, date and time, and one row per exercise.
inline QString workoutRows(const WorkoutTable& table, const QString& values, const QStringList& exercises)
{
    QStringList rows;
    for (const QString& exercise : exercises) {
        rows << QStringLiteral("(%1, 7, 7, '%2')").arg(values, exercise);
    }
    QStringList columns;
    for (const char* name : {table.id, table.type, table.program, table.name, table.date, table.time, table.user,
                             table.userAgain, table.exerciseColumns.front()}) {
        columns << QLatin1String(name);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(QLatin1String(table.table), columns.join(QStringLiteral(", ")), rows.join(QStringLiteral(", ")));
}

inline QString scheduled(WorkoutKind kind, const QString& values, const QStringList& exercises)
{
    return workoutRows(GridKind::of(kind)->schedule, values, exercises);
}

inline QString logged(WorkoutKind kind, const QString& values, const QStringList& exercises)
{
    return workoutRows(GridKind::of(kind)->log, values, exercises);
}

inline QString weightsLog(const QString& values)
{
    return logged(WorkoutKind::Weights, values, {"Squat", "Row"});
}

// The list's lines, each as its fields joined by tabs.
inline QStringList linesOf(const frmFindWorkout* window)
{
    const QAbstractItemModel* lines = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"))->model();
    QStringList joined;
    for (int row = 0; row < lines->rowCount(); ++row) {
        QStringList fields;
        for (int field = 0; field < lines->columnCount(); ++field) {
            fields << lines->index(row, field).data().toString();
        }
        joined << fields.join(QLatin1Char('\t'));
    }
    return joined;
}

inline void choose(frmFindWorkout* window, int line)
{
    auto* list = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"));
    list->clearSelection();
    if (line >= 0) {
        list->selectionModel()->select(list->model()->index(line, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

inline frmFindWorkout* openFinder(const QString& mode, const QString& message = {}, qint32 user = kUser)
{
    return frmFindWorkout::LoadTodaysSchedule(mode, user, kToday, message);
}

template <class T> T* child(QWidget* window, const char* name)
{
    return Testing::child<T>(window, QLatin1String(name));
}

} // namespace Korvane::Testing::FinderTests
