/*
 * Runs the window in which the user works out an ideal weight range or a target weight, or logs a
 * body weight or a standing target, one panel at a time. The handlers read the widgets as text and
 * hand it to the BodyWeight functions, which answer with a list of steps; apply() plays those
 * steps on the controls, the status line and the message boxes. Saving goes through a short-lived
 * store, and a refusal stops it first. A stored record loaded for editing is remembered as the row
 * under edit, which saves in the three panels can replace and which a new entry or closing the
 * window drops.
 */
#include "frmRurBodyWeight.h"
#include "ui_frmRurBodyWeight.h"

#include "fitness/TestWindowParts.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRestingLookup.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "boxes/NoteLimit.h"
#include "boxes/WholeCharacters.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"
#include "numbers/NumberText.h"
#include "widgets/OptionGroup.h"
#include "widths/FontChanges.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace Korvane {

using BodyWeight::Event;
using BodyWeight::Field;

namespace {

const QString kModule = QStringLiteral("frmRurBodyWeight");
// Message box titles: apply() picks one by the step's control, and messages shown directly by the
// handlers here use the first.
const QString kDialogue = QStringLiteral("Korvane Dialogue");
const QString kInformation = QStringLiteral("Korvane Information");

// Sets a box's shade; a label's background, an entry box's base.
void paint(QWidget* control, BodyWeight::Shade shade)
{
    // Shade::Keep must not get this far: any shade other than Open and Closed ends in the button
    // colours below, so applyToBox() filters Keep out beforehand.
    if (shade == BodyWeight::Shade::Open || shade == BodyWeight::Shade::Closed) {
        ClassicColours::paintFixed(control, shade == BodyWeight::Shade::Open ? TestWindowParts::openShade()
                                                                             : TestWindowParts::lockedShade());
        return;
    }
    // The button face, with the button text on it.
    ClassicColours::paintInRoles(control, QPalette::Button, QPalette::ButtonText);
}

} // namespace

// The order matters: the widgets must exist before anything is wired to them, furnish() supplies
// the menus and picture buttons used further down, and the dates are filled last.
frmRurBodyWeight::frmRurBodyWeight(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurBodyWeight)
{
    m_ui->setupUi(this);
    keepWholeCharacters(this);
    // The limit comes from the store's own constant, so the notes length is kept in one place.
    limitNotes(m_ui->txtNotes, BodyWeight::Store::NotesLength);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    paint(m_ui->lblTraineeId, BodyWeight::Shade::Open);
    for (QLabel* result : {m_ui->lblTargetBw, m_ui->lblRelativeWeight_0, m_ui->lblRelativeWeight_1}) {
        paint(result, BodyWeight::Shade::Closed);
    }
    m_ui->cboFrameSize->addItems(BodyWeight::frameSizes());
    // The last item serves as the empty choice, and applyToBox() returns to it when a step empties
    // the list. With four items, for example, that is index 3.
    m_ui->cboFrameSize->setCurrentIndex(m_ui->cboFrameSize->count() - 1);
    FontChanges::sizeByFont(this, [this] { layOut(); });

    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    // Made before the option groups, buttons and checks are connected, because their handlers
    // dereference it.
    m_hint = std::make_unique<HintLine>(furniture.statusPanel);
    // The order of the buttons in each list is part of the logic: the number passed to the click
    // handler is compared with BodyWeight's panel and option constants, so reordering a list would
    // open the wrong set-up.
    const auto group = [this](const QList<QAbstractButton*>& buttons, void (frmRurBodyWeight::*click)(int)) {
        auto* options = new OptionGroup(this);
        options->setOptions(buttons);
        connect(options, &OptionGroup::clicked, this, click);
        return options;
    };
    m_optTests = group({m_ui->optTests_0, m_ui->optTests_1, m_ui->optTests_2}, &frmRurBodyWeight::optTests_Click);
    m_optWeight = group({m_ui->optWeight_0, m_ui->optWeight_1}, &frmRurBodyWeight::optWeight_Click);
    // This group has no click handler; its choice is read through selectedGender() when a result
    // is calculated or saved.
    m_optGender = new OptionGroup(this);
    m_optGender->setOptions({m_ui->optGender_0, m_ui->optGender_1});
    buildMenus(furniture.fileMenu, furniture.helpMenu);
    buildChecks();

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgSave, [this] { imgSave_Click(); });
    // The number passed is compared with BodyWeight::TargetPanel and BodyWeight::IdealPanel in
    // cmdCalculate_Click(), so it has to stay in step with those constants.
    pictures->add(m_ui->cmdCalculate_0, [this] { cmdCalculate_Click(0); });
    pictures->add(m_ui->cmdCalculate_1, [this] { cmdCalculate_Click(1); });
    pictures->add(m_ui->cmdCalculateNew_0, [this] { cmdCalculateNew_Click(0); });
    pictures->add(m_ui->cmdCalculateNew_1, [this] { cmdCalculateNew_Click(1); });
    pictures->add(m_ui->cmdCalculateNew_2, [this] { cmdCalculateNew_Click(2); });
    pictures->add(m_ui->cmdSetTarget, [this] { cmdSetTarget_Click(); });
    // The look-up buttons take the focus, so the box left behind is checked first.
    const QList<QToolButton*> targetLookups{m_ui->cmdTargLookup_0, m_ui->cmdTargLookup_1, m_ui->cmdTargLookup_2};
    for (int index = 0; index < targetLookups.size(); ++index) {
        targetLookups.at(index)->setFocusPolicy(Qt::StrongFocus);
        // The index is captured by value, since the loop variable is gone by the time the button
        // is clicked.
        pictures->add(targetLookups.at(index), [this, index] { cmdTargLookup_Click(index); });
    }
    const QList<QToolButton*> idealLookups{m_ui->cmdLookup_0, m_ui->cmdLookup_1};
    for (int index = 0; index < idealLookups.size(); ++index) {
        idealLookups.at(index)->setFocusPolicy(Qt::StrongFocus);
        pictures->add(idealLookups.at(index), [this, index] { cmdLookup_Click(index); });
    }
    pictures->addHelpSurfaces({m_ui->Frame1, m_ui->Frame2, m_ui->fraLog, m_ui->fraTarget, m_ui->fraIdeal,
                               m_ui->lblTraineeId, m_ui->dtmTestingDate, m_ui->sbStatusBar});

    // The lookup hands stored records back here, opening the window when it is closed.
    TestEditTargets::setOpener(QLatin1String(WindowName), [] { return showFor(QString()); });
    // Registers this object as the receiver of picked earlier values; the destructor has to take
    // the same pointer out again.
    EarlierValueTargets::add(QLatin1String(WindowName), this);
    Form_Load();
}

