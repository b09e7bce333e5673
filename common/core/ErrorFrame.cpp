/*
 * Decides what happens after a failed step: it shows the error, then either returns or throws
 * Cancelled. Returning lets the loop in step() run the statement again, while Cancelled passes
 * through the steps around it up to run(), which reports false. Errors that are logged go to the
 * frame's logger before the throw.
 */
#include "ErrorFrame.h"

#include "Deliverable.h"
#include "ErrorLog.h"
#include "Prompts.h"

namespace Korvane {
namespace {

std::function<void()>& sessionEnd()
{
    static std::function<void()> end;
    return end;
}

} // namespace

void ErrorFrame::setSessionEnd(std::function<void()> end)
{
    sessionEnd() = std::move(end);
}

ErrorFrame::ErrorFrame(QString module, QString procedure, Logger logger)
    : m_module(std::move(module)), m_procedure(std::move(procedure)),
      m_logger(logger != nullptr ? logger : &modVtrUtility::WriteErrorLog)
{}

QString ErrorFrame::warningText(const AppError& error, const QString& module, const QString& procedure)
{
    const QString breakTwice = QStringLiteral("\r\r");
    return QStringLiteral("Error# ") + QString::number(error.number()) + breakTwice + error.description() + breakTwice +
           module + breakTwice + procedure;
}

QString ErrorFrame::warningTitle()
{
    return QStringLiteral("Error - ") + Deliverable::title();
}

void ErrorFrame::handle(const AppError& error)
{
    if (error.number() == ErrorNumber::UserGone) {
        Prompts::ask(PromptKind::Exclamation, Deliverable::title(), error.description());
        if (sessionEnd()) {
            sessionEnd()();
        }
        // Cancelled must not derive from std::exception, or the handlers in step() would catch it
        // and show it as a new error. It is thrown even where no session end is installed, so the
        // procedure is left either way.
        throw Cancelled{};
    }
    // A refusal of the disk, a busy, damaged or full database is no fault of the program: its words
    // alone, and nothing to report when the user gives up.
    const bool toldInWords =
        error.number() == ErrorNumber::StorageRefused || error.number() == ErrorNumber::DatabaseBusy ||
        error.number() == ErrorNumber::DatabaseDamaged || error.number() == ErrorNumber::NoMoreRecords;
    const PromptAnswer answer =
        Prompts::ask(PromptKind::Warning, warningTitle(),
                     toldInWords ? error.description() : warningText(error, m_module, m_procedure));
    if (answer == PromptAnswer::Retry) {
        return;
    }
    if (toldInWords) {
        throw Cancelled{};
    }
    // The logger takes the procedure before the module, the reverse of warningText(); both are
    // strings, so a swap would compile unnoticed.
    m_logger(error.number(), error.description(), m_procedure, m_module);
    throw Cancelled{};
}

AppError ErrorFrame::unexpected(const std::exception& error)
{
    // what() carries bytes in the local encoding, hence the conversion; all such errors share one
    // number.
    return AppError(ErrorNumber::UnexpectedFailure, QString::fromLocal8Bit(error.what()));
}

} // namespace Korvane
