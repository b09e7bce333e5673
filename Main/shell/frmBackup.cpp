#include "frmBackup.h"
#include "ui_frmBackup.h"

#include "shell/logic/SignOff.h"

#include "WindowParts.h"
#include "dialogs/FileChooser.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "widths/TextRoom.h"

#include "base/SingleWindow.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QStyle>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmBackup");
const QString kUtility = QStringLiteral("Korvane Utility");
const QString kBackupError = QStringLiteral("Backup Error");

const QString kInvalidBackup = QStringLiteral(
    "The backup file specified does not appear to be a valid backup file. Please locate a valid backup file.If you "
    "are still having difficulties, consult the help system.");

const QString kDamagedBackupQuestion = QStringLiteral(
    "The backup file '%1' is damaged: a check of it found records that do not hold together. Restored, the "
    "Korvane database would hold the same damage, and some of its records might not be readable. Nothing has "
    "been replaced yet.\n\nIf you want to restore this backup all the same, select OK.");

// Tells why a restore did not take place; nothing for one that did.
void tellRefusal(const PCCBackup::RestoreResult& result)
{
    switch (result.refusal) {
    case PCCBackup::RestoreRefusal::None:
        return;
    case PCCBackup::RestoreRefusal::NoBackupFile:
        frmMessageBox::DisplayMessage(
            QStringLiteral("The backup file specified does not exist. Please locate a valid backup file and try "
                           "again. If you are still having difficulties, consult the help system."),
            kUtility);
        return;
    case PCCBackup::RestoreRefusal::NotBackupName:
        frmMessageBox::DisplayMessage(kInvalidBackup, kUtility);
        return;
    case PCCBackup::RestoreRefusal::NotAFile:
        frmMessageBox::DisplayMessage(QStringLiteral("The location specified does not contain a backup file. "
                                                     "Please backup your data before your restore."),
                                      kUtility);
        return;
    case PCCBackup::RestoreRefusal::NoDatabase:
        Prompts::ask(PromptKind::Exclamation, kBackupError, QStringLiteral("Source Path Not Given"));
        return;
    case PCCBackup::RestoreRefusal::OtherInstance:
        frmMessageBox::DisplayMessage(QStringLiteral("Korvane is also running elsewhere on this computer with this "
                                                     "database. Please end the other Korvane and restore again; "
                                                     "nothing was restored."),
                                      kUtility);
        return;
    case PCCBackup::RestoreRefusal::Unusable:
        frmMessageBox::DisplayMessage(kInvalidBackup + QStringLiteral("\n\n") + result.reason, kUtility);
        return;
    case PCCBackup::RestoreRefusal::Damaged:
        return; // the family was asked, and chose to keep the database as it is
    }
}

} // namespace

frmBackup::frmBackup(QWidget* mainWindow, QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::frmBackup), m_main(mainWindow)
{
    m_ui->setupUi(this);
    WindowParts::makeFixedWindow(this);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, [this] { imgExit_Click(); });
    m_statusPanel = furniture.statusPanel;
    furniture.fileMenu->actions().constFirst()->setText(QStringLiteral("Exit"));
    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->cmdBackupFile, [this] { cmdBackupFile_Click(); });
    pictures->add(m_ui->cmdBackup, [this] { cmdBackup_Click(); });
    pictures->add(m_ui->cmdReplace, [this] { cmdReplace_Click(); });
    pictures->add(m_ui->imgExit, [this] { imgExit_Click(); });
    pictures->addHelpSurfaces({m_ui->centralwidget, m_ui->fraLocations, m_ui->fraAction});

    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->cmdBackupFile->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_ui->cmdBackup->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_ui->cmdReplace->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_ui->imgBackupIcon->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));

    Form_Load();
    connect(m_ui->txtBkp, &QLineEdit::textEdited, this, &frmBackup::followBackupPath);
}

frmBackup::~frmBackup() = default;

frmBackup* frmBackup::showBackup(QWidget* mainWindow)
{
    return SingleWindow<frmBackup>::present([mainWindow] { return new frmBackup(mainWindow, mainWindow); });
}

