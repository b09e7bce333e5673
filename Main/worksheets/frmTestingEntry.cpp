/*
 * Lets the signed-in user tick blank data-entry worksheets, view them as one report and keep the
 * ticks as a saved preference. The check boxes hold the current choice: loadSaved writes saved
 * values into them through setBoxes, and viewing and saving both read them back through boxes().
 * Saving files the choice under the text of the report name label, which loadSaved sets. The work
 * of loading, viewing and saving runs inside an ErrorFrame named after the entry point.
 */
#include "frmTestingEntry.h"
#include "ui_frmTestingEntry.h"

#include "viewer/logic/ReportPreferences.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "clsVantorReports.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"
#include "widths/TextRoom.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmTestingEntry");

// A box's value as the preference row and the report keep it: 0 clear, 1 ticked, 2 greyed.
qint16 valueOf(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Undoes valueOf for 0, 1 and 2. Any other stored number, such as 5 or -1, falls to the default
// and leaves the box clear.
Qt::CheckState stateOf(qint16 value)
{
    switch (value) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

} // namespace

frmTestingEntry::frmTestingEntry(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmTestingEntry)
{
    // Has to come first: the m_ui pointers used below and the boxes found by name exist only once
    // the form is built.
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    ClassicColours::paintFixed(m_ui->lblReportName, Qt::white);

    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    m_status = furniture.statusPanel;
    for (int i = 0; i < DataEntrySheets::Count; ++i) {
        // The number in the object name becomes the box's position in m_chkReportOptions, and
        // boxes() and setBoxes() use the same position in the values: chkReportOptions_3 fills
        // slot 3. The form must hold a box for each number below Count, and renaming or
        // renumbering one changes which worksheet its tick stands for.
        QCheckBox* box = findChild<QCheckBox*>(QStringLiteral("chkReportOptions_%1").arg(i));
        // A greyed box, as a saved value can leave it, is ticked or cleared by a click.
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
        m_chkReportOptions << box;
    }

    WindowParts::addViewItem(furniture.fileMenu, this, [this] { imgNew_Click(); });
    auto* settings = new QMenu(QStringLiteral("&Settings"), this);
    settings->setObjectName(QStringLiteral("mnuSettings"));
    // insertMenu places the new menu before the given action, so Settings stands to the left of
    // Help.
    m_ui->menubar->insertMenu(furniture.helpMenu->menuAction(), settings);
    QAction* save = settings->addAction(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("mnuSaveSettings"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &frmTestingEntry::mnuSaveSettings_Click);

    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgExit, [this] { this->close(); });
    pictures->add(m_ui->imgNew, [this] { imgNew_Click(); });
    // The frames and the status line offer the Help menu on the right button; the boxes and the
    // labels do not.
    pictures->addHelpSurfaces({m_ui->Frame1, m_ui->Frame2, m_ui->sbStatusBar, m_status});
    // Qt passes a mouse event that a child does not accept on to its parent. Without this
    // attribute a right click on a label or box could reach a surface that offers the Help menu.
    for (QWidget* quiet : std::initializer_list<QWidget*>{m_ui->lblReport, m_ui->lblReportName}) {
        quiet->setAttribute(Qt::WA_NoMousePropagation);
    }
    for (QCheckBox* box : std::as_const(m_chkReportOptions)) {
        box->setAttribute(Qt::WA_NoMousePropagation);
    }
    m_status->setText(QStringLiteral("Ready.........."));
}

frmTestingEntry::~frmTestingEntry() = default;

frmTestingEntry* frmTestingEntry::openInstance()
{
    return SingleWindow<frmTestingEntry>::pointer();
}

frmTestingEntry* frmTestingEntry::SelectReportOptions(const QString& strReport, const QString& strReportName,
                                                      qint32 lngTrainee, bool blnWorkoutReport)
{
    Q_UNUSED(strReportName)
    Q_UNUSED(lngTrainee)
    Q_UNUSED(blnWorkoutReport)
    SingleWindow<frmTestingEntry>::forgetClosed();
    frmTestingEntry* window = SingleWindow<frmTestingEntry>::obtain([] { return new frmTestingEntry; });
    // Runs for a window that was already open too, so saved ticks replace whatever the user had
    // changed there without saving.
    window->loadSaved(strReport);
    bringToFront(window);
    return window;
}

void frmTestingEntry::loadSaved(const QString& reportName)
{
    ErrorFrame frame(kModule, QStringLiteral("SelectReportOptions"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Checking report options"));
        const std::optional<DataEntrySheets::Boxes> saved = frame.step([&] {
            return DataEntrySheets::saved(ReportPreferences(Database::connection()), g().glngTrainerId, reportName);
        });
        // With nothing saved the boxes are left as they stand: a new window keeps the form's own
        // state, an open one the user's ticks.
        if (saved) {
            setBoxes(*saved);
        }
        // mnuSaveSettings_Click takes this text as the name to save under, so a later load finds
        // those ticks only when its reportName matches it.
        m_ui->lblReportName->setText(DataEntrySheets::reportName());
        // As wide as the form draws it, or as the name needs in the window's font.
        m_ui->lblReportName->setMaximumWidth(
            qMax(m_ui->lblReportName->maximumWidth(), m_ui->lblReportName->sizeHint().width()));
        TextRoom::widenForText(m_ui->lblReportName);
        m_status->setText(QStringLiteral("Select the reports you want and click load."));
    });
}

// Reads the boxes in their numbered order: with only the first and third ticked, the result begins
// 1, 0, 1 and the remaining slots are 0.
DataEntrySheets::Boxes frmTestingEntry::boxes() const
{
    DataEntrySheets::Boxes values{};
    for (int i = 0; i < DataEntrySheets::Count; ++i) {
        values[static_cast<std::size_t>(i)] = valueOf(m_chkReportOptions.at(i));
    }
    return values;
}

void frmTestingEntry::setBoxes(const DataEntrySheets::Boxes& values)
{
    for (int i = 0; i < DataEntrySheets::Count; ++i) {
        // Setting Qt::PartiallyChecked also switches the box to three states, which the clicked
        // handler from the constructor turns off again. That handler does not run here, because
        // setting a state in code emits no clicked signal, so a saved 2 stays grey until the user
        // clicks.
        m_chkReportOptions.at(i)->setCheckState(stateOf(values.at(static_cast<std::size_t>(i))));
    }
}

QString frmTestingEntry::statusText() const
{
    return m_status->text();
}

void frmTestingEntry::imgNew_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgNew_Click"));
    frame.run([&] {
        // One snapshot serves both the check and the report, so what was tested is what gets
        // printed.
        const DataEntrySheets::Boxes chosen = boxes();
        if (!DataEntrySheets::anyChosen(chosen)) {
            m_status->setText(QStringLiteral("Please select at least one report to view."));
            return;
        }
        m_status->setText(QStringLiteral("Loading reports....."));
        // Made on the first view and kept for later ones. The user's name and id are set again on
        // each view, so a reused object does not carry old values.
        if (!m_reports) {
            m_reports = std::make_unique<clsVantorReports>();
        }
        m_reports->setLastName(g().gstrLastName);
        m_reports->setTraineeId(g().glngTrainerId);
        m_reports->ShowWorkSheets(chosen);
        // A report that failed has said so in its own box: the status line does not say "Ready".
        if (m_reports->ShowReport(QStringLiteral("EntryWorkSheets"))) {
            m_status->setText(QStringLiteral("Ready"));
        }
    });
}

