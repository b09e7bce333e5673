// korvane-render-reports OUTPUT-FOLDER REPORTS-FOLDER: prints every report whose template is in the
// reports folder, for a sample user with the starter data over a fresh database, as PDF files named
// after the templates (see scripts/render-reports.sh).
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
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace Korvane;

namespace {

// Writes each report it is given as a PDF file named after its template.
class PdfWriter : public ReportViewer
{
public:
    explicit PdfWriter(QString folder) : m_folder(std::move(folder)) {}

    void loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title) override
    {
        const QString path = QDir(m_folder).filePath(QFileInfo(report->sourcePath).completeBaseName() + m_suffix +
                                                     QStringLiteral(".pdf"));
        Reporting::ReportPainter::writePdf(*report, path);
        std::printf("%s: %s, %d pages\n", qPrintable(title), qPrintable(path), int(report->pages.size()));
    }
    void showModeless() override {}
    void showModal() override {}

    QString m_suffix;

private:
    QString m_folder;
};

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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvane-render-reports OUTPUT-FOLDER REPORTS-FOLDER\n");
        return 2;
    }
    const QString output = QDir(app.arguments().at(1)).absolutePath();
    QDir().mkpath(output);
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
    g().gstrReportsLoc = QDir(app.arguments().at(2)).absolutePath();

    int failures = 0;
    Prompts::setBackend([&](const PromptRequest& request) {
        std::fprintf(stderr, "%s\n", qPrintable(QString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n'))));
        ++failures;
        return PromptAnswer::Cancel;
    });
    PdfWriter writer(output);
    ReportViewer::setProvider([&writer] { return &writer; });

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
            if (files.at(sex).isEmpty() || !QFileInfo::exists(QDir(g().gstrReportsLoc).filePath(files.at(sex)))) {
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
    return failures == 0 ? 0 : 1;
}
