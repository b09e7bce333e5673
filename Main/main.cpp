#include "HelpWindow.h"
#include "PromptDialogs.h"
#include "core/Connections.h"
#include "core/Deliverable.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

using namespace Korvane;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Quenmor"));
    Deliverable::setKind(DeliverableKind::MainProgram);
    CommonGui::install();

    const QDir folder(Deliverable::folder());
    g().gstrDatabaseLoc = folder.filePath(QStringLiteral("Data/Pacewell-Data.mdb"));
    g().gstrReportsLoc = folder.filePath(QStringLiteral("Reports"));
    g().gstrContextHelpLoc = folder.filePath(QStringLiteral("Help"));
    g().gstrHelpFileLoc = g().gstrContextHelpLoc;
    g().gstrServerAddress = ErrorReportServer::resolveAddress();
    modVtrUtility::OpenConnections();

    // Until the sign-in window arrives, the program opens on a plain window over the open database.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Korvane"));
    auto* help = window.menuBar()->addMenu(QObject::tr("&Help"));
    help->addAction(QObject::tr("Help Contents"), QKeySequence(Qt::CTRL | Qt::Key_H), &window,
                    [&window] { modInterfaceGlobals::ShowHelpTopic(&window, 1000); });
    window.setCentralWidget(new QLabel(QObject::tr("The database is open."), &window));
    window.resize(480, 320);
    window.show();
    return QApplication::exec();
}
