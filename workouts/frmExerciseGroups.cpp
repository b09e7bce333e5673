#include "frmExerciseGroups.h"
#include "ui_frmExerciseGroups.h"

#include "core/Deliverable.h"
#include "logic/ExerciseGroups.h"
#include "logic/WorkoutValues.h"

#include "dialogs/frmMessageBox.h"

#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QPointer>
#include <QStyle>

namespace Korvane {
namespace {

// Where the three deliverables' windows differ.
struct Variant
{
    const char* objectName;
    const char* caption;
    const char* module;
    const char* blankMessage;
    LibraryWindow::Acts exit;
    bool popUpsOnControls; // the right button on the pictures, the list, the frame and the bars
    bool popUpOnList;      // the right button on the list only
};

const Variant& variant()
{
    static const Variant mainProgram{
        "frmExersiseGroups",
        "Exercise Groups",
        "frmExerciseGroups",
        "Please add a group to the new group text box and press add. The new group text box cannot be blank. ",
        LibraryWindow::Acts::OnPress,
        false,
        true};
    static const Variant programDesign{"frmExersiseGroups",
                                       "Exersise Groups",
                                       "frmExersiseGroups(DES.dll)",
                                       "Please add a group to the new group text box and press add.",
                                       LibraryWindow::Acts::OnClick,
                                       false,
                                       false};
    static const Variant exerciseEntry{"frmExerciseGroups",
                                       "Exercise Groups",
                                       "frmExerciseGroups(Ent.dll)",
                                       "Please add a group to the new group text box and press add.",
                                       LibraryWindow::Acts::OnClick,
                                       true,
                                       false};
    return Deliverable::pick(mainProgram, programDesign, exerciseEntry);
}

const QString kCaption = QStringLiteral("Korvane");

QString module()
{
    return QLatin1String(variant().module);
}

// The question before a delete: three lines in the libraries, one line of three parts that differ by
// kind in the main program.
QString deleteQuestion(WorkoutKind kind)
{
    if (Deliverable::kind() != DeliverableKind::MainProgram) {
        return QStringLiteral("You are about to Delete a Exercise Group and all exercises in that group.\r"
                              "Please be sure that you no longer need this group before changing\r"
                              "If you no longer need this group and all its associated exercises press Ok. ");
    }
    const QString first = kind == WorkoutKind::Weights
                              ? QStringLiteral("You are about to delete a Exercise Group and all exercises in that "
                                               "group.  ")
                              : QStringLiteral("You are about to delete a Exercise Group and all exercises in that "
                                               "group. ");
    const QString second = kind == WorkoutKind::Stretching
                               ? QStringLiteral("Please be sure that you no longer need this group before changing ")
                               : QStringLiteral("Please be sure that you no longer need this group before changing  ");
    return first + second +
           QStringLiteral("If you no longer need this group and all its associated exercises press Ok. ");
}

} // namespace

frmExerciseGroups::frmExerciseGroups(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmExerciseGroups)
{
    m_ui->setupUi(this);
    setObjectName(QLatin1String(variant().objectName));
    setWindowTitle(QLatin1String(variant().caption));
    setAttribute(Qt::WA_DeleteOnClose);
    m_furniture = std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->cmdAdd->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_ui->cmdDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_furniture->addPicture(m_ui->imgExit, variant().exit, [this] { close(); });
    m_furniture->addPicture(m_ui->cmdAdd, LibraryWindow::Acts::OnClick, [this] { cmdAdd_Click(); });
    m_furniture->addPicture(m_ui->cmdDelete, LibraryWindow::Acts::OnClick, [this] { cmdDelete_Click(); });
    if (variant().popUpsOnControls) {
        for (QWidget* surface : std::initializer_list<QWidget*>{m_ui->cmdAdd, m_ui->cmdDelete, m_ui->lstExersiseGroups,
                                                                m_ui->Frame1, m_ui->picNavBar, m_ui->sbStatusBar}) {
            m_furniture->addHelpSurface(surface);
        }
    } else if (variant().popUpOnList) {
        m_furniture->addHelpSurface(m_ui->lstExersiseGroups);
    }
}

frmExerciseGroups::~frmExerciseGroups() = default;

void frmExerciseGroups::closeEvent(QCloseEvent* event)
{
    event->accept(); // nothing to keep: the window closes
}

frmExerciseGroups* frmExerciseGroups::showWindow(QWidget* parent, bool modal, const QString& kindWord)
{
    SingleWindow<frmExerciseGroups>::forgetClosed();
    QPointer<frmExerciseGroups>& window = SingleWindow<frmExerciseGroups>::pointer();
    if (window) {
        if (window->m_kindWord != kindWord) {
            window->Form_Load(kindWord);
        }
        window->raise();
        window->activateWindow();
        return window;
    }
    window = new frmExerciseGroups(parent);
    window->Form_Load(kindWord);
    LibraryWindow::present(window, modal);
    return window;
}

QString frmExerciseGroups::statusText() const
{
    return m_furniture->status();
}

void frmExerciseGroups::Form_Load(const QString& kindWord)
{
    m_kindWord = kindWord;
    listGroups();
}

void frmExerciseGroups::listGroups()
{
    ErrorFrame frame(module(), QStringLiteral("Form_Load"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Loading records"));
        if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            m_ui->lstExersiseGroups->clear();
            const QStringList names =
                frame.step([&] { return ExerciseGroups::names(Database::connection(), *kind, g().glngTrainerId); });
            m_ui->lstExersiseGroups->addItems(names);
        }
        m_furniture->setStatus(QStringLiteral("Add new groups"));
    });
}

void frmExerciseGroups::cmdAdd_Click()
{
    ErrorFrame frame(module(), QStringLiteral("cmdAdd_Click"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Adding records"));
        const QString typed = m_ui->txtAddGroup->text();
        if (typed.trimmed().isEmpty()) {
            frmMessageBox::DisplayMessage(QLatin1String(variant().blankMessage), kCaption);
        } else if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            const ExerciseGroups::AddResult result = frame.step(
                [&] { return ExerciseGroups::add(Database::connection(), *kind, g().glngTrainerId, typed); });
            if (result.outcome == ExerciseGroups::Added::Exists) {
                frmMessageBox::DisplayMessage(
                    QStringLiteral("This group already exists. Please choose a different group name."), kCaption);
            }
            m_ui->txtAddGroup->clear();
            listGroups();
        }
        m_furniture->setStatus(QStringLiteral("Ready"));
    });
}

void frmExerciseGroups::cmdDelete_Click()
{
    ErrorFrame frame(module(), QStringLiteral("cmdDelete_Click"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Deleting records"));
        const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord);
        if (kind && frmMessageBox::DisplayMyMessage(deleteQuestion(*kind), kCaption)) {
            QStringList groups;
            for (int index = m_ui->lstExersiseGroups->count() - 1; index >= 0; --index) {
                if (m_ui->lstExersiseGroups->item(index)->isSelected()) {
                    groups << m_ui->lstExersiseGroups->item(index)->text();
                }
            }
            frame.step([&] { ExerciseGroups::remove(Database::connection(), *kind, g().glngTrainerId, groups); });
            m_ui->txtAddGroup->clear();
            listGroups();
        }
        m_furniture->setStatus(QStringLiteral("Ready"));
    });
}

} // namespace Korvane
