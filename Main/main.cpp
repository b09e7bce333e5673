#include "PromptDialogs.h"
#include "frmLogin.h"

#include "core/Deliverable.h"

#include <QApplication>

using namespace Korvane;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Quenmor"));
    // Windows come and go between sign-in and the main window; the program ends when the main
    // window closes or a window says so.
    QApplication::setQuitOnLastWindowClosed(false);
    Deliverable::setKind(DeliverableKind::MainProgram);
    CommonGui::install();

    frmLogin login;
    if (!login.Form_Load()) {
        return 1;
    }
    login.show();
    return QApplication::exec();
}
