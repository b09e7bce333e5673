#pragma once

#include "activity/logic/ActivityLog.h"

#include <QMainWindow>
#include <QScopedPointer>
#include <QVariant>

#include <optional>

class QLabel;

namespace Ui {
class frmCardioLog;
}

namespace Korvane {

class ActivityCatalogue;
class LeaveChecks;

// "Activity Log Entry": the signed-in user logs one activity at a time, picked from a group of the
// user's activity catalogue with its MET value, with its date, times and metrics; Calc works out the
// calories from the MET value, the logged body weight and the duration. A logged activity handed
// back by the activity log lookup is corrected here: the save replaces it.
class frmCardioLog : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1026;
    static constexpr int KeyRole = Qt::UserRole; // the item data of an activity: its row's key

    explicit frmCardioLog(QWidget* parent = nullptr);
    ~frmCardioLog() override;

    // Opens the window's single instance for a new entry on the date (today for none), or brings the
    // open one to the front with only its date changed.
    static frmCardioLog* PassValues(const QDate& strDate);
    // Opens it as Testing > Activity Log does: on the calendar's date.
    static frmCardioLog* showActivityLog();
    static frmCardioLog* openInstance();
    // The window, opened on today's date when it is closed.
    static frmCardioLog* shownInstance();

    // Lists the activities of the user's group (its stored name) in the activity box.
    void GetGroups(const QVariant& strGroup);
    // A logged activity for correcting: the window shows its values, and the next save replaces that
    // row, keeping its weight unless Calc finds one. New Entry or closing keep the row.
    void EditValues(const LoggedActivity& activity);
    void CalculateCalorie();
    void EnableControls();
    void ClearControls();

    void cmdCalculate_Click();
    void imgSaveTest_Click();
    void fpDistance_Validate();
    void mnuNewEntry_Click();
    void mnuEditEntry_Click();
    void mnuDeleteEntry_Click();
    void mnuActivityGroups_Click();
    void mnuActivities_Click();

    QString statusText() const;
    // The key of the row under correction, if any.
    std::optional<qint64> rowUnderEdit() const { return m_rowUnderEdit; }

private:
    void Form_Load();
    void buildMenus();
    void cboActivity_Click(int index);
    void showCalories(std::optional<double> calories);
    LoggedActivity entry() const;
    ActivityOwner owner() const;

    const QScopedPointer<Ui::frmCardioLog> m_ui;
    QLabel* m_status = nullptr;
    LeaveChecks* m_leaveChecks = nullptr;
    std::optional<qint64> m_rowUnderEdit;
    // The body weight of the latest calculation, or of the activity under correction.
    std::optional<double> m_weight;
    // The figure the calorie label shows.
    std::optional<double> m_calories;
};

} // namespace Korvane
