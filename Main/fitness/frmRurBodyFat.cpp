#include "frmRurBodyFat.h"
#include "ui_frmRurBodyFat.h"

#include "fitness/TestWindowParts.h"
#include "fitness/frmFindTestsEntered.h"

#include "WindowParts.h"
#include "base/EntryChecks.h"
#include "base/SingleWindow.h"
#include "boxes/NoteLimit.h"
#include "boxes/WholeCharacters.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "numbers/NumberText.h"
#include "widths/FontChanges.h"
#include "widths/TextRoom.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolButton>

namespace Korvane {

using BodyFat::Sex;
using BodyFat::Test;

namespace {

const QString kModule = QStringLiteral("frmRurBodyFat");
const QString kDialogue = QStringLiteral("Korvane Dialogue");

const QString kSelectTest = QLatin1String(BodyFat::SelectTest);
const QString kEnterSum = QStringLiteral("Enter the sum of the skin folds for the test selected.");
const QString kEnterBio = QStringLiteral("Enter the results of your bio impedance test and then press save.");
const QString kEditAndSave = QStringLiteral("Please edit your record and re-save");

constexpr std::array<Sex, 2> kSexes{Sex::Women, Sex::Men};

// How each sex's controls are named, and what its frame shows of them.
struct SideText
{
    const char* sexName; // in the boxes' accessible names
    const char* option;  // object name patterns, with the control's index
    const char* box;
    const char* result;
    const char* calculate;
    const char* firstResultCaption;
};

const SideText kSideTexts[2]{
    {"Women", "optWmBodyFat_%1", "txtWmBodyFat_%1", "lblWmBodyFat_%1", "cmdCalculate_0", "% "},
    {"Men", "optMnBodyFat_%1", "txtMnBodyfat_%1", "lblMnBodyfat_%1", "cmdCalculate_1", "%"},
};

const SideText& textsOf(Sex sex)
{
    return kSideTexts[static_cast<int>(sex)];
}

void paintBase(QLineEdit* box, bool open)
{
    TestWindowParts::paint(box, QPalette::Base, TestWindowParts::shade(open));
}

void paintBackground(QLabel* label, bool open)
{
    TestWindowParts::paint(label, QPalette::Window, TestWindowParts::shade(open));
}

// Unselects an option without choosing another of its group.
void unselect(QRadioButton* option)
{
    if (!option->isChecked()) {
        return;
    }
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

} // namespace

frmRurBodyFat::frmRurBodyFat(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurBodyFat)
{
    m_ui->setupUi(this);
    keepWholeCharacters(this);
    limitNotes(m_ui->txtNotes, BodyFat::Store::NotesLength);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    paintBackground(m_ui->lblTraineeId, true);
    for (QLineEdit* box : {m_ui->txtBioAge, m_ui->txtBioTest}) {
        TextRoom::fitDigits(box, box->maxLength() + 1);
    }
    // The percentage is read as any number is; a save names one outside 0 to 100.
    NumberText::holdNumbers(m_ui->txtBioTest, modVtrUtility::NumberRange::finite());

    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    m_leaveChecks = new LeaveChecks(this);
    side(Sex::Women).sexOption = m_ui->optBodyFat_0;
    side(Sex::Women).frame = m_ui->Frame2;
    side(Sex::Men).sexOption = m_ui->optBodyFat_1;
    side(Sex::Men).frame = m_ui->Frame3;
    PictureButtons* pictures = furniture.pictures;
    // Each side's controls come in the Tab order where the side stands: below the bio test, above the
    // notes.
    QWidget* tabbedBefore = m_ui->txtBioTest;
    for (Sex sex : kSexes) {
        buildSide(sex, pictures);
        const QList<QWidget*> built = WindowParts::tabControls(side(sex).frame);
        WindowParts::tabAfter(tabbedBefore, built);
        tabbedBefore = built.isEmpty() ? tabbedBefore : built.constLast();
        connect(side(sex).sexOption, &QRadioButton::toggled, this, [this, sex](bool selected) {
            if (selected) {
                optBodyFat_Click(sex);
            }
        });
    }
    buildMenus(furniture.fileMenu, furniture.helpMenu);
    pictures->add(m_ui->imgSaveTest, [this] { imgSaveTest_Click(); });
    pictures->addHelpSurfaces(
        {m_ui->Frame1, m_ui->Frame2, m_ui->Frame3, m_ui->Frame4, m_ui->Frame5, m_ui->sbStatusBar});
    connect(m_ui->chkBioTest, &QCheckBox::toggled, this, &frmRurBodyFat::chkBioTest_Click);
    // The lookup hands stored tests back here, opening the window when it is closed.
    TestEditTargets::setOpener(QLatin1String(WindowName), [] { return showBodyFat(); });
    Form_Load();
}

frmRurBodyFat::~frmRurBodyFat() = default;

void frmRurBodyFat::buildSide(Sex sex, PictureButtons* pictures)
{
    const SideText& texts = textsOf(sex);
    Side& controls = side(sex);
    QWidget* frame = controls.frame;
    auto* layout = static_cast<QVBoxLayout*>(frame->layout());
    for (int row = 0; row < BodyFat::SkinfoldTests; ++row) {
        layout->addWidget(new QLabel(BodyFat::sumCaption(sex, row), frame));
    }
    auto* rows = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // The result columns of both frames line up, whatever their captions.
    FontChanges::sizeByFont(frame, [grid, frame] {
        grid->setColumnMinimumWidth(5, frame->fontMetrics().horizontalAdvance(QStringLiteral("% ")));
    });
    rows->addLayout(grid);
    rows->addStretch();
    layout->addLayout(rows);

    const QString sexName = QLatin1String(texts.sexName);
    for (int row = 0; row < BodyFat::SkinfoldTests; ++row) {
        const QString test = BodyFat::testName(BodyFat::skinfoldTest(row));
        const QString named = sexName + QLatin1Char(' ') + test + QLatin1Char(' ');
        auto* option = new QRadioButton(test, frame);
        option->setObjectName(QString::fromLatin1(texts.option).arg(row));
        option->setWhatsThis(QStringLiteral("The %1 test: the sum of the skinfolds that %2 names, with your age.")
                                 .arg(test, BodyFat::sumName(row)));
        connect(option, &QRadioButton::toggled, this, [this, sex, row](bool selected) {
            if (selected) {
                optTest_Click(sex, row);
            }
        });
        grid->addWidget(option, row, 0);

        // A box with its caption before it, in the grid's columns from `column` on.
        const auto addBox = [&](int index, int column, const QString& caption, const QString& mask,
                                const QString& whatsThis) {
            auto* label = new QLabel(caption, frame);
            auto* box = new QLineEdit(frame);
            box->setObjectName(QString::fromLatin1(texts.box).arg(index));
            box->setInputMask(mask);
            TextRoom::fitDigits(box, 5);
            box->setAccessibleName(named + caption);
            box->setWhatsThis(whatsThis);
            label->setBuddy(box);
            // A changed sum or age no longer gives the result shown: it is worked out again.
            connect(box, &QLineEdit::textEdited, this, [this, sex, row] {
                side(sex).results.at(row)->clear();
                m_status->setText(QStringLiteral("Click calculate when finished entering values"));
            });
            m_leaveChecks->add(box, [this, box] { checkLeftBox(box); });
            grid->addWidget(label, row, column, Qt::AlignRight);
            grid->addWidget(box, row, column + 1);
            return box;
        };
        controls.tests << option;
        controls.sums << addBox(4 * row, 1, BodyFat::sumName(row), QStringLiteral("000; "),
                                QStringLiteral("The sum of the skinfolds that %1 names, in millimetres: up to three "
                                               "digits. Changing it empties the result.")
                                    .arg(BodyFat::sumName(row)));
        controls.ages << addBox(4 * row + 2, 3, QStringLiteral("Age"), QStringLiteral("00; "),
                                QStringLiteral("Your age in years: up to two digits. Choosing the test fills it in; "
                                               "changing it empties the result."));

        auto* caption = new QLabel(row == 0 ? QLatin1String(texts.firstResultCaption) : QStringLiteral("%"), frame);
        auto* result = new QLabel(frame);
        result->setObjectName(QString::fromLatin1(texts.result).arg(row));
        result->setAccessibleName(named + QStringLiteral("%"));
        result->setWhatsThis(QStringLiteral("The body fat percentage that Calculate worked out for the test. It is "
                                            "saved with the test."));
        result->setAutoFillBackground(true);
        result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        TextRoom::fitDigits(result, 5);
        paintBackground(result, true);
        grid->addWidget(caption, row, 5, Qt::AlignRight);
        grid->addWidget(result, row, 6);
        controls.results << result;
    }

    auto* calculate = new QToolButton(frame);
    calculate->setObjectName(QLatin1String(texts.calculate));
    calculate->setText(QStringLiteral("Calculate"));
    calculate->setToolButtonStyle(Qt::ToolButtonTextOnly);
    calculate->setMinimumSize(98, 20);
    calculate->setWhatsThis(
        QStringLiteral("Works out the body fat percentage of the selected test from its sum and age."));
    rows->addWidget(calculate, 0, Qt::AlignVCenter);
    pictures->add(calculate, [this, sex] { cmdCalculate_Click(static_cast<int>(sex)); });
}

void frmRurBodyFat::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    WindowParts::addSaveItem(fileMenu, this, [this] { imgSaveTest_Click(); });

