// The grids in the design library: a stored design opened and saved, a new one, Edit, and each kind's
// note.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"

#include "WorkoutGrid.h"
#include "input/OneLinePaste.h"
#include "logic/WorkoutStore.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// Drives design windows through openDesign and their menu actions, then compares what the window
// shows with what the tables hold. Rows go into the database before the window opens, because
// opening decides between a stored design, shown locked, and a new one, open for typing. The SQL
// and kScheduled name the same program, type and workout, and trainer 7 owns the rows, so a
// changed name on one side makes the window miss its design. The last test leaves the window out
// and calls the store directly, to see how weights and cardio share a note.
void TestWorkoutGrid::storedDesignOpensReadOnlyAndKeepsItsNumberAndOrderWhenSaved()
{
    // Design 43 sits between the rows of 42 and shares its trainer, type, program and name, so
    // only the number tells the two apart. A read or a save that went by name alone would pick up
    // 'Other Design'.
    execAll({"INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
             "WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, WorkOut_Weight, WorkOut_Tempo, WorkOut_Rest, "
             "WorkOut_Max, WorkOut_TrainerNum) VALUES "
             "(42, 'Strength', 'Spring Base', 'Day A', 'Squat', 3, 8, 185, '2-0-2', 90, 75, 7), "
             "(43, 'Strength', 'Spring Base', 'Day A', 'Other Design', 1, 1, 1, '', 1, 1, 7), "
             "(42, 'Strength', 'Spring Base', 'Day A', 'Bench Press', 3, 10, 135, '', 60, 0, 7), "
             "(42, 'Strength', 'Spring Base', 'Day A', 'Row', 4, 10, 95, '', 60, 0, 7)",
             "INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Text, "
             "Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', 'Rest well', 1)"});
    GridDialog* window = openDesign(WorkoutKind::Weights);
    QCOMPARE(window->windowTitle(), QStringLiteral("Weight Workout Designer"));
    QCOMPARE(child<QLabel>(window, "lblWorkOutId")->text(), QStringLiteral("42"));
    QCOMPARE(child<QLabel>(window, "lblWorkOutType")->text(), kScheduled.type);
    QCOMPARE(child<QLabel>(window, "lblProgramName")->text(), kScheduled.program);
    QCOMPARE(child<QLabel>(window, "lblWorkOutName")->text(), kScheduled.workout);
    // A design belongs to no day, so the date box has to stay hidden.
    QVERIFY(!child<QDateEdit>(window, "dtWorkOutDate")->isVisible());
    QCOMPARE(gridOf(window)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Exercise"));
    const GridRows stored{
        {"Squat", "3", "8", "185", "2-0-2", "90", "75"},
        {"Bench Press", "3", "10", "135", "", "60", "0"},
        {"Row", "4", "10", "95", "", "60", "0"},
    };
    QCOMPARE(gridOf(window)->rows(), stored);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Rest well"));
    QCOMPARE(window->statusText(),
             QStringLiteral("Please select 'edit' from the workout menu to change the routine...."));
    // A stored design opens locked: the grid and Save are off, and Edit is the way in.
    QVERIFY(!gridOf(window)->isEnabled());
    QVERIFY(!action(window, "mnuSave")->isEnabled());
    QVERIFY(action(window, "mnuEdit")->isEnabled());

    action(window, "mnuEdit")->trigger();
    QVERIFY(gridOf(window)->isEnabled());
    QVERIFY(action(window, "mnuSave")->isEnabled());
    QVERIFY(!action(window, "mnuExit")->isEnabled());
    QCOMPARE(window->statusText(), QStringLiteral("Please save your changes when you are done...."));
    // Row 1, column 2 is the Reps cell of Bench Press, which goes from 10 to 12.
    gridOf(window)->setCell(1, 2, QStringLiteral("12"));
    // The tabs separate the cells in column order, so the empty pieces leave Tempo and Max blank:
    // Lunge, 2 sets, 12 reps, weight 40, rest 45.
    gridOf(window)->addRow(QStringLiteral("Lunge\t2\t12\t40\t\t45\t\t"));
    child<QPlainTextEdit>(window, "txtNotes")->setPlainText(QStringLiteral("Rest more"));
    QStringList shown;
    // Connected just before the save, so the list holds only the messages of the save.
    // statusText() would give the last one alone and miss "Saving records".
    connect(window, &GridDialog::statusShown, this, [&shown](const QString& text) { shown << text; });
    action(window, "mnuSave")->trigger();
    QCOMPARE(shown, (QStringList{"Saving records.......",
                                 "Please select 'edit' from the workout menu to change the routine...."}));

    // Ordering by WorkOut_Log shows how the save works. Squat was stored ahead of design 43 but
    // now follows it, so the rows of 42 were written anew under later log numbers. They keep the
    // number 42 and the order of the grid, with Lunge at the end, and 43 is untouched.
    QCOMPARE(column(QStringLiteral("SELECT WorkOut_ID, WorkOut_Exersise, WorkOut_Reps FROM WeightDesign "
                                   "ORDER BY WorkOut_Log")),
             (QStringList{"43|Other Design|1", "42|Squat|8", "42|Bench Press|12", "42|Row|10", "42|Lunge|12"}));
    // A single row must come back: the note is replaced, not joined by a second one, and keeps
    // kind 1.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Text, Notes_Workout_Type FROM Workout_Notes WHERE Notes_Trainer = 7")),
             QStringList{"Rest more|1"});
    QVERIFY(!gridOf(window)->isEnabled());
    QVERIFY(!action(window, "mnuSave")->isEnabled());
    // Edit is off after a save, unlike after opening, so the window can only be left from here.
    QVERIFY(!action(window, "mnuEdit")->isEnabled());
    QVERIFY(action(window, "mnuExit")->isEnabled());
}

