#pragma once

#include "worksheets/logic/CompletedWorkouts.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <functional>

class QLabel;

namespace Ui {
class frmFilter;
}

namespace Korvane {

class OptionGroup;

// "Filter Completed Workouts": collects one filter over the list of completed workouts, a
// criterion kind armed by the list's Filter menus, the names to compare chosen from the list's own
// names or typed, and a time option with a time, a date or a date range. Its Filter picture hands
// the criteria to the list and closes the window; it filters nothing itself.
class frmFilter : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1031;
    // The help topics of the controls, which F1 on them opens: the time options, the time, the two
    // dates and the three lists.
    static constexpr int OptionsHelpId = 237;
    static constexpr int TimeHelpId = 238;
    static constexpr int DatesHelpId = 239;
    static constexpr int TypesHelpId = 240;
    static constexpr int ProgramsHelpId = 241;
    static constexpr int WorkoutsHelpId = 242;

    // Where the criteria go, and where the names of the lists come from.
    using Apply = std::function<void(const CompletedWorkouts::Filter&)>;
    using NamesSource = std::function<CompletedWorkouts::Names()>;

    frmFilter(Apply apply, NamesSource names, QWidget* parent = nullptr);
    ~frmFilter() override;

    // Arms the criterion kind of the first flag set and refills the lists it uses; no flag changes
    // neither.
    void PassFilter(bool blnAll, bool blnType, bool blnProgram, bool blnWorkout);
    void optTime_Click(int index);
    void imgFilter_Click();

    QString statusText() const;

private:
    const QScopedPointer<Ui::frmFilter> m_ui;
    Apply m_apply;
    NamesSource m_names;
    QLabel* m_status = nullptr;
    OptionGroup* m_options = nullptr;
    int m_criterion = 0;
    int m_timeOption = 0;
};

} // namespace Korvane
