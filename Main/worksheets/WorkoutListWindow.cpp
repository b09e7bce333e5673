#include "WorkoutListWindow.h"
#include "ui_WorkoutListWindow.h"

#include "WindowParts.h"
#include "look/PictureButtons.h"
#include "widths/ListTabStops.h"

#include "core/MemoryReturn.h"

#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace Korvane {
namespace {

// Where the captions stand while the list is empty, in dialog units: over the first four tab stops.
const QList<int> kColumnStops{0, 100, 200, 300, 350};
constexpr int kListUnits = 480;
constexpr int kVisibleLines = 14;

} // namespace

WorkoutListWindow::WorkoutListWindow(QWidget* parent, int contextHelpId)
    : QMainWindow(parent), m_ui(new Ui::WorkoutListWindow)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    MemoryReturn::afterDeletion(this); // a long list goes back to the system when the window closes
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, contextHelpId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    m_helpMenu = furniture.helpMenu;
    m_pictures = furniture.pictures;
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgLoad->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_pictures->addHelpSurfaces({m_ui->fraFind, m_ui->picNavBar, m_ui->lstWorkouts->viewport(), m_ui->sbStatusBar});
    modInterfaceGlobals::SetListTabStops(m_ui->lstWorkouts, CompletedWorkouts::tabStops());
    layOutColumns();
}

WorkoutListWindow::~WorkoutListWindow() = default;

QString WorkoutListWindow::statusText() const
{
    return m_status->text();
}

QListWidget* WorkoutListWindow::list() const
{
    return m_ui->lstWorkouts;
}

void WorkoutListWindow::setStatus(const QString& text)
{
    m_status->setText(text);
}

QToolButton* WorkoutListWindow::loadPicture() const
{
    return m_ui->imgLoad;
}

void WorkoutListWindow::showLines(const QList<CompletedWorkouts::Line>& lines)
{
    QListWidget* list = m_ui->lstWorkouts;
    modInterfaceGlobals::SetListTabStops(list, CompletedWorkouts::tabStops());
    list->setUpdatesEnabled(false);
    m_lines = lines;
    // The list starts afresh, at its top with nothing chosen, but keeps the items it has: a list
    // shown again, or one of a few more or fewer lines, is not built anew.
    list->setCurrentItem(nullptr);
    const int kept = int(std::min<qsizetype>(list->count(), lines.size()));
    for (int row = 0; row < kept; ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->text() != lines.at(row).text) {
            item->setText(lines.at(row).text);
        }
    }
    if (list->count() > kept) {
        list->model()->removeRows(kept, list->count() - kept);
    }
    QStringList added;
    added.reserve(lines.size() - kept);
    for (qsizetype row = kept; row < lines.size(); ++row) {
        added << lines.at(row).text;
    }
    list->addItems(added);
    list->scrollToTop();
    list->setUpdatesEnabled(true);
    layOutColumns();
}

QList<CompletedWorkouts::Workout> WorkoutListWindow::listFilled(const Filler& fill,
                                                                CompletedWorkouts::Separators separators,
                                                                CompletedWorkouts::TimeForm timeForm)
{
    try {
        return fill([&](const QList<CompletedWorkouts::Workout>& workouts) {
            showLines(CompletedWorkouts::lines(workouts, separators, timeForm));
        });
    } catch (...) {
        showLines({});
        throw;
    }
}

std::optional<CompletedWorkouts::Workout> WorkoutListWindow::chosenWorkout() const
{
    const QListWidgetItem* item = m_ui->lstWorkouts->selectedItems().value(0);
    const int row = item != nullptr ? m_ui->lstWorkouts->row(item) : -1;
    if (row < 0 || row >= m_lines.size()) {
        return std::nullopt;
    }
    return m_lines.at(row).workout;
}

void WorkoutListWindow::layOutColumns()
{
    modInterfaceGlobals::layOutColumns(m_ui->lstWorkouts, m_ui->fraHeadings,
                                       {m_ui->Label1_2, m_ui->Label1_0, m_ui->Label1_1, m_ui->lblDate, m_ui->lblTime},
                                       CompletedWorkouts::tabStops(), kColumnStops, kListUnits, kVisibleLines);
}

} // namespace Korvane
