// A stored workout of each kind changed in its grid: a scheduled occurrence or a design, closed
// unsaved, saved, failing midway, and the steps and clashes of a scheduled one's save.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"

#include "frmExersiseGrid.h"
#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"
#include "logic/WorkoutValues.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>

namespace {

// The status line once a scheduled workout is loaded for change; it comes after Ready. Tests
// compare the whole text, so the number of dots counts.
const QString kEditAndSave =
    QStringLiteral("Please edit the record and save. The new record will be saved with the changes........");

// The variants that edit a stored workout, each kind in the main program and in the design library.
void addEditingVariants()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<GridPurpose>("purpose");
    for (WorkoutKind kind : allKinds()) {
        // Each kind gives two rows, and the word paired with the purpose completes the row's name.
        // Entry is left out because these tests change a workout that is already stored.
        for (const auto& [purpose, word] :
             {std::pair{GridPurpose::ScheduleEdit, "scheduled"}, std::pair{GridPurpose::Design, "design"}}) {
            QTest::addRow("%s %s", qPrintable(kindWord(kind)), word) << kind << purpose;
        }
    }
}

// The exercise rows the table keeps of the kind's stored workout, in the order they were written.
QList<QStringList> storedRows(const WorkoutTable& table)
{
    // The column names come from the table description, so one function serves the schedule and
    // design tables of each kind, and the cells follow the order of exerciseColumns.
    QStringList columns;
    for (const char* column : table.exerciseColumns) {
        columns << QLatin1String(column);
    }
    QSqlQuery query(Database::connection());
    // Without ORDER BY the database promises no order, and two reads of the same rows could
    // differ. If the query fails there is nothing to step through and the result is an empty list,
    // so a caller has to check for that before comparing.
    query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                   .arg(columns.join(QLatin1Char(',')), QLatin1String(table.table), QLatin1String(table.order)));
    QList<QStringList> rows;
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < columns.size(); ++column) {
            // A null and an empty text both become an empty string here, so a comparison of these
            // rows does not tell them apart.
            row << query.value(column).toString();
        }
        rows << row;
    }
    return rows;
}

} // namespace

// Editing a stored workout: a scheduled occurrence in the main program, a design in the design library
void TestWorkoutGrid::storedWorkoutClosedWithoutSaveStaysAsItWas_data()
{
    addEditingVariants();
}

void TestWorkoutGrid::storedWorkoutClosedWithoutSaveStaysAsItWas()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(GridPurpose, purpose);
    fillStoredOf(kind, purpose);
    // The digest is taken before the window opens, so that a write made by opening or loading
    // would show as well as one made by closing.
    const QByteArray before = Testing::databaseDigest();
    GridDialog* window = openStoredForChange(kind, purpose);
    QCOMPARE(window->windowTitle(), QLatin1String(GridVariant::find(kind, purpose)->caption));
    QCOMPARE(gridOf(window)->rowCount(), scheduledRowsOf(kind).size());
    QVERIFY(action(window, "mnuSave")->isEnabled());
    // Loading removed nothing; changes that are not saved are dropped with the window.
    QCOMPARE(Testing::databaseDigest(), before);
    // The row and the notes are changed in the window only. Closing it must drop both changes,
    // which the second digest comparison proves.
    gridOf(window)->selectRow(0);
    gridOf(window)->deleteSelectedRows();
    child<QPlainTextEdit>(window, "txtNotes")->setPlainText(QStringLiteral("Changed"));
    window->close();
    QCOMPARE(Testing::databaseDigest(), before);
}

void TestWorkoutGrid::saveThatFailsMidwayLeavesTheStoredWorkoutAsItWas_data()
{
    addEditingVariants();
}