frmRurBodyWeight::~frmRurBodyWeight()
{
    // Without this the register would keep a pointer to a destroyed window, and a value picked
    // later would be sent to it.
    EarlierValueTargets::remove(QLatin1String(WindowName), this);
}

void frmRurBodyWeight::layOut()
{
    // Boxes as wide as what they take, results as high as the boxes; the panels' spare room goes to
    // their right and bottom edges.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12;
    // One height for the results, taken from an entry box. The width above grows with the font:
    // with digits 7 pixels wide it is 6 * 7 + 12 = 54.
    const int height = m_ui->txtBodyWtLog->sizeHint().height();
    for (QLineEdit* box : m_ui->centralwidget->findChildren<QLineEdit*>()) {
        // The search goes through all descendants, so it can meet line edits that are not short
        // number boxes. The length limit tells them apart: one left at Qt's default of 32767 keeps
        // its own width.
        if (box->maxLength() <= 5) {
            box->setFixedWidth(width);
        }
    }
    for (QLabel* result :
         {m_ui->lblTraineeId, m_ui->lblTargetBw, m_ui->lblRelativeWeight_0, m_ui->lblRelativeWeight_1}) {
        result->setFixedSize(width, height);
    }
    // Follows the number boxes, so a box width of 54 gives the list 108.
    m_ui->cboFrameSize->setFixedWidth(2 * width);
    for (QWidget* picker : std::initializer_list<QWidget*>{m_ui->dtmTestingDate, m_ui->dtTime}) {
        picker->setFixedWidth(picker->sizeHint().width() + 12);
    }
    m_ui->layoutHeader->setColumnStretch(4, 1);
    for (QGridLayout* panel : {m_ui->layoutLog, m_ui->layoutTarget, m_ui->layoutIdeal}) {
        panel->setColumnStretch(4, 1);
        panel->setRowStretch(panel->rowCount(), 1);
    }
}