    auto* bodyFat = new QMenu(QStringLiteral("&Body Fat"), this);
    bodyFat->setObjectName(QStringLiteral("mnuBodyFat"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), bodyFat);
    for (const BodyFat::CommandMenu& definition : BodyFat::commandMenus()) {
        QMenu* menu = bodyFat->addMenu(QLatin1String(definition.caption));
        menu->setObjectName(QLatin1String(definition.control));
        for (Sex sex : kSexes) {
            QMenu* sexMenu = menu->addMenu(BodyFat::sexMenuCaption(sex));
            sexMenu->setObjectName(QLatin1String(definition.sexMenus[static_cast<int>(sex)]));
            m_sexMenus.at(static_cast<size_t>(sex)) << sexMenu;
            for (const BodyFat::MenuItem& item : BodyFat::menuItems()) {
                if (item.command != definition.command || item.sex != sex) {
                    continue;
                }
                QAction* action = sexMenu->addAction(BodyFat::testName(item.test));
                action->setObjectName(QLatin1String(item.control));
                connect(action, &QAction::triggered, this, [this, &item] { runMenuItem(item); });
            }
        }
    }
}

frmRurBodyFat* frmRurBodyFat::PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                         const QDate& strDate)
{
    Q_UNUSED(strFname)
    Q_UNUSED(strLname)
    frmRurBodyFat* window = SingleWindow<frmRurBodyFat>::obtainAnew([] { return new frmRurBodyFat; });
    window->m_ui->dtmBodyFatDate->setDate(strDate.isValid() ? strDate : Clock::today());
    window->m_ui->lblTraineeId->setText(SystemFormats::wholeNumber(lngIdnum));
    bringToFront(window);
    return window;
}

