#include "frmActivityReports.h"
#include "ui_frmActivityReports.h"

#include "VantorReportObject.h"
#include "activity/logic/ActivityReportWorkFile.h"
#include "viewer/logic/ReportPreferenceSave.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "widgets/MaskedBox.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmActivityReports");
const QString kReady = QStringLiteral("Ready.....");
const QString kReportKey = QStringLiteral("ActivityLog");

frmActivityReports::ReportFactory& reportFactory()
{
    static frmActivityReports::ReportFactory factory = [] { return std::make_unique<VantorReportObject>(); };
    return factory;
}

std::unique_ptr<ActivityReportPrinter>& reportHolder()
{
    static std::unique_ptr<ActivityReportPrinter> report;
    return report;
}

ActivityReportWorkFile workFile()
{
    return ActivityReportWorkFile(Database::connection());
}

} // namespace

frmActivityReports::frmActivityReports(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmActivityReports)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    buildMenus(furniture.fileMenu, furniture.helpMenu);

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgNew, [this] { imgNew_Click(); });
    // The frames and the status line offer the Help menu on the right button; the boxes in them do not.
    pictures->addHelpSurfaces({m_ui->Frame1_2, m_ui->Frame2, m_ui->Frame3, m_ui->sbStatusBar, m_status});
    for (QWidget* quiet : m_ui->Frame1_2->findChildren<QWidget*>()) {
        if (quiet != m_ui->Frame2 && quiet != m_ui->Frame3) {
            quiet->setAttribute(Qt::WA_NoMousePropagation);
        }
    }

    // Up to three digits: the axis bounds are always whole numbers or empty.
    for (MaskedBox* box : {m_ui->fpMinValue, m_ui->fpMaxValue}) {
        box->setDigits(3);
        box->installEventFilter(this);
    }
    for (QComboBox* list : {m_ui->cboReportName, m_ui->cboChartStyle}) {
        list->setCompleter(nullptr); // a typed text stays as typed
    }
    // Both pickers start at today, the hidden To too: ticking Date Range offers today to today.
    for (QDateEdit* picker : {m_ui->dtFrom, m_ui->dtTo}) {
        picker->setMinimumDate(QDate(1601, 1, 1));
        picker->setDate(Clock::today());
    }

    connect(m_ui->chkAutoAxis, &QCheckBox::toggled, this, &frmActivityReports::chkAutoAxis_Click);
    connect(m_ui->chkShowChart, &QCheckBox::toggled, this, &frmActivityReports::chkShowChart_Click);
    connect(m_ui->chkDateRange, &QCheckBox::toggled, this, &frmActivityReports::chkDateRange_Click);
    connect(m_ui->cboChartStyle, qOverload<int>(&QComboBox::activated), this, &frmActivityReports::cboChartStyle_Click);
    connect(m_ui->cboReportName, qOverload<int>(&QComboBox::activated), this, &frmActivityReports::cboReportName_Click);
    Form_Load();
}

frmActivityReports::~frmActivityReports() = default;

