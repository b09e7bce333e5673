// The cardio grid: its columns and lists, the scheduled workout loaded and logged, the intensity
// calculator and its heart-rate tests, and the groups and connection it leaves at its close.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"

#include "WorkoutGrid.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "input/OneLinePaste.h"
#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"
#include "logic/WorkoutValues.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

namespace {

// A weights workout logged with its notes at the date, time and names of the scheduled cardio one.
const QStringList kWeightsLoggedAlongside{
    "INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, Exersise_TrainerNum, Exersise_Date, "
    "Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName, Exersise_Name) VALUES (77, 7, "
    "7, '2024-03-05', '18:30:00', 'Strength', 'Spring Base', 'Day A', 'Squat')",
    "INSERT INTO Entered_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, Notes_Time, "
    "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', '2024-03-05', '18:30:00', "
    "'Heavy day', 1)",
};

// The whole text, compared word for word by the test that opens the grid without any heart-rate
// test.
const QString kNoTests = QStringLiteral(
    "The intensity calculator will be disabled because there are no Heart Rate Reserve tests or % Max Heart Rate "
    "tests completed. There must be at least one test completed to enable this feature.");

} // namespace

// The cardio grid
void TestWorkoutGrid::cardioGridStartsWithItsColumnsMenusAndSortedLists()
{
    // The fixture is filled before the window opens, because the grid looks for heart-rate tests
    // while it opens and sets up the calculator from them.
    fillCardioFixture();
    frmCardioGrid* window = openCardioGrid();
    QCOMPARE(window->windowTitle(), QStringLiteral("Cardio Workout Entry"));
    QCOMPARE(window->statusText(), QStringLiteral("Enter your completed workouts and then save."));
    // There is nothing to edit yet: the grid is disabled at first and is enabled once a workout is
    // loaded.
    QVERIFY(!gridOf(window)->isEnabled());
    for (const char* item : {"mnuAddGroup", "mnuAddExersise", "mnuFreeForm", "mnuTodaysWorkout"}) {
        QVERIFY2(action(window, item)->isEnabled(), item);
    }
    for (const char* item : {"mnuSave", "mnuClear", "mnuExportCompleted"}) {
        QVERIFY2(!action(window, item)->isEnabled(), item);
    }
    QCOMPARE(action(window, "mnuExportCompleted")->text(), QStringLiteral("Export Completed"));
    QCOMPARE(action(window, "mnuClear")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    WorkoutGrid* grid = gridOf(window);
    QStringList captions;
    for (int index = 0; index < grid->columnCount(); ++index) {
        captions << grid->model()->headerData(index, Qt::Horizontal).toString();
    }
    // The captions end in a blank, and the comparison counts it.
    QCOMPARE(captions,
             (QStringList{"Exercise ", "Duration / min ", "Intensity / % ", "HRR / bpm ", "Options ", "Rest / min "}));
    // Texts in text order, numbers in number order, a value stored as nothing as an empty entry first.
    QCOMPARE(grid->list(1), (QStringList{"****edit****", "10", "15", "5"}));
    QCOMPARE(grid->list(2), (QStringList{"****edit****", "60", "70", "100"}));
    QCOMPARE(grid->list(4), (QStringList{"****edit****", "", "Flat", "hills"}));
    QCOMPARE(grid->list(5), (QStringList{"****edit****", "1", "2"}));
    // The newest heart-rate-reserve test readies the calculator.
    QVERIFY(child<QRadioButton>(window, "optCalcMethod_0")->isChecked());
    QVERIFY(child<QCheckBox>(window, "chkAuto")->isEnabled());
    QVERIFY(!child<QCheckBox>(window, "chkAuto")->isChecked());
}

// Each row adds a value to the list behind the last column after the window has opened, and
// expects it among the choices.
void TestWorkoutGrid::everyListIsReadAfreshWhenUsed_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("list"); // the last column's
    QTest::newRow("cardio") << WorkoutKind::Cardio
                            << "INSERT INTO DefaultCardio_Rest (Rest_Time, Rest_TrainerNum) VALUES (3, 7)"
                            << QStringList{"****edit****", "1", "2", "3"};
    // The order ignores case: "calves" stands between "Back" and "Hamstrings", where a plain byte
    // comparison would put it after "Neck".
    QTest::newRow("stretching")
        << WorkoutKind::Stretching
        << "INSERT INTO DefaultStretch_Part (Stretching_Part, Stretching_TrainerNum) VALUES ('Neck', 7)"
        << QStringList{"****edit****", "Back", "calves", "Hamstrings", "Neck"};
}