// Makes the save fail after it has begun to write, checks that the database and the window are as
// before, then removes the cause and saves again from the same window.
void TestWorkoutGrid::saveThatFailsMidwayLeavesTheStoredWorkoutAsItWas()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(GridPurpose, purpose);
    fillStoredOf(kind, purpose);
    GridDialog* window = openStoredForChange(kind, purpose);
    const QString status = window->statusText();
    // The second row cannot be written: the stored rows are out of the table by then.
    const GridKind& tables = *GridKind::of(kind);
    const WorkoutTable& table = purpose == GridPurpose::Design ? tables.design : tables.schedule;
    // The trigger refuses just the second row's exercise, such as Bench Press for weights, so the
    // first row is inserted before the failure. RAISE(ABORT) undoes only the refused statement;
    // the earlier deletes and inserts go away only if the save rolls back its own transaction.
    Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END")
                  .arg(QLatin1String(table.table), QLatin1String(table.exerciseColumns.front()),
                       scheduledRowsOf(kind).at(1).first()));
    // Taken with the trigger already in place, so that creating it cannot count as a difference.
    const QByteArray before = Testing::databaseDigest();
    // The failure raises a warning during the click, so its answer has to be queued beforehand.
    // Cancel gives up this attempt without closing the workout.
    Prompts::queueAnswers({PromptAnswer::Cancel});
    window->mnuSave_Click();
    QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
    QCOMPARE(Testing::databaseDigest(), before);
    QCOMPARE(window->statusText(), status); // not the text of a save under way
    QVERIFY(action(window, "mnuSave")->isEnabled());

    // The window still holds the workout: once the fault is gone it is saved, and says so.
    Sql::exec(QStringLiteral("DROP TRIGGER refuse"));
    // Nothing is entered again before this second save. It can succeed only if the failed one left
    // the rows, the names and the stored workout's identity in the window.
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QLatin1String(GridVariant::find(kind, purpose)->savedStatus));
    // The count covers the whole table, so it also shows that the old rows were replaced and not
    // added to.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table.table))),
             scheduledRowsOf(kind).size());
    QVERIFY(!action(window, "mnuSave")->isEnabled());
    QVERIFY(!gridOf(window)->isEnabled());
}

// Follows one weights occurrence through a complete edit: what the window shows after loading,
// which changes are made, what the schedule and notes tables hold after the save, and which
// controls are left enabled.
void TestWorkoutGrid::scheduledWorkoutIsStoredAgainUnderANewNumber()
{
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule WHERE Schedule_Log = 4711")), 3);
    GridDialog* window = openScheduledForEditing(WorkoutKind::Weights);
    QCOMPARE(window->windowTitle(), QStringLiteral("Weight Workout Edit"));
    QCOMPARE(child<QLabel>(window, "lblType")->text(), kScheduled.type);
    QCOMPARE(child<QLabel>(window, "lblProgram")->text(), kScheduled.program);
    QCOMPARE(child<QLabel>(window, "lblWorkoutName")->text(), kScheduled.workout);
    QCOMPARE(gridOf(window)->rows(), kScheduledRows);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Go heavy"));
    QCOMPARE(window->statusText(), kEditAndSave);
    QVERIFY(!action(window, "mnuClear")->isEnabled());
    QCOMPARE(gw().namesOf(WorkoutKind::Weights), kScheduled);

    // Moved to the next day and a later time, one row fewer, the notes blanked.
    child<QDateEdit>(window, "dtWorkOutDate")->setDate(kDate.addDays(1));
    child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 15));
    // Rows count from 0, so this removes Bench Press and leaves Squat and Row.
    gridOf(window)->selectRow(1);
    gridOf(window)->deleteSelectedRows();
    // Two spaces count as blank. The notes query further down wraps the text in quote(), which
    // gives '' for an empty text and NULL for a null, and so proves that an empty text is stored.
    child<QPlainTextEdit>(window, "txtNotes")->setPlainText(QStringLiteral("  "));
    action(window, "mnuSave")->trigger();

    QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule WHERE Schedule_Log = 4711")), 0);
    // Both remaining rows share one number, and the check before this one shows that it is no
    // longer 4711.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Schedule_Log) FROM WorkOutSchedule")), 1);
    // The part that both rows have in common. The weekday follows the new date: 5 March 2024 is a
    // Tuesday, so the moved occurrence is stored with Wednesday.
    const QString head = QStringLiteral("12|7|7|Ann|Lee|2024-03-06|19:15:00|Wednesday|Strength|Spring Base|Day A|");
    QCOMPARE(column(QStringLiteral("SELECT Schedule_ID, Schedule_TraineeID, Schedule_TrainerNum, Schedule_FName, "
                                   "Schedule_LName, Schedule_Date, Schedule_Time, Schedule_Day, Schedule_Type, "
                                   "Schedule_Program, Schedule_Name, Schedule_Exersise, Schedule_Sets, "
                                   "Schedule_Reps, Schedule_Weight, Schedule_Tempo, Schedule_Rest, Schedule_Max "
                                   "FROM WorkOutSchedule ORDER BY Schedule_Counter")),
             (QStringList{head + "Squat|3|8|185|2-0-2|90|75", head + "Row|4|10|95||60|0"}));
    // The occurrence keeps one notes row, at its new date and time, with an empty text.
    QCOMPARE(column(QStringLiteral("SELECT Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
                                   "Notes_Time, quote(Notes_Text), Notes_Workout_Type FROM Schedule_Notes")),
             QStringList{"7|Day A|Strength|Spring Base|2024-03-06|19:15:00|''|1"});
    // The saved rows stay shown, read-only; nothing is held for a second save.
    QCOMPARE(gridOf(window)->rowCount(), 2);
    QVERIFY(!gridOf(window)->isEnabled());
    QVERIFY(!child<QPlainTextEdit>(window, "txtNotes")->isEnabled());
    QVERIFY(!action(window, "mnuSave")->isEnabled());
    QVERIFY(action(window, "mnuExit")->isEnabled());
}