// Puts the Tests menu in front of Help and builds its submenus from the BodyWeight table, so a new
// command is added there and not here.
void frmRurBodyWeight::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    WindowParts::addSaveItem(fileMenu, this, [this] { imgSave_Click(); });

    auto* tests = new QMenu(QStringLiteral("&Tests"), this);
    tests->setObjectName(QStringLiteral("mnuHistory"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), tests);
    QMenu* submenu = nullptr;
    for (const BodyWeight::TestsItem& item : BodyWeight::testsMenu()) {
        // A new submenu starts whenever the submenu name differs from the previous item's, so
        // items of one submenu must stand together in the table. Items in A, A, B give submenu A
        // with two actions, a separator and submenu B; A, B, A would give two submenus called A.
        if (submenu == nullptr || submenu->objectName() != QLatin1String(item.submenuControl)) {
            if (submenu != nullptr) {
                tests->addSeparator();
            }
            submenu = tests->addMenu(QLatin1String(item.submenu));
            submenu->setObjectName(QLatin1String(item.submenuControl));
        }
        QAction* action = submenu->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.control));
        // The action holds a reference to the item, not a copy, so the table behind testsMenu()
        // must outlive the window.
        connect(action, &QAction::triggered, this, [this, &item] {
            const QString mode = QLatin1String(item.mode);
            if (item.command == BodyWeight::TestsItem::New) {
                // A new entry starts either on the date now in the window or on the program's
                // current date, as the item says. Any other command opens the list of stored
                // tests, and the record chosen there comes back through EditValues().
                newEntry(mode, item.ownDate ? m_ui->dtmTestingDate->date() : g().gdtmCurrentDate);
            } else {
                frmFindTestsEntered::LoadRecords(mode);
            }
        });
    }
}

// Gives each number box its typing rule and its checks. A check can run at two moments, on every
// change of the text and on leaving the box, and the BodyWeight rules are told which one it is.
void frmRurBodyWeight::buildChecks()
{
    m_leaveChecks = new LeaveChecks(this);
    struct Checked
    {
        QLineEdit* box;
        Field field;
        bool onChange;
    };
    // The two boxes of the percent calculation share one rule. The height is the only box checked
    // on leaving alone.
    const Checked checked[]{
        {m_ui->txtBodyWtLog, Field::LogWeight, true},        {m_ui->txtTargetWtLog, Field::LogTarget, true},
        {m_ui->fpTargetBW_0, Field::Percent, true},          {m_ui->fpTargetBW_1, Field::Percent, true},
        {m_ui->fpTargetWeight, Field::PresentWeight, true},  {m_ui->txtRelativeBw_0, Field::Height, false},
        {m_ui->txtRelativeWeight, Field::IdealWeight, true},
    };
    for (const Checked& each : checked) {
        // Copied out of the table because the lambdas below outlive this function, while the table
        // is a local array.
        QLineEdit* box = each.box;
        const Field field = each.field;
        NumberText::holdNumbers(box, BodyWeight::typedNumbers());
        if (each.onChange) {
            // textChanged also fires when code alters the text, so what apply() or CheckTarget()
            // puts into a box passes through this check too, not only what is typed.
            connect(box, &QLineEdit::textChanged, this, [this, box, field] { runCheck(box, field, Event::Change); });
        }
        m_leaveChecks->add(box, [this, box, field] { runCheck(box, field, Event::Leave); });
    }
}

void frmRurBodyWeight::runCheck(QLineEdit* box, Field field, Event event)
{
    // The outcome is worked out once, from the text before any clearing. If a change check empties
    // the box, clear() re-enters this method once with an empty text; clearing an already empty
    // box sends no signal, so it ends there.
    const BodyWeight::CheckOutcome outcome = BodyWeight::check(field, event, box->text());
    if (outcome.empty) {
        // Emptying is a change of its own: the box's change check runs first, then this one's text.
        box->clear();
    }
    if (outcome.status) {
        m_hint->post(*outcome.status);
    }
}

// Obtains the window, then sets the date, the user number and the mode in that order before
// bringing it to the front.
frmRurBodyWeight* frmRurBodyWeight::PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                               const QDate& strDate, const QString& strTest)
{
    Q_UNUSED(strFname)
    Q_UNUSED(strLname)
    frmRurBodyWeight* window = SingleWindow<frmRurBodyWeight>::obtainAnew([] { return new frmRurBodyWeight; });
    HintLine::Scope scope(*window->m_hint);
    // A null or impossible date falls back to today, so the picker is given a valid date in either
    // case.
    window->m_ui->dtmTestingDate->setDate(strDate.isValid() ? strDate : Clock::today());
    // The number is only displayed. Reading and saving go by m_subject, so passing another number
    // here does not change whose records are used.
    window->m_ui->lblTraineeId->setText(SystemFormats::wholeNumber(lngIdnum));
    window->applyMode(strTest);
    bringToFront(window);
    return window;
}

// Supplies the user and the day from the program's shared state. The opener registered in the
// constructor comes through here as well.
frmRurBodyWeight* frmRurBodyWeight::showFor(const QString& strTest)
{
    return PassValues(g().gstrFirstName, g().gstrLastName, g().glngTrainerId, g().gdtmCurrentDate, strTest);
}

