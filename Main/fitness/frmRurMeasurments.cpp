/*
 * Keeps a log of girth measurements and a standing set of target girths in one window, whose two
 * options choose which of them is being filled in. The boxes stand in one flat list, measurements
 * first and targets from MeasurementCount on, and the helpers address them by first index and
 * count. Loading the window or changing the option reads the stored targets and opens one half of
 * the list; a save gathers that half's texts for the store. A stored record comes back through
 * EditValues, and its key in m_rowUnderEdit goes with the next measurement save.
 */
#include "frmRurMeasurments.h"
#include "ui_frmRurMeasurments.h"

#include "fitness/TestWindowParts.h"
#include "fitness/frmFindTestsEntered.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "boxes/NoteLimit.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "numbers/NumberText.h"
#include "widths/TextRoom.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>

#include <limits>

namespace Korvane {
namespace {

// The module names the error log gives the window's procedures.
const QString kModule = QStringLiteral("frmRurMeasurments");
// Form_Load and the saves log under this name, the option click and EditValues under kModule, so
// the errors of this one window stand under two names in the log.
const QString kSaveModule = QStringLiteral("frmMeasurements");

const QString kNewMeasurements = QStringLiteral("Enter new measurements and save.......");
const QString kSaved = QStringLiteral("Record saved successfully. ");

using GirthBoxes::Heading;

// The column of the box grid: the site captions stand in column 0.
int columnOf(Heading heading)
{
    // Single falls through to column 1 together with Left; buildBoxes then stretches such a box
    // over columns 1 and 2.
    return heading == Heading::Target ? 3 : heading == Heading::Right ? 2 : 1;
}

} // namespace

// The order matters: the boxes must exist before they can join the Tab order and the help
// surfaces, and the boxes, the status panel and the option connections must be ready before
// Form_Load, which uses all three.
frmRurMeasurments::frmRurMeasurments(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurMeasurments)
{
    m_ui->setupUi(this);
    limitNotes(m_ui->txtNotes, MeasurementStore::NotesLength);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    TestWindowParts::paint(m_ui->lblTraineeId, QPalette::Window, Qt::white);

    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    // Taken before the boxes are built, because a text change in a box can write to this panel.
    m_status = furniture.statusPanel;
    buildBoxes();
    // The boxes come in the Tab order where they stand: below the test's date and kind, above the notes.
    WindowParts::tabAfter(m_ui->optMeasurements_1, {m_txtMeasurments.cbegin(), m_txtMeasurments.cend()});
    buildMenus(furniture.fileMenu, furniture.helpMenu);

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgSave, [this] { imgSave_Click(); });
    QList<QWidget*> surfaces{m_ui->Frame1,   m_ui->Frame4,         m_ui->lblTraineeId,
                             m_ui->txtNotes, m_ui->dtmTestingDate, m_ui->sbStatusBar};
    // Mouse events over the notes arrive at the viewport, and over the date at its inner line
    // edit, so these are added besides the outer controls.
    surfaces << m_ui->txtNotes->viewport() << m_status;
    for (const QList<QLineEdit*>& boxes : {m_ui->dtmTestingDate->findChildren<QLineEdit*>(), m_txtMeasurments}) {
        for (QLineEdit* box : boxes) {
            surfaces << box;
        }
    }
    for (QWidget* surface : std::as_const(surfaces)) {
        pictures->addHelpSurface(surface);
    }

