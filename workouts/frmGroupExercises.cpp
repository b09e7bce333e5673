/*
 * Lists, adds and deletes the exercises of one group for one workout kind, with captions and
 * behaviour picked from a table of three program variants. showWindow keeps a single instance and
 * fills its group drop-down through Form_Load before presenting it. Choosing a group stores its
 * name in m_group; listing, adding and deleting then work on that name together with the kind word
 * and glngTrainerId. The handlers do their work inside an ErrorFrame and report progress in the
 * status line. Closing calls the grid of the kind back and clears the shared opener's word.
 */
#include "frmGroupExercises.h"
#include "ui_frmGroupExercises.h"

#include "core/Deliverable.h"
#include "logic/ExerciseGroups.h"
#include "logic/GridRefresher.h"
#include "logic/GroupExercises.h"
#include "logic/WorkoutValues.h"

#include "frmFindImage.h"

#include "base/SingleWindow.h"
#include "dialogs/frmMessageBox.h"
#include "widths/ListTabStops.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace Korvane {
namespace {

// Where the three deliverables' windows differ.
struct Variant
{
    // Which controls the constructor passes to addHelpSurface.
    enum class PopUps
    {
        OnControls, // the bar, the frame, the list, the pictures and the status line
        OnList,
        None,
    };

    const char* caption;
    const char* groupsLabel;
    // Reaches the error frames through module(), so an error is reported under the running
    // variant's own name.
    const char* module;
    const char* openedStatus;
    const char* typingStatus;
    // Only the name given to the error frame differs here; every variant runs the same
    // cboGetGroups_Click.
    const char* groupProcedure;
    PopUps popUps;
    // When true, cmdDelete_Click lists the group again after the removals; when false, only the
    // deleted lines leave the list and the others stay as they are.
    bool reloadAfterDelete;
};

// The entries are filled by position, so a new field has to be added at the same place in all
// three. They are static, so the returned reference stays valid after the call.
const Variant& variant()
{
    static const Variant mainProgram{"Add Exercises",
                                     "Exercise Groups",
                                     "frmGroupExercises",
                                     "Select a group of exercises",
                                     "Groups cannot be entered here.",
                                     "cboGetGroups_CLick",
                                     Variant::PopUps::OnList,
                                     false};
    static const Variant programDesign{"Exercise Groups",
                                       "Saved Groups",
                                       "frmGroupExercises(Des.dll)",
                                       "Add new activities",
                                       "Groups cannot be entered here",
                                       "cboGetGroups_Change",
                                       Variant::PopUps::None,
                                       true};
    static const Variant exerciseEntry{"Edit Exercises",
                                       "Exercise Groups",
                                       "frmGroupExercises(Ent.dll)",
                                       "Add new activities",
                                       "Groups cannot be entered here",
                                       "cboGetGroups_CLick",
                                       Variant::PopUps::OnControls,
                                       true};
    return Deliverable::pick(mainProgram, programDesign, exerciseEntry);
}

QString module()
{
    return QLatin1String(variant().module);
}

// The last status of choosing a group, adding and deleting. It is also set after a refused add,
// whose reason appears only in a message box.
const QString kChanged = QStringLiteral("Add or remove activities");

bool isMainProgram()
{
    return Deliverable::kind() == DeliverableKind::MainProgram;
}

} // namespace