frmRurBodyWeight* frmRurBodyWeight::openInstance()
{
    return SingleWindow<frmRurBodyWeight>::pointer();
}

QString frmRurBodyWeight::statusText() const
{
    return m_hint->text();
}

std::optional<qint64> frmRurBodyWeight::rowUnderEdit() const
{
    return m_rowUnderEdit.key();
}

void frmRurBodyWeight::Form_Load()
{
    // Starting values only: PassValues() and EditValues() set the date again, but not the time.
    m_ui->dtmTestingDate->setDate(Clock::today());
    m_ui->dtTime->setTime(Clock::now().time());
}

void frmRurBodyWeight::closeEvent(QCloseEvent* event)
{
    // A record under edit stays stored: only its save replaces it.
    m_rowUnderEdit.reset();
    // An earlier-value list open for this window closes with it.
    if (frmRestingLookup* list = frmRestingLookup::openInstance(); list != nullptr && list->isVisible()) {
        // The list does not say directly whom it serves, so the receiver is worked out from the
        // texts of two of its labels, found by object name. If either label is missing or the
        // texts give no route, the list stays open, as does one that serves another window.
        const auto* values = list->findChild<QLabel*>(QStringLiteral("lblLookup_0"));
        const auto* first = list->findChild<QLabel*>(QStringLiteral("Label2_2"));
        const std::optional<EarlierValues::Route> route =
            values != nullptr && first != nullptr ? EarlierValues::route(values->text(), first->text()) : std::nullopt;
        if (route && route->receiver == QLatin1String(WindowName)) {
            list->close();
        }
    }
    QMainWindow::closeEvent(event);
}

// Translates the control names used in steps into widgets, which keeps the BodyWeight rules free
// of any knowledge of the form.
QWidget* frmRurBodyWeight::box(BodyWeight::Control control) const
{
    using C = BodyWeight::Control;
    const std::pair<C, QWidget*> boxes[]{
        {C::LogWeight, m_ui->txtBodyWtLog},
        {C::LogTarget, m_ui->txtTargetWtLog},
        {C::Percent, m_ui->fpTargetBW_0},
        {C::Desired, m_ui->fpTargetBW_1},
        {C::PresentWeight, m_ui->fpTargetWeight},
        {C::Height, m_ui->txtRelativeBw_0},
        {C::IdealWeight, m_ui->txtRelativeWeight},
        {C::Frame, m_ui->cboFrameSize},
        {C::Lower, m_ui->lblRelativeWeight_0},
        {C::Upper, m_ui->lblRelativeWeight_1},
        {C::Target, m_ui->lblTargetBw},
        {C::Notes, m_ui->txtNotes},
    };
    for (const auto& [each, widget] : boxes) {
        if (each == control) {
            return widget;
        }
    }
    // Status, the messages and the option groups have no entry above; apply() deals with them
    // before asking for a box. applyToBox() uses the pointer as it comes, so a new kind of box
    // control needs a row in the table.
    return nullptr;
}

// A null result is meaningful: it tells apply() that the control is not an option group and should
// be looked up as a box.
OptionGroup* frmRurBodyWeight::group(BodyWeight::Control control) const
{
    using C = BodyWeight::Control;
    return control == C::Tests    ? m_optTests
           : control == C::Weight ? m_optWeight
           : control == C::Gender ? m_optGender
                                  : nullptr;
}

// Plays the steps strictly in list order, so a later step on the same control overrides an earlier
// one. Steps for the status line and the messages must carry a text, because it is dereferenced
// without a test.
void frmRurBodyWeight::apply(const BodyWeight::Steps& steps)
{
    using C = BodyWeight::Control;
    for (const BodyWeight::Step& step : steps) {
        if (step.control == C::Status) {
            m_hint->set(*step.text);
        } else if (step.control == C::Dialogue || step.control == C::Information) {
            frmMessageBox::DisplayMessage(*step.text, step.control == C::Dialogue ? kDialogue : kInformation);
        } else if (OptionGroup* options = group(step.control)) {
            applyToGroup(options, step);
        } else {
            applyToBox(box(step.control), step);
        }
    }
}

