/*
 * Runs the cardio grid's window and its target heart-rate calculator. The shared grid code behind
 * grid() loads and saves the workout, while this class adds the calculator. GetHeartRateRange() or
 * a click on a method sets m_method and m_test together, and HeartRateCalc() turns each picked
 * intensity into a rate from that pair. The rate goes to the labels and, with the automatic box
 * ticked, into the picked row as well.
 */
#include "frmCardioGrid.h"
#include "ui_frmCardioGrid.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"

#include <QButtonGroup>

namespace Korvane {
namespace {

// The intensity column, whose picks the calculator works on, and the heart-rate column it fills.
constexpr int kIntensityColumn = 2;
// Column numbers count from 0, so these two are the third and fourth columns of the grid.
constexpr int kHeartRateColumn = 3;

const QString kCalculatorCaption = QStringLiteral("Korvane Dialogue");
const QString kNoTests = QStringLiteral(
    "The intensity calculator will be disabled because there are no Heart Rate Reserve tests or % Max Heart Rate "
    "tests completed. There must be at least one test completed to enable this feature.");
const QString kNoReserveTests = QStringLiteral("There are no Heart Rate Reserve records to calculate on.");
const QString kNoMaximumTests = QStringLiteral("There are no % Max Heart Rate records to calculate on.");

} // namespace

frmCardioGrid::frmCardioGrid(QWidget* parent)
    : GridDialog(parent), m_ui(new Ui::frmCardioGrid), m_methods(new QButtonGroup(this))
{
    // setupUi() creates the widgets, so it has to run before wire() and everything else here that
    // uses m_ui.
    m_ui->setupUi(this);
    wire({this, m_ui->dtWorkOutDate, m_ui->dtWorkOutTime, m_ui->txtType, m_ui->txtProgram, m_ui->txtName,
          m_ui->SSDBCardioGrid, m_ui->txtNotes, m_ui->sbStatusBar},
         WorkoutKind::Cardio);
    // After a save the labels are blanked, so that a rate worked out for the saved workout does
    // not stay on show.
    grid().setAfterSave([this] { emptyCalculator(); });

    // Their marks are drawn in the navy of the grid's texts: on white, whatever the desktop's boxes are.
    for (QWidget* option :
         std::initializer_list<QWidget*>{m_ui->optCalcMethod_0, m_ui->optCalcMethod_1, m_ui->chkAuto}) {
        ClassicColours::paintFixed(option, Qt::white);
    }
    // The worked-out values stand in black on white, on a darker grey while the calculator is off.
    for (QWidget* value : std::initializer_list<QWidget*>{m_ui->lblPercentage, m_ui->lblHeartRate}) {
        ClassicColours::paintFixed(value, Qt::white, Qt::black, QColor(0xd4, 0xd0, 0xc8));
        value->setAutoFillBackground(true);
    }
    // The ids are what optCalcMethod_Click() receives: 0 for reserve, 1 for percent of maximum.
    // They must agree with option(), which maps the methods back to the buttons.
    m_methods->addButton(m_ui->optCalcMethod_0, 0);
    m_methods->addButton(m_ui->optCalcMethod_1, 1);
    // idClicked comes from clicks and not from setChecked(), so the code below can select a button
    // without starting another database read.
    connect(m_methods, &QButtonGroup::idClicked, this, &frmCardioGrid::optCalcMethod_Click);
    connect(m_ui->SSDBCardioGrid, &WorkoutGrid::valuePicked, this, [this](int row, int column, const QString& value) {
        // A pick in column 2 may fill column 3; picks in other columns, column 3 included, do not
        // reach the calculator.
        if (column == kIntensityColumn) {
            HeartRateCalc(row, value);
        }
    });
    for (QWidget* surface :
         std::initializer_list<QWidget*>{m_ui->Frame1, m_ui->Frame2, m_ui->lblHeartRate, m_ui->lblPercentage}) {
        grid().furniture().addHelpSurface(surface);
    }
}

// Defined here because m_ui can only be deleted where the Ui class is a complete type.
frmCardioGrid::~frmCardioGrid() = default;

frmCardioGrid* frmCardioGrid::showWindow()
{
    return showSingle<frmCardioGrid>();
}

void frmCardioGrid::Form_Load()
{
    grid().Form_Load();
    GetHeartRateRange();
}

void frmCardioGrid::LoadSelectedCardioWorkout(const QString& strType, const QString& strProgram,
                                              const QString& strWorkout, const QDate& date, const QTime& time,
                                              bool strEditMode)
{
    grid().loadWorkout({strProgram, strType, strWorkout}, date, time, strEditMode);
}

QAbstractButton* frmCardioGrid::option(Method method) const
{
    return method == Method::Reserve ? m_ui->optCalcMethod_0 : m_ui->optCalcMethod_1;
}

void frmCardioGrid::GetHeartRateRange()
{
    ErrorFrame frame(grid().module(), QStringLiteral("GetHeartRateRange"));
    frame.run([&] {
        // The first kind with a test wins: when a reserve test exists, the percent-of-maximum
        // tests are not read at all.
        for (const Method method : {Method::Reserve, Method::PercentOfMaximum}) {
            const std::optional<HeartRateCalculator::HeartRateTest> test = frame.step(
                [&] { return HeartRateCalculator::newestTest(Database::connection(), method, grid().user()); });
            if (test) {
                m_method = method;
                m_test = *test;
                option(method)->setChecked(true);
                enableCalculator(true);
                return;
            }
        }
        // Reached when neither kind has a test. The flag already starts as false, but this call
        // also disables the controls.
        enableCalculator(false);
        frmMessageBox::DisplayMessage(kNoTests, kCalculatorCaption);
    });
}

void frmCardioGrid::enableCalculator(bool enabled)
{
    // The grid stays usable while the calculator is off, so picks still arrive; HeartRateCalc()
    // looks at this flag and not at the widgets.
    m_calcEnabled = enabled;
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->lblPercentage, m_ui->lblHeartRate, m_ui->chkAuto,
                                                            m_ui->optCalcMethod_0, m_ui->optCalcMethod_1}) {
        control->setEnabled(enabled);
    }
}

