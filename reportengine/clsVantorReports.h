#pragma once

#include "ReportCatalogue.h"
#include "ReportObject.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>

namespace Korvane {

namespace Reporting {
class PageLayout;
class Report;
} // namespace Reporting

// The title of the report about to be shown; every report of the catalogue sets it.
QString& gstrReportTitle();

// The one road to a printed report. A caller fills the work table the report reads, sets the
// options it needs and asks for the report by its key; the report comes up in the installed viewer
// (ReportViewer), the program's viewer window. An instance keeps every option until it is set again.
//
//     clsVantorReports reports;
//     reports.setTraineeId(g().glngTrainerId);
//     reports.ShowReport(QStringLiteral("Parq"));
class clsVantorReports
{
public:
    // Opens the key's template from the reports folder, binds it to the database, passes the
    // options and gives the printed report to the viewer window (loading it, not showing it).
    // False, with the viewer untouched, for a key outside the catalogue and for a report that
    // could not be printed: a missing template, a subreport, area, section or parameter field the
    // template lacks, or a database failure, each reported through the error frame first.
    bool PrintReport(const QString& strReport);
    // PrintReport, then shows the viewer window, modeless, when the report is in it.
    bool ShowReport(const QString& strReport);
    // Runs the fill and prints the key's report from what it wrote, in one transaction that is kept
    // only when the report printed or the fill found nothing; then shows the viewer in the mode
    // given. See WorkSheets::ReportObject::ShowFilled.
    FilledReport ShowFilled(const QString& strReport, const SheetFill& fill, ViewerMode mode);
    // The completed workout's sheet, in the viewer shown modal.
    void ShowResultsWorksheet();

    // Previews the signed-in user's designs as one report ("PreviewWorkOut"), shown modeless: the
    // weights, cardio and stretching design named by its program, type and workout name, a kind not
    // chosen as three empty texts. The preview's work table is emptied, filled and printed in one
    // transaction, so that a cancelled preview leaves the last one whole and another instance's
    // preview never mixes in; the viewer shows only a report that printed. The first argument is
    // not used. False when nothing was shown.
    bool BuildPreview(const QString& Report, const QString& WeightsProgram, const QString& WeightsType,
                      const QString& WeightsWorkout, const QString& CardioProgram, const QString& CardioType,
                      const QString& CardioWorkout, const QString& FlexProgram, const QString& FlexType,
                      const QString& FlexWorkout);

    // The twelve worksheet flags of "EntryWorkSheets", all replaced: 1 shows a sheet.
    void ShowWorkSheets(const std::array<qint16, 12>& flags) { m_worksheetFlags = flags; }

    void setMaxValues(double value) { m_maxValues = value; }
    void setMinValues(double value) { m_minValues = value; }
    void setMinMaxValues(bool value) { m_minMaxValues = value; }
    void setTargetValues(bool value) { m_targetValues = value; }
    void setBegDate(const QDate& value) { m_begDate = value; }
    void setEndDate(const QDate& value) { m_endDate = value; }
    void setLastName(const QString& value) { m_lastName = value; }
    void setTraineeId(qint32 value) { m_traineeId = value; }
    void setActivityReport(const QString& value) { m_activityReport = value; }
    void setCoverSheet(const QString& value) { m_coverSheet = value; }
    void setDateRange(bool value) { m_dateRange = value; }
    void setWorkOutLines(bool value) { m_workOutLines = value; }
    void setPreviousWorkOut(bool value) { m_previousWorkOut = value; }
    void setShowCardio(bool value) { m_showCardio = value; }
    void setShowStretching(bool value) { m_showStretching = value; }
    void setStretchingLines(bool value) { m_stretchingLines = value; }
    void setCardioSheet(bool value) { m_cardioSheet = value; }
    void setShowDetails(bool value) { m_showDetails = value; }
    void setTraineeSex(const QString& value) { m_traineeSex = value; }
    void setShowChart(bool value) { m_showChart = value; }
    void setGraphType(qint16 value) { m_graphType = value; }

private:
    // The key's report printed under PrintReport's error frame, its first page laid out; null when it
    // failed.
    std::shared_ptr<Reporting::PageLayout> print(const QString& strReport);
    // The steps of printing the key's report, each run through `step` (the error frame's, or
    // directly so that a failure leaves the caller's transaction).
    template <class Step>
    std::shared_ptr<Reporting::PageLayout> printSteps(const QString& strReport, Step&& step) const;
    QString templateFile(const CatalogueEntry& entry) const;
    void apply(Reporting::Report& report, const QString& key, const CatalogueStep& step) const;
    bool flag(ReportOption option) const;

    double m_maxValues = 0;
    double m_minValues = 0;
    bool m_minMaxValues = false;
    bool m_targetValues = false;
    QDate m_begDate;
    QDate m_endDate;
    QString m_lastName;
    qint32 m_traineeId = 0;
    QString m_activityReport;
    QString m_coverSheet;
    bool m_dateRange = false;
    bool m_workOutLines = false;
    bool m_previousWorkOut = false;
    bool m_showCardio = false;
    bool m_showStretching = false;
    bool m_stretchingLines = false;
    bool m_cardioSheet = false;
    bool m_showDetails = false;
    QString m_traineeSex;
    bool m_showChart = false;
    qint16 m_graphType = 0;
    std::array<qint16, 12> m_worksheetFlags{};
};

} // namespace Korvane