    m_optMeasurements = {m_ui->optMeasurements_0, m_ui->optMeasurements_1};
    for (int index = 0; index < m_optMeasurements.size(); ++index) {
        QRadioButton* option = m_optMeasurements.at(index);
        // Changing the selection fires toggled twice, for the option going off and the one coming
        // on; only the latter may act, or the handler of the option just left would run as well.
        connect(option, &QRadioButton::toggled, this, [this, index](bool selected) {
            if (selected) {
                optMeasurements_Click(index);
            }
        });
    }
    // Captions, the options and the time picker offer no help on the right button.
    for (QWidget* quiet :
         std::initializer_list<QWidget*>{m_ui->optMeasurements_0, m_ui->optMeasurements_1, m_ui->dtTime}) {
        // An unhandled mouse event otherwise passes on to the parent widget, which may be one of
        // the help surfaces.
        quiet->setAttribute(Qt::WA_NoMousePropagation);
    }
    for (QLabel* caption : m_ui->centralwidget->findChildren<QLabel*>()) {
        // This label is a help surface itself, so it is left out.
        if (caption != m_ui->lblTraineeId) {
            caption->setAttribute(Qt::WA_NoMousePropagation);
        }
    }

    // The lookup hands stored measurements back here, opening the window when it is closed.
    TestEditTargets::setOpener(QLatin1String(WindowName), [] { return showMeasurements(); });
    Form_Load();
}

frmRurMeasurments::~frmRurMeasurments() = default;

// Lays out the grid from the GirthBoxes tables: headings in row 0, site n in row n + 1. The boxes
// are appended in the order of GirthBoxes::boxes(), so an index there is also the index in
// m_txtMeasurments; the calls that pass a first index and a count rest on this.
void frmRurMeasurments::buildBoxes()
{
    QGridLayout* grid = m_ui->layoutBoxes;
    for (Heading heading : {Heading::Left, Heading::Right, Heading::Target}) {
        auto* caption = new QLabel(GirthBoxes::headingCaption(heading), m_ui->Frame1);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, columnOf(heading));
    }
    QList<QLabel*> siteCaptions;
    for (int site = 0; site < GirthBoxes::sites().size(); ++site) {
        auto* caption = new QLabel(GirthBoxes::sites().at(site), m_ui->Frame1);
        grid->addWidget(caption, site + 1, 0);
        siteCaptions << caption;
    }
    const QList<GirthBoxes::Box>& boxes = GirthBoxes::boxes();
    for (int index = 0; index < boxes.size(); ++index) {
        const GirthBoxes::Box& box = boxes.at(index);
        auto* edit = new QLineEdit(m_ui->Frame1);
        edit->setObjectName(QStringLiteral("txtMeasurments_%1").arg(index));
        edit->setMaxLength(GirthBoxes::MaxLength);
        // A box of numbers by the rule of every other: a text that is no number is refused in words
        // however it comes. A number past the girths anyone has is the window's check's to name.
        NumberText::holdNumbers(edit, modVtrUtility::NumberRange{0, std::numeric_limits<double>::max()});
        TextRoom::fitDigits(edit, 5);
        edit->setAccessibleName(GirthBoxes::boxName(box));
        edit->setWhatsThis(GirthBoxes::boxWhatsThis(box));
        // The signal comes for texts set by code as well as for typed ones, so filling or emptying
        // boxes can change the status line too.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { txtMeasurments_Change(edit); });
        const int row = box.site + 1;
        if (box.heading == Heading::Single) {
            // A site with one measurement gets its box centred across the left and right columns;
            // for site 0 that is row 1, columns 1 and 2, with column 3 left for its target.
            grid->addWidget(edit, row, columnOf(Heading::Left), 1, 2, Qt::AlignHCenter);
        } else {
            grid->addWidget(edit, row, columnOf(box.heading));
        }
        // The first box built for a site becomes its caption's buddy; later ones leave that as it
        // is.
        if (siteCaptions.at(box.site)->buddy() == nullptr) {
            siteCaptions.at(box.site)->setBuddy(edit);
        }
        m_txtMeasurments << edit;
    }
}