void frmActivityReports::buildMenus(QMenu* fileMenu, QMenu* helpMenu)
{
    QAction* close = fileMenu->actions().constFirst();
    auto* load = new QAction(QStringLiteral("Load"), this);
    load->setObjectName(QStringLiteral("mnuLoad"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    fileMenu->insertAction(close, load);
    fileMenu->insertSeparator(close);
    connect(load, &QAction::triggered, this, &frmActivityReports::imgNew_Click);

    auto* settings = new QMenu(QStringLiteral("&Settings"), this);
    settings->setObjectName(QStringLiteral("mnuSettings"));
    m_ui->menubar->insertMenu(helpMenu->menuAction(), settings);
    QAction* save = settings->addAction(QStringLiteral("Save    "));
    save->setObjectName(QStringLiteral("mnuSaveSettings"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &frmActivityReports::mnuSaveSettings_Click);
}

frmActivityReports* frmActivityReports::openInstance()
{
    return SingleWindow<frmActivityReports>::pointer();
}

void frmActivityReports::setReportFactory(ReportFactory factory)
{
    reportFactory() = std::move(factory);
    reportHolder().reset();
}

ActivityReportPrinter* frmActivityReports::reportObject()
{
    return reportHolder().get();
}

QString frmActivityReports::statusText() const
{
    return m_status->text();
}

void frmActivityReports::setStatus(const QString& text)
{
    m_status->setText(text);
}

frmActivityReports* frmActivityReports::SelectReportOptions()
{
    SingleWindow<frmActivityReports>::forgetClosed();
    const auto window = [] { return SingleWindow<frmActivityReports>::obtain([] { return new frmActivityReports; }); };
    ErrorFrame frame(kModule, QStringLiteral("SelectReportOptions"));
    frame.run([&] {
        const QStringList names = frame.step([] { return workFile().activityNames(g().glngTrainerId); });
        if (names.isEmpty()) {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no activities to report on."),
                                          QStringLiteral("Korvane Dialogue"));
        } else {
            window()->fillActivityNames(names);
        }
        frmActivityReports* shown = window();
        bringToFront(shown);
        shown->setStatus(QStringLiteral("Click the activities included drop down and select an activity. "));
    });
    return openInstance();
}

void frmActivityReports::fillActivityNames(const QStringList& names)
{
    m_ui->cboReportName->clear();
    m_ui->cboReportName->addItem(ActivityReportWorkFile::AllActivities);
    m_ui->cboReportName->addItems(names);
    m_ui->dtFrom->setDate(Clock::today());
}

void frmActivityReports::Form_Load()
{
    m_ui->cboChartStyle->clear();
    m_ui->cboChartStyle->addItems(ActivityChartStyles::listed());
    setChartControlsEnabled(false);
    m_ui->chkAutoAxis->setChecked(false);
    m_ui->cboChartStyle->setCurrentIndex(-1);
    m_ui->cboChartStyle->clearEditText();
    m_ui->cboReportName->setCurrentIndex(-1);
    m_ui->dtTo->hide();
    m_ui->Label2_0->hide();
}

void frmActivityReports::chkAutoAxis_Click(bool ticked)
{
    for (QLineEdit* box : {m_ui->fpMaxValue, m_ui->fpMinValue}) {
        box->setEnabled(!ticked);
        if (ticked) {
            box->clear();
        }
    }
}

void frmActivityReports::setChartControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(m_ui->cboChartStyle), static_cast<QWidget*>(m_ui->fpMaxValue),
                             static_cast<QWidget*>(m_ui->fpMinValue), static_cast<QWidget*>(m_ui->chkAutoAxis)}) {
        control->setEnabled(enabled);
    }
}

void frmActivityReports::chkShowChart_Click(bool ticked)
{
    // Auto Axis follows Show Chart, and its own change behaviour empties or frees the bounds.
    if (ticked) {
        setChartControlsEnabled(true);
        m_ui->chkAutoAxis->setChecked(true);
    } else {
        m_ui->chkAutoAxis->setChecked(false);
        setChartControlsEnabled(false);
    }
    m_ui->cboChartStyle->setCurrentIndex(-1);
    m_ui->cboChartStyle->clearEditText();
}

void frmActivityReports::chkDateRange_Click(bool ticked)
{
    m_ui->dtTo->setVisible(ticked);
    m_ui->Label2_0->setVisible(ticked);
    m_ui->Label2_1->setText(ticked ? QStringLiteral("From") : QStringLiteral("Date"));
}

void frmActivityReports::cboChartStyle_Click()
{
    if (ActivityChartStyles::isPie(m_ui->cboChartStyle->currentText())) {
        m_ui->chkAutoAxis->setChecked(true);
        m_ui->chkAutoAxis->setEnabled(false);
    } else {
        m_ui->chkAutoAxis->setEnabled(true);
    }
}

void frmActivityReports::axisBoxLeft(MaskedBox* box)
{
    ErrorFrame frame(kModule, box == m_ui->fpMaxValue ? QStringLiteral("fpMaxValue_Validate")
                                                      : QStringLiteral("fpMinValue_Validate"));
    frame.run([&] { box->setText(ActivityReportOptions::leftAxisText(box->value())); });
}

bool frmActivityReports::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_ui->fpMinValue || watched == m_ui->fpMaxValue)) {
        axisBoxLeft(static_cast<MaskedBox*>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

ActivityReportForm frmActivityReports::form() const
{
    ActivityReportForm chosen;
    chosen.showChart = m_ui->chkShowChart->isChecked();
    chosen.chartStyle = m_ui->cboChartStyle->currentText();
    chosen.autoAxis = m_ui->chkAutoAxis->isChecked();
    chosen.minText = m_ui->fpMinValue->value();
    chosen.maxText = m_ui->fpMaxValue->value();
    chosen.showDetails = m_ui->chkShowDetails->isChecked();
    chosen.activity = m_ui->cboReportName->currentText();
    return chosen;
}

bool frmActivityReports::BuildReportWorkFile()
{
    ActivityReportChoice choice;
    choice.user = g().glngTrainerId;
    choice.activity = m_ui->cboReportName->currentText();
    choice.from = m_ui->dtFrom->date();
    if (m_ui->chkDateRange->isChecked()) {
        choice.to = m_ui->dtTo->date();
    }
    bool built = false;
    ErrorFrame frame(kModule, QStringLiteral("BuildReportWorkFile"));
    frame.run([&] {
        built = frame.step([&] { return workFile().build(choice); });
        if (!built) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("There are no records to report on. Please select new parameters."),
                QStringLiteral("Korvane Dialogue"));
        }
    });
    return built;
}

