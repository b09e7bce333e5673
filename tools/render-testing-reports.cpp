// Prints the seven testing-report templates to PDF files from the tests' fixture of test histories:
//   korvane-render-testing-reports OUTPUT-FOLDER
// Each report runs as the View command of "Testing Reports" runs it, for Ann Lee (7) over the
// fixture's months, with details and a chart.
#include "testing/VantorReportObject.h"
#include "testing/logic/TestingReportRun.h"

#include "report/RenderedReport.h"
#include "report/ReportPainter.h"
#include "report/ReportViewer.h"

#include "core/Database.h"
#include "core/Schema.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Korvane;
using namespace Korvane::TestingReports;

namespace {

// Writes every report it is given to the next file name.
class PdfViewer : public ReportViewer
{
public:
    QString nextFile;

    void loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString&) override
    {
        Reporting::ReportPainter::writePdf(*report, nextFile);
    }
    void showModeless() override {}
    void showModal() override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: korvane-render-testing-reports OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    const QSqlDatabase db = Database::open(path);
    QFile fixture(QStringLiteral(KORVANE_TEST_FIXTURES "/reports/testing.sql"));
    if (!fixture.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "no fixture\n";
        return 1;
    }
    Sql::execScript(QString::fromUtf8(fixture.readAll()), db);
    g().glngTrainerId = 7;
    g().gstrLastName = QStringLiteral("Lee");
    g().gstrDatabaseLoc = path;
    g().gstrReportsLoc = QStringLiteral(KORVANE_PROGRAM_DIR "/Reports");

    static PdfViewer viewer;
    ReportViewer::setProvider([] { return &viewer; });
    ReportRun run([] { return std::make_unique<VantorReportObject>(); });
    const struct
    {
        const char* report;
        const char* sex;
        const char* style;
        const char* file;
    } reports[] = {{"BodyWeight Report", "F", "Line Chart w/Markers", "crBodyWeight.pdf"},
                   {"BodyFat Report", "M", "Line Chart w/Markers", "crBodyFat.pdf"},
                   {"BodyFat Report", "F", "3D Bar Graph", "crBodyFatFemale.pdf"},
                   {"Measurements Report", "F", "3D Bar Graph", "crMeasurements.pdf"},
                   {"Ideal BodyWeight", "F", "Line Chart w/Markers", "crRelativeBodyWeight.pdf"},
                   {"Heart Rate Reserve", "F", "Line Chart w/Markers", "crHeartRateReserve.pdf"},
                   {"Cardio Target H/R", "F", "Line Chart w/Markers", "crTargetHeartRange.pdf"}};
    int failed = 0;
    for (const auto& report : reports) {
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
        viewer.nextFile = output.filePath(QLatin1String(report.file));
        QFile::remove(viewer.nextFile);
        const Reader reader{7, QStringLiteral("Lee"), QLatin1String(report.sex)};
        QString status;
        run.run(made, reader, [&status](const QString& text) { status = text; });
        const bool printed = QFile::exists(viewer.nextFile);
        QTextStream(stdout) << (printed ? "printed " : "FAILED ") << viewer.nextFile << " (" << status << ")\n";
        failed += printed ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
