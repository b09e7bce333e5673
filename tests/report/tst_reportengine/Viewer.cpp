// The viewer window: turning pages, zoom, print and export, pages laid out as they are needed, its
// size, and its help menu.
#include "TestReportEngine.h"

#include "TestSupport.h"

#include "Report.h"
#include "charts/ChartsAhead.h"
#include "clsVantorReports.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"
#include "viewer/ReportViewerControl.h"
#include "viewer/frmVantorReports.h"

#include "dialogs/FileChooser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <limits>

void TestReportEngine::viewerTurnsPagesZoomsPrintsAndExports()
{
    frmVantorReports* viewer = frmVantorReports::instance();
    auto weights = openWeights();
    weights->setAreaSuppressed(2, true);
    viewer->giveReport(weights->render(), QStringLiteral("Weights"));
    viewer->show();
    ReportViewerControl* control = viewer->viewer();
    using S = ReportViewerControl::Switch;
    QCOMPARE(control->pageCount(), 3);
    QCOMPARE(control->currentPage(), 1);
    control->command(S::LastPageButton)->trigger();
    QCOMPARE(control->currentPage(), 3);
    control->command(S::PreviousPageButton)->trigger();
    QCOMPARE(control->currentPage(), 2);
    control->command(S::FirstPageButton)->trigger();
    control->command(S::PreviousPageButton)->trigger();
    QCOMPARE(control->currentPage(), 1);
    auto* zoom = control->findChild<QComboBox*>(QStringLiteral("cboZoom"));
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
    emit zoom->activated(zoom->currentIndex());
    QCOMPARE(control->zoomFactor(), 2.0);
    QVERIFY(!control->command(S::ZoomInButton)->isVisible()); // switched off
    QVERIFY(control->command(S::PrintButton)->isVisible());

    const QString exported = m_sandbox->path(QStringLiteral("exported"));
    FileChooser::setNextFileName(exported);
    control->command(S::ExportButton)->trigger();
    QVERIFY(pdfPage(exported + QStringLiteral(".pdf"), 2).contains(QStringLiteral("Program: Strength")));

    const QString printed = m_sandbox->path(QStringLiteral("printed.pdf"));
    ReportViewerControl::setPrinterChooser([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(3, 3);
        return true;
    });
    control->command(S::PrintButton)->trigger();
    const QString page = pdfPage(printed, 1);
    QVERIFY2(page.contains(QStringLiteral("Pounds by day")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("Page 3 of 3")));
}

void TestReportEngine::pagesComeWholeBeforeTheLastIsLaidOut()
{
    // The first page is whole (its header and footer too) before the rest is laid out; the number
    // of pages shows as not yet known until the end, and the end is the report render() prints.
    const auto whole = openWeights()->render();
    PageLayout layout(openWeights());
    QVERIFY(!layout.layOutPages(1));
    QCOMPARE(layout.wholePages(), 1);
    const auto first = layout.pages();
    QCOMPARE(first->pages.size(), 1);
    QStringList firstTexts = printedTexts(*first);
    QVERIFY(firstTexts.contains(QStringLiteral("Page 1 of …")));
    RenderedReport firstOfWhole = *whole;
    firstOfWhole.pages.resize(1);
    QCOMPARE(firstTexts.replaceInStrings(QStringLiteral("of …"), QStringLiteral("of %1").arg(whole->pages.size())),
             printedTexts(firstOfWhole));
    QVERIFY(!layout.layOutPages(2));
    QCOMPARE(layout.pages()->pages.size(), 2);
    layout.finish();
    QVERIFY(layout.finished());
    QCOMPARE(layout.wholePages(), int(whole->pages.size()));
    QCOMPARE(printedTexts(*layout.pages()), printedTexts(*whole));
    QCOMPARE(first->pages.size(), 1); // the pages handed out before stay as they were
}

namespace {

// Everything a page prints, item by item, where it prints it.
QStringList pageItems(const RenderedPage& page)
{
    QStringList items;
    for (const PageItem& item : page.items) {
        const QRectF& at = item.rect;
        items << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8")
                     .arg(item.kind)
                     .arg(item.role)
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height())
                     .arg(printedText(item))
                     .arg(item.chart ? item.chart->categories.join(QLatin1Char('|')) : QString());
    }
    return items;
}

} // namespace

