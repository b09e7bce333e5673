// The report engine: a template printed over a fixture table, page by page; the report class's
// catalogue of keys; reports that fail to open; and the viewer window.
#include "TestReportEngine.h"

#include "TestSupport.h"

#include "Report.h"
#include "clsVantorReports.h"
#include "layout/ReportLayout.h"
#include "viewer/ReportViewerControl.h"
#include "viewer/frmVantorReports.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/SignIn.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

namespace {

const QString kFixtures = QStringLiteral(KORVANE_TEST_FIXTURES "/reports");

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile creates no missing folders, so the path down to the file has to exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

QString TestReportEngine::reportsFolder() const
{
    return m_sandbox->path(QStringLiteral("Reports"));
}

void TestReportEngine::writeTemplate(const QString& fileName, const QByteArray& document)
{
    writeFile(QDir(reportsFolder()).filePath(fileName), document);
}

// An empty path opens the weights.rpt fixture. The report and its subreport are each pointed at
// the sandbox's database, as locating the table of one is a separate call from locating that of
// the other.
std::unique_ptr<Report> TestReportEngine::openWeights(const QString& path)
{
    auto report = Report::open(path.isEmpty() ? kFixtures + QStringLiteral("/weights.rpt") : path);
    report->locateTable(1, m_sandbox->databasePath());
    report->openSubreport(QStringLiteral("subNotes")).locateTable(1, m_sandbox->databasePath());
    report->setParameter(1, 7);
    report->setParameter(2, QStringLiteral("Ann O'Neil"));
    report->setParameter(3, QStringLiteral("False"));
    report->setParameter(4, QDate(2026, 1, 1));
    return report;
}

void TestReportEngine::initTestCase()
{
    Testing::refuseUnexpectedPrompts();
    // A fixed default locale keeps texts written through QLocale the same whatever the machine's
    // own settings are.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    frmVantorReports::installAsReportViewer();
}

// Qt Test runs this before each test function and each of its data rows. The sandbox has to come
// first: reportsFolder() and the fixture script both go through m_sandbox. The clock then stands
// at 09:30 on 5 March 2026.
void TestReportEngine::init()
{
    m_sandbox = std::make_unique<Testing::Sandbox>();
    g().gstrReportsLoc = reportsFolder();
    g().glngTrainerId = 7;
    g().gstrLastName = QStringLiteral("O'Neil");
    Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    QVERIFY(Testing::runFixtureScript(QStringLiteral("reports/weights.sql"), m_sandbox->db()));
    Sql::exec(QStringLiteral("CREATE TABLE CatalogueProbe (Probe INTEGER)"));
    Sql::exec(QStringLiteral("INSERT INTO CatalogueProbe VALUES (1)"));
    gstrReportTitle().clear();
}

void TestReportEngine::cleanup()
{
    // The viewer goes while the sandbox still exists, and the sandbox is released last. Deleting a
    // null pointer does nothing, so a test that opened no viewer needs no check here.
    delete frmVantorReports::loaded();
    Testing::closeLeftoverWindows();
    ReportViewerControl::setPrinterChooser({});
    Testing::refuseUnexpectedPrompts();
    m_sandbox.reset();
}

QTEST_MAIN(TestReportEngine)