// The parts of a step are applied in a fixed order, and a negative select or closedOption means
// that part is left out.
void frmRurBodyWeight::applyToGroup(OptionGroup* group, const BodyWeight::Step& step)
{
    if (step.empty) {
        group->clear();
    }
    if (step.enabled != BodyWeight::Toggle::Keep) {
        for (QAbstractButton* option : group->options()) {
            option->setEnabled(step.enabled == BodyWeight::Toggle::On);
        }
    }
    if (step.select >= 0) {
        group->select(step.select);
    }
    // Has to follow the enabling of the whole group, which would otherwise open this option again.
    // A step with enabled On and closedOption 1 leaves option 1 closed and the others open.
    if (step.closedOption >= 0) {
        group->option(step.closedOption)->setEnabled(false);
    }
}

// Emptying comes before the text, so a step that has both ends up showing its text.
void frmRurBodyWeight::applyToBox(QWidget* box, const BodyWeight::Step& step)
{
    if (step.empty) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->clear();
        } else if (auto* label = qobject_cast<QLabel*>(box)) {
            label->clear();
        } else if (auto* notes = qobject_cast<QPlainTextEdit*>(box)) {
            notes->clear();
        } else if (auto* list = qobject_cast<QComboBox*>(box)) {
            // A list is emptied by choosing its last item, the same one it starts with, rather
            // than by removing items.
            list->setCurrentIndex(list->count() - 1);
        }
    }
    if (step.enabled != BodyWeight::Toggle::Keep) {
        box->setEnabled(step.enabled == BodyWeight::Toggle::On);
    }
    if (step.shade != BodyWeight::Shade::Keep) {
        paint(box, step.shade);
    }
    // Only entry boxes and labels take a text; for the notes and the frame list it is passed over.
    if (step.text) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->setText(*step.text);
        } else if (auto* label = qobject_cast<QLabel*>(box)) {
            label->setText(*step.text);
        }
    }
}

// An empty list of steps means the entry is accepted. Otherwise the steps tell the user what is
// wrong, and the calling save must return before it reaches the store.
bool frmRurBodyWeight::refused(const BodyWeight::Steps& refusal)
{
    apply(refusal);
    return !refusal.isEmpty();
}

// Built afresh around the database connection on each call, so no store object is kept between
// operations.
BodyWeight::Store frmRurBodyWeight::store() const
{
    return BodyWeight::Store(Database::connection());
}

// Turns the group's negative "nothing selected" into an empty optional, so that the rules can tell
// a missing choice from option 0.
std::optional<int> frmRurBodyWeight::selectedGender() const
{
    const int selected = m_optGender->selected();
    return selected >= 0 ? std::optional<int>(selected) : std::nullopt;
}

// Answers whether the user has a standing target and, if so, also shows it in its box and locks
// that box. If the read yields nothing, the box is left untouched and the answer is false. Callers
// use the answer to choose the set-up they apply next.
bool frmRurBodyWeight::CheckTarget()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckTarget"));
    std::optional<QString> target;
    frame.run([&] { target = frame.step([&] { return store().standingTarget(m_subject.owner.user); }); });
    if (!target) {
        return false;
    }
    m_ui->txtTargetWtLog->setText(*target);
    m_ui->txtTargetWtLog->setEnabled(false);
    paint(m_ui->txtTargetWtLog, BodyWeight::Shade::Closed);
    return true;
}

void frmRurBodyWeight::optTests_Click(int index)
{
    using BodyWeight::SetUp;
    ErrorFrame frame(kModule, QStringLiteral("optTests_Click"));
    HintLine::Scope scope(*m_hint);
    frame.run([&] {
        switch (index) {
        case BodyWeight::IdealPanel:
            apply(BodyWeight::setUp(SetUp::IdealPanel, m_subject));
            return;
        case BodyWeight::TargetPanel:
            apply(BodyWeight::setUp(SetUp::TargetPanel));
            return;
        case BodyWeight::LogPanel:
            // The argument is evaluated first, so the target box is already filled and locked when
            // the set-up's steps run.
            apply(BodyWeight::setUp(CheckTarget() ? SetUp::LogWithTarget : SetUp::LogWithoutTarget));
            return;
        default:
            return;
        }
    });
}

// Opens the entry for a weight or for a target; any other number changes nothing.
void frmRurBodyWeight::optWeight_Click(int index)
{
    HintLine::Scope scope(*m_hint);
    if (index == BodyWeight::WeightOption || index == BodyWeight::TargetOption) {
        apply(BodyWeight::setUp(index == BodyWeight::WeightOption ? BodyWeight::SetUp::WeightEntry
                                                                  : BodyWeight::SetUp::TargetEntry));
    }
}

