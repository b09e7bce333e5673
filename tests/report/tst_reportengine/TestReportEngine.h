/*
 * Declares the QtTest object whose private slots test the report engine. QtTest calls
 * initTestCase() once, then runs the tests in the order declared here, with init() before and
 * cleanup() after each run. A slot ending in _data supplies the rows for the test of the same
 * name, which is run once for each row; if the names differ, the rows are not found. The tests
 * share the sandbox and the helpers, and their bodies are spread over several source files.
 */
#pragma once

// The report engine test program: its fixture and its test functions, in the order they run.

#include "EngineFixture.h"
#include "TestSupport.h"

#include "Report.h"
#include "clsVantorReports.h"
#include "layout/ReportLayout.h"

using namespace Korvane;
using namespace Korvane::Reporting;
using namespace Korvane::Testing::EngineTests;

class TestReportEngine : public QObject
{
    Q_OBJECT

private:
    // Gives the tests their database and the paths they write files to, so it has to exist before
    // a test body runs.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    QString reportsFolder() const;
    void writeTemplate(const QString& fileName, const QByteArray& document);
    // Each call hands over a report of its own, which the caller may change before rendering
    // without touching that of another call.
    std::unique_ptr<Report> openWeights(const QString& path = {});

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printsTheFixtureReportPageByPage();
    void aStoppedExportLeavesTheFileAsItWas();
    void anExportThatEndsBadlyAsItFinishesLeavesTheFileAsItWas_data();
    void anExportThatEndsBadlyAsItFinishesLeavesTheFileAsItWas();
    void shownSectionsAndBoundValues();
    void formulas_data();
    void formulas();
    void aSubreportOfNoRowsPrintsNothing_data();
    void aSubreportOfNoRowsPrintsNothing();
    void rowsSharingACategoryChartUnderIt_data();
    void rowsSharingACategoryChartUnderIt();
    void faultyTemplatesAreRefused_data();
    void faultyTemplatesAreRefused();
    void refusedOperations_data();
    void refusedOperations();
    void readsAnotherDatabaseFileReadOnly();
    void catalogueKeysOpenTheirTemplates_data();
    void catalogueKeysOpenTheirTemplates();
    void chartOptionsShapeTheCharts_data();
    void chartOptionsShapeTheCharts();
    void chartReportsStyleTheirCharts_data();
    void chartReportsStyleTheirCharts();
    void failedReportsShowNoViewerNorAnEarlierReport_data();
    void failedReportsShowNoViewerNorAnEarlierReport();
    void retryOpensTheTemplatePutBack();
    void keyOutsideTheCatalogueKeepsTheTitle();
    void reportNameShowsTheReportOnScreen();
    void longestLastNameKeepsClearOfItsBox();
    void viewerTurnsPagesZoomsPrintsAndExports();
    void pagesComeWholeBeforeTheLastIsLaidOut();
    void pagesLetGoAreLaidOutAgainAsTheyWere();
    void aChartOfManyRowsIsMadeOnce_data();
    void aChartOfManyRowsIsMadeOnce();
    void viewerShowsTheFirstPageAndLaysOutTheRest();
    void turningToAPageLaysItOut();
    void printingAndExportGetEveryPage_data();
    void printingAndExportGetEveryPage();
    void viewerOpensWithThePagesAsWideAsItsWindow();
    void viewerKeepsItsHeightInALowWindow();
    void helpMenuPopsUpOnTheFrameButNotOnItsLabels();
    void resultsWorksheetWaitsForTheViewer();
};
