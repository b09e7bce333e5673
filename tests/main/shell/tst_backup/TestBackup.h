#pragma once

// The backup test program: its fixture and its test functions, in the order they run.

#include "BackupFixture.h"
#include "TestSupport.h"

#include "shell/frmBackup.h"
#include "shell/frmMain.h"

#include "core/Components.h"
#include "core/Prompts.h"

#include <QPointer>

using namespace Korvane;
using Testing::fileBytes;
using namespace Korvane::Testing::BackupTests;

class TestBackup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    QPointer<frmMain> m_main;
    QStringList m_started;
    int m_quits = 0;
    QString database() const;

    // The backup window as the main window's menu opens it.
    frmBackup* openWindow();

    static void click(frmBackup* window, const char* button);

    // Restores the backup through the window: its question is answered OK, the next prompt as given.
    frmBackup* restoreFrom(const QString& backup, PromptAnswer then = PromptAnswer::Ok);

    // A backup of the database as it is now.
    QString makeBackup(const QString& name);

    // Files written part way and left behind.
    QStringList leftovers() const;

    // The program goes on, signed in, on its database.
    void verifyStillSignedIn();

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void backupTakenWhileOpenHoldsEveryRow();
    void failedBackupChangesNothing_data();
    void failedBackupChangesNothing();
    void chosenNameIsUsedAsTyped();
    void typedPathWorksTheActionsLikeAChosenOne();
    void refusedRestoreLeavesTheDatabase_data();
    void refusedRestoreLeavesTheDatabase();
    void restoreReplacesTheDatabaseAndSignsOff();
    void damagedBackupIsRestoredOnlyOnceTaken_data();
    void damagedBackupIsRestoredOnlyOnceTaken();
    void restoreSaysWhatItSetRight();
    void refusedRestoreKeepsTheEarlierSafetyCopy_data();
    void refusedRestoreKeepsTheEarlierSafetyCopy();
    void linkedDatabaseIsRestoredWhereTheLinkLeads_data();
    void linkedDatabaseIsRestoredWhereTheLinkLeads();
    void restoreOfACopyOfALiveDatabaseLeavesItsFolderAsItWas_data();
    void restoreOfACopyOfALiveDatabaseLeavesItsFolderAsItWas();
    void restoreIsRefusedWhileAnotherInstanceRuns();
    void replacingSucceedsAfterAnyWindowWasOpened_data();
    void replacingSucceedsAfterAnyWindowWasOpened();
    void restoreIsRefusedWhileAnotherProgramHasTheDatabase();
    void closingBringsTheMainWindowBack();
};
