#include "frmFindWorkout.h"
#include "ui_frmFindWorkout.h"

#include "logic/FinderTargets.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "widths/FontChanges.h"
#include "widths/ListTabStops.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmFindWorkout(Ent.dll)");
const QString kDelete = QStringLiteral("Delete");

// Where the columns of a line start, in dialog units (a quarter of the average character width); the
// last stop ends the last column.
const QList<int> kTabStops{100, 225, 355, 400, 500};
// The lines the list shows at once.
constexpr int kVisibleLines = 14;

int dialogUnits(const QFontMetrics& metrics, int units)
{
    return units * qMax(1, metrics.averageCharWidth()) / 4;
}

// The room a text takes on a line. A text of Latin letters and common signs is measured as the sum of
// its characters' widths, which kerning can only narrow; any other text is laid out as a whole.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QChar character : text) {
        if (character.unicode() >= 0x0300) {
            return metrics.horizontalAdvance(text);
        }
        width += metrics.horizontalAdvance(character);
    }
    return width;
}

bool anyEmpty(const QStringList& fields, int count)
{
    for (int field = 0; field < count; ++field) {
        if (fields.at(field).isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

frmFindWorkout::frmFindWorkout(QWidget* parent)
    : QDialog(parent), m_ui(new Ui::frmFindWorkout), m_lines(new WorkoutFinder::LineModel(this))
{
    m_ui->setupUi(this);
    m_ui->lstWorkouts->setModel(m_lines);
    WindowParts::furnishClassicWindow(this, this);
    m_furniture = std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_furniture->addPicture(m_ui->imgExit, LibraryWindow::Acts::OnClick, [this] { close(); });
    m_furniture->addPicture(m_ui->imgDelete, LibraryWindow::Acts::OnClick, [this] { imgDelete_Click(); });
    QTreeView* list = m_ui->lstWorkouts;
    for (QWidget* surface :
         std::initializer_list<QWidget*>{m_ui->Frame1, list, list->header(), m_ui->picNavBar, m_ui->sbStatusBar}) {
        m_furniture->addHelpSurface(surface);
    }
    list->header()->setSectionsMovable(false);
    // The list and its columns are measured in the list's font, again whenever it changes.
    FontChanges::layOutAgain(list, [this] {
        sizeList();
        layOutColumns();
    });
    WindowParts::onDoubleClick(list, [this] { lstWorkouts_DblClick(); });
    sizeList();
    layOutColumns();
}

void frmFindWorkout::sizeList()
{
    QTreeView* list = m_ui->lstWorkouts;
    const QFontMetrics metrics(list->font());
    const int inset = 2 * list->frameWidth();
    list->setFixedSize(inset + dialogUnits(metrics, kTabStops.constLast()) +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list),
                       inset + list->header()->sizeHint().height() + kVisibleLines * (metrics.height() + 4) +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
}

frmFindWorkout::~frmFindWorkout() = default;

frmFindWorkout* frmFindWorkout::LoadTodaysSchedule(const QString& strWorkoutType, qint32 lngTrainee,
                                                   const QDate& dtmCurrentDate, const QString& strMessage)
{
    SingleWindow<frmFindWorkout>::forgetClosed();
    frmFindWorkout* window = SingleWindow<frmFindWorkout>::obtain([] { return new frmFindWorkout; });
    if (window->fill(strWorkoutType, lngTrainee, dtmCurrentDate, strMessage)) {
        bringToFront(window);
    } else if (window->isHidden()) {
        // A window that the failed listing would have opened goes with it.
        window->deleteLater();
        return nullptr;
    }
    return window;
}

frmFindWorkout* frmFindWorkout::openInstance()
{
    SingleWindow<frmFindWorkout>::forgetClosed();
    return SingleWindow<frmFindWorkout>::pointer();
}

QString frmFindWorkout::statusText() const
{
    return m_furniture->status();
}

bool frmFindWorkout::fill(const QString& workoutType, qint32 user, const QDate& day, const QString& message)
{
    ErrorFrame frame(kModule, QStringLiteral("LoadTodaysSchedule"));
    return frame.run([&] {
        m_workoutType = workoutType;
        m_message = message;
        const WorkoutFinder::Mode* mode = WorkoutFinder::find(workoutType);
        if (mode == nullptr) {
            return;
        }
        m_furniture->setStatus(QLatin1String(mode->rule->status));
        if (mode->rule->caption != nullptr) {
            setWindowTitle(QLatin1String(mode->rule->caption));
        }
        // No line of an earlier listing stays under this mode.
        m_lines->clear();
        m_lines->setLines(frame.step([&] { return WorkoutFinder::lines(Database::connection(), *mode, user, day); }));
        layOutColumns();
    });
}

void frmFindWorkout::layOutColumns()
{
    // Each column starts at its tab stop, or further on where the columns before it hold more; the last
    // one gives up what it does not need to them, so that the lines stay within the list (which keeps
    // room for its scroll bar).
    QTreeView* list = m_ui->lstWorkouts;
    const QFontMetrics metrics(list->font());
    const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int columns = static_cast<int>(kTabStops.size());
    QList<int> needed;
    for (int column = 0; column < columns; ++column) {
        needed << list->header()->sectionSizeHint(column);
    }
    for (int column = 0; column < columns; ++column) {
        modInterfaceGlobals::ColumnMeasure width(
            metrics, [&metrics, margin](const QString& text) { return textWidth(metrics, text) + margin; });
        for (const QString& text : m_lines->widthSamples(static_cast<WorkoutFinder::Column>(column))) {
            needed[column] = qMax(needed.at(column), width(text));
        }
    }
    int start = 0;
    int used = 0;
    for (int column = 0; column < columns; ++column) {
        const int stop = dialogUnits(metrics, kTabStops.at(column));
        const int width = qMax(needed.at(column), column + 1 < columns ? stop - start : stop - used);
        list->setColumnWidth(column, width);
        used += width;
        start = stop;
    }
}

frmFindWorkout::Chosen frmFindWorkout::chosen() const
{
    Chosen chosen{QStringList(kTabStops.size(), QString()), std::nullopt};
    const QModelIndexList selected = m_ui->lstWorkouts->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return chosen;
    }
    const int row = selected.constFirst().row();
    for (int field = 0; field < chosen.fields.size(); ++field) {
        chosen.fields[field] = m_lines->text(row, static_cast<WorkoutFinder::Column>(field));
    }
    chosen.workout = m_lines->workout(row);
    return chosen;
}

void frmFindWorkout::closeEvent(QCloseEvent* event)
{
    event->accept(); // nothing to keep: the window closes
}

void frmFindWorkout::lstWorkouts_DblClick()
{
    ErrorFrame frame(kModule, QStringLiteral("lstWorkouts_DblClick"));
    frame.run([&] {
        if (!m_message.isEmpty()) {
            m_furniture->setStatus(QStringLiteral("Select a workout and click the delete button on the toolbar. "));
            return;
        }
        const WorkoutFinder::Mode* mode = WorkoutFinder::find(m_workoutType);
        if (mode != nullptr && !handOver(*mode, chosen())) {
            return;
        }
        close();
    });
}

bool frmFindWorkout::handOver(const WorkoutFinder::Mode& mode, const Chosen& chosen)
{
    if (mode.rule->handOver == WorkoutFinder::HandOver::Grid) {
        // Without a chosen line there is no workout to open.
        WorkoutTarget* grid = chosen.workout ? FinderTargets::openGrid(mode.kind) : nullptr;
        if (grid != nullptr) {
            const WorkoutKey& key = chosen.workout->key;
            grid->loadSelectedWorkout(key.names.type, key.names.program, key.names.workout, key.date, key.time, true);
        }
        return true;
    }
    if (anyEmpty(chosen.fields, 3)) {
        m_furniture->setStatus(QStringLiteral("Please select a workout to export from the current workouts list. "));
        return false;
    }
    const WorkoutKey& key = chosen.workout->key;
    if (!key.date.isValid() || !key.time.isValid()) {
        throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    }
    ExportTarget* target = FinderTargets::openExport();
    if (target == nullptr) {
        return false;
    }
    target->PassValues(key.names.type, key.names.program, key.names.workout, kindWord(mode.kind), key.date, key.time);
    return true;
}

void frmFindWorkout::imgDelete_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgDelete_Click"));
    frame.run([&] {
        const Chosen chosen = this->chosen();
        if (anyEmpty(chosen.fields, 2)) {
            m_furniture->setStatus(QStringLiteral("There are no workouts to delete. "));
            return;
        }
        const WorkoutFinder::Mode* mode = WorkoutFinder::find(m_workoutType);
        if (mode == nullptr || !mode->rule->deletes) {
            return;
        }
        const bool deleted =
            frame.step([&] { return WorkoutFinder::remove(Database::connection(), *mode, *chosen.workout); });
        // The list is built again in delete mode, whichever menu opened it.
        fill(QLatin1String(mode->word), g().glngTrainerId, g().gdtmCurrentDate, kDelete);
        if (deleted) {
            m_furniture->setStatus(QStringLiteral("Workout deleted successfully. "));
        }
    });
}

} // namespace Korvane