void frmCardioGrid::HeartRateCalc(int row, const QString& intensity)
{
    // The edit entry stands in the same list as the intensities but is not one, so the values on
    // show are left alone.
    if (intensity == editEntry()) {
        return;
    }
    const std::optional<double> percent = HeartRateCalculator::intensityOf(intensity);
    // With the calculator off, or a text that gives no percentage, both labels are blanked rather
    // than left with an earlier pick's rate. The row's heart-rate cell is not touched.
    if (!m_calcEnabled || !percent) {
        emptyCalculator();
        return;
    }
    // The rate is kept in plain digits. The label needs them converted here, while setCell() does
    // its own conversion for a column of numbers.
    const QString rate = QString::number(HeartRateCalculator::target(m_method, m_test, *percent));
    m_ui->lblHeartRate->setText(SystemFormats::inLocaleDigits(rate, QLocale()));
    m_ui->lblPercentage->setText(intensity);
    if (m_ui->chkAuto->isChecked()) {
        m_ui->SSDBCardioGrid->setCell(row, kHeartRateColumn, rate);
    }
}

void frmCardioGrid::optCalcMethod_Click(int index)
{
    const Method method = index == 0 ? Method::Reserve : Method::PercentOfMaximum;
    std::optional<HeartRateCalculator::HeartRateTest> test;
    ErrorFrame frame(grid().module(), QStringLiteral("optCalcMethod_Click"));
    // An empty test can mean a failed read or no test of this kind. The result of run() tells the
    // two apart, so that the message about missing tests appears only after a read that succeeded.
    const bool read = frame.run([&] {
        test =
            frame.step([&] { return HeartRateCalculator::newestTest(Database::connection(), method, grid().user()); });
    });
    // Method and test change together, since target() takes both. The values on show are not
    // worked out again; the new method counts from the next pick.
    if (test) {
        m_method = method;
        m_test = *test;
        return;
    }
    // Without a test of the clicked kind the method in use stays selected, and the calculator as it was.
    option(m_method)->setChecked(true);
    if (read) {
        frmMessageBox::DisplayMessage(method == Method::Reserve ? kNoReserveTests : kNoMaximumTests,
                                      kCalculatorCaption);
    }
}

void frmCardioGrid::emptyCalculator()
{
    m_ui->lblPercentage->clear();
    m_ui->lblHeartRate->clear();
}

} // namespace Korvane