void frmRurMeasurments::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    m_mnuSave = WindowParts::addSaveItem(fileMenu, this, [this] { mnuSave_Click(); });

    auto* measurements = new QMenu(QStringLiteral("&Measurements"), this);
    measurements->setObjectName(QStringLiteral("mnuMeasurments"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), measurements);
    // Adds an item with its object name and handler, and returns it so that the caller can keep
    // those whose enabled state changes later.
    const auto add = [this](QMenu* menu, const char* control, const char* caption,
                            void (frmRurMeasurments::*handler)()) {
        QAction* action = menu->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(control));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_mnuClear = add(measurements, "mnuClear", "Clear", &frmRurMeasurments::mnuClear_Click);
    measurements->addSeparator();
    m_mnuNew = measurements->addMenu(QStringLiteral("New"));
    m_mnuNew->setObjectName(QStringLiteral("mnuNew"));
    add(m_mnuNew, "mnuNewMeasurements", "Measurements", &frmRurMeasurments::mnuNewMeasurements_Click);
    add(m_mnuNew, "mnuNewTarget", "Target", &frmRurMeasurments::mnuNewTarget_Click);
    m_mnuEdit = add(measurements, "mnuEdit", "Edit", &frmRurMeasurments::mnuEdit_Click);
    add(measurements, "mnuDelete", "Delete", &frmRurMeasurments::mnuDelete_Click);
}

// Sets the date and the number shown after the window has been obtained; a new window has by then
// run Form_Load in its constructor. An invalid date becomes today. The number goes into the label
// only, while reading and saving go by m_owner.
frmRurMeasurments* frmRurMeasurments::PassValue(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                                const QDate& strDate)
{
    Q_UNUSED(strFname)
    Q_UNUSED(strLname)
    frmRurMeasurments* window = SingleWindow<frmRurMeasurments>::obtainAnew([] { return new frmRurMeasurments; });
    window->m_ui->dtmTestingDate->setDate(strDate.isValid() ? strDate : Clock::today());
    window->m_ui->lblTraineeId->setText(SystemFormats::wholeNumber(lngIdnum));
    bringToFront(window);
    return window;
}

frmRurMeasurments* frmRurMeasurments::showMeasurements()
{
    return PassValue(g().gstrFirstName, g().gstrLastName, g().glngTrainerId, g().gdtmCurrentDate);
}

frmRurMeasurments* frmRurMeasurments::openInstance()
{
    return SingleWindow<frmRurMeasurments>::pointer();
}

QString frmRurMeasurments::statusText() const
{
    return m_status->text();
}

// Made afresh for each call over the current connection, so the window holds no store of its own.
MeasurementStore frmRurMeasurments::store() const
{
    return MeasurementStore(Database::connection());
}

void frmRurMeasurments::Form_Load()
{
    ErrorFrame frame(kSaveModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_status->setText(kNewMeasurements);
        m_ui->dtTime->setTime(Clock::now().time());
        // Every box starts empty and closed with its colour left alone; the branches below then
        // open what fits.
        setBoxes(0, GirthBoxes::Count, false, std::nullopt, true);
        const std::optional<GirthTargets> targets = readTargets(frame);
        if (targets) {
            m_ui->optMeasurements_0->setEnabled(true);
            showTargets(*targets);
            // This runs optMeasurements_Click only if the selection changes, so the two calls
            // below set both halves whether or not it did.
            selectOption(0);
            setBoxes(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount, false, false);
            setBoxes(0, GirthBoxes::MeasurementCount, true, true);
        } else {
            selectOption(1);
            frmMessageBox::DisplayMessage(QStringLiteral("There are no target measurements set as of this date.  "
                                                         "Please ") +
                                              QStringLiteral("set your target measurements and save the record by "
                                                             "selecting save button"),
                                          QStringLiteral("Korvane Information"));
            // Measurements stay closed until there are targets; saveTargets enables this option
            // again once a set is stored.
            m_ui->optMeasurements_0->setEnabled(false);
            setBoxes(0, GirthBoxes::MeasurementCount, false, false);
        }
    });
}

std::optional<GirthTargets> frmRurMeasurments::readTargets(ErrorFrame& frame)
{
    return frame.step([&] { return store().targets(m_owner.user); });
}

