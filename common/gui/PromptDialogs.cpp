#include "PromptDialogs.h"

#include "Accessibility.h"
#include "BoxWidths.h"
#include "ClassicColours.h"
#include "ComboWidths.h"
#include "EscapeKey.h"
#include "FocusKeys.h"
#include "MaskPlaceholder.h"
#include "NotesTab.h"
#include "OneLinePaste.h"
#include "ScreenFit.h"
#include "TypedDateTime.h"
#include "TypingOrder.h"
#include "WheelSteps.h"
#include "WholeNumbers.h"
#include "frmErrorForm.h"
#include "frmMessageBox.h"
#include "input/NumberArrivals.h"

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
    QPointer<QMessageBox> box = new QMessageBox(icon, request.title, text, buttons, QApplication::activeWindow());
    box->setDefaultButton(defaultButton);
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
    const bool ok = window && window->answer();
    delete window;
    if (!question) {
        return PromptAnswer::Ok;
    }
    return ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

void installInputHandling()
{
    // Input
    TypedDateTime::install();
    WheelSteps::install();
    EscapeKey::install();
    FocusKeys::install();
    TypingOrder::install();
    OneLinePaste::install();
    WholeNumbers::install();
    // After the whole-number rule, so that it sees a key as the ASCII character it stands for.
    NumberArrivals::install();
    NotesTab::install();
    MaskPlaceholder::install();
    // Looks
    ClassicColours::install();
    // Reach
    ScreenFit::install();
    Accessibility::installNaming();
}

void install()
{
    Accessibility::install();
    installInputHandling();
    ComboWidths::install();
    BoxWidths::install();
    Prompts::setBackend(showPrompt);
    ErrorLog::setReportOpener(&frmErrorForm::GetErrors);
}

} // namespace Korvane::CommonGui
