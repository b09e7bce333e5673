/*
 * Shows a disclaimer as a frameless modal dialog and reports whether the person agreed to it. The
 * static accepted() creates the window, waits for it and destroys it, so its callers handle no
 * window of their own. Ticking the check box unlocks the accepting button, and a press of either
 * button sets m_leaving, which closeEvent() looks at.
 */
#include "vadOdaZevizaradu.h"
#include "ui_vadOdaZevizaradu.h"

#include "signin/frmLogin.h"

#include "dialogs/HelpWindow.h"

#include <QCloseEvent>
#include <QPointer>

namespace Korvane {
namespace {

const char* const kDisclaimer = R"(
<h2 align="center"><b>Disclaimer</b></h2>
<p>Before you start any fitness, exercise or diet programme, consult your physician or a qualified healthcare
professional, and learn the proper use of any exercise equipment from a qualified fitness professional. The
information Korvane gives is for your information only and does not take the place of professional advice.
The makers of Korvane accept no liability for it; you rely on it at your own risk.</p>
<p>Korvane is a tool to track and record the results of fitness appraisals and exercise programming. It
advocates no particular test or exercise. Those who appraise or programme bear sole responsibility for the
outcomes; the makers of Korvane only provide a place to record the data.</p>
)";

} // namespace

vadOdaZevizaradu::vadOdaZevizaradu(QWidget* parent) : QDialog(parent), m_ui(new Ui::vadOdaZevizaradu)
{
    m_ui->setupUi(this);
    // No title bar: the window ends only through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_ui->rtfDisclaimer->setHtml(QString::fromUtf8(kDisclaimer));
    modInterfaceGlobals::installHelpKey(this, frmLogin::HelpContextId); // the sign-in's topic tells of it
    m_ui->cmdActions_1->setEnabled(false);
    // Clearing the tick locks the button again, so the box is still ticked when the person goes
    // on.
    connect(m_ui->chkShowAtStartup, &QCheckBox::toggled, m_ui->cmdActions_1, &QPushButton::setEnabled);
    connect(m_ui->cmdActions_0, &QPushButton::clicked, this, [this] { cmdActions_Click(0); });
    connect(m_ui->cmdActions_1, &QPushButton::clicked, this, [this] { cmdActions_Click(1); });
}

vadOdaZevizaradu::~vadOdaZevizaradu() = default;

bool vadOdaZevizaradu::accepted()
{
    // The QPointer turns null if the dialog is destroyed while exec() runs, and the delete below
    // then does nothing.
    QPointer<vadOdaZevizaradu> window = new vadOdaZevizaradu;
    const bool accepted = window->exec() == QDialog::Accepted;
    delete window;
    return accepted;
}

void vadOdaZevizaradu::cmdActions_Click(int index)
{
    // Set before accept() or reject(), so that a close event they lead to is let through.
    m_leaving = true;
    if (index == 1) {
        accept();
    } else if (index == 0) {
        reject();
    }
}

void vadOdaZevizaradu::closeEvent(QCloseEvent* event)
{
    // A close request that comes before a button press, such as one from the window system, leaves
    // the dialog open.
    if (!m_leaving) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace Korvane
