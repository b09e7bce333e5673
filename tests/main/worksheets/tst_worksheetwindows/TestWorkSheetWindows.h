#pragma once

// The worksheet windows test program: its fixture and its test functions, in the order they run.

#include "SheetWindowsFixture.h"
#include "TestSupport.h"

using namespace Korvane;
using WorkSheetOptions::SheetSwitches;
using namespace Korvane::Testing::SheetWindowTests;

class TestWorkSheetWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void calendarMarksTheUsersScheduledDays();
    void choiceSetsItsKindsPickers_data();
    void choiceSetsItsKindsPickers();
    void lookupButtonAnswers_data();
    void lookupButtonAnswers();
    void dateRangeSwitchesTheCompletedWorkoutsOff();
    void pickedWorkoutsFillTheirControls();
    void viewWorksheetPrintsWithItsSwitches_data();
    void viewWorksheetPrintsWithItsSwitches();
    void completedWorkoutBesideTheSchedule_data();
    void completedWorkoutBesideTheSchedule();
    void viewWorksheetOnAnEmptyDayPrintsNothing();
    void printWindowKinds_data();
    void printWindowKinds();
    void printWindowTurnsToTheOtherKind();
    void rightButtonOffersHelp_data();
    void rightButtonOffersHelp();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void quickAccessPrintsTheDay();
    void quickAccessShowsTheSheetInTheViewer();
    void failedFillIsLoggedUnderItsProcedure_data();
    void failedFillIsLoggedUnderItsProcedure();
};
