// The stretching grid: its columns and lists, the scheduled workout loaded and logged, and a logged
// one edited.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "WorkoutGrid.h"
#include "base/SingleWindow.h"
#include "frmEditRecords.h"
#include "frmStretchingGrid.h"
#include "input/OneLinePaste.h"
#include "logic/WorkoutValues.h"

#include "core/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimeEdit>

// The stretching grid
void TestWorkoutGrid::stretchingGridStartsWithItsColumnsMenusAndSortedLists()
{
    // The fixture goes in before the window opens, because the value lists are compared straight
    // after opening.
    fillStretchingFixture();
    frmStretchingGrid* window = open<frmStretchingGrid>();
    QCOMPARE(window->windowTitle(), QStringLiteral("Stretching Workout Entry"));
    QCOMPARE(window->statusText(), QStringLiteral("Enter your completed workouts and then save."));
    // With no workout loaded the grid takes no typing, and Save, Clear and the export stay off
    // until there is something to work on.
    QVERIFY(!gridOf(window)->isEnabled());
    for (const char* item : {"mnuAddNewGroups", "mnuAddExersises", "mnuFreeForm", "mnuExit", "mnuTodaysWorkout"}) {
        QVERIFY2(action(window, item)->isEnabled(), item);
    }
    for (const char* item : {"mnuSave", "mnuClear", "mnuExportCompleted"}) {
        QVERIFY2(!action(window, item)->isEnabled(), item);
    }
    WorkoutGrid* grid = gridOf(window);
    QStringList captions;
    for (int index = 0; index < grid->columnCount(); ++index) {
        captions << grid->model()->headerData(index, Qt::Horizontal).toString();
    }
    // The captions end in a blank, so a comparison with a bare column name has to trim them first.
    QCOMPARE(captions, (QStringList{"Exercise ", "Warm up / min ", "Hold / sec ", "Rest / sec ", "Part worked "}));
    // Each value once, numbers by value with a null as 0, body parts by text whatever their letter case.
    QCOMPARE(grid->list(1), (QStringList{"****edit****", "0", "5", "10", "15"}));
    // Sorted as text, the warm-up list above would put 10 and 15 before 5. The body parts below
    // would put "calves" last if capitals counted.
    QCOMPARE(grid->list(2), (QStringList{"****edit****", "15", "30", "60"}));
    QCOMPARE(grid->list(3), (QStringList{"****edit****", "10"}));
    QCOMPARE(grid->list(4), (QStringList{"****edit****", "Back", "calves", "Hamstrings"}));
}

// Opens the editor of a Hold cell, reads its entries, picks the edit entry and adds a value in the
// window that opens. The grid's own list has to show the new value without a reload by the test.
void TestWorkoutGrid::stretchingDropDownOffersItsListAndItsEditEntryAddsToItAtOnce()
{
    fillStretchingFixture();
    frmStretchingGrid* window = openScheduledStretchingWorkout();
    WorkoutGrid* grid = gridOf(window);
    // Row 1 is the second row, the Calf Stretch, whose hold is 30; column 2 is Hold.
    const QModelIndex hold = grid->model()->index(1, 2);
    grid->setCurrentIndex(hold);
    grid->edit(hold);
    // An item view makes its cell editors children of its viewport, so the drop-down is looked up
    // there and not under the grid itself.
    auto* box = grid->viewport()->findChild<QComboBox*>();
    QVERIFY(box != nullptr);
    QStringList offered;
    for (int entry = 0; entry < box->count(); ++entry) {
        offered << box->itemText(entry);
    }
    QCOMPARE(offered, (QStringList{"****edit****", "15", "30", "60"}));

    // Entry 0 is the edit entry. Picking it is a command and no value, so the cell must still hold
    // 30 afterwards.
    pickInList(box, 0);
    QCOMPARE(grid->cell(1, 2), QStringLiteral("30"));
    // The editor may appear after control has gone back to the event loop, so the test waits for
    // it. The pointer is tested first because it is null while no such window exists.
    QTRY_VERIFY(SingleWindow<frmEditRecords>::pointer() && SingleWindow<frmEditRecords>::pointer()->isVisible());
    QPointer<frmEditRecords> editor = SingleWindow<frmEditRecords>::pointer();
    child<QLineEdit>(editor, "txtRecord")->setText(QStringLiteral("45"));
    editor->cmdAdd_Click();
    // The new value takes its place by number: 45 lands between 30 and 60, not at the end.
    QCOMPARE(grid->list(2), (QStringList{"****edit****", "15", "30", "45", "60"}));
}