// The steps depend on their order: setupUi creates the widgets, m_furniture needs the status bar
// among them, and the pictures, help surfaces and Image menu need m_furniture.
frmGroupExercises::frmGroupExercises(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmGroupExercises)
{
    m_ui->setupUi(this);
    setWindowTitle(QLatin1String(variant().caption));
    m_ui->Label1_2->setText(QLatin1String(variant().groupsLabel));
    // A closed window deletes itself, which is why showWindow holds it through a QPointer and not
    // a plain pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    m_furniture = std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->cmdAdd->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_ui->cmdDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_furniture->addPicture(m_ui->imgExit, LibraryWindow::Acts::OnClick, [this] { close(); });
    m_furniture->addPicture(m_ui->cmdAdd, LibraryWindow::Acts::OnClick, [this] { cmdAdd_Click(); });
    m_furniture->addPicture(m_ui->cmdDelete, LibraryWindow::Acts::OnClick, [this] { cmdDelete_Click(); });
    switch (variant().popUps) {
    case Variant::PopUps::OnControls:
        for (QWidget* surface : std::initializer_list<QWidget*>{m_ui->picNavBar, m_ui->Frame1, m_ui->lstWorkouts,
                                                                m_ui->cmdAdd, m_ui->cmdDelete, m_ui->sbStatusBar}) {
            m_furniture->addHelpSurface(surface);
        }
        break;
    case Variant::PopUps::OnList:
        m_furniture->addHelpSurface(m_ui->lstWorkouts);
        break;
    case Variant::PopUps::None:
        break;
    }
    // Groups are chosen from the drop-down, never typed.
    m_ui->cboGetGroups->setCompleter(nullptr);
    // Dropped text is kept out here; typed or pasted text still arrives and is undone by
    // refuseTyping.
    m_ui->cboGetGroups->lineEdit()->setAcceptDrops(false);
    // textEdited reports the user's edits only, so the setEditText call in refuseTyping does not
    // trigger it again.
    connect(m_ui->cboGetGroups->lineEdit(), &QLineEdit::textEdited, this, &frmGroupExercises::refuseTyping);
    // activated fires when the user picks an entry, even the current one again, but not when
    // Form_Load changes the index. Filling the drop-down therefore lists no exercises.
    connect(m_ui->cboGetGroups, &QComboBox::activated, this, &frmGroupExercises::cboGetGroups_Click);
    if (isMainProgram()) {
        addImageMenu();
    }
}

// Relies on the dialog's layout holding a QMenuBar and on m_furniture having made its Help menu,
// since the new menu is inserted just before that one.
void frmGroupExercises::addImageMenu()
{
    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    auto* image = new QMenu(QStringLiteral("&Image"), bar);
    image->setObjectName(QStringLiteral("mnuImage"));
    bar->insertMenu(m_furniture->helpMenu()->menuAction(), image);
    QAction* add = image->addAction(QStringLiteral("Add Image"));
    add->setObjectName(QStringLiteral("mnuAddImage"));
    connect(add, &QAction::triggered, this, [this] { openImageManager(ExerciseImages::Request::Add); });
    QAction* edit = image->addAction(QStringLiteral("Edit Image"));
    edit->setObjectName(QStringLiteral("mnuEditImage"));
    connect(edit, &QAction::triggered, this, [this] { openImageManager(ExerciseImages::Request::Edit); });
}

// ExerciseImages::answer decides what happens: a message is shown and ends the request, an empty
// exercise ends it silently, and otherwise the image window opens for that exercise in add or edit
// mode.
void frmGroupExercises::openImageManager(ExerciseImages::Request request)
{
    const QString procedure = request == ExerciseImages::Request::Add ? QStringLiteral("mnuAddImage_Click")
                                                                      : QStringLiteral("mnuEditImage_Click");
    ErrorFrame frame(module(), procedure);
    frame.run([&] {
        const QList<QListWidgetItem*> selected = m_ui->lstWorkouts->selectedItems();
        // With several lines selected only the first counts; with none, an empty line is passed on
        // and the answer covers that case.
        const QString line = selected.isEmpty() ? QString() : selected.first()->text();
        const ExerciseImages::Answer answer = ExerciseImages::answer(request, m_kindWord, line);
        if (!answer.message.isEmpty()) {
            frmMessageBox::DisplayMessage(answer.message, QStringLiteral("Korvane dialogue"));
            return;
        }
        if (answer.exercise.isEmpty()) {
            return; // no kind the window knows
        }
        const QString group = m_ui->cboGetGroups->currentText();
        frmFindImage* manager =
            request == ExerciseImages::Request::Add
                ? frmFindImage::PassVariables(this, answer.exercise, group, m_kindWord)
                : frmFindImage::PassEditVariables(this, answer.exercise, group, m_kindWord, QStringLiteral("Edit"));
        // The image window is reused while open, so a second request can return the same one. The
        // unique connection keeps LoadRecord from running several times for one close; it needs a
        // member function as its slot, not a lambda.
        connect(manager, &frmFindImage::closed, this, &frmGroupExercises::LoadRecord, Qt::UniqueConnection);
    });
}

frmGroupExercises::~frmGroupExercises() = default;

