/*
 * Lets the user list, add and delete the exercises of one group of the workout in hand. Form_Load
 * fills the group drop-down, and a pick there goes through cboGetGroup_Click to LoadRecord, which
 * fills the list. The Add and Delete commands write through GroupExercises and then call
 * LoadRecord, so the list again shows what is stored. The user is fixed when the window is built,
 * but the kind is read anew from the shared state at each step; when its word names no kind,
 * neither the list nor the stored exercises are touched.
 */
#include "frmGroupsEntry.h"
#include "ui_frmGroupsEntry.h"

#include "LibraryWindow.h"
#include "logic/GroupExercises.h"
#include "logic/GroupsEntry.h"
#include "logic/WorkoutValues.h"

#include "base/SingleWindow.h"
#include "boxes/ListPicks.h"
#include "boxes/NameCompletion.h"
#include "dialogs/frmMessageBox.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QStyle>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmGroupsEntry");
const QString kReady = QStringLiteral("Ready");

// Gives no value when the shared word names no kind, so callers must test the result before using
// it.
std::optional<WorkoutKind> kindInHand()
{
    return kindFromWord(gw().gstrWorkoutCategory);
}

QString captionOf(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Cardio:
        return QStringLiteral("antor Cardio");
    case WorkoutKind::Stretching:
        return QStringLiteral("antor Flexibility");
    // Leaves the switch for the return below it, which also gives the function a result for a
    // value outside the three cases.
    case WorkoutKind::Weights:
        break;
    }
    return QStringLiteral("antor Strength");
}

} // namespace

frmGroupsEntry::frmGroupsEntry(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmGroupsEntry)
{
    m_ui->setupUi(this);
    // The window destroys itself once closed, so a pointer obtained from showWindow must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_user = g().glngTrainerId;
    m_furniture = std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    // Pairs each command button with its icon and member function, so that one loop can furnish
    // them all. A further command needs only a line here.
    const struct
    {
        QToolButton* button;
        QStyle::StandardPixmap icon;
        void (frmGroupsEntry::*command)();
    } pictures[] = {{m_ui->cmdAdd, QStyle::SP_DialogApplyButton, &frmGroupsEntry::cmdAdd_Click},
                    {m_ui->cmdDelete, QStyle::SP_TrashIcon, &frmGroupsEntry::cmdDelete_Click}};
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_furniture->addPicture(m_ui->imgExit, LibraryWindow::Acts::OnClick, [this] { close(); });
    for (const auto& picture : pictures) {
        picture.button->setIcon(style()->standardIcon(picture.icon));
        // The member pointer is copied into the closure because the table is local and gone when
        // the constructor ends, while the click comes later.
        m_furniture->addPicture(picture.button, LibraryWindow::Acts::OnClick,
                                [this, command = picture.command] { (this->*command)(); });
    }
    NameCompletion::keepTyped(m_ui->cboGetGroup);
    ListPicks::onPick(m_ui->cboGetGroup, this, [this](int index) { cboGetGroup_Click(index); });
}

// Defined here and not in the header, where the form and LibraryWindow are only declared: the
// smart pointers need the complete types to delete them.
frmGroupsEntry::~frmGroupsEntry() = default;

frmGroupsEntry* frmGroupsEntry::showWindow(QWidget* parent)
{
    return SingleWindow<frmGroupsEntry>::presentAnew([parent] {
        auto* window = new frmGroupsEntry(parent);
        // Loads before presenting, so the window appears with its groups and title already set.
        window->Form_Load();
        LibraryWindow::present(window, false);
        return window;
    });
}

QString frmGroupsEntry::statusText() const
{
    return m_furniture->status();
}

void frmGroupsEntry::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_furniture->setStatus(kReady);
        const std::optional<WorkoutKind> kind = kindInHand();
        if (!kind) {
            return;
        }
        m_ui->cboGetGroup->clear();
        const QStringList groups =
            frame.step([&] { return GroupsEntry::groups(Database::connection(), *kind, m_user, gw().namesOf(*kind)); });
        m_ui->cboGetGroup->addItems(groups);
        // Adding lines to an empty combo box makes the first one current. Resetting the index and
        // the text leaves no group chosen until the user picks one.
        m_ui->cboGetGroup->setCurrentIndex(-1);
        m_ui->cboGetGroup->clearEditText();
        setWindowTitle(captionOf(*kind));
    });
}

// The procedure names the error frame, so a failed load is told under the event that asked for it,
// such as the pick in the drop-down.
void frmGroupsEntry::LoadRecord(const QString& workingText, const QString& procedure)
{
    ErrorFrame frame(kModule, procedure);
    frame.run([&] {
        m_furniture->setStatus(workingText);
        if (const std::optional<WorkoutKind> kind = kindInHand()) {
            m_ui->lstExercisesAdd->clear();
            // The group is taken from the text in the box and not from an index, so the box must
            // show the right group before this runs.
            const QString group = m_ui->cboGetGroup->currentText();
            m_ui->lstExercisesAdd->addItems(
                frame.step([&] { return GroupsEntry::exercises(Database::connection(), *kind, m_user, group); }));
        }
        m_furniture->setStatus(kReady);
    });
}

void frmGroupsEntry::cboGetGroup_Click(int index)
{
    // Makes the picked line current first, because LoadRecord reads the group from the box and is
    // not given the index.
    m_ui->cboGetGroup->setCurrentIndex(index);
    LoadRecord(QStringLiteral("Getting groups"), QStringLiteral("cboGetGroup_CLick"));
}

void frmGroupsEntry::cmdAdd_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdAdd_Click"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Adding record"));
        const QString typed = m_ui->txtExerciseAdd->text();
        const std::optional<WorkoutKind> kind = kindInHand();
        if (typed.isEmpty()) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("Please add a group to the new group text box and press add. "),
                QStringLiteral("Korvane"));
        } else if (kind) {
            const QString group = m_ui->cboGetGroup->currentText();
            frame.step([&] { GroupExercises::insert(Database::connection(), *kind, m_user, group, typed); });
            m_ui->txtExerciseAdd->clear();
            // Reads the group again instead of appending the typed text, so the lines and their
            // order are those the stored exercises give.
            LoadRecord(QStringLiteral("Loading records"));
        }
        m_furniture->setStatus(kReady);
    });
}

void frmGroupsEntry::cmdDelete_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdDelete_Click"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Deleting records"));
        if (const std::optional<WorkoutKind> kind = kindInHand()) {
            const QString group = m_ui->cboGetGroup->currentText();
            // selectedItems returns a list of its own, so deleting items inside the loop does not
            // disturb the iteration.
            for (QListWidgetItem* selected : m_ui->lstExercisesAdd->selectedItems()) {
                // The name is copied out first, since the next line destroys the item, which also
                // takes it out of the list widget.
                const QString name = selected->text();
                delete selected;
                frame.step([&] { GroupExercises::remove(Database::connection(), *kind, m_user, group, name); });
            }
            m_ui->txtExerciseAdd->clear();
            LoadRecord(QStringLiteral("Loading records"));
        }
        m_furniture->setStatus(kReady);
    });
}

} // namespace Korvane