void frmTestingEntry::mnuSaveSettings_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("mnuSaveSettings_Click"));
    frame.run([&] {
        const QString name = m_ui->lblReportName->text();
        if (name.isEmpty()) {
            return;
        }
        ReportPreferences preferences(Database::connection());
        const qint32 user = g().glngTrainerId;
        const DataEntrySheets::Boxes chosen = boxes();
        // An empty choice removes the saved row instead of storing a row of zeros, and returns
        // before the replace question can be asked.
        if (!DataEntrySheets::anyChosen(chosen)) {
            frame.step([&] { preferences.clear(user, name); });
            m_status->setText(QStringLiteral("No reports were selected. Preferences have been cleared."));
            return;
        }
        // The question appears only when a row exists, as the && stops at a false saved. If it is
        // not confirmed, nothing is written and the status line keeps its text.
        const bool saved = frame.step([&] { return preferences.find(user, name).has_value(); });
        if (saved && !frmMessageBox::DisplayMyMessage(
                         QStringLiteral("There are preferences already saved for this report. If you would like to"
                                        " replace this record with the new one select OK"),
                         QStringLiteral("Korvane Database"))) {
            return;
        }
        frame.step([&] { DataEntrySheets::save(preferences, user, name, chosen); });
        m_status->setText(QStringLiteral("The report preferences have been saved."));
    });
}

} // namespace Korvane