// Target n goes into box MeasurementCount + n. A list shorter than TargetCount leaves the
// remaining boxes empty, since value() gives an empty string past the end.
void frmRurMeasurments::showTargets(const GirthTargets& targets)
{
    for (int n = 0; n < GirthBoxes::TargetCount; ++n) {
        m_txtMeasurments.at(GirthBoxes::MeasurementCount + n)->setText(targets.girths.value(n));
    }
}

// An unset optional leaves that property as it is: (0, MeasurementCount, true, std::nullopt, true)
// opens and empties the measurement boxes but keeps their colour. The range must lie within the
// list, because at() does no recovery from a bad index.
void frmRurMeasurments::setBoxes(int first, int count, std::optional<bool> enabled, std::optional<bool> white,
                                 bool emptied)
{
    for (int index = first; index < first + count; ++index) {
        QLineEdit* box = m_txtMeasurments.at(index);
        if (enabled) {
            box->setEnabled(*enabled);
        }
        if (emptied) {
            box->clear();
        }
        if (white) {
            TestWindowParts::paint(box, QPalette::Base, TestWindowParts::shade(*white));
        }
    }
}

QStringList frmRurMeasurments::boxTexts(int first, int count) const
{
    QStringList texts;
    for (int index = first; index < first + count; ++index) {
        texts << m_txtMeasurments.at(index)->text().trimmed();
    }
    return texts;
}

// The texts come trimmed and a null QString equals an empty one, so a box holding only blanks
// counts as empty, while one holding 0 does not.
bool frmRurMeasurments::anyEmpty(int first, int count) const
{
    return boxTexts(first, count).contains(QString());
}

// When the selection changes, optMeasurements_Click has run in full before this returns, so
// callers make their own settings afterwards.
void frmRurMeasurments::selectOption(int index)
{
    // Selecting the option already selected leaves the window as it is.
    m_optMeasurements.at(index)->setChecked(true);
}

void frmRurMeasurments::txtMeasurments_Change(QLineEdit* box)
{
    const GirthBoxes::Change change = GirthBoxes::changed(box->text());
    if (change.empty) {
        // Clearing a box that still holds text fires textChanged and enters this method once more;
        // the nested call finds the box empty, where clearing fires nothing, so it ends there. The
        // outer call writes its status last.
        box->clear();
    }
    if (!change.status.isEmpty()) {
        m_status->setText(change.status);
    }
}

void frmRurMeasurments::optMeasurements_Click(int index)
{
    ErrorFrame frame(kModule, QStringLiteral("optMeasurements_Click"));
    frame.run([&] {
        // A change of option ends any edit; a key left here would go with the next measurement
        // saved.
        m_rowUnderEdit.reset();
        m_ui->txtNotes->setEnabled(true);
        if (index == 0) {
            // The targets stay in view for comparison while their boxes are closed. With none
            // stored, the target boxes keep the texts they have.
            if (const std::optional<GirthTargets> targets = readTargets(frame)) {
                showTargets(*targets);
                m_ui->txtNotes->clear();
            }
            setBoxes(0, GirthBoxes::MeasurementCount, true, true, true);
            setBoxes(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount, false, false);
            // Written last, since filling and emptying the boxes above can put other texts in the
            // status line.
            m_status->setText(QStringLiteral("Please add your new measurements and then save."));
            return;
        }
        setBoxes(0, GirthBoxes::MeasurementCount, false, false, true);
        // Emptied before the stored targets are filled in, so that with none stored the user
        // starts from blank boxes.
        setBoxes(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount, true, true, true);
        if (const std::optional<GirthTargets> targets = readTargets(frame)) {
            showTargets(*targets);
            m_ui->txtNotes->setPlainText(targets->notes);
            m_status->setText(QStringLiteral("You can edit your target values and re-save. "));
        } else {
            m_status->setText(QStringLiteral("Enter target measurements and then save."));
        }
    });
}

