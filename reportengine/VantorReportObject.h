/*
 * Joins the interfaces of the different report windows in one object and hands their calls to a
 * single clsVantorReports. Callers set the options first and then ask for the print, through
 * whichever interface they hold.
 */
#pragma once

#include "ReportObject.h"
#include "clsVantorReports.h"

namespace Korvane {

// The program's report class as the report windows set it: the activity report and the testing
// reports, the workout sheets and the schedules. The report comes up in the installed viewer.
class VantorReportObject final : public ActivityReportPrinter,
                                 public TestingReports::ReportObject,
                                 public WorkSheets::ReportObject
{
public:
    void setBegDate(const QDate& value) override { m_reports.setBegDate(value); }
    void setEndDate(const QDate& value) override { m_reports.setEndDate(value); }
    void setDateRange(bool value) override { m_reports.setDateRange(value); }
    void setLastName(const QString& value) override { m_reports.setLastName(value); }
    void setTraineeId(qint32 value) override { m_reports.setTraineeId(value); }
    // ReportChartOptions is inherited twice, through the activity and the testing interface; this
    // one override answers for both. A direct conversion to ReportChartOptions would be ambiguous,
    // so go through one of the two.
    void setShowChart(bool value) override { m_reports.setShowChart(value); }
    void setGraphType(qint16 value) override { m_reports.setGraphType(value); }
    void setTargetValues(bool value) override { m_reports.setTargetValues(value); }
    void setMinMaxValues(bool value) override { m_reports.setMinMaxValues(value); }
    void setMaxValues(double value) override { m_reports.setMaxValues(value); }
    void setMinValues(double value) override { m_reports.setMinValues(value); }
    void setShowDetails(bool value) override { m_reports.setShowDetails(value); }
    void setTraineeSex(const QString& value) override { m_reports.setTraineeSex(value); }
    void setCoverSheet(const QString& value) override { m_reports.setCoverSheet(value); }
    void setActivityReport(const QString& value) override { m_reports.setActivityReport(value); }
    void setShowStretching(bool value) override { m_reports.setShowStretching(value); }
    void setShowCardio(bool value) override { m_reports.setShowCardio(value); }
    void setPreviousWorkOut(bool value) override { m_reports.setPreviousWorkOut(value); }
    void setWorkOutLines(bool value) override { m_reports.setWorkOutLines(value); }
    void setCardioSheet(bool value) override { m_reports.setCardioSheet(value); }
    void setStretchingLines(bool value) override { m_reports.setStretchingLines(value); }
    FilledReport ShowFilled(const QString& key, const SheetFill& fill, ViewerMode mode) override
    {
        return m_reports.ShowFilled(key, fill, mode);
    }
    // Printing and showing are separate here: a testing report's caller follows up with
    // showViewer(), while ShowReport() covers both.
    bool PrintReport(const QString& key) override { return m_reports.PrintReport(key); }
    bool ShowReport(const QString& key) override { return m_reports.ShowReport(key); }
    // Defined in the source file, which keeps ReportViewer.h out of this header.
    void showViewer() override;

private:
    // Shared by all the interfaces: setShowChart(false) made through the activity interface also
    // reaches the object that prints the next testing report, so each window should set every
    // option its report depends on.
    clsVantorReports m_reports;
};

} // namespace Korvane
