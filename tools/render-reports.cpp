// korvane-render-reports OUTPUT-FOLDER REPORTS-FOLDER: prints every report template in the reports
// folder to PDF files named after the templates (see scripts/render-reports.sh). The testing
// reports' templates are printed as the View command of "Testing Reports" prints them, from the
// tests' fixture of test histories for Ann Lee (7) over its months, with details and a chart; every
// other template for a sample user with the starter data over a fresh database.
#include "report/VantorReportObject.h"
#include "testing/logic/TestingReportRun.h"

#include "report/RenderedReport.h"
#include "report/ReportCatalogue.h"
#include "report/ReportPainter.h"
#include "report/ReportViewer.h"
#include "report/clsVantorReports.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/Schema.h"
#include "core/SignIn.h"
#include "users/logic/Provisioning.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace Korvane;
using namespace Korvane::TestingReports;

namespace {

// Writes each report it is given as a PDF file named after its template.
class PdfWriter : public ReportViewer
{
public:
    explicit PdfWriter(QString folder) : m_folder(std::move(folder)) {}

    QString pathOf(const QString& templateName) const
    {
        return QDir(m_folder).filePath(QFileInfo(templateName).completeBaseName() + QStringLiteral(".pdf"));
    }

    void loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title) override
    {
        const QString path = pathOf(report->sourcePath);
        Reporting::ReportPainter::writePdf(*report, path);
        std::printf("%s: %s, %d pages\n", qPrintable(title), qPrintable(path), int(report->pages.size()));
    }
    void showModeless() override {}
    void showModal() override {}

private:
    QString m_folder;
};

// A run of "Testing Reports" and the template it prints.
struct TestingRun
{
    const char* report;
    const char* sex;
    const char* style;
    const char* templateFile;
};

const TestingRun kTestingRuns[] = {
    {"BodyWeight Report", "F", "Line Chart w/Markers", "crBodyWeight.rpt"},
    {"BodyFat Report", "M", "Line Chart w/Markers", "crBodyFat.rpt"},
    {"BodyFat Report", "F", "3D Bar Graph", "crBodyFatFemale.rpt"},
    {"Measurements Report", "F", "3D Bar Graph", "crMeasurements.rpt"},
    {"Ideal BodyWeight", "F", "Line Chart w/Markers", "crRelativeBodyWeight.rpt"},
    {"Heart Rate Reserve", "F", "Line Chart w/Markers", "crHeartRateReserve.rpt"},
    {"Cardio Target H/R", "F", "Line Chart w/Markers", "crTargetHeartRange.rpt"},
};

bool printedByTestingRun(const QString& templateFile)
{
    for (const TestingRun& run : kTestingRuns) {
        if (templateFile == QLatin1String(run.templateFile)) {
            return true;
        }
    }
    return false;
}

// The first design of the user of a kind, as program, type and workout name.
QStringList firstDesign(const char* table, const char* program, const char* type, const char* name, const char* user)
{
    QSqlQuery query = Sql::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = 7 ORDER BY rowid LIMIT 1")
                                    .arg(QLatin1String(program), QLatin1String(type), QLatin1String(name),
                                         QLatin1String(table), QLatin1String(user)));
    if (!query.next()) {
        return {QString(), QString(), QString()};
    }
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