frmRurBodyFat* frmRurBodyFat::showBodyFat()
{
    return PassValues(g().gstrFirstName, g().gstrLastName, g().glngTrainerId, g().gdtmCurrentDate);
}

frmRurBodyFat* frmRurBodyFat::openInstance()
{
    return SingleWindow<frmRurBodyFat>::pointer();
}

QString frmRurBodyFat::statusText() const
{
    return m_status->text();
}

void frmRurBodyFat::Form_Load()
{
    m_ui->dtTime->setTime(Clock::now().time());
    for (Sex sex : kSexes) {
        const Side& controls = side(sex);
        for (QRadioButton* option : controls.tests) {
            option->setEnabled(false);
            unselect(option);
        }
        for (QLineEdit* box : controls.boxes()) {
            box->setEnabled(false);
        }
        emptyTests(controls);
    }
    // Only the tests of the user's sex are offered; a sex the record does not give leaves both.
    const std::optional<Sex> sex = BodyFat::sexOf(m_subject.sex);
    if (!sex) {
        return;
    }
    side(*sex).sexOption->setChecked(true);
    side(BodyFat::otherSex(*sex)).sexOption->setEnabled(false);
    for (QMenu* menu : m_sexMenus.at(static_cast<size_t>(BodyFat::otherSex(*sex)))) {
        menu->setEnabled(false);
    }
}

