/*
 * Declares the one test object of the chart tests, whose private slots Qt Test calls one after
 * another. A slot ending in "_data" is no test itself: it fills a table, and the slot of the same
 * name without the ending then runs once for each row, fetching the columns by name. The bodies
 * stand in several source files that include this header and take the reporting and chart test
 * names from its using directives. The class has no data members, so no test hands anything to a
 * later one through the object.
 */
#pragma once

// The chart test program: its test functions, in the order they run.

#include "ChartFixture.h"

using namespace Korvane::Reporting;
using namespace Korvane::Testing::ChartTests;

// Q_OBJECT and the private slots section are what let Qt Test find the functions by name: one
// declared outside the section would not run, and a helper declared inside it would run as a test.
class TestReportCharts : public QObject
{
    Q_OBJECT

private slots:
    // The table's name must be the test's name with "_data" added, letter for letter. Rename one
    // without the other and the test runs without rows, so its QFETCH finds no data.
    void eachSeriesHasItsOwnColourAndLegendEntry_data();
    void eachSeriesHasItsOwnColourAndLegendEntry();
    void valueAxesFitTheirValues_data();
    void valueAxesFitTheirValues();
    void shortChartsTakeFewerValueSteps_data();
    void shortChartsTakeFewerValueSteps();
    void crowdedCategoryLabelsKeepApart_data();
    void crowdedCategoryLabelsKeepApart();
    void chartTextsAreWhole_data();
    void chartTextsAreWhole();
    void pointLabelsKeepClearOfEachOther_data();
    void pointLabelsKeepClearOfEachOther();
    void barLabelsStandInsideOrWholeAboveTheirBars_data();
    void barLabelsStandInsideOrWholeAboveTheirBars();
    void seriesAxisTitleNamesTheValueAxis_data();
    void seriesAxisTitleNamesTheValueAxis();
    void legendSwatchesAreALineHigh_data();
    void legendSwatchesAreALineHigh();
    void piesGiveEachSliceItsColourAndWholeTexts_data();
    void piesGiveEachSliceItsColourAndWholeTexts();
    // Without a table, a slot runs just once and must not use QFETCH.
    void everyPaletteColourIsItsOwn();
    void barsLookAsEachDrawnWithItsPen_data();
    void barsLookAsEachDrawnWithItsPen();
    void threeDStylesShowDepth_data();
    void threeDStylesShowDepth();
    void depthStaysInItsFrame_data();
    void depthStaysInItsFrame();
    void aPiesRimLooksAsEveryWedgeDrawnDown_data();
    void aPiesRimLooksAsEveryWedgeDrawnDown();
    void slicesNamingDatesWithPointsAreNoMeans_data();
    void slicesNamingDatesWithPointsAreNoMeans();
    void faultCheckFindsWhatSpoilsAChart_data();
    void faultCheckFindsWhatSpoilsAChart();
    void datesShowWhateverTheirCount_data();
    void datesShowWhateverTheirCount();
    void datesOnEndStandOnTheirPlacesInEveryLocale_data();
    void datesOnEndStandOnTheirPlacesInEveryLocale();
    void aDenseAxisHoldingItsShownLabelsDrawsAsOneHoldingEveryDate_data();
    void aDenseAxisHoldingItsShownLabelsDrawsAsOneHoldingEveryDate();
    void everyScriptWrapsInPies_data();
    void everyScriptWrapsInPies();
    void piesOfHundredsOfReadingsStayReadable_data();
    void piesOfHundredsOfReadingsStayReadable();
    void piesOfManyReadingsShowTheirSlices_data();
    void piesOfManyReadingsShowTheirSlices();
    void slicesLookAsQtChartsDrawsThem_data();
    void slicesLookAsQtChartsDrawsThem();
    void labelsWrappedInsideAWordShow();
    void lettersWithoutAGlyphAreNamed();
    void aWideSliceLeavesItsThinNeighboursShown_data();
    void aWideSliceLeavesItsThinNeighboursShown();
    void aDaysMeanPrintsWithTheReportsDecimals_data();
    void aDaysMeanPrintsWithTheReportsDecimals();
    void numbersInTheUsersLocale_data();
    void numbersInTheUsersLocale();
    void aLineOfOneReadingShowsItsPoint_data();
    void aLineOfOneReadingShowsItsPoint();
    void aLabelNeverReadsAsAnotherSeriesPoint();
    void longNamesShowWholeInEveryStyle_data();
    void longNamesShowWholeInEveryStyle();
    void aChartTakesThePagesRoomBeforeShorteningALabel();
    void aSearchNearALabelFindsWhatALookThroughAllFinds_data();
    void aSearchNearALabelFindsWhatALookThroughAllFinds();
    void markersInAGridMeetWhatALookThroughAllMeets();
    void pointsInAGridAreFoundAsALookThroughAllFindsThem_data();
    void pointsInAGridAreFoundAsALookThroughAllFindsThem();
    void aLineCrossesARectangleAsItsStrokesDo();
    void aLabelsSizeIsWhatItsTextBounds_data();
    void aLabelsSizeIsWhatItsTextBounds();
    void aReportsChartPaintsAsLaidOutForItsRoom_data();
    void aReportsChartPaintsAsLaidOutForItsRoom();
    void everyChartStyleOfEveryChartReportReadsCleanly_data();
    void everyChartStyleOfEveryChartReportReadsCleanly();
};
