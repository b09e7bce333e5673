#include "frmExersiseGrid.h"
#include "ui_frmExersiseGrid.h"

#include "frmLoadGroup.h"
#include "logic/PercentCalculator.h"
#include "look/ClassicColours.h"
#include "numbers/LocaleDigits.h"
#include "numbers/NumberText.h"

#include "core/SystemFormats.h"

#include <QMenu>

namespace Korvane {
namespace {

// The weight column, and the percent-of-maximum column whose picks the calculator works on.
constexpr int kWeightColumn = 3;
constexpr int kPercentColumn = 6;

} // namespace

frmExersiseGrid::frmExersiseGrid(QWidget* parent) : GridDialog(parent), m_ui(new Ui::frmExersiseGrid)
{
    m_ui->setupUi(this);
    wire({this, m_ui->dtWorkOutDate, m_ui->dtWorkOutTime, m_ui->txtType, m_ui->txtProgram, m_ui->txtName,
          m_ui->SSDBWeightsGrid, m_ui->txtNotes, m_ui->sbStatusBar},
         WorkoutKind::Weights);
    grid().setAfterSave([this] { emptyCalculator(); });
    // A design's Edit starts with an empty calculator and every list attached and read afresh.
    grid().setOnEdit([this] {
        emptyCalculator();
        grid().EnableDropDowns();
        grid().InitialLoading();
    });

    // The design's calculator menu and its first item carry each other's names.
    const GridPurpose purpose = grid().variant().purpose;
    const bool design = purpose == GridPurpose::Design;
    QMenu* calculate = grid().addMenu(QStringLiteral("&Intensity %"), design ? "mnuMaxWeight" : "mnuCalculate");
    m_maxWeight = calculate->addAction(QStringLiteral("Max Weight   "));
    m_maxWeight->setObjectName(design ? QStringLiteral("mnuCalculate") : QStringLiteral("mnuMaxWeight"));
    m_maxWeight->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    calculate->addSeparator();
    m_addWeight = calculate->addAction(QStringLiteral("Add To Grid"));
    m_addWeight->setObjectName(QStringLiteral("mnuAddWeight"));
    m_addWeight->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_round = calculate->addAction(purpose == GridPurpose::ScheduleEdit ? QStringLiteral("Round Values")
                                                                        : QStringLiteral("Round Value"));
    m_round->setObjectName(QStringLiteral("mnuRound"));
    m_round->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    for (QAction* mark : {m_addWeight, m_round}) {
        mark->setCheckable(true);
    }
    connect(m_maxWeight, &QAction::triggered, this, &frmExersiseGrid::mnuMaxWeight_Click);
    connect(m_ui->cmdLookup_0, &QToolButton::clicked, this, &frmExersiseGrid::mnuMaxWeight_Click);
    // The working weight stands in black on white, whatever the desktop's colours.
    ClassicColours::paintFixed(m_ui->lblPercentCalc, Qt::white, Qt::black);
    m_ui->lblPercentCalc->setAutoFillBackground(true);

    for (QLineEdit* box : {m_ui->fpWeight, m_ui->fpPercent}) {
        box->setValidator(LocaleDigits::digitsOnly(3, box));
        connect(box, &QLineEdit::editingFinished, this, &frmExersiseGrid::calculate);
    }
    connect(m_ui->SSDBWeightsGrid, &WorkoutGrid::valuePicked, this, [this](int row, int column, const QString& value) {
        if (column == kPercentColumn) {
            percentPicked(row, value);
        }
    });
    for (QWidget* surface : std::initializer_list<QWidget*>{m_ui->Frame1_0, m_ui->Frame1_1, m_ui->fpWeight,
                                                            m_ui->fpPercent, m_ui->lblPercentCalc}) {
        grid().furniture().addHelpSurface(surface);
    }
}

frmExersiseGrid::~frmExersiseGrid() = default;

frmExersiseGrid* frmExersiseGrid::showWindow()
{
    return showSingle<frmExersiseGrid>();
}

void frmExersiseGrid::Form_Load()
{
    grid().Form_Load();
    for (QAction* mark : {m_addWeight, m_round}) {
        mark->setChecked(false);
    }
    emptyCalculator();
}

void frmExersiseGrid::LoadSelectedWeightWorkout(const QString& strType, const QString& strProgram,
                                                const QString& strWorkout, const QDate& date, const QTime& time,
                                                bool strEditMode)
{
    grid().loadWorkout({strProgram, strType, strWorkout}, date, time, strEditMode);
}

void frmExersiseGrid::emptyCalculator()
{
    m_ui->fpWeight->clear();
    m_ui->fpPercent->clear();
    m_ui->lblPercentCalc->clear();
}

void frmExersiseGrid::calculate()
{
    if (const std::optional<int> weight =
            PercentCalculator::workingWeight(m_ui->fpWeight->text(), m_ui->fpPercent->text())) {
        m_ui->lblPercentCalc->setText(SystemFormats::wholeNumber(*weight));
    }
}

void frmExersiseGrid::PassMaxWeight(qint16 intMaxWeight)
{
    NumberText::fillStored(m_ui->fpWeight, SystemFormats::wholeNumber(intMaxWeight));
    calculate();
}

void frmExersiseGrid::mnuMaxWeight_Click()
{
    frmLoadGroup::showForPick([this](qint16 weight) { PassMaxWeight(weight); });
    grid().setStatus(QStringLiteral("This lookup will access all your max weight values"));
}

void frmExersiseGrid::percentPicked(int row, const QString& value)
{
    m_ui->fpPercent->setText(value.trimmed());
    const std::optional<int> weight = PercentCalculator::workingWeight(m_ui->fpWeight->text(), m_ui->fpPercent->text());
    if (!weight) {
        return;
    }
    const int rounded = PercentCalculator::roundToFive(*weight);
    m_ui->lblPercentCalc->setText(SystemFormats::wholeNumber(*weight));
    if (m_addWeight->isChecked()) {
        m_ui->SSDBWeightsGrid->setCell(row, kWeightColumn, QString::number(m_round->isChecked() ? rounded : *weight));
    }
    if (m_round->isChecked()) {
        m_ui->lblPercentCalc->setText(SystemFormats::wholeNumber(rounded));
    }
}

} // namespace Korvane