// Applies the set-up that belongs to a mode word. An unknown word leaves the panels as they are.
// Errors are reported under the name of PassValues(), the only caller.
void frmRurBodyWeight::applyMode(const QString& mode)
{
    ErrorFrame frame(kModule, QStringLiteral("PassValues"));
    frame.run([&] {
        const std::optional<BodyWeight::Mode> known = BodyWeight::modeOf(mode);
        if (!known) {
            return;
        }
        // The && keeps the standing target from being read in any mode but weight entry, so the
        // other modes do not have the target box filled and locked as a side effect.
        const bool target = *known == BodyWeight::Mode::WeightEntry && CheckTarget();
        apply(BodyWeight::setUp(BodyWeight::setUpOf(*known, target), m_subject));
    });
}

// The row under edit is dropped first; otherwise the next save could replace the stored record
// instead of adding a new one.
void frmRurBodyWeight::newEntry(const QString& mode, const QDate& date)
{
    m_rowUnderEdit.reset();
    PassValues(m_subject.owner.firstName, m_subject.owner.lastName, m_subject.owner.user, date, mode);
}

void frmRurBodyWeight::imgSave_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgSave_Click"));
    HintLine::Scope scope(*m_hint);
    // Comes before any box is read, because a check can still empty a box and the save must work
    // with what is left.
    m_leaveChecks->park(m_ui->picCurserPark);
    frame.run([&] {
        // The selected panel decides what is saved, and in the log panel the weight or target
        // option decides further. With no panel selected nothing happens; with the log panel but
        // neither option, the user is asked to choose.
        if (m_optTests->isSelected(BodyWeight::IdealPanel)) {
            saveIdeal(frame);
        } else if (m_optTests->isSelected(BodyWeight::TargetPanel)) {
            saveTargetCalculation(frame);
        } else if (m_optTests->isSelected(BodyWeight::LogPanel)) {
            if (m_optWeight->isSelected(BodyWeight::WeightOption)) {
                saveWeight(frame);
            } else if (m_optWeight->isSelected(BodyWeight::TargetOption)) {
                saveTarget(frame);
            } else {
                frmMessageBox::DisplayMessage(
                    QStringLiteral("Please choose one of the option buttons and enter data in the text box."),
                    kDialogue);
            }
        }
    });
}

void frmRurBodyWeight::saveIdeal(ErrorFrame& frame)
{
    // Values are gathered as the texts on screen, including the two limits, which are not worked
    // out again here.
    BodyWeight::IdealResult result;
    result.date = m_ui->dtmTestingDate->date();
    result.time = m_ui->dtTime->time();
    result.height = m_ui->txtRelativeBw_0->text();
    result.pounds = m_ui->txtRelativeWeight->text();
    result.lower = m_ui->lblRelativeWeight_0->text();
    result.upper = m_ui->lblRelativeWeight_1->text();
    result.frame = m_ui->cboFrameSize->currentText();
    result.sex = selectedGender();
    result.notes = m_ui->txtNotes->toPlainText();
    if (refused(BodyWeight::idealRefusal(result))) {
        return;
    }
    frame.step(
        [&] { store().addIdealResult(m_subject.owner, result, m_rowUnderEdit.replacing(BodyWeight::IdealPanel)); });
    // Reached only once the store call has returned, so an exception from it leaves the row under
    // edit in place for another try.
    m_rowUnderEdit.reset();
    apply(BodyWeight::setUp(BodyWeight::SetUp::IdealSaved));
}

void frmRurBodyWeight::saveTargetCalculation(ErrorFrame& frame)
{
    // The fields are filled by position, and the five texts after the time share one type, so the
    // compiler would not notice two of them swapped. The target is the one displayed, not a fresh
    // calculation.
    const BodyWeight::TargetCalculation calculation{m_ui->dtmTestingDate->date(), m_ui->dtTime->time(),
                                                    m_ui->fpTargetBW_0->text(),   m_ui->fpTargetBW_1->text(),
                                                    m_ui->fpTargetWeight->text(), m_ui->lblTargetBw->text(),
                                                    m_ui->txtNotes->toPlainText()};
    if (refused(BodyWeight::calculationRefusal(calculation))) {
        return;
    }
    frame.step([&] {
        store().addTargetCalculation(m_subject.owner, calculation, m_rowUnderEdit.replacing(BodyWeight::TargetPanel));
    });
    m_rowUnderEdit.reset();
    apply(BodyWeight::setUp(BodyWeight::SetUp::CalculationSaved));
}