// Loads the scheduled workout and checks rows, note, status and menu states, then clears the rows
// and checks what Clear leaves alone.
void TestWorkoutGrid::loadingAScheduledStretchingWorkoutFillsItsRowsAndNotes()
{
    fillStretchingFixture();
    frmStretchingGrid* window = openScheduledStretchingWorkout();
    QCOMPARE(gridOf(window)->rows(), kStretchingRows);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Loosen up"));
    QCOMPARE(window->statusText(),
             QStringLiteral("This workout has not been saved to the Stretching log database. Please edit and save"));
    for (const char* on : {"mnuSave", "mnuClear"}) {
        QVERIFY2(action(window, on)->isEnabled(), on);
    }
    QVERIFY(!action(window, "mnuFreeForm")->isEnabled());
    QVERIFY(!child<QLineEdit>(window, "txtName")->isEnabled());
    // The number 0 means that the rows come from no logged workout; one loaded from the log
    // carries its Stretching_WorkOutId here.
    QCOMPARE(window->editedWorkOutId(), 0);
    // The loaded names are also kept in the state shared through gw(), per kind of workout.
    QCOMPARE(gw().namesOf(WorkoutKind::Stretching), kScheduled);

    // Clear keeps the grid open for rows typed in, and the header as it is.
    window->mnuClear_Click();
    QCOMPARE(gridOf(window)->rowCount(), 0);
    QVERIFY(gridOf(window)->isEnabled());
    QCOMPARE(child<QLineEdit>(window, "txtName")->text(), kScheduled.workout);
    // With no rows left there is nothing to clear, but Save stays on: an empty routine is refused
    // by the save itself and not by a disabled menu item.
    QVERIFY(!action(window, "mnuClear")->isEnabled());
    QVERIFY(action(window, "mnuSave")->isEnabled());
}

// Saves through the menu and reads the tables back: the log rows, the note moved from the schedule
// to the entered notes, and what must stay scheduled.
void TestWorkoutGrid::stretchingSaveLogsEveryRowAndTakesOnlyItsWorkoutOffTheSchedule()
{
    fillStretchingFixture();
    frmStretchingGrid* window = openScheduledStretchingWorkout();
    // A second row without an exercise is stored all the same; the edit entry counts as blank.
    gridOf(window)->addRow(QStringLiteral("\t\t****edit****\t\t\t"));
    action(window, "mnuSave")->trigger();

    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // The nine columns that all rows of one workout share, from the trainee number to the workout
    // name, joined as column() joins them.
    const QString head = QStringLiteral("7|7|Ann|Lee|2024-03-05|18:30:00|Strength|Spring Base|Day A|");
    QCOMPARE(column(QStringLiteral(
                 "SELECT Stretching_TraineeID, Stretching_TrainerNum, Stretching_FirstName, Stretching_LastName, "
                 "Stretching_Date, Stretching_Time, Stretching_Type, Stretching_Program, Stretching_Name, "
                 "Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, Stretching_Rest, Stretching_Part "
                 "FROM StretchingLog ORDER BY Stretching_Log")),
             (QStringList{head + "Hamstring Stretch|5|30|15|Hamstrings", head + "Calf Stretch|0|30|0|Calves",
                          head + "Cat Stretch|0|15|10|0", head + "NO EXERCISE|0|0|0|0"}));
    // The rows of one save share one workout number, by which they can later be found and replaced
    // together.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Stretching_WorkOutId) FROM StretchingLog")), 1);
    QCOMPARE(column(QStringLiteral("SELECT Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
                                   "Notes_Time, Notes_Text, Notes_Workout_Type FROM Entered_Notes")),
             QStringList{"7|Day A|Strength|Spring Base|2024-03-05|18:30:00|Loosen up|3"});
    // The other stretching workout of that minute and the weights workout of those names stay scheduled.
    QCOMPARE(column(QStringLiteral("SELECT DISTINCT StretchingSchedule_Name FROM StretchingSchedule")),
             QStringList{"Day B"});
    // The weights workout has the same names, date and time, so a delete that ignored the note's
    // workout type would take "Go heavy" as well.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Text FROM Schedule_Notes")),
             QStringList{"1|Go heavy"});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), kScheduledRows.size());
    // The window is ready for the next workout.
    QCOMPARE(gridOf(window)->rowCount(), 0);
    // After a save the grid is closed again and the name box is open, the reverse of the state
    // after Clear.
    QVERIFY(!gridOf(window)->isEnabled());
    QVERIFY(child<QLineEdit>(window, "txtName")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window, "txtName")->isEnabled());
    QVERIFY(!action(window, "mnuSave")->isEnabled());
    QVERIFY(action(window, "mnuFreeForm")->isEnabled());
}

