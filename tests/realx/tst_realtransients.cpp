// What a window manager is told each window stands over, on a real X server: the window it was opened
// from (WM_TRANSIENT_FOR), whether it is a dialog, whose record Qt writes as it maps it, or a plain
// window, whose record Qt never writes; once its opener closes, the window the opener stood over, and
// nothing once it stands free. And under a real window manager (xfwm4), where the keys go when the
// main window is restored with a window over it: to the window on top, which a person sees.
#include "EveryWindow.h"
#include "TestSupport.h"

#include "dialogs/frmMessageBox.h"
#include "shell/frmMain.h"
#include "tasks/frmAddTask.h"
#include "users/frmSetPassword.h"
#include "viewer/frmVantorReports.h"

#include "frmCardioGrid.h"

#include "core/Database.h"
#include "core/Deliverable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <memory>
#include <unistd.h>

using namespace Korvane;
using Testing::Opener;

namespace {

struct DisplayClose
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Xfce's window manager on the test's X server, with a settings bus and settings folder of its own,
// ended with everything it started once the test is done.
class Xfwm4
{
public:
    Xfwm4() = default;
    Xfwm4(const Xfwm4&) = delete;
    Xfwm4& operator=(const Xfwm4&) = delete;

    ~Xfwm4()
    {
        if (m_process.state() == QProcess::NotRunning) {
            return;
        }
        const auto group = static_cast<pid_t>(m_process.processId());
        ::kill(-group, SIGTERM);
        if (!m_process.waitForFinished(5000)) {
            ::kill(-group, SIGKILL);
            m_process.waitForFinished(5000);
        }
    }

    // Starts it, and whether it then manages the screen's windows (it names its check window on the
    // root window), within ten seconds.
    bool start(Display* display)
    {
        if (!m_settings.isValid()) {
            return false;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settings.path());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_settings.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        // A process group of its own, so that the bus and the settings service it starts end with it.
        m_process.setChildProcessModifier([] { ::setsid(); });
        m_process.start(QStringLiteral("dbus-run-session"),
                        {QStringLiteral("--"), QStringLiteral("xfwm4"), QStringLiteral("--compositor=off")});
        if (!m_process.waitForStarted(5000)) {
            return false;
        }
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* value = nullptr;
            XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &after, &value);
            const bool managed = value != nullptr && count == 1;
            if (value != nullptr) {
                XFree(value);
            }
            if (managed) {
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

private:
    QTemporaryDir m_settings;
    QProcess m_process;
};

// Asks the window manager to activate the window, as a task bar does when its button is clicked: a
// minimised window is restored with the windows over it.
void activateAsTaskBar(Display* display, const QWidget* window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<::Window>(window->winId());
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // asked by a pager or task bar, for the person
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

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

    // Whether the window manager holds the window minimised (its ICCCM state is iconic).
    bool isIconic(const QWidget* window) const
    {
        const Atom state = XInternAtom(m_display.get(), "WM_STATE", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        XSync(m_display.get(), False);
        XGetWindowProperty(m_display.get(), static_cast<::Window>(window->winId()), state, 0, 2, False, state, &type,
                           &format, &count, &after, &value);
        const bool iconic = value != nullptr && count >= 1 && *reinterpret_cast<long*>(value) == IconicState;
        if (value != nullptr) {
            XFree(value);
        }
        return iconic;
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

    // Cardio Entry open over the main window, over the whole of it or over a part; the main window
    // minimised and restored by the window manager as a task bar asks it to: the keyboard is in Cardio
    // Entry, on top, and stays there.
    void keysGoToTheWindowOnTopWhenTheMainWindowIsRestored_data()
    {
        QTest::addColumn<bool>("covering");
        QTest::newRow("over the whole of it") << true;
        QTest::newRow("over a part of it") << false;
    }

    void keysGoToTheWindowOnTopWhenTheMainWindowIsRestored()
    {
        QFETCH(bool, covering);
        Xfwm4 windowManager;
        if (!windowManager.start(m_display.get())) {
            QSKIP("xfwm4 did not start on this X server");
        }
        QPointer<QWidget> main = Testing::shownActive(frmMain::instance());
        Deliverable::setKind(DeliverableKind::ExerciseEntry);
        QPointer<QWidget> cardio = Testing::shownActive(new frmCardioGrid);
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath()); // the entry program's own connection
        }
        QTRY_COMPARE(recordedOver(cardio), static_cast<unsigned long>(main->winId()));
        const QRect whole = main->frameGeometry();
        if (covering) {
            cardio->setGeometry(main->geometry().adjusted(-20, -20, 20, 20));
        } else {
            cardio->move(whole.topLeft() + QPoint(whole.width() / 2, whole.height() / 2));
        }
        QTRY_COMPARE(QApplication::activeWindow(), cardio.data());

        main->showMinimized();
        QTRY_VERIFY(isIconic(main));
        activateAsTaskBar(m_display.get(), main);
        QTRY_VERIFY(!isIconic(main));
        QTRY_COMPARE(QApplication::activeWindow(), cardio.data());
        const auto keysIn = [this] {
            ::Window focused = 0;
            int revert = 0;
            XGetInputFocus(m_display.get(), &focused, &revert);
            return static_cast<unsigned long>(focused);
        };
        QTRY_COMPARE(keysIn(), static_cast<unsigned long>(cardio->winId()));
        QTest::qWait(500);
        QCOMPARE(QApplication::activeWindow(), cardio.data());
        QCOMPARE(keysIn(), static_cast<unsigned long>(cardio->winId()));
    }
};

QTEST_MAIN(TestRealTransients)
#include "tst_realtransients.moc"
