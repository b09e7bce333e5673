/*
 * Ends a signed-in session: a new instance is started, the user number is cleared, and the main
 * window is told or the program quits. The ways in differ only in what happens when the new
 * instance cannot start; they all finish in end().
 */
#include "SignOff.h"

#include "shell/logic/ProgramLauncher.h"

#include "core/ErrorFrame.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QTimer>

namespace Korvane {

SignOff& SignOff::instance()
{
    static SignOff signOff;
    return signOff;
}

bool SignOff::signOff(SignInValues& session)
{
    ErrorFrame frame(QStringLiteral("frmMain"), QStringLiteral("mnuChangeLogon_Click"));
    // The new instance starts first: when it cannot, this one stays fully signed in.
    const bool started = frame.run([] { ProgramLauncher::startNewInstance(QCoreApplication::applicationFilePath()); });
    if (started) {
        end(session);
    }
    return started;
}

void SignOff::endSession(SignInValues& session)
{
    // On success signOff has already called end(), so only the failed start is left to finish
    // here.
    if (!signOff(session)) {
        end(session);
    }
}

void SignOff::endSessionWhenUserGone(SignInValues& session)
{
    ErrorFrame::setSessionEnd([&session] {
        QTimer::singleShot(0, &instance(), [&session] {
            // Tested when the timer fires, because the session may have ended in the meantime and
            // a second end would start one more instance. The session is held by reference and
            // must outlive this hook.
            if (session.glngTrainerId != 0) {
                instance().endSession(session);
            }
        });
    });
}

void SignOff::end(SignInValues& session)
{
    // Cleared before the signal, so a listener already finds no user signed in.
    session.glngTrainerId = 0;
    if (isSignalConnected(QMetaMethod::fromSignal(&SignOff::sessionEnded))) {
        emit sessionEnded();
    } else {
        Shutdown::quitProgram(); // no main window is open to close
    }
}

} // namespace Korvane
