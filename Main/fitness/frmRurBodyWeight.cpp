#include "frmRurBodyWeight.h"
#include "ui_frmRurBodyWeight.h"

#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRestingLookup.h"

#include "OptionGroup.h"
#include "PictureButtons.h"
#include "SingleWindow.h"
#include "TestWindowParts.h"
#include "WholeCharacters.h"
#include "WindowParts.h"
#include "frmMessageBox.h"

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

namespace Korvane {

using BodyWeight::Event;
using BodyWeight::Field;

namespace {

const QString kModule = QStringLiteral("frmRurBodyWeight");
const QString kDialogue = QStringLiteral("Korvane Dialogue");
const QString kInformation = QStringLiteral("Korvane Information");

const QString kBodyWeightEntry = QStringLiteral("Body Weight Entry");
const QString kTargetBodyWeight = QStringLiteral("Target BodyWeight");
const QString kRelativeWeight = QStringLiteral("Relative Weight");
const QString kBodyWeightTarget = QStringLiteral("BodyWeight Target");

const QString kFillInWeight = QStringLiteral("Fill in a bodyweight value and press save. ");
const QString kFillInIdeal = QStringLiteral("Fill in the Height, Weight, and Frame Type. Then press calc. ");
const QString kFillInTarget = QStringLiteral("Fill in the %BF,  %BFD,  and Weight. Then press calc. ");
const QString kSaved = QStringLiteral("Record saved successfully. ");
const QString kAddNotes = QStringLiteral("Add notes and press the save button to save this record. ");
const QString kPressCalculate =
    QStringLiteral("After you edit your values you must press 'calculate' to change the results......");
const QString kBlankFrame = QStringLiteral("   ");

enum class Shade
{
    Open,   // white: open for entry, or a result in use
    Closed, // light grey
    ButtonFace,
};

void paint(QWidget* control, Shade shade)
{
    const QColor colour = shade == Shade::Open     ? TestWindowParts::openShade()
                          : shade == Shade::Closed ? TestWindowParts::lockedShade()
                                                   : control->palette().color(QPalette::Button);
    TestWindowParts::paint(control, qobject_cast<QLabel*>(control) != nullptr ? QPalette::Window : QPalette::Base,
                           colour);
}

// Sets a box's state; what is not given stays as it is.
void setBox(QWidget* box, std::optional<bool> enabled, std::optional<Shade> shade, bool cleared = false)
{
    if (cleared) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->clear();
        } else if (auto* label = qobject_cast<QLabel*>(box)) {
            label->clear();
        }
    }
    if (enabled) {
        box->setEnabled(*enabled);
    }
    if (shade) {
        paint(box, *shade);
    }
}

// A number as a box shows it: the shortest form, no group separators (150, 18.5).
QString numberText(double value)
{
    return SystemFormats::storedNumber(value);
}

// An item of the Tests menu: New opens the window in a mode, Edit and Delete open the tests-entered
// lookup in theirs.
struct TestsItem
{
    const char* submenu;
    const char* submenuControl;
    const char* control;
    const char* caption;
    const char* mode; // New: the window's mode; Edit and Delete: the lookup's
    bool ownDate;     // New: keep the window's date instead of the calendar's day
};

const TestsItem kTestsItems[]{
    {"Body Weight", "mnuBodyWeight", "mnuNewBodyWeight", "New", "Body Weight Entry", true},
    {"Body Weight", "mnuBodyWeight", "mnuEditBodyWeight", "Edit", "EditBodyWeight", false},
    {"Body Weight", "mnuBodyWeight", "mnuDeleteBodyWeight", "Delete", "DeleteBodyWeight", false},
    {"Target Weight", "mnuNewTarget", "mnuNewTargetWeight", "New", "Target BodyWeight", false},
    {"Target Weight", "mnuNewTarget", "mnuEditTargetWeight", "Edit", "EditTarget", false},
    {"Target Weight", "mnuNewTarget", "mnuDeleteTargetWeight", "Delete", "DeleteTarget", false},
    {"Ideal Weight", "mnuRelativeWeight", "mnuNewRelative", "New", "Relative Weight", false},
    {"Ideal Weight", "mnuRelativeWeight", "mnuEditRelative", "Edit", "EditRelative", false},
    {"Ideal Weight", "mnuRelativeWeight", "mnuDeleteRelative", "Delete", "DeleteRelative", false},
};

using LookupButton = frmRurBodyWeight::LookupButton;

const char* const kLogLookup = "This lookup will access all values in your body weight log.  ";
const LookupButton kTargetLookups[]{
    {frmRurBodyWeight::TargetPanel, 2, "This lookup will access bodyfat % values already entered.  "},
    {frmRurBodyWeight::TargetPanel, 3, "This lookup will access all previously entered bodyfat % desired.  "},
    {frmRurBodyWeight::TargetPanel, 4, kLogLookup},
};
const LookupButton kIdealLookups[]{
    {frmRurBodyWeight::IdealPanel, 5, "This lookup will access all your previous height values entered.  "},
    {frmRurBodyWeight::IdealPanel, 6, kLogLookup},
};

} // namespace