void TestWorkoutGrid::everyListIsReadAfreshWhenUsed()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QString, added);
    QFETCH(QStringList, list);
    fillFixtureOf(kind);
    GridDialog* window = openScheduledOf(kind);
    // Added while the window is open, so a list that was read once at the opening would lack it.
    Sql::exec(added);
    WorkoutGrid* grid = gridOf(window);
    const int last = grid->columnCount() - 1;
    const QModelIndex cell = grid->model()->index(0, last);
    grid->setCurrentIndex(cell);
    // Opening the cell's editor is the use that makes the grid read its list again; without it the
    // old list could still be there.
    grid->edit(cell);
    QCOMPARE(grid->list(last), list);
}

// Loads the scheduled workout, checks rows, notes, status and menus, and then clears the window
// again.
void TestWorkoutGrid::loadingAScheduledCardioWorkoutFillsItsRowsAndNotes()
{
    fillCardioFixture();
    frmCardioGrid* window = openScheduledCardioWorkout();
    QCOMPARE(gridOf(window)->rows(), kCardioRows);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Easy spin"));
    QCOMPARE(window->statusText(),
             QStringLiteral("This workout has not been saved to the Cardio log database. Please edit and save"));
    for (const char* on : {"mnuSave", "mnuClear"}) {
        QVERIFY2(action(window, on)->isEnabled(), on);
    }
    QVERIFY(gridOf(window)->isEnabled());
    // The names of the loaded workout are kept per kind, so that loading a cardio workout does not
    // change what the weights grid goes by.
    QCOMPARE(gw().namesOf(WorkoutKind::Cardio), kScheduled);
    // The weights workout of the same names keeps its own names.
    QVERIFY(gw().namesOf(WorkoutKind::Weights).workout.isEmpty());

    window->mnuClear_Click();
    QCOMPARE(gridOf(window)->rowCount(), 0);
    QVERIFY(!gridOf(window)->isEnabled());
    QVERIFY(child<QLineEdit>(window, "txtName")->text().isEmpty());
    QVERIFY(!action(window, "mnuClear")->isEnabled());
    // Clearing turns off Clear but leaves Save enabled.
    QVERIFY(action(window, "mnuSave")->isEnabled());
}

// The rates come from a test with a reserve of 110 and a resting rate of 70: 70 % gives 77 + 70 =
// 147, and 55 % gives 61 + 70 = 131.
void TestWorkoutGrid::pickedIntensityShowsItsHeartRate_data()
{
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("cell");
    QTest::newRow("added") << "70" << true << "147"
                           << "147";
    // Without the tick the rate is still worked out and shown in the label, but the cell is left
    // empty.
    QTest::newRow("not added") << "70" << false << "147"
                               << "";
    QTest::newRow("reserve 110 at 55") << "55" << true << "131"
                                       << "131";
    // The empty entry of the list is a valid pick that clears the label; it must not be taken for
    // 0 %.
    QTest::newRow("empty entry") << "" << true << ""
                                 << "";
}

void TestWorkoutGrid::pickedIntensityShowsItsHeartRate()
{
    QFETCH(QString, intensity);
    QFETCH(bool, add);
    QFETCH(QString, rate);
    QFETCH(QString, cell);
    fillCardioFixture();
    frmCardioGrid* window = openScheduledCardioWorkout();
    // The tick is set before the pick, because the pick is the moment at which the rate is written
    // to the cell or not.
    child<QCheckBox>(window, "chkAuto")->setChecked(add);
    // Row 1, column 2 is the intensity; the rate belongs in column 3 of the same row.
    gridOf(window)->pick(1, 2, intensity);
    QCOMPARE(child<QLabel>(window, "lblHeartRate")->text(), rate);
    QCOMPARE(child<QLabel>(window, "lblPercentage")->text(), intensity);
    QCOMPARE(gridOf(window)->cell(1, 3), cell);
    // The row above keeps the rate it was loaded with, so a pick changes its own row and not its
    // neighbour.
    QCOMPARE(gridOf(window)->cell(0, 3), QStringLiteral("147"));
}

