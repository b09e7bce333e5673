#pragma once

#include "AppError.h"

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace Korvane {

// The error frame every procedure opens. A failing step shows the warning box: Retry runs the step
// again, Cancel writes the error log (which opens the error report) and leaves the procedure as if
// it had ended normally. An error raised outside any step makes the whole body the step. A disk that
// refused a write, a database another window holds, a damaged database and one that numbers no
// further records (ErrorNumber::StorageRefused, DatabaseBusy, DatabaseDamaged, NoMoreRecords) are
// shown in their own words alone, and their Cancel writes no error log.
//
//     ErrorFrame frame(QStringLiteral("frmLogin"), QStringLiteral("Form_Load"));
//     frame.run([&] {
//         frame.step([&] { openConnection(); });
//         ...
//     });
//
// A procedure without a frame lets its AppError pass to the caller's step, so Retry there runs the
// whole call again.
//
// An error after which the session cannot go on (ErrorNumber::UserGone: the signed-in user was
// removed meanwhile) offers no Retry: its text is shown, the session ends through what the
// deliverable installed with setSessionEnd(), and the procedure is left.
class ErrorFrame
{
public:
    // What Cancel hands the error to: number, description, procedure, module.
    using Logger = void (*)(qint32, const QString&, const QString&, const QString&);

    // The deliverable's error log by default; the tray library has a logger of its own.
    ErrorFrame(QString module, QString procedure, Logger logger = nullptr);

    // Runs the body; false when the user cancelled out of it.
    template <class Body> bool run(Body&& body)
    {
        try {
            step(std::forward<Body>(body));
            return true;
        } catch (const Cancelled&) {
            m_cancelled = true;
            return false;
        }
    }

    template <class Statement> decltype(auto) step(Statement&& statement)
    {
        for (;;) {
            try {
                return statement();
            } catch (const AppError& error) {
                handle(error);
            } catch (const std::exception& error) {
                handle(unexpected(error));
            }
        }
    }

    // Tells a failure caught outside the frame as a failed step would; true when the user chose Retry,
    // false after Cancel.
    bool retry(const std::exception_ptr& failure)
    {
        return run([&] {
            try {
                std::rethrow_exception(failure);
            } catch (const AppError& error) {
                handle(error);
            } catch (const std::exception& error) {
                handle(unexpected(error));
            }
        });
    }

    bool cancelled() const { return m_cancelled; }
    const QString& module() const { return m_module; }
    const QString& procedure() const { return m_procedure; }

    // The text of the warning box: lines separated by single carriage returns.
    static QString warningText(const AppError& error, const QString& module, const QString& procedure);
    static QString warningTitle();

    // What ends the session after an error of ErrorNumber::UserGone; nothing by default.
    static void setSessionEnd(std::function<void()> end);

    // For the component classes' property procedures: an error ends the statement quietly.
    template <class Statement> static void quietly(Statement&& statement) noexcept
    {
        try {
            statement();
        } catch (...) {
        }
    }

private:
    struct Cancelled
    {};

    // Returns on Retry; logs and throws Cancelled on Cancel.
    void handle(const AppError& error);
    static AppError unexpected(const std::exception& error);

    QString m_module;
    QString m_procedure;
    Logger m_logger;
    bool m_cancelled = false;
};

} // namespace Korvane
