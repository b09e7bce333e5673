#pragma once

#include "WorkoutFileWindow.h"

#include "logic/FinderTargets.h"
#include "logic/WorkoutExport.h"

#include <QScopedPointer>

namespace Ui {
class frmExportWorkout;
}

namespace Korvane {

// "Export Workout": writes one workout, a design or a logged one, to a training file the user names.
// Each library keeps one.
class frmExportWorkout : public WorkoutFileWindow, public ExportTarget
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1035;

    // The library's window, opened when it is closed.
    static frmExportWorkout* instance();

    ~frmExportWorkout() override;

    // A design of the kind the category word names.
    void PassValues(const QString& type, const QString& program, const QString& workout, const QString& category);
    // A logged workout, found by the date and time it was stored under.
    void PassValues(const QString& type, const QString& program, const QString& workout, const QString& kindWord,
                    const QDate& date, const QTime& time) override;

    void cmdExportLookup_Click();
    void cmdExport_Click();
    void ExportRecords();

private:
    explicit frmExportWorkout(QWidget* parent = nullptr);
    void present(const WorkoutNames& names, const QString& category);

    const QScopedPointer<Ui::frmExportWorkout> m_ui;
    QString mstrWorkoutCategory;
    bool mblnPathChosen = false;
    qint32 m_user = 0;
    std::optional<QDate> m_date;
    QTime m_time;
};

} // namespace Korvane
