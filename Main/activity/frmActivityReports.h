#pragma once

#include "activity/logic/ActivityReportOptions.h"
#include "viewer/logic/ReportPreferenceSave.h"
#include "viewer/logic/SavedReportOptions.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <functional>
#include <memory>

class QLabel;
class QMenu;

namespace Ui {
class frmActivityReports;
}

namespace Korvane {

class MaskedBox;

// "Activity Reporting": the signed-in user chooses one logged activity or all of them, a day or a
// range of days, details and a chart, and Load shows the activity log report. The report object
// outlives the window, so options a Load does not set carry over to the next one.
class frmActivityReports : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1034;

    explicit frmActivityReports(QWidget* parent = nullptr);
    ~frmActivityReports() override;

    // Opens the window's single instance, or brings the open one to the front, with the user's
    // activity names in its list and From at today; without any logged activity it says so and
    // leaves the list and From as they are. The window, or nullptr when reading the names was
    // cancelled before it was ever opened.
    static frmActivityReports* SelectReportOptions();
    static frmActivityReports* openInstance();

    // The report object is made by the factory at the first Load that needs one and kept for the
    // run; a new factory lets the object go too.
    using ReportFactory = std::function<std::unique_ptr<ActivityReportPrinter>()>;
    static void setReportFactory(ReportFactory factory);
    static ActivityReportPrinter* reportObject();

    // Fills the report's work table with the chosen activities; false, having said why, when none
    // match or the fill failed.
    bool BuildReportWorkFile();

    void imgNew_Click();
    void mnuSaveSettings_Click();
    void cboReportName_Click();

    QString statusText() const;

private:
    void Form_Load();
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);
    void setChartControlsEnabled(bool enabled);
    void chkAutoAxis_Click(bool ticked);
    void chkShowChart_Click(bool ticked);
    void chkDateRange_Click(bool ticked);
    void cboChartStyle_Click();
    void axisBoxLeft(MaskedBox* box);
    void fillActivityNames(const QStringList& names);
    void setStatus(const QString& text);
    ActivityReportForm form() const;
    PreferenceForm preferenceForm() const;
    void showSaved(const SavedOptions& saved);
    void showDefaults();

    const QScopedPointer<Ui::frmActivityReports> m_ui;
    QLabel* m_status = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Korvane
