#pragma once

#include "testing/logic/TestingReportOptions.h"

#include "report/clsVantorReports.h"

namespace Korvane {

// The program's report class as the testing reports set it; the report comes up in the installed
// viewer.
class VantorReportObject : public TestingReports::ReportObject
{
public:
    void setBegDate(const QDate& value) override { m_reports.setBegDate(value); }
    void setEndDate(const QDate& value) override { m_reports.setEndDate(value); }
    void setDateRange(bool value) override { m_reports.setDateRange(value); }
    void setLastName(const QString& value) override { m_reports.setLastName(value); }
    void setTraineeId(qint32 value) override { m_reports.setTraineeId(value); }
    void setShowChart(bool value) override { m_reports.setShowChart(value); }
    void setGraphType(qint16 value) override { m_reports.setGraphType(value); }
    void setTargetValues(bool value) override { m_reports.setTargetValues(value); }
    void setMinMaxValues(bool value) override { m_reports.setMinMaxValues(value); }
    void setMaxValues(double value) override { m_reports.setMaxValues(value); }
    void setMinValues(double value) override { m_reports.setMinValues(value); }
    void setShowDetails(bool value) override { m_reports.setShowDetails(value); }
    void setTraineeSex(const QString& value) override { m_reports.setTraineeSex(value); }
    void setCoverSheet(const QString& value) override { m_reports.setCoverSheet(value); }
    bool PrintReport(const QString& key) override { return m_reports.PrintReport(key); }
    void showViewer() override;

private:
    clsVantorReports m_reports;
};

} // namespace Korvane