void frmRurBodyFat::emptyTests(const Side& side)
{
    for (QLineEdit* box : side.boxes()) {
        box->clear();
    }
    for (QLabel* result : side.results) {
        result->clear();
    }
}

void frmRurBodyFat::checkLeftBox(QLineEdit* box)
{
    ErrorFrame frame(kModule, box->objectName().startsWith(QLatin1String("txtWm"))
                                  ? QStringLiteral("txtWmBodyFat_Validate")
                                  : QStringLiteral("txtMnBodyfat_Validate"));
    frame.run([&] {
        // The box as the user sees it: places passed over stay blank, so "1 2" is no number.
        const QString shown = box->displayText();
        if (BodyFat::afterLeaving(shown) != shown) {
            box->clear();
        }
    });
}

void frmRurBodyFat::optBodyFat_Click(Sex sex)
{
    const Side& chosen = side(sex);
    const Side& other = side(BodyFat::otherSex(sex));
    for (QRadioButton* option : chosen.tests) {
        option->setEnabled(true);
        unselect(option);
    }
    emptyTests(chosen);
    emptyTests(other);
    for (QRadioButton* option : other.tests) {
        option->setEnabled(false);
    }
    for (QLineEdit* box : other.boxes()) {
        box->setEnabled(false);
        paintBase(box, false);
    }
    for (QLabel* result : other.results) {
        paintBackground(result, false);
    }
    for (QLineEdit* box : chosen.boxes()) {
        box->setEnabled(false);
    }
    m_status->setText(kSelectTest);
}

void frmRurBodyFat::optTest_Click(Sex sex, int row)
{
    const Side& chosen = side(sex);
    for (QRadioButton* option : side(BodyFat::otherSex(sex)).tests) {
        unselect(option);
    }
    chosen.ages.at(row)->setText(SystemFormats::wholeNumber(m_subject.age));
    for (int each = 0; each < BodyFat::SkinfoldTests; ++each) {
        const bool open = each == row;
        chosen.sums.at(each)->setEnabled(open);
        chosen.ages.at(each)->setEnabled(open);
        chosen.results.at(each)->setEnabled(open);
        chosen.sums.at(each)->clear();
        if (!open) {
            chosen.ages.at(each)->clear();
        }
        chosen.results.at(each)->clear();
    }
    m_ui->txtNotes->clear();
    m_ui->txtNotes->setEnabled(true);
    m_status->setText(kEnterSum);
}

void frmRurBodyFat::chkBioTest_Click()
{
    const bool ticked = m_ui->chkBioTest->isChecked();
    for (QLineEdit* box : {m_ui->txtBioTest, m_ui->txtBioAge}) {
        box->clear();
        box->setEnabled(ticked);
        paintBase(box, ticked);
    }
    if (ticked) {
        m_ui->txtBioAge->setText(SystemFormats::wholeNumber(m_subject.age));
    }
    m_status->setText(ticked ? kEnterBio : kSelectTest);
    // The skinfold tests give way on the side of the user's sex.
    const std::optional<Sex> sex = BodyFat::sexOf(m_subject.sex);
    if (!sex) {
        return;
    }
    const Side& controls = side(*sex);
    emptyTests(controls);
    for (QLineEdit* box : controls.boxes()) {
        box->setEnabled(false);
        paintBase(box, !ticked);
    }
    for (QLabel* result : controls.results) {
        paintBackground(result, !ticked);
    }
    for (QRadioButton* option : controls.tests) {
        unselect(option);
        option->setEnabled(!ticked);
    }
}

