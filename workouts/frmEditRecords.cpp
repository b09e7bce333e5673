/*
 * Lists, adds to and deletes from one value list of the current user. The kind word and
 * gintGridColumn choose the list, and listValues() records that choice in m_shown, fills the list
 * box and fits the text box to the list's width and input. An add follows the choice as it stands
 * at the click, while a delete follows m_shown. Both then list anew and have the grid of that kind
 * reload the matching drop-down. Variant holds the texts and the button behaviour that differ
 * between the deliverables.
 */
#include "frmEditRecords.h"
#include "ui_frmEditRecords.h"

#include "core/Deliverable.h"
#include "logic/GridRefresher.h"
#include "logic/ValueLists.h"
#include "logic/WorkoutValues.h"

#include "boxes/WholeCharacters.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"

#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include "numbers/LocaleDigits.h"
#include <QCloseEvent>
#include <QPointer>

#include <QStyle>

namespace Korvane {
namespace {

// Where the three deliverables' windows differ.
struct Variant
{
    const char* module;
    // The add and delete names are what the two button handlers give their ErrorFrame, together
    // with the module name.
    const char* addProcedure;
    const char* deleteProcedure;
    const char* listingStatus;  // at the start of each listing
    bool readyAfterListing;     // "Ready" once a listing is done
    const char* addStatus;      // while a value is added
    const char* afterAddStatus; // after an add's listing, or nullptr
    const char* deleteStatus;   // when a delete starts, or nullptr
    // Whether the add and delete pictures act on the press or on the completed click.
    LibraryWindow::Acts pictures;
};

const Variant& variant()
{
    // The variants are static because a reference to one of them is returned and used after this
    // function has ended.
    static const Variant mainProgram{
        "frmEditRecords",  "cmdAdd_Click", "cmdDelete_Click", "Loading records",           true,
        "Loading records", nullptr,        "Loading records", LibraryWindow::Acts::OnClick};
    static const Variant programDesign{"frmEditRecords(Des.dll)",  "cmdAdd_Click", "cmdDelete_Click",
                                       "Add a new value.......",   false,          "Saving.........",
                                       "Add a new value.........", nullptr,        LibraryWindow::Acts::OnClick};
    static const Variant exerciseEntry{"frmEditRecords(Ent.dll)",
                                       "cmdAdd_MouseDown",
                                       "cmdDelete_MouseDown",
                                       "Add a new value........",
                                       false,
                                       "Saving.........",
                                       nullptr,
                                       nullptr,
                                       LibraryWindow::Acts::OnPress};
    return Deliverable::pick(mainProgram, programDesign, exerciseEntry);
}

const QString kCaption = QStringLiteral("Korvane");
const QString kNoRecords = QStringLiteral("There are no records for this field");

QString module()
{
    return QLatin1String(variant().module);
}

} // namespace

frmEditRecords::frmEditRecords(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmEditRecords)
{
    m_ui->setupUi(this);
    ClassicColours::paintSurface(this);
    keepWholeCharacters(this);
    m_furniture = std::make_unique<LibraryWindow>(this, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    // A closed window deletes itself. The QPointer in showWindow() then turns null, and the next
    // call builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->cmdAdd->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_ui->cmdDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_furniture->addPicture(m_ui->cmdAdd, variant().pictures, [this] { cmdAdd_Click(); });
    m_furniture->addPicture(m_ui->cmdDelete, variant().pictures, [this] { cmdDelete_Click(); });
    for (QWidget* surface : std::initializer_list<QWidget*>{this, m_ui->lstEdit, m_ui->txtRecord}) {
        m_furniture->addHelpSurface(surface);
    }
}

// Defined here because m_ui can only be deleted where the Ui class is a complete type.
frmEditRecords::~frmEditRecords() = default;

void frmEditRecords::closeEvent(QCloseEvent* event)
{
    event->accept(); // nothing to keep: the window closes
}

frmEditRecords* frmEditRecords::showWindow(QWidget* parent)
{
    SingleWindow<frmEditRecords>::forgetClosed();
    // This is a reference to the shared pointer, so assigning to it below registers the new window
    // as the single instance.
    QPointer<frmEditRecords>& window = SingleWindow<frmEditRecords>::pointer();
    // The choice is read once, so that the comparison and the listing work on the same values even
    // if the globals change in between.
    const Choice chosen = currentChoice();
    if (!window) {
        window = new frmEditRecords(parent);
        // The values are listed before the window is presented, so it does not appear empty first.
        window->listValues(chosen);
        LibraryWindow::present(window, false);
    } else if (!(window->m_shown == chosen)) {
        // Runs when the kind word or the column differs, for example when the window shows column
        // 2 and gintGridColumn is now 3. With an equal choice the list, the selection and any
        // typed text stay as they are.
        window->listValues(chosen);
    }
    window->raise();
    window->activateWindow();
    return window;
}

frmEditRecords::Choice frmEditRecords::currentChoice()
{
    return {LibraryKindWord::valueLists(), gw().gintGridColumn};
}

QString frmEditRecords::statusText() const
{
    return m_furniture->status();
}

void frmEditRecords::Form_Load()
{
    listValues(currentChoice());
}

void frmEditRecords::listValues(const Choice& choice)
{
    // Recorded before anything can fail, so that a later delete and the comparison in showWindow()
    // refer to the list last asked for, even when it could not be read.
    m_shown = choice;
    // The frame carries the name Form_Load whoever calls, so trouble while listing after an add or
    // a delete comes under that name too.
    ErrorFrame frame(module(), QStringLiteral("Form_Load"));
    const bool done = frame.run([&] {
        // Cleared first, so that the early returns below leave an empty list and not the values of
        // the list shown before.
        m_ui->lstEdit->clear();
        m_furniture->setStatus(QLatin1String(variant().listingStatus));
        const std::optional<WorkoutKind> kind = kindFromWord(choice.kindWord);
        if (!kind) {
            // This return and the one below leave the lambda, not listValues(); the status step
            // after the run still follows.
            return;
        }
        const ValueList* list = ValueLists::find(*kind, choice.column);
        if (list == nullptr) {
            // The weights and cardio lists say so in the system's box, the stretching lists in the program's.
            if (*kind == WorkoutKind::Stretching) {
                frmMessageBox::DisplayMessage(kNoRecords, kCaption);
            } else {
                Prompts::ask(PromptKind::Information, kCaption, kNoRecords);
            }
            return;
        }
        m_ui->txtRecord->setMaxLength(list->width());
        if (list->input == ValueList::Input::Numeric) {
            m_ui->txtRecord->setValidator(LocaleDigits::digitsOnly(-1, m_ui->txtRecord));
        } else {
            // The same window can go from a list of numbers to one of text, so the digits-only
            // validator has to be taken off again.
            m_ui->txtRecord->setValidator(nullptr);
        }
        const QStringList values =
            frame.step([&] { return ValueLists::values(Database::connection(), *list, g().glngTrainerId); });
        m_ui->lstEdit->addItems(values);
    });
    // After a failed listing the status line keeps the listing text and does not turn to "Ready".
    if (done && variant().readyAfterListing) {
        m_furniture->setStatus(QStringLiteral("Ready"));
    }
}

const ValueList* frmEditRecords::chooseList(const Choice& choice) const
{
    const std::optional<WorkoutKind> kind = kindFromWord(choice.kindWord);
    if (!kind) {
        // An unknown kind word gives no list and no message. Both callers test for null before
        // they touch the database.
        return nullptr;
    }
    const ValueList* list = ValueLists::find(*kind, choice.column);
    if (list == nullptr && *kind == WorkoutKind::Stretching) {
        frmMessageBox::DisplayMessage(kNoRecords, kCaption);
    }
    return list;
}

void frmEditRecords::reloadGrid(ErrorFrame& frame, const ValueList& list)
{
    // of() can return null, and then there is nothing to refresh. Otherwise the one drop-down that
    // shows this list is reloaded, by its list number.
    if (GridRefresher* grid = GridRefresher::of(list.kind)) {
        frame.step([&] { grid->LoadDropDowns(list.listNumber()); });
    }
}

void frmEditRecords::cmdAdd_Click()
{
    ErrorFrame frame(module(), QLatin1String(variant().addProcedure));
    frame.run([&] {
        m_furniture->setStatus(QLatin1String(variant().addStatus));
        // An add goes to the list the kind word and the column choose now.
        const Choice chosen = currentChoice();
        if (const ValueList* list = chooseList(chosen)) {
            const ValueLists::Added added = frame.step([&] {
                return ValueLists::add(Database::connection(), *list, g().glngTrainerId, m_ui->txtRecord->text());
            });
            // A refused value stays in the box, where the user can correct it. Any other result
            // empties the box, but the grid is reloaded only when something was stored.
            if (added != ValueLists::Added::Refused) {
                m_ui->txtRecord->clear();
            }
            if (added == ValueLists::Added::Stored) {
                reloadGrid(frame, *list);
            }
        }
        // Runs whether or not a value was added, and makes the chosen list the one on show. A
        // delete that follows therefore acts on the list just added to.
        listValues(chosen);
        if (variant().afterAddStatus != nullptr) {
            // Set last, because listValues() writes its own status and would replace this one.
            m_furniture->setStatus(QLatin1String(variant().afterAddStatus));
        }
    });
}

void frmEditRecords::cmdDelete_Click()
{
    ErrorFrame frame(module(), QLatin1String(variant().deleteProcedure));
    frame.run([&] {
        if (variant().deleteStatus != nullptr) {
            m_furniture->setStatus(QLatin1String(variant().deleteStatus));
        }
        // A delete acts on the list the window shows, whatever the grids have chosen since.
        const Choice shown = m_shown;
        const ValueList* list = chooseList(shown);
        const QList<QListWidgetItem*> selected = m_ui->lstEdit->selectedItems();
        if (list != nullptr && !selected.isEmpty()) {
            // The text is copied now because listValues() clears the list box, which deletes the
            // item. One value is deleted for each click: the first of the selection.
            const QString entry = selected.first()->text();
            frame.step([&] { ValueLists::remove(Database::connection(), *list, g().glngTrainerId, entry); });
            m_ui->txtRecord->clear();
            listValues(shown);
            // Comes after the removal, so that the grid's drop-down is read again without the
            // deleted value.
            reloadGrid(frame, *list);
        }
        listValues(shown);
    });
}

} // namespace Korvane
