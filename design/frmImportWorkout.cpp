#include "frmImportWorkout.h"
#include "ui_frmImportWorkout.h"

#include "base/SingleWindow.h"
#include "dialogs/FileChooser.h"
#include "dialogs/frmMessageBox.h"
#include "frmImportStatus.h"

#include "logic/TrainingFile.h"
#include "logic/WorkoutImport.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmImportWorkout");
const QString kCaption = QStringLiteral("Korvane");
const QString kCannotContinue = QStringLiteral("Import cannot continue.");

} // namespace

frmImportWorkout::frmImportWorkout(QWidget* parent) : WorkoutFileWindow(parent), m_ui(new Ui::frmImportWorkout)
{
    m_ui->setupUi(this);
    furnishWindow(m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit,
                  {m_ui->Frame3, m_ui->Label1, m_ui->Label3, m_ui->Label4});
    connect(m_ui->cmdImportLookup, &QToolButton::clicked, this, &frmImportWorkout::cmdImportLookup_Click);
    connect(m_ui->cmdImport, &QToolButton::clicked, this, &frmImportWorkout::cmdImport_Click);
    setStatus(QStringLiteral("Click the lookup to find a workout to import. "));
}

frmImportWorkout::~frmImportWorkout() = default;

frmImportWorkout* frmImportWorkout::PassProgramCategory(const QString& category)
{
    frmImportWorkout* window = SingleWindow<frmImportWorkout>::obtainAnew([] { return new frmImportWorkout; });
    if (window->running()) {
        bringToFront(window);
        return window; // the running import keeps its design area
    }
    const bool retarget = window->mstrImportCategory != category;
    window->mstrImportCategory = category;
    bringToFront(window);
    if (retarget && window->mblnPathChosen) {
        window->CheckWorkout();
    }
    return window;
}

void frmImportWorkout::cmdImportLookup_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdImportLookup_Click"));
    frame.run([&] {
        const QString chosen = FileChooser::openFileName(this, QStringLiteral("Import Training File...."),
                                                         workoutsFolder(), QStringLiteral("Training File (*.trn)"));
        m_ui->txtImportPath->setText(chosen);
        mblnPathChosen = !chosen.isEmpty();
        if (mblnPathChosen) {
            setStatus(QStringLiteral("Click the import button to begin the import."));
            CheckWorkout();
        }
    });
}

bool frmImportWorkout::refused(const QString& message)
{
    if (message.isEmpty()) {
        return false;
    }
    m_ui->cmdImport->setEnabled(false);
    frmMessageBox::DisplayMessage(message, kCaption);
    setStatus(kCannotContinue);
    return true;
}

void frmImportWorkout::CheckWorkout()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckWorkout"));
    frame.run([&] {
        m_ui->cmdImport->setEnabled(true);
        const TrainingFile::ReadFile file = TrainingFile::read(m_ui->txtImportPath->text());
        if (file.outcome == TrainingFile::Readable::Missing) {
            m_ui->cmdImport->setEnabled(false);
            setStatus(TrainingFile::refusalOf(file.outcome));
            return;
        }
        if (refused(TrainingFile::refusalOf(file.outcome))) {
            return;
        }
        TrainingFile::FileHeader header;
        switch (TrainingFile::select(file.content, mstrImportCategory, &header)) {
        case TrainingFile::Selection::FirstLineEmpty:
            frmMessageBox::DisplayMessage(TrainingFile::corruptMessage(), kCaption);
            break;
        case TrainingFile::Selection::OtherCategory:
            refused(TrainingFile::otherCategoryMessage(header.category));
            break;
        case TrainingFile::Selection::Accepted:
            showNames(header.names, m_ui->lblWorkOutType, m_ui->lblProgramName, m_ui->lblWorkOutName);
            break;
        }
    });
}

void frmImportWorkout::cmdImport_Click()
{
    if (!mblnPathChosen) {
        setStatus(QStringLiteral("Click the lookup and find a workout to be imported. "));
        return;
    }
    ImportFile();
}

void frmImportWorkout::ImportFile()
{
    const std::optional<WorkoutKind> kind = kindFromWord(mstrImportCategory);
    if (!kind || running()) {
        return;
    }
    const qint32 user = g().glngTrainerId;
    ErrorFrame frame(kModule, QStringLiteral("ImportFile"));
    whileRunning([&] {
        frame.run([&] {
            // Read again: the file may have changed since it was chosen.
            const TrainingFile::ReadFile file =
                frame.step([&] { return TrainingFile::read(m_ui->txtImportPath->text()); });
            if (refused(TrainingFile::refusalOf(file.outcome))) {
                return;
            }
            const WorkoutImport::Result result = frame.step([&] {
                StatusProgress progress(this);
                return WorkoutImport(Database::connection(), m_numbers).run(file.content, *kind, user, progress);
            });
            switch (result.outcome) {
            case WorkoutImport::Outcome::Imported:
                setStatus(QStringLiteral("Workout imported successfully."));
                m_ui->cmdImport->setEnabled(false);
                break;
            case WorkoutImport::Outcome::Corrupt:
                setStatus(QStringLiteral("There is a problem with the file structure of this workout."));
                frmMessageBox::DisplayMessage(result.message, kCaption);
                break;
            case WorkoutImport::Outcome::OtherCategory:
                refused(result.message);
                break;
            case WorkoutImport::Outcome::Exists:
            case WorkoutImport::Outcome::NumbersUsed:
                frmMessageBox::DisplayMessage(result.message, kCaption);
                break;
            }
        });
    });
}

} // namespace Korvane