void frmRurBodyFat::ClearForm()
{
    m_ui->Frame2->setEnabled(true);
    m_ui->Frame3->setEnabled(true);
    for (Sex sex : {Sex::Men, Sex::Women}) {
        for (QRadioButton* option : side(sex).tests) {
            unselect(option);
        }
    }
    emptyTests(side(Sex::Men));
    emptyTests(side(Sex::Women));
    m_ui->txtBioTest->clear();
}

void frmRurBodyFat::runMenuItem(const BodyFat::MenuItem& item)
{
    // A test under edit stays stored when another is started or listed.
    m_rowUnderEdit.reset();
    if (item.command == BodyFat::MenuItem::New && item.test == Test::BioImpedance) {
        m_ui->chkBioTest->setChecked(true);
        return;
    }
    if (item.bioOff) {
        m_ui->chkBioTest->setChecked(false);
    }
    if (item.park) {
        m_leaveChecks->park(m_ui->picCurserPark);
    }
    if (item.clear) {
        ClearForm();
    }
    if (item.command == BodyFat::MenuItem::New) {
        const Side& controls = side(item.sex);
        // Selecting an option that was not selected runs its click handler.
        controls.sexOption->setChecked(true);
        const int row = BodyFat::skinfoldRow(item.test);
        // The test starts afresh also when it was selected before.
        if (controls.tests.at(row)->isChecked()) {
            optTest_Click(item.sex, row);
        } else {
            controls.tests.at(row)->setChecked(true);
        }
        return;
    }
    frmFindTestsEntered::LoadRecords(QLatin1String(item.lookupMode));
    if (item.status != nullptr) {
        m_status->setText(QLatin1String(item.status));
    }
}

void frmRurBodyFat::cmdCalculate_Click(int index)
{
    if (index != 0 && index != 1) {
        return;
    }
    const Sex sex = kSexes.at(static_cast<size_t>(index));
    const Side& controls = side(sex);
    int row = 0;
    while (row < BodyFat::SkinfoldTests && !controls.tests.at(row)->isChecked()) {
        ++row;
    }
    if (row == BodyFat::SkinfoldTests) {
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("cmdCalculate_Click"));
    frame.run([&] {
        const BodyFat::Calculation calculation = frame.step([&] {
            return BodyFat::calculate(sex, BodyFat::skinfoldTest(row), controls.sums.at(row)->text(),
                                      controls.ages.at(row)->text());
        });
        if (!calculation.blankMessage.isEmpty()) {
            frmMessageBox::DisplayMessage(calculation.blankMessage, kDialogue);
            return;
        }
        controls.results.at(row)->setText(calculation.percent);
        m_status->setText(QStringLiteral("Click the save button to save your test results."));
    });
}

QList<BodyFat::Entry> frmRurBodyFat::selectedSkinfoldTests(Sex sex) const
{
    const Side& controls = side(sex);
    QList<BodyFat::Entry> selected;
    for (int row = 0; row < BodyFat::SkinfoldTests; ++row) {
        if (controls.tests.at(row)->isChecked()) {
            selected.append({sex, BodyFat::skinfoldTest(row), controls.sums.at(row)->text(),
                             controls.ages.at(row)->text(), controls.results.at(row)->text()});
        }
    }
    return selected;
}

BodyFat::Entry frmRurBodyFat::bioTest() const
{
    return {Sex::Women, Test::BioImpedance, {}, m_ui->txtBioAge->text(), m_ui->txtBioTest->text()};
}

std::optional<Sex> frmRurBodyFat::selectedSex() const
{
    if (m_ui->optBodyFat_1->isChecked()) {
        return Sex::Men;
    }
    if (m_ui->optBodyFat_0->isChecked()) {
        return Sex::Women;
    }
    return std::nullopt;
}

