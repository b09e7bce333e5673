/*
 * Takes the maximise button out of a window's flags and gives the window a child object that, on
 * each show, connects to its native handle's screen signals and then sets its maximum size, which
 * those signals set anew.
 */
#include "placing/SizableFrame.h"

#include "placing/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Korvane::SizableFrame {
namespace {

// Holds the window's largest size to its screen's available area, frame excluded, as it is shown and
// whenever it moves to another screen or that screen's area changes.
class LargestSize : public QObject
{
public:
    // The window is also the parent, so it owns this object.
    explicit LargestSize(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            follow();
            hold();
        }
        return false;
    }

private:
    void follow()
    {
        QWindow* handle = m_window->windowHandle();
        // Showing the same handle again must not add a second lambda, which Qt::UniqueConnection
        // cannot prevent.
        if (handle == nullptr || handle == m_followed) {
            return;
        }
        m_followed = handle;
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            hold();
            if (screen != nullptr) {
                // Returning to an earlier screen adds no second connection.
                connect(screen, &QScreen::availableGeometryChanged, this, &LargestSize::hold, Qt::UniqueConnection);
            }
        });
        if (handle->screen() != nullptr) {
            connect(handle->screen(), &QScreen::availableGeometryChanged, this, &LargestSize::hold,
                    Qt::UniqueConnection);
        }
    }

    void hold()
    {
        const QScreen* screen = m_window->screen() != nullptr ? m_window->screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            // With no frame drawn yet, 1920 by 1040 less margins of 4, 32, 4 and 4 gives 1912 by
            // 1004.
            m_window->setMaximumSize(screen->availableGeometry().size().shrunkBy(ScreenFit::frameMargins(m_window)));
        }
    }

    QWidget* m_window;
    QWindow* m_followed = nullptr;
};

} // namespace

void apply(QWidget* window)
{
    // Changing the flags hides a visible window until it is shown again.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new LargestSize(window);
}

} // namespace Korvane::SizableFrame