frmRurBodyWeight::frmRurBodyWeight(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurBodyWeight)
{
    m_ui->setupUi(this);
    keepWholeCharacters(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    paint(m_ui->lblTraineeId, Shade::Open);
    for (QLabel* result : {m_ui->lblTargetBw, m_ui->lblRelativeWeight_0, m_ui->lblRelativeWeight_1}) {
        paint(result, Shade::Closed);
    }
    m_ui->cboFrameSize->addItems(
        {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large"), kBlankFrame});
    m_ui->cboFrameSize->setCurrentIndex(3);
    layOut();

    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_hint = std::make_unique<HintLine>(furniture.statusPanel);
    const auto group = [this](const QList<QAbstractButton*>& buttons, void (frmRurBodyWeight::*click)(int)) {
        auto* options = new OptionGroup(this);
        options->setOptions(buttons);
        connect(options, &OptionGroup::clicked, this, click);
        return options;
    };
    m_optTests = group({m_ui->optTests_0, m_ui->optTests_1, m_ui->optTests_2}, &frmRurBodyWeight::optTests_Click);
    m_optWeight = group({m_ui->optWeight_0, m_ui->optWeight_1}, &frmRurBodyWeight::optWeight_Click);
    m_optGender = new OptionGroup(this);
    m_optGender->setOptions({m_ui->optGender_0, m_ui->optGender_1});
    buildMenus(furniture.fileMenu, furniture.helpMenu);
    buildChecks();

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgSave, [this] { imgSave_Click(); });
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
    EarlierValueTargets::add(QLatin1String(WindowName), this);
    Form_Load();
}

frmRurBodyWeight::~frmRurBodyWeight()
{
    EarlierValueTargets::remove(QLatin1String(WindowName), this);
}

void frmRurBodyWeight::layOut()
{
    // Boxes as wide as what they take, results as high as the boxes; the panels' spare room goes to
    // their right and bottom edges.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12;
    const int height = m_ui->txtBodyWtLog->sizeHint().height();
    for (QLineEdit* box : m_ui->centralwidget->findChildren<QLineEdit*>()) {
        if (box->maxLength() <= 5) {
            box->setFixedWidth(width);
        }
    }
    for (QLabel* result :
         {m_ui->lblTraineeId, m_ui->lblTargetBw, m_ui->lblRelativeWeight_0, m_ui->lblRelativeWeight_1}) {
        result->setFixedSize(width, height);
    }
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

void frmRurBodyWeight::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    WindowParts::addSaveItem(fileMenu, this, [this] { imgSave_Click(); });

    auto* tests = new QMenu(QStringLiteral("&Tests"), this);
    tests->setObjectName(QStringLiteral("mnuHistory"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), tests);
    QMenu* submenu = nullptr;
    for (const TestsItem& item : kTestsItems) {
        if (submenu == nullptr || submenu->objectName() != QLatin1String(item.submenuControl)) {
            if (submenu != nullptr) {
                tests->addSeparator();
            }
            submenu = tests->addMenu(QLatin1String(item.submenu));
            submenu->setObjectName(QLatin1String(item.submenuControl));
        }
        QAction* action = submenu->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.control));
        connect(action, &QAction::triggered, this, [this, &item] {
            const QString mode = QLatin1String(item.mode);
            if (item.caption == QLatin1String("New")) {
                newEntry(mode, item.ownDate ? m_ui->dtmTestingDate->date() : g().gdtmCurrentDate);
            } else {
                frmFindTestsEntered::LoadRecords(mode);
            }
        });
    }
}

void frmRurBodyWeight::buildChecks()
{
    m_leaveChecks = new LeaveChecks(this);
    struct Checked
    {
        QLineEdit* box;
        Field field;
        bool onChange;
    };
    const Checked checked[]{
        {m_ui->txtBodyWtLog, Field::LogWeight, true},        {m_ui->txtTargetWtLog, Field::LogTarget, true},
        {m_ui->fpTargetBW_0, Field::Percent, true},          {m_ui->fpTargetBW_1, Field::Percent, true},
        {m_ui->fpTargetWeight, Field::PresentWeight, true},  {m_ui->txtRelativeBw_0, Field::Height, false},
        {m_ui->txtRelativeWeight, Field::IdealWeight, true},
    };
    for (const Checked& each : checked) {
        QLineEdit* box = each.box;
        const Field field = each.field;
        if (each.onChange) {
            connect(box, &QLineEdit::textChanged, this, [this, box, field] { runCheck(box, field, Event::Change); });
        }
        m_leaveChecks->add(box, [this, box, field] { runCheck(box, field, Event::Leave); });
    }
}