void TestWorkoutGrid::scheduleEditingShowsTheStatusOfEachStep_data()
{
    // The texts are kept per kind because they differ in wording and even in capitals, as in
    // "Records saved......" and "Records Saved......" for stretching. Each list gives the texts of
    // one step in the order they are shown.
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QStringList>("loading");
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<QStringList>("saving");
    const QString ready = QStringLiteral("Ready");
    QTest::newRow("weights") << WorkoutKind::Weights << QStringList{"Loading records", ready, kEditAndSave}
                             << QStringList{"Load drop downs", ready} << QStringList{"Records saved......", ready};
    QTest::newRow("cardio") << WorkoutKind::Cardio
                            << QStringList{"Loading exersises to edit", "Loading records", ready, kEditAndSave}
                            << QStringList{"Loading drop downs", ready} << QStringList{"Records saved......", ready};
    QTest::newRow("stretching") << WorkoutKind::Stretching
                                << QStringList{"Load records", "Loading Records", ready, kEditAndSave}
                                << QStringList{"Load drop downs", ready} << QStringList{"Records Saved......", ready};
}

void TestWorkoutGrid::scheduleEditingShowsTheStatusOfEachStep()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QStringList, loading);
    QFETCH(QStringList, listing);
    QFETCH(QStringList, saving);
    fillStoredOf(kind, GridPurpose::ScheduleEdit);
    actAs(DeliverableKind::MainProgram);
    // The window is opened without a workout, and the load is called only after the listener is
    // connected. A window that had already loaded would have shown its loading texts unheard.
    GridDialog* window = openGridOf(kind);
    QStringList shown;
    connect(window, &GridDialog::statusShown, this, [&shown](const QString& text) { shown << text; });
    // The order of the arguments is easy to mix up: the type comes before the program, unlike in
    // WorkoutNames, and the last name before the first name.
    window->LoadExercisesToEdit(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                QStringLiteral("Lee"), QStringLiteral("Ann"), kUser);
    QCOMPARE(shown, loading);
    // The list is emptied between steps so that each comparison sees the texts of one step alone.
    shown.clear();
    window->LoadDropDowns(2);
    QCOMPARE(shown, listing);
    shown.clear();
    action(window, "mnuSave")->trigger();
    QCOMPARE(shown, saving);
}

void TestWorkoutGrid::clashWithAnotherOccurrenceOfTheKindIsRefused_data()
{
    addKinds();
}

// An occurrence may not move to a minute that another occurrence of its kind holds. The test tries
// this first, then returns to the original time and saves.
void TestWorkoutGrid::clashWithAnotherOccurrenceOfTheKindIsRefused()
{
    QFETCH(WorkoutKind, kind);
    fillStoredOf(kind, GridPurpose::ScheduleEdit);
    const WorkoutNames other{QStringLiteral("Other"), QStringLiteral("Power"), QStringLiteral("B")};
    WorkoutToSave clash = workoutOf(kind, other, QString());
    clash.key.time = QTime(19, 0);
    // The other occurrence is stored under 999, a number the last check uses to find its rows
    // again. It has different names, so the time alone causes the clash.
    QCOMPARE(storeOf(kind).saveOccurrence(clash, [] { return 999; }), SaveOutcome::Saved);
    GridDialog* window = openScheduledForEditing(kind);

    // The other occurrence's minute, other seconds: refused in the status line alone.
    child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 0, 30));
    // The edit asks for 19:00:30 and the other occurrence is at 19:00:00, so the clash is judged
    // by the minute.
    const QByteArray before = Testing::databaseDigest();
    action(window, "mnuSave")->trigger();
    QCOMPARE(window->statusText(), kSameMinuteStatus);
    QCOMPARE(Testing::databaseDigest(), before);
    // A refused save leaves the window open for editing, so the user can pick another time and
    // save again.
    QVERIFY(action(window, "mnuSave")->isEnabled());
    QVERIFY(gridOf(window)->isEnabled());

    // Its own minute is its own, whatever other kinds hold there.
    child<QTimeEdit>(window, "dtWorkOutTime")->setTime(kTime);
    // The occurrence being edited is still stored at 18:30. The check has to leave it out, or a
    // workout could not be saved without changing its time.
    action(window, "mnuSave")->trigger();
    QCOMPARE(window->statusText(), QLatin1String(GridVariant::find(kind, GridPurpose::ScheduleEdit)->savedStatus));
    const WorkoutTable& schedule = GridKind::of(kind)->schedule;
    // The other occurrence must keep all its rows. An extra row under 999 would mean that the
    // edited workout had been given the same number.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 999")
                       .arg(QLatin1String(schedule.table), QLatin1String(schedule.id))),
             scheduledRowsOf(kind).size());
}