// An open window with the same kind word is only brought to the front: it keeps its group, its
// list and the openedFromMain it was first given. A different kind word closes it and opens a new
// one.
frmGroupExercises* frmGroupExercises::showWindow(QWidget* parent, const QString& kindWord, bool openedFromMain)
{
    SingleWindow<frmGroupExercises>::forgetClosed();
    QPointer<frmGroupExercises>& window = SingleWindow<frmGroupExercises>::pointer();
    if (window && window->m_kindWord != kindWord) {
        // The open window closes as the user would close it; the new opener's word then stands again.
        const QString openersWord = LibraryKindWord::groupsAndExercises();
        window->close();
        // Deletion on close is deferred, so the pointer would still be set here; clearing it by
        // hand makes the next test create the new window.
        window = nullptr;
        LibraryKindWord::setGroupsAndExercises(openersWord);
    }
    if (!window) {
        window = new frmGroupExercises(parent);
        // Loaded before it is presented, so the window appears with its groups already filled in.
        window->Form_Load(kindWord, openedFromMain);
        LibraryWindow::present(window, false);
    }
    window->raise();
    window->activateWindow();
    return window;
}

QString frmGroupExercises::statusText() const
{
    return m_furniture->status();
}

// The kind word, the opener flag and the empty group are set before the frame runs, so they hold
// even if loading the groups fails.
void frmGroupExercises::Form_Load(const QString& kindWord, bool openedFromMain)
{
    m_kindWord = kindWord;
    m_openedFromMain = openedFromMain;
    m_group.clear();
    ErrorFrame frame(module(), QStringLiteral("Form_Load"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Loading records"));
        m_ui->cboGetGroups->clear();
        // A word that names no kind leaves the drop-down empty, yet the window still reaches its
        // opened status.
        if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            const QStringList groups =
                frame.step([&] { return ExerciseGroups::names(Database::connection(), *kind, g().glngTrainerId); });
            m_ui->cboGetGroups->addItems(groups);
        }
        // Adding entries to an empty drop-down makes the first one current. Resetting index and
        // text shows that no group is chosen, in step with the empty m_group.
        m_ui->cboGetGroups->setCurrentIndex(-1);
        m_ui->cboGetGroups->clearEditText();
        m_furniture->setStatus(QLatin1String(variant().openedStatus));
    });
}

// Puts back the last chosen group, or an empty text before the first choice. With "Legs" chosen,
// typing an x gives "Legsx", which at once becomes "Legs" again.
void frmGroupExercises::refuseTyping()
{
    m_ui->cboGetGroups->setEditText(m_group);
    m_furniture->setStatus(QLatin1String(variant().typingStatus));
}

void frmGroupExercises::cboGetGroups_Click(int index)
{
    ErrorFrame frame(module(), QLatin1String(variant().groupProcedure));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Getting groups"));
        modInterfaceGlobals::SetListTabStops(m_ui->lstWorkouts, {125, 150, 0});
        m_ui->lstWorkouts->clear();
        // Must be set before listLines, which reads the group from m_group and not from the
        // drop-down.
        m_group = m_ui->cboGetGroups->itemText(index);
        if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            // Sorted by name here, while LoadRecord asks for the stored order, so the same group
            // can change its order after a reload.
            const QStringList exercises = frame.step([&] { return listLines(*kind, GroupExercises::Order::ByName); });
            m_ui->lstWorkouts->addItems(exercises);
        }
        m_furniture->setStatus(kChanged);
    });
}

