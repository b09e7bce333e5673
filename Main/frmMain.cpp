#include "frmMain.h"

#include "HelpWindow.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace Korvane {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), m_lblName(new QLabel(this)), m_lblNumber(new QLabel(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Korvane"));
    m_lblName->setObjectName(QStringLiteral("lblName"));
    m_lblNumber->setObjectName(QStringLiteral("lblNumber"));

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_E), qApp, &QApplication::quit);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("Help Contents"), QKeySequence(Qt::CTRL | Qt::Key_H), this,
                    [this] { modInterfaceGlobals::ShowHelpTopic(this, 1000); });
    help->addAction(tr("Context Help"), QKeySequence(Qt::CTRL | Qt::Key_Y), this,
                    [this] { modInterfaceGlobals::ShowHelpTopic(this, HelpContextId); });

    auto* central = new QWidget(this);
    auto* layout = new QFormLayout(central);
    layout->addRow(tr("Signed in:"), m_lblName);
    layout->addRow(tr("User number:"), m_lblNumber);
    setCentralWidget(central);
    resize(640, 420);
}

frmMain* frmMain::instance()
{
    static QPointer<frmMain> window;
    if (!window) {
        window = new frmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}

void frmMain::RelogonUser()
{
    m_lblName->setText(g().gstrFirstName + QStringLiteral("    ") + g().gstrLastName);
    m_lblNumber->setText(QString::number(g().glngTrainerId));
}

void frmMain::PopulateCalendar() {}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program.
    QMainWindow::closeEvent(event);
    Shutdown::quitProgram();
}

} // namespace Korvane