void frmRurBodyWeight::saveWeight(ErrorFrame& frame)
{
    const QString pounds = m_ui->txtBodyWtLog->text();
    if (refused(BodyWeight::weightRefusal(pounds))) {
        return;
    }
    const BodyWeight::LogEntry entry{m_ui->dtmTestingDate->date(), m_ui->dtTime->time(), pounds,
                                     m_ui->txtNotes->toPlainText()};
    // EditValues() took the key together with its panel, and this save names the log panel when it
    // asks which row to replace.
    frame.step([&] { store().addWeight(m_subject.owner, entry, m_rowUnderEdit.replacing(BodyWeight::LogPanel)); });
    m_rowUnderEdit.reset();
    apply(BodyWeight::setUp(BodyWeight::SetUp::WeightSaved));
}

// Unlike the other saves, this one neither uses nor drops the row under edit: the target is set
// through its own store call.
void frmRurBodyWeight::saveTarget(ErrorFrame& frame)
{
    const QString target = m_ui->txtTargetWtLog->text();
    if (refused(BodyWeight::targetRefusal(target))) {
        return;
    }
    // The weight stays empty, since only a target is being recorded; the target travels as a
    // separate argument.
    const BodyWeight::LogEntry entry{
        m_ui->dtmTestingDate->date(), m_ui->dtTime->time(), {}, m_ui->txtNotes->toPlainText()};
    const BodyWeight::TargetSaved saved = frame.step([&] { return store().setTarget(m_subject.owner, entry, target); });
    // The store reports how the target was saved, and that result selects the set-up shown
    // afterwards.
    apply(BodyWeight::setUp(BodyWeight::afterTarget(saved)));
}

// Only displays: the texts go to the calculation, whose steps put the outcome or a message on
// screen. Nothing is stored until the user saves.
void frmRurBodyWeight::cmdCalculate_Click(int index)
{
    ErrorFrame frame(kModule, QStringLiteral("cmdCalculate_Click"));
    HintLine::Scope scope(*m_hint);
    frame.run([&] {
        if (index == BodyWeight::TargetPanel) {
            apply(BodyWeight::calculateTarget(m_ui->fpTargetBW_0->text(), m_ui->fpTargetBW_1->text(),
                                              m_ui->fpTargetWeight->text()));
        } else if (index == BodyWeight::IdealPanel) {
            apply(BodyWeight::calculateIdeal(selectedGender(), m_ui->txtRelativeBw_0->text(),
                                             m_ui->txtRelativeWeight->text(), m_ui->cboFrameSize->currentText()));
        } else {
            m_hint->set(QStringLiteral("Calculating values"));
        }
    });
}

void frmRurBodyWeight::cmdCalculateNew_Click(int index)
{
    using BodyWeight::Mode;
    HintLine::Scope scope(*m_hint);
    switch (index) {
    case 0:
        // A new log entry keeps the date in the window, while the two calculations below start on
        // the program's current date.
        newEntry(BodyWeight::modeWord(Mode::WeightEntry), m_ui->dtmTestingDate->date());
        return;
    case 1:
        newEntry(BodyWeight::modeWord(Mode::Ideal), g().gdtmCurrentDate);
        // Has to come after newEntry(), which already applies the set-up of the mode; these steps
        // are laid on top of it.
        apply(BodyWeight::setUp(BodyWeight::SetUp::NewIdeal));
        return;
    case 2:
        newEntry(BodyWeight::modeWord(Mode::TargetCalculation), g().gdtmCurrentDate);
        apply(BodyWeight::setUp(BodyWeight::SetUp::NewCalculation));
        return;
    default:
        return;
    }
}

void frmRurBodyWeight::cmdSetTarget_Click()
{
    // Declining leaves everything as it was, since the question comes before the first change.
    if (!frmMessageBox::DisplayMyMessage(QStringLiteral("Changing this field will overwrite your existing target "
                                                        "weight.  ") +
                                             QStringLiteral("Click OK to add your new target weight."),
                                         QStringLiteral("Korvane Database"))) {
        return;
    }
    HintLine::Scope scope(*m_hint);
    m_rowUnderEdit.reset();
    apply(BodyWeight::setUp(BodyWeight::SetUp::SetTarget));
    newEntry(BodyWeight::modeWord(BodyWeight::Mode::NewTarget), m_ui->dtmTestingDate->date());
    // Selected after the set-ups have run, so that they cannot undo it. In the log panel this
    // option is what sends the next save to saveTarget().
    m_optWeight->select(BodyWeight::TargetOption);
}

void frmRurBodyWeight::cmdTargLookup_Click(int index)
{
    openLookup(BodyWeight::targetLookup(index), QStringLiteral("cmdTargLookup_Click"));
}

void frmRurBodyWeight::cmdLookup_Click(int index)
{
    openLookup(BodyWeight::idealLookup(index), QStringLiteral("cmdLookup_Click"));
}

