#pragma once

#include "logic/RunProgress.h"

#include <QDialog>
#include <QPointer>
#include <QScopedPointer>

namespace Ui {
class frmImportStatus;
}

namespace Korvane {

// "Status": the progress of a workout file's export or import, one window per library. Its total
// starts at 0 each time it is shown and never passes the end of its bar; the hourglass shows over it
// for as long as it is open. Only the run that showed it closes it.
class frmImportStatus : public QDialog
{
    Q_OBJECT

public:
    // The library's window, shown from an empty bar.
    static frmImportStatus* showStatus();
    // The open window, or nullptr.
    static frmImportStatus* openInstance();

    ~frmImportStatus() override;

    // Adds the steps to the total, up to the bar's end, and shows it at once.
    void DisplayProcedures(qint16 steps);
    // Resets the total and closes the window.
    void UnloadForm();

    int total() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmImportStatus(QWidget* parent = nullptr);

    const QScopedPointer<Ui::frmImportStatus> m_ui;
    bool m_unloading = false;
};

// A run's progress in the library's "Status" window: shown from an empty bar when the run begins, its
// pauses a second each in which the windows go on drawing, closed when the run ends however it ends.
class StatusProgress : public RunProgress
{
public:
    explicit StatusProgress(QWidget* owner);
    ~StatusProgress() override;
    StatusProgress(const StatusProgress&) = delete;
    StatusProgress& operator=(const StatusProgress&) = delete;

    void step(int amount) override;
    void pause() override;

private:
    QWidget* m_owner;
    QPointer<frmImportStatus> m_window;
};

} // namespace Korvane
