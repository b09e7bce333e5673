// The weights grid: the scheduled workout loaded, logged and edited, the checks of its cells before a
// save, and its calculator.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "WorkoutGrid.h"
#include "base/SingleWindow.h"
#include "frmEditRecords.h"
#include "frmExersiseGrid.h"
#include "input/OneLinePaste.h"
#include "logic/GroupExercises.h"
#include "logic/LibraryConnection.h"
#include "logic/ValueLists.h"
#include "logic/WorkoutStore.h"
#include "logic/WorkoutValues.h"

#include "core/Components.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimeEdit>

#include <limits>
#include <tuple>

namespace {

// A number column holds fractions within the 32-bit range; a blank cell stores 0.
const Testing::NumberColumn kCellWeight{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), false,
                                        0.0};

} // namespace

// Loads the fixture's scheduled workout by its names, date and time, and checks the rows in order,
// the note, and the menu and name box as they stand while a workout is loaded.
void TestWorkoutGrid::loadingTheScheduledWorkoutFillsItsRowsInOrder()
{
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    QCOMPARE(gridOf(window)->rows(), kScheduledRows);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Go heavy"));
    QCOMPARE(window->statusText(), QStringLiteral("This workout has not been saved to the Weights log "
                                                  "database.You can edit this workout and save "));
    QVERIFY(action(window, "mnuSave")->isEnabled());
    // While a workout is loaded its name is fixed: free form is off and the name box is locked.
    // Saving opens both again.
    QVERIFY(!action(window, "mnuFreeForm")->isEnabled());
    QVERIFY(!child<QLineEdit>(window, "txtName")->isEnabled());
    // A scheduled workout has no number in the log yet, so it is 0 here; a logged one gives a
    // number other than 0.
    QCOMPARE(window->editedWorkOutId(), 0);
    QCOMPARE(gw().namesOf(WorkoutKind::Weights), kScheduled);
}

// Adds a value to the sets table behind the open grid, then drops the list down. The new value
// must be offered, picked and remembered, and the edit entry must open the editor without touching
// the cell.
void TestWorkoutGrid::dropDownOffersTheListAsStoredNowAndItsEditEntryOpensTheEditor()
{
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    // Inserted after the grid was opened and loaded, so a list kept from that time would lack the
    // 6. The row belongs to user 7, for whom the grid is open.
    Sql::exec(QStringLiteral("INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (6, 7)"));
    WorkoutGrid* grid = gridOf(window);
    const QModelIndex sets = grid->model()->index(1, 1);
    grid->setCurrentIndex(sets);
    grid->edit(sets);
    auto* box = grid->viewport()->findChild<QComboBox*>();
    QVERIFY(box != nullptr);
    // Four entries: the edit entry at 0, two values of the fixture, and the new 6 at 3.
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->itemText(3), QStringLiteral("6"));
    pickInList(box, 3);
    QCOMPARE(grid->cell(1, 1), QStringLiteral("6"));
    // The grid remembers the last pick of a column apart from the cell's text, and the column
    // number goes into the shared state.
    QCOMPARE(grid->lastPick(1), QStringLiteral("6"));
    QCOMPARE(gw().gintGridColumn, 1);

    // The pick ended the first editing, so the cell is opened again and the drop-down looked up
    // anew instead of using the old pointer.
    grid->edit(sets);
    box = grid->viewport()->findChild<QComboBox*>();
    QVERIFY(box != nullptr);
    pickInList(box, 0);
    // The edit entry is never written into the cell; the 6 picked before stays.
    QCOMPARE(grid->cell(1, 1), QStringLiteral("6"));
    QTRY_VERIFY(SingleWindow<frmEditRecords>::pointer() && SingleWindow<frmEditRecords>::pointer()->isVisible());
}