// Empties both halves without opening or closing any box. With Save off, neither the menu nor the
// picture stores anything until a New item or EditValues turns it on.
void frmRurMeasurments::mnuClear_Click()
{
    m_rowUnderEdit.reset();
    setBoxes(0, GirthBoxes::Count, std::nullopt, std::nullopt, true);
    m_ui->txtNotes->setEnabled(true);
    m_ui->txtNotes->clear();
    m_mnuSave->setEnabled(false);
    m_mnuClear->setEnabled(false);
    m_mnuNew->setEnabled(true);
}

void frmRurMeasurments::mnuNewMeasurements_Click()
{
    m_rowUnderEdit.reset();
    m_status->setText(kNewMeasurements);
    selectOption(0);
    // After a save the measurement option is usually still selected and selectOption does nothing,
    // so the boxes that the save closed are opened here.
    setBoxes(0, GirthBoxes::MeasurementCount, true, std::nullopt, true);
    m_txtMeasurments.constFirst()->setFocus();
    m_mnuSave->setEnabled(true);
    m_mnuClear->setEnabled(false);
    m_mnuEdit->setEnabled(false);
    m_mnuNew->setEnabled(false);
    m_ui->txtNotes->setEnabled(true);
    m_ui->txtNotes->clear();
}

void frmRurMeasurments::mnuNewTarget_Click()
{
    m_rowUnderEdit.reset();
    // Opened before the focus is set, because a disabled box cannot take it.
    setBoxes(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount, true, std::nullopt, true);
    m_txtMeasurments.at(GirthBoxes::MeasurementCount)->setFocus();
    setBoxes(0, GirthBoxes::MeasurementCount, false, std::nullopt);
    m_mnuSave->setEnabled(true);
    m_mnuClear->setEnabled(false);
    m_mnuEdit->setEnabled(false);
    m_mnuNew->setEnabled(false);
}

void frmRurMeasurments::mnuEdit_Click()
{
    m_rowUnderEdit.reset();
    // The lookup gives the chosen record back through EditValues. The earlier key is dropped
    // first, so leaving the lookup without a choice leaves no record under edit.
    frmFindTestsEntered::LoadRecords(QStringLiteral("EditMeasurments"));
    m_mnuClear->setEnabled(true);
    setBoxes(0, GirthBoxes::MeasurementCount, false, std::nullopt);
    m_mnuSave->setEnabled(false);
}

void frmRurMeasurments::mnuDelete_Click()
{
    frmFindTestsEntered::LoadRecords(QStringLiteral("DeleteMeasurments"));
}

// Loads a stored measurement by its key for the window's own user. If nothing is found, it returns
// before changing any control or the record under edit.
void frmRurMeasurments::EditValues(const TestRecordHandOver& record)
{
    ErrorFrame frame(kModule, QStringLiteral("EditValues"));
    frame.run([&] {
        const std::optional<GirthMeasurement> stored =
            frame.step([&] { return store().measurement(m_owner.user, record.key); });
        if (!stored) {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no records to display"),
                                          QStringLiteral("Korvane Dialogue"));
            return;
        }
        selectOption(0);
        // Selecting the target option would drop the record under edit, so it is closed while one
        // is loaded.
        m_ui->optMeasurements_1->setEnabled(false);
        setBoxes(0, GirthBoxes::MeasurementCount, true, std::nullopt, true);
        m_mnuClear->setEnabled(true);
        m_mnuSave->setEnabled(true);
        m_mnuEdit->setEnabled(false);
        // A record without a valid date leaves the date in the window as it stands.
        if (stored->date.isValid()) {
            m_ui->dtmTestingDate->setDate(stored->date);
        }
        for (int index = 0; index < GirthBoxes::MeasurementCount; ++index) {
            NumberText::fillStored(m_txtMeasurments.at(index), stored->girths.value(index));
        }
        m_ui->txtNotes->setPlainText(stored->notes);
        m_ui->txtNotes->setEnabled(true);
        // Set only after selectOption, whose click handler resets the key; set earlier, it would
        // be lost and the save would go without it.
        m_rowUnderEdit = record.key;
        m_status->setText(QStringLiteral("Please edit your record and re-save"));
    });
}

