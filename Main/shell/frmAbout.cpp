#include "frmAbout.h"
#include "ui_frmAbout.h"

#include "WindowParts.h"
#include "signin/logic/ProgramInfo.h"

#include "ShellExecute.h"
#include "dialogs/HelpWindow.h"
#include "look/ClassicColours.h"

#include "base/SingleWindow.h"
#include "core/Prompts.h"
#include "dialogs/frmMessageBox.h"

#include <QPointer>

namespace Korvane {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmAbout)
{
    m_ui->setupUi(this);
    m_link = m_ui->Label1->text();
    WindowParts::centreWhenFirstShown(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    modInterfaceGlobals::installHelpKey(this, HelpContextId);
    m_ui->Image1->setIcon(QIcon(QStringLiteral(":/icons/korvane.svg")));

    m_ui->lblVersion->setText(ProgramInfo::versionText());
    const QString site = ProgramInfo::webSiteAddress();
    // The address has a line of its own, so that it is never broken.
    const QString visit =
        site.isEmpty() ? QStringLiteral("To see what is new at Korvane, visit our web site")
                       : QStringLiteral("To see what is new at Korvane, visit<br>%1<br>").arg(site.toHtmlEscaped());
    m_ui->lblDescription->setText(
        QStringLiteral("Korvane is a complete home fitness software for the whole family. ") + visit +
        QStringLiteral(" or click the picture to go straight there. Here you will find updates and the latest news "
                       "from our staff."));
    // Without an address in the settings there is nowhere to go.
    m_ui->Image1->setEnabled(!site.isEmpty());
    m_ui->Command1->setEnabled(!site.isEmpty());

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept); // so do Enter and Escape
    connect(m_ui->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    connect(m_ui->Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    connect(m_ui->Image1, &QToolButton::clicked, this, &frmAbout::Command1_Click);
    // Again whenever the desktop's colours change.
    colourLink();
    m_ui->Label1->installEventFilter(this);
    connect(m_ui->Label1, &QLabel::linkActivated, this, &frmAbout::Label1_Click);
}

frmAbout::~frmAbout() = default;

void frmAbout::colourLink()
{
    const QPalette& around = m_ui->Label1->palette();
    const QColor colour =
        ClassicColours::readableAccent(Qt::blue, around.color(QPalette::WindowText), around.color(QPalette::Window));
    QString text = m_link;
    m_ui->Label1->setText(text.replace(QStringLiteral("color: blue"), QStringLiteral("color: ") + colour.name()));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->Label1 && event->type() == QEvent::PaletteChange) {
        colourLink();
    }
    return QDialog::eventFilter(watched, event);
}

frmAbout* frmAbout::showWindow(QWidget* parent)
{
    return SingleWindow<frmAbout>::present([parent] { return new frmAbout(parent); });
}

void frmAbout::StartSysInfo()
{
    const QString description = ProgramInfo::systemInformation();
    if (description.isEmpty()) {
        Prompts::ask(PromptKind::Information, QStringLiteral("Korvane"),
                     QStringLiteral("System Information Is Unavailable At This Time"));
        return;
    }
    Prompts::ask(PromptKind::Information, QStringLiteral("System Information"), description);
}

void frmAbout::openWebSite()
{
    const QString site = ProgramInfo::webSiteAddress();
    if (site.isEmpty()) {
        frmMessageBox::DisplayMessage(QStringLiteral("The Korvane web site cannot be opened: its address is not set "
                                                     "(WebSite in the Support section of JVQUtil.ini)."),
                                      QStringLiteral("Korvane"));
        return;
    }
    if (!modVtrUtility::RunShellExecute(QStringLiteral("Open"), site)) {
        frmMessageBox::DisplayMessage(QStringLiteral("The Korvane web site (%1) could not be opened. Please check that "
                                                     "a web browser is installed and chosen as the default one.")
                                          .arg(site),
                                      QStringLiteral("Korvane"));
    }
}

void frmAbout::Command1_Click()
{
    openWebSite();
}

void frmAbout::Label1_Click()
{
    modInterfaceGlobals::ShowHelpTopic(this, LicenceContextId);
}

} // namespace Korvane
