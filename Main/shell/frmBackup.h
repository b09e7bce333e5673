#pragma once

#include "signin/logic/PCCBackup.h"

#include <QMainWindow>
#include <QPointer>
#include <QScopedPointer>

class QLabel;

namespace Ui {
class frmBackup;
}

namespace Korvane {

// Backs the database up to a ".pcw" file and restores it from one. The window stands in for the
// main window while it is open; a restore ends in the sign-off, so that the program starts again
// on the restored data.
class frmBackup : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1010;

    explicit frmBackup(QWidget* mainWindow, QWidget* parent = nullptr);
    ~frmBackup() override;

    // Opens the window's single instance, modeless; the caller hides the main window.
    static frmBackup* showBackup(QWidget* mainWindow);

    void cmdBackupFile_Click();
    void cmdBackup_Click();
    void cmdReplace_Click();
    void imgExit_Click();

    // True once a restore has replaced the database: closing then signs off.
    bool restoring() const { return m_restoring; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    // The action buttons serve while the backup box names a file.
    void followBackupPath();

    const QScopedPointer<Ui::frmBackup> m_ui;
    QLabel* m_statusPanel = nullptr;
    QPointer<QWidget> m_main;
    PCCBackup m_backup;
    bool m_restoring = false;
    bool m_signedOff = false;
};

} // namespace Korvane
