#include "frmTestingReports.h"
#include "ui_frmTestingReports.h"

#include "VantorReportObject.h"
#include "testing/logic/TestingReportRun.h"
#include "viewer/logic/ReportPreferenceSave.h"
#include "viewer/logic/SavedReportOptions.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "look/PictureButtons.h"
#include "widgets/MaskedBox.h"
#include "widgets/OptionGroup.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace Korvane {
namespace {

using namespace TestingReports;

const QString kModule = QStringLiteral("frmTestingReports");
const QString kReady = QStringLiteral("Ready");
const QString kCardioTarget = QStringLiteral("Cardio Target H/R");
const QString kMeasurements = QStringLiteral("Measurements Report");

// The window's report object outlives the window: each run sets it up again from what the last
// run left.
ReportRun& reportRun()
{
    static ReportRun run([] { return std::make_unique<VantorReportObject>(); });
    return run;
}

int valueOf(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        break;
    }
    return 2;
}

QDate storedDate(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    }
    return date;
}

} // namespace

frmTestingReports::frmTestingReports(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmTestingReports)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, [this] { mnuExit_Click(); });
    m_status = furniture.statusPanel;
    buildMenus(furniture.fileMenu, furniture.helpMenu);

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgExit, [this] { mnuExit_Click(); });
    pictures->add(m_ui->imgNew, [this] { imgNew_Click(); });
    pictures->addHelpSurfaces({m_ui->Frame1, m_ui->Frame2, m_ui->Frame3, m_ui->sbStatusBar, m_status});
    // The controls on the frames keep the right button to themselves.
    for (QWidget* frame : std::initializer_list<QWidget*>{m_ui->Frame1, m_ui->Frame2, m_ui->Frame3}) {
        for (QWidget* control : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control != m_ui->Frame2 && control != m_ui->Frame3) {
                control->setAttribute(Qt::WA_NoMousePropagation);
            }
        }
    }

    m_optHeartRate = new OptionGroup(this);
    m_optHeartRate->setOptions({m_ui->optHeartRate_0, m_ui->optHeartRate_1});
    // Up to three digits each: the axis's ends are whole numbers.
    m_ui->fpMinValue->setDigits(3);
    m_ui->fpMaxValue->setDigits(3);
    m_ui->fpMinValue->setAccessibleName(QStringLiteral("Min"));
    m_ui->fpMaxValue->setAccessibleName(QStringLiteral("Max"));
    connectControls();
    Form_Load();
}

frmTestingReports::~frmTestingReports() = default;

void frmTestingReports::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    QAction* close = fileMenu->actions().constFirst();
    auto* view = new QAction(QStringLiteral("View"), this);
    view->setObjectName(QStringLiteral("mnuLoad"));
    view->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    fileMenu->insertAction(close, view);
    fileMenu->insertSeparator(close)->setObjectName(QStringLiteral("mnuSepBar"));
    connect(view, &QAction::triggered, this, &frmTestingReports::imgNew_Click);

    auto* settings = new QMenu(QStringLiteral("&Settings"), this);
    settings->setObjectName(QStringLiteral("mnuSettings"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), settings);
    QAction* save = settings->addAction(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("mnuSaveSettings"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &frmTestingReports::mnuSaveSettings_Click);
}

void frmTestingReports::mnuSaveSettings_Click()
{
    const Choices made = choices();
    PreferenceForm form;
    form.window = PreferenceWindow::Testing;
    form.user = g().glngTrainerId;
    form.reportName = made.reportName;
    form.dateRange = made.dateRange;
    form.from = made.from;
    form.to = made.to;
    form.showChart = made.showChart;
    form.showDetails = made.showDetails;
    form.chartStyle = made.chartStyle;
    form.autoAxis = made.autoAxis;
    form.minText = made.minText;
    form.maxText = made.maxText;
    form.showTarget = made.target;
    form.heartMethod = made.heartMethod == HeartMethod::Reserve      ? 0
                       : made.heartMethod == HeartMethod::PercentMax ? 1
                                                                     : 2;
    ErrorFrame frame(kModule, QStringLiteral("mnuSaveSettings_Click"));
    frame.run([&] {
        if (ReportPreferenceSave::save(form, frame, Database::connection())) {
            setStatus(QStringLiteral("Preferences saved successfully. "));
        }
    });
}

