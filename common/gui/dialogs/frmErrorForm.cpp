/*
 * Displays one logged error and, on request, stores it as a row in the error-report database.
 * GetErrors fills the single window, and its first button takes cmdError_Click through a pause,
 * the server address, the machine facts, the connection check and Activate, after which finish
 * shows the outcome and closes. The labels are the only place the error is kept, so Activate reads
 * it back from them. Events can run during the pauses and prompts, and closing deletes the window,
 * so the code checks that it still exists before going on.
 */
#include "frmErrorForm.h"
#include "ui_frmErrorForm.h"

#include "base/WindowPause.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"

#include "base/SingleWindow.h"
#include "core/Clock.h"
#include "core/Connections.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QPointer>

namespace Korvane {
namespace {

QString trimmed(const QString& text)
{
    return modInterfaceGlobals::ConvertNull(text, 0).toString();
}

} // namespace

frmErrorForm::frmErrorForm(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmErrorForm)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing frees the window, so whoever keeps a pointer to it across an event loop needs a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // fill and Activate address these labels by index: 0 date and time, 1 number, 2 procedure, 3
    // module, 4 description. Change the order here only together with both.
    m_lblErrors = {m_ui->lblErrors_0, m_ui->lblErrors_1, m_ui->lblErrors_2, m_ui->lblErrors_3, m_ui->lblErrors_4};
    m_cmdError = {m_ui->cmdError_0, m_ui->cmdError_1};
    for (int index = 0; index < m_cmdError.size(); ++index) {
        connect(m_cmdError.at(index), &QPushButton::clicked, this, [this, index] { cmdError_Click(index); });
    }
    m_ui->lblConnecting->hide();
    modInterfaceGlobals::installHelpKey(this, HelpContextId);
    setFixedSize(sizeHint());
}

frmErrorForm::~frmErrorForm() = default;

frmErrorForm* frmErrorForm::instance()
{
    return SingleWindow<frmErrorForm>::pointer();
}

void frmErrorForm::GetErrors(const QString& number, const QString& description, const QString& module,
                             const QString& procedure)
{
    QPointer<frmErrorForm>& window = SingleWindow<frmErrorForm>::pointer();
    // A visible window is already being shown, perhaps by an exec further up the stack, so it is
    // only refilled and not run a second time.
    if (window && window->isVisible()) {
        window->fill(number, description, module, procedure);
        return;
    }
    if (!window) {
        window = new frmErrorForm;
    }
    window->fill(number, description, module, procedure);
    if (Deliverable::reportWindowIsModeless()) {
        window->show();
        return;
    }
    QPointer<frmErrorForm> modal = window;
    modal->exec();
}

void frmErrorForm::fill(const QString& number, const QString& description, const QString& module,
                        const QString& procedure)
{
    const QDateTime now = Clock::now();
    m_lblErrors.at(0)->setText(SystemFormats::shortDate(now.date()) + QStringLiteral("  ") +
                               SystemFormats::time(now.time()));
    m_lblErrors.at(1)->setText(number);
    m_lblErrors.at(2)->setText(procedure);
    m_lblErrors.at(3)->setText(module);
    m_lblErrors.at(4)->setText(description);
}

QString frmErrorForm::moduleName() const
{
    return Deliverable::pick(QStringLiteral("frmErrorForm"), QStringLiteral("frmErrorForm(DES)"),
                             QStringLiteral("frmErrorForm(ENT)"));
}

