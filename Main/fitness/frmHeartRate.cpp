#include "frmHeartRate.h"
#include "ui_frmHeartRate.h"

#include "fitness/TestWindowParts.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRestingLookup.h"
#include "fitness/logic/HeartRateTests.h"

#include "base/SingleWindow.h"
#include "boxes/NoteLimit.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "numbers/NumberText.h"
#include "widgets/MaskedBox.h"
#include "widgets/OptionGroup.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmHeartRate");
const QString kSaved = QStringLiteral("Record saved Successfully. Press 'New' to add a new record.......");

using TargetHeartRate::PercentMax;
using TargetHeartRate::Reserve;

// The digits a filled box holds; nothing for a box not filled.
std::optional<QString> filled(const MaskedBox* box)
{
    return box->isFilled() ? std::optional<QString>(box->value()) : std::nullopt;
}

} // namespace

frmHeartRate::frmHeartRate(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmHeartRate)
{
    m_ui->setupUi(this);
    const WindowParts::Furniture furniture = TestWindowParts::furnish(this, m_ui->centralwidget, m_ui->menubar,
                                                                      m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    buildMenus(furniture.fileMenu, furniture.helpMenu);

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgSaveTest, [this] { imgSaveTest_Click(); });
    pictures->addHelpSurfaces({m_ui->Frame1, m_ui->Frame2, m_ui->Frame3, m_ui->Frame4, m_ui->sbStatusBar, m_status});

    for (MaskedBox* box : {m_ui->txtResAge, m_ui->txtResIntensity, m_ui->txtMaxAge, m_ui->txtMaxPercent}) {
        box->setDigits(2);
    }
    m_ui->txtResRestingHr->setDigits(3);
    // The shares of the reserve the two rates stand for, in the locale's digits: "60 %" and "80 %".
    m_ui->Label14->setText(SystemFormats::wholeNumber(60) + QStringLiteral(" %"));
    m_ui->Label17->setText(SystemFormats::wholeNumber(80) + QStringLiteral(" %"));
    for (QLabel* result :
         {m_ui->lblTraineeId, m_ui->lblResTarget, m_ui->lblSixtyPercent, m_ui->lblEightyPercent, m_ui->lblMaxTarget}) {
        TestWindowParts::paint(result, QPalette::Window, TestWindowParts::openShade());
    }

    // A changed entry no longer gives the results shown: they are worked out again before a save.
    for (MaskedBox* box : {m_ui->txtResAge, m_ui->txtResRestingHr, m_ui->txtResIntensity}) {
        connect(box, &QLineEdit::textEdited, this, [this] { emptyResults(Reserve); });
    }
    for (MaskedBox* box : {m_ui->txtMaxAge, m_ui->txtMaxPercent}) {
        connect(box, &QLineEdit::textEdited, this, [this] { emptyResults(PercentMax); });
    }

    m_tests = new OptionGroup(this);
    m_tests->setOptions({m_ui->optHeartTest_0, m_ui->optHeartTest_1});
    connect(m_tests, &OptionGroup::clicked, this, &frmHeartRate::optHeartTest_Click);
    connect(m_ui->cmdCalculate_0, &QPushButton::clicked, this, [this] { cmdCalculate_Click(Reserve); });
    connect(m_ui->cmdCalculate_1, &QPushButton::clicked, this, [this] { cmdCalculate_Click(PercentMax); });
    connect(m_ui->cmdCalculateNew_0, &QPushButton::clicked, this, [this] { cmdCalculateNew_Click(Reserve); });
    connect(m_ui->cmdCalculateNew_1, &QPushButton::clicked, this, [this] { cmdCalculateNew_Click(PercentMax); });
    connect(m_ui->cmdLookup_0, &QToolButton::clicked, this, [this] { cmdLookup_Click(0); });
    connect(m_ui->cmdLookup_1, &QToolButton::clicked, this, [this] { cmdLookup_Click(1); });
    m_ui->txtNotes->setMaximumBlockCount(0);
    limitNotes(m_ui->txtNotes, HeartRateStore::NotesLength);

    // The lookup hands stored tests back here, opening the window when it is closed.
    TestEditTargets::setOpener(QLatin1String(WindowName), [] {
        return PassValues(g().gstrFirstName, g().gstrLastName, g().glngTrainerId, g().gdtmCurrentDate, QString());
    });
    EarlierValueTargets::add(QLatin1String(WindowName), this);
}