// Each row is tab-separated text with a tab after its last field. In "\t5\t30\t15\tBack\t" the
// first field, the exercise, is empty and the other four columns are filled.
void TestWorkoutGrid::stretchingRoutineWithoutAnExerciseIsRefused_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("no rows") << QStringList{};
    QTest::newRow("one row, values only") << QStringList{"\t5\t30\t15\tBack\t"};
    QTest::newRow("one row, edit entry") << QStringList{"****edit****\t5\t\t\t\t"};
}

// Puts the given rows in place of the loaded ones and saves. The save must change nothing in the
// database and leave the grid open, so that the user can add the exercise.
void TestWorkoutGrid::stretchingRoutineWithoutAnExerciseIsRefused()
{
    QFETCH(QStringList, rows);
    fillStretchingFixture();
    frmStretchingGrid* window = openScheduledStretchingWorkout();
    // Clear removes the rows but keeps the type, program and name, so the refusal can only come
    // from the rows.
    action(window, "mnuClear")->trigger();
    for (const QString& row : rows) {
        gridOf(window)->addRow(row);
    }
    // Taken after the load and right before the save, so the comparison covers the save alone.
    const QByteArray before = Testing::databaseDigest();
    action(window, "mnuSave")->trigger();
    QCOMPARE(window->statusText(), QStringLiteral("There must be at lease one exercise in the routine to save it. "));
    QCOMPARE(Testing::databaseDigest(), before);
    QVERIFY(gridOf(window)->isEnabled());
}

// The rows carry trainee 7 and trainer 99. The workout must be found by the trainee column, and
// the save must write the user's number 7 into both.
void TestWorkoutGrid::loggedStretchingWorkoutIsEditedByTheUserColumnItIsListedBy()
{
    fillStretchingFixture();
    // Rows whose second user column holds another number, as an older program may have left them.
    execAll({"INSERT INTO StretchingLog (Stretching_WorkOutId, Stretching_TraineeID, Stretching_TrainerNum, "
             "Stretching_Date, Stretching_Time, Stretching_Type, Stretching_Program, Stretching_Name, "
             "Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, Stretching_Rest, Stretching_Part) VALUES "
             "(321, 7, 99, '2024-03-05', '07:00:00', 'Strength', 'Spring Base', 'Dawn', 'Reach', 1, 10, 5, "
             "'Back'), "
             "(321, 7, 99, '2024-03-05', '07:00:00', 'Strength', 'Spring Base', 'Dawn', 'Twist', 1, 10, 5, "
             "'Back')",
             "INSERT INTO Entered_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
             "Notes_Time, Notes_Text, Notes_Workout_Type) VALUES (7, 'Dawn', 'Strength', 'Spring Base', "
             "'2024-03-05', '07:00:00', 'Stiff', 3)"});
    frmStretchingGrid* window = open<frmStretchingGrid>();
    // The name "Dawn" and the time 07:00 lead to the inserted log rows; the fixture's scheduled
    // workout is at 18:30.
    window->LoadSelectedStretchingWorkout(kScheduled.type, kScheduled.program, QStringLiteral("Dawn"), kDate,
                                          QTime(7, 0), true);
    QCOMPARE(window->statusText(), QStringLiteral("Please edit the records and re-save the workout"));
    QCOMPARE(window->editedWorkOutId(), 321);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Stiff"));
    for (const char* on : {"mnuSave", "mnuClear", "mnuExit"}) {
        QVERIFY2(action(window, on)->isEnabled(), on);
    }

    // A later time, one row fewer: the log holds the new rows only, and the notes moved along.
    child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(7, 45));
    // Row 1 is "Twist", which leaves "Reach" as the row to be saved.
    gridOf(window)->selectRow(1);
    gridOf(window)->deleteSelectedRows();
    action(window, "mnuSave")->trigger();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // The query reads the whole log, so its single line also proves that both rows of 321 are
    // gone. The last field is 1 because the workout was stored again under another number.
    QCOMPARE(column(QStringLiteral("SELECT Stretching_TrainerNum, Stretching_Time, Stretching_Exersise, "
                                   "Stretching_WorkOutId <> 321 FROM StretchingLog")),
             QStringList{"7|07:45:00|Reach|1"});
    // One row in the whole table: the note was moved to 07:45 and no copy stayed at 07:00.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Time, Notes_Text FROM Entered_Notes")), QStringList{"07:45:00|Stiff"});
}