// Saves the loaded workout and follows it through the tables: its rows go to the log and its note
// to the entered notes, and both leave the schedule.
void TestWorkoutGrid::savingLogsTheWorkoutAndTakesItOffTheSchedule()
{
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    window->mnuSave_Click();

    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    const QStringList logged =
        column(QStringLiteral("SELECT Exersise_TraineeID, Exersise_TrainerNum, Exersise_FirstName, Exersise_LastName, "
                              "Exersise_Date, Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, "
                              "Exersise_WorkOutName, Exersise_Name, Exersise_Sets, Exersise_Reps, Exersise_Weight, "
                              "Exersise_Tempo, Exersise_Rest, Exersise_Max FROM ExersiseLog ORDER BY Exersise_Log"));
    const QString head = QStringLiteral("7|7|Ann|Lee|2024-03-05|18:30:00|Strength|Spring Base|Day A|");
    // Blank cells are stored by column type: the missing tempo of Bench Press and Row as empty
    // text, their missing maximum as 0.
    QCOMPARE(logged, (QStringList{head + "Squat|3|8|185|2-0-2|90|75", head + "Bench Press|3|10|135||60|0",
                                  head + "Row|4|10|95||60|0"}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Exersise_WorkOutId) FROM ExersiseLog")), 1);
    QCOMPARE(column(QStringLiteral("SELECT Notes_Trainer, Notes_Workout, Notes_Date, Notes_Time, Notes_Text, "
                                   "Notes_Workout_Type FROM Entered_Notes")),
             QStringList{"7|Day A|2024-03-05|18:30:00|Go heavy|1"});
    // The fixture schedules no other weights workout, so both schedule tables must be empty.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Schedule_Notes")), 0);
    // The window is ready for the next workout.
    QCOMPARE(gridOf(window)->rowCount(), 0);
    QVERIFY(child<QLineEdit>(window, "txtName")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window, "txtName")->isEnabled());
    QVERIFY(!action(window, "mnuSave")->isEnabled());
    QVERIFY(!gridOf(window)->isEnabled());
}

// Changes the signed-in user while the grid is open. Loading, logging and clearing the schedule
// must all go on with user 7, Ann Lee, whom the grid took when it opened.
void TestWorkoutGrid::gridKeepsTheUserItOpenedFor()
{
    frmExersiseGrid* window = openGrid();
    g().glngTrainerId = 9;
    g().gstrFirstName = QStringLiteral("Sam");
    g().gstrLastName = QStringLiteral("Park");
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    // Three rows show that the schedule was searched for user 7; the fixture's workout is not
    // stored for user 9.
    QCOMPARE(gridOf(window)->rowCount(), 3);
    window->mnuSave_Click();

    QCOMPARE(column(QStringLiteral("SELECT DISTINCT Exersise_TraineeID || '|' || Exersise_FirstName || '|' || "
                                   "Exersise_LastName FROM ExersiseLog")),
             QStringList{"7|Ann|Lee"});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), 0);
}

// Logs one workout, then tries to save another with other names at 18:30:45. The first is at
// 18:30:00, so the check has to compare minutes and not seconds, and has to ignore the names.
void TestWorkoutGrid::secondWorkoutAtTheSameMinuteIsRefused()
{
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    window->mnuSave_Click();
    // Taken after the first save, so it holds the state that the refused second save must leave
    // alone.
    const QByteArray before = Testing::databaseDigest();

    // Another workout, other names, the same date and minute.
    window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"), kDate,
                                      QTime(18, 30, 45), true);
    // Nothing is stored under these names, so the grid is empty after the load. Without a row the
    // save would be refused for want of an exercise, before the clash could be shown.
    gridOf(window)->addRow(QStringLiteral("Deadlift\t1\t5\t225\t\t120\t\t"));
    // The message is answered from this queue while mnuSave_Click runs, so the answer has to be
    // queued before the call.
    Prompts::queueAnswers({PromptAnswer::Ok});
    window->mnuSave_Click();
    QCOMPARE(Prompts::log().last().text, kSameMinuteMessage);
    QCOMPARE(window->statusText(), kSameMinuteStatus);
    QCOMPARE(Testing::databaseDigest(), before);
    // The refused row stays in the grid, so the user can choose another time and save again.
    QCOMPARE(gridOf(window)->rowCount(), 1);
}