void frmRurBodyWeight::runCheck(QLineEdit* box, Field field, Event event)
{
    const BodyWeight::CheckOutcome outcome = BodyWeight::check(field, event, box->text());
    if (outcome.empty) {
        // Emptying is a change of its own: the box's change check runs first, then this one's text.
        box->clear();
    }
    if (outcome.status) {
        m_hint->post(*outcome.status);
    }
}

frmRurBodyWeight* frmRurBodyWeight::PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                               const QDate& strDate, const QString& strTest)
{
    Q_UNUSED(strFname)
    Q_UNUSED(strLname)
    frmRurBodyWeight* window = SingleWindow<frmRurBodyWeight>::obtainAnew([] { return new frmRurBodyWeight; });
    HintLine::Scope scope(*window->m_hint);
    window->m_ui->dtmTestingDate->setDate(strDate.isValid() ? strDate : Clock::today());
    window->m_ui->lblTraineeId->setText(QString::number(lngIdnum));
    window->applyMode(strTest);
    bringToFront(window);
    return window;
}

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
    return m_rowUnderEdit ? std::optional<qint64>(m_rowUnderEdit->key) : std::nullopt;
}

void frmRurBodyWeight::Form_Load()
{
    m_ui->dtmTestingDate->setDate(Clock::today());
    m_ui->dtTime->setTime(Clock::now().time());
}