void TestWorkoutGrid::newDesignOpensEditableAndItsEditFindsNoRows_data()
{
    // The columns are declared in the order in which the rows stream their values. clearAndEdit
    // says whether Clear and Edit are enabled on a new design, which holds for stretching alone.
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<bool>("clearAndEdit");
    QTest::newRow("weights") << WorkoutKind::Weights << false;
    QTest::newRow("cardio") << WorkoutKind::Cardio << false;
    QTest::newRow("stretching") << WorkoutKind::Stretching << true;
}

void TestWorkoutGrid::newDesignOpensEditableAndItsEditFindsNoRows()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(bool, clearAndEdit);
    // No design is stored after this, so the window has to open as a new one.
    fillFixtureOf(kind);
    GridDialog* window = openDesign(kind);
    QCOMPARE(window->statusText(), QStringLiteral("Please save your changes when you are done...."));
    QVERIFY(gridOf(window)->isEnabled());
    QVERIFY(action(window, "mnuSave")->isEnabled());
    QCOMPARE(action(window, "mnuClear")->isEnabled(), clearAndEdit);
    QCOMPARE(action(window, "mnuEdit")->isEnabled(), clearAndEdit);
    // The answer is queued first because the prompt comes up inside the click, before the call
    // returns.
    Prompts::queueAnswers({PromptAnswer::Ok});
    // The slot is called directly: for weights and cardio the Edit action is disabled, and
    // triggering a disabled action does nothing.
    window->mnuEdit_Click();
    QCOMPARE(promptTexts(), QStringList{"There are no records to edit"});
    QCOMPARE(Prompts::log().last().title, QStringLiteral("Korvane"));
    QVERIFY(!gridOf(window)->isEnabled());
    QVERIFY(action(window, "mnuSave")->isEnabled());
}

void TestWorkoutGrid::weightsDesignEditEmptiesTheCalculatorAndReadsEveryListAfresh()
{
    // Edit needs stored rows here. Without them it would stop at the "no records" prompt, as in
    // the test above.
    storeDesignOf(WorkoutKind::Weights, QString());
    GridDialog* window = openDesign(WorkoutKind::Weights);
    // The boxes and the result label are filled by hand, so finding them empty later proves that
    // Edit cleared them.
    for (const char* box : {"fpWeight", "fpPercent"}) {
        child<QLineEdit>(window, box)->setText(QStringLiteral("100"));
    }
    child<QLabel>(window, "lblPercentCalc")->setText(QStringLiteral("75"));
    // These go in after the window has opened, so the lists can hold 6 and 90 only if Edit reads
    // them again.
    execAll({"INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (6, 7)",
             "INSERT INTO DefaultMax (Max, Max_TrainerNum) VALUES (90, 7)"});
    window->mnuEdit_Click();
    for (const char* box : {"fpWeight", "fpPercent"}) {
        QVERIFY(child<QLineEdit>(window, box)->text().isEmpty());
    }
    QVERIFY(child<QLabel>(window, "lblPercentCalc")->text().isEmpty());
    WorkoutGrid* grid = gridOf(window);
    // Column 1 lists the sets and column 6 the "% / Max" values, counted from 0 as in the grid.
    QVERIFY(grid->list(1).contains(QStringLiteral("6")));
    QVERIFY(grid->list(6).contains(QStringLiteral("90")));

    // A click into the "% / Max" column reads its list afresh, as into any other.
    Sql::exec(QStringLiteral("INSERT INTO DefaultMax (Max, Max_TrainerNum) VALUES (95, 7)"));
    const QModelIndex percent = grid->model()->index(0, 6);
    // Making the cell current and then opening its editor does in code what a click does. 95 was
    // added after Edit had read the lists, so it can only come from a read at this point.
    grid->setCurrentIndex(percent);
    grid->edit(percent);
    QVERIFY(grid->list(6).contains(QStringLiteral("95")));
}