// Shared by both rows of look-up buttons. An index without a lookup arrives as an empty optional
// and does nothing.
void frmRurBodyWeight::openLookup(const std::optional<BodyWeight::Lookup>& button, const QString& procedure)
{
    // A button acts only in its own panel.
    if (!button || !m_optTests->isSelected(button->panel)) {
        return;
    }
    ErrorFrame frame(kModule, procedure);
    frame.run([&] {
        // Only opens the list. The value picked there arrives later through takeEarlierValue().
        frmRestingLookup::PassValues(button->kind);
        m_hint->set(QLatin1String(button->hint));
    });
}

void frmRurBodyWeight::takeEarlierValue(const EarlierValues::Pick& pick)
{
    PassBackValue(pick.value, pick.code);
}

void frmRurBodyWeight::PassBackValue(double dblValue, int intLookup)
{
    // A code that belongs to no box is ignored.
    if (const std::optional<BodyWeight::Control> picked = BodyWeight::pickedBox(intLookup)) {
        // The cast is unchecked, so pickedBox() may only name controls that box() maps to a line
        // edit, never a label or the frame list.
        NumberText::fillStored(static_cast<QLineEdit*>(box(*picked)), SystemFormats::storedNumber(dblValue));
    }
}

// Loads one stored record into the panel its test word belongs to. The three branches follow the
// same order: read, stop with a message if nothing is found, apply the set-up, then fill in the
// values.
void frmRurBodyWeight::EditValues(const TestRecordHandOver& record)
{
    using BodyWeight::SetUp;
    const std::optional<Panel> panel = BodyWeight::editedPanel(record.testWord);
    if (!panel) {
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("EditValues"));
    HintLine::Scope scope(*m_hint);
    frame.run([&] {
        const qint32 user = m_subject.owner.user;
        const auto noRecords = [] {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no records to display"), kDialogue);
        };
        if (*panel == BodyWeight::LogPanel) {
            const std::optional<BodyWeight::LogEntry> stored =
                frame.step([&] { return store().weight(user, record.key); });
            if (!stored) {
                noRecords();
                return;
            }
            // Applied only after the record is found, so a missing one leaves the window's
            // contents alone, and before the values, because a set-up's steps can empty or
            // overwrite boxes.
            apply(BodyWeight::setUp(SetUp::WeightEdited));
            m_ui->dtmTestingDate->setDate(stored->date);
            NumberText::fillStored(m_ui->txtBodyWtLog, stored->pounds);
            m_ui->txtNotes->setPlainText(stored->notes);
        } else if (*panel == BodyWeight::TargetPanel) {
            const std::optional<BodyWeight::TargetCalculation> stored =
                frame.step([&] { return store().targetCalculation(user, record.key); });
            if (!stored) {
                noRecords();
                return;
            }
            apply(BodyWeight::setUp(SetUp::CalculationEdited));
            m_ui->dtmTestingDate->setDate(stored->date);
            NumberText::fillStored(m_ui->fpTargetBW_0, stored->percent);
            NumberText::fillStored(m_ui->fpTargetBW_1, stored->desired);
            NumberText::fillStored(m_ui->fpTargetWeight, stored->pounds);
            // The stored result is shown as it was saved, without calculating it again from the
            // three values above.
            m_ui->lblTargetBw->setText(stored->target);
            m_ui->txtNotes->setPlainText(stored->notes);
        } else {
            const std::optional<BodyWeight::IdealResult> stored =
                frame.step([&] { return store().idealResult(user, record.key); });
            if (!stored) {
                noRecords();
                return;
            }
            apply(BodyWeight::setUp(SetUp::IdealEdited));
            m_ui->dtmTestingDate->setDate(stored->date);
            NumberText::fillStored(m_ui->txtRelativeBw_0, stored->height);
            NumberText::fillStored(m_ui->txtRelativeWeight, stored->pounds);
            m_ui->lblRelativeWeight_0->setText(stored->lower);
            m_ui->lblRelativeWeight_1->setText(stored->upper);
            m_ui->cboFrameSize->setCurrentIndex(BodyWeight::frameItem(stored->frame));
            // An empty optional equals neither 0 nor 1, so the value is dereferenced only when
            // there is one. Anything else leaves the selection as the set-up made it.
            if (stored->sex == 0 || stored->sex == 1) {
                m_optGender->select(*stored->sex);
            }
            m_ui->txtNotes->setPlainText(stored->notes);
        }
        // Comes last, so a record counts as under edit only when its values are on screen. The
        // panel is kept with the key because the save methods ask for the row by panel.
        m_rowUnderEdit.take(*panel, record.key);
    });
}

} // namespace Korvane