frmHeartRate::~frmHeartRate()
{
    EarlierValueTargets::remove(QLatin1String(WindowName), this);
}

void frmHeartRate::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    TestWindowParts::addSave(fileMenu, [this] { imgSaveTest_Click(); });
    QMenu* tests = TestWindowParts::insertMenu(m_ui->menubar, helpMenu, "&Tests", "mnuTests", {});
    const auto lookup = [](const char* mode) {
        return [mode] { frmFindTestsEntered::LoadRecords(QLatin1String(mode)); };
    };
    const auto addSubmenu = [tests](const char* caption, const char* control,
                                    const QList<TestWindowParts::Item>& items) {
        QMenu* submenu = tests->addMenu(QLatin1String(caption));
        submenu->setObjectName(QLatin1String(control));
        TestWindowParts::addItems(submenu, items);
    };
    addSubmenu("Heart Rate Reserve", "mnuHeartRateReserve",
               {{"mnuHRR", "New", {}, [this] { m_tests->select(Reserve); }},
                {"mnuEditHHR", "Edit", {}, lookup("EditHeartRR")},
                {"mnuDeleteHRR", "Delete", {}, lookup("DeleteHeartRR")}});
    addSubmenu("% Max Heart Rate", "mnuPercentMaxHeartRate",
               {{"mnuPercentMax", "New", {}, [this] { m_tests->select(PercentMax); }},
                {"mnuEditMax", "Edit", {}, lookup("EditMaxHR")},
                {"mnuDeleteMax", "Delete", {}, lookup("DeleteMaxHR")}});
}

frmHeartRate* frmHeartRate::PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                                       const QDate& strDate, const QString& strTest)
{
    Q_UNUSED(strFname)
    Q_UNUSED(strLname)
    Q_UNUSED(lngIdnum)
    frmHeartRate* window = SingleWindow<frmHeartRate>::obtainAnew([] { return new frmHeartRate; });
    Ui::frmHeartRate& ui = *window->m_ui;
    ErrorFrame frame(kModule, QStringLiteral("PassValues"));
    frame.run([&] {
        ui.dtmHeartDate->setDate(strDate);
        ui.lblTraineeId->setText(SystemFormats::wholeNumber(window->m_subject.owner.user));
        ui.dtTime->setTime(Clock::now().time());
        if (strTest == QLatin1String("Heart Rate Reserve")) {
            window->m_status->setText(
                QStringLiteral("Enter your age,resting heart rate and desired intensity. Then press calculate. "));
            window->m_tests->select(Reserve);
            ui.txtResAge->setEnabled(true);
            ui.txtResAge->setText(window->ageText());
            ui.lblEightyPercent->clear();
            ui.lblSixtyPercent->clear();
            window->setBoxes({ui.txtResAge, ui.txtResRestingHr, ui.txtResIntensity}, true);
            window->paintResults({ui.lblResTarget}, true);
            window->setBoxes({ui.txtMaxAge, ui.txtMaxPercent}, false);
            window->paintResults({ui.lblMaxTarget}, false);
        } else if (strTest == QLatin1String("Percent Max Heart Rate")) {
            window->m_tests->select(PercentMax);
            window->setBoxes({ui.txtResAge, ui.txtResRestingHr, ui.txtResIntensity}, false);
            window->paintResults({ui.lblResTarget, ui.lblSixtyPercent, ui.lblEightyPercent}, false);
            window->setBoxes({ui.txtMaxAge, ui.txtMaxPercent}, true);
            ui.txtMaxAge->setText(window->ageText());
            window->paintResults({ui.lblMaxTarget}, true);
        }
    });
    bringToFront(window);
    return window;
}

frmHeartRate* frmHeartRate::openInstance()
{
    return SingleWindow<frmHeartRate>::pointer();
}

