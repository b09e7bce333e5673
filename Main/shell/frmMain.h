#pragma once

#include "look/clsStyle.h"
#include "schedule/logic/CalendarMonths.h"

#include <QHash>
#include <QMainWindow>
#include <QScopedPointer>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace Ui {
class frmMain;
}

namespace Korvane {

struct ComponentCommand;
class PictureButtons;
class clsVantorReports;

namespace WorkSheets {
class ReportObject;
}
namespace QuickAccessSheets {
enum class Sheet;
}

// The hub after sign-in: the signed-in user, the calendar of scheduled days, the day's tasks, the
// menus and picture buttons that open every other window, the tray icon, Log Off and Exit.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1005;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The window's single instance, created (and loaded) on first use.
    static frmMain* instance();
    // The instance if it exists and is not closing, else nullptr.
    static frmMain* existing();

    // Puts the signed-in user's number and name on the window, checks for a questionnaire and shows it.
    void RelogonUser();
    // Marks the days of the selected month that have workouts scheduled.
    void PopulateCalendar();
    // Lists the tasks of the selected day.
    void LoadTasks();
    // The questionnaire reminder, or the welcome, in the status line.
    void CheckParq();
    // True when the signed-in user has stored a health-screening questionnaire.
    bool CheckForRecords();
    // Reports > Health Status: the user's questionnaires, or a message when there are none.
    void mnuParq_Click();

    // Log Off: starts the program again at the login window and ends this run. False when the new
    // instance could not be started and the user stays signed in.
    bool mnuChangeLogon_Click();
    void mnuFileExit_Click();
    // Edit User: the signed-in user's personal record in the edit-user window.
    void mnuTraineeEdit_Click();
    // Delete User: after confirmation removes the signed-in user with all of the user's rows and
    // logs off.
    void mnuDeleteTrainee_Click();
    // Reports > Program Worksheet: the signed-in user's program worksheet in the report viewer.
    void mnuWizardReport_Click();

    QString statusText() const;
    // The menu command of a control name; nullptr when there is none.
    QAction* command(const QString& control) const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void buildMenus();
    void connectPictureButtons();
    void SetStatusText(const QString& text);
    void setStatusDirectly(const QString& text);
    void openTasks();
    // Schedule Workouts: the scheduling window in place of this one.
    void openSchedule();
    void DeleteTrainee(const QString& traineeName);
    void pickDay();
    void changeMonth(int year, int month);
    void openComponent(const ComponentCommand& command);
    // Reports > Workout Sheets: the workout sheet's options for the signed-in user.
    void openWorkSheets();
    // Reports > Workout Schedule and Completed Workouts: the print window of the kind.
    void openSchedulePrint(const QString& kind, const QString& reportName);
    // A Quick Access image: the sheet of the calendar's day in the report viewer, or a message that
    // nothing is scheduled. A press while a print is being prepared is ignored.
    void quickPrint(QuickAccessSheets::Sheet sheet);
    void releaseTray();
    // The window's report object, created on first use and kept for every later report.
    clsVantorReports& vantorReports();

    const QScopedPointer<Ui::frmMain> m_ui;
    QLabel* m_statusPanel = nullptr;
    // The user whose number the header shows, kept as the number, not read back from its label.
    qint32 m_shownUser = 0;
    QMenu* m_helpMenu = nullptr;
    QHash<QString, QAction*> m_commands;
    PictureButtons* m_pictures = nullptr;
    clsStyle m_style;
    std::unique_ptr<QObject> m_tray;
    std::unique_ptr<clsVantorReports> m_vantorReports;
    std::unique_ptr<WorkSheets::ReportObject> m_sheetReports; // the Quick Access sheets'
    bool m_quickPrinting = false;
    // The month of the day last picked: a pick in another month only changes it.
    CalendarMonths::PickedMonth m_pickedMonth;
    bool m_closing = false;
};

} // namespace Korvane