// In a cardio window a new time can switch the workout being edited: if an occurrence is stored at
// that time it is loaded, and otherwise the one already held is moved there by the next save.
void TestWorkoutGrid::cardioTimeChangeLoadsTheOccurrenceAtTheNewTime()
{
    fillCardioFixture();
    WorkoutToSave later = workoutOf(WorkoutKind::Cardio, kScheduled, QStringLiteral("Hills later"));
    later.key.time = QTime(19, 0);
    // The rows differ from those of 18:30, so the grid shows which of the two occurrences is
    // loaded.
    later.rows = {{"Treadmill", "30", "65", "", "", "0"}};
    QCOMPARE(storeOf(WorkoutKind::Cardio).saveOccurrence(later, [] { return 999; }), SaveOutcome::Saved);
    GridDialog* window = openScheduledForEditing(WorkoutKind::Cardio);
    QCOMPARE(gridOf(window)->rows(), kCardioRows);
    auto* time = child<QTimeEdit>(window, "dtWorkOutTime");
    QStringList shown;
    connect(window, &GridDialog::statusShown, this, [&shown](const QString& text) { shown << text; });
    // A load caused by a new time shows only these two texts, without the opening text and the
    // closing request to edit and save that LoadExercisesToEdit adds.
    const QStringList loadTexts{"Loading records", "Ready"};

    time->setTime(QTime(19, 0));
    // The heart rate and options were given blank and come back as 0, because saveOccurrence
    // stores blank scheduled cardio cells that way. The fixture's Rower was inserted with nulls
    // instead, and those show as empty cells.
    const GridRows laterRows{{"Treadmill", "30", "65", "0", "0", "0"}};
    QCOMPARE(gridOf(window)->rows(), laterRows);
    QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Hills later"));
    QCOMPARE(shown, loadTexts);
    QCOMPARE(window->statusText(), QStringLiteral("Ready"));

    // No occurrence at the new time: the one held moves there when saved.
    shown.clear();
    // Nothing is stored at 20:00. The load texts appear all the same, but the Treadmill row stays
    // in the grid.
    time->setTime(QTime(20, 0));
    QCOMPARE(gridOf(window)->rows(), laterRows);
    QCOMPARE(shown, loadTexts);
    action(window, "mnuSave")->trigger();
    // The held occurrence is the one from 19:00, so its row is now at 20:00 and none is left at
    // 19:00. The two rows of 18:30, loaded first, are untouched.
    QCOMPARE(column(QStringLiteral("SELECT CardioSchedule_Time, CardioSchedule_Exersise FROM CardioSchedule "
                                   "ORDER BY CardioSchedule_Counter")),
             (QStringList{"18:30:00|Bike", "18:30:00|Rower", "20:00:00|Treadmill"}));
}

void TestWorkoutGrid::stretchingEditingHasADeleteItemThatALoadEnablesAndASaveDisables_data()
{
    addKinds();
}