void TestReportEngine::pagesLetGoAreLaidOutAgainAsTheyWere()
{
    // A long report keeps only a few of its pages: each page turned to again, far ahead or back, next
    // to the one before or not, prints as the report laid out whole prints it, its groups' headings
    // over it, its totals, notes and chart, and its page number of the number of pages.
    QSqlQuery insert(m_sandbox->db());
    QVERIFY(insert.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 899) "
        "INSERT INTO FixtureWeights SELECT 9, CASE i / 150 WHEN 0 THEN 'Strength' WHEN 3 THEN 'Cardio Base' "
        "ELSE 'Block ' || (i / 150) END, 'Lift ' || i, date('2026-01-01', '+' || i || ' days'), 80 + i % 37 FROM n")));
    const auto removeThem = qScopeGuard(
        [this] { QSqlQuery(m_sandbox->db()).exec(QStringLiteral("DELETE FROM FixtureWeights WHERE Trainee = 9")); });
    const auto open = [this] {
        auto report = openWeights();
        report->setParameter(1, 9);
        return report;
    };
    const auto whole = open()->render();
    const int count = static_cast<int>(whole->pages.size());
    QVERIFY2(count > 20, qPrintable(QString::number(count)));
    PageLayout layout(open());
    layout.finish();
    QCOMPARE(layout.wholePages(), count);
    for (int page : {count - 1, 0, count / 2, count / 2 - 1, count / 2 + 1, count / 2 + 9, 21, count - 2, 1}) {
        QCOMPARE(pageItems(*layout.page(page)), pageItems(whole->pages.at(page)));
    }
    const auto again = layout.pages();
    QCOMPARE(again->pages.size(), count);
    for (int page = 0; page < count; ++page) {
        QCOMPARE(pageItems(again->pages.at(page)), pageItems(whole->pages.at(page)));
    }
}

namespace {

// The chart a page prints; nullptr for none.
std::shared_ptr<const ChartData> chartOf(const RenderedPage& page)
{
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Chart) {
            return item.chart;
        }
    }
    return nullptr;
}

// The weights report with its chart of every row ahead of the rows, in the report's header, as the Body Fat
// report prints its chart, written into the folder: the report footer's chart moved into the header.
QString chartAhead(const QString& folder)
{
    QFile fixture(QStringLiteral(KORVANE_TEST_FIXTURES "/reports/weights.rpt"));
    if (!fixture.open(QIODevice::ReadOnly)) {
        return {};
    }
    QJsonObject report = QJsonDocument::fromJson(fixture.readAll()).object();
    QJsonArray areas = report.value(QStringLiteral("areas")).toArray();
    QJsonObject chart;
    for (qsizetype area = 0; area < areas.size(); ++area) {
        if (areas.at(area).toObject().value(QStringLiteral("kind")).toString() == QLatin1String("reportFooter")) {
            chart = areas.takeAt(area).toObject();
            break;
        }
    }
    QJsonArray sections = chart.value(QStringLiteral("sections")).toArray();
    QJsonObject section = sections.at(0).toObject();
    section.remove(QStringLiteral("newPageBefore"));
    sections.replace(0, section);
    for (qsizetype area = 0; area < areas.size(); ++area) {
        QJsonObject header = areas.at(area).toObject();
        if (header.value(QStringLiteral("kind")).toString() == QLatin1String("reportHeader")) {
            header.insert(QStringLiteral("sections"), sections);
            areas.replace(area, header);
        }
    }
    report.insert(QStringLiteral("areas"), areas);
    const QString path = QDir(folder).filePath(QStringLiteral("chartahead.rpt"));
    QFile written(path);
    if (!written.open(QIODevice::WriteOnly) || written.write(QJsonDocument(report).toJson()) <= 0) {
        return {};
    }
    return path;
}

} // namespace

void TestReportEngine::aChartOfManyRowsIsMadeOnce_data()
{
    QTest::addColumn<bool>("ahead");
    QTest::addColumn<bool>("inTurns"); // laid out as the viewer lays it out, the chart in a turn of its own
    QTest::newRow("chart after the rows") << false << false;
    QTest::newRow("chart ahead of the rows") << true << false;
    QTest::newRow("chart after the rows, in turns") << false << true;
    QTest::newRow("chart ahead of the rows, in turns") << true << true;
}