void frmTestingReports::connectControls()
{
    // A box's handler runs whenever its value changes, by a click or by the window itself.
    const auto onChange = [this](QCheckBox* box, void (frmTestingReports::*handler)()) {
        connect(box, &QCheckBox::stateChanged, this, [this, box, handler] {
            if (box->checkState() != Qt::PartiallyChecked) {
                box->setTristate(false); // a click goes between checked and unchecked
            }
            (this->*handler)();
        });
    };
    onChange(m_ui->chkShowChart, &frmTestingReports::chkShowChart_Click);
    onChange(m_ui->chkAutoAxis, &frmTestingReports::chkAutoAxis_Click);
    onChange(m_ui->chkDateRange, &frmTestingReports::chkDateRange_Click);
    connect(m_ui->cboReportName, qOverload<int>(&QComboBox::activated), this, &frmTestingReports::cboReportName_Click);
    m_ui->cboChartStyle->setAboutToDropDown([this] { cboChartStyle_DropDown(); });
}

frmTestingReports* frmTestingReports::SelectReportOptions(const QString& strReportName, const QString&, qint32, bool)
{
    SingleWindow<frmTestingReports>::forgetClosed();
    frmTestingReports* window = SingleWindow<frmTestingReports>::obtain([] { return new frmTestingReports; });
    window->loadOptions(strReportName, true);
    return window;
}

frmTestingReports* frmTestingReports::openInstance()
{
    return SingleWindow<frmTestingReports>::pointer();
}

void frmTestingReports::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        setStatus(QStringLiteral("Loading........"));
        m_ui->cboChartStyle->clear();
        m_ui->cboChartStyle->addItems(initialChartStyles());
        m_ui->cboChartStyle->setCurrentIndex(-1);
        m_ui->cboReportName->clear();
        for (const ReportEntry& report : reports()) {
            m_ui->cboReportName->addItem(report.name);
        }
        m_ui->cboReportName->setCurrentIndex(-1);
        setStatus(kReady);
    });
}

void frmTestingReports::loadOptions(const QString& name, bool entry)
{
    ErrorFrame frame(kModule, entry ? QStringLiteral("SelectReportOptions") : QStringLiteral("cboReportName_CLick"));
    frame.run([&] {
        setStatus(QStringLiteral("Checking report options"));
        const std::optional<SavedOptions> saved = frame.step([&] { return readSavedOptions(g().glngTrainerId, name); });
        if (entry && reportNamed(name)) {
            m_ui->cboReportName->setCurrentText(name);
        }
        const bool cardio = m_ui->cboReportName->currentText() == kCardioTarget;
        const QDate today = Clock::today();
        if (saved) {
            const auto dates = [&] {
                if (saved->dateRange == 1) {
                    const bool both = !saved->begDate.isEmpty() && !saved->endDate.isEmpty();
                    m_ui->dtFrom->setDate(both ? storedDate(saved->begDate) : today);
                    m_ui->dtTo->setDate(both ? storedDate(saved->endDate) : today);
                } else if (!saved->begDate.isEmpty()) {
                    m_ui->dtFrom->setDate(storedDate(saved->begDate));
                    m_ui->dtTo->setDate(today);
                }
            };
            frame.step([&] { setBox(m_ui->chkDateRange, saved->dateRange); });
            frame.step([&] { setBox(m_ui->chkShowChart, saved->chartIncluded); });
            if (entry) {
                chkDateRange_Click();
                frame.step(dates);
                if (saved->chartIncluded == 0) {
                    chkShowChart_Click();
                }
            }
            frame.step([&] { setBox(m_ui->chkShowDetails, saved->details); });
            m_ui->cboChartStyle->setCurrentText(saved->chartName);
            m_ui->fpMinValue->setText(saved->minValue);
            m_ui->fpMaxValue->setText(saved->maxValue);
            frame.step([&] { setBox(m_ui->chkAutoAxis, saved->autoAxis); });
            frame.step([&] { setBox(m_ui->chkTarget, saved->checkTarget); });
            if (!entry) {
                frame.step(dates);
            }
            setHeartOptionsShown(cardio);
            if (cardio) {
                selectHeartMethod(saved->heartMethod);
            }
        } else {
            setBox(m_ui->chkDateRange, 0);
            setBox(m_ui->chkShowChart, 0);
            setBox(m_ui->chkShowDetails, 1);
            m_ui->cboChartStyle->setEnabled(false);
            emptyChartStyle();
            m_ui->fpMinValue->clear();
            m_ui->fpMaxValue->clear();
            m_ui->fpMinValue->setEnabled(false);
            m_ui->fpMaxValue->setEnabled(false);
            m_ui->dtTo->setVisible(false);
            m_ui->Label2_0->setVisible(false);
            m_ui->Label2_1->setText(QStringLiteral("Date"));
            m_ui->chkAutoAxis->setEnabled(false);
            m_ui->dtFrom->setDate(today);
            m_ui->dtTo->setDate(today);
            setHeartOptionsShown(cardio);
        }
        const bool measurements = m_ui->cboReportName->currentText() == kMeasurements;
        m_ui->chkTarget->setEnabled(measurements);
        if (!measurements) {
            setBox(m_ui->chkTarget, 0);
        }
        if (!entry) {
            setStatus(kReady);
        }
        bringToFront(this);
        setStatus(kReady);
    });
}