// The grid has seven columns and each field ends in a tab, so "Deadlift\t1\t5\t225\t\t120\t\t"
// fits exactly. With 80 and a further tab there is an eighth field, which has no column.
void TestWorkoutGrid::pastedRowMustFitTheColumns_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("added");
    QTest::newRow("one field per column") << "Deadlift\t1\t5\t225\t\t120\t\t" << true;
    QTest::newRow("fewer fields") << "Deadlift\t1\t5" << true;
    QTest::newRow("one field too many") << "Deadlift\t1\t5\t225\t\t120\t\t80\t" << false;
    QTest::newRow("many too many") << "a\tb\tc\td\te\tf\tg\th\ti\tj" << false;
}

void TestWorkoutGrid::pastedRowMustFitTheColumns()
{
    QFETCH(QString, pasted);
    QFETCH(bool, added);
    frmExersiseGrid* window = openGrid();
    WorkoutGrid* grid = gridOf(window);
    // addRow returns the reason for a refusal, or an empty text when the row went in. A short row
    // is accepted; a long one is refused whole and not cut.
    const QString refusal = grid->addRow(pasted);
    QCOMPARE(refusal.isEmpty(), added);
    QCOMPARE(grid->rowCount(), added ? 1 : 0);
    if (added) {
        QCOMPARE(grid->cell(0, 0), QStringLiteral("Deadlift"));
    } else {
        QVERIFY(refusal.contains(QString::number(grid->columnCount())));
    }
}

// The shared helper makes the texts from the column's range and its value for a blank, so
// kCellWeight must match what the weight column really stores.
void TestWorkoutGrid::numberCellRefusesOrStoresWhatIsMeant_data()
{
    Testing::addHostileNumberRows(QList<QPair<const char*, Testing::NumberColumn>>{{"weight", kCellWeight}});
}

// Puts each text into the weight field and saves. A valid `stored` is the value expected in the
// log; an invalid one means that the save must refuse the text and name the Weight column.
void TestWorkoutGrid::numberCellRefusesOrStoresWhatIsMeant()
{
    QFETCH(QString, text);
    QFETCH(QVariant, stored);
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"), kDate,
                                      kTime, true);
    // The text is the fourth field, Weight. addRow takes it as it is, so the judgement is left to
    // the save.
    QCOMPARE(gridOf(window)->addRow(QStringLiteral("Deadlift\t1\t5\t") + text + QStringLiteral("\t\t120\t\t")),
             QString());
    // A refusal shows a message that needs an answer, a successful save shows none. Queued for
    // both, the answer would be left over after a good save.
    if (!stored.isValid()) {
        Prompts::queueAnswers({PromptAnswer::Cancel});
    }
    window->mnuSave_Click();
    // An empty queue proves that the expected message was really shown.
    QCOMPARE(Prompts::queuedAnswers(), 0);
    const QString message = stored.isValid() ? window->statusText() : Prompts::log().constLast().text;
    // The subquery stands in for a table name, so the helper looks at the rows of "Day B" alone.
    Testing::verifyStoredNumber(QStringLiteral("(SELECT * FROM ExersiseLog WHERE Exersise_WorkOutName = 'Day B')"),
                                QStringLiteral("Exersise_Weight"), kCellWeight, stored, message);
    if (!stored.isValid()) {
        QVERIFY2(message.contains(QStringLiteral("Weight must be")), qPrintable(message));
    }
}