// Every template the testing runs leave, for Ann Lee (7) with the starter data over a fresh database.
void printStarterReports()
{
    QTemporaryDir folder;
    Deliverable::setFolder(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    Provisioning::provision(Database::open(path), 7, QStringLiteral("Ann"), QStringLiteral("Lee"), {});
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (7, 'ann', 'x', 'Ann', 'Lee')"));
    g().glngTrainerId = 7;
    g().gstrFirstName = QStringLiteral("Ann");
    g().gstrLastName = QStringLiteral("Lee");
    g().gstrDatabaseLoc = path;

    clsVantorReports reports;
    reports.setTraineeId(7);
    reports.setBegDate(QDate::currentDate().addDays(-90));
    reports.setEndDate(QDate::currentDate());
    reports.setShowDetails(true);
    reports.setShowChart(true);
    reports.setTargetValues(true);
    reports.setActivityReport(QStringLiteral("All Activities"));
    reports.ShowWorkSheets({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (const CatalogueEntry& entry : ReportCatalogue::entries()) {
        const QStringList files{entry.templateFile, entry.womensTemplateFile};
        for (int sex = 0; sex < 2; ++sex) {
            if (files.at(sex).isEmpty() || printedByTestingRun(files.at(sex)) ||
                !QFileInfo::exists(QDir(g().gstrReportsLoc).filePath(files.at(sex)))) {
                continue;
            }
            reports.setTraineeSex(sex == 0 ? QStringLiteral("M") : QStringLiteral("F"));
            if (entry.key == QLatin1String("PreviewWorkOut")) {
                const QStringList weights = firstDesign("WeightDesign", "WorkOut_Program", "WorkOut_Type",
                                                        "WorkOut_Name", "WorkOut_TrainerNum");
                const QStringList cardio =
                    firstDesign("CardioDesign", "Cardio_Program", "Cardio_Type", "Cardio_Name", "Cardio_TrainerNum");
                const QStringList stretching = firstDesign("StretchingDesign", "Stretching_Program", "Stretching_Type",
                                                           "Stretching_Name", "Stretching_TrainerNum");
                reports.BuildPreview(QStringLiteral("Preview"), weights.at(0), weights.at(1), weights.at(2),
                                     cardio.at(0), cardio.at(1), cardio.at(2), stretching.at(0), stretching.at(1),
                                     stretching.at(2));
            } else if (entry.key != QLatin1String("ResultsWorkSheet")) { // the completed workouts' template again
                reports.PrintReport(entry.key);
            }
        }
    }
    Database::close();
}

// The testing runs over the fixture's test histories; how many of them printed no file.
int printTestingReports(const PdfWriter& writer)
{
    QTemporaryDir folder;
    Deliverable::setFolder(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    QFile fixture(QStringLiteral(KORVANE_TEST_FIXTURES "/reports/testing.sql"));
    if (!fixture.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no fixture\n");
        return 1;
    }
    Schema::create(path);
    Sql::execScript(QString::fromUtf8(fixture.readAll()), Database::open(path));
    g().glngTrainerId = 7;
    g().gstrLastName = QStringLiteral("Lee");
    g().gstrDatabaseLoc = path;

    ReportRun run([] { return std::make_unique<VantorReportObject>(); });
    int failed = 0;
    for (const TestingRun& report : kTestingRuns) {
        Choices made;
        made.reportName = QLatin1String(report.report);
        made.showChart = 1;
        made.showDetails = 1;
        made.dateRange = 1;
        made.target = 1;
        made.autoAxis = 1;
        made.from = QDate(2026, 1, 1);
        made.to = QDate(2026, 6, 30);
        made.chartStyle = QLatin1String(report.style);
        made.heartMethod = HeartMethod::Reserve;
        const QString file = writer.pathOf(QLatin1String(report.templateFile));
        QFile::remove(file);
        const Reader reader{7, QStringLiteral("Lee"), QLatin1String(report.sex)};
        QString status;
        run.run(made, reader, [&status](const QString& text) { status = text; });
        if (!QFile::exists(file)) {
            std::fprintf(stderr, "FAILED %s (%s)\n", qPrintable(file), qPrintable(status));
            ++failed;
        }
    }
    Database::close();
    return failed;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvane-render-reports OUTPUT-FOLDER REPORTS-FOLDER\n");
        return 2;
    }
    const QString output = QDir(app.arguments().at(1)).absolutePath();
    QDir().mkpath(output);
    g().gstrReportsLoc = QDir(app.arguments().at(2)).absolutePath();

    int failures = 0;
    Prompts::setBackend([&](const PromptRequest& request) {
        std::fprintf(stderr, "%s\n", qPrintable(QString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n'))));
        ++failures;
        return PromptAnswer::Cancel;
    });
    PdfWriter writer(output);
    ReportViewer::setProvider([&writer] { return &writer; });

    printStarterReports();
    failures += printTestingReports(writer);
    return failures == 0 ? 0 : 1;
}
