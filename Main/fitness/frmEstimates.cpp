#include "frmEstimates.h"
#include "ui_frmEstimates.h"

#include "fitness/TestWindowParts.h"
#include "fitness/frmRestingLookup.h"
#include "frmLoadGroup.h"
#include "logic/GroupExercises.h"
#include "logic/MaxWeights.h"

#include "base/SingleWindow.h"
#include "look/PictureButtons.h"
#include "numbers/NumberText.h"
#include "widgets/MaskedBox.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmEstimates");

} // namespace

frmEstimates::frmEstimates(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmEstimates)
{
    m_ui->setupUi(this);
    const WindowParts::Furniture furniture = TestWindowParts::furnish(this, m_ui->centralwidget, m_ui->menubar,
                                                                      m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    buildMenus(furniture.fileMenu, furniture.helpMenu);

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgCalculate, [this] { imgCalculate_Click(); });
    pictures->add(m_ui->Image1, [this] { Image1_Click(); });
    pictures->addHelpSurfaces({m_ui->centralwidget, m_ui->Frame1, m_ui->sbStatusBar, m_status});
    TestWindowParts::paint(m_ui->lblMaxCalc, QPalette::Window, Qt::white);
    m_ui->fpEstimates->setDigits(3);
    // The repetitions may be typed as well as picked: a whole number, which the window's check holds to
    // the counts of the list.
    NumberText::holdNumbers(m_ui->cboReps->lineEdit(), modVtrUtility::NumberRange::integer16());

    connect(m_ui->cmdLookup, &QToolButton::clicked, this, &frmEstimates::cmdLookup_Click);
    connect(m_ui->cboExercises, &QComboBox::activated, this,
            [this] { m_status->setText(QStringLiteral("Now select how many repetitions you can complete. ")); });
    connect(m_ui->cboReps, &QComboBox::activated, this, &frmEstimates::cboReps_Click);
    connect(m_ui->fpEstimates, &QLineEdit::editingFinished, this, &frmEstimates::imgCalculate_Click);
    // A changed weight or number of repetitions no longer gives the result shown.
    connect(m_ui->fpEstimates, &QLineEdit::textEdited, m_ui->lblMaxCalc, &QLabel::clear);
    connect(m_ui->cboReps->lineEdit(), &QLineEdit::textEdited, m_ui->lblMaxCalc, &QLabel::clear);

    EarlierValueTargets::add(QLatin1String(WindowName), this);
    Form_Load();
}

frmEstimates::~frmEstimates()
{
    EarlierValueTargets::remove(QLatin1String(WindowName), this);
}

frmEstimates* frmEstimates::showEstimates()
{
    return SingleWindow<frmEstimates>::presentAnew([] { return new frmEstimates; });
}

frmEstimates* frmEstimates::openInstance()
{
    return SingleWindow<frmEstimates>::pointer();
}

QString frmEstimates::statusText() const
{
    return m_status->text();
}

void frmEstimates::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    TestWindowParts::addSave(fileMenu, [this] { Image1_Click(); });
    TestWindowParts::insertMenu(
        m_ui->menubar, helpMenu, "&Weights", "mnuWeights",
        {{"mnuView", "View", QKeySequence(Qt::CTRL | Qt::Key_M), [] { frmLoadGroup::ViewRecords(); }},
         {nullptr, nullptr, {}, {}},
         {"mnuNew", "New", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { mnuNew_Click(); }},
         {"mnuDelete", "Delete   ", QKeySequence(Qt::CTRL | Qt::Key_P), [] { frmLoadGroup::DeleteRecord(); }}});
}

void frmEstimates::Form_Load()
{
    m_ui->cboReps->clear();
    m_ui->cboExercises->clear();
    m_ui->lblMaxCalc->clear();
    m_ui->dtTestDate->setDate(g().gdtmCurrentDate);
    m_status->setText(QStringLiteral("Click the lookup to load exercises..."));
    for (int reps = 1; reps <= 12; ++reps) {
        m_ui->cboReps->addItem(SystemFormats::wholeNumber(reps));
    }
    m_ui->cboReps->setCurrentIndex(-1);
    m_ui->cboReps->setEditText(QString());
}

void frmEstimates::cmdLookup_Click()
{
    frmRestingLookup::PassValues(7);
    m_status->setText(QStringLiteral("This lookup will access all exercise groups.  "));
}

void frmEstimates::takeEarlierValue(const EarlierValues::Pick& pick)
{
    PassBackValue(pick.text);
}

void frmEstimates::PassBackValue(const QString& strValue)
{
    ErrorFrame frame(kModule, QStringLiteral("PassBackValue"));
    frame.run([&] {
        m_ui->cboExercises->clear();
        QStringList names = frame.step([&] {
            return GroupExercises::names(Database::connection(), WorkoutKind::Weights, m_user, strValue,
                                         GroupExercises::Order::ByName);
        });
        if (names.isEmpty()) {
            m_status->setText(QStringLiteral("No Groups to Load..."));
            return;
        }
        names.sort(Qt::CaseInsensitive);
        m_ui->cboExercises->addItems(names);
        m_ui->cboExercises->setCurrentIndex(-1);
        m_status->setText(QStringLiteral("Select an exercise from the drop down.  "));
    });
}

void frmEstimates::cboReps_Click()
{
    imgCalculate_Click();
    m_ui->fpEstimates->setFocus();
    m_status->setText(QStringLiteral("Now add a weight in pounds and press calculate.  "));
}

void frmEstimates::imgCalculate_Click()
{
    m_ui->lblMaxCalc->clear();
    const std::optional<int> reps = MaxWeights::repetitions(m_ui->cboReps->currentText());
    if (!reps) {
        m_status->setText(QStringLiteral("Please select a number from the reps drop down"));
        return;
    }
    const std::optional<double> weight = modVtrUtility::readNumber(m_ui->fpEstimates->value());
    if (!m_ui->fpEstimates->isFilled() || !weight) {
        m_status->setText(QStringLiteral("Please enter a weight..."));
        return;
    }
    m_oneRepMax = MaxWeights::oneRepMax(*reps, *weight);
    m_ui->lblMaxCalc->setText(SystemFormats::wholeNumber(m_oneRepMax));
    m_status->setText(QStringLiteral("Press the save button to save this test.  "));
}

void frmEstimates::Image1_Click()
{
    const std::optional<int> reps = MaxWeights::repetitions(m_ui->cboReps->currentText());
    if (m_ui->cboExercises->currentText().isEmpty() || !m_ui->fpEstimates->isFilled() ||
        m_ui->lblMaxCalc->text().isEmpty() || !reps) {
        m_status->setText(QStringLiteral("Please fill in all boxes....."));
        return;
    }
    const MaxWeights::Estimate estimate{*reps, m_ui->dtTestDate->date(), Clock::now().time(),
                                        m_ui->cboExercises->currentText(), m_oneRepMax};
    ErrorFrame frame(kModule, QStringLiteral("Image1_Click"));
    const bool saved =
        frame.run([&] { frame.step([&] { MaxWeights::add(Database::connection(), m_user, estimate); }); });
    if (!saved) {
        return;
    }
    m_status->setText(QStringLiteral("New max weight saved successfully. "));
    m_ui->fpEstimates->clear();
    m_ui->lblMaxCalc->clear();
}

void frmEstimates::mnuNew_Click()
{
    m_ui->cboExercises->clear();
    m_ui->fpEstimates->clear();
    m_ui->lblMaxCalc->clear();
}

} // namespace Korvane