void TestWorkoutGrid::calculatorWithoutTestsSaysSoOnceAndStaysOff()
{
    fillCardioFixture();
    // Deleted before the window opens, so that neither kind has a test when the calculator is set
    // up.
    Sql::exec(QStringLiteral("DELETE FROM HeartRateReserve"));
    // The message comes while the window opens, so its answer has to be queued before that.
    Prompts::queueAnswers({PromptAnswer::Ok});
    frmCardioGrid* window = openScheduledCardioWorkout();
    QCOMPARE(promptTexts(), QStringList{kNoTests});
    QCOMPARE(Prompts::log().first().title, QStringLiteral("Korvane Dialogue"));
    for (const char* control : {"optCalcMethod_0", "optCalcMethod_1"}) {
        QVERIFY(!child<QRadioButton>(window, control)->isEnabled());
        QVERIFY(!child<QRadioButton>(window, control)->isChecked());
    }
    QVERIFY(!child<QCheckBox>(window, "chkAuto")->isEnabled());
    // Two picks, since one could not show that the message stays away the second time. The log
    // still has one entry at the end.
    for (const QString& intensity : {QStringLiteral("70"), QStringLiteral("60")}) {
        gridOf(window)->pick(1, 2, intensity);
        QVERIFY(child<QLabel>(window, "lblHeartRate")->text().isEmpty());
    }
    QCOMPARE(gridOf(window)->cell(1, 3), QString());
    QCOMPARE(Prompts::log().size(), 1);
}

// Statements run before or after the opening tell apart the tests the window found at its start
// from those it has to find at the click. clicked and selected are 0 for heart-rate reserve and 1
// for percent of maximum.
void TestWorkoutGrid::methodClickTakesTheNewestTestOfItsKind_data()
{
    QTest::addColumn<QStringList>("beforeOpening");
    QTest::addColumn<QStringList>("afterOpening");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<QString>("rate");
    const QString maxTests =
        QStringLiteral("INSERT INTO PercentMaxHeartRate (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age) VALUES ");
    // With nothing to calculate on, the click brings a message and the choice goes back to the
    // other method: (220 - 45) x 0.5 = 87.5, rounded to the even 88.
    QTest::newRow("only % Max tests, HRR clicked")
        << QStringList{"DELETE FROM HeartRateReserve", maxTests + "(7, '2024-01-10', '08:00:00', 45)"} << QStringList{}
        << 0 << "There are no Heart Rate Reserve records to calculate on." << 1 << "50"
        << "88";
    // The newest test of user 7 has age 40, so 180 x 0.75 = 135. Age 35 would give 139, and user
    // 8's later test with age 20 would give 150.
    QTest::newRow("% Max clicked")
        << QStringList{maxTests + "(7, '2023-12-01', '09:00:00', 30), (7, '2024-02-01', '06:00:00', 35), "
                                  "(7, '2024-02-01', '07:00:00', 40), (8, '2024-03-01', '07:00:00', 20)"}
        << QStringList{} << 1 << "" << 1 << "75"
        << "135";
    // The method is already selected, and clicking it again still fetches the newer test: 220 - 30
    // - 60 = 130, 70 % is 91, plus 60 is 151. The old test would give 147.
    QTest::newRow("a newer HRR test, HRR clicked")
        << QStringList{}
        << QStringList{"INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, "
                       "Heart_Resting) VALUES (7, '2024-03-01', '06:00:00', 30, 60)"}
        << 0 << "" << 0 << "70"
        << "151";
    // Neither kind is left to switch to: one message, and the calculator works on as it was.
    QTest::newRow("every test gone, % Max clicked")
        << QStringList{} << QStringList{"DELETE FROM HeartRateReserve"} << 1
        << "There are no % Max Heart Rate records to calculate on." << 0 << "70"
        << "147";
}

