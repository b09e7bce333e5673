#pragma once

#include "ScheduleLookupWindow.h"

#include "logic/WorkoutKind.h"

#include <QScopedPointer>

#include <functional>
#include <optional>

namespace Ui {
class frmScheduleLookup;
}

namespace Korvane {

// "Workout Lookups" for combining: the signed-in user's designs of one kind, one line each; a double
// click hands the design to the scheduling window and closes the lookup.
class frmScheduleLookup : public ScheduleLookupWindow
{
    Q_OBJECT

public:
    static constexpr int NamesRole = Qt::UserRole; // the item data of a line: the design's names

    // Where a picked design goes.
    using PickHandler = std::function<void(WorkoutKind, const WorkoutNames&)>;

    explicit frmScheduleLookup(QWidget* parent = nullptr);
    ~frmScheduleLookup() override;

    // Lists the user's designs of the mode word ("All Weights", "All Cardio" or "All Stretching") in
    // the window's one instance and shows it; a picked design goes to `pick`. Any other word lists
    // nothing. A listing that fails shows no window that was not open.
    static frmScheduleLookup* LoadWorkOutDesigns(const QString& strWorkoutType, PickHandler pick);
    static frmScheduleLookup* openInstance();

    QString workoutType() const { return m_workoutType; }

private:
    bool fill(const QString& workoutType, PickHandler pick);
    void doubleClicked() override;

    const QScopedPointer<Ui::frmScheduleLookup> m_ui;
    QString m_workoutType;
    std::optional<WorkoutKind> m_kind;
    PickHandler m_pick;
};

} // namespace Korvane
