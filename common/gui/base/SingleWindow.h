#pragma once

#include <QPointer>
#include <QWidget>

namespace Korvane {

// Shows a window, raises it above the others and gives it the focus.
inline void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// The one window of its class that a deliverable keeps open at a time.
//
//     return SingleWindow<frmAbout>::present([parent] { return new frmAbout(parent); });
template <typename Window> class SingleWindow
{
public:
    // The window; nullptr before its first use and once it is gone.
    static QPointer<Window>& pointer()
    {
        static QPointer<Window> window;
        return window;
    }

    // The window, created by `create` when there is none.
    template <typename Create> static Window* obtain(Create&& create)
    {
        QPointer<Window>& window = pointer();
        if (!window) {
            window = create();
        }
        return window;
    }

    // The window, created when there is none, brought to the front.
    template <typename Create> static Window* present(Create&& create)
    {
        Window* window = obtain(create);
        bringToFront(window);
        return window;
    }

    // As obtain(), a new window when the last one was closed.
    template <typename Create> static Window* obtainAnew(Create&& create)
    {
        forgetClosed();
        return obtain(create);
    }

    // As present(), a new window when the last one was closed.
    template <typename Create> static Window* presentAnew(Create&& create)
    {
        forgetClosed();
        return present(create);
    }

    // The window, created when there is none, filled by `fill` and brought to the front; when the
    // fill fails (returns false) the window is not shown, and a new one goes again.
    template <typename Create, typename Fill> static Window* presentFilled(Create&& create, Fill&& fill)
    {
        forgetClosed();
        Window* window = obtain(create);
        if (fill(window)) {
            bringToFront(window);
        } else if (window->isHidden()) {
            window->close();
        }
        return window;
    }

    // Lets go of a window that was closed and is about to be deleted, so that the next use opens a
    // new one.
    static void forgetClosed()
    {
        QPointer<Window>& window = pointer();
        if (window && window->isHidden()) {
            window = nullptr;
        }
    }
};

} // namespace Korvane
