/*
 * Lets the user choose which groups of exercises load with a workout. Form_Load() notes the kind
 * word and the workout and splits the groups between an available and a loaded list; the arrow
 * pictures move entries between the two without storing anything. Leaving does the saving:
 * exitStep() and closeEvent() both ask mayLeave(), call LoadRecords() and set m_left so that the
 * save is done once. Variant holds what differs between the deliverables.
 */
#include "frmExcersiseGroup.h"
#include "ui_frmExcersiseGroup.h"

#include "core/Deliverable.h"
#include "logic/GridRefresher.h"
#include "logic/LoadedGroups.h"
#include "logic/WorkoutValues.h"

#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

namespace Korvane {
namespace {

// Where the three deliverables' windows differ.
struct Variant
{
    const char* module;
    const char* frameCaption;
    const char* loadedLabel;
    // The arrows and the exit picture have separate settings because one variant moves groups on
    // the press but leaves on the completed click.
    LibraryWindow::Acts moves;
    LibraryWindow::Acts exit;
    bool popUps;         // the right button on the lists and the frame (not only on "Available Groups")
    bool statusBarPopUp; // and on the status line
    bool offersDefault;  // "**** Default ****" heads "Available Groups"
    const char* saving;  // the status while saving, or nullptr
    const char* saved;   // the status once saved, or nullptr
    bool asksForAGroup;  // leaving needs a group in "Workout Groups" while one is available
};

const Variant& variant()
{
    using Acts = LibraryWindow::Acts;
    // The values are matched to the fields of Variant by position. Here the three flags in a row
    // read: no pop-ups, none on the status line, and the default entry offered. A new field in the
    // middle needs a value at the same place in all three variants.
    static const Variant mainProgram{"frmExersiseGroup",
                                     "Groups Assigned",
                                     "Loaded Groups",
                                     Acts::OnClick,
                                     Acts::OnClick,
                                     false,
                                     false,
                                     true,
                                     "Writing records ",
                                     "Ready",
                                     false};
    static const Variant programDesign{"frmExersiseGroup(Des.dll)",
                                       "Groups to Load",
                                       "Workout Groups",
                                       Acts::OnPress,
                                       Acts::OnPress,
                                       true,
                                       false,
                                       false,
                                       "Loading records .............",
                                       "",
                                       true};
    static const Variant exerciseEntry{"frmExcersiseGroup(Ent.dll)",
                                       "Groups to Load",
                                       "Workout Groups",
                                       Acts::OnPress,
                                       Acts::OnClick,
                                       true,
                                       true,
                                       false,
                                       nullptr,
                                       nullptr,
                                       false};
    return Deliverable::pick(mainProgram, programDesign, exerciseEntry);
}

QString module()
{
    return QLatin1String(variant().module);
}

QStringList entries(const QListWidget* list)
{
    // Keeps the order of the list box; an empty box gives an empty list.
    QStringList texts;
    for (int index = 0; index < list->count(); ++index) {
        texts << list->item(index)->text();
    }
    return texts;
}

} // namespace

frmExcersiseGroup::frmExcersiseGroup(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmExcersiseGroup)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->Frame1->setTitle(QLatin1String(variant().frameCaption));
    m_ui->Label2->setText(QLatin1String(variant().loadedLabel));
    // Left only through "Load" or the exit picture, which save the workout's groups.
    m_furniture = std::make_unique<LibraryWindow>(
        this, m_ui->sbStatusBar, HelpContextId, [this] { exitStep(); }, LibraryWindow::CloseBox::Hidden);
    // value(0) gives a null pointer when the menu has no actions, where at(0) would be out of
    // range.
    if (QAction* load = m_furniture->fileMenu()->actions().value(0)) {
        load->setText(QStringLiteral("Load"));
    }
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->cmdAdd->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_ui->cmdDelete->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_furniture->addPicture(m_ui->imgExit, variant().exit, [this] { exitStep(); });
    m_furniture->addPicture(m_ui->cmdAdd, variant().moves, [this] { cmdAdd_Click(); });
    m_furniture->addPicture(m_ui->cmdDelete, variant().moves, [this] { cmdDelete_Click(); });
    // The available list gets its help in each variant; the surfaces below depend on the flags.
    m_furniture->addHelpSurface(m_ui->lstGroups);
    if (variant().popUps) {
        for (QWidget* surface : std::initializer_list<QWidget*>{m_ui->lstLoad, m_ui->Frame1}) {
            m_furniture->addHelpSurface(surface);
        }
    }
    if (variant().statusBarPopUp) {
        m_furniture->addHelpSurface(m_ui->sbStatusBar);
    }
    // Mouse events on a list widget arrive at its viewport, so a filter on the list itself would
    // miss the presses.
    m_ui->lstGroups->viewport()->installEventFilter(this);
}

// Defined here because m_ui can only be deleted where the Ui class is a complete type.
frmExcersiseGroup::~frmExcersiseGroup() = default;

// An open window is reused when it is on the workout chosen now. On another workout it is first
// left through exitStep(), which saves its groups, and a new window takes its place.
frmExcersiseGroup* frmExcersiseGroup::showWindow(QWidget* parent, bool modal)
{
    SingleWindow<frmExcersiseGroup>::forgetClosed();
    QPointer<frmExcersiseGroup>& window = SingleWindow<frmExcersiseGroup>::pointer();
    if (window) {
        const std::optional<WorkoutKind> kind = kindFromWord(LibraryKindWord::loadedGroups());
        // An unknown kind word gives empty names, so that the comparison below still has something
        // to compare with.
        const WorkoutNames workout = kind ? gw().namesOf(*kind) : WorkoutNames{};
        if (window->m_kindWord == LibraryKindWord::loadedGroups() && window->m_workout == workout) {
            window->raise();
            window->activateWindow();
            return window;
        }
        window->exitStep();
        // Still visible means that mayLeave() refused. The caller then gets the old window, still
        // on its old workout, with the request for a group in its status line.
        if (window && window->isVisible()) {
            window->raise();
            return window;
        }
        // A window that deletes itself on closing goes only when control is back in the event
        // loop, so the pointer may still hold the closed one here.
        window = nullptr;
    }
    window = new frmExcersiseGroup(parent);
    // The lists are filled before the window is presented.
    window->Form_Load();
    LibraryWindow::present(window, modal);
    return window;
}

