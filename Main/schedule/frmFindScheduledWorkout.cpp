#include "frmFindScheduledWorkout.h"
#include "ui_frmFindScheduledWorkout.h"

#include "GridDialog.h"
#include "GridOfKind.h"
#include "base/SingleWindow.h"
#include "dialogs/frmMessageBox.h"
#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"
#include "look/PictureButtons.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QStyle>
#include <QTreeWidgetItem>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmFindScheduledWorkout");
const QString kTitle = QStringLiteral("Korvane");

// The scheduled listing of a mode word; nullptr for a word of no kind.
const WorkoutFinder::Mode* scheduledMode(const QString& word)
{
    const WorkoutFinder::Mode* mode = WorkoutFinder::find(word);
    return mode != nullptr && mode->rule->listing == WorkoutFinder::Listing::Scheduled ? mode : nullptr;
}

// What the deletion says when the workout is no longer stored.
QString nothingToDelete(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Weights:
        return QStringLiteral("There were no records to delete from the database.");
    case WorkoutKind::Cardio:
        return QStringLiteral("There where no records to delete from the database.");
    case WorkoutKind::Stretching:
        break;
    }
    return QStringLiteral("There where no workouts to delete from the database.");
}

} // namespace

frmFindScheduledWorkout::frmFindScheduledWorkout(QWidget* parent)
    : ScheduleLookupWindow(parent), m_ui(new Ui::frmFindScheduledWorkout)
{
    m_ui->setupUi(this);
    furnish(m_ui->lstWorkouts, m_ui->fraFind, m_ui->picNavBar, m_ui->imgExit, m_ui->menubar, m_ui->sbStatusBar);
    m_ui->imgDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_ui->imgDelete->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pictures()->add(m_ui->imgDelete, [this] { DeleteRecord(); });
}

frmFindScheduledWorkout::~frmFindScheduledWorkout() = default;

frmFindScheduledWorkout* frmFindScheduledWorkout::EditScheduledWorkouts(const QString& strWorkout, qint32 lngTrainee)
{
    return present(strWorkout, false, lngTrainee);
}

frmFindScheduledWorkout* frmFindScheduledWorkout::DeleteScheduledWorkouts(const QString& strWorkout)
{
    return present(strWorkout, true, g().glngTrainerId);
}

frmFindScheduledWorkout* frmFindScheduledWorkout::present(const QString& workout, bool deleteMode, qint32 user)
{
    return SingleWindow<frmFindScheduledWorkout>::presentFilled(
        [] { return new frmFindScheduledWorkout; },
        [&](frmFindScheduledWorkout* window) {
            window->m_workoutType = workout;
            window->m_deleteMode = deleteMode;
            window->setStatus(deleteMode ? QStringLiteral("Double click the workout you want to delete.........")
                                         : QStringLiteral("Double click a workout to edit the workout ......"));
            window->m_ui->fraFind->setTitle(deleteMode ? QStringLiteral("Delete Scheduled Workouts")
                                                       : QStringLiteral("Edit Scheduled Workouts"));
            return window->fill(user);
        });
}

frmFindScheduledWorkout* frmFindScheduledWorkout::openInstance()
{
    SingleWindow<frmFindScheduledWorkout>::forgetClosed();
    return SingleWindow<frmFindScheduledWorkout>::pointer();
}

bool frmFindScheduledWorkout::fill(qint32 user)
{
    ErrorFrame frame(kModule, m_deleteMode ? QStringLiteral("DeleteScheduledWorkouts")
                                           : QStringLiteral("EditScheduledWorkouts"));
    return frame.run([&] {
        list()->clear();
        const WorkoutFinder::Mode* mode = scheduledMode(m_workoutType);
        if (mode == nullptr) {
            return;
        }
        const WorkoutFinder::Lines lines =
            frame.step([&] { return WorkoutFinder::lines(Database::connection(), *mode, user, {}); });
        const SystemFormats::ListedForms forms;
        for (qsizetype line = 0; line < lines.size(); ++line) {
            auto* item = new QTreeWidgetItem(list(), lines.fields(line, forms));
            item->setData(0, WorkoutRole, QVariant::fromValue(lines.workout(line)));
        }
        fitList();
    });
}

void frmFindScheduledWorkout::RefreshRecords()
{
    fill(g().glngTrainerId);
}

std::optional<WorkoutFinder::ListedWorkout> frmFindScheduledWorkout::chosen() const
{
    const QTreeWidgetItem* line = chosenLine();
    if (line == nullptr) {
        return std::nullopt;
    }
    return line->data(0, WorkoutRole).value<WorkoutFinder::ListedWorkout>();
}

void frmFindScheduledWorkout::doubleClicked()
{
    ErrorFrame frame(kModule, QStringLiteral("lstWorkouts_DblClick"));
    frame.run([&] {
        setStatus(QStringLiteral("Parsing records"));
        if (m_deleteMode) {
            DeleteRecord();
            return;
        }
        const std::optional<WorkoutFinder::ListedWorkout> workout = chosen();
        if (!workout || workout->key.names.program.isEmpty() || workout->key.names.workout.isEmpty()) {
            setStatus(QStringLiteral("Please select a workout. "));
            return;
        }
        if (const WorkoutFinder::Mode* mode = scheduledMode(m_workoutType)) {
            const WorkoutKey& key = workout->key;
            showGridOfKind(mode->kind)
                ->LoadExercisesToEdit(key.names.type, key.names.program, key.names.workout, key.date, key.time,
                                      g().gstrLastName, g().gstrFirstName, g().glngTrainerId);
        }
        setStatus(QStringLiteral("Ready"));
        close();
    });
}

void frmFindScheduledWorkout::DeleteRecord()
{
    ErrorFrame frame(kModule, QStringLiteral("DeleteRecord"));
    frame.run([&] {
        setStatus(QStringLiteral("Deleting record"));
        const std::optional<WorkoutFinder::ListedWorkout> workout = chosen();
        if (!workout || workout->key.names.type.isEmpty() || workout->key.names.program.isEmpty()) {
            setStatus(QStringLiteral("You must select a workout to delete....."));
            return;
        }
        if (!frmMessageBox::DisplayMyMessage(
                QStringLiteral("You are about to permanently delete a workout from the Korvane Schedule.  "
                               "Click OK to permanently delete this workout from the schedule"),
                kTitle)) {
            frmMessageBox::DisplayMessage(QStringLiteral("There where no changes to the database."), kTitle);
            return;
        }
        const WorkoutFinder::Mode* mode = scheduledMode(m_workoutType);
        if (mode == nullptr) {
            return;
        }
        const bool deleted = frame.step([&] {
            return WorkoutStore(Database::connection(), *GridKind::of(mode->kind)).removeOccurrence(workout->key);
        });
        if (!deleted) {
            frmMessageBox::DisplayMessage(nothingToDelete(mode->kind), kTitle);
        }
        RefreshRecords();
        if (deleted) {
            setStatus(QStringLiteral("Workout deleted successfully. "));
        }
    });
}

} // namespace Korvane
