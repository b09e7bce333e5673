/*
 * Drives a progress bar from a running total kept in the shared sign-in values, not in the window.
 * The constructor reads both gblnDeleteTrainee and gintStatusTotal, so they must be set before the
 * window is made. DisplayProcedures then advances the total, and UnloadForm resets it for the next
 * run.
 */
#include "frmStatus.h"
#include "ui_frmStatus.h"

#include "look/ClassicColours.h"

#include "core/AppError.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QLayout>

#include <limits>

namespace Korvane {

frmStatus::frmStatus(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmStatus)
{
    m_ui->setupUi(this);
    ClassicColours::paintAccent(m_ui->lblWait, QColor(0, 0, 128));
    // No close button: the window goes when the work is done.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setCursor(Qt::WaitCursor);
    const bool deleting = g().gblnDeleteTrainee;
    m_ui->ProgressBar2->setRange(0, deleting ? DeleteSteps : CreateSteps);
    m_ui->ProgressBar2->setValue(g().gintStatusTotal);
    setWindowTitle(deleting ? QStringLiteral("Deleting Current User") : QStringLiteral("Creating New User"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmStatus::~frmStatus() = default;

void frmStatus::DisplayProcedures(qint16 steps)
{
    // Summed as int so that it cannot wrap: 32760 + 10 gives 32770, above the qint16 limit of
    // 32767, and throws.
    const int total = g().gintStatusTotal + steps;
    if (total > std::numeric_limits<qint16>::max()) {
        throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    }
    // Checked before anything is stored, so a refused step leaves total and bar unchanged. When
    // creating, 150 + 5 reaches 155 and passes; 150 + 6 throws.
    if (total < m_ui->ProgressBar2->minimum() || total > m_ui->ProgressBar2->maximum()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    }
    g().gintStatusTotal = static_cast<qint16>(total);
    m_ui->ProgressBar2->setValue(total);
    // The caller works on without returning to the event loop: draw now.
    repaint();
}

void frmStatus::UnloadForm()
{
    g().gintStatusTotal = 0;
    // Must be set before close(), which calls closeEvent at once; without it the event is ignored
    // and the window stays.
    m_unloading = true;
    close();
}

void frmStatus::closeEvent(QCloseEvent* event)
{
    if (m_unloading) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

} // namespace Korvane
