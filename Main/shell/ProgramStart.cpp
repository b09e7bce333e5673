#include "ProgramStart.h"

#include "WindowRules.h"
#include "dialogs/PromptDialogs.h"
#include "look/ProgramPictures.h"
#include "shell/MainWindowOpener.h"
#include "shell/logic/SignOff.h"
#include "signin/frmLogin.h"
#include "signin/logic/StartUpWork.h"
#include "users/frmTraineeEntry.h"

#include "core/Deliverable.h"
#include "core/SignIn.h"

#include <QApplication>

namespace Korvane {

std::unique_ptr<frmLogin> startProgram()
{
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Quenmor"));
    // Windows come and go between sign-in and the main window; the program ends when the main
    // window closes or a window says so.
    QApplication::setQuitOnLastWindowClosed(false);
    Deliverable::setKind(DeliverableKind::MainProgram);
    // The settings and the database are made ready on a thread of their own while the windows are set
    // up; the login window takes them up once it shows.
    auto work = std::make_unique<StartUpWork>(Deliverable::folder());
    QApplication::setWindowIcon(ProgramPictures::icon());
    WindowRules::install();
    CommonGui::connectServices();
    SignOff::endSessionWhenUserGone(g());

    frmLogin::setNewAccountOpener([](const QString& loginName, const QString& password) {
        auto* entry = new frmTraineeEntry(loginName, password);
        QObject::connect(entry, &frmTraineeEntry::signedIn, &showMainWindow);
        entry->show();
    });
    auto login = std::make_unique<frmLogin>(nullptr, std::move(work));
    QObject::connect(login.get(), &frmLogin::signedIn, &showMainWindow);
    login->show();
    return login;
}

} // namespace Korvane
