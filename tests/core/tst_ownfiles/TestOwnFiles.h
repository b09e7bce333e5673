/*
 * Declares one QObject whose private slots Qt Test calls in turn, with initTestCase ahead of the
 * tests. A slot ending in _data fills a table, and the slot of the same name without that ending
 * then runs once for each row of it. A new slot needs its body among the sources linked into this
 * program.
 */
#pragma once

// The own-files test program: its test functions, in the order they run.

#include "OwnFilesFixture.h"

using namespace Korvane;
using namespace Korvane::Testing::OwnFileTests;

// Lets a StorageProblem travel in a QVariant, which a data table needs to carry it as a column.
Q_DECLARE_METATYPE(Korvane::StorageProblem)

class TestOwnFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreTheOwnersAlone_data();
    void filesAreTheOwnersAlone();
    void leftoversOfKilledRunsAreRemoved_data();
    void leftoversOfKilledRunsAreRemoved();
    void copiesInUseAreLeftAlone();
    void backupRemovesOnlyTheCopiesItsJournalNames_data();
    void backupRemovesOnlyTheCopiesItsJournalNames();
    void journalNamingWhatIsNotOursRemovesNothing_data();
    void journalNamingWhatIsNotOursRemovesNothing();
    void journalledCompactionCopyIsRemoved();
    void ownFilesInTheWay_data();
    void ownFilesInTheWay();
    void databaseRefusalsNameTheirCause_data();
    void databaseRefusalsNameTheirCause();
    void startInAReadOnlyFolderIsToldAsSuch();
    void backupIntoAReadOnlyFolderIsToldAsSuch();
    void restoreIntoAReadOnlyFolderIsToldAsSuch();
    void restoreIntoAReadOnlyProgramFolderIsToldAsSuch();
    void refusalsKeepTheirCause_data();
    void refusalsKeepTheirCause();
    void backupNamesAtTheLimit_data();
    void backupNamesAtTheLimit();
    void lineFeedInAFolderNameLeavesEveryUserFile();
    void journalRewriteOnAFullDiskKeepsTheEarlierEntries();
    void programWritesNoCoreFile();
};