QString frmHeartRate::statusText() const
{
    return m_status->text();
}

QString frmHeartRate::ageText() const
{
    return TargetHeartRate::ageText(m_subject.age);
}

void frmHeartRate::setBoxes(const QList<MaskedBox*>& boxes, bool open)
{
    for (MaskedBox* box : boxes) {
        box->setEnabled(open);
        TestWindowParts::paint(box, QPalette::Base, TestWindowParts::shade(open));
    }
}

void frmHeartRate::paintResults(const QList<QLabel*>& results, bool open)
{
    for (QLabel* result : results) {
        TestWindowParts::paint(result, QPalette::Window, TestWindowParts::shade(open));
    }
}

void frmHeartRate::emptyResults(int index)
{
    if (index == Reserve) {
        for (QLabel* result : {m_ui->lblResTarget, m_ui->lblSixtyPercent, m_ui->lblEightyPercent}) {
            result->clear();
        }
    } else {
        m_ui->lblMaxTarget->clear();
    }
}

void frmHeartRate::optHeartTest_Click(int index)
{
    Ui::frmHeartRate& ui = *m_ui;
    const QList<MaskedBox*> reserveBoxes{ui.txtResAge, ui.txtResRestingHr, ui.txtResIntensity};
    const QList<QLabel*> reserveResults{ui.lblResTarget, ui.lblEightyPercent, ui.lblSixtyPercent};
    if (index == Reserve) {
        m_status->setText(QStringLiteral("Enter resting heart rate and intensity. Then press calculate. "));
        setBoxes(reserveBoxes, true);
        ui.txtResAge->setText(ageText());
        paintResults(reserveResults, true);
        setBoxes({ui.txtMaxAge, ui.txtMaxPercent}, false);
        paintResults({ui.lblMaxTarget}, false);
        for (QLabel* result : reserveResults) {
            result->setEnabled(true);
        }
        ui.txtNotes->setEnabled(true);
        ui.txtNotes->clear();
        ui.txtMaxAge->clear();
        ui.txtMaxPercent->clear();
        ui.lblMaxTarget->clear();
    } else if (index == PercentMax) {
        m_status->setText(QStringLiteral("Enter intensity %. Then press calculate. "));
        for (MaskedBox* box : reserveBoxes) {
            box->clear();
        }
        emptyResults(Reserve);
        setBoxes(reserveBoxes, false);
        ui.txtMaxAge->setText(ageText());
        paintResults(reserveResults, false);
        setBoxes({ui.txtMaxAge, ui.txtMaxPercent}, true);
        paintResults({ui.lblMaxTarget}, true);
        ui.txtNotes->setEnabled(true);
        ui.txtNotes->clear();
    }
}

void frmHeartRate::cmdCalculate_Click(int index)
{
    Ui::frmHeartRate& ui = *m_ui;
    ErrorFrame frame(kModule, QStringLiteral("cmdCalculate_Click"));
    frame.run([&] {
        if (index == Reserve) {
            const TargetHeartRate::ReserveCalculation calculation = TargetHeartRate::calculateReserve(
                filled(ui.txtResAge), filled(ui.txtResRestingHr), filled(ui.txtResIntensity));
            if (calculation.outcome == TargetHeartRate::Outcome::Calculated) {
                showReserve({QString::number(calculation.range.target), QString::number(calculation.range.lower),
                             QString::number(calculation.range.upper)});
            } else if (calculation.outcome == TargetHeartRate::Outcome::NoReserve) {
                emptyResults(Reserve);
            }
            m_status->setText(calculation.status);
            for (QWidget* control : std::initializer_list<QWidget*>{ui.lblEightyPercent, ui.lblSixtyPercent,
                                                                    ui.lblResTarget, ui.txtNotes}) {
                control->setEnabled(true);
            }
        } else if (index == PercentMax) {
            const TargetHeartRate::PercentMaxCalculation calculation =
                TargetHeartRate::calculatePercentMax(filled(ui.txtMaxAge), filled(ui.txtMaxPercent));
            if (calculation.outcome == TargetHeartRate::Outcome::Calculated) {
                showMaxTarget(QString::number(calculation.target));
            }
            m_status->setText(calculation.status);
            ui.lblMaxTarget->setEnabled(true);
            ui.txtNotes->setEnabled(true);
        }
    });
}

