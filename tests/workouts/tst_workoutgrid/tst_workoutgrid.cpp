// The workout grids: the exercise-entry class, the weights, cardio and stretching grid windows,
// loading a workout into them and logging it, and the calculators.
#include "TestWorkoutGrid.h"

#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "WorkoutGrid.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "input/OneLinePaste.h"
#include "input/TypedDateTime.h"
#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"
#include "logic/WorkoutValues.h"
#include "numbers/NumberArrivals.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

namespace {

// The user's value lists, one null among them, and a workout scheduled with its notes.
void fillFixture()
{
    // The lists belong to trainer 7 apart from the sets value 5, which is trainer 8's, so a list
    // read without its trainer condition would show one entry too many. The three workout rows
    // share log 4711 and ID 12 and differ in their gaps: tempo is filled, NULL and an empty
    // string, and the maximum is 75, NULL and 0.
    for (const char* statement : {
             "INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (3, 7), (4, 7), (5, 8)",
             "INSERT INTO DefaultReps (Reps, Reps_TrainerNum) VALUES (8, 7), (NULL, 7), (10, 7)",
             "INSERT INTO DefaultWeight (Weight, Weight_TrainerNum) VALUES (135, 7), (185, 7)",
             "INSERT INTO DefaultTempo (Tempo, Tempo_TrainerNum) VALUES ('2-0-2', 7)",
             "INSERT INTO DefaultRest (Rest, Rest_TrainerNum) VALUES (60, 7), (90, 7)",
             "INSERT INTO DefaultMax (Max, Max_TrainerNum) VALUES (75, 7), (80, 7)",
             "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_ID, Schedule_Type, Schedule_Program, Schedule_Name, "
             "Schedule_TraineeID, Schedule_TrainerNum, Schedule_FName, Schedule_LName, Schedule_Date, Schedule_Time, "
             "Schedule_Exersise, Schedule_Sets, Schedule_Reps, Schedule_Weight, Schedule_Tempo, Schedule_Rest, "
             "Schedule_Max) VALUES "
             "(4711, 12, 'Strength', 'Spring Base', 'Day A', 7, 7, 'Ann', 'Lee', '2024-03-05', '18:30:00', 'Squat', 3, "
             "8, 185, '2-0-2', 90, 75), "
             "(4711, 12, 'Strength', 'Spring Base', 'Day A', 7, 7, 'Ann', 'Lee', '2024-03-05', '18:30:00', 'Bench "
             "Press', 3, 10, 135, NULL, 60, NULL), "
             "(4711, 12, 'Strength', 'Spring Base', 'Day A', 7, 7, 'Ann', 'Lee', '2024-03-05', '18:30:00', 'Row', 4, "
             "10, 95, '', 60, 0)",
             "INSERT INTO Schedule_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
             "Notes_Time, Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', "
             "'2024-03-05', '18:30:00', 'Go heavy', 1)",
         }) {
        Sql::exec(QLatin1String(statement));
    }
}

} // namespace

WorkoutStore TestWorkoutGrid::store() const
{
    return WorkoutStore(Database::connection(), *GridKind::of(WorkoutKind::Weights));
}

frmExersiseGrid* TestWorkoutGrid::openGrid()
{
    return open<frmExersiseGrid>();
}

WorkoutGrid* TestWorkoutGrid::gridOf(frmExersiseGrid* window)
{
    // The grid is looked up by its object name, which differs in each window, so renaming the grid
    // in a window means changing it here too.
    return child<WorkoutGrid>(window, "SSDBWeightsGrid");
}

WorkoutStore TestWorkoutGrid::storeOf(WorkoutKind kind) const
{
    return WorkoutStore(Database::connection(), *GridKind::of(kind));
}

frmCardioGrid* TestWorkoutGrid::openCardioGrid()
{
    return open<frmCardioGrid>();
}

// Only loads; the scheduled rows have to be stored beforehand, which is why openScheduledForTyping
// calls fillFixtureOf before it gets here.
frmCardioGrid* TestWorkoutGrid::openScheduledCardioWorkout()
{
    frmCardioGrid* window = openCardioGrid();
    window->LoadSelectedCardioWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
    return window;
}

WorkoutGrid* TestWorkoutGrid::gridOf(frmCardioGrid* window)
{
    return child<WorkoutGrid>(window, "SSDBCardioGrid");
}

frmStretchingGrid* TestWorkoutGrid::openScheduledStretchingWorkout(const WorkoutNames& names)
{
    frmStretchingGrid* window = open<frmStretchingGrid>();
    window->LoadSelectedStretchingWorkout(names.type, names.program, names.workout, kDate, kTime, true);
    return window;
}

WorkoutGrid* TestWorkoutGrid::gridOf(frmStretchingGrid* window)
{
    return child<WorkoutGrid>(window, "SSDBStretchingGrid");
}

