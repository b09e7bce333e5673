// The program's message window, driven as a user does, and the progress window of user creation
// and removal.
#include "TestSupport.h"

#include "WindowRules.h"
#include "dialogs/PromptDialogs.h"
#include "dialogs/frmMessageBox.h"
#include "dialogs/frmStatus.h"

#include "core/AppError.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Korvane;

// Opens the message window and the status window for real and checks what they show, return and
// leave behind. The message calls block until their window closes, so a test first queues an
// action with whenShown; a timer runs it inside the window's own event loop, where it reads the
// widgets and closes the window. The status window does not block and is driven by direct calls.
// Both kinds of test depend on process-wide state, the deliverable kind and the values in g(),
// which is reset around each test row.
Q_DECLARE_METATYPE(Korvane::DeliverableKind)

namespace {

const QString kMessage = QStringLiteral("Your workout has been saved.");
const QString kCaption = QStringLiteral("Saved Workout");

QStringList visibleButtons(const QWidget* window)
{
    QStringList names;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        // isVisible is false for a child of a hidden window, so this has to run while the window
        // is still up.
        if (button->isVisible()) {
            names << button->objectName();
        }
    }
    // Sorted so that the result does not depend on the order of the children; expected lists must
    // be in name order too.
    names.sort();
    return names;
}