void frmHeartRate::cmdCalculateNew_Click(int index)
{
    Ui::frmHeartRate& ui = *m_ui;
    // A new test leaves a test loaded for editing stored as it was.
    m_rowUnderEdit.reset();
    ui.optHeartTest_0->setEnabled(true);
    ui.optHeartTest_1->setEnabled(true);
    ui.txtNotes->clear();
    if (index == Reserve) {
        for (MaskedBox* box : {ui.txtResAge, ui.txtResIntensity, ui.txtResRestingHr}) {
            box->clear();
        }
    } else {
        ui.txtMaxAge->clear();
        ui.txtMaxPercent->clear();
    }
    emptyResults(index);
    optHeartTest_Click(index);
    m_tests->select(index);
}

void frmHeartRate::cmdLookup_Click(int index)
{
    if (!m_tests->isSelected(Reserve)) {
        return;
    }
    frmRestingLookup::PassValues(index);
    m_status->setText(TargetHeartRate::lookupHint(index));
}

void frmHeartRate::PassBackBeats(double intBeats, int intLookup)
{
    const std::optional<TargetHeartRate::PickedBox> picked = TargetHeartRate::pickedBox(intLookup);
    if (!picked) {
        return;
    }
    MaskedBox* box = *picked == TargetHeartRate::PickedBox::Intensity ? m_ui->txtResIntensity : m_ui->txtResRestingHr;
    NumberText::fillStored(box, SystemFormats::storedNumber(intBeats));
    emptyResults(Reserve);
}

void frmHeartRate::takeEarlierValue(const EarlierValues::Pick& pick)
{
    PassBackBeats(pick.value, pick.code);
}

void frmHeartRate::imgSaveTest_Click()
{
    m_status->setText(QStringLiteral("Saving test"));
    if (m_tests->isSelected(Reserve)) {
        saveReserve();
    } else {
        savePercentMax();
    }
}

void frmHeartRate::showReserve(const ReserveResults& results)
{
    m_reserve = results;
    const QLocale locale;
    m_ui->lblResTarget->setText(SystemFormats::inLocaleDigits(results.target, locale));
    m_ui->lblSixtyPercent->setText(SystemFormats::inLocaleDigits(results.lower, locale));
    m_ui->lblEightyPercent->setText(SystemFormats::inLocaleDigits(results.upper, locale));
}

void frmHeartRate::showMaxTarget(const QString& target)
{
    m_maxTarget = target;
    m_ui->lblMaxTarget->setText(SystemFormats::inLocaleDigits(target, QLocale()));
}

void frmHeartRate::saveReserve()
{
    Ui::frmHeartRate& ui = *m_ui;
    const bool complete = ui.txtResAge->isFilled() && ui.txtResIntensity->isFilled() &&
                          ui.txtResRestingHr->isFilled() && !ui.lblResTarget->text().isEmpty() &&
                          !ui.lblSixtyPercent->text().isEmpty() && !ui.lblEightyPercent->text().isEmpty();
    if (!complete) {
        m_status->setText(
            QStringLiteral("Be sure that age,Resting Heart Rate and desired intensity are filled out......."));
        return;
    }
    const ReserveTest test{
        ui.dtmHeartDate->date(),     ui.dtTime->time(), ui.txtResAge->value(), ui.txtResRestingHr->value(),
        ui.txtResIntensity->value(), m_reserve.target,  m_reserve.lower,       m_reserve.upper,
        ui.txtNotes->toPlainText()};
    ErrorFrame frame(kModule, QStringLiteral("imgSaveTest_Click"));
    const bool saved = frame.run([&] {
        frame.step([&] {
            HeartRateStore(Database::connection()).add(m_subject.owner, test, m_rowUnderEdit.replacing(Reserve));
        });
    });
    if (!saved) {
        return;
    }
    m_rowUnderEdit.reset();
    for (MaskedBox* box : {ui.txtResIntensity, ui.txtResRestingHr}) {
        box->clear();
    }
    ui.txtNotes->clear();
    emptyResults(Reserve);
    for (QLabel* result : {ui.lblResTarget, ui.lblSixtyPercent, ui.lblEightyPercent}) {
        result->setEnabled(false);
    }
    ui.optHeartTest_1->setEnabled(true);
    m_status->setText(kSaved);
}