GridDialog* TestWorkoutGrid::openGridOf(WorkoutKind kind)
{
    // Weights leaves the switch and shares the final return, so every path returns a window.
    // Without a default label, compilers can warn when a new kind is not handled.
    switch (kind) {
    case WorkoutKind::Cardio:
        return openCardioGrid();
    case WorkoutKind::Stretching:
        return open<frmStretchingGrid>();
    case WorkoutKind::Weights:
        break;
    }
    return openGrid();
}

void TestWorkoutGrid::storeDesignOf(WorkoutKind kind, const QString& note)
{
    WorkoutToSave design = workoutOf(kind, kScheduled, note);
    design.designId = kDesignId;
    // A failed QCOMPARE marks the test as failed but returns from this helper alone, so the caller
    // carries on without the design.
    QCOMPARE(storeOf(kind).saveDesign(design), SaveOutcome::Saved);
}

// The database is closed before the kind changes and opened after it, so the new connection is
// made under the new kind. The path is the sandbox's own, so rows stored earlier are still there.
void TestWorkoutGrid::actAs(DeliverableKind deliverable)
{
    Database::close();
    Deliverable::setKind(deliverable);
    Database::open(m_sandbox->databasePath());
}

GridDialog* TestWorkoutGrid::openScheduledForEditing(WorkoutKind kind)
{
    actAs(DeliverableKind::MainProgram);
    GridDialog* window = openGridOf(kind);
    // The last name is passed before the first name, the reverse of the order in which init sets
    // them.
    window->LoadExercisesToEdit(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                QStringLiteral("Lee"), QStringLiteral("Ann"), kUser);
    return window;
}

GridDialog* TestWorkoutGrid::openDesign(WorkoutKind kind, const WorkoutNames& names, qint32 id)
{
    // The names and number go into the shared values before the window is made. No load call
    // follows, so these values are what tells the window which design to show.
    gw().setNamesOf(kind, names);
    gw().designIdOf(kind) = id;
    actAs(DeliverableKind::ProgramDesign);
    return openGridOf(kind);
}

// A scheduled workout opens ready for editing, while a design has to be switched to editing
// through its menu handler. Any purpose other than ScheduleEdit takes the design path, so
// openForTyping deals with Entry before calling this.
GridDialog* TestWorkoutGrid::openStoredForChange(WorkoutKind kind, GridPurpose purpose)
{
    if (purpose == GridPurpose::ScheduleEdit) {
        return openScheduledForEditing(kind);
    }
    GridDialog* window = openDesign(kind);
    window->mnuEdit_Click();
    return window;
}

void TestWorkoutGrid::fillStoredOf(WorkoutKind kind, GridPurpose purpose)
{
    fillFixtureOf(kind);
    // This runs for every kind and after the fixture is filled, so no stretching row of log 5151
    // is left when a window loads.
    Sql::exec(QStringLiteral("DELETE FROM StretchingSchedule WHERE StretchingSchedule_Log = 5151"));
    if (purpose == GridPurpose::Design) {
        storeDesignOf(kind, QStringLiteral("Design note"));
    }
}

GridDialog* TestWorkoutGrid::openScheduledOf(WorkoutKind kind)
{
    // The cast gives both branches a common type, as pointers to two different window classes
    // would not convert to each other. Any kind but cardio ends in the stretching window;
    // openScheduledForTyping loads weights itself.
    return kind == WorkoutKind::Cardio ? static_cast<GridDialog*>(openScheduledCardioWorkout())
                                       : openScheduledStretchingWorkout();
}

WorkoutGrid* TestWorkoutGrid::gridOf(GridDialog* window)
{
    // Searching by type instead of name lets one helper serve all the windows; it relies on the
    // window holding a single WorkoutGrid.
    return window->findChild<WorkoutGrid*>();
}

GridDialog* TestWorkoutGrid::openScheduledForTyping(WorkoutKind kind)
{
    fillFixtureOf(kind);
    GridDialog* window = nullptr;
    if (kind == WorkoutKind::Weights) {
        frmExersiseGrid* weights = openGrid();
        weights->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        window = weights;
    } else {
        window = openScheduledOf(kind);
    }
    if (!Testing::waitUntilActive(window)) {
        // QVERIFY cannot be used in a function that returns a value, because it expands to a bare
        // return. Stopping the program also keeps later keystrokes from going to a window without
        // focus.
        qFatal("the grid window did not become active");
    }
    return window;
}

void TestWorkoutGrid::clickCell(WorkoutGrid* grid, int row, int column)
{
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // grid. The cell has to be scrolled into view.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, column)).center());
}

