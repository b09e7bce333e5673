// korvane-render-reports [--seed N [--emoji | --widest]] OUTPUT-FOLDER REPORTS-FOLDER [POINTS]: prints every
// report template in the reports folder, filled from the household fixture (see ReportSamples.h), or with
// --seed from the household made of it from that seed (see GeneratedHousehold.h), its names and notes
// with --emoji in emoji and letters with their marks typed apart, with --widest its typed numbers the
// widest their boxes take, to PDF files named
// after the templates (see scripts/render-reports.sh), each chart report once more in each of its
// chart styles, and names whatever did not print cleanly, the charts' faults included, each fault
// with its template and chart style. With POINTS, every page break falls that many points earlier
// (see PageBreakShift.h).
#include "VantorReportObject.h"

#include "PageBreakShift.h"
#include "ReportSamples.h"

#include "checks/ChartFaults.h"
#include "checks/PageFaults.h"
#include "layout/RenderedReport.h"
#include "paint/PdfFile.h"

#include "core/AppError.h"
#include "core/Deliverable.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace Korvane;

// ---- Charts: one file per chart style, and what the charts' own layout finds wrong ----------------
namespace {

// "crBodyWeight.pdf", or for a chart style or a subject of its own "crBodyWeight.3D-Bar-Graph.pdf",
// "crActivityLog.Longest-Activity.pdf".
QString outputName(const ReportSamples::Printed& printed)
{
    QString name = QFileInfo(printed.templateFile).completeBaseName();
    for (QString part : {printed.chartStyle, printed.subject}) {
        if (!part.isEmpty()) {
            part.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            name += QLatin1Char('.') + part;
        }
    }
    return name + QStringLiteral(".pdf");
}

// A chart style as its code in a template names it.
QString styleName(int code)
{
    using namespace Reporting::ChartStyle;
    static const QHash<int, QString> names{
        {Bar, QStringLiteral("bar")},
        {Bar3D, QStringLiteral("3D bar")},
        {SideBySideBar, QStringLiteral("side-by-side bar")},
        {Line, QStringLiteral("line")},
        {StackedLine, QStringLiteral("stacked line")},
        {LineWithMarkers, QStringLiteral("line with markers")},
        {Pie, QStringLiteral("pie")},
        {Pie3D, QStringLiteral("3D pie")},
        {Donut3D, QStringLiteral("3D donut")},
        {Bar3DWithSides, QStringLiteral("3D bar with sides")},
        {Radar, QStringLiteral("radar")},
        {Bubble, QStringLiteral("bubble")},
    };
    return names.value(code, QStringLiteral("style %1").arg(code));
}

// Whatever did not print cleanly in the report, its texts' and its charts', each line naming the
// template and the chart style it printed in: "crBodyWeight.rpt (3D Bar Graph), page 2: ...".
QStringList faults(const ReportSamples::Printed& printed)
{
    QString style = printed.chartStyle;
    if (style.isEmpty() && printed.report) {
        for (const Reporting::RenderedPage& page : printed.report->pages) {
            for (const Reporting::PageItem& item : page.items) {
                if (item.kind == Reporting::PageItem::Chart && style.isEmpty()) {
                    style = QStringLiteral("the template's %1").arg(styleName(item.chart->settings.style));
                }
            }
        }
    }
    if (!printed.subject.isEmpty()) {
        style = style.isEmpty() ? printed.subject : style + QStringLiteral(", ") + printed.subject;
    }
    const QString source =
        style.isEmpty() ? printed.templateFile : QStringLiteral("%1 (%2)").arg(printed.templateFile, style);
    QStringList found;
    for (const QString& fault :
         Reporting::ReportLayout::faults(*printed.report) + Reporting::ChartFaults::of(*printed.report)) {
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
    QCommandLineParser parser;
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("The household made from seed N."),
                                        QStringLiteral("N"));
    parser.addOption(seedOption);
    const QCommandLineOption emojiOption(QStringLiteral("emoji"),
                                         QStringLiteral("The household's names and notes in emoji and letters "
                                                        "with their marks typed apart."));
    parser.addOption(emojiOption);
    const QCommandLineOption widestOption(QStringLiteral("widest"),
                                          QStringLiteral("The household's typed numbers the widest their boxes take."));
    parser.addOption(widestOption);
    parser.addPositionalArgument(QStringLiteral("OUTPUT-FOLDER"), QStringLiteral("Where the PDF files go."));
    parser.addPositionalArgument(QStringLiteral("REPORTS-FOLDER"), QStringLiteral("The report templates."));
    parser.addPositionalArgument(QStringLiteral("POINTS"), QStringLiteral("How much earlier every page break falls."),
                                 QStringLiteral("[POINTS]"));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    std::optional<quint32> seed;
    if (parser.isSet(seedOption)) {
        bool isNumber = false;
        seed = parser.value(seedOption).toUInt(&isNumber);
        if (!isNumber) {
            std::fprintf(stderr, "The seed must be a whole number.\n");
            return 2;
        }
    }
    const bool emoji = parser.isSet(emojiOption);
    const bool widest = parser.isSet(widestOption);
    if ((arguments.size() != 2 && arguments.size() != 3) || ((emoji || widest) && !seed) || (emoji && widest)) {
        std::fprintf(stderr, "usage: korvane-render-reports [--seed N [--emoji | --widest]] OUTPUT-FOLDER "
                             "REPORTS-FOLDER [POINTS]\n");
        return 2;
    }
    const QDir output(QDir(arguments.at(0)).absolutePath());
    QDir().mkpath(output.path());

    QStringList problems;
    QString reports = arguments.at(1);
    const QTemporaryDir shifted;
    if (arguments.size() == 3) {
        QString problem;
        reports = PageBreakShift::writeShifted(reports, arguments.at(2).toDouble(), shifted, problem);
        if (reports.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
    }
    try {
        const QVector<ReportSamples::Printed> prints =
            ReportSamples::printAll(reports, problems, ReportSamples::ChartStyles::Every, seed,
                                    emoji    ? ReportSamples::HouseholdKind::EmojiAndMarks
                                    : widest ? ReportSamples::HouseholdKind::WidestNumbers
                                             : ReportSamples::HouseholdKind::Scripts);
        // The household's program folder went with it: the files are written as from a folder of their own,
        // whose journal records their working copies.
        const QTemporaryDir programFolder;
        Deliverable::setFolder(programFolder.path());
        for (const ReportSamples::Printed& printed : prints) {
            const QString path = output.filePath(outputName(printed));
            Reporting::ReportPainter::writePdf(*printed.report, path);
            std::printf("%s: %s, %d pages\n", qPrintable(printed.title), qPrintable(path),
                        int(printed.report->pages.size()));
            problems << faults(printed);
        }
    } catch (const AppError& error) {
        problems << error.description();
    }
    for (const QString& problem : std::as_const(problems)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    }
    return problems.isEmpty() ? 0 : 1;
}
