#include "frmExportWorkout.h"
#include "ui_frmExportWorkout.h"

#include "base/SingleWindow.h"
#include "dialogs/FileChooser.h"
#include "dialogs/frmMessageBox.h"
#include "frmImportStatus.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmExportWorkout");

} // namespace

frmExportWorkout::frmExportWorkout(QWidget* parent) : WorkoutFileWindow(parent), m_ui(new Ui::frmExportWorkout)
{
    m_ui->setupUi(this);
    furnishWindow(m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit, {m_ui->picNavBar, m_ui->Frame3});
    connect(m_ui->cmdExportLookup, &QToolButton::clicked, this, &frmExportWorkout::cmdExportLookup_Click);
    connect(m_ui->cmdExport, &QToolButton::clicked, this, &frmExportWorkout::cmdExport_Click);
}

frmExportWorkout::~frmExportWorkout() = default;

frmExportWorkout* frmExportWorkout::instance()
{
    return SingleWindow<frmExportWorkout>::obtainAnew([] { return new frmExportWorkout; });
}

void frmExportWorkout::present(const WorkoutNames& names, const QString& category)
{
    showNames(names, m_ui->lblWorkOutType, m_ui->lblProgramName, m_ui->lblWorkOutName);
    mstrWorkoutCategory = category;
    m_user = g().glngTrainerId;
    bringToFront(this);
    setStatus(QStringLiteral("Click the lookup to choose a filename and path for the exported workout. "));
}

void frmExportWorkout::PassValues(const QString& type, const QString& program, const QString& workout,
                                  const QString& category)
{
    if (running()) {
        return; // the workout being written stays the one shown
    }
    m_date.reset();
    present({program, type, workout}, category);
}

void frmExportWorkout::PassValues(const QString& type, const QString& program, const QString& workout,
                                  const QString& kindWord, const QDate& date, const QTime& time)
{
    if (running()) {
        return;
    }
    m_date = date;
    m_time = time;
    present({program, type, workout}, kindWord);
}

void frmExportWorkout::cmdExportLookup_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdExportLookup_Click"));
    frame.run([&] {
        // The dialog opens with the previous choice while the window is open.
        const QString previous = m_ui->txtExportPath->text();
        const QString folder = workoutsFolder();
        const QString chosen =
            FileChooser::anyFileName(this, QStringLiteral("Export Training File...."),
                                     previous.isEmpty() ? folder : previous, QStringLiteral("Training File (*.trn)"));
        if (chosen.isEmpty()) {
            return; // the earlier choice stays in force
        }
        m_ui->txtExportPath->setText(chosen);
        mblnPathChosen = true;
        setStatus(QStringLiteral("Click the export button to begin the export."));
    });
}

void frmExportWorkout::cmdExport_Click()
{
    if (!mblnPathChosen) {
        setStatus(QStringLiteral("Click the lookup and name the workout to be exported. "));
        return;
    }
    ExportRecords();
}

void frmExportWorkout::ExportRecords()
{
    const std::optional<WorkoutKind> kind = kindFromWord(mstrWorkoutCategory);
    if (!kind || running()) {
        return;
    }
    const ExportSource source{
        m_user,
        *kind,
        {m_ui->lblProgramName->text(), m_ui->lblWorkOutType->text(), m_ui->lblWorkOutName->text()},
        m_date,
        m_time};
    const QString path = m_ui->txtExportPath->text();
    ErrorFrame frame(kModule, QStringLiteral("ExportRecords"));
    whileRunning([&] {
        frame.run([&] {
            const WorkoutExport::Result result = frame.step([&] {
                StatusProgress progress(this);
                return WorkoutExport(Database::connection(), source).run(path, progress);
            });
            if (result.outcome == WorkoutExport::Outcome::Written) {
                setStatus(QStringLiteral("Workout exported successfully. "));
            } else {
                frmMessageBox::DisplayMessage(result.message, QStringLiteral("Korvane"));
            }
        });
    });
}

} // namespace Korvane