void frmRurBodyFat::imgSaveTest_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgSaveTest_Click"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Saving records"));
        m_leaveChecks->park(m_ui->picCurserPark);
        const std::optional<BodyFat::Entry> bio =
            m_ui->chkBioTest->isChecked() ? std::optional<BodyFat::Entry>(bioTest()) : std::nullopt;
        const BodyFat::SaveChoice choice = BodyFat::chooseTests(
            selectedSkinfoldTests(Sex::Women) + selectedSkinfoldTests(Sex::Men), bio, selectedSex());
        if (!choice.status.isEmpty()) {
            m_status->setText(choice.status);
            return;
        }
        bool stored = false;
        for (const BodyFat::Entry& entry : choice.tests) {
            stored = storeTest(frame, entry) || stored;
        }
        // A refused test keeps its entries for the user to put right.
        if (stored) {
            ClearForm();
        }
    });
}

bool frmRurBodyFat::storeTest(ErrorFrame& frame, const BodyFat::Entry& entry)
{
    const QString refusal = BodyFat::refusal(entry);
    if (!refusal.isEmpty()) {
        frmMessageBox::DisplayMessage(refusal, kDialogue);
        return false;
    }
    const BodyFat::Record record{entry, m_ui->dtmBodyFatDate->date(), m_ui->dtTime->time(),
                                 m_ui->txtNotes->toPlainText()};
    frame.step([&] { BodyFat::Store(Database::connection()).add(m_subject.owner, record, m_rowUnderEdit); });
    m_rowUnderEdit.reset();
    m_ui->dtmBodyFatDate->setDate(Clock::today());
    if (entry.test == Test::BioImpedance) {
        m_ui->txtBioTest->clear();
    } else {
        const Side& controls = side(entry.sex);
        const int row = BodyFat::skinfoldRow(entry.test);
        controls.sums.at(row)->clear();
        controls.ages.at(row)->clear();
        controls.results.at(row)->clear();
    }
    m_ui->txtNotes->clear();
    m_status->setText(QStringLiteral("Record saved successfully. "));
    return true;
}

void frmRurBodyFat::EditValues(const TestRecordHandOver& record)
{
    const std::optional<BodyFat::EditedTest> edited = BodyFat::editedTest(record.testWord);
    if (!edited) {
        return;
    }
    const Sex sex = edited->sex;
    const bool bio = edited->test == Test::BioImpedance;
    ErrorFrame frame(kModule, QStringLiteral("EditValues"));
    frame.run([&] {
        if (bio) {
            m_ui->chkBioTest->setChecked(true);
        } else {
            side(sex).sexOption->setChecked(true);
            side(sex).tests.at(BodyFat::skinfoldRow(edited->test))->setChecked(true);
        }
        const std::optional<BodyFat::Record> stored = frame.step(
            [&] { return BodyFat::Store(Database::connection()).stored(sex, m_subject.owner.user, record.key); });
        if (!stored) {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no records to display"), kDialogue);
            return;
        }
        m_ui->dtmBodyFatDate->setDate(stored->date);
        if (bio) {
            NumberText::fillStored(m_ui->txtBioAge, stored->entry.age);
            NumberText::fillStored(m_ui->txtBioTest, stored->entry.percent);
        } else {
            const Side& controls = side(sex);
            const int row = BodyFat::skinfoldRow(edited->test);
            NumberText::fillStored(controls.sums.at(row), stored->entry.sum);
            NumberText::fillStored(controls.ages.at(row), stored->entry.age);
            controls.results.at(row)->setText(stored->entry.percent);
        }
        m_ui->txtNotes->setPlainText(stored->notes);
        m_ui->txtNotes->setEnabled(true);
        if (stored->time.isValid()) {
            m_ui->dtTime->setTime(stored->time);
        }
        m_rowUnderEdit = record.key;
        m_status->setText(kEditAndSave);
    });
}

} // namespace Korvane