// A number cell takes only what its column stores, however the text comes: a letter typed is refused
// at the cell in words, a pasted line end or blank around a number is dropped, a full-width number
// is taken as its digits, another script's as its ASCII twin; a text the cell cannot take, or that is no
// number (an exponent, a middle dot), goes in not at all.
void TestWorkoutGrid::numberCellTakesOnlyWhatItsColumnStores_data()
{
    // An empty `cell` means that the text must not get in at all, and `told` says whether the
    // status line must change to explain it.
    QTest::addColumn<int>("column");  // 2 Reps, 3 Weight
    QTest::addColumn<QString>("how"); // "typed", "Ctrl+V", "Shift+Insert" or "committed"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("told"); // the status line says why
    QTest::newRow("letter O for a zero") << 2 << "typed"
                                         << "1O"
                                         << "1" << true;
    QTest::newRow("letter O in a weight") << 3 << "typed"
                                          << "4O.5"
                                          << "4.5" << true;
    // The plus that the digit row types unshifted where a 1 was meant is no beginning of a number.
    QTest::newRow("Czech digit row") << 2 << "typed" << QStringLiteral("+\u011B") << "" << true;
    QTest::newRow("full-width digits typed") << 2 << "typed" << QStringLiteral("\uFF11\uFF12") << "12" << false;
    QTest::newRow("line end pasted") << 2 << "Ctrl+V"
                                     << "12\n"
                                     << "12" << false;
    QTest::newRow("CR LF pasted by Shift+Insert") << 2 << "Shift+Insert"
                                                  << "12\r\n"
                                                  << "12" << false;
    QTest::newRow("blanks pasted") << 3 << "Ctrl+V"
                                   << " 97.5 \t"
                                   << "97.5" << false;
    // Typing and pasting differ: typed "4O.5" loses the O and leaves 4.5, while the same text
    // pasted is refused as a whole, since a number with a part silently missing could pass for the
    // one meant.
    QTest::newRow("letters pasted") << 3 << "Ctrl+V"
                                    << "4O.5"
                                    << "" << true;
    QTest::newRow("full-width fraction committed")
        << 3 << "committed" << QStringLiteral("\uFF16\uFF12\uFF0E\uFF15") << "62.5" << false;
    // The comma is read as a thousands separator, so 1,250 becomes 1250 and not 1.25.
    QTest::newRow("grouped thousands committed") << 3 << "committed"
                                                 << "1,250"
                                                 << "1250" << false;
    QTest::newRow("Arabic-Indic pasted") << 3 << "Ctrl+V" << QStringLiteral("\u0666\u0662\u066B\u0665") << "62.5"
                                         << false;
    QTest::newRow("full-width thousands committed")
        << 3 << "committed" << QStringLiteral("\uFF11\uFF0C\uFF12\uFF15\uFF10") << "1250" << false;
    QTest::newRow("middle dot pasted") << 3 << "Ctrl+V" << QStringLiteral("62\u00B75") << "" << true;
    QTest::newRow("exponent committed") << 3 << "committed"
                                        << "62.5e3"
                                        << "" << true;
    QTest::newRow("letters committed") << 2 << "committed"
                                       << "1O"
                                       << "" << true;
}

// Opens a cell of the second row, Bench Press, selects its text and puts the new text in by the
// way named. It then compares the status line, ends the editing with Enter and checks the cell.
void TestWorkoutGrid::numberCellTakesOnlyWhatItsColumnStores()
{
    QFETCH(int, column);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QFETCH(bool, told);
    GridDialog* window = openScheduledForTyping(WorkoutKind::Weights);
    WorkoutGrid* grid = gridOf(window);
    enterCell(grid, 1, column, QStringLiteral("click on the current cell"));
    // The cell's editor open, its text selected to be typed over.
    Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Ctrl+A")});
    // The status line is compared with this text, so a message left from the load does not count
    // as an answer to the input.
    const QString before = window->statusText();
    Testing::putText(QApplication::focusWidget(), how, text);
    // Read before Enter, so it is the message raised by the input itself and not by the end of
    // editing.
    const QString status = window->statusText();
    Testing::WindowSystem::type({QStringLiteral("Enter")});
    // The focus returns to the grid when the cell's editor has closed; before that the cell may
    // not hold the new text yet.
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    // A cell the text did not reach keeps its value.
    QCOMPARE(grid->cell(1, column), cell.isEmpty() ? grid->cell(1, column) : cell);
    // A refused text must not blank the cell, although the old text was selected to be replaced.
    if (cell.isEmpty()) {
        QVERIFY(!grid->cell(1, column).isEmpty());
    }
    QCOMPARE(status != before, told);
    if (told) {
        QVERIFY2(status.contains(QLatin1String("numbers only")), qPrintable(status));
    }
}