// Opens the grid between the two sets of statements, clicks one method, and reads the outcome from
// the message, the selected button and the rate of a picked intensity.
void TestWorkoutGrid::methodClickTakesTheNewestTestOfItsKind()
{
    QFETCH(QStringList, beforeOpening);
    QFETCH(QStringList, afterOpening);
    QFETCH(int, clicked);
    QFETCH(QString, message);
    QFETCH(int, selected);
    QFETCH(QString, intensity);
    QFETCH(QString, rate);
    fillCardioFixture();
    execAll(beforeOpening);
    frmCardioGrid* window = openCardioGrid();
    execAll(afterOpening);
    // An answer is queued just for the rows that expect a message; for the others the list of
    // prompts has to be empty.
    if (!message.isEmpty()) {
        Prompts::queueAnswers({PromptAnswer::Ok});
    }
    // click() sends its signal even for a radio button that is already checked, which the row with
    // the newer test depends on.
    child<QRadioButton>(window, clicked == 0 ? "optCalcMethod_0" : "optCalcMethod_1")->click();
    QCOMPARE(promptTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(child<QRadioButton>(window, selected == 0 ? "optCalcMethod_0" : "optCalcMethod_1")->isChecked());
    gridOf(window)->pick(0, 2, intensity);
    QCOMPARE(child<QLabel>(window, "lblHeartRate")->text(), rate);
}

// Saves a cardio workout beside a weights workout of the same names, date and time. Those values
// alone cannot tell the two apart, so each statement of the save has to keep to its own kind.
void TestWorkoutGrid::cardioSaveLogsTheWorkoutAndLeavesTheWeightsOneAlone()
{
    fillCardioFixture();
    execAll(kWeightsLoggedAlongside);
    const QString weightsLog = QStringLiteral("SELECT * FROM ExersiseLog");
    // The complete rows are taken before the save, so that a change to any column would show and
    // not just a missing row.
    const QStringList weightsRows = column(weightsLog);
    // The blanks around the name must arrive in the log as they are, which the expected rows below
    // check.
    g().gstrFirstName = QStringLiteral(" Ann ");
    frmCardioGrid* window = openScheduledCardioWorkout();
    // Bike already has this intensity. The pick fills the two labels, so that finding them empty
    // after the save means something.
    gridOf(window)->pick(0, 2, QStringLiteral("70"));
    window->mnuSave_Click();

    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    const QString head = QStringLiteral("7|7| Ann |Lee|2024-03-05|18:30:00|Strength|Spring Base|Day A|");
    // Rower has no heart rate in the grid, and its empty cell is logged as 0, while its empty
    // option stays empty.
    QCOMPARE(column(QStringLiteral(
                 "SELECT Cardio_TraineeID, Cardio_TrainerNum, Cardio_FirstName, Cardio_LastName, Cardio_Date, "
                 "Cardio_Time, Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName, Cardio_Name, Cardio_Duration, "
                 "Cardio_Intensity, Cardio_Hr, Cardio_Options, Cardio_Rest FROM CardioLog ORDER BY Cardio_Log")),
             (QStringList{head + "Bike|20|70|147|hills|2", head + "Rower|10|60|0||1"}));
    // The rows of one workout share a single number; a number drawn per row would give 2 here.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Cardio_WorkOutId) FROM CardioLog")), 1);
    // Type 1 marks the weights notes and 2 the cardio notes, the one column in which these two
    // entries differ besides their text.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Time, Notes_Text FROM Entered_Notes ORDER BY "
                                   "Notes_Workout_Type")),
             (QStringList{"1|18:30:00|Heavy day", "2|18:30:00|Easy spin"}));
    // The scheduled cardio workout and its notes are gone; the weights ones at that time stay.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CardioSchedule")), 0);
    QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Text FROM Schedule_Notes")),
             QStringList{"1|Go heavy"});
    // The scheduled weights workout must keep each of its rows, though it has the same names as
    // the cardio one just removed.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), kScheduledRows.size());
    QCOMPARE(column(weightsLog), weightsRows);
    // The window is ready for the next workout.
    QCOMPARE(gridOf(window)->rowCount(), 0);
    QVERIFY(!gridOf(window)->isEnabled());
    QVERIFY(child<QLabel>(window, "lblHeartRate")->text().isEmpty());
    QVERIFY(child<QLabel>(window, "lblPercentage")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window, "txtName")->isEnabled());
}

// The message and the status are shared by both kinds; the caption of the box is not, so it is
// given per row.
void TestWorkoutGrid::secondWorkoutOfTheKindAtTheMinuteIsRefusedWithItsCaption_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("cardio") << WorkoutKind::Cardio << "Korvane";
    QTest::newRow("stretching") << WorkoutKind::Stretching << "acewell";
}

