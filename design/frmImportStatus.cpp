#include "frmImportStatus.h"
#include "ui_frmImportStatus.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "base/WindowPause.h"
#include "look/ClassicColours.h"

#include <QCloseEvent>
#include <QLayout>

#include <algorithm>

namespace Korvane {

frmImportStatus::frmImportStatus(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmImportStatus)
{
    m_ui->setupUi(this);
    ClassicColours::paintAccent(m_ui->Label1, QColor(0, 0, 128));
    // No close button: the run that shows it closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::WaitCursor);
    m_ui->ProgressBar2->setRange(0, 100);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    WindowParts::centreWhenFirstShown(this);
}

frmImportStatus::~frmImportStatus() = default;

frmImportStatus* frmImportStatus::showStatus()
{
    frmImportStatus* window = SingleWindow<frmImportStatus>::obtainAnew([] { return new frmImportStatus; });
    window->m_ui->ProgressBar2->setValue(0);
    window->show();
    window->raise();
    window->repaint();
    return window;
}

frmImportStatus* frmImportStatus::openInstance()
{
    frmImportStatus* window = SingleWindow<frmImportStatus>::pointer();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

void frmImportStatus::DisplayProcedures(qint16 steps)
{
    QProgressBar* bar = m_ui->ProgressBar2;
    bar->setValue(std::clamp(bar->value() + steps, bar->minimum(), bar->maximum()));
    // The run goes on without returning to the event loop: draw now.
    repaint();
}

void frmImportStatus::UnloadForm()
{
    m_ui->ProgressBar2->setValue(0);
    m_unloading = true;
    close();
}

int frmImportStatus::total() const
{
    return m_ui->ProgressBar2->value();
}

void frmImportStatus::closeEvent(QCloseEvent* event)
{
    if (m_unloading) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

StatusProgress::StatusProgress(QWidget* owner) : m_owner(owner), m_window(frmImportStatus::showStatus()) {}

StatusProgress::~StatusProgress()
{
    if (m_window) {
        m_window->UnloadForm();
    }
}

void StatusProgress::step(int amount)
{
    if (m_window) {
        m_window->DisplayProcedures(static_cast<qint16>(amount));
    }
}

void StatusProgress::pause()
{
    WindowPause::wait(m_owner, 1000);
}

} // namespace Korvane