void frmBackup::Form_Load()
{
    m_statusPanel->setText(QStringLiteral("Please backup your data often. "));
    const QString database = g().gstrDatabaseLoc;
    const QString backup = PCCBackup::defaultBackupPath(database);
    m_ui->txtSrc->setText(database);
    m_ui->txtBkp->setText(backup);
    TextRoom::widenForText(m_ui->txtSrc);
    m_backup.setSourceFile(database);
    m_backup.setBackupFile(backup);
}

QString frmBackup::statusText() const
{
    return m_statusPanel->text();
}

void frmBackup::followBackupPath()
{
    const bool named = !m_ui->txtBkp->text().trimmed().isEmpty();
    m_ui->cmdBackup->setEnabled(named);
    m_ui->cmdReplace->setEnabled(named);
    m_statusPanel->setText(named ? QStringLiteral("Click the action buttons to manage your data.")
                                 : QStringLiteral("There must be a filename specified."));
}

void frmBackup::cmdBackupFile_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdBackupFile_Click"));
    frame.run([&] {
        // The folder is offered when it is there; the program never creates it.
        const QString path = FileChooser::anyFileName(this, QStringLiteral("Locate and Name Backup File"),
                                                      QDir(Deliverable::folder()).filePath(QStringLiteral("Backups")),
                                                      QStringLiteral("Backup File (*.pcw)"));
        m_ui->txtBkp->setText(path);
        followBackupPath();
    });
}

void frmBackup::cmdBackup_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdBackup_Click"));
    frame.run([&] {
        if (!m_backup.SourceExists()) {
            Prompts::ask(PromptKind::Stop, kBackupError, QStringLiteral("Source File Not Found"));
            return;
        }
        if (m_ui->txtBkp->text().isEmpty()) {
            Prompts::ask(PromptKind::Exclamation, kBackupError, QStringLiteral("Backup Path Not Given"));
            return;
        }
        m_backup.setBackupFile(m_ui->txtBkp->text());
        const QString damaged = frame.step([&] { return m_backup.Backup(); });
        frmMessageBox::DisplayMessage(damaged.isEmpty()
                                          ? QStringLiteral("The Korvane database was backed up successfully. It is "
                                                           "reccommended that you back up your data often.")
                                          : damaged,
                                      kUtility);
    });
}

void frmBackup::cmdReplace_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdReplace_Click"));
    QString notice;
    frame.run([&] {
        if (!frmMessageBox::DisplayMyMessage(
                QStringLiteral("You are about to restore the data in the Korvane database with the data from a backup "
                               "file. Please be sure that you no longer need the current data before continuing. You "
                               "will not be able to reverse the backup once it is complete. You will also have to end "
                               "this session of Korvane upon completion of the backup.If you are sure you want to "
                               "restore from backup select OK."),
                QStringLiteral("Korvane"))) {
            return;
        }
        m_backup.setBackupFile(m_ui->txtBkp->text());
        // The database is replaced in one step at the very end, so a restore that was refused or
        // failed changed nothing: the program goes on as it was.
        PCCBackup::RestoreResult result = frame.step([&] { return m_backup.Restore(); });
        if (result.refusal == PCCBackup::RestoreRefusal::Damaged &&
            frmMessageBox::DisplayMyMessage(kDamagedBackupQuestion.arg(m_backup.BackupFile()),
                                            QStringLiteral("Korvane"))) {
            m_backup.takeDamaged(true);
            const auto once = qScopeGuard([this] { m_backup.takeDamaged(false); });
            result = frame.step([&] { return m_backup.Restore(); });
        }
        m_restoring = result.refusal == PCCBackup::RestoreRefusal::None;
        notice = result.notice;
        tellRefusal(result);
    });
    if (!m_restoring) {
        return;
    }
    frmMessageBox::DisplayMessage(QStringLiteral("The Korvane database was restored from a backup file successfully."),
                                  kUtility);
    if (!notice.isEmpty()) {
        frmMessageBox::DisplayMessage(notice, kUtility);
    }
    close(); // which signs off
}

void frmBackup::imgExit_Click()
{
    close();
}

void frmBackup::closeEvent(QCloseEvent* event)
{
    if (m_restoring) {
        // The program cannot go on over a replaced database: when no new instance can be started,
        // it ends all the same, and the restored data waits for its next start.
        if (!m_signedOff) {
            m_signedOff = true;
            SignOff::instance().endSession(g());
        }
    } else if (m_main) {
        m_main->show();
    }
    QMainWindow::closeEvent(event);
}

} // namespace Korvane