// A second workout of the same kind may not be saved at the same minute, even under other names.
// The refusal must leave the database unchanged.
void TestWorkoutGrid::secondWorkoutOfTheKindAtTheMinuteIsRefusedWithItsCaption()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QString, caption);
    fillFixtureOf(kind);
    const WorkoutNames other{QStringLiteral("Other"), QStringLiteral("Power"), QStringLiteral("B")};
    // The first workout goes straight through the store, without a window, under names other than
    // the scheduled ones. So it is the time that makes the two clash.
    QCOMPARE(storeOf(kind).save(workoutOf(kind, other, QString()), nextId), SaveOutcome::Saved);
    GridDialog* window = openScheduledOf(kind);
    // The same minute, other seconds.
    child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(18, 30, 45));
    // Taken once everything is loaded and just before the save, so that a difference can come from
    // the save alone.
    const QByteArray before = Testing::databaseDigest();
    Prompts::queueAnswers({PromptAnswer::Ok});
    action(window, "mnuSave")->trigger();
    QCOMPARE(Prompts::log().last().title, caption);
    QCOMPARE(Prompts::log().last().text, kSameMinuteMessage);
    QCOMPARE(window->statusText(), kSameMinuteStatus);
    QCOMPARE(Testing::databaseDigest(), before);
}

// Each row breaks one step of the save by a statement of its own and names the statement that
// mends it. The steps range from the duplicate check, through drawing the number and clearing the
// schedule, to writing the rows and the notes.
void TestWorkoutGrid::saveThatFailsLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QString>("sabotage");
    QTest::addColumn<QString>("repair");
    QTest::addColumn<QString>("told"); // part of the warning's text; the folder stands for %1
    // %1 takes the event to refuse. ABORT undoes just the failing statement, so whatever the save
    // did before it is undone only if the save runs in a transaction and rolls it back.
    const QString refuse = QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString repair = QStringLiteral("DROP TRIGGER refuse");
    const QString noTable = QStringLiteral("no such table");
    QTest::newRow("cardio, notes cannot be written")
        << WorkoutKind::Cardio << refuse.arg("BEFORE INSERT ON Entered_Notes") << repair << "refused";
    // The check comes first: nothing else is done, the schedule's removal included.
    QTest::newRow("cardio, duplicate check cannot run")
        << WorkoutKind::Cardio << "ALTER TABLE CardioLog RENAME TO CardioLog_Away"
        << "ALTER TABLE CardioLog_Away RENAME TO CardioLog" << noTable;
    QTest::newRow("stretching, duplicate check cannot run")
        << WorkoutKind::Stretching << "ALTER TABLE StretchingLog RENAME TO StretchingLog_Away"
        << "ALTER TABLE StretchingLog_Away RENAME TO StretchingLog" << noTable;
    // The number is drawn before the scheduled workout is touched.
    QTest::newRow("stretching, number cannot be drawn")
        << WorkoutKind::Stretching << "ALTER TABLE StretchingSchedule RENAME TO StretchingSchedule_Away"
        << "ALTER TABLE StretchingSchedule_Away RENAME TO StretchingSchedule" << noTable;
    QTest::newRow("stretching, schedule cannot be cleared")
        << WorkoutKind::Stretching << refuse.arg("BEFORE DELETE ON StretchingSchedule") << repair << "refused";
    // The refusal waits for Calf Stretch, so an earlier row can already be in the log and has to
    // disappear again.
    QTest::newRow("stretching, second row cannot be written")
        << WorkoutKind::Stretching
        << refuse.arg("BEFORE INSERT ON StretchingLog WHEN NEW.Stretching_Exersise = 'Calf Stretch'") << repair
        << "refused";
    QTest::newRow("stretching, notes cannot be written")
        << WorkoutKind::Stretching << refuse.arg("BEFORE INSERT ON Entered_Notes") << repair << "refused";
    // The file may not grow past the pages it has, on a disk with room: the database is full, not the disk.
    QTest::newRow("cardio, the file at its most pages")
        << WorkoutKind::Cardio << "PRAGMA max_page_count = 1"
        << "PRAGMA max_page_count = 1073741823"
        << "cannot take more records: it holds the most pages it may have, so this change was not saved and the "
           "data there is as it was. Room on the disk does not help.";
}