void TestReportEngine::aChartOfManyRowsIsMadeOnce()
{
    // A chart of years of rows takes long to make. Printed and then exported, every page of a long report is asked
    // for twice, far from each other: the page of the chart keeps the chart it was laid out with, and the pages
    // about it print as the report laid out whole prints them, without the chart being made again for them.
    QFETCH(bool, ahead);
    QFETCH(bool, inTurns);
    QSqlQuery insert(m_sandbox->db());
    QVERIFY(insert.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1199) "
                                       "INSERT INTO FixtureWeights SELECT 9, 'Block ' || (i / 300), 'Lift ' || i, "
                                       "date('2026-01-01', '+' || i || ' days'), 80 + i % 37 FROM n")));
    const auto removeThem = qScopeGuard(
        [this] { QSqlQuery(m_sandbox->db()).exec(QStringLiteral("DELETE FROM FixtureWeights WHERE Trainee = 9")); });
    const QString path = ahead ? chartAhead(m_sandbox->path(QString())) : QString();
    QVERIFY(!ahead || !path.isEmpty());
    const auto open = [&] {
        auto report = openWeights(path);
        report->setParameter(1, 9);
        return report;
    };
    const auto whole = open()->render();
    const int count = static_cast<int>(whole->pages.size());
    QVERIFY2(count > 20, qPrintable(QString::number(count))); // more than the pages kept
    const int chartPage = ahead ? 0 : count - 1;
    QVERIFY(chartOf(whole->pages.at(chartPage)));

    PageLayout layout(open());
    if (inTurns) {
        // The layout stops short of the chart, which is laid out in a later turn of the event loop, and goes on
        // from where it stood once told.
        int waits = 0;
        while (!layout.layOutPagesAhead(std::numeric_limits<int>::max())) {
            QVERIFY(layout.waitingOnCharts());
            QSignalSpy laidOut(&ChartsAhead::notifier(), &ChartsAhead::Notifier::chartLaidOut);
            QVERIFY(laidOut.wait(10000));
            ++waits;
        }
        QVERIFY(waits >= 1);
        QVERIFY(!layout.waitingOnCharts());
    } else {
        layout.finish();
    }
    const std::shared_ptr<const ChartData> chart = chartOf(*layout.page(chartPage));
    QVERIFY(chart);
    for (int pass = 0; pass < 2; ++pass) {
        for (int page = 0; page < count; ++page) {
            QCOMPARE(pageItems(*layout.page(page)), pageItems(whole->pages.at(page)));
        }
    }
    QCOMPARE(chartOf(*layout.page(chartPage)), chart);
}

void TestReportEngine::viewerShowsTheFirstPageAndLaysOutTheRest()
{
    frmVantorReports* viewer = frmVantorReports::instance();
    auto layout = std::make_shared<PageLayout>(openWeights());
    layout->layOutPages(1);
    viewer->loadPages(layout, QStringLiteral("Weights"));
    viewer->showModeless();
    ReportViewerControl* control = viewer->viewer();
    auto* total = control->findChild<QLabel*>(QStringLiteral("lblPageTotal"));
    QCOMPARE(control->pageCount(), 1); // shown before the last page is laid out
    QVERIFY(!control->laidOut());
    QCOMPARE(total->text().trimmed(), QStringLiteral("of 1+"));
    QTRY_VERIFY(control->laidOut()); // while the first page is read
    QCOMPARE(control->pageCount(), 4);
    QCOMPARE(total->text().trimmed(), QStringLiteral("of 4"));
    QCOMPARE(control->currentPage(), 1);
    QVERIFY(printedTexts(*control->report()).contains(QStringLiteral("Page 1 of 4")));
}

void TestReportEngine::turningToAPageLaysItOut()
{
    frmVantorReports* viewer = frmVantorReports::instance();
    auto layout = std::make_shared<PageLayout>(openWeights());
    layout->layOutPages(1);
    viewer->loadPages(layout, QStringLiteral("Weights"));
    ReportViewerControl* control = viewer->viewer();
    control->command(ReportViewerControl::Switch::NextPageButton)->trigger();
    QCOMPARE(control->currentPage(), 2);
    control->command(ReportViewerControl::Switch::LastPageButton)->trigger();
    QVERIFY(control->laidOut());
    QCOMPARE(control->currentPage(), 4);
    QCOMPARE(control->pageCount(), 4);
}

void TestReportEngine::printingAndExportGetEveryPage_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("print") << true;
    QTest::newRow("export") << false;
}