void frmRurMeasurments::imgSave_Click()
{
    // The picture saves only what File, Save would: pressed again after a save it stores nothing.
    if (!m_mnuSave->isEnabled()) {
        return;
    }
    // EditValues closes this option; it is opened again ahead of the save.
    m_ui->optMeasurements_1->setEnabled(true);
    // Taking the focus off a box finishes its editing before mnuSave_Click reads the texts.
    m_ui->picCurserPark->setFocus();
    mnuSave_Click();
}

void frmRurMeasurments::mnuSave_Click()
{
    if (m_ui->optMeasurements_1->isChecked()) {
        saveTargets();
    } else if (m_ui->optMeasurements_0->isChecked()) {
        saveMeasurement();
    } else {
        closingSteps();
    }
}

// Runs a save inside an error frame under the wait cursor. The callers take false as a failed save
// and return at once, leaving the boxes, the Save item and the record under edit as they were, so
// the user can try again.
bool frmRurMeasurments::runBusy(const std::function<void()>& save)
{
    ErrorFrame frame(kSaveModule, QStringLiteral("mnuSave_Click"));
    setCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, including an exception.
    const auto restore = qScopeGuard([this] { unsetCursor(); });
    return frame.run([&] { frame.step(save); });
}

void frmRurMeasurments::saveMeasurement()
{
    if (anyEmpty(0, GirthBoxes::MeasurementCount)) {
        m_status->setText(QStringLiteral("Please fill in all body measurement values. "));
        return;
    }
    const GirthMeasurement measurement{m_ui->dtmTestingDate->date(), m_ui->dtTime->time(),
                                       boxTexts(0, GirthBoxes::MeasurementCount), m_ui->txtNotes->toPlainText()};
    // The key is set when EditValues loaded the record and empty for a new entry.
    if (!runBusy([&] { store().addMeasurement(m_owner, measurement, m_rowUnderEdit); })) {
        return;
    }
    // Dropped only after a successful save, so a later new measurement does not carry the old key.
    m_rowUnderEdit.reset();
    setBoxes(0, GirthBoxes::MeasurementCount, false, std::nullopt);
    m_ui->txtNotes->setEnabled(false);
    m_status->setText(kSaved);
    closingSteps();
}

void frmRurMeasurments::saveTargets()
{
    if (anyEmpty(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount)) {
        m_status->setText(QStringLiteral("Please fill in all target values. "));
        return;
    }
    if (!frmMessageBox::DisplayMyMessage(
            QStringLiteral("You are about to save your target measurements.  ") +
                QStringLiteral("These measurements can help determine the effectiveness of your program ") +
                QStringLiteral("If you already have targets saved this will overwrite the existing records. Press "
                               "O.K. to save"),
            QStringLiteral("Korvane"))) {
        // Declining stores nothing, but the menus still go to their state after a save, with Save
        // off.
        closingSteps();
        return;
    }
    const GirthTargets targets{m_ui->dtmTestingDate->date(),
                               boxTexts(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount),
                               m_ui->txtNotes->toPlainText()};
    m_status->setText(QStringLiteral("Deleting target"));
    if (!runBusy([&] { store().replaceTargets(m_owner, targets); })) {
        return;
    }
    // Now that targets exist, measurements can be entered; Form_Load closes this option when there
    // are none.
    m_ui->optMeasurements_0->setEnabled(true);
    m_ui->txtNotes->setEnabled(false);
    setBoxes(GirthBoxes::MeasurementCount, GirthBoxes::TargetCount, false, std::nullopt);
    m_status->setText(kSaved);
    closingSteps();
}

// The menu state after a save: Save goes off, which also stops imgSave_Click from storing the same
// entry twice, and Clear, Edit and New come back on for the next step.
void frmRurMeasurments::closingSteps()
{
    m_mnuSave->setEnabled(false);
    m_mnuClear->setEnabled(true);
    m_mnuEdit->setEnabled(true);
    m_mnuNew->setEnabled(true);
}

} // namespace Korvane