void frmHeartRate::savePercentMax()
{
    Ui::frmHeartRate& ui = *m_ui;
    if (!m_tests->isSelected(PercentMax) || !ui.txtMaxAge->isFilled() || !ui.txtMaxPercent->isFilled() ||
        ui.lblMaxTarget->text().isEmpty()) {
        m_status->setText(QStringLiteral("Be sure that age and desired intensity are filled out......."));
        return;
    }
    const PercentMaxTest test{ui.dtmHeartDate->date(),   ui.dtTime->time(), ui.txtMaxAge->value(),
                              ui.txtMaxPercent->value(), m_maxTarget,       ui.txtNotes->toPlainText()};
    ErrorFrame frame(kModule, QStringLiteral("imgSaveTest_Click"));
    const bool saved = frame.run([&] {
        frame.step([&] {
            HeartRateStore(Database::connection()).add(m_subject.owner, test, m_rowUnderEdit.replacing(PercentMax));
        });
    });
    if (!saved) {
        return;
    }
    m_rowUnderEdit.reset();
    ui.txtMaxAge->clear();
    ui.txtMaxPercent->clear();
    ui.txtNotes->clear();
    ui.lblMaxTarget->clear();
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui.txtMaxAge, ui.txtMaxPercent, ui.txtNotes, ui.lblMaxTarget}) {
        control->setEnabled(false);
    }
    ui.optHeartTest_0->setEnabled(true);
    m_status->setText(kSaved);
}

void frmHeartRate::EditValues(const TestRecordHandOver& record)
{
    const std::optional<TargetHeartRate::Test> edited = TargetHeartRate::editedTest(record.testWord);
    if (!edited) {
        return;
    }
    const int test = *edited;
    Ui::frmHeartRate& ui = *m_ui;
    ErrorFrame frame(kModule, QStringLiteral("EditValues"));
    frame.run([&] {
        m_tests->select(test);
        (test == Reserve ? ui.optHeartTest_1 : ui.optHeartTest_0)->setEnabled(false);
        const HeartRateStore store(Database::connection());
        if (test == Reserve) {
            const std::optional<ReserveTest> stored =
                frame.step([&] { return store.reserveTest(m_subject.owner.user, record.key); });
            if (stored) {
                optHeartTest_Click(Reserve);
                ui.dtmHeartDate->setDate(stored->date);
                NumberText::fillStored(ui.txtResAge, stored->age);
                NumberText::fillStored(ui.txtResIntensity, stored->intensity);
                NumberText::fillStored(ui.txtResRestingHr, stored->resting);
                showReserve({stored->target, stored->lower, stored->upper});
                ui.txtNotes->setPlainText(stored->notes);
                m_rowUnderEdit.take(Reserve, record.key);
            }
        } else {
            const std::optional<PercentMaxTest> stored =
                frame.step([&] { return store.percentMaxTest(m_subject.owner.user, record.key); });
            if (stored) {
                optHeartTest_Click(PercentMax);
                ui.dtmHeartDate->setDate(stored->date);
                NumberText::fillStored(ui.txtMaxAge, stored->age);
                NumberText::fillStored(ui.txtMaxPercent, stored->intensity);
                showMaxTarget(stored->target);
                ui.txtNotes->setPlainText(stored->notes);
                ui.lblMaxTarget->setEnabled(true);
                m_rowUnderEdit.take(PercentMax, record.key);
            }
        }
        ui.txtNotes->setEnabled(true);
        m_status->setText(QStringLiteral("Please edit your record and re-save"));
    });
}

} // namespace Korvane