void frmRurBodyWeight::closeEvent(QCloseEvent* event)
{
    // A record under edit stays stored: only its save replaces it.
    m_rowUnderEdit.reset();
    // An earlier-value list open for this window closes with it.
    if (frmRestingLookup* list = frmRestingLookup::openInstance(); list != nullptr && list->isVisible()) {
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

void frmRurBodyWeight::enable(const OptionGroup* group, bool enabled)
{
    for (QAbstractButton* option : group->options()) {
        option->setEnabled(enabled);
    }
}

BodyWeight::Store frmRurBodyWeight::store() const
{
    return BodyWeight::Store(Database::connection());
}

TestOwner frmRurBodyWeight::owner() const
{
    return signedInOwner();
}

std::optional<qint64> frmRurBodyWeight::replacing(Panel panel) const
{
    return m_rowUnderEdit && m_rowUnderEdit->panel == panel ? std::optional<qint64>(m_rowUnderEdit->key) : std::nullopt;
}

bool frmRurBodyWeight::CheckTarget()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckTarget"));
    std::optional<QString> target;
    frame.run([&] { target = frame.step([&] { return store().standingTarget(g().glngTrainerId); }); });
    if (!target) {
        return false;
    }
    m_ui->txtTargetWtLog->setText(*target);
    setBox(m_ui->txtTargetWtLog, false, Shade::Closed);
    return true;
}

void frmRurBodyWeight::closeIdealBoxes()
{
    for (QWidget* box : std::initializer_list<QWidget*>{m_ui->txtRelativeBw_0, m_ui->txtRelativeWeight}) {
        setBox(box, false, Shade::Closed, true);
    }
    setBox(m_ui->cboFrameSize, false, Shade::Closed);
    setBox(m_ui->lblRelativeWeight_0, std::nullopt, Shade::Closed, true);
    setBox(m_ui->lblRelativeWeight_1, std::nullopt, Shade::Closed, true);
}

void frmRurBodyWeight::closeTargetBoxes()
{
    for (QWidget* box : std::initializer_list<QWidget*>{m_ui->fpTargetBW_0, m_ui->fpTargetBW_1, m_ui->fpTargetWeight}) {
        setBox(box, false, Shade::Closed, true);
    }
}

void frmRurBodyWeight::optTests_Click(int index)
{
    ErrorFrame frame(kModule, QStringLiteral("optTests_Click"));
    HintLine::Scope scope(*m_hint);
    frame.run([&] {
        switch (index) {
        case IdealPanel:
            m_hint->set(kFillInIdeal);
            m_ui->txtNotes->clear();
            enable(m_optGender, true);
            m_optGender->clear();
            enable(m_optWeight, false);
            m_optWeight->clear();
            setBox(m_ui->txtBodyWtLog, false, Shade::Closed, true);
            setBox(m_ui->txtTargetWtLog, false, Shade::Closed);
            for (QWidget* box : std::initializer_list<QWidget*>{m_ui->txtRelativeBw_0, m_ui->txtRelativeWeight}) {
                setBox(box, true, Shade::Open, true);
            }
            setBox(m_ui->cboFrameSize, true, Shade::Open);
            setBox(m_ui->lblRelativeWeight_0, std::nullopt, Shade::Open, true);
            setBox(m_ui->lblRelativeWeight_1, std::nullopt, Shade::Open, true);
            closeTargetBoxes();
            setBox(m_ui->lblTargetBw, std::nullopt, Shade::Closed, true);
            m_optGender->select(g().gstrTraineeSex == QLatin1String("M") ? 0 : 1);
            m_ui->txtRelativeBw_0->setText(QString::number(g().glngTraineeHeight));
            return;
        case TargetPanel:
            m_hint->set(kFillInTarget);
            m_ui->txtNotes->clear();
            for (OptionGroup* group : {m_optGender, m_optWeight}) {
                enable(group, false);
                group->clear();
            }
            setBox(m_ui->txtBodyWtLog, false, Shade::Closed, true);
            setBox(m_ui->txtTargetWtLog, false, Shade::Closed);
            closeIdealBoxes();
            for (QWidget* box :
                 std::initializer_list<QWidget*>{m_ui->fpTargetBW_0, m_ui->fpTargetBW_1, m_ui->fpTargetWeight}) {
                setBox(box, true, Shade::Open, true);
            }
            setBox(m_ui->lblTargetBw, std::nullopt, Shade::Open, true);
            return;
        case LogPanel:
            if (CheckTarget()) {
                setUpLogEntry();
            } else {
                setUpNoTarget();
            }
            return;
        default:
            return;
        }
    });
}

void frmRurBodyWeight::setUpLogEntry()
{
    m_hint->set(kFillInWeight);
    m_ui->txtNotes->clear();
    enable(m_optGender, false);
    enable(m_optWeight, true);
    m_optWeight->select(WeightEntry);
    setBox(m_ui->txtBodyWtLog, true, Shade::Open, true);
    setBox(m_ui->txtTargetWtLog, false, Shade::Closed);
    closeIdealBoxes();
    closeTargetBoxes();
    setBox(m_ui->lblTargetBw, std::nullopt, Shade::Closed);
}

void frmRurBodyWeight::setUpNoTarget()
{
    m_hint->set(QStringLiteral("Enter a value for your target weight and press save. "));
    m_optWeight->select(TargetEntry);
    m_ui->txtNotes->setEnabled(true);
    setBox(m_ui->txtBodyWtLog, false, Shade::Closed, true);
    setBox(m_ui->txtTargetWtLog, true, Shade::Open);
    closeIdealBoxes();
    closeTargetBoxes();
    setBox(m_ui->lblTargetBw, std::nullopt, Shade::Closed);
}

void frmRurBodyWeight::optWeight_Click(int index)
{
    HintLine::Scope scope(*m_hint);
    if (index == WeightEntry) {
        m_ui->txtNotes->setEnabled(true);
        setBox(m_ui->txtBodyWtLog, true, Shade::Open, true);
        setBox(m_ui->txtTargetWtLog, false, Shade::Closed);
        m_hint->set(QStringLiteral("Enter a new bodyweight and then press the save button. "));
    } else if (index == TargetEntry) {
        m_ui->txtNotes->setEnabled(false);
        setBox(m_ui->txtBodyWtLog, false, Shade::ButtonFace, true);
        setBox(m_ui->txtTargetWtLog, true, Shade::Open);
        m_hint->set(QStringLiteral("Enter a new target weight and then press the save button. "));
    }
}

void frmRurBodyWeight::applyMode(const QString& mode)
{
    ErrorFrame frame(kModule, QStringLiteral("PassValues"));
    frame.run([&] {
        if (mode == kBodyWeightTarget) {
            setUpNewTarget();
        } else if (mode == kBodyWeightEntry) {
            const bool target = CheckTarget();
            if (target) {
                m_hint->set(kFillInWeight);
                m_ui->txtNotes->setEnabled(true);
                setBox(m_ui->txtBodyWtLog, true, std::nullopt, true);
                m_optWeight->select(WeightEntry);
            } else {
                m_hint->set(QStringLiteral("Enter a value for your target body weight and press save. "));
                frmMessageBox::DisplayMessage(
                    QStringLiteral("There is no target bodyweight set. ") +
                        QStringLiteral("Please add a new target bodyweight into the target weight text box and then "
                                       "press the save button. Your target Body Weight is a body weight that you "
                                       "would desire to weigh."),
                    kDialogue);
                m_ui->txtNotes->setEnabled(false);
                m_optWeight->select(TargetEntry);
                m_optWeight->option(WeightEntry)->setEnabled(false);
            }
            m_optTests->select(LogPanel);
            closeIdealBoxes();
            closeTargetBoxes();
            if (!target) {
                setBox(m_ui->txtTargetWtLog, true, Shade::Open);
                setBox(m_ui->txtBodyWtLog, false, Shade::ButtonFace, true);
            }
            m_ui->txtNotes->setEnabled(true);
            m_ui->txtNotes->clear();
        } else if (mode == kRelativeWeight) {
            setUpIdeal();
        } else if (mode == kTargetBodyWeight) {
            setUpTarget();
        }
    });
}

void frmRurBodyWeight::setUpIdeal()
{
    m_hint->set(kFillInIdeal);
    m_optTests->select(IdealPanel);
    enable(m_optWeight, false);
    setBox(m_ui->txtBodyWtLog, false, std::nullopt, true);
    setBox(m_ui->txtRelativeBw_0, true, std::nullopt);
    m_ui->txtRelativeBw_0->setText(QString::number(g().glngTraineeHeight));
    setBox(m_ui->txtRelativeWeight, true, std::nullopt, true);
    setBox(m_ui->lblRelativeWeight_0, std::nullopt, std::nullopt, true);
    setBox(m_ui->lblRelativeWeight_1, std::nullopt, std::nullopt, true);
    closeTargetBoxes();
    m_ui->lblTargetBw->clear();
    m_ui->txtNotes->setEnabled(true);
    m_ui->txtNotes->clear();
    m_optGender->select(g().gstrTraineeSex == QLatin1String("M") ? 0 : 1);
}

void frmRurBodyWeight::setUpTarget()
{
    m_hint->set(kFillInTarget);
    m_optTests->select(TargetPanel);
    enable(m_optWeight, false);
    setBox(m_ui->txtBodyWtLog, false, std::nullopt, true);
    closeIdealBoxes();
    // The present body fat percent stays for the next calculation.
    for (QWidget* box : std::initializer_list<QWidget*>{m_ui->fpTargetBW_0, m_ui->fpTargetBW_1, m_ui->fpTargetWeight}) {
        setBox(box, true, std::nullopt, box != m_ui->fpTargetBW_0);
    }
    m_ui->lblTargetBw->clear();
    m_ui->txtNotes->setEnabled(true);
    m_ui->txtNotes->clear();
}

void frmRurBodyWeight::setUpNewTarget()
{
    m_hint->set(QStringLiteral("Fill in a Target Weight value and press save. "));
    m_ui->txtNotes->setEnabled(true);
    setBox(m_ui->txtBodyWtLog, true, std::nullopt, true);
    m_optTests->select(LogPanel);
    closeIdealBoxes();
    closeTargetBoxes();
    m_ui->txtNotes->setEnabled(true);
    m_ui->txtNotes->clear();
}

void frmRurBodyWeight::newEntry(const QString& mode, const QDate& date)
{
    m_rowUnderEdit.reset();
    PassValues(g().gstrFirstName, g().gstrLastName, g().glngTrainerId, date, mode);
}

void frmRurBodyWeight::imgSave_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgSave_Click"));
    HintLine::Scope scope(*m_hint);
    m_leaveChecks->park(m_ui->picCurserPark);
    frame.run([&] {
        if (m_optTests->isSelected(IdealPanel)) {
            saveIdeal(frame);
        } else if (m_optTests->isSelected(TargetPanel)) {
            saveTargetCalculation(frame);
        } else if (m_optTests->isSelected(LogPanel)) {
            if (m_optWeight->isSelected(WeightEntry)) {
                saveWeight(frame);
            } else if (m_optWeight->isSelected(TargetEntry)) {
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
    const bool filled =
        !m_ui->txtRelativeBw_0->text().trimmed().isEmpty() && !m_ui->txtRelativeWeight->text().trimmed().isEmpty() &&
        m_ui->cboFrameSize->currentText() != kBlankFrame && !m_ui->lblRelativeWeight_0->text().trimmed().isEmpty();
    if (!filled) {
        m_hint->set(QStringLiteral("Fill in all required fields, then press Calc. "));
        return;
    }
    BodyWeight::IdealResult result;
    result.date = m_ui->dtmTestingDate->date();
    result.time = m_ui->dtTime->time();
    result.height = m_ui->txtRelativeBw_0->text();
    result.pounds = m_ui->txtRelativeWeight->text();
    result.lower = m_ui->lblRelativeWeight_0->text();
    result.upper = m_ui->lblRelativeWeight_1->text();
    result.frame = m_ui->cboFrameSize->currentText();
    if (m_optGender->isSelected(0) || m_optGender->isSelected(1)) {
        result.sex = m_optGender->isSelected(0) ? 0 : 1;
    }
    result.notes = m_ui->txtNotes->toPlainText();
    frame.step([&] { store().addIdealResult(owner(), result, replacing(IdealPanel)); });
    m_rowUnderEdit.reset();
    m_ui->cboFrameSize->setCurrentIndex(3);
    setBox(m_ui->txtRelativeBw_0, false, std::nullopt, true);
    setBox(m_ui->txtRelativeWeight, false, std::nullopt, true);
    m_ui->lblRelativeWeight_0->clear();
    m_ui->lblRelativeWeight_1->clear();
    m_ui->txtBodyWtLog->setEnabled(false);
    m_ui->txtNotes->clear();
    m_hint->set(kSaved);
}

void frmRurBodyWeight::saveTargetCalculation(ErrorFrame& frame)
{
    const bool filled = !m_ui->fpTargetBW_0->text().trimmed().isEmpty() &&
                        !m_ui->fpTargetBW_1->text().trimmed().isEmpty() &&
                        !m_ui->fpTargetWeight->text().trimmed().isEmpty() && !m_ui->lblTargetBw->text().isEmpty();
    if (!filled) {
        m_hint->set(QStringLiteral("Fill in %BF, %BFD and Weight field then press Calculate. "));
        return;
    }
    const BodyWeight::TargetCalculation calculation{m_ui->dtmTestingDate->date(), m_ui->dtTime->time(),
                                                    m_ui->fpTargetBW_0->text(),   m_ui->fpTargetBW_1->text(),
                                                    m_ui->fpTargetWeight->text(), m_ui->lblTargetBw->text(),
                                                    m_ui->txtNotes->toPlainText()};
    frame.step([&] { store().addTargetCalculation(owner(), calculation, replacing(TargetPanel)); });
    m_rowUnderEdit.reset();
    for (QWidget* box : std::initializer_list<QWidget*>{m_ui->fpTargetBW_0, m_ui->fpTargetBW_1, m_ui->fpTargetWeight}) {
        setBox(box, false, std::nullopt, true);
    }
    m_ui->lblTargetBw->clear();
    m_ui->txtNotes->clear();
    m_hint->set(kSaved);
}

void frmRurBodyWeight::saveWeight(ErrorFrame& frame)
{
    const QString pounds = m_ui->txtBodyWtLog->text();
    if (pounds.trimmed().isEmpty() || !modVtrUtility::CheckNumeric(pounds)) {
        frmMessageBox::DisplayMessage(QStringLiteral("Please be sure the Bodyweight text box is not blank."),
                                      kDialogue);
        return;
    }
    const BodyWeight::LogEntry entry{m_ui->dtmTestingDate->date(), m_ui->dtTime->time(), pounds,
                                     m_ui->txtNotes->toPlainText()};
    frame.step([&] { store().addWeight(owner(), entry, replacing(LogPanel)); });
    m_rowUnderEdit.reset();
    m_hint->set(QStringLiteral("Weight record saved successfully. "));
    m_ui->txtBodyWtLog->clear();
    m_ui->txtNotes->clear();
}

void frmRurBodyWeight::saveTarget(ErrorFrame& frame)
{
    const QString target = m_ui->txtTargetWtLog->text();
    if (target.trimmed().isEmpty() || !modVtrUtility::CheckNumeric(target)) {
        frmMessageBox::DisplayMessage(QStringLiteral("Please be sure the target body weight text box is not blank."),
                                      kDialogue);
        return;
    }
    const BodyWeight::LogEntry entry{
        m_ui->dtmTestingDate->date(), m_ui->dtTime->time(), {}, m_ui->txtNotes->toPlainText()};
    const BodyWeight::TargetSaved saved = frame.step([&] { return store().setTarget(owner(), entry, target); });
    m_ui->txtTargetWtLog->setEnabled(false);
    if (saved.first) {
        enable(m_optWeight, true);
        m_ui->txtNotes->clear();
        frmMessageBox::DisplayMessage(QStringLiteral("Your new bodyweight log value has been saved.  By adding ") +
                                          QStringLiteral(" these values regularly you will be able to generate "
                                                         "reports and track your progress."),
                                      kInformation);
        return;
    }
    if (saved.rows > 0) {
        m_hint->set(kSaved);
        m_ui->txtNotes->clear();
    }
    frmMessageBox::DisplayMessage(QStringLiteral("Your new target body weight log value has been saved. ") +
                                      QStringLiteral(" The target weight value can be very helpful in tracking your "
                                                     "bodyweight goals"),
                                  kInformation);
}

void frmRurBodyWeight::cmdCalculate_Click(int index)
{
    ErrorFrame frame(kModule, QStringLiteral("cmdCalculate_Click"));
    HintLine::Scope scope(*m_hint);
    frame.run([&] {
        m_hint->set(QStringLiteral("Calculating values"));
        const QString sex = m_optGender->isSelected(0)   ? QStringLiteral("Male")
                            : m_optGender->isSelected(1) ? QStringLiteral("Female")
                                                         : QString();
        const auto number = [](const QLineEdit* box) { return modVtrUtility::readNumber(box->text()); };
        const auto filled = [](const QLineEdit* box) {
            return !box->text().trimmed().isEmpty() && modVtrUtility::CheckNumeric(box->text());
        };
        if (index == TargetPanel) {
            const bool complete =
                filled(m_ui->fpTargetBW_0) && filled(m_ui->fpTargetBW_1) && filled(m_ui->fpTargetWeight);
            const std::optional<float> target =
                complete ? BodyWeight::targetWeight(*number(m_ui->fpTargetWeight), *number(m_ui->fpTargetBW_0),
                                                    *number(m_ui->fpTargetBW_1))
                         : std::nullopt;
            if (!target) {
                const QString message =
                    QStringLiteral("Please be sure that % BF, % Desired and Weight are filled out.");
                frmMessageBox::DisplayMessage(message, kDialogue);
                m_hint->set(message);
                return;
            }
            m_ui->lblTargetBw->setText(BodyWeight::shown(*target));
            m_hint->set(kAddNotes);
        } else if (index == IdealPanel) {
            if (sex.isEmpty()) {
                frmMessageBox::DisplayMessage(QStringLiteral("Please select the male or female option button."),
                                              kDialogue);
                return;
            }
            if (!filled(m_ui->txtRelativeBw_0) || !filled(m_ui->txtRelativeWeight) ||
                m_ui->cboFrameSize->currentText().trimmed().isEmpty()) {
                frmMessageBox::DisplayMessage(QStringLiteral("Please be sure that height, weight, and frame size are "
                                                             "filled out and that they are numeric. "),
                                              kDialogue);
                m_hint->set(QStringLiteral("Please be sure that height, weight, and frame size are filled out"));
                return;
            }
            if (GetMidRangeWeight(*number(m_ui->txtRelativeWeight), *number(m_ui->txtRelativeBw_0), sex)) {
                m_hint->set(kAddNotes);
            }
        }
    });
}

bool frmRurBodyWeight::GetMidRangeWeight(double dblWeight, double dblHeight, const QString& strGender)
{
    Q_UNUSED(dblWeight)
    const BodyWeight::IdealRange range =
        BodyWeight::idealRange(m_ui->cboFrameSize->currentText(), strGender, dblHeight);
    if (range.outcome == BodyWeight::IdealOutcome::Found) {
        m_ui->lblRelativeWeight_0->setText(QString::number(range.lower));
        m_ui->lblRelativeWeight_1->setText(QString::number(range.upper));
    } else if (range.outcome == BodyWeight::IdealOutcome::OutsideTable) {
        frmMessageBox::DisplayMessage(range.message, kDialogue);
    } else if (range.outcome == BodyWeight::IdealOutcome::NotListed) {
        // No range stays on show for a height it does not belong to, so none can be saved with it.
        m_ui->lblRelativeWeight_0->clear();
        m_ui->lblRelativeWeight_1->clear();
        m_hint->set(range.message);
        return false;
    }
    return true;
}

void frmRurBodyWeight::cmdCalculateNew_Click(int index)
{
    HintLine::Scope scope(*m_hint);
    switch (index) {
    case 0:
        newEntry(kBodyWeightEntry, m_ui->dtmTestingDate->date());
        return;
    case 1:
        newEntry(kRelativeWeight, g().gdtmCurrentDate);
        m_ui->txtNotes->clear();
        m_ui->txtRelativeWeight->clear();
        m_ui->lblRelativeWeight_0->clear();
        m_ui->lblRelativeWeight_1->clear();
        return;
    case 2:
        newEntry(kTargetBodyWeight, g().gdtmCurrentDate);
        m_ui->txtNotes->clear();
        for (QLineEdit* box : {m_ui->fpTargetBW_0, m_ui->fpTargetBW_1, m_ui->fpTargetWeight}) {
            box->clear();
        }
        return;
    default:
        return;
    }
}

void frmRurBodyWeight::cmdSetTarget_Click()
{
    if (!frmMessageBox::DisplayMyMessage(QStringLiteral("Changing this field will overwrite your existing target "
                                                        "weight.  ") +
                                             QStringLiteral("Click OK to add your new target weight."),
                                         QStringLiteral("Korvane Database"))) {
        return;
    }
    HintLine::Scope scope(*m_hint);
    m_rowUnderEdit.reset();
    m_ui->txtBodyWtLog->clear();
    m_ui->txtNotes->clear();
    m_ui->txtBodyWtLog->setEnabled(false);
    m_optWeight->select(TargetEntry);
    m_ui->txtTargetWtLog->clear();
    m_ui->txtTargetWtLog->setEnabled(true);
    PassValues(g().gstrFirstName, g().gstrLastName, g().glngTrainerId, m_ui->dtmTestingDate->date(), kBodyWeightTarget);
    m_optWeight->select(TargetEntry);
}

void frmRurBodyWeight::cmdTargLookup_Click(int index)
{
    if (index >= 0 && index < static_cast<int>(std::size(kTargetLookups))) {
        openLookup(kTargetLookups[index], QStringLiteral("cmdTargLookup_Click"));
    }
}

void frmRurBodyWeight::cmdLookup_Click(int index)
{
    if (index >= 0 && index < static_cast<int>(std::size(kIdealLookups))) {
        openLookup(kIdealLookups[index], QStringLiteral("cmdLookup_Click"));
    }
}

void frmRurBodyWeight::openLookup(const LookupButton& button, const QString& procedure)
{
    // A button acts only in its own panel.
    if (!m_optTests->isSelected(button.panel)) {
        return;
    }
    ErrorFrame frame(kModule, procedure);
    frame.run([&] {
        frmRestingLookup::PassValues(button.kind);
        m_hint->set(QLatin1String(button.hint));
    });
}

void frmRurBodyWeight::takeEarlierValue(const EarlierValues::Pick& pick)
{
    PassBackValue(pick.value, pick.code);
}

void frmRurBodyWeight::PassBackValue(double dblValue, int intLookup)
{
    const QList<QLineEdit*> boxes{m_ui->fpTargetBW_0, m_ui->fpTargetBW_1, m_ui->fpTargetWeight, m_ui->txtRelativeBw_0,
                                  m_ui->txtRelativeWeight};
    const int index = intLookup - 3;
    if (index >= 0 && index < boxes.size()) {
        boxes.at(index)->setText(numberText(dblValue));
    }
}

void frmRurBodyWeight::EditValues(const TestRecordHandOver& record)
{
    ErrorFrame frame(kModule, QStringLiteral("EditValues"));
    HintLine::Scope scope(*m_hint);
    frame.run([&] {
        const qint32 user = g().glngTrainerId;
        const auto noRecords = [] {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no records to display"), kDialogue);
        };
        if (record.testWord == QLatin1String("BodyWeight")) {
            const std::optional<BodyWeight::LogEntry> stored =
                frame.step([&] { return store().weight(user, record.key); });
            if (!stored) {
                noRecords();
                return;
            }
            m_optWeight->select(WeightEntry);
            m_optWeight->option(TargetEntry)->setEnabled(false);
            m_optTests->select(LogPanel);
            m_ui->dtmTestingDate->setDate(stored->date);
            m_ui->txtBodyWtLog->setText(stored->pounds);
            m_ui->txtNotes->setPlainText(stored->notes);
            m_ui->txtNotes->setEnabled(true);
            m_rowUnderEdit = EditedRow{LogPanel, record.key};
            m_hint->set(QStringLiteral("Please edit your record and re-save"));
        } else if (record.testWord == QLatin1String("EditTarget")) {
            const std::optional<BodyWeight::TargetCalculation> stored =
                frame.step([&] { return store().targetCalculation(user, record.key); });
            if (!stored) {
                noRecords();
                return;
            }
            m_optTests->select(TargetPanel);
            m_ui->dtmTestingDate->setDate(stored->date);
            m_ui->fpTargetBW_0->setText(stored->percent);
            m_ui->fpTargetBW_1->setText(stored->desired);
            m_ui->fpTargetWeight->setText(stored->pounds);
            m_ui->lblTargetBw->setText(stored->target);
            m_ui->txtNotes->setPlainText(stored->notes);
            for (QWidget* box : std::initializer_list<QWidget*>{m_ui->fpTargetBW_0, m_ui->fpTargetBW_1,
                                                                m_ui->fpTargetWeight, m_ui->txtNotes}) {
                box->setEnabled(true);
            }
            m_rowUnderEdit = EditedRow{TargetPanel, record.key};
            m_hint->set(kPressCalculate);
        } else if (record.testWord == QLatin1String("EditRelative")) {
            const std::optional<BodyWeight::IdealResult> stored =
                frame.step([&] { return store().idealResult(user, record.key); });
            if (!stored) {
                noRecords();
                return;
            }
            m_optTests->select(IdealPanel);
            m_ui->dtmTestingDate->setDate(stored->date);
            m_ui->txtRelativeBw_0->setText(stored->height);
            m_ui->txtRelativeWeight->setText(stored->pounds);
            m_ui->lblRelativeWeight_0->setText(stored->lower);
            m_ui->lblRelativeWeight_1->setText(stored->upper);
            // A frame size the list does not hold shows the blank item.
            const int item = m_ui->cboFrameSize->findText(stored->frame);
            m_ui->cboFrameSize->setCurrentIndex(item >= 0 && !stored->frame.isEmpty() ? item : 3);
            if (stored->sex == 0 || stored->sex == 1) {
                m_optGender->select(*stored->sex);
            }
            m_ui->txtNotes->setPlainText(stored->notes);
            for (QWidget* box :
                 std::initializer_list<QWidget*>{m_ui->txtRelativeBw_0, m_ui->txtRelativeWeight, m_ui->txtNotes}) {
                box->setEnabled(true);
            }
            m_rowUnderEdit = EditedRow{IdealPanel, record.key};
            m_hint->set(kPressCalculate);
        }
    });
}

} // namespace Korvane
