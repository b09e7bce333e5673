#pragma once

#include "worksheets/logic/SchedulePrintKinds.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <memory>

class QLabel;

namespace Ui {
class frmWorkOutSchedule;
}

namespace Korvane {

struct SheetDates;

namespace WorkSheets {
class ReportObject;
}

// "Workout Schedule" and "Completed Workouts": the signed-in user's scheduled workouts, or the
// exercises completed, of one date or of a date range, viewed as a report.
class frmWorkOutSchedule : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmWorkOutSchedule(const SchedulePrintKinds::KindRow* kind, QWidget* parent = nullptr);
    ~frmWorkOutSchedule() override;

    // Sets the window's one instance up for the kind, "Schedule" or "EnteredWorkouts", at today's
    // date, and shows it modeless; another kind's open window makes way for it. Any other kind only
    // shows "Ready.". Only the kind is used.
    static frmWorkOutSchedule* SelectReportOptions(const QString& strReport, const QString& strReportName,
                                                   qint32 lngTrainee, bool blnWorkoutReport);
    static frmWorkOutSchedule* openInstance();

    // View: fills the kind's table for the signed-in user and shows its report.
    void imgNew_Click();

    QString statusText() const;

private:
    void setUp(const SchedulePrintKinds::KindRow* kind);
    void chkDateRange_Click();
    void setStatus(const QString& text);
    SheetDates dates() const;

    const QScopedPointer<Ui::frmWorkOutSchedule> m_ui;
    const SchedulePrintKinds::KindRow* m_kind = nullptr;
    QLabel* m_status = nullptr;
    std::unique_ptr<WorkSheets::ReportObject> m_reports;
};

} // namespace Korvane
