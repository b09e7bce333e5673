// Every window stands over the window it was opened from, so that no click on that window hides it:
// each window of every deliverable opened from the main window, and a message box, a dialog, the
// report viewer, a plain window and the help window opened from one of those. A window that outlives
// its opener moves on to the window the opener stood over, and stands free once none is left; the
// main window and a window opened with no other window open stand free.
#include "EveryWindow.h"
#include "TestSupport.h"

#include "dialogs/HelpWindow.h"
#include "dialogs/PromptDialogs.h"
#include "dialogs/frmMessageBox.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "tasks/frmAddTask.h"
#include "users/frmSetPassword.h"
#include "viewer/frmVantorReports.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Korvane;

namespace {

// The window the window stands over, as the window system is told.
QWindow* over(const QWidget* window)
{
    return window->windowHandle() != nullptr ? window->windowHandle()->transientParent() : nullptr;
}

frmMessageBox* message(const QString& text)
{
    auto* box = new frmMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->prepare(text, QStringLiteral("Body Weight Log"), false);
    return box;
}

using Testing::Opener;

// Runs `react` when the window it watches is asked to close, before it closes.
class OnClose : public QObject
{
public:
    OnClose(QWidget* window, std::function<void()> react) : QObject(window), m_react(std::move(react))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            m_react();
        }
        return false;
    }

private:
    std::function<void()> m_react;
};

} // namespace

class TestTransientWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // The main window, shown and active.
    static QWidget* mainWindow() { return Testing::shownActive(frmMain::instance()); }

    // The sandbox's database open, as a window that closes (the main window, a library's) closes it as
    // it goes, though it is deleted later.
    void keepDatabaseOpen() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath());
        }
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::keepInstalledCopy(*m_sandbox));
    }

    void cleanup()
    {
        delete frmMain::existing(); // a main window left hidden, which the next test opens afresh
        Testing::closeWindowsAndLibraries();
        m_sandbox.reset();
    }

    // Each window opened from the main window stands over it, and a message box opened from that
    // window over that window; once the window closes, the box moves on to the main window, and once
    // the main window closes too, the box stands free.
    void everyWindowStandsOverTheMainWindowAndItsBoxOverIt_data() { Testing::everyWindowRows(); }

    void everyWindowStandsOverTheMainWindowAndItsBoxOverIt()
    {
        QPointer<QWidget> main = mainWindow();
        QPointer<QWidget> window = Testing::openRowActive(*m_sandbox);
        if (window == main) {
            QSKIP("The main window opens from no other.");
        }
        QCOMPARE(over(window), main->windowHandle());

        QPointer<QWidget> box = Testing::shownActive(message(QStringLiteral("There are no tests to show.")));
        QCOMPARE(over(box), window->windowHandle());
        window->hide();
        QCOMPARE(over(box), main->windowHandle());
        main->hide();
        QCOMPARE(over(box), nullptr);
        box->close();
    }

    // What a window opened from a dialog (itself opened from the main window) stands over: that
    // dialog; once the dialog is gone (deleted, not only closed), the main window, never a window
    // that has gone.
    void aWindowOpenedFromADialogStandsOverIt_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("message box") << Opener([] { return message(QStringLiteral("Passwords do not match. ")); });
        QTest::newRow("toolkit's message box") << Opener([] {
            auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Korvane"), QStringLiteral("Saved."));
            box->setAttribute(Qt::WA_DeleteOnClose);
            return box;
        });
        QTest::newRow("dialog") << Opener([] { return frmAbout::showWindow(nullptr); });
        QTest::newRow("report viewer") << Opener([] { return frmVantorReports::instance(); });
        QTest::newRow("plain window") << Opener([] { return frmAddTask::showAddTask(); });
        QTest::newRow("help window") << Opener([] {
            modInterfaceGlobals::ShowHelpTopic(nullptr, frmSetPassword::HelpContextId);
            return modInterfaceGlobals::helpWindow();
        });
    }

    void aWindowOpenedFromADialogStandsOverIt()
    {
        QFETCH(Opener, open);
        QPointer<QWidget> main = mainWindow();
        QPointer<QWidget> dialog = Testing::shownActive(new frmSetPassword);
        QCOMPARE(over(dialog), main->windowHandle());

        keepDatabaseOpen();
        QPointer<QWidget> window = Testing::shownActive(open());
        QCOMPARE(over(window), dialog->windowHandle());
        delete dialog;
        QCOMPARE(over(window), main->windowHandle());
        // Shown again, it stands over the window it is opened from this time.
        window->hide();
        QPointer<QWidget> other = Testing::shownActive(new frmSetPassword);
        Testing::shownActive(window);
        QCOMPARE(over(window), other->windowHandle());
    }

    // The program's own message box, asked from a dialog, stands over that dialog while it waits for
    // the answer, though the main window lies behind both.
    void aPromptAskedFromADialogStandsOverIt()
    {
        QPointer<QWidget> main = mainWindow();
        QPointer<QWidget> dialog = Testing::shownActive(new frmSetPassword);
        bool asked = false;
        QWindow* stoodOver = nullptr;
        QTimer::singleShot(0, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                asked = true;
                stoodOver = over(box);
                box->close();
            }
        });
        CommonGui::showPrompt({PromptKind::Message, QStringLiteral("Korvane Security"),
                               QStringLiteral("The password you have entered is not the password of this user.")});
        QVERIFY(asked);
        QCOMPARE(stoodOver, dialog->windowHandle());
        QVERIFY(main->isVisible());
    }

    // A window opened as the window it comes from closes (a box its closing shows) goes on with what
    // that window stood over, the main window, as soon as that window has gone.
    void aWindowOpenedAsItsOpenerClosesMovesOn()
    {
        QPointer<QWidget> main = mainWindow();
        QPointer<QWidget> dialog = Testing::shownActive(new frmSetPassword);
        QPointer<QWidget> box;
        new OnClose(dialog, [&box] {
            box = message(QStringLiteral("The change will take effect the next time you log in."));
            box->show();
        });
        dialog->close();
        QVERIFY(box != nullptr && box->isVisible());
        QVERIFY(dialog == nullptr || !dialog->isVisible());
        QCOMPARE(over(box), main->windowHandle());
    }

    // A window minimised (hidden by the window manager, not closed) keeps the windows over it, which
    // are minimised and restored with it.
    void aMinimisedWindowKeepsTheWindowsOverIt()
    {
        QPointer<QWidget> main = mainWindow();
        QPointer<QWidget> dialog = Testing::shownActive(new frmSetPassword);
        QHideEvent minimised;
        QSpontaneKeyEvent::setSpontaneous(&minimised);
        QCoreApplication::instance()->notify(main, &minimised); // as the window system sends it
        QCOMPARE(over(dialog), main->windowHandle());
        QShowEvent restored;
        QSpontaneKeyEvent::setSpontaneous(&restored);
        QCoreApplication::instance()->notify(dialog, &restored);
        QCOMPARE(over(dialog), main->windowHandle());
    }

    // A window stands free when no other window of the program is open when it opens, and the main
    // window stands free whatever window it is opened from.
    void windowsThatStandFree()
    {
        QPointer<QWidget> alone = Testing::shownActive(new frmSetPassword);
        QCOMPARE(over(alone), nullptr);
        QPointer<QWidget> main = mainWindow();
        QCOMPARE(over(main), nullptr);
        main->hide();
        Testing::shownActive(alone);
        Testing::shownActive(main);
        QCOMPARE(over(main), nullptr);
    }
};

QTEST_MAIN(TestTransientWindows)
#include "tst_transientwindows.moc"
