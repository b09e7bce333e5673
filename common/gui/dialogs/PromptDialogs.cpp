/*
 * Shows each prompt request in a modal window and reduces its outcome to Retry, Ok or Cancel.
 * After connectServices has registered showPrompt, a request made through Prompts ends either in
 * systemBox or in a new frmMessageBox, whose answer is read once exec returns.
 */
#include "PromptDialogs.h"

#include "dialogs/frmErrorForm.h"
#include "dialogs/frmMessageBox.h"

#include "core/ErrorLog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace Korvane::CommonGui {
namespace {

PromptAnswer systemBox(QMessageBox::Icon icon, const PromptRequest& request, QMessageBox::StandardButtons buttons,
                       QMessageBox::StandardButton defaultButton)
{
    QString text = request.text;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // exec runs a nested event loop in which the parent window can be destroyed and take the box
    // with it. The QPointer is then null and the delete below does nothing.
    QPointer<QMessageBox> box = new QMessageBox(icon, request.title, text, buttons, QApplication::activeWindow());
    box->setDefaultButton(defaultButton);
    // Escape and the close box count as this button, so a box that has only Ok answers Ok to them,
    // and Warning answers Cancel.
    box->setEscapeButton(buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok);
    const int result = box->exec();
    delete box;
    switch (result) {
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    default:
        return PromptAnswer::Cancel;
    }
}

} // namespace

PromptAnswer showPrompt(const PromptRequest& request)
{
    switch (request.kind) {
    case PromptKind::Warning:
        return systemBox(QMessageBox::Warning, request, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    case PromptKind::Stop:
        return systemBox(QMessageBox::Critical, request, QMessageBox::Ok, QMessageBox::Ok);
    case PromptKind::Exclamation:
        return systemBox(QMessageBox::Warning, request, QMessageBox::Ok, QMessageBox::Ok);
    case PromptKind::Information:
        return systemBox(QMessageBox::Information, request, QMessageBox::Ok, QMessageBox::Ok);
    case PromptKind::Message:
    case PromptKind::Question:
        break;
    }
    const bool question = request.kind == PromptKind::Question;
    QPointer<frmMessageBox> window = new frmMessageBox(QApplication::activeWindow());
    window->prepare(request.text, request.title, question);
    window->exec();
    // A window destroyed during exec counts as not confirmed.
    const bool ok = window && window->answer();
    delete window;
    // A message has nothing to decide, so it answers Ok however it was closed.
    if (!question) {
        return PromptAnswer::Ok;
    }
    return ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

void connectServices()
{
    Prompts::setBackend(showPrompt);
    ErrorLog::setReportOpener(&frmErrorForm::GetErrors);
}

} // namespace Korvane::CommonGui
