/*
 * Shows the signed-in user's scheduled or completed workouts of a day or a date range as a report,
 * with one window class serving both kinds. The differences live in a KindRow: SelectReportOptions
 * looks it up by name, setUp stores it in m_kind, and imgNew_Click takes the report key, the
 * status texts and the choice of work file from it. Viewing does nothing until setUp has stored a
 * row. The dates are read from the boxes at each view.
 */
#include "frmWorkOutSchedule.h"
#include "ui_frmWorkOutSchedule.h"

#include "SheetReportFactory.h"
#include "worksheets/logic/ScheduleWorkFile.h"
#include "worksheets/logic/WorkSheetWorkFile.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "look/PictureButtons.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QLabel>
#include <QMenu>

namespace Korvane {
namespace {

using SchedulePrintKinds::KindRow;

const QString kModule = QStringLiteral("frmWorkOutSchedule");

} // namespace

// Uses kind for the help topic only. m_kind stays null until setUp stores the row, so a new window
// has to go through setUp before it can view anything.
frmWorkOutSchedule::frmWorkOutSchedule(const KindRow* kind, QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::frmWorkOutSchedule)
{
    // The help topic is the kind's, or the first kind's for a window opened without one.
    const int helpContextId = (kind != nullptr ? *kind : SchedulePrintKinds::first()).helpContextId;
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, helpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    WindowParts::addViewItem(furniture.fileMenu, this, [this] { imgNew_Click(); });
    furniture.pictures->add(m_ui->imgNew, [this] { imgNew_Click(); });
    furniture.pictures->addHelpSurfaces({m_ui->Frame1_2, m_ui->sbStatusBar, m_status});
    connect(m_ui->chkDateRange, &QCheckBox::toggled, this, &frmWorkOutSchedule::chkDateRange_Click);
    // toggled fires only when the tick changes, so this direct call brings the date controls into
    // line with the form's starting state.
    chkDateRange_Click();
}

frmWorkOutSchedule::~frmWorkOutSchedule() = default;

frmWorkOutSchedule* frmWorkOutSchedule::SelectReportOptions(const QString& strReport, const QString& strReportName,
                                                            qint32 lngTrainee, bool blnWorkoutReport)
{
    Q_UNUSED(strReportName)
    Q_UNUSED(lngTrainee)
    Q_UNUSED(blnWorkoutReport)
    const KindRow* kind = SchedulePrintKinds::of(strReport);
    // The window's help follows its kind: a window of the other kind makes way.
    if (frmWorkOutSchedule* open = openInstance(); open != nullptr && kind != nullptr && open->m_kind != kind) {
        // Kinds are compared by address, which relies on of() returning the same row for the same
        // name. A null kind closes nothing.
        open->close();
    }
    frmWorkOutSchedule* window =
        SingleWindow<frmWorkOutSchedule>::obtainAnew([kind] { return new frmWorkOutSchedule(kind); });
    window->setUp(kind);
    bringToFront(window);
    return window;
}

frmWorkOutSchedule* frmWorkOutSchedule::openInstance()
{
    SingleWindow<frmWorkOutSchedule>::forgetClosed();
    return SingleWindow<frmWorkOutSchedule>::pointer();
}

void frmWorkOutSchedule::setUp(const KindRow* kind)
{
    ErrorFrame frame(kModule, QStringLiteral("SelectReportOptions"));
    frame.run([&] {
        // Without a kind the title, the dates and any stored m_kind stay as they were, and only
        // the status text changes.
        if (kind != nullptr) {
            setWindowTitle(QLatin1String(kind->caption));
            m_kind = kind;
            m_ui->chkDateRange->setChecked(false);
            // Called directly because setChecked(false) emits no toggled when the box is already
            // clear.
            chkDateRange_Click();
            const QDate today = Clock::today();
            m_ui->dtFrom->setDate(today);
            m_ui->dtTo->setDate(today);
        }
        setStatus(QStringLiteral("Ready."));
    });
}

void frmWorkOutSchedule::chkDateRange_Click()
{
    const bool range = m_ui->chkDateRange->isChecked();
    m_ui->dtTo->setVisible(range);
    m_ui->Label2_0->setVisible(range);
    m_ui->Label2_1->setText(range ? QStringLiteral("From") : QStringLiteral("Date"));
}

SheetDates frmWorkOutSchedule::dates() const
{
    // The hidden dtTo keeps its date, so the tick decides whether it counts. With 3 May and 9 May
    // in the boxes, a ticked range gives both dates, and an unticked one gives 3 May alone.
    if (m_ui->chkDateRange->isChecked()) {
        return SheetDates::between(m_ui->dtFrom->date(), m_ui->dtTo->date());
    }
    return SheetDates::day(m_ui->dtFrom->date());
}

void frmWorkOutSchedule::setStatus(const QString& text)
{
    m_status->setText(text);
}

QString frmWorkOutSchedule::statusText() const
{
    return m_status->text();
}

void frmWorkOutSchedule::imgNew_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgNew_Click"));
    frame.run([&] {
        // The focus leaves a date box first, so that what was typed there counts.
        m_ui->imgNew->setFocus();
        if (m_kind == nullptr) {
            return;
        }
        if (m_kind->generating != nullptr) {
            setStatus(QLatin1String(m_kind->generating));
        }
        // Built after the focus change above, so dates() sees a date that was still being typed.
        const SheetRequest request{g().glngTrainerId, 0, dates()};
        // The fill below captures request, kind and status by reference. They are locals, so
        // ShowFilled must run the fill before this method returns; a fill kept for later would
        // refer to dead objects.
        const SchedulePrintKinds::KindRow& kind = *m_kind;
        const SheetStatus status = WindowParts::statusAtOnce(m_status);
        // The fill shows its progress, then the window its loading text, before anything is printed.
        const SheetFill fill{
            kModule, QLatin1String(kind.filler), [&request, &kind, &status]() -> qint64 {
                const QSqlDatabase db = Database::connection();
                // The row's completed flag picks the source: the worksheet work file for finished
                // workouts, the schedule work file for planned ones. Both receive the same
                // request, and the count found becomes the fill's result.
                const qint64 found =
                    kind.completed
                        ? WorkSheetWorkFile(db).fill(WorkSheetWorkFile::Selection::Completed, request, status)
                        : ScheduleWorkFile(db).fill(ScheduleWorkFile::Selection::Period, request, status);
                status(QLatin1String(kind.loading));
                return found;
            }};
        if (!m_reports) {
            m_reports = SheetReportFactory::make();
        }
        switch (m_reports->ShowFilled(QLatin1String(m_kind->reportKey), fill, ViewerMode::Modeless)) {
        case FilledReport::Shown:
            setStatus(QLatin1String(m_kind->ready));
            break;
        case FilledReport::NoRows:
            setStatus(SchedulePrintKinds::noRecords());
            break;
        case FilledReport::Failed:
            break; // told by the error frame; no "no records" hides it
        }
    });
}

} // namespace Korvane
