/*
 * Holds the caller in a nested event loop that quits when a one-shot timer fires or when a poll
 * finds the window hidden or deleted.
 */
#include "WindowPause.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace Korvane::WindowPause {
namespace {
double& scale()
{
    static double s = 1.0;
    return s;
}
} // namespace

bool wait(QWidget* window, int milliseconds)
{
    // Events handled in the loop may delete the window; the guarded pointer then reads null.
    QPointer<QWidget> alive(window);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (!alive || !alive->isVisible()) {
            loop.quit();
        }
    });
    // At a scale of 0.1, a pause of 500 ms takes 50.
    timer.start(static_cast<int>(milliseconds * scale()));
    watch.start(50);
    loop.exec();
    return alive && alive->isVisible();
}

void setScale(double s)
{
    scale() = s;
}

} // namespace Korvane::WindowPause
