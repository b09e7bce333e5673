/*
 * Passes on the text typed for a new profile once, as the window closes: the exit button and the
 * File menu both call close(), so closeEvent is the one place that emits profileNamed.
 */
#include "frmRurProfile.h"
#include "ui_frmRurProfile.h"

#include "frmRurOptions.h"

#include "WindowParts.h"
#include "dialogs/HelpWindow.h"

#include <QCloseEvent>
#include <QStyle>

namespace Korvane {

frmRurProfile::frmRurProfile(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurProfile)
{
    m_ui->setupUi(this);
    WindowParts::makeFixedWindow(this);
    WindowParts::addFileMenu(m_ui->menubar, this, [this] { close(); });
    modInterfaceGlobals::installHelpKey(this, frmRurOptions::HelpContextId);
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);
}

frmRurProfile::~frmRurProfile() = default;

void frmRurProfile::PassProfile()
{
    const QString name = m_ui->txtProfile->text();
    if (!name.isEmpty()) {
        emit profileNamed(name);
    }
}

void frmRurProfile::closeEvent(QCloseEvent* event)
{
    // Set before PassProfile, so a further close event, even one raised by a slot of profileNamed,
    // emits nothing more.
    if (!m_passed) {
        m_passed = true;
        PassProfile();
    }
    event->accept();
}

} // namespace Korvane
