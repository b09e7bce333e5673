/*
 * Drives the workout finder through listing, handing on, deleting and help, each test function or
 * data row against a database of its own. init() makes the sandbox, sets the user and the day and
 * fills the tables; cleanup() closes windows, takes the openers away and then drops the sandbox.
 * Tests that watch hand-overs call recordHandOvers() first and read m_calls afterwards.
 */
#pragma once

// The finder test program: its fixture and its test functions, in the order they run.

#include "FinderFixture.h"
#include "TestSupport.h"

#include <QFont>

using namespace Korvane;
using namespace Korvane::Testing::FinderTests;

// Lets a WorkoutKind travel through QTest::addColumn and QFETCH, which keep values by metatype.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

class TestWorkoutFinder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // The recorders hold a reference to this list, so it must outlive the openers that cleanup()
    // removes.
    QStringList m_calls;
    void recordHandOvers();
    // Saved once in initTestCase() and put back after each test, as the font is shared by the
    // whole application.
    QFont m_desktopFont;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachModeListsItsWorkoutsOncePerWorkout_data();
    void eachModeListsItsWorkoutsOncePerWorkout();
    void linesCarryTheWorkoutAsStored();
    void columnsAreMeasuredOverEveryShapeOfTheirFields_data();
    void columnsAreMeasuredOverEveryShapeOfTheirFields();
    void everyFieldShowsWholeInTheListsFont_data();
    void everyFieldShowsWholeInTheListsFont();
    void eitherDateOrderListsTheSameWorkouts_data();
    void eitherDateOrderListsTheSameWorkouts();
    void eachCallListsOnlyItsOwnMode();
    void listingThatFailsListsNothingOfItsMode();
    void editAndDeleteListTheSameLines();
    void doubleClickHandsTheChosenWorkoutOn_data();
    void doubleClickHandsTheChosenWorkoutOn();
    void exportOfAWorkoutWithoutATimeFailsInTheFinder();
    void doubleClickOpensTheWorkoutInItsGrid_data();
    void doubleClickOpensTheWorkoutInItsGrid();
    void deleteRemovesOnlyTheChosenWorkout_data();
    void deleteRemovesOnlyTheChosenWorkout();
    void deleteTakesOnlyTheChosenOfTwoWorkoutsAtOneTime();
    void deleteThatFindsNothingToDeleteSaysSo_data();
    void deleteThatFindsNothingToDeleteSaysSo();
    void workoutDeletedMeanwhileOnlyRebuildsTheList();
    void failedDeleteLeavesTheDatabaseAsItWas_data();
    void failedDeleteLeavesTheDatabaseAsItWas();
    void gridMenusOpenTheFinder_data();
    void gridMenusOpenTheFinder();
    void exportItemWaitsForAnExportWindow();
    void rightButtonOffersHelp_data();
    void rightButtonOffersHelp();
    void listsRightButtonOffersHelpAndChoosesNothing();
    void contextHelpOpensTheContents();
};
