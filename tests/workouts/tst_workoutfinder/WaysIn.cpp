// The ways to the finder and its help: the grids' Workouts menus, the export item, and the right
// button.
#include "TestWorkoutFinder.h"

#include "TestSupport.h"

#include "GridOfKind.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmFindWorkout.h"
#include "logic/WorkoutFinder.h"

#include "core/Deliverable.h"
#include "core/SignIn.h"
#include "dialogs/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QTest>
#include <QTreeView>

// The grids' Workouts menus
void TestWorkoutFinder::gridMenusOpenTheFinder_data()
{
    // The lines column counts workouts, not stored rows: Intervals has five exercises, and user 8
    // holds a copy of it, yet Edit Completed is expected to show one line.
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lines");
    // The fixture schedules three weights workouts on 2024-03-05, one of them without a time, and
    // two lines are expected here.
    QTest::newRow("weights, Find Todays") << WorkoutKind::Weights << "mnuToday"
                                          << "Weights"
                                          << "" << 2;
    QTest::newRow("weights, Find Scheduled") << WorkoutKind::Weights << "mnuAllWorkouts"
                                             << "All Weights"
                                             << "" << 4;
    // The same list as for editing, but the message "Delete" puts the finder into delete mode.
    QTest::newRow("weights, Delete Completed") << WorkoutKind::Weights << "mnuDeleteCompleted"
                                               << "Completed Weights"
                                               << "Delete" << 4;
    QTest::newRow("cardio, Edit Completed") << WorkoutKind::Cardio << "mnuCompletedWorkouts"
                                            << "Completed Cardio"
                                            << "" << 1;
    QTest::newRow("stretching, Find Todays") << WorkoutKind::Stretching << "mnuTodaysWorkout"
                                             << "Stretching"
                                             << "" << 1;
}

// Triggers a menu item of a real grid and checks that the finder opens with the mode and message
// that belong to it, and with the right number of lines.
void TestWorkoutFinder::gridMenusOpenTheFinder()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QString, item);
    QFETCH(QString, mode);
    QFETCH(QString, message);
    QFETCH(int, lines);
    GridDialog* grid = showGridOfKind(kind);
    // Today is the day the library was given, whatever the date picker shows.
    child<QDateEdit>(grid, "dtWorkOutDate")->setDate(kToday.addDays(1));
    QAction* action = grid->findChild<QAction*>(item);
    QVERIFY(action->isEnabled());
    action->trigger();
    frmFindWorkout* window = frmFindWorkout::openInstance();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->workoutType(), mode);
    QCOMPARE(window->message(), message);
    QCOMPARE(linesOf(window).size(), lines);
    // No export opener is registered in this test, so the export item must stay disabled even
    // while the finder is open.
    QVERIFY(!grid->findChild<QAction*>("mnuExportCompleted")->isEnabled());
}

// The export item depends on there being somewhere to export to. The weights grid is shown before
// recordHandOvers() registers an export opener and has the item disabled; the cardio grid is shown
// after it and has the item enabled.
void TestWorkoutFinder::exportItemWaitsForAnExportWindow()
{
    QVERIFY(!frmExersiseGrid::showWindow()->findChild<QAction*>("mnuExportCompleted")->isEnabled());
    recordHandOvers();
    QVERIFY(frmCardioGrid::showWindow()->findChild<QAction*>("mnuExportCompleted")->isEnabled());
}

// Help
void TestWorkoutFinder::rightButtonOffersHelp_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("the frame") << "Frame1";
    QTest::newRow("the toolbar") << "picNavBar";
    QTest::newRow("the status line") << "pnlStatus";
}

// A right click on any of the three surfaces must pop up the help menu, compared here by its
// object name.
void TestWorkoutFinder::rightButtonOffersHelp()
{
    QFETCH(QString, control);
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
    // Beside the toolbar's buttons, at the right end.
    QWidget* surface = window->findChild<QWidget*>(control);
    // Three pixels in from the right edge, at half the height: a point that has to hit the bare
    // surface and not a child widget, which would take the click itself.
    QCOMPARE(Testing::menuPoppedUpBy(surface, Qt::RightButton, QPoint(surface->width() - 3, surface->height() / 2)),
             QStringLiteral("mnuHelp"));
}

// The list needs its own test because a right press on an item view normally selects the line
// under it. Here the menu must appear and the selection must stay empty.
void TestWorkoutFinder::listsRightButtonOffersHelpAndChoosesNothing()
{
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
    auto* list = child<QTreeView>(window, "lstWorkouts");
    // Pressed on the viewport, which is the widget that receives an item view's mouse events, and
    // in the middle of the first line, so that there is a line that could be chosen.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QWidget* popUp = QApplication::activePopupWidget();
    QVERIFY(popUp != nullptr);
    // Closed at once, since an open popup would go on taking the input meant for other windows.
    popUp->close();
    QVERIFY(!list->selectionModel()->hasSelection());
}

// Both help items of the finder must lead to the same page, index.html.
void TestWorkoutFinder::contextHelpOpensTheContents()
{
    // Points the help at the folder two levels above the test fixtures. It is set before the items
    // are triggered, so that the page can be found there.
    g().gstrContextHelpLoc = QDir(QStringLiteral(KORVANE_TEST_FIXTURES)).filePath(QStringLiteral("../../help"));
    frmFindWorkout* window = openFinder(QStringLiteral("Weights"));
    for (const char* item : {"mnuContextHelp", "mnuHelpContents"}) {
        window->findChild<QAction*>(item)->trigger();
        QVERIFY(modInterfaceGlobals::helpWindow() != nullptr);
        QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fileName(), QStringLiteral("index.html"));
    }
}
