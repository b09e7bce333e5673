// Started by bench_startup and bench_startup_history: shows Korvane's login window and ends once it
// takes input, or signs in.
//   bench_startup_child korvane FOLDER   Korvane's start-up with FOLDER as the program folder: prints
//       "shown" and ends when the login window has run its deferred start-up, has been painted with its
//       Login button enabled (the database then opens while the person types) and is back waiting
//       for input
//   bench_startup_child size FOLDER      as korvane, and prints "size WIDTH HEIGHT", the login window's
//       size as it was painted
//   bench_startup_child signin FOLDER NAME PASSWORD
//       Korvane's start-up; prints "ready" when the login window takes a sign-in, then signs in
//       with NAME and PASSWORD (without the splash's pause) and prints "signed-in MILLISECONDS",
//       the time from Login pressed until the main window is shown with the user's month.
#include "shell/ProgramStart.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"

#include "base/WindowPause.h"
#include "core/Deliverable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Calls its action for the first event that its condition picks.
class OnEvent : public QObject
{
public:
    using Condition = std::function<bool(QObject*, QEvent*)>;
    OnEvent(Condition condition, std::function<void()> action)
        : m_condition(std::move(condition)), m_action(std::move(action))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_action && m_condition(watched, event)) {
            const auto action = std::move(m_action);
            m_action = nullptr;
            action();
        }
        return false;
    }

private:
    Condition m_condition;
    std::function<void()> m_action;
};

// The login window takes a sign-in once its start-up has run and its Login button is enabled.
bool loginReady(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::EnabledChange && watched->objectName() == QLatin1String("cmdOK") &&
           static_cast<QWidget*>(watched)->isEnabled();
}

// A widget painted: what the user sees of the window is on the screen.
bool painted(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Paint && watched->isWidgetType();
}

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void signIn(Korvane::frmLogin* login, const QString& name, const QString& password)
{
    login->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(name);
    login->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
    QElapsedTimer timer;
    timer.start();
    login->cmdOK_Click();
    if (!Korvane::frmMain::instance()->isVisible()) {
        std::_Exit(2);
    }
    // Work the main window leaves for the event loop counts towards its opening.
    QTimer::singleShot(0, [timer] {
        say("signed-in " + QByteArray::number(timer.nsecsElapsed() / 1e6, 'f', 1));
        std::_Exit(0);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString mode = args.value(1);
    const bool showOnly = mode == QLatin1String("korvane") || mode == QLatin1String("size");
    if (!showOnly && mode != QLatin1String("signin")) {
        std::fputs("usage: bench_startup_child korvane|size FOLDER | signin FOLDER NAME PASSWORD\n", stderr);
        return 2;
    }
    Korvane::Deliverable::setFolder(args.value(2));
    Korvane::WindowPause::setScale(0);
    std::unique_ptr<Korvane::frmLogin> login;
    OnEvent shown(painted, [&] {
        QTimer::singleShot(0, [&] {
            say(mode == QLatin1String("size")
                    ? "size " + QByteArray::number(login->width()) + ' ' + QByteArray::number(login->height())
                    : QByteArray("shown"));
            std::_Exit(0);
        });
    });
    OnEvent ready(loginReady, [&] {
        if (showOnly) {
            app.installEventFilter(&shown);
            return;
        }
        say("ready");
        QTimer::singleShot(0, [&] { signIn(login.get(), args.value(3), args.value(4)); });
    });
    app.installEventFilter(&ready);
    login = Korvane::startProgram();
    return QApplication::exec();
}