void frmTestingReports::cboReportName_Click()
{
    loadOptions(m_ui->cboReportName->currentText(), false);
}

void frmTestingReports::cboChartStyle_DropDown()
{
    ErrorFrame frame(kModule, QStringLiteral("cboChartStyle_DropDown"));
    frame.run([&] {
        const std::optional<Report> report = reportNamed(m_ui->cboReportName->currentText());
        if (!report) {
            return;
        }
        m_ui->cboChartStyle->clear();
        m_ui->cboChartStyle->addItems(entry(*report).chartStyles);
        emptyChartStyle();
    });
}

void frmTestingReports::chkShowChart_Click()
{
    const bool shown = valueOf(m_ui->chkShowChart) == 1;
    m_ui->cboChartStyle->setEnabled(shown);
    m_ui->fpMaxValue->setEnabled(shown);
    m_ui->fpMinValue->setEnabled(shown);
    m_ui->chkAutoAxis->setEnabled(shown);
    setBox(m_ui->chkAutoAxis, shown ? 1 : 0);
    emptyChartStyle();
}

void frmTestingReports::chkAutoAxis_Click()
{
    switch (valueOf(m_ui->chkAutoAxis)) {
    case 1:
        for (MaskedBox* bound : {m_ui->fpMaxValue, m_ui->fpMinValue}) {
            bound->setEnabled(false);
            bound->clear();
        }
        break;
    case 0:
        m_ui->fpMaxValue->setEnabled(true);
        m_ui->fpMinValue->setEnabled(true);
        break;
    default:
        break;
    }
}

void frmTestingReports::chkDateRange_Click()
{
    const int value = valueOf(m_ui->chkDateRange);
    if (value == 2) {
        return;
    }
    m_ui->dtTo->setVisible(value == 1);
    m_ui->Label2_0->setVisible(value == 1);
    m_ui->Label2_1->setText(value == 1 ? QStringLiteral("From") : QStringLiteral("Date"));
}

void frmTestingReports::imgNew_Click()
{
    m_ui->picCurserPark->setFocus();
    const Reader reader{g().glngTrainerId, g().gstrLastName, g().gstrTraineeSex};
    reportRun().run(choices(), reader, [this](const QString& text) { setStatus(text); });
}

bool frmTestingReports::BuildCardioWorkFile()
{
    const Choices made = choices();
    return TestingReports::BuildCardioWorkFile(g().glngTrainerId, made.heartMethod, periodOf(made));
}

Choices frmTestingReports::choices() const
{
    Choices made;
    made.reportName = m_ui->cboReportName->currentText();
    made.showChart = valueOf(m_ui->chkShowChart);
    made.showDetails = valueOf(m_ui->chkShowDetails);
    made.dateRange = valueOf(m_ui->chkDateRange);
    made.target = valueOf(m_ui->chkTarget);
    made.autoAxis = valueOf(m_ui->chkAutoAxis);
    made.from = m_ui->dtFrom->date();
    made.to = m_ui->dtTo->date();
    made.chartStyle = m_ui->cboChartStyle->currentText();
    made.minText = m_ui->fpMinValue->value();
    made.maxText = m_ui->fpMaxValue->value();
    const int method = m_optHeartRate->selected();
    made.heartMethod = method == 0 ? HeartMethod::Reserve : method == 1 ? HeartMethod::PercentMax : HeartMethod::None;
    return made;
}

QString frmTestingReports::statusText() const
{
    return m_status->text();
}

void frmTestingReports::mnuExit_Click()
{
    close();
}

void frmTestingReports::setStatus(const QString& text)
{
    m_status->setText(text);
}

void frmTestingReports::setBox(QCheckBox* box, int value)
{
    if (value < 0 || value > 2) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    }
    if (value == 2) {
        box->setTristate(true);
    }
    box->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
}

void frmTestingReports::emptyChartStyle()
{
    m_ui->cboChartStyle->setCurrentIndex(-1);
    m_ui->cboChartStyle->clearEditText();
}

void frmTestingReports::selectHeartMethod(int method)
{
    if (method == 0 || method == 1) {
        m_optHeartRate->select(method);
    } else {
        m_optHeartRate->clear();
    }
}

void frmTestingReports::setHeartOptionsShown(bool shown)
{
    m_ui->optHeartRate_0->setVisible(shown);
    m_ui->optHeartRate_1->setVisible(shown);
}

} // namespace Korvane
