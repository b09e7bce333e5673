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

bool SignOff::signOff()
{
    ErrorFrame frame(QStringLiteral("frmMain"), QStringLiteral("mnuChangeLogon_Click"));
    // The new instance starts first: when it cannot, this one stays fully signed in.
    const bool started = frame.run([] { ProgramLauncher::startNewInstance(QCoreApplication::applicationFilePath()); });
    if (started) {
        end();
    }
    return started;
}

void SignOff::endSession()
{
    if (!signOff()) {
        end();
    }
}

void SignOff::endSessionWhenUserGone()
{
    ErrorFrame::setSessionEnd([] {
        QTimer::singleShot(0, &instance(), [] {
            if (g().glngTrainerId != 0) {
                instance().endSession();
            }
        });
    });
}

void SignOff::end()
{
    g().glngTrainerId = 0;
    if (isSignalConnected(QMetaMethod::fromSignal(&SignOff::sessionEnded))) {
        emit sessionEnded();
    } else {
        Shutdown::quitProgram(); // no main window is open to close
    }
}

} // namespace Korvane