void TestReportEngine::printingAndExportGetEveryPage()
{
    // Asked for before the rest is laid out, the printer and the PDF file get every page, each
    // with the number of pages.
    QFETCH(bool, print);
    frmVantorReports* viewer = frmVantorReports::instance();
    auto layout = std::make_shared<PageLayout>(openWeights());
    layout->layOutPages(1);
    viewer->loadPages(layout, QStringLiteral("Weights"));
    ReportViewerControl* control = viewer->viewer();
    const QString pdf = m_sandbox->path(QStringLiteral("all.pdf"));
    if (print) {
        ReportViewerControl::setPrinterChooser([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        control->printReport();
    } else {
        FileChooser::setNextFileName(pdf);
        control->exportReport();
    }
    QVERIFY(control->laidOut());
    for (int page = 1; page <= 4; ++page) {
        const QString text = pdfPage(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("Page %1 of 4").arg(page)), qPrintable(text));
    }
    QVERIFY(pdfPage(pdf, 4).contains(QStringLiteral("Pounds by day")));
}

void TestReportEngine::viewerOpensWithThePagesAsWideAsItsWindow()
{
    frmVantorReports* viewer = frmVantorReports::instance();
    viewer->loadReport(openWeights()->render(), QStringLiteral("Weights"));
    viewer->showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto* pages = viewer->viewer()->findChild<QGraphicsView*>();
    const auto pageWidth = [pages] {
        int widest = 0;
        for (const QGraphicsItem* item : pages->items()) {
            widest = qMax(widest, pages->mapFromScene(item->sceneBoundingRect()).boundingRect().width());
        }
        return widest;
    };
    QTRY_VERIFY2(pageWidth() > pages->viewport()->width() * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(pageWidth()).arg(pages->viewport()->width())));
    QCOMPARE(pages->horizontalScrollBar()->maximum(), 0); // no wider than the window
    const auto* zoom = viewer->findChild<QComboBox*>(QStringLiteral("cboZoom"));
    QVERIFY(zoom->isEnabled());
    QCOMPARE(zoom->currentIndex() >= 0 ? zoom->currentText() : zoom->placeholderText(),
             QStringLiteral("%1%").arg(qRound(viewer->viewer()->zoomFactor() * 100)));
}

void TestReportEngine::viewerKeepsItsHeightInALowWindow()
{
    frmVantorReports* viewer = frmVantorReports::instance();
    viewer->setWindowState(Qt::WindowNoState);
    viewer->show();
    auto* inner = viewer->centralWidget();
    auto* control = viewer->viewer();
    auto* frame = viewer->findChild<QWidget*>(QStringLiteral("fraUserOptions"));
    viewer->resize(700, 600);
    QTRY_COMPARE(inner->width(), 700);
    QCOMPARE(frame->width(), 700 - 16);
    QCOMPARE(control->width(), 700 - 16);
    QCOMPARE(control->height(), inner->height() - 80);
    const int height = control->height();
    viewer->resize(500, viewer->height() - inner->height() + 250); // an inner height of 250
    QTRY_COMPARE(inner->width(), 500);
    QVERIFY(inner->height() <= 266);
    QCOMPARE(control->height(), height);
    QCOMPARE(control->width(), 500 - 16);
}

void TestReportEngine::helpMenuPopsUpOnTheFrameButNotOnItsLabels()
{
    frmVantorReports* viewer = frmVantorReports::instance();
    viewer->show();
    auto* help = viewer->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    QTest::mouseClick(viewer->findChild<QLabel*>(QStringLiteral("lblReport")), Qt::RightButton);
    QVERIFY(!help->isVisible());
    QTest::mouseClick(viewer->findChild<QWidget*>(QStringLiteral("fraUserOptions")), Qt::RightButton, {},
                      QPoint(700, 5));
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->defaultAction()->objectName(), QStringLiteral("mnuHelpContents"));
    help->close();
}

void TestReportEngine::resultsWorksheetWaitsForTheViewer()
{
    writeTemplate(QStringLiteral("crEnteredWorkouts.rpt"), acceptingTemplate({}, {}, {}));
    bool closedWhileShown = false;
    QTimer::singleShot(0, this, [&] {
        frmVantorReports* viewer = frmVantorReports::loaded();
        closedWhileShown = viewer && viewer->isVisible() && viewer->isModal();
        if (viewer) {
            viewer->close();
        }
    });
    clsVantorReports reports;
    reports.ShowResultsWorksheet();
    QVERIFY(closedWhileShown);
    QCOMPARE(gstrReportTitle(), QStringLiteral("Completed WorkOut"));
}
