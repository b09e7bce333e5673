// The workout store without a window: what it refuses, what a save logs, takes off the schedule or
// keeps, and the groups a grid leaves behind.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"

#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Deliverable.h"

#include <QTest>

// The store
void TestWorkoutGrid::storeRefusesARoutineWithoutExercise_data()
{
    // The first cell decides whether a row has an exercise. Values beside an empty first cell, or
    // beside the ****edit**** entry, do not make the row count. The cases here hold at most one
    // row; blankRowsAreStoredAsNoExercise shows that two such rows are stored.
    QTest::addColumn<GridRows>("rows");
    QTest::newRow("no rows") << GridRows{};
    QTest::newRow("one row, values only") << GridRows{{"", "3", "8"}};
    QTest::newRow("one row, edit entry") << GridRows{{"****edit****", "3"}};
}

void TestWorkoutGrid::storeRefusesARoutineWithoutExercise()
{
    QFETCH(GridRows, rows);
    WorkoutToSave workout = workoutAt(kTime, QString());
    workout.rows = rows;
    // The digest is taken before the call so that the data proves the refusal as well as the
    // outcome does: nothing may be written or deleted on the way to NoExercise.
    const QByteArray before = Testing::databaseDigest();
    QCOMPARE(store().save(workout, nextId), SaveOutcome::NoExercise);
    QCOMPARE(Testing::databaseDigest(), before);
}

void TestWorkoutGrid::blankRowsAreStoredAsNoExercise_data()
{
    // Each expected text is one stored row, its cells joined by a bar. A blank number is stored as
    // 0, while a blank tempo (the fifth weights cell) and the blank options of a logged or
    // designed cardio workout are stored as empty text. In stretching the blank part is stored as
    // 0 too.
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<GridPurpose>("purpose");
    QTest::addColumn<QString>("stored");
    const QString weights = QStringLiteral("NO EXERCISE|0|0|0||0|0");
    const QString cardio = QStringLiteral("NO EXERCISE|0|0|0||0");
    const QString stretching = QStringLiteral("NO EXERCISE|0|0|0|0");
    QTest::newRow("weights logged") << WorkoutKind::Weights << GridPurpose::Entry << weights;
    QTest::newRow("weights scheduled") << WorkoutKind::Weights << GridPurpose::ScheduleEdit << weights;
    QTest::newRow("weights design") << WorkoutKind::Weights << GridPurpose::Design << weights;
    QTest::newRow("cardio logged") << WorkoutKind::Cardio << GridPurpose::Entry << cardio;
    // A scheduled cardio workout stores blank options as 0.
    QTest::newRow("cardio scheduled") << WorkoutKind::Cardio << GridPurpose::ScheduleEdit
                                      << QStringLiteral("NO EXERCISE|0|0|0|0|0");
    QTest::newRow("cardio design") << WorkoutKind::Cardio << GridPurpose::Design << cardio;
    QTest::newRow("stretching logged") << WorkoutKind::Stretching << GridPurpose::Entry << stretching;
    QTest::newRow("stretching scheduled") << WorkoutKind::Stretching << GridPurpose::ScheduleEdit << stretching;
    QTest::newRow("stretching design") << WorkoutKind::Stretching << GridPurpose::Design << stretching;
}

// Saves two rows without an exercise through the store method that belongs to the purpose, then
// reads them back from the table of that purpose.
void TestWorkoutGrid::blankRowsAreStoredAsNoExercise()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(GridPurpose, purpose);
    QFETCH(QString, stored);
    const GridKind& grid = *GridKind::of(kind);
    const int columns = static_cast<int>(grid.columns.size());
    WorkoutToSave workout = workoutAt(QTime(7, 0), QString());
    // The query at the end picks its rows by this name, which keeps the Day A workouts out of the
    // result.
    workout.key.names.workout = QStringLiteral("Blank");
    workout.designId = kDesignId;
    QStringList edit(columns, QString());
    edit[0] = QStringLiteral("****edit****");
    // It takes two rows to get this far, because a routine of one row without an exercise is
    // refused with NoExercise. One row is blank throughout and the other has only the edit entry;
    // both must be stored alike.
    workout.rows = {QStringList(columns, QString()), edit};
    const WorkoutStore store = storeOf(kind);
    // The purpose picks the method: Entry logs with nextId as the source of numbers, ScheduleEdit
    // stores an occurrence with a source that gives 999, and Design, the remaining case, stores a
    // design.
    const SaveOutcome outcome = purpose == GridPurpose::Entry ? store.save(workout, nextId)
                                : purpose == GridPurpose::ScheduleEdit
                                    ? store.saveOccurrence(workout, [] { return 999; })
                                    : store.saveDesign(workout);
    QCOMPARE(outcome, SaveOutcome::Saved);

    const WorkoutTable& table = purpose == GridPurpose::Entry          ? grid.log
                                : purpose == GridPurpose::ScheduleEdit ? grid.schedule
                                                                       : grid.design;
    QStringList cells;
    // COALESCE turns a null into the word NULL. Without it a null and an empty text would both
    // read as an empty cell, and the comparison could not tell them apart.
    for (const char* cell : table.exerciseColumns) {
        cells << QStringLiteral("COALESCE(%1, 'NULL')").arg(QLatin1String(cell));
    }
    const QStringList rows =
        column(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Blank'")
                   .arg(cells.join(QStringLiteral(", ")), QLatin1String(table.table), QLatin1String(table.name)));
    QCOMPARE(rows, QStringList(2, stored));
}