bool messageWindowOpen()
{
    // The list holds hidden windows as well, so the answer stays true until the window object is
    // gone, not merely closed.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget* window) { return qobject_cast<const frmMessageBox*>(window) != nullptr; });
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private:
    // One timer and one action serve every test, so only one action can be pending: a second
    // whenShown replaces the first.
    QTimer m_driver;
    std::function<void(QWidget*)> m_action;

    // Runs the action on the modal window once it is up.
    void whenShown(std::function<void(QWidget*)> action)
    {
        m_action = std::move(action);
        // A zero timeout fires only when an event loop next runs. Call this before the blocking
        // call, whose loop then delivers it; called afterwards, it would come too late to close
        // the window.
        m_driver.start(0);
    }

    static void click(QWidget* window, const char* name)
    {
        // The name must be that of a QPushButton in the window, as the result of the search is
        // used unchecked.
        window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

private slots:
    void initTestCase()
    {
        WindowRules::install();
        CommonGui::connectServices();
        // Without single shot the zero timer would keep firing and run the action again for as
        // long as the window's loop went on.
        m_driver.setSingleShot(true);
        connect(&m_driver, &QTimer::timeout, this, [this] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr) {
                QTest::qFail("no modal window was shown", __FILE__, __LINE__);
                return;
            }
            m_action(window);
        });
    }

    void init()
    {
        Prompts::clearLog();
        g() = SignInValues();
    }

    void cleanup()
    {
        // An action that never ran holds references to locals of a finished test, so it is stopped
        // and dropped before the next row.
        m_driver.stop();
        m_action = nullptr;
        Testing::closeLeftoverWindows();
        Deliverable::setKind(DeliverableKind::MainProgram);
        g() = SignInValues();
    }

    void windowShowsTheMessage_data()
    {
        QTest::addColumn<DeliverableKind>("deliverable");
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        const QStringList okCancel = {QStringLiteral("cmdOK_0"), QStringLiteral("cmdOK_1")};
        const QStringList ok = {QStringLiteral("cmdOK_2")};
        // The main program's title is "Message Box" whatever caption is passed; the rows for the
        // other deliverables expect the caption itself.
        QTest::newRow("main program, message")
            << DeliverableKind::MainProgram << false << QStringLiteral("Message Box") << ok;
        QTest::newRow("main program, question")
            << DeliverableKind::MainProgram << true << QStringLiteral("Message Box") << okCancel;
        QTest::newRow("program design, message") << DeliverableKind::ProgramDesign << false << kCaption << ok;
        QTest::newRow("exercise entry, question") << DeliverableKind::ExerciseEntry << true << kCaption << okCancel;
    }

    void windowShowsTheMessage()
    {
        QFETCH(DeliverableKind, deliverable);
        QFETCH(bool, question);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        Deliverable::setKind(deliverable);
        QString shownTitle, shownText;
        QStringList shownButtons;
        bool closedOnEscape = false; // a message's one button is also its cancel button
        // The action only collects values. A QCOMPARE in here would return from the lambda alone
        // and let the test go on. If the action never runs, the strings stay empty and the
        // comparisons below fail.
        whenShown([&](QWidget* window) {
            shownTitle = window->windowTitle();
            shownText = window->findChild<QPlainTextEdit*>(QStringLiteral("fpTextMessage"))->toPlainText();
            shownButtons = visibleButtons(window);
            if (!question) {
                QTest::keyClick(window, Qt::Key_Escape);
                closedOnEscape = !window->isVisible();
            } else {
                // The question is closed with OK, since DisplayMyMessage is expected to return
                // true below.
                click(window, "cmdOK_0");
            }
        });
        if (question) {
            QVERIFY(frmMessageBox::DisplayMyMessage(kMessage, kCaption));
        } else {
            frmMessageBox::DisplayMessage(kMessage, kCaption);
        }
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownText, kMessage);
        QCOMPARE(shownButtons, buttons);
        QCOMPARE(closedOnEscape, !question);
        QVERIFY(!messageWindowOpen());
    }

    // Each question is answered afresh: an earlier OK never answers a later question.
    void questionAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("OK") << QStringLiteral("cmdOK_0") << true;
        QTest::newRow("Cancel") << QStringLiteral("cmdOK_1") << false;
        QTest::newRow("close box") << QStringLiteral("close") << false;
        QTest::newRow("Esc") << QStringLiteral("Esc") << false;
    }

    void questionAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, expected);
        // The first question is answered OK so that an answer left over from it would show up as
        // true in the three rows that expect false.
        whenShown([](QWidget* window) { click(window, "cmdOK_0"); });
        QVERIFY(frmMessageBox::DisplayMyMessage(QStringLiteral("First question?"), kCaption));

        whenShown([how](QWidget* window) {
            if (how == QLatin1String("close")) {
                window->close();
            } else if (how == QLatin1String("Esc")) {
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                click(window, qPrintable(how));
            }
        });
        QCOMPARE(frmMessageBox::DisplayMyMessage(QStringLiteral("Delete this workout?"), kCaption), expected);
        QVERIFY(!messageWindowOpen());
    }

    void statusBarFillsForItsMode_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("reportsOfFive");
        // The maximum is the number of reports times five: 31 * 5 = 155 here and 55 * 5 = 275 for
        // removal.
        QTest::newRow("new user") << false << QStringLiteral("Creating New User") << 155 << 31;
        QTest::newRow("user removal") << true << QStringLiteral("Deleting Current User") << 275 << 55;
    }

    void statusBarFillsForItsMode()
    {
        QFETCH(bool, deleting);
        QFETCH(QString, title);
        QFETCH(int, maximum);
        QFETCH(int, reportsOfFive);
        // Set before the window is made, because the title and maximum checked below depend on it.
        g().gblnDeleteTrainee = deleting;
        frmStatus window;
        window.show();
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar2"));
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), maximum);

        for (int report = 0; report < reportsOfFive; ++report) {
            window.DisplayProcedures(5);
        }
        QCOMPARE(bar->value(), maximum);
        QCOMPARE(int(g().gintStatusTotal), maximum);

        // A total past the end is refused and changes nothing.
        QVERIFY_THROWS_EXCEPTION(AppError, window.DisplayProcedures(5));
        // For a new user the refused report would have made 160 of 155; both the bar and the
        // shared total must still read 155.
        QCOMPARE(bar->value(), maximum);
        QCOMPARE(int(g().gintStatusTotal), maximum);

        window.UnloadForm();
        QVERIFY(!window.isVisible());
        QCOMPARE(int(g().gintStatusTotal), 0);
    }

    void secondStatusWindowStartsEmpty()
    {
        {
            // The inner scope destroys this window before the second is made. Its ten reports
            // bring the total to 50, so a total carried over would make the second bar show 55
            // instead of 5 after one report.
            frmStatus first;
            first.show();
            for (int report = 0; report < 10; ++report) {
                first.DisplayProcedures(5);
            }
            first.UnloadForm();
        }
        frmStatus second;
        second.show();
        auto* bar = second.findChild<QProgressBar*>(QStringLiteral("ProgressBar2"));
        QCOMPARE(bar->value(), 0);
        second.DisplayProcedures(5);
        QCOMPARE(bar->value(), 5);
        second.UnloadForm();
    }

    void userCannotCloseTheStatusWindow()
    {
        frmStatus window;
        window.show();
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // close() returns false when the window ignores the close event; UnloadForm below is the
        // way that does close it.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        window.UnloadForm();
        QVERIFY(!window.isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