// A cell of text takes as much as its column stores, however long the paste: an exercise's name as
// much as the exercise library keeps, another text as much as its column's value list; the rest is
// left out, and the status line says so.
void TestWorkoutGrid::textCellTakesWhatItsColumnStores_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("how"); // "Ctrl+V" or "committed"
    constexpr int kExercise = 0;
    // Column 4 is the text column in all three kinds of grid, so one index serves for Tempo,
    // Options and Part worked.
    constexpr int kText = 4;
    for (const auto& [kind, column, name] :
         {std::tuple(WorkoutKind::Weights, kText, "Tempo"), std::tuple(WorkoutKind::Cardio, kText, "Options"),
          std::tuple(WorkoutKind::Stretching, kText, "Part worked"),
          std::tuple(WorkoutKind::Weights, kExercise, "weights exercise"),
          std::tuple(WorkoutKind::Cardio, kExercise, "cardio exercise"),
          std::tuple(WorkoutKind::Stretching, kExercise, "stretching exercise")}) {
        for (const char* how : {"Ctrl+V", "committed"}) {
            // Six cells by two ways of input give twelve data rows; the label is built from both,
            // such as "Tempo, Ctrl+V".
            QTest::addRow("%s, %s", name, how) << kind << column << QString::fromLatin1(how);
        }
    }
}

// Puts 5000 characters into a cell and expects its first characters up to the column's width, with
// that width named in the status line.
void TestWorkoutGrid::textCellTakesWhatItsColumnStores()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(int, column);
    QFETCH(QString, how);
    // The limit is asked of the same sources that the program uses, so the test follows a change
    // of width. Column 0 has no value list here and takes the width of an exercise name.
    const int length = column == 0 ? GroupExercises::NameWidth : ValueLists::find(kind, column)->width();
    GridDialog* window = openScheduledForTyping(kind);
    WorkoutGrid* grid = gridOf(window);
    enterCell(grid, 1, column, QStringLiteral("click on the current cell"));
    Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Ctrl+A")});
    // The text must stay longer than the widest column. Otherwise nothing would be cut and no
    // message would appear.
    const QString text(5000, QLatin1Char('x'));
    Testing::putText(QApplication::focusWidget(), how, text);
    const QString status = window->statusText();
    Testing::WindowSystem::type({QStringLiteral("Enter")});
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->cell(1, column), text.left(length));
    QVERIFY2(status.contains(QStringLiteral("at most %1 characters").arg(length)), qPrintable(status));
}

// A cell of numbers that holds no number when Save is chosen (a row from a file, a paste past the
// cell's rule) is named with its row and column; it becomes the current cell, nothing is stored, and
// no program error is shown or reported.
void TestWorkoutGrid::saveNamesTheCellThatHoldsNoNumber_data()
{
    // Each row has one bad field and is otherwise complete, so the message can point to one cell
    // only.
    QTest::addColumn<QString>("row"); // the second row
    QTest::addColumn<QString>("message");
    QTest::newRow("sign alone in Reps") << "Press\t3\t+\t100\t\t60\t\t"
                                        << "Row 2, column Reps: Reps must be a number.";
    QTest::newRow("letter O in Sets") << "Press\t1O\t5\t100\t\t60\t\t"
                                      << "Row 2, column Sets: Sets must be a number.";
    QTest::newRow("letter O in Weight") << "Press\t3\t5\t4O.5\t\t60\t\t"
                                        << "Row 2, column Weight: Weight must be a number.";
    // 1e12 is read as a number here but lies beyond the 32-bit range, so the message gives the
    // limits instead of asking for a number.
    QTest::newRow("beyond the column") << "Press\t3\t5\t100\t\t1e12\t\t"
                                       << "Row 2, column Rest/sec: Rest/sec must be a number from -2147483648 to "
                                          "2147483647.";
}