// A failed save must cost nothing: the database, the status line, the rows and the notes are
// compared with their state before it. The same window then has to succeed once the fault is
// mended.
void TestWorkoutGrid::saveThatFailsLeavesTheDatabaseAsItWas()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QString, sabotage);
    QFETCH(QString, repair);
    QFETCH(QString, told);
    fillFixtureOf(kind);
    // Loaded before the sabotage, because loading reads tables that some of the rows rename.
    GridDialog* window = openScheduledOf(kind);
    const QString loaded = window->statusText();
    // Notes long enough to need pages of their own.
    const QString notes = QStringLiteral("Felt strong. ").repeated(400);
    child<QPlainTextEdit>(window, "txtNotes")->setPlainText(notes);
    // The notes come to 5200 characters. SQLite does not set its page limit below the size the
    // file already has, so a limit of 1 leaves no room for them to grow into.
    Sql::exec(sabotage);
    // The digest follows the sabotage, which may itself change the database, so it describes what
    // the save finds.
    const QByteArray before = Testing::databaseDigest();
    Prompts::queueAnswers({PromptAnswer::Cancel});
    window->mnuSave_Click();
    QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
    const QString folder = QDir::toNativeSeparators(QFileInfo(Database::connection().databaseName()).absolutePath());
    // The text is passed on as the failure message too, so a row that fails shows the warning it
    // really got.
    QVERIFY2(Prompts::log().last().text.contains(told.arg(folder)), qPrintable(Prompts::log().last().text));
    QCOMPARE(Testing::databaseDigest(), before);
    QCOMPARE(window->statusText(), loaded);
    QCOMPARE(gridOf(window)->rows(), scheduledRowsOf(kind));
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), notes);

    // The window still holds the workout: once the fault is gone it is saved.
    Sql::exec(repair);
    // Saved again without loading, so the rows and notes can come from nowhere but the window.
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // The log has to hold each row once; leftovers of the failed attempt would raise the count.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(GridKind::of(kind)->log.table)),
             scheduledRowsOf(kind).size());
}

void TestWorkoutGrid::editedCardioWorkoutTakesItsNotesToItsNewTime()
{
    fillCardioFixture();
    execAll(kWeightsLoggedAlongside);
    // Logged through the store first, so that opening the workout afterwards finds it in the log
    // and offers it for editing, with the notes "Hard" in place of the scheduled ones.
    QCOMPARE(
        storeOf(WorkoutKind::Cardio).save(workoutOf(WorkoutKind::Cardio, kScheduled, QStringLiteral("Hard")), nextId),
        SaveOutcome::Saved);
    frmCardioGrid* window = openScheduledCardioWorkout();
    QCOMPARE(window->statusText(), QStringLiteral("This workout has already been saved to the Cardio log "
                                                  "database.You can edit this workout and re-save"));
    // A number other than 0 marks the window as editing a logged workout; a save then replaces
    // that workout.
    QVERIFY(window->editedWorkOutId() != 0);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Hard"));

    child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 15));
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // The old time must be gone: rows left at 18:30 would show up as a second value here and
    // double the count below.
    QCOMPARE(column(QStringLiteral("SELECT DISTINCT Cardio_Time FROM CardioLog")), QStringList{"19:15:00"});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CardioLog")), kCardioRows.size());
    // The cardio notes move to 19:15 with their workout, while the weights notes that shared the
    // old time stay at 18:30.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Time, Notes_Text FROM Entered_Notes ORDER BY "
                                   "Notes_Workout_Type")),
             (QStringList{"1|18:30:00|Heavy day", "2|19:15:00|Hard"}));
}

