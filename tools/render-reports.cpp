// korvane-render-reports OUTPUT-FOLDER REPORTS-FOLDER [POINTS]: prints every report template in the
// reports folder, filled from the household fixture (see ReportSamples.h), to PDF files named after
// the templates (see scripts/render-reports.sh), each chart report once more in each of its chart
// styles, and names whatever did not print cleanly, the charts' faults included. With POINTS, every
// page break falls that many points earlier (see PageBreakShift.h).
#include "report/VantorReportObject.h"

#include "PageBreakShift.h"
#include "ReportSamples.h"

#include "report/ChartFaults.h"
#include "report/RenderedReport.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"

#include "core/AppError.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using namespace Korvane;

// ---- Charts: one file per chart style, and what the charts' own layout finds wrong ----------------
namespace {

// "crBodyWeight.pdf", or for a chart style of its own "crBodyWeight.3D-Bar-Graph.pdf".
QString outputName(const ReportSamples::Printed& printed)
{
    QString name = QFileInfo(printed.templateFile).completeBaseName();
    if (!printed.chartStyle.isEmpty()) {
        QString style = printed.chartStyle;
        style.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        name += QLatin1Char('.') + style;
    }
    return name + QStringLiteral(".pdf");
}

QStringList chartFaults(const ReportSamples::Printed& printed)
{
    const QString source = printed.chartStyle.isEmpty()
                               ? printed.templateFile
                               : QStringLiteral("%1 (%2)").arg(printed.templateFile, printed.chartStyle);
    QStringList found;
    for (const QString& fault : Reporting::ChartFaults::of(*printed.report)) {
        found << source + QStringLiteral(", ") + fault;
    }
    return found;
}

} // namespace
// ------------------------------------------------------------------------------------------------------

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: korvane-render-reports OUTPUT-FOLDER REPORTS-FOLDER [POINTS]\n");
        return 2;
    }
    const QDir output(QDir(app.arguments().at(1)).absolutePath());
    QDir().mkpath(output.path());

    QStringList problems;
    QString reports = app.arguments().at(2);
    const QTemporaryDir shifted;
    if (argc == 4) {
        QString problem;
        reports = PageBreakShift::writeShifted(reports, app.arguments().at(3).toDouble(), shifted, problem);
        if (reports.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
    }
    try {
        // A page break that falls earlier leaves the charts as they were: their styles print once.
        const bool shiftedBreaks = argc == 4;
        for (const ReportSamples::Printed& printed : ReportSamples::printAll(
                 reports, problems,
                 shiftedBreaks ? ReportSamples::ChartStyles::TemplatesOnly : ReportSamples::ChartStyles::Every)) {
            const QString path = output.filePath(outputName(printed));
            Reporting::ReportPainter::writePdf(*printed.report, path);
            std::printf("%s: %s, %d pages\n", qPrintable(printed.title), qPrintable(path),
                        int(printed.report->pages.size()));
            for (const QString& fault : Reporting::ReportLayout::faults(*printed.report)) {
                problems << printed.templateFile + QStringLiteral(", ") + fault;
            }
            if (!shiftedBreaks) {
                problems << chartFaults(printed);
            }
        }
    } catch (const AppError& error) {
        problems << error.description();
    }
    for (const QString& problem : std::as_const(problems)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    }
    return problems.isEmpty() ? 0 : 1;
}