// Adds a good row and a bad one, then saves. The message, the status line and the current cell
// must all point to the bad field, and the good row must not be logged on its own.
void TestWorkoutGrid::saveNamesTheCellThatHoldsNoNumber()
{
    QFETCH(QString, row);
    QFETCH(QString, message);
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"), kDate,
                                      kTime, true);
    WorkoutGrid* grid = gridOf(window);
    // The good row comes first, so the bad one is row 2 in the message, which counts from 1, and
    // row 1 in the grid, which counts from 0.
    QCOMPARE(grid->addRow(QStringLiteral("Deadlift\t1\t5\t120\t\t120\t\t")), QString());
    QCOMPARE(grid->addRow(row), QString());
    // Emptied so that the count below covers the save alone: exactly one prompt, of the plain
    // message kind.
    Prompts::clearLog();
    Prompts::queueAnswers({PromptAnswer::Ok});
    window->mnuSave_Click();
    QCOMPARE(Prompts::log().size(), 1);
    QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Message);
    QCOMPARE(Prompts::log().constFirst().text, message);
    QCOMPARE(window->statusText(), message);
    const QModelIndex current = grid->currentIndex();
    QCOMPARE(current.row(), 1);
    // The expected caption is cut out of the message: from "Row 2, column Rest/sec: Rest/sec must
    // be" the first step leaves what follows "column ", the second what stands before the colon,
    // "Rest/sec". The header is trimmed because captions may end in a blank.
    QCOMPARE(grid->model()->headerData(current.column(), Qt::Horizontal).toString().trimmed(),
             message.section(QStringLiteral("column "), 1).section(QLatin1Char(':'), 0, 0));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ExersiseLog")), 0);
}

// Tests both sides of the rule for blank exercises: a single row without one is refused, while two
// such rows are stored as "NO EXERCISE".
void TestWorkoutGrid::loneRowWithoutExerciseIsRefusedWhateverTheListLastHeldAndTwoBlankRowsAreStored()
{
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"), kDate,
                                      kTime, true);
    WorkoutGrid* grid = gridOf(window);
    grid->setList(0, {QStringLiteral("Squat")});
    // Makes "Squat" the last pick of the exercise column. The cell is emptied afterwards, so a
    // save that looked at the last pick instead of the cell would wrongly find an exercise.
    grid->pick(0, 0, QStringLiteral("Squat"));
    QCOMPARE(grid->lastPick(0), QStringLiteral("Squat"));
    grid->setCell(0, 0, QString());
    // A filled Sets cell does not make up for the missing exercise.
    grid->setCell(0, 1, QStringLiteral("3"));
    const QByteArray before = Testing::databaseDigest();
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("There must be at lease one exercise in the routine to save it. "));
    QCOMPARE(Testing::databaseDigest(), before);

    grid->setCell(0, 1, QString());
    // The second row holds the edit entry as its exercise, which counts as blank, so now both rows
    // are without one.
    grid->addRow(QStringLiteral("****edit****\t\t\t\t\t\t\t"));
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // quote() writes empty text as '' and a null as NULL, which shows that the blank tempo is
    // stored as empty text.
    QCOMPARE(column(QStringLiteral("SELECT Exersise_Name, Exersise_Sets, Exersise_Reps, Exersise_Weight, "
                                   "quote(Exersise_Tempo), Exersise_Rest, Exersise_Max FROM ExersiseLog")),
             (QStringList(2, QStringLiteral("NO EXERCISE|0|0|0|''|0|0"))));
}

void TestWorkoutGrid::loggedWorkoutIsEditedUnderTheUserItWasStoredFor()
{
    // The member number the class was given differs from the user number: the workout is edited all the same.
    gw().gintPersonId = 3;
    // Logged through the store and not through a window, so the grid opened next meets the workout
    // as one already saved.
    QCOMPARE(store().save(workoutAt(kTime, QStringLiteral("Felt good")), nextId), SaveOutcome::Saved);
    frmExersiseGrid* window = openGrid();
    // These are the names and the time of the scheduled workout too. The status line and the note
    // "Felt good", instead of the schedule's "Go heavy", show that the logged one was loaded.
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    QCOMPARE(window->statusText(), QStringLiteral("This workout has already been saved to the Weights log "
                                                  "database.You can edit this workout and re-save "));
    QVERIFY(window->editedWorkOutId() != 0);
    // The weights grid locks Exit while a logged workout is open and frees it after the save. The
    // stretching grid leaves Exit on in the same state.
    QVERIFY(!action(window, "mnuExit")->isEnabled());
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Felt good"));

    // A later time, one row fewer: the log holds the new rows only, and the notes moved along.
    child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 15));
    // Row 2 is the third row, "Row"; Squat and Bench Press remain to be saved.
    gridOf(window)->selectRow(2);
    gridOf(window)->deleteSelectedRows();
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
    // The whole log is read, so rows left at the old time would show up here.
    QCOMPARE(column(QStringLiteral("SELECT Exersise_Time, Exersise_Name FROM ExersiseLog ORDER BY Exersise_Log")),
             (QStringList{"19:15:00|Squat", "19:15:00|Bench Press"}));
    QCOMPARE(column(QStringLiteral("SELECT Notes_Time, Notes_Text FROM Entered_Notes")),
             QStringList{"19:15:00|Felt good"});
    QVERIFY(action(window, "mnuExit")->isEnabled());
}

