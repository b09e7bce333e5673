#pragma once

#include "testing/logic/TestingReportOptions.h"

#include <QMainWindow>
#include <QScopedPointer>

class QAction;
class QCheckBox;
class QLabel;

namespace Ui {
class frmTestingReports;
}

namespace Korvane {

class OptionGroup;

// "Testing Reports": the signed-in user chooses one of the six test-history reports, a day or a
// range of days, chart and details, and prints it. Choosing a report loads the options the user
// saved for it.
class frmTestingReports : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1033;

    explicit frmTestingReports(QWidget* parent = nullptr);
    ~frmTestingReports() override;

    // Opens the window (loading it when it is not open) on the report of the name with the
    // user's saved options for it, and brings it to the front. The other arguments are accepted
    // as callers pass them and not used.
    static frmTestingReports* SelectReportOptions(const QString& strReportName, const QString& strReportFile = {},
                                                  qint32 lngTrainee = 0, bool blnFlag = true);
    // The open window, or nullptr.
    static frmTestingReports* openInstance();

    // The View command: checks the choices and prints the report.
    void imgNew_Click();
    // Fills the cardio target report's table for the window's method, day or range.
    bool BuildCardioWorkFile();

    // The choices as the window holds them.
    TestingReports::Choices choices() const;
    QString statusText() const;
    // Settings > Save: keeps the choices as the user's options for the report.
    void mnuSaveSettings_Click();

private:
    void Form_Load();
    void cboReportName_Click();
    void cboChartStyle_DropDown();
    void chkShowChart_Click();
    void chkAutoAxis_Click();
    void chkDateRange_Click();
    void mnuExit_Click();
    void buildMenus(QMenu* fileMenu, QMenu* helpMenu);
    void connectControls();
    // Loads the report's saved options, or the defaults (the entry when `entry`, else a pick).
    void loadOptions(const QString& name, bool entry);
    void setStatus(const QString& text);
    void setBox(QCheckBox* box, int value);
    void emptyChartStyle();
    void selectHeartMethod(int method);
    void setHeartOptionsShown(bool shown);

    const QScopedPointer<Ui::frmTestingReports> m_ui;
    QLabel* m_status = nullptr;
    OptionGroup* m_optHeartRate = nullptr;
};

} // namespace Korvane
