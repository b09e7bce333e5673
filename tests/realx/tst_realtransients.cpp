// What a window manager is told each window stands over, on a real X server: the window it was opened
// from (WM_TRANSIENT_FOR), whether it is a dialog, whose record Qt writes as it maps it, or a plain
// window, whose record Qt never writes; once its opener closes, the window the opener stood over, and
// nothing once it stands free.
#include "EveryWindow.h"
#include "TestSupport.h"

#include "dialogs/frmMessageBox.h"
#include "shell/frmMain.h"
#include "tasks/frmAddTask.h"
#include "users/frmSetPassword.h"
#include "viewer/frmVantorReports.h"

#include "core/Database.h"

#include <QPointer>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

using namespace Korvane;
using Testing::Opener;

namespace {

struct DisplayClose
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

} // namespace

class TestRealTransients : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    std::unique_ptr<Display, DisplayClose> m_display;

    // The window the X server records the window as standing over; 0 for none.
    unsigned long recordedOver(const QWidget* window) const
    {
        ::Window over = 0;
        XSync(m_display.get(), False);
        if (XGetTransientForHint(m_display.get(), static_cast<::Window>(window->winId()), &over) == 0) {
            return 0;
        }
        return over;
    }

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        m_display.reset(XOpenDisplay(nullptr));
        QVERIFY(m_display != nullptr);
    }

    void init()
    {
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

    void cleanup()
    {
        delete frmMain::existing(); // left hidden: the next test opens one afresh
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
    }

    void theWindowManagerIsToldWhatEachWindowStandsOver_data()
    {
        QTest::addColumn<bool>("fromDialog");
        QTest::addColumn<Opener>("open");
        const Opener dialog = [] { return new frmSetPassword; };
        const Opener box = [] {
            auto* box = new frmMessageBox;
            box->prepare(QStringLiteral("There are no tests to show."), QStringLiteral("Body Weight Log"), false);
            return box;
        };
        const Opener plain = [] { return frmAddTask::showAddTask(); };
        QTest::newRow("dialog from the main window") << false << dialog;
        QTest::newRow("plain window from the main window") << false << plain;
        QTest::newRow("report viewer from the main window")
            << false << Opener([] { return frmVantorReports::instance(); });
        QTest::newRow("message box from a dialog") << true << box;
        QTest::newRow("plain window from a dialog") << true << plain;
    }

    void theWindowManagerIsToldWhatEachWindowStandsOver()
    {
        QFETCH(bool, fromDialog);
        QFETCH(Opener, open);
        QPointer<QWidget> main = Testing::shownActive(frmMain::instance());
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath());
        }
        QCOMPARE(recordedOver(main), 0UL);
        QPointer<QWidget> opener = fromDialog ? Testing::shownActive(new frmSetPassword) : main.data();
        QPointer<QWidget> window = Testing::shownActive(open());
        QTRY_COMPARE(recordedOver(window), static_cast<unsigned long>(opener->winId()));
        if (fromDialog) {
            opener->close();
            QTRY_COMPARE(recordedOver(window), static_cast<unsigned long>(main->winId()));
        }
        main->hide();
        QTRY_COMPARE(recordedOver(window), 0UL);
    }
};

QTEST_MAIN(TestRealTransients)
#include "tst_realtransients.moc"