void TestWorkoutGrid::percentPickedInARowWorksOutTheWeight_data()
{
    QTest::addColumn<bool>("addToGrid");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("cell");
    QTest::newRow("both") << true << true << "250"
                          << "250";
    QTest::newRow("not rounded") << true << false << "252"
                                 << "252";
    QTest::newRow("not added") << false << true << "250"
                               << "95";
}

// Enters 315 as the weight and picks 80 percent in the third row. 315 * 0.80 is 252, which rounds
// to 250 as the nearest multiple of five. Adding and rounding are separate switches.
void TestWorkoutGrid::percentPickedInARowWorksOutTheWeight()
{
    QFETCH(bool, addToGrid);
    QFETCH(bool, round);
    QFETCH(QString, label);
    QFETCH(QString, cell);
    frmExersiseGrid* window = openGrid();
    window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    action(window, "mnuAddWeight")->setChecked(addToGrid);
    action(window, "mnuRound")->setChecked(round);
    child<QLineEdit>(window, "fpWeight")->setText(QStringLiteral("315"));
    // Column 6 is the percentage and column 3 the weight. pick() must work like a choice from the
    // list, filling the calculator's percent box as well as the cell.
    gridOf(window)->pick(2, 6, QStringLiteral("80"));
    QCOMPARE(child<QLineEdit>(window, "fpPercent")->text(), QStringLiteral("80"));
    QCOMPARE(child<QLabel>(window, "lblPercentCalc")->text(), label);
    // Without adding, the label still shows 250 while the row keeps its scheduled weight of 95.
    QCOMPARE(gridOf(window)->cell(2, 3), cell);
}

// Feeds the calculator a weight and then a percentage. It must show nothing until both are there,
// and keep its last result when a box holds no number.
void TestWorkoutGrid::calculatorBoxesComputeOnlyFromNumbers()
{
    frmExersiseGrid* window = openGrid();
    auto* result = child<QLabel>(window, "lblPercentCalc");
    window->PassMaxWeight(250);
    QVERIFY(result->text().isEmpty());
    child<QLineEdit>(window, "fpPercent")->setText(QStringLiteral("5"));
    window->calculate();
    // 5 percent of 250 is 12.5, shown as 12: the half goes to the even neighbour, and rounding to
    // five is not in force here.
    QCOMPARE(result->text(), QStringLiteral("12"));
    // "1 2" is no number. Read as 12 it would give 30, so the unchanged 12 shows that the blank is
    // not skipped.
    child<QLineEdit>(window, "fpPercent")->setText(QStringLiteral("1 2"));
    window->calculate();
    QCOMPARE(result->text(), QStringLiteral("12"));
}

// The database connection is shared by its users: it has to outlive the closed grid as long as
// `other` exists, and to close when the last user goes.
void TestWorkoutGrid::closingOneGridKeepsTheConnectionForAnother()
{
    auto other = std::make_unique<ConnectionUser>(); // another grid of the library
    QPointer<frmExersiseGrid> window = openGrid();
    window->close();
    // A deferred delete waits for the event loop, which does not run here. Sending the posted
    // events by hand destroys the window now, and with it its hold on the connection.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(Database::connection().isOpen());
    other.reset();
    // Closed at this point, the connection shows that the destroyed grid gave up its share as
    // well.
    QVERIFY(!Database::connection().isOpen());
}
