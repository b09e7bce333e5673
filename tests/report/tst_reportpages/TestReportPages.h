#pragma once

// The page test program: its fixture and its test functions, in the order they run.

#include "PageFixture.h"
#include "TestSupport.h"

#include "ReportSamples.h"

using namespace Korvane;
using namespace Korvane::Reporting;
using namespace Korvane::Testing::PageTests;

class TestReportPages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fieldsAsPrinted_data();
    void fieldsAsPrinted();
    void numbersPrintAsEntered_data();
    void numbersPrintAsEntered();
    void numbersAndDatesInTheUsersLocale_data();
    void numbersAndDatesInTheUsersLocale();
    void numbersDatesAndTimesPrintWhole_data();
    void numbersDatesAndTimesPrintWhole();
    void rightToLeftTextsReadInTheirBoxes_data();
    void rightToLeftTextsReadInTheirBoxes();
    void everyStepPrintsAsTyped_data();
    void everyStepPrintsAsTyped();
    void longWordsBreakInside_data();
    void longWordsBreakInside();
    void lettersWithoutAGlyphAreFaults_data();
    void lettersWithoutAGlyphAreFaults();
    void textFitsWhereItsLettersDo_data();
    void textFitsWhereItsLettersDo();
    void overlapsAreFaults();
    void cellsGrowWithTheirRow();
    void logGridNamesWrap_data();
    void logGridNamesWrap();
    void longTablesKeepTheirHeadings_data();
    void longTablesKeepTheirHeadings();
    void pageBreaksKeepLabelsWithTheirRows_data();
    void pageBreaksKeepLabelsWithTheirRows();
    void pageBreakFaultsAreNamed();
    void everyTemplatePrintsCleanly_data();
    void everyTemplatePrintsCleanly();
    void everyTemplatePrintsCleanlyInOtherLocales_data();
    void everyTemplatePrintsCleanlyInOtherLocales();

private:
    // Prints every template for the household of that kind made from the seed (the fixture's with -1)
    // and fails on whatever the page check finds, and with checkCharts what the charts' check finds.
    static void printsCleanly(int seed, bool checkCharts,
                              ReportSamples::HouseholdKind kind = ReportSamples::HouseholdKind::Scripts);
};