void TestWorkoutGrid::loggingTakesOffOnlyTheScheduledWorkoutOfItsSecond_data()
{
    addKinds();
}

// The store has to match the scheduled workout by its full time. The logged workout is at 18:30:00
// like the fixture's occurrence, and the added one is at 18:30:01, so only the first may go
// although names, user and date are the same.
void TestWorkoutGrid::loggingTakesOffOnlyTheScheduledWorkoutOfItsSecond()
{
    QFETCH(WorkoutKind, kind);
    fillFixtureOf(kind);
    // The same workout scheduled once more, one second later.
    const WorkoutTable& schedule = GridKind::of(kind)->schedule;
    // The first arg call fills %1 to %9 with the table and eight column names; the second fills
    // %10 with the exercise column, which receives 'Late'.
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10) VALUES "
                             "(6000, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:01', 'Late')")
                  .arg(QLatin1String(schedule.table), QLatin1String(schedule.id), QLatin1String(schedule.type),
                       QLatin1String(schedule.program), QLatin1String(schedule.name), QLatin1String(schedule.user),
                       QLatin1String(schedule.userAgain), QLatin1String(schedule.date), QLatin1String(schedule.time))
                  .arg(QLatin1String(schedule.exerciseColumns.front())));
    QCOMPARE(storeOf(kind).save(workoutOf(kind, kScheduled, QString()), nextId), SaveOutcome::Saved);
    // Only Day A is read, so the Day B occurrence that the stretching fixture has at the same
    // minute plays no part in the result.
    QCOMPARE(column(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Day A'")
                        .arg(QLatin1String(schedule.exerciseColumns.front()), QLatin1String(schedule.table),
                             QLatin1String(schedule.name))),
             QStringList{"Late"});
}

// A save that throws must undo its work as a whole. The digest covers the logged rows, their notes
// and a scheduled workout at the time the edit moves to, so a partial change to one of them shows.
void TestWorkoutGrid::failedSaveLeavesTheDatabaseAsItWas()
{
    QCOMPARE(store().save(workoutAt(kTime, QStringLiteral("Felt good")), nextId), SaveOutcome::Saved);
    const qint32 id = Sql::scalar(QStringLiteral("SELECT Exersise_WorkOutId FROM ExersiseLog")).toInt();
    Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_TraineeID, Schedule_TrainerNum, "
                             "Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, Schedule_Time) "
                             "VALUES (7, 7, 'Strength', 'Spring Base', 'Day A', '2024-03-05', '19:00:00')"));
    const QByteArray before = Testing::databaseDigest();

    // The edit has deleted the old rows when the number cannot be drawn.
    WorkoutToSave edit = workoutAt(QTime(19, 0), QString());
    // editedId and editedKey identify the stored workout by its number and its old time, 18:30,
    // while the workout's own key already has the new time, 19:00.
    edit.editedId = id;
    edit.editedKey = workoutAt(kTime, QString()).key;
    const auto failing = []() -> qint32 { throw AppError(ErrorNumber::OutOfIdentifiers, QStringLiteral("full")); };
    // The AppError has to come out of save itself; it is not turned into a SaveOutcome.
    QVERIFY_THROWS_EXCEPTION(AppError, store().save(edit, failing));
    QCOMPARE(Testing::databaseDigest(), before);
}

void TestWorkoutGrid::editedWorkoutKeepsOneNotesRow_data()
{
    // Notes of spaces alone leave a logged workout without a notes row. A scheduled occurrence
    // differs: it keeps its row with an empty text, as
    // scheduledWorkoutIsStoredAgainUnderANewNumber shows.
    QTest::addColumn<QTime>("newTime");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("same time, new text") << kTime << "Easy" << QStringList{"18:30:00|Easy"};
    QTest::newRow("moved, new text") << QTime(7, 5) << "Easy" << QStringList{"07:05:00|Easy"};
    QTest::newRow("moved, notes blanked") << QTime(7, 5) << "   " << QStringList{};
}

