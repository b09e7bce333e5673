// A chosen workout handed on by a double click: to the grid or the export window that asked for it.
#include "TestWorkoutFinder.h"

#include "TestSupport.h"

#include "GridOfKind.h"
#include "WorkoutGrid.h"
#include "frmExersiseGrid.h"
#include "frmFindWorkout.h"
#include "logic/WorkoutFinder.h"

#include "core/Deliverable.h"
#include "core/Prompts.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// The double click
void TestWorkoutFinder::doubleClickHandsTheChosenWorkoutOn_data()
{
    // The calls column holds what the recorders from recordHandOvers() write down: the target's
    // name, then its arguments joined by bars, the time cut to HH:mm. "edit" at the end stands for
    // editMode being true.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("status");
    const QString exportHint = QStringLiteral("Please select a workout to export from the current workouts list. ");
    const QString deleteHint = QStringLiteral("Select a workout and click the delete button on the toolbar. ");
    // Day A and Day B are logged at the same date and time, so only the name in the expected call
    // shows that the chosen one of the two was handed on.
    QTest::newRow("completed weights") << "Completed Weights"
                                       << "" << 1
                                       << QStringList{"weights grid: Strength|Spring Base|Day B|2024-03-02|07:00|edit"}
                                       << true << "";
    QTest::newRow("today's weights, the evening one")
        << "Weights"
        << "" << 1 << QStringList{"weights grid: Strength|Spring Base|Evening Lift|2024-03-05|18:00|edit"} << true
        << "";
    // The two trailing blanks must come through: a trimmed name would no longer equal the one in
    // the database.
    QTest::newRow("all stretching, the name as stored")
        << "All Stretching"
        << "" << 0 << QStringList{"stretching grid: Flexibility|Spring Base|Stretch A  |2024-03-05|08:00|edit"} << true
        << "";
    QTest::newRow("completed stretching, the name as stored")
        << "Completed Stretching"
        << "" << 0 << QStringList{"stretching grid: Flexibility|Spring Base| Stretch B |2024-03-01|19:30|edit"} << true
        << "";
    QTest::newRow("all cardio") << "All Cardio"
                                << "" << 0
                                << QStringList{"cardio grid: Endurance|Spring Base|Long Ride|2024-03-09|06:30|edit"}
                                << true << "";
    // In delete mode a double click hands nothing on. The finder stays open and points to the
    // toolbar button instead, with or without a chosen line.
    QTest::newRow("delete mode") << "Completed Cardio"
                                 << "Delete" << 0 << QStringList() << false << deleteHint;
    QTest::newRow("delete mode, no line") << "Completed Cardio"
                                          << "Delete" << -1 << QStringList() << false << deleteHint;
    // The export window gets the kind as a word and no edit flag, so this call has a different
    // shape from those to the grids.
    QTest::newRow("export cardio") << "Export Cardio"
                                   << "" << 0
                                   << QStringList{"export: Endurance|Spring Base|Intervals|Cardio|2024-03-01|10:00"}
                                   << true << "";
    QTest::newRow("export weights, no line") << "Export Weights"
                                             << "" << -1 << QStringList() << false << exportHint;
    // Nothing to open: the finder goes all the same.
    QTest::newRow("today's cardio, no line") << "Cardio"
                                             << "" << -1 << QStringList() << true << "";
    // Modes are told apart by case: "cardio" is not "Cardio". With nothing chosen it ends like the
    // row above, closed and without a call.
    QTest::newRow("a word of no mode") << "cardio"
                                       << "" << -1 << QStringList() << true << "";
}

// Runs one double click against recording targets and checks three things: what was handed on,
// whether the finder closed, and what its status line says. Qt Test calls init() before each data
// row, so m_calls starts empty each time.
void TestWorkoutFinder::doubleClickHandsTheChosenWorkoutOn()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(QStringList, calls);
    QFETCH(bool, closed);
    QFETCH(QString, status);
    // The recorders have to be in place before the double click, or the finder would not reach
    // them and m_calls would stay empty.
    recordHandOvers();
    QPointer<frmFindWorkout> window = openFinder(mode, message);
    // Lines and status are taken before the click, to show afterwards that an open finder kept its
    // list and a closing one left its status alone.
    const QStringList lines = linesOf(window);
    const QString before = window->statusText();
    choose(window, line);
    window->lstWorkouts_DblClick();
    QCOMPARE(m_calls, calls);
    QCOMPARE(!window->isVisible(), closed);
    if (!closed) {
        QCOMPARE(window->statusText(), status);
        QCOMPARE(linesOf(window), lines);
    } else {
        // A closed finder is no longer the open instance, but the object can still be read here.
        // The status column is not used for these rows.
        QVERIFY(frmFindWorkout::openInstance() == nullptr);
        QCOMPARE(window->statusText(), before);
    }
}

// A failure during the hand-over must be reported by the finder itself: one warning naming the
// method, no call to the export window, and the finder still open.
void TestWorkoutFinder::exportOfAWorkoutWithoutATimeFailsInTheFinder()
{
    recordHandOvers();
    frmFindWorkout* window = openFinder(QStringLiteral("Export Weights"));
    choose(window, 3);
    // The answer is queued before the click because initTestCase() has unexpected prompts refused;
    // cleanup() in turn fails if a queued answer was not used.
    Prompts::queueAnswers({PromptAnswer::Cancel});
    window->lstWorkouts_DblClick();
    QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
    QVERIFY(Prompts::log().last().text.contains(QStringLiteral("lstWorkouts_DblClick")));
    QVERIFY(m_calls.isEmpty());
    QVERIFY(window->isVisible());
}

void TestWorkoutFinder::doubleClickOpensTheWorkoutInItsGrid_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    // The rows column counts exercises, not workouts: Stretch A has Hamstring Stretch and Calf
    // Stretch, so 2, and Intervals was logged with five machines, so 5.
    QTest::newRow("a logged weights workout") << WorkoutKind::Weights << "mnuCompletedWorkouts" << 1 << "Day B" << 2;
    QTest::newRow("a scheduled routine named with blanks")
        << WorkoutKind::Stretching << "mnuTodaysWorkout" << 0 << "Stretch A  " << 2;
    QTest::newRow("a logged cardio workout") << WorkoutKind::Cardio << "mnuCompletedWorkouts" << 0 << "Intervals" << 5;
}

// Goes the whole way with a real grid: its menu opens the finder, and the double click loads the
// workout back into that grid. recordHandOvers() is left out on purpose, since a recorder would
// take the grid's place.
void TestWorkoutFinder::doubleClickOpensTheWorkoutInItsGrid()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QString, menuItem);
    QFETCH(int, line);
    QFETCH(QString, name);
    QFETCH(int, rows);
    GridDialog* grid = showGridOfKind(kind);
    grid->findChild<QAction*>(menuItem)->trigger();
    QPointer<frmFindWorkout> window = frmFindWorkout::openInstance();
    QVERIFY(window);
    choose(window, line);
    window->lstWorkouts_DblClick();
    QVERIFY(!window->isVisible());
    // The name is compared with its blanks, so "Stretch A  " must reach the text box untrimmed.
    // The box is locked once a workout is loaded.
    QCOMPARE(child<QLineEdit>(grid, "txtName")->text(), name);
    QVERIFY(!child<QLineEdit>(grid, "txtName")->isEnabled());
    QCOMPARE(grid->findChild<WorkoutGrid*>()->rows().size(), rows);
    // A loaded workout closes the finder's menus until it is saved.
    QVERIFY(!grid->findChild<QAction*>(menuItem)->isEnabled());
}
