#include "frmScheduleLookup.h"
#include "ui_frmScheduleLookup.h"

#include "logic/DesignStore.h"

#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QTreeWidgetItem>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmScheduleLookup");

// The kind of a mode word, compared whole and with case.
std::optional<WorkoutKind> kindOfMode(const QString& word)
{
    for (WorkoutKind kind : allKinds()) {
        if (word == QStringLiteral("All ") + kindWord(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace

frmScheduleLookup::frmScheduleLookup(QWidget* parent) : ScheduleLookupWindow(parent), m_ui(new Ui::frmScheduleLookup)
{
    m_ui->setupUi(this);
    furnish(m_ui->lstWorkouts, m_ui->fraFind, m_ui->picNavBar, m_ui->imgExit, m_ui->menubar, m_ui->sbStatusBar);
}

frmScheduleLookup::~frmScheduleLookup() = default;

frmScheduleLookup* frmScheduleLookup::LoadWorkOutDesigns(const QString& strWorkoutType, PickHandler pick)
{
    return SingleWindow<frmScheduleLookup>::presentFilled(
        [] { return new frmScheduleLookup; },
        [&](frmScheduleLookup* window) { return window->fill(strWorkoutType, std::move(pick)); });
}

frmScheduleLookup* frmScheduleLookup::openInstance()
{
    SingleWindow<frmScheduleLookup>::forgetClosed();
    return SingleWindow<frmScheduleLookup>::pointer();
}

bool frmScheduleLookup::fill(const QString& workoutType, PickHandler pick)
{
    ErrorFrame frame(kModule, QStringLiteral("LoadWorkOutDesigns"));
    return frame.run([&] {
        list()->clear();
        m_workoutType = workoutType;
        setStatus(QStringLiteral("Double click a workout to load it into the scheduling interface.........."));
        const std::optional<WorkoutKind> kind = kindOfMode(workoutType);
        if (!kind) {
            return;
        }
        m_kind = kind;
        m_pick = std::move(pick);
        const QList<WorkoutNames> designs =
            frame.step([&] { return DesignStore(Database::connection(), *kind).designs(g().glngTrainerId); });
        for (const WorkoutNames& names : designs) {
            if (names == WorkoutNames{}) {
                continue; // a design without any name cannot be told apart
            }
            auto* item = new QTreeWidgetItem(list(), {names.type, names.program, names.workout});
            item->setData(0, NamesRole, QVariant::fromValue(names));
        }
        fitList();
    });
}

void frmScheduleLookup::doubleClicked()
{
    ErrorFrame frame(kModule, QStringLiteral("lstWorkouts_DblClick"));
    frame.run([&] {
        setStatus(QStringLiteral("Parsing records"));
        const QTreeWidgetItem* line = chosenLine();
        const WorkoutNames names = line != nullptr ? line->data(0, NamesRole).value<WorkoutNames>() : WorkoutNames{};
        if (names.program.isEmpty() || names.workout.isEmpty()) {
            setStatus(QStringLiteral("Please select a workout. "));
            return;
        }
        if (m_kind && m_pick) {
            m_pick(*m_kind, names);
        }
        setStatus(QStringLiteral("Ready"));
        close();
    });
}

} // namespace Korvane