void TestWorkoutGrid::pickInList(QComboBox* box, int entry)
{
    box->showPopup();
    // Moving the highlight and pressing Return makes the choice as a user would, so the box also
    // emits activated, which setting its current index directly would not do. Entries count from
    // 0.
    box->view()->setCurrentIndex(box->model()->index(entry, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
}

GridDialog* TestWorkoutGrid::openForTyping(WorkoutKind kind, GridPurpose purpose)
{
    if (purpose == GridPurpose::Entry) {
        return openScheduledForTyping(kind);
    }
    // The rows must be stored before the window opens, since opening is what loads them.
    fillStoredOf(kind, purpose);
    GridDialog* window = openStoredForChange(kind, purpose);
    if (!Testing::waitUntilActive(window)) {
        qFatal("the grid window did not become active");
    }
    return window;
}

// Reads one cell back from the table that the purpose writes to: the log, the schedule or the
// designs. Identifiers cannot be bound as SQL parameters, so they are put into the text, while the
// workout name is bound.
QVariant TestWorkoutGrid::storedCell(WorkoutKind kind, GridPurpose purpose, int row, int column)
{
    const GridKind& tables = *GridKind::of(kind);
    const WorkoutTable& table = purpose == GridPurpose::Entry          ? tables.log
                                : purpose == GridPurpose::ScheduleEdit ? tables.schedule
                                                                       : tables.design;
    Sql::Query query =
        Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                      .arg(QLatin1String(table.exerciseColumns.at(static_cast<std::size_t>(column))),
                           QLatin1String(table.table), QLatin1String(table.name), QLatin1String(table.order)),
                  {kScheduled.workout});
    // A query starts before its first record, so row 2 needs three calls of next. A missing row
    // gives a text such as "(no row 2)", which a failed comparison shows and which cannot be
    // mistaken for a stored NULL.
    for (int at = 0; at <= row; ++at) {
        if (!query.next()) {
            return QStringLiteral("(no row %1)").arg(row);
        }
    }
    return query.value(0);
}

// Brings the user into a cell by the named route, starting from a neighbour where the route needs
// one. Tab into column 0 and the arrow therefore need a row above, and Shift+Tab needs a column to
// the right.
void TestWorkoutGrid::enterCell(WorkoutGrid* grid, int row, int column, const QString& way)
{
    const auto click = [grid](int atRow, int atColumn) {
        Testing::WindowSystem::click(grid->viewport(),
                                     grid->visualRect(grid->model()->index(atRow, atColumn)).center());
    };
    if (way == QLatin1String("click")) {
        click(row, column);
    } else if (way == QLatin1String("second click")) {
        click(row, column);
        click(row, column);
    } else if (way == QLatin1String("click on the current cell")) {
        click(row, column);
        click(row, column);
        // The editor opens some time after the second click, so the third must wait until focus
        // has left the grid; sent sooner, it would reach the cell and not the editor.
        QTRY_VERIFY(QApplication::focusWidget() != grid); // its editor is open, the text selected
        click(row, column);                               // and takes the click
    } else if (way == QLatin1String("Tab")) {
        // Tab into row 2, column 0 of an eight-column grid starts at row 1, column 7. F2 opens the
        // editor first, so Tab is pressed from inside it.
        column == 0 ? click(row - 1, grid->columnCount() - 1) : click(row, column - 1);
        Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Tab")});
    } else if (way == QLatin1String("Shift+Tab")) {
        click(row, column + 1);
        Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Shift+Tab")});
    } else if (way == QLatin1String("arrow")) {
        click(row - 1, column);
        Testing::WindowSystem::type({QStringLiteral("Down")});
    } else if (way == QLatin1String("Enter")) {
        click(row, column);
        Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Enter")});
    } else {
        QFAIL(qPrintable(QStringLiteral("no way into a cell called %1").arg(way)));
    }
}

void TestWorkoutGrid::initTestCase()
{
    Testing::refuseUnexpectedPrompts();
    OneLinePaste::install();
    NumberArrivals::install();
}

void TestWorkoutGrid::init()
{
    Deliverable::setKind(DeliverableKind::ExerciseEntry);
    m_sandbox = std::make_unique<Testing::Sandbox>();
    Testing::addLogin(kUser);
    g().glngTrainerId = kUser;
    g().gstrFirstName = QStringLiteral("Ann");
    g().gstrLastName = QStringLiteral("Lee");
    g().gdtmCurrentDate = kDate;
    // The shared values outlive a test, so they are replaced whole before the person is set;
    // otherwise names or a design number from openDesign would carry over.
    gw() = WorkoutValues();
    gw().gintPersonId = kUser;
    fillFixture();
}

void TestWorkoutGrid::cleanup()
{
    Testing::closeLeftoverWindows();
    // deleteLater takes effect only when an event loop handles it, so the pending deletions are
    // delivered here, while the sandbox still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An answer still queued means that the test expected a prompt which never asked for it.
    QVERIFY2(Prompts::queuedAnswers() == 0, "a prompt that was expected did not come");
    m_sandbox.reset();
    Deliverable::setKind(DeliverableKind::MainProgram);
}

QTEST_MAIN(TestWorkoutGrid)
