#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>

// What the report windows set on the program's report object and ask it to print, as interfaces,
// so that the windows' logic can be tested with a stand-in. VantorReportObject implements them all.
namespace Korvane {

// The chart and detail options of the report class that every report window with a chart sets.
class ReportChartOptions
{
public:
    virtual ~ReportChartOptions() = default;

    virtual void setShowChart(bool value) = 0;
    virtual void setGraphType(qint16 value) = 0;
    virtual void setMinMaxValues(bool value) = 0;
    virtual void setMaxValues(double value) = 0;
    virtual void setMinValues(double value) = 0;
    virtual void setShowDetails(bool value) = 0;
};

// The options that the activity report window's Load sets: the chart's, the details and the activity.
class ActivityReportTarget : public ReportChartOptions
{
public:
    virtual void setActivityReport(const QString& value) = 0;
};

// The report object of the activity report: it takes the window's options and prints the report into the
// viewer window, showing it; false when the report could not be printed.
class ActivityReportPrinter : public ActivityReportTarget
{
public:
    virtual bool ShowReport(const QString& strReport) = 0;
};

// How a report printed over a fresh fill of its work tables ended.
enum class FilledReport
{
    Shown,  // the fill found rows and the viewer shows the report printed from them
    NoRows, // the fill found nothing: its tables are left empty, no report, no viewer
    Failed, // the fill or the print failed (the error frame has had its say): nothing stored, no viewer
};

// The fill of a sheet's work tables that a report prints from: it returns the number of rows it
// found, 0 when there is nothing to print, and its failures are told under its own procedure.
struct SheetFill
{
    QString module;
    QString procedure;
    std::function<qint64()> run;
};

// How the viewer window comes up.
enum class ViewerMode
{
    Modeless,
    Modal,
};

namespace WorkSheets {

// What the workout-sheet and schedule windows set on the program's report object and ask it to print.
// A reused object keeps each switch until it is set again.
class ReportObject
{
public:
    virtual ~ReportObject() = default;

    // The six switches of the workout sheet ("WorkOuts"), in the order the report takes them.
    virtual void setShowStretching(bool value) = 0;
    virtual void setShowCardio(bool value) = 0;
    virtual void setPreviousWorkOut(bool value) = 0;
    virtual void setWorkOutLines(bool value) = 0;
    virtual void setCardioSheet(bool value) = 0;
    virtual void setStretchingLines(bool value) = 0;

    // Runs the fill and prints the key's report from what it wrote, both in one transaction, so that
    // the report shows exactly this fill and no other instance's. A fill that found nothing is kept
    // (its tables left empty) and nothing is printed; otherwise the fill is kept only when the report
    // printed. A failure is told in the error frame of the fill's procedure or of the print, and
    // Retry there runs fill and print again. The viewer shows only a report that printed.
    virtual FilledReport ShowFilled(const QString& strReport, const SheetFill& fill, ViewerMode mode) = 0;
};

} // namespace WorkSheets

namespace TestingReports {

// The options of the report class that a testing report sets, and its printing. A run keeps one
// object, so an option it does not set keeps the value an earlier run gave it.
class ReportObject : public ReportChartOptions
{
public:
    virtual void setBegDate(const QDate& value) = 0;
    virtual void setEndDate(const QDate& value) = 0;
    virtual void setDateRange(bool value) = 0;
    virtual void setLastName(const QString& value) = 0;
    virtual void setTraineeId(qint32 value) = 0;
    virtual void setTargetValues(bool value) = 0;
    virtual void setTraineeSex(const QString& value) = 0;
    virtual void setCoverSheet(const QString& value) = 0;
    // True when the report was printed into the viewer window.
    virtual bool PrintReport(const QString& key) = 0;
    // Shows the viewer window, modeless, with no owner.
    virtual void showViewer() = 0;
};

} // namespace TestingReports

} // namespace Korvane