void frmGroupExercises::cmdAdd_Click()
{
    ErrorFrame frame(module(), QStringLiteral("cmdAdd_Click"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Adding records"));
        const QString typed = m_ui->txtExerciseAdd->text();
        const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord);
        // Trimming serves only this test, so three spaces count as blank; otherwise the text goes
        // to GroupExercises::add as typed.
        if (typed.trimmed().isEmpty()) {
            frmMessageBox::DisplayMessage(QStringLiteral("Please add a exercise to the Add Exercise text box and press "
                                                         "add. The Add Exercise text box cannot be blank."),
                                          QStringLiteral("Korvane"));
        } else if (kind) {
            // m_group is still empty if no group has been chosen yet.
            const GroupExercises::AddResult result = frame.step(
                [&] { return GroupExercises::add(Database::connection(), *kind, g().glngTrainerId, m_group, typed); });
            switch (result.outcome) {
            case GroupExercises::Added::Stored:
                // The name returned by add is listed, not the typed text. It goes to the end of
                // the list and takes its sorted place when the group is chosen again.
                m_ui->lstWorkouts->addItem(result.name);
                m_ui->txtExerciseAdd->clear();
                break;
            // The typed text stays in its box, so the user can alter the name and add it again.
            case GroupExercises::Added::Exists:
                frmMessageBox::DisplayMessage(QStringLiteral("There is another instance of this exercise in this "
                                                             "group.  Please rename this exercise."),
                                              QStringLiteral("Korvane Dialogue"));
                break;
            case GroupExercises::Added::NoGroup:
                frmMessageBox::DisplayMessage(
                    QStringLiteral("Please choose a group from the Exercise Groups list before adding an exercise."),
                    QStringLiteral("Korvane"));
                break;
            case GroupExercises::Added::Blank:
                break;
            }
        }
        m_furniture->setStatus(kChanged);
    });
}

void frmGroupExercises::cmdDelete_Click()
{
    ErrorFrame frame(module(), QStringLiteral("cmdDelete_Click"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Deleting records"));
        if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            for (int index = m_ui->lstWorkouts->count() - 1; index >= 0; --index) {
                if (!m_ui->lstWorkouts->item(index)->isSelected()) {
                    continue;
                }
                // In the main program a line can carry a picture mark, so the exercise name is
                // derived from the line.
                const QString name = GroupExercises::nameOfLine(m_ui->lstWorkouts->item(index)->text());
                // The database comes first, so a line leaves the list only after its removal call
                // has returned.
                frame.step(
                    [&] { GroupExercises::remove(Database::connection(), *kind, g().glngTrainerId, m_group, name); });
                // takeItem hands the item over to the caller, which has to delete it.
                delete m_ui->lstWorkouts->takeItem(index);
            }
            m_ui->txtExerciseAdd->clear();
            if (variant().reloadAfterDelete) {
                // Ends with the status "Ready", which the line after this block replaces.
                LoadRecord();
            }
        }
        m_furniture->setStatus(kChanged);
    });
}

// Reads the group from m_group, so callers set that first; both branches return lines ready for
// the list.
QStringList frmGroupExercises::listLines(WorkoutKind kind, GroupExercises::Order order) const
{
    // The main program marks the exercises that have a picture, for its Image menu.
    const QSqlDatabase db = Database::connection();
    return isMainProgram() ? GroupExercises::markedLines(db, kind, g().glngTrainerId, m_group, order)
                           : GroupExercises::names(db, kind, g().glngTrainerId, m_group, order);
}

// Rebuilds the list for the current m_group, after a deletion or when the image window closes, so
// that picture marks are up to date. The selection is lost, and an unknown kind word leaves the
// list empty.
void frmGroupExercises::LoadRecord()
{
    ErrorFrame frame(module(), QStringLiteral("LoadRecord"));
    frame.run([&] {
        m_furniture->setStatus(QStringLiteral("Loading records"));
        m_ui->lstWorkouts->clear();
        if (const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord)) {
            const QStringList exercises = frame.step([&] { return listLines(*kind, GroupExercises::Order::Stored); });
            m_ui->lstWorkouts->addItems(exercises);
        }
        m_furniture->setStatus(QStringLiteral("Ready"));
    });
}

void frmGroupExercises::closeEvent(QCloseEvent* event)
{
    // Every way of closing calls the grid of the window's kind back once and clears the opener's values
    // (in the main program only for a window not opened from the main window or the wizard).
    if (!m_closed) {
        // Set before the grid is called, so a further close event during LoadRecordSets does not
        // call it a second time.
        m_closed = true;
        const std::optional<WorkoutKind> kind = kindFromWord(m_kindWord);
        // False only in the main program with m_openedFromMain set; the other two variants call
        // back whoever opened the window.
        const bool callBack = !isMainProgram() || !m_openedFromMain;
        if (kind && callBack) {
            if (GridRefresher* grid = GridRefresher::of(*kind)) {
                grid->LoadRecordSets();
            }
        }
        // Cleared even when no grid was called back, which is why showWindow saves the word before
        // closing a window and sets it again afterwards.
        LibraryKindWord::setGroupsAndExercises(QString());
    }
    event->accept();
}

} // namespace Korvane