void TestWorkoutGrid::newDesignClosedUnsavedLosesOnlyItsOwnGroups()
{
    // The two group rows differ only in group and category, so a delete that left out the category
    // would take the cardio row too. The cardio design has the same names, yet must not make the
    // weights window think its own design is stored.
    execAll({"INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
             "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
             "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights'), "
             "(7, 'Spring Base', 'Strength', 'Day A', 'Bikes', 'Cardio')",
             "INSERT INTO CardioDesign (Cardio_ID, Cardio_Type, Cardio_Program, Cardio_Name, Cardio_Exersise, "
             "Cardio_TrainerNum) VALUES (5, 'Strength', 'Spring Base', 'Day A', 'Bike', 7)"});
    GridDialog* window = openDesign(WorkoutKind::Weights);
    // Save being enabled shows that the window opened as a new design, since a stored one opens
    // with Save off.
    QVERIFY(action(window, "mnuSave")->isEnabled());
    window->close();
    // The query has no condition, so a leftover 'Legs' row would show up beside the cardio one.
    QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Groups, LoadGroups_Category FROM SaveGroupsLoaded")),
             QStringList{"Bikes|Cardio"});
}

void TestWorkoutGrid::designNoteBelongsToItsKind_data()
{
    QTest::addColumn<QString>("storedKind"); // the note's stored kind code, NULL for none
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("notes"); // kind and text of every note afterwards
    // Saving weights with a memo of blanks writes no weights note, but the shared note does not
    // stay without a kind: it ends up as cardio's, kind 2.
    QTest::newRow("shared note, weights memo blanked") << "NULL"
                                                       << "  " << QStringList{"2|Shared"};
    // The shared note splits in two: weights gets its own row, and cardio keeps the old text.
    QTest::newRow("shared note, weights memo changed") << "NULL"
                                                       << "Mine" << QStringList{"1|Mine", "2|Shared"};
    // An empty weights memo must neither delete the note of another kind nor add an empty one.
    QTest::newRow("cardio's note, weights memo blanked") << "2"
                                                         << "" << QStringList{"2|Shared"};
    QTest::newRow("cardio's note, weights memo given") << "2"
                                                       << "Mine" << QStringList{"1|Mine", "2|Shared"};
}

void TestWorkoutGrid::designNoteBelongsToItsKind()
{
    QFETCH(QString, storedKind);
    QFETCH(QString, memo);
    QFETCH(QStringList, notes);
    fillCardioFixture();
    storeDesignOf(WorkoutKind::Cardio, QString());
    // The kind is pasted in without quotes, so the text NULL becomes a real SQL NULL and 2 a
    // number.
    Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                             "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', "
                             "'Shared', %1)")
                  .arg(storedKind));
    // A note stored without a kind is every kind's until one changes it.
    const DesignKey key{kUser, kScheduled, kDesignId};
    // Weights sees the note only while it has no kind. Once it is stored as 2, the load gives no
    // note at all rather than an empty text.
    QCOMPARE(storeOf(WorkoutKind::Weights).loadDesign(key).notes.has_value(), storedKind == "NULL");
    WorkoutToSave weights = workoutOf(WorkoutKind::Weights, kScheduled, memo);
    // The save has to carry the same design number as the key used for loading.
    weights.designId = kDesignId;
    QCOMPARE(storeOf(WorkoutKind::Weights).saveDesign(weights), SaveOutcome::Saved);
    // Sorting by the first column puts kind 1 before kind 2, the order in which the data rows list
    // them.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Text FROM Workout_Notes WHERE Notes_Trainer = 7 "
                                   "ORDER BY 1")),
             notes);
    // Cardio must still read the old text in all four cases, whatever weights saved.
    QCOMPARE(storeOf(WorkoutKind::Cardio).loadDesign(key).notes, std::optional<QString>(QStringLiteral("Shared")));
}