QString frmExcersiseGroup::statusText() const
{
    return m_furniture->status();
}

void frmExcersiseGroup::Form_Load()
{
    // The kind word and the workout are kept as they are at loading. LoadRecords() saves under
    // these and not under the globals, which may have moved on to another workout by then.
    m_kindWord = LibraryKindWord::loadedGroups();
    ErrorFrame frame(module(), QStringLiteral("Form_Load"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Move one or more groups into the Workout Groups column"));
        const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord);
        if (!kind) {
            // Without a known kind neither list is filled, and LoadRecords() skips its save for
            // the same reason.
            return;
        }
        m_workout = gw().namesOf(*kind);
        m_ui->lstGroups->clear();
        m_ui->lstLoad->clear();
        if (variant().offersDefault) {
            // Added ahead of the groups from the database, so that it stands at the top.
            m_ui->lstGroups->addItem(LoadedGroups::defaultEntry());
        }
        const LoadedGroups::Placement placement = frame.step(
            [&] { return LoadedGroups::place(Database::connection(), *kind, g().glngTrainerId, m_workout); });
        m_ui->lstGroups->addItems(placement.available);
        m_ui->lstLoad->addItems(placement.loaded);
    });
}

// Going down also keeps the indexes right, since taking an entry out shifts just those below it,
// which are already done. With A, B and C listed and A and C selected, C is moved first and then
// A: the other list ends with C, A and this one keeps B.
void frmExcersiseGroup::move(QListWidget* from, QListWidget* to)
{
    // From the bottom up: the selected entries arrive at the end of the other list, the lowest first.
    for (int index = from->count() - 1; index >= 0; --index) {
        if (from->item(index)->isSelected()) {
            const QString text = from->item(index)->text();
            // takeItem() hands the item over to the caller, so it has to be deleted here; its text
            // was copied before that.
            delete from->takeItem(index);
            to->addItem(text);
        }
    }
}

void frmExcersiseGroup::cmdAdd_Click()
{
    m_furniture->setStatus(QStringLiteral("This group of exercises will be available in the design grid. "));
    // Changes the two list boxes and nothing else; the database is written when the window is
    // left.
    move(m_ui->lstGroups, m_ui->lstLoad);
}

void frmExcersiseGroup::cmdDelete_Click()
{
    m_furniture->setStatus(QStringLiteral("This group of exercises will not be available. "));
    move(m_ui->lstLoad, m_ui->lstGroups);
}

// Writes the loaded list as the workout's groups and then refreshes the grid of that kind. An
// empty list is saved too, as a workout without groups.
void frmExcersiseGroup::LoadRecords()
{
    ErrorFrame frame(module(), QStringLiteral("LoadRecords"));
    frame.run([&] {
        if (variant().saving != nullptr) {
            m_furniture->setStatus(QLatin1String(variant().saving));
        }
        if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            const QStringList groups = entries(m_ui->lstLoad);
            frame.step(
                [&] { LoadedGroups::save(Database::connection(), *kind, g().glngTrainerId, m_workout, groups); });
            // The grid reloads after the save, so that it reads the groups just stored. of() can
            // return null, and then the save stands alone.
            if (GridRefresher* grid = GridRefresher::of(*kind)) {
                frame.step([&] { grid->LoadRecordSets(); });
            }
        }
        if (variant().saved != nullptr) {
            m_furniture->setStatus(QLatin1String(variant().saved));
        }
    });
}

bool frmExcersiseGroup::mayLeave()
{
    // Where a workout must load a group, it may still be left while the user has none to offer.
    if (variant().asksForAGroup && m_ui->lstLoad->count() == 0 && m_ui->lstGroups->count() > 0) {
        m_furniture->setStatus(QStringLiteral("Please select at least one group to load with this workout. "));
        return false;
    }
    return true;
}

void frmExcersiseGroup::exitStep()
{
    // Once m_left is set, a further click on the exit picture or on "Load" does nothing.
    if (m_left || !mayLeave()) {
        return;
    }
    LoadRecords();
    // Set before close(), because closeEvent() runs inside that call and would otherwise save a
    // second time.
    m_left = true;
    close();
}

void frmExcersiseGroup::closeEvent(QCloseEvent* event)
{
    // Covers a close that does not come through exitStep(), such as one from the window system: it
    // meets the same condition and saves the same way.
    if (!m_left && mayLeave()) {
        LoadRecords();
        m_left = true;
    }
    if (m_left) {
        event->accept();
    } else {
        // Ignoring the event keeps the window open, with the reason already in the status line
        // from mayLeave().
        event->ignore();
    }
}

bool frmExcersiseGroup::eventFilter(QObject* watched, QEvent* event)
{
    // The right button is left out because it belongs to the help pop-up.
    if (watched == m_ui->lstGroups->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) {
        m_furniture->setStatus(QStringLiteral("Click the arrow button to move this group to the loaded column. "));
    }
    // The press is passed on and not consumed, so the list still selects the entry that was
    // clicked.
    return QDialog::eventFilter(watched, event);
}

} // namespace Korvane