void TestWorkoutGrid::stretchingEditingHasADeleteItemThatALoadEnablesAndASaveDisables()
{
    QFETCH(WorkoutKind, kind);
    fillStoredOf(kind, GridPurpose::ScheduleEdit);
    actAs(DeliverableKind::MainProgram);
    GridDialog* window = openGridOf(kind);
    // findChild gives a null pointer when there is no such action, which is the expected result
    // for the kinds other than stretching; for them the test ends there.
    auto* item = window->findChild<QAction*>(QStringLiteral("mnuDelete"));
    if (kind != WorkoutKind::Stretching) {
        QCOMPARE(item, nullptr);
        return;
    }
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("Delete"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The window has no workout yet, so the item starts disabled; the load below enables it.
    QVERIFY(!item->isEnabled());
    window->LoadExercisesToEdit(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                QStringLiteral("Lee"), QStringLiteral("Ann"), kUser);
    QVERIFY(item->isEnabled());
    const QByteArray before = Testing::databaseDigest();
    item->trigger();
    QCOMPARE(Testing::databaseDigest(), before);
    QCOMPARE(gridOf(window)->rows(), kStretchingRows);
    action(window, "mnuSave")->trigger();
    QCOMPARE(window->statusText(), QStringLiteral("Ready"));
    QVERIFY(!item->isEnabled());
}

void TestWorkoutGrid::savingTextShowsBeforeAnythingIsWritten_data()
{
    addEditingVariants();
}

void TestWorkoutGrid::savingTextShowsBeforeAnythingIsWritten()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(GridPurpose, purpose);
    fillStoredOf(kind, purpose);
    GridDialog* window = openStoredForChange(kind, purpose);
    // The text comes from the variant, since it depends on both kind and purpose.
    const QString saving = QLatin1String(GridVariant::find(kind, purpose)->stepTexts.saving);
    QByteArray whenShown;
    // The slot runs inside the save, at the moment the text is shown, so the digest it takes is
    // the state of the database at that point. The isEmpty check keeps the first digest when the
    // text appears again.
    connect(window, &GridDialog::statusShown, this, [&](const QString& text) {
        if (text == saving && whenShown.isEmpty()) { // a design says it again once saved
            whenShown = Testing::databaseDigest();
        }
    });
    const QByteArray before = Testing::databaseDigest();
    action(window, "mnuSave")->trigger();
    // This makes the next check meaningful: if the save changed nothing, a digest taken at any
    // moment would equal the first. If the text never appeared, whenShown would be empty and the
    // next check would fail.
    QVERIFY(Testing::databaseDigest() != before); // the workout was stored anew
    QCOMPARE(whenShown, before);
}

void TestWorkoutGrid::storedWorkoutSavedAgainInPersianKeepsItsNumbers_data()
{
    addEditingVariants();
}

// A stored workout opened under a locale of digits of its own shows its numbers in them, and saved again
// unchanged stores the numbers it stores when saved so under English (where a blank cell stores its 0).
void TestWorkoutGrid::storedWorkoutSavedAgainInPersianKeepsItsNumbers()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(GridPurpose, purpose);
    fillStoredOf(kind, purpose);
    const GridKind& tables = *GridKind::of(kind);
    const WorkoutTable& table = purpose == GridPurpose::Design ? tables.design : tables.schedule;
    // A QLocale made without arguments takes the current default, so it has to be created before
    // the default is changed.
    const QLocale english;
    GridDialog* window = openStoredForChange(kind, purpose);
    // This first save makes the baseline. It turns blank cells into what a save stores for them,
    // such as 0, so the later comparison is between two saved states and not with the fixture's
    // nulls.
    window->mnuSave_Click();
    window->close();
    const QList<QStringList> before = storedRows(table);
    // Two empty lists would compare as equal, so the baseline must have rows.
    QVERIFY(!before.isEmpty());
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    // A failed check returns from the test function at once. The guard restores the locale on that
    // path too, so later tests do not run with Persian digits.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(english); });
    window = openStoredForChange(kind, purpose);
    // The pattern matches the digits 0 to 9 only, not the Persian ones, so a match means that a
    // number was not written in the locale's digits.
    static const QRegularExpression latin(QStringLiteral("[0-9]"));
    for (const QStringList& row : gridOf(window)->rows()) {
        for (int column = 0; column < row.size(); ++column) {
            // Only columns whose number() is true are checked, and an empty cell among them
            // passes.
            if (tables.columns.at(static_cast<std::size_t>(column)).number()) {
                QVERIFY2(!row.at(column).contains(latin), qPrintable(row.at(column)));
            }
        }
    }
    window->mnuSave_Click();
    QCOMPARE(window->statusText(), QLatin1String(GridVariant::find(kind, purpose)->savedStatus));
    // The digits shown must be read back as the same numbers: Bike's heart rate appears in Persian
    // digits and still has to be stored as 147.
    QCOMPARE(storedRows(table), before);
}