void TestWorkoutGrid::editedWorkoutKeepsOneNotesRow()
{
    QFETCH(QTime, newTime);
    QFETCH(QString, notes);
    QFETCH(QStringList, stored);
    QCOMPARE(store().save(workoutAt(kTime, QStringLiteral("Hard")), nextId), SaveOutcome::Saved);
    WorkoutToSave edit = workoutAt(newTime, notes);
    edit.editedId = Sql::scalar(QStringLiteral("SELECT Exersise_WorkOutId FROM ExersiseLog")).toInt();
    // The old key still has 18:30, the time in the existing notes row. In the moved cases the new
    // key has 07:05 and no longer matches that row.
    edit.editedKey = workoutAt(kTime, QString()).key;
    QCOMPARE(store().save(edit, nextId), SaveOutcome::Saved);
    // The query has no condition, so a row left behind at 18:30 would appear beside the moved one
    // and fail the comparison.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Time, Notes_Text FROM Entered_Notes")), stored);
    // The edit replaces the three logged rows; had it added to them, the count would be 6.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ExersiseLog")), kScheduledRows.size());
}

void TestWorkoutGrid::duplicateCheckCountsTheUsersWorkoutsAtTheMinute_data()
{
    // The stored workout is at 18:30:00. Seconds and names do not matter, so 18:30:59 under other
    // names is a duplicate, while 18:31 is not. A different user may have a workout at the very
    // same time.
    QTest::addColumn<qint32>("user");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("same minute, other names") << kUser << QTime(18, 30, 59) << true;
    QTest::newRow("next minute") << kUser << QTime(18, 31) << false;
    QTest::newRow("other user") << 8 << kTime << false;
}

void TestWorkoutGrid::duplicateCheckCountsTheUsersWorkoutsAtTheMinute()
{
    QFETCH(qint32, user);
    QFETCH(QTime, time);
    QFETCH(bool, duplicate);
    QCOMPARE(store().save(workoutAt(kTime, QString()), nextId), SaveOutcome::Saved);
    const WorkoutKey key{user, {QStringLiteral("Other"), QStringLiteral("Power"), QStringLiteral("B")}, kDate, time};
    QCOMPARE(store().isDuplicate(key, 0), duplicate);
}

void TestWorkoutGrid::unusedGroupsGoWhenTheGridCloses_data()
{
    // keeper is a statement that gives the group a reason to stay, and left is the number of group
    // rows expected afterwards. One design row or one logged row under the same names is enough.
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<int>("left");
    QTest::newRow("neither logged nor designed") << QString() << 0;
    QTest::newRow("designed") << "INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
                                 "WorkOut_TrainerNum) VALUES (1, 'Strength', 'Spring Base', 'Day A', 7)"
                              << 1;
    QTest::newRow("logged") << "INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, "
                               "Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName) VALUES (5, 7, "
                               "'Strength', 'Spring Base', 'Day A')"
                            << 1;
}

void TestWorkoutGrid::unusedGroupsGoWhenTheGridCloses()
{
    QFETCH(QString, keeper);
    QFETCH(int, left);
    Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                             "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                             "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights')"));
    if (!keeper.isEmpty()) {
        Sql::exec(keeper);
    }
    store().removeUnusedGroups(kUser, kScheduled);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SaveGroupsLoaded")), left);
}

void TestWorkoutGrid::exerciseListHoldsTheLoadedGroupsExercisesOnceByName()
{
    // Squat is in two groups, to show that it is listed once. Curl is in a group that is not
    // loaded below, and Press belongs to user 8.
    Sql::exec(QStringLiteral(
        "INSERT INTO DefaultExercises (Exercise, Exercise_Group, Exercise_TrainerNum) VALUES ('Squat', 'Legs', 7), "
        "('Lunge', 'Legs', 7), ('Squat', ' Power ', 7), ('Clean', 'Power', 7), ('Curl', 'Arms', 7), "
        "('Press', 'Legs', 8)"));
    // The user has exercises but no loaded group yet, and the list is empty: it depends on the
    // rows of SaveGroupsLoaded.
    QVERIFY(exerciseList(Database::connection(), WorkoutKind::Weights, kUser, kScheduled).isEmpty());
    Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                             "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                             "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights'), "
                             "(7, 'Spring Base', 'Strength', 'Day A', 'Power ', 'Weights')"));
    // Legs gives Squat and Lunge, Power gives Clean; Squat appears once and the names come sorted.
    // Clean is stored under 'Power' while the loaded group is 'Power ', so a space at the end of a
    // group's name does not matter.
    QCOMPARE(exerciseList(Database::connection(), WorkoutKind::Weights, kUser, kScheduled),
             (QStringList{"Clean", "Lunge", "Squat"}));
}
