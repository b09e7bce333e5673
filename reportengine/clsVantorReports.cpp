/*
 * Turns a report's key into laid-out pages and hands them to the viewer. The catalogue entry of
 * the key gives the title, the template and the steps that set the report up from this object's
 * fields; the pages are then made from the finished report. The public methods differ in what they
 * wrap around this: an error frame with Retry, a transaction that also fills the tables, and
 * whether the viewer is shown modal, modeless or only loaded. The title travels apart from the
 * pages, in one shared string, so it is read right after a print succeeds.
 */
#include "clsVantorReports.h"

#include "ChartStyles.h"
#include "Report.h"
#include "ReportError.h"
#include "ReportViewer.h"
#include "data/DesignPreview.h"
#include "layout/ReportLayout.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QDir>

#include <exception>

namespace Korvane {

namespace {

const QString kModule = QStringLiteral("clsVantorReports");

} // namespace

// One string for the whole program, returned by reference so that callers can assign to it. It
// keeps the title of the last report begun, even one that failed afterwards.
QString& gstrReportTitle()
{
    static QString title;
    return title;
}

// The sex matters only where the entry has a women's template; without one any value will do. With
// one, the match is exact, so "m" or an empty value is refused. The function relies on refuse not
// returning.
QString clsVantorReports::templateFile(const CatalogueEntry& entry) const
{
    if (entry.womensTemplateFile.isEmpty()) {
        return entry.templateFile;
    }
    if (m_traineeSex == QLatin1String("M")) {
        return entry.templateFile;
    }
    if (m_traineeSex == QLatin1String("F")) {
        return entry.womensTemplateFile;
    }
    Reporting::refuse(Reporting::ReportErrorNumber::UnsuitedValue,
                      QStringLiteral("The report \"%1\" is for a man (\"M\") or a woman (\"F\"), not \"%2\".")
                          .arg(entry.key, m_traineeSex));
}

// Options that are not a yes or no, such as TraineeId or WorksheetFlag, give false here; apply
// reads those from their own fields.
bool clsVantorReports::flag(ReportOption option) const
{
    switch (option) {
    case ReportOption::ShowStretching:
        return m_showStretching;
    case ReportOption::ShowCardio:
        return m_showCardio;
    case ReportOption::PreviousWorkOut:
        return m_previousWorkOut;
    case ReportOption::WorkOutLines:
        return m_workOutLines;
    case ReportOption::CardioSheet:
        return m_cardioSheet;
    case ReportOption::StretchingLines:
        return m_stretchingLines;
    case ReportOption::ShowDetails:
        return m_showDetails;
    case ReportOption::ShowChart:
        return m_showChart;
    case ReportOption::TargetValues:
        return m_targetValues;
    default:
        return false;
    }
}

void clsVantorReports::apply(Reporting::Report& report, const QString& key, const CatalogueStep& step) const
{
    switch (step.kind) {
    case CatalogueStep::OpenSubreport:
        report.openSubreport(step.name);
        break;
    // A step without a name points the main report's first table at the database, one with a name
    // that of the subreport.
    case CatalogueStep::LocateTable:
        (step.name.isEmpty() ? report : report.openSubreport(step.name)).locateTable(1, g().gstrDatabaseLoc);
        break;
    case CatalogueStep::CheckDatabase:
        report.checkDatabase();
        break;
    case CatalogueStep::Parameter: {
        QVariant value;
        switch (step.option) {
        case ReportOption::TraineeId:
            value = m_traineeId;
            break;
        case ReportOption::BegDate:
            value = m_begDate;
            break;
        case ReportOption::EndDate:
            value = m_endDate;
            break;
        case ReportOption::ActivityReport:
            value = m_activityReport;
            break;
        default:
            // The remaining options reach the report as the words "True" and "False", not as a
            // bool.
            value = flag(step.option) ? QStringLiteral("True") : QStringLiteral("False");
            break;
        }
        report.setParameter(step.number, value);
        break;
    }
    case CatalogueStep::Area:
        // The report asks what to hide and the option says what to show, hence the negation.
        report.setAreaSuppressed(step.number, !flag(step.option));
        break;
    case CatalogueStep::Section: {
        // Worksheet flags are numbered from 1 and stored from 0: step 3 reads element 2. Only the
        // value 1 shows the section.
        const bool shown = step.option == ReportOption::WorksheetFlag
                               ? m_worksheetFlags.at(static_cast<std::size_t>(step.number - 1)) == 1
                               : flag(step.option);
        report.setSectionSuppressed(step.name, !shown);
        break;
    }
    case CatalogueStep::Charts:
        ChartStyles::applyTo(report, key, {m_graphType, m_minMaxValues, m_maxValues, m_minValues});
        break;
    }
}

// Step is called with each piece of work and must hand back its result unchanged, references
// included, since the entry is used by reference to the end. That lets print retry a single piece
// while ShowFilled lets a failure pass through.
template <class Step>
std::shared_ptr<Reporting::PageLayout> clsVantorReports::printSteps(const QString& strReport, Step&& step) const
{
    // A key outside the catalogue fails before the title is set.
    const CatalogueEntry& entry = step([&]() -> const CatalogueEntry& { return ReportCatalogue::entry(strReport); });
    gstrReportTitle() = entry.title;
    const std::shared_ptr<Reporting::Report> report =
        step([&] { return Reporting::Report::open(QDir(g().gstrReportsLoc).filePath(templateFile(entry))); });
    // The order of the catalogue is kept, and all steps work on the same open report.
    for (const CatalogueStep& catalogueStep : entry.steps) {
        step([&] { apply(*report, entry.key, catalogueStep); });
    }
    // The rows are read here, within the caller's transaction; the viewer lays the pages out from them a
    // moment at a time, the first one first.
    return step([&] { return std::make_shared<Reporting::PageLayout>(report); });
}

std::shared_ptr<Reporting::PageLayout> clsVantorReports::print(const QString& strReport)
{
    // Each step runs again on Retry.
    std::shared_ptr<Reporting::PageLayout> printed;
    ErrorFrame frame(kModule, QStringLiteral("PrintReport"));
    frame.run([&] {
        printed = printSteps(strReport, [&frame](auto&& statement) -> decltype(auto) { return frame.step(statement); });
    });
    // Still null unless printSteps came to its end; callers take null as failure.
    return printed;
}

FilledReport clsVantorReports::ShowFilled(const QString& strReport, const SheetFill& fill, ViewerMode mode)
{
    // The fill and the print are one step: Retry runs both again, and the transaction is closed before
    // the error box of the fill's procedure, or of the print, asks anything.
    FilledReport outcome = FilledReport::Failed;
    std::shared_ptr<Reporting::PageLayout> printed;
    ErrorFrame fillFrame(fill.module, fill.procedure);
    ErrorFrame printFrame(kModule, QStringLiteral("PrintReport"));
    for (;;) {
        // Says whose error box a failure gets: the fill's procedure until rows are there, the
        // print's from then on, its commit included.
        ErrorFrame* failedIn = &fillFrame;
        std::exception_ptr failure;
        try {
            Transaction transaction(Database::connection());
            if (fill.run() == 0) {
                transaction.commit(); // nothing to print: the emptied tables stay so
                outcome = FilledReport::NoRows;
                break;
            }
            failedIn = &printFrame;
            // Runs the statements bare, so an error goes straight to the catch below and no box
            // opens while the transaction is open.
            printed = printSteps(strReport, [](auto&& statement) -> decltype(auto) { return statement(); });
            transaction.commit();
            // Set only after the commit: if that throws, the outcome stays Failed, although
            // printed already holds pages.
            outcome = FilledReport::Shown;
            break;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failedIn->retry(failure)) {
            break;
        }
    }
    ReportViewer* viewer = outcome == FilledReport::Shown ? ReportViewer::current() : nullptr;
    // Pages that were printed but have no viewer to go to count as Failed; NoRows is passed on as
    // it is.
    if (viewer == nullptr) {
        return outcome == FilledReport::NoRows ? outcome : FilledReport::Failed;
    }
    viewer->loadPages(printed, gstrReportTitle());
    if (mode == ViewerMode::Modal) {
        viewer->showModal();
    } else {
        viewer->showModeless();
    }
    return outcome;
}

bool clsVantorReports::PrintReport(const QString& strReport)
{
    // The viewer is given the report only when every step did its part, so that a report that
    // failed never shows, nor leaves an earlier report under its name.
    const std::shared_ptr<Reporting::PageLayout> printed = print(strReport);
    ReportViewer* viewer = printed ? ReportViewer::current() : nullptr;
    if (viewer == nullptr) {
        return false;
    }
    viewer->loadPages(printed, gstrReportTitle());
    return true;
}

bool clsVantorReports::ShowReport(const QString& strReport)
{
    if (!PrintReport(strReport)) {
        return false;
    }
    // Not tested for null, because PrintReport returns true only after finding a current viewer.
    ReportViewer::current()->showModeless();
    return true;
}

void clsVantorReports::ShowResultsWorksheet()
{
    if (!PrintReport(QStringLiteral("ResultsWorkSheet"))) {
        return;
    }
    // Errors of the print were dealt with in its own frame; this one covers only the showing.
    ErrorFrame frame(kModule, QStringLiteral("ShowResultsWorksheet"));
    frame.run([&] { frame.step([] { ReportViewer::current()->showModal(); }); });
}

bool clsVantorReports::BuildPreview(const QString& Report, const QString& WeightsProgram, const QString& WeightsType,
                                    const QString& WeightsWorkout, const QString& CardioProgram,
                                    const QString& CardioType, const QString& CardioWorkout, const QString& FlexProgram,
                                    const QString& FlexType, const QString& FlexWorkout)
{
    Q_UNUSED(Report)
    std::shared_ptr<Reporting::PageLayout> printed;
    ErrorFrame frame(kModule, QStringLiteral("BuildPreview"));
    frame.run([&] {
        // The fill and the print share one transaction, so the print reads the rows just filled
        // in. A null from print leaves it uncommitted.
        frame.step([&] {
            const QSqlDatabase db = Database::connection();
            Transaction transaction(db);
            DesignPreview::fill(db, g().glngTrainerId, {WeightsProgram, WeightsType, WeightsWorkout},
                                {CardioProgram, CardioType, CardioWorkout}, {FlexProgram, FlexType, FlexWorkout});
            printed = print(QStringLiteral("PreviewWorkOut"));
            if (printed) {
                transaction.commit();
            }
        });
    });
    ReportViewer* viewer = printed ? ReportViewer::current() : nullptr;
    if (viewer == nullptr) {
        return false;
    }
    viewer->loadPages(printed, gstrReportTitle());
    viewer->showModeless();
    return true;
}

} // namespace Korvane