void frmActivityReports::imgNew_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgNew_Click"));
    frame.run([&] {
        setStatus(QStringLiteral("Loading report"));
        m_ui->picCurserPark->setFocus();
        if (m_ui->chkDateRange->isChecked() && m_ui->dtFrom->date() >= m_ui->dtTo->date()) {
            frmMessageBox::DisplayMessage(QStringLiteral("The from date has to be less than the to date."),
                                          QStringLiteral("Korvane"));
            setStatus(QStringLiteral("Please check your dates and retry."));
            return;
        }
        if (!BuildReportWorkFile()) {
            setStatus(kReady);
            return;
        }
        std::unique_ptr<ActivityReportPrinter>& report = reportHolder();
        if (!report) {
            report = reportFactory()();
        }
        ActivityReportOptions::apply(form(), *report);
        if (frame.step([&] { return report->ShowReport(kReportKey); })) {
            setStatus(kReady);
        }
    });
}

PreferenceForm frmActivityReports::preferenceForm() const
{
    const ActivityReportForm chosen = form();
    PreferenceForm saved;
    saved.window = PreferenceWindow::Activity;
    saved.user = g().glngTrainerId;
    saved.reportName = chosen.activity;
    saved.dateRange = m_ui->chkDateRange->isChecked() ? 1 : 0;
    saved.from = m_ui->dtFrom->date();
    saved.to = m_ui->dtTo->date();
    saved.showChart = chosen.showChart ? 1 : 0;
    saved.showDetails = chosen.showDetails ? 1 : 0;
    saved.chartStyle = chosen.chartStyle;
    saved.autoAxis = chosen.autoAxis ? 1 : 0;
    saved.minText = chosen.minText;
    saved.maxText = chosen.maxText;
    return saved;
}

void frmActivityReports::mnuSaveSettings_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("mnuSaveSettings_Click"));
    frame.run([&] {
        if (ReportPreferenceSave::save(preferenceForm(), frame, Database::connection())) {
            frmMessageBox::DisplayMessage(QStringLiteral("The report preferences have been saved."),
                                          QStringLiteral("Korvane Dialogue"));
        }
    });
}

void frmActivityReports::cboReportName_Click()
{
    setStatus(QStringLiteral("Checking report options"));
    ErrorFrame frame(kModule, QStringLiteral("cboReportName_CLick"));
    frame.run([&] {
        const QString name = m_ui->cboReportName->currentText();
        const std::optional<SavedOptions> saved = frame.step([&] { return readSavedOptions(g().glngTrainerId, name); });
        if (saved) {
            showSaved(*saved);
        } else {
            showDefaults();
        }
        if (ActivityChartStyles::isPie(m_ui->cboChartStyle->currentText())) {
            m_ui->chkAutoAxis->setChecked(true);
            m_ui->chkAutoAxis->setEnabled(false);
        } else {
            m_ui->chkAutoAxis->setEnabled(true);
        }
        setStatus(QStringLiteral("Select your report parameters and press the load button. "));
    });
}

void frmActivityReports::showSaved(const SavedOptions& saved)
{
    m_ui->chkDateRange->setChecked(saved.dateRange == 1);
    const bool bothDates = !saved.begDate.isEmpty() && !saved.endDate.isEmpty();
    m_ui->dtFrom->setDate(bothDates ? QDate::fromString(saved.begDate, Qt::ISODate) : Clock::today());
    m_ui->dtTo->setDate(bothDates ? QDate::fromString(saved.endDate, Qt::ISODate) : Clock::today());
    m_ui->chkShowChart->setChecked(saved.chartIncluded == 1);
    m_ui->chkShowDetails->setChecked(saved.details == 1);
    m_ui->cboChartStyle->setEditText(saved.chartName);
    m_ui->fpMinValue->setText(saved.minValue);
    m_ui->fpMaxValue->setText(saved.maxValue);
    m_ui->chkAutoAxis->setChecked(saved.autoAxis == 1);
}

void frmActivityReports::showDefaults()
{
    m_ui->chkDateRange->setChecked(false);
    m_ui->chkShowChart->setChecked(false);
    m_ui->chkShowDetails->setChecked(true);
    m_ui->cboChartStyle->setEnabled(false);
    m_ui->cboChartStyle->setCurrentIndex(-1);
    m_ui->cboChartStyle->clearEditText();
    for (QLineEdit* box : {m_ui->fpMinValue, m_ui->fpMaxValue}) {
        box->clear();
        box->setEnabled(false);
    }
    m_ui->dtTo->hide();
    m_ui->Label2_0->hide();
    m_ui->Label2_1->setText(QStringLiteral("Date"));
    m_ui->chkAutoAxis->setEnabled(false);
}

} // namespace Korvane