void frmErrorForm::cmdError_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    // m_sending is never cleared, so one window sends at most once. In the libraries the buttons
    // stay enabled, and this flag alone stops a second click during the pause.
    if (index != 0 || m_sending) {
        return;
    }
    m_sending = true;
    QPointer<frmErrorForm> self(this);
    const bool library = Deliverable::kind() != DeliverableKind::MainProgram;
    if (!library) {
        for (QPushButton* button : m_cmdError) {
            button->setEnabled(false);
        }
    }
    m_ui->lblConnecting->setText(QStringLiteral("Please Wait......"));
    m_ui->lblConnecting->show();
    // After a pause that reports false, no member is touched again; finish likewise closes only
    // when its pause reports true.
    if (!WindowPause::wait(this, 1000)) {
        return;
    }
    // A library resolves the address for every report, while the main program keeps one it already
    // has. This must come before Activate opens the connection.
    if (library || g().gstrServerAddress.isEmpty()) {
        g().gstrServerAddress = ErrorReportServer::resolveAddress();
    }
    GetRegistryInfo();
    // GetRegistryInfo may have shown a prompt, during which the window can be closed and deleted.
    if (!self) {
        return;
    }
    if (!modInterfaceGlobals::IsInternetConnected()) {
        finish(QStringLiteral("Please Check Connection!"),
               QStringLiteral("Sorry Korvane could not reach the internet. Please check your internet connection!"),
               5000);
        return;
    }
    const bool sent = Activate();
    if (!self) {
        return;
    }
    if (sent) {
        finish(QStringLiteral("Error Sent Successfully!"), QString(), 4000);
    } else {
        finish(QStringLiteral("Error Not Sent!"),
               QStringLiteral("Sorry Korvane could not reach the reporting server. The server may be down!"), 4000);
    }
}

void frmErrorForm::finish(const QString& status, const QString& mainText, int pauseMs)
{
    m_ui->lblConnecting->setText(status);
    if (!mainText.isEmpty()) {
        m_ui->lblMain->setText(mainText);
    }
    if (WindowPause::wait(this, pauseMs)) {
        close();
    }
}

// Returns false when the connection cannot be opened, which makes cmdError_Click report the error
// as not sent.
bool frmErrorForm::Activate()
{
    ErrorFrame frame(moduleName(), QStringLiteral("Activate"));
    bool stored = false;
    frame.run([&] {
        if (!modVtrUtility::OpenErrConnections()) {
            frmMessageBox::DisplayMessage(QStringLiteral("Korvane could not contact the error reporting server. Please "
                                                         "try again later or call Korvane for assistance."),
                                          QStringLiteral("Korvane"));
            return;
        }
        // The row carries the time of sending, which can be later than the time shown in label 0.
        const QDateTime now = Clock::now();
        ErrorReport::Row row;
        row.date = SystemFormats::shortDate(now.date());
        row.time = SystemFormats::time(now.time());
        row.os = trimmed(m_facts.productName);
        row.prodId = trimmed(m_facts.productId);
        row.company = trimmed(m_facts.registeredOrganization);
        row.regOwner = trimmed(m_facts.registeredOwner);
        row.loggedOn = g().gstrFirstName + QStringLiteral("   ") + g().gstrLastName;
        row.userId = QString::number(g().glngTrainerId);
        // The texts are read now and not when the button was pressed, so if GetErrors refills the
        // window during the pause, the newer error is the one stored.
        row.errNumber = m_lblErrors.at(1)->text();
        row.errDescription = m_lblErrors.at(4)->text();
        row.errForm = m_lblErrors.at(3)->text();
        row.errProc = m_lblErrors.at(2)->text();
        frame.step([&] { ErrorReport::insert(modVtrUtility::errorConnection(), row); });
        stored = true;
    });
    return stored;
}

void frmErrorForm::GetRegistryInfo()
{
    const ErrorReport::MachineFacts facts = ErrorReport::collectMachineFacts();
    // On an unknown platform m_facts stays as it was and the sending goes on with it. Nothing in
    // the window is touched after the prompt, since it may be gone by then.
    if (!facts.knownPlatform) {
        Prompts::ask(PromptKind::Information, Deliverable::title(),
                     QStringLiteral("GetVersion says this isn't 9x or NT!"));
        return;
    }
    m_facts = facts;
}

} // namespace Korvane
