/*
 * Drives the login window through Qt Test, with the slots' bodies spread over several source files
 * that share this one class. Qt Test runs a slot ending in _data first, to fill the table its
 * namesake fetches its rows from. initTestCase installs, once for the whole run, the handlers that
 * raise the counters and note the offered account. init clears them before every test function and
 * data row, so a count read in a test is that test's own.
 */
#pragma once

// The sign-in test program: its fixture and its test functions, in the order they run.

#include "SignInFixture.h"
#include "signin/frmLogin.h"

using namespace Korvane;
using namespace Korvane::Testing::SignInTests;

class TestSignIn : public QObject
{
    Q_OBJECT

private:
    // Raised by the handler that initTestCase gives to Shutdown, so a test can check that the
    // program asked to end.
    int m_quits = 0;
    int m_newAccounts = 0;
    QStringList m_offered; // the login name and password the new-account window was opened with
    void countNewAccounts();

    // Presses a button of the program's message window once it is up.
    void pressInNextMessage(const char* button);

    // Only fills the two boxes; the test presses the button itself.
    void type(frmLogin& login, const QString& name, const QString& password);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void knownUserSignsIn_data();
    void knownUserSignsIn();
    void wrongPasswordIsRefusedAndOffersNoAccount();
    void emptyBoxesOnlyShowTheMessage();
    void unknownNameLeadsThroughConfirmationAndDisclaimer();
    void confirmationBoxTakesTheFocusAfterEachMessage();
    void newAccountIsSavedProvisionedAndSignsIn();
    void refusingTheOfferOrTheDisclaimerEndsTheProgram();
    void compactionWaitsForTheOtherInstances_data();
    void compactionWaitsForTheOtherInstances();
    void instanceStartingBesideAWritingOneLosesNothing();
    void compactionBesideAnotherWriterIsRefusedAndLosesNothing();
    void killedInstanceLeavesNoHoldBehind();
    void startWaitsWhileAnotherInstanceReplacesTheDatabase();
    void anotherProgramsDatabaseIsNotCompactedAndTheUserIsTold();
    void anotherProgramsDatabaseEndsTheStartUntouched();
    void countersAtTheEndAreSetRightOrRefusedAtTheStart_data();
    void countersAtTheEndAreSetRightOrRefusedAtTheStart();
    void picturesOfTheStartAreDrawn_data();
    void picturesOfTheStartAreDrawn();
    void startBesideTheWindowEndsAsItsOwn_data();
    void startBesideTheWindowEndsAsItsOwn();
    void startBesideTheWindowOnOneCoreOrSeveral_data();
    void startBesideTheWindowOnOneCoreOrSeveral();
    void theWorkOpensTheDatabaseOnlyWhenAsked();
    void startWhileAnotherProgramWritesSaysSo();
    void settingsAndJournalOfAnyKindStartWithWords_data();
    void settingsAndJournalOfAnyKindStartWithWords();
    void linkedSettingsAreNamedAndDoNotCompactEveryStart();
    void leftoversOfAKilledRunAreRemovedAtStart();
    void birthdays_data();
    void birthdays();
    void metricsRoundTheHeightHalfToEven_data();
    void metricsRoundTheHeightHalfToEven();
};
