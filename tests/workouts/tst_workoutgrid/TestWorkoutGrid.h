#pragma once

// The grid test program: its fixture and its test functions, in the order they run.

#include "GridFixture.h"
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "WorkoutGrid.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"
#include "core/Deliverable.h"

#include <QComboBox>

using namespace Korvane;
using namespace Korvane::Testing::GridTests;

Q_DECLARE_METATYPE(Korvane::WorkoutKind)
Q_DECLARE_METATYPE(Korvane::GridPurpose)

class TestWorkoutGrid : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    WorkoutStore store() const;

    // The library's grid window of the class, opened as its entry class opens it.
    template <class Window> Window* open()
    {
        Window* window = Window::showWindow();
        if (window == nullptr || !window->isVisible()) {
            qFatal("the %s did not open", Window::staticMetaObject.className());
        }
        return window;
    }

    frmExersiseGrid* openGrid();
    WorkoutGrid* gridOf(frmExersiseGrid* window);
    WorkoutStore storeOf(WorkoutKind kind) const;
    frmCardioGrid* openCardioGrid();
    frmCardioGrid* openScheduledCardioWorkout();
    WorkoutGrid* gridOf(frmCardioGrid* window);
    frmStretchingGrid* openScheduledStretchingWorkout(const WorkoutNames& names = kScheduled);
    WorkoutGrid* gridOf(frmStretchingGrid* window);

    // The grid of a kind that logs beside the weights grid, empty or with the scheduled workout loaded.
    GridDialog* openGridOf(WorkoutKind kind);

    // The kind's scheduled rows stored as the user's design of the scheduled names, with a note.
    void storeDesignOf(WorkoutKind kind, const QString& note);

    // The test goes on as the deliverable, over its own connection to the sandbox's database.
    void actAs(DeliverableKind deliverable);

    // The main program's grid of the kind holding the scheduled occurrence of the fixture.
    GridDialog* openScheduledForEditing(WorkoutKind kind);

    // The design library's grid of the kind, opened on the design the library's values name.
    GridDialog* openDesign(WorkoutKind kind, const WorkoutNames& names = kScheduled, qint32 id = kDesignId);

    // The kind's stored workout of the purpose, loaded into its grid and open for change: the
    // scheduled occurrence (the only one of the kind at its minute), or the stored design after Edit.
    GridDialog* openStoredForChange(WorkoutKind kind, GridPurpose purpose);

    // The fixture of a kind for the purpose: its scheduled occurrence alone at its minute, and for a
    // design the same rows stored as the user's design with a note.
    void fillStoredOf(WorkoutKind kind, GridPurpose purpose);

    GridDialog* openScheduledOf(WorkoutKind kind);
    WorkoutGrid* gridOf(GridDialog* window);

    // The entry grid of the kind with the fixture's scheduled workout loaded, shown for typing.
    GridDialog* openScheduledForTyping(WorkoutKind kind);

    static void clickCell(WorkoutGrid* grid, int row, int column);

    // Picks an entry of a drop-down as a person does: in its list, dropped down.
    static void pickInList(QComboBox* box, int entry);

    // The grid of the kind and purpose holding the fixture's workout, shown for typing.
    GridDialog* openForTyping(WorkoutKind kind, GridPurpose purpose);

    // A cell of the workout the purpose stores under the fixture's names, by its row and column.
    static QVariant storedCell(WorkoutKind kind, GridPurpose purpose, int row, int column);

    // Reaches a cell as a person does, by the way named, each click going to what lies under the pointer.
    static void enterCell(WorkoutGrid* grid, int row, int column, const QString& way);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void componentOpensItsGrid_data();
    void componentOpensItsGrid();
    void entryClassTakesAnyUserNumberAndOpensOnlyOnTrue();
    void startsReadyForANewWorkout();
    void freeFormNamesKeepWholeCharacters();
    void typedNameLimitReturnsOnceTheStoredNameIsGone();
    void keysTypedAtOnceAfterASecondClickLandInTheClickedCell_data();
    void keysTypedAtOnceAfterASecondClickLandInTheClickedCell();
    void typedOverEveryWayIntoACellIsStored_data();
    void typedOverEveryWayIntoACellIsStored();
    void typedListEntryIsNoPick_data();
    void typedListEntryIsNoPick();
    void pastedCellIsOneLine_data();
    void pastedCellIsOneLine();
    void numbersAreStoredAsTheyWereOrAsTypedInEveryLocale_data();
    void numbersAreStoredAsTheyWereOrAsTypedInEveryLocale();
    void localeDigitsTypedIntoACellShowAndAreStored_data();
    void numberTheProgramFillsInShowsInTheLocalesDigits_data();
    void numberTheProgramFillsInShowsInTheLocalesDigits();
    void localeDigitsTypedIntoACellShowAndAreStored();
    void namesCompleteFromTheirListAndNumbersStayAsTyped_data();
    void namesCompleteFromTheirListAndNumbersStayAsTyped();
    void dateTypedOverAnyPartOfItsBoxIsStored_data();
    void dateTypedOverAnyPartOfItsBoxIsStored();
    void loadingTheScheduledWorkoutFillsItsRowsInOrder();
    void dropDownOffersTheListAsStoredNowAndItsEditEntryOpensTheEditor();
    void savingLogsTheWorkoutAndTakesItOffTheSchedule();
    void gridKeepsTheUserItOpenedFor();
    void secondWorkoutAtTheSameMinuteIsRefused();
    void pastedRowMustFitTheColumns_data();
    void pastedRowMustFitTheColumns();
    void numberCellRefusesOrStoresWhatIsMeant_data();
    void numberCellRefusesOrStoresWhatIsMeant();
    void numberCellTakesOnlyWhatItsColumnStores_data();
    void numberCellTakesOnlyWhatItsColumnStores();
    void textCellTakesWhatItsColumnStores_data();
    void textCellTakesWhatItsColumnStores();
    void saveNamesTheCellThatHoldsNoNumber_data();
    void saveNamesTheCellThatHoldsNoNumber();
    void loneRowWithoutExerciseIsRefusedWhateverTheListLastHeldAndTwoBlankRowsAreStored();
    void loggedWorkoutIsEditedUnderTheUserItWasStoredFor();
    void percentPickedInARowWorksOutTheWeight_data();
    void percentPickedInARowWorksOutTheWeight();
    void calculatorBoxesComputeOnlyFromNumbers();
    void closingOneGridKeepsTheConnectionForAnother();
    void storeRefusesARoutineWithoutExercise_data();
    void storeRefusesARoutineWithoutExercise();
    void blankRowsAreStoredAsNoExercise_data();
    void blankRowsAreStoredAsNoExercise();
    void loggingTakesOffOnlyTheScheduledWorkoutOfItsSecond_data();
    void loggingTakesOffOnlyTheScheduledWorkoutOfItsSecond();
    void failedSaveLeavesTheDatabaseAsItWas();
    void editedWorkoutKeepsOneNotesRow_data();
    void editedWorkoutKeepsOneNotesRow();
    void duplicateCheckCountsTheUsersWorkoutsAtTheMinute_data();
    void duplicateCheckCountsTheUsersWorkoutsAtTheMinute();
    void unusedGroupsGoWhenTheGridCloses_data();
    void unusedGroupsGoWhenTheGridCloses();
    void exerciseListHoldsTheLoadedGroupsExercisesOnceByName();
    void cardioGridStartsWithItsColumnsMenusAndSortedLists();
    void everyListIsReadAfreshWhenUsed_data();
    void everyListIsReadAfreshWhenUsed();
    void loadingAScheduledCardioWorkoutFillsItsRowsAndNotes();
    void pickedIntensityShowsItsHeartRate_data();
    void pickedIntensityShowsItsHeartRate();
    void calculatorWithoutTestsSaysSoOnceAndStaysOff();
    void methodClickTakesTheNewestTestOfItsKind_data();
    void methodClickTakesTheNewestTestOfItsKind();
    void cardioSaveLogsTheWorkoutAndLeavesTheWeightsOneAlone();
    void secondWorkoutOfTheKindAtTheMinuteIsRefusedWithItsCaption_data();
    void secondWorkoutOfTheKindAtTheMinuteIsRefusedWithItsCaption();
    void saveThatFailsLeavesTheDatabaseAsItWas_data();
    void saveThatFailsLeavesTheDatabaseAsItWas();
    void editedCardioWorkoutTakesItsNotesToItsNewTime();
    void closingTheGridRemovesOnlyUnusedGroupsOfItsKind_data();
    void closingTheGridRemovesOnlyUnusedGroupsOfItsKind();
    void closingTheGridKeepsTheConnectionForTheWeightsGrid_data();
    void closingTheGridKeepsTheConnectionForTheWeightsGrid();
    void stretchingGridStartsWithItsColumnsMenusAndSortedLists();
    void stretchingDropDownOffersItsListAndItsEditEntryAddsToItAtOnce();
    void loadingAScheduledStretchingWorkoutFillsItsRowsAndNotes();
    void stretchingSaveLogsEveryRowAndTakesOnlyItsWorkoutOffTheSchedule();
    void stretchingRoutineWithoutAnExerciseIsRefused_data();
    void stretchingRoutineWithoutAnExerciseIsRefused();
    void loggedStretchingWorkoutIsEditedByTheUserColumnItIsListedBy();
    void storedWorkoutClosedWithoutSaveStaysAsItWas_data();
    void storedWorkoutClosedWithoutSaveStaysAsItWas();
    void saveThatFailsMidwayLeavesTheStoredWorkoutAsItWas_data();
    void saveThatFailsMidwayLeavesTheStoredWorkoutAsItWas();
    void storedWorkoutSavedAgainInPersianKeepsItsNumbers_data();
    void storedWorkoutSavedAgainInPersianKeepsItsNumbers();
    void scheduledWorkoutIsStoredAgainUnderANewNumber();
    void scheduleEditingShowsTheStatusOfEachStep_data();
    void scheduleEditingShowsTheStatusOfEachStep();
    void clashWithAnotherOccurrenceOfTheKindIsRefused_data();
    void clashWithAnotherOccurrenceOfTheKindIsRefused();
    void cardioTimeChangeLoadsTheOccurrenceAtTheNewTime();
    void stretchingEditingHasADeleteItemThatALoadEnablesAndASaveDisables_data();
    void stretchingEditingHasADeleteItemThatALoadEnablesAndASaveDisables();
    void savingTextShowsBeforeAnythingIsWritten_data();
    void savingTextShowsBeforeAnythingIsWritten();
    void dropDownsShowTheirListsCaptions_data();
    void dropDownsShowTheirListsCaptions();
    void movingIntoTheDurationColumnKeepsTheExercisePicked();
    void typedNumbersAreStoredAsTyped_data();
    void typedNumbersAreStoredAsTyped();
    void storedDesignOpensReadOnlyAndKeepsItsNumberAndOrderWhenSaved();
    void newDesignOpensEditableAndItsEditFindsNoRows_data();
    void newDesignOpensEditableAndItsEditFindsNoRows();
    void weightsDesignEditEmptiesTheCalculatorAndReadsEveryListAfresh();
    void newDesignClosedUnsavedLosesOnlyItsOwnGroups();
    void designNoteBelongsToItsKind_data();
    void designNoteBelongsToItsKind();
    void heartRateTargetsInDoublesWithHalvesToEven_data();
    void heartRateTargetsInDoublesWithHalvesToEven();
    void intensityThatIsNoNumberGivesNothing();
    void newestTestIsTakenByDateThenTime();
    void calculatorWorksInDoublesAndRoundsHalvesToEven_data();
    void calculatorWorksInDoublesAndRoundsHalvesToEven();
    void roundingGoesToTheNearestFive_data();
    void roundingGoesToTheNearestFive();
};