// keeper is a statement that gives the workout a design or a log entry, or nothing. left lists the
// categories of the groups expected to remain after the close.
void TestWorkoutGrid::closingTheGridRemovesOnlyUnusedGroupsOfItsKind_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<QStringList>("left");
    // The fixture has this workout scheduled, but that does not keep its groups: without a design
    // or a log entry they go.
    QTest::newRow("cardio, neither logged nor designed") << WorkoutKind::Cardio << QString() << QStringList{"Weights"};
    QTest::newRow("cardio, designed") << WorkoutKind::Cardio
                                      << "INSERT INTO CardioDesign (Cardio_ID, Cardio_Type, Cardio_Program, "
                                         "Cardio_Name, Cardio_TrainerNum) VALUES (1, 'Strength', 'Spring Base', "
                                         "'Day A', 7)"
                                      << QStringList{"Cardio", "Weights"};
    // One logged workout of the same type, program and name is enough to keep the groups, even
    // with no design.
    QTest::newRow("cardio, logged") << WorkoutKind::Cardio
                                    << "INSERT INTO CardioLog (Cardio_WorkOutId, Cardio_TraineeID, "
                                       "Cardio_TrainerNum, Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName) "
                                       "VALUES (5, 7, 7, 'Strength', 'Spring Base', 'Day A')"
                                    << QStringList{"Cardio", "Weights"};
    QTest::newRow("stretching, neither logged nor designed")
        << WorkoutKind::Stretching << QString() << QStringList{"Weights"};
    QTest::newRow("stretching, designed")
        << WorkoutKind::Stretching
        << "INSERT INTO StretchingDesign (Stretching_ID, Stretching_Type, Stretching_Program, Stretching_Name, "
           "Stretching_TrainerNum) VALUES (1, 'Strength', 'Spring Base', 'Day A', 7)"
        << QStringList{"Stretching", "Weights"};
    QTest::newRow("stretching, logged")
        << WorkoutKind::Stretching
        << "INSERT INTO StretchingLog (Stretching_WorkOutId, Stretching_TraineeID, Stretching_TrainerNum, "
           "Stretching_Type, Stretching_Program, Stretching_Name) VALUES (5, 7, 7, 'Strength', 'Spring Base', "
           "'Day A')"
        << QStringList{"Stretching", "Weights"};
}

// Gives a weights workout and one of the tested kind the same names and a group each, then closes
// the window. The weights group must survive in each row, since the names alone do not say whose
// group it is.
void TestWorkoutGrid::closingTheGridRemovesOnlyUnusedGroupsOfItsKind()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QString, keeper);
    QFETCH(QStringList, left);
    fillFixtureOf(kind);
    // A weights workout of the same names is designed and has its groups.
    execAll({"INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
             "WorkOut_TrainerNum) VALUES (1, 'Strength', 'Spring Base', 'Day A', 7)",
             "INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
             "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
             "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights')"});
    // The category is bound as a parameter and is the column that tells this group's kind from
    // that of the weights group.
    Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                             "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                             "(7, 'Spring Base', 'Strength', 'Day A', 'Warm Down', ?)"),
              {kindWord(kind)});
    if (!keeper.isEmpty()) {
        Sql::exec(keeper);
    }
    GridDialog* window = openGridOf(kind);
    // The names are typed in and no workout is loaded, so it is the text of these three boxes that
    // tells the close which groups to look at.
    child<QLineEdit>(window, "txtType")->setText(kScheduled.type);
    child<QLineEdit>(window, "txtProgram")->setText(kScheduled.program);
    child<QLineEdit>(window, "txtName")->setText(kScheduled.workout);
    window->close();
    QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Category FROM SaveGroupsLoaded ORDER BY 1")), left);
}

void TestWorkoutGrid::closingTheGridKeepsTheConnectionForTheWeightsGrid_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::newRow("cardio") << WorkoutKind::Cardio;
    QTest::newRow("stretching") << WorkoutKind::Stretching;
}

// Two grids share one database connection. Closing the first must leave it open for the weights
// grid, and closing the last must shut it.
void TestWorkoutGrid::closingTheGridKeepsTheConnectionForTheWeightsGrid()
{
    QFETCH(WorkoutKind, kind);
    fillFixtureOf(kind);
    QPointer<frmExersiseGrid> weights = openGrid();
    QPointer<GridDialog> other = openGridOf(kind);
    other->close();
    // A deferred delete waits for the event loop, which a test does not run by itself. Sending the
    // events by hand makes the window really go, so that its destructor has run before the weights
    // grid is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(other.isNull());
    // Loading and saving both need the database, so a connection closed too early would show in
    // the status line.
    weights->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    weights->mnuSave_Click();
    QCOMPARE(weights->statusText(), QStringLiteral("Workout saved successfully. "));
    weights->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checked after the second deferred delete, when neither grid is left to need the connection.
    QVERIFY(!Database::connection().isOpen());
}
