#include "TransientWindows.h"

#include "base/ApplicationFilter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace Korvane::TransientWindows {
namespace {

constexpr char kFreeProperty[] = "korvaneStandsFree";
// Longer chains of windows over windows than a person ever opens end the walk along one.
constexpr int kDeepest = 64;

// A window a person works in: not a menu, a tool tip or a splash picture.
bool isWorkWindow(const QWidget* widget)
{
    if (widget == nullptr || !widget->isWindow()) {
        return false;
    }
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

QWidget* widgetOf(const QWindow* handle)
{
    if (handle == nullptr) {
        return nullptr;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == handle) {
            return window;
        }
    }
    return nullptr;
}

// The window the window stands over, or nullptr when it stands free.
QWidget* standsOver(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? widgetOf(handle->transientParent()) : nullptr;
}

// Whether `window` is `over` or stands, directly or through others, over it.
bool isOrStandsOver(const QWidget* window, const QWidget* over)
{
    const QWindow* step = window->windowHandle();
    for (int depth = 0; step != nullptr && depth < kDeepest; ++depth, step = step->transientParent()) {
        if (step == over->windowHandle()) {
            return true;
        }
    }
    return false;
}

// The window that `window` can stand over, from `candidate` on: the candidate when it is a shown
// window to work in, else the window the candidate stands over, and so on; nullptr when none is left,
// or when the one found stands over `window` itself.
QWidget* shownOpener(QWidget* candidate, const QWidget* window)
{
    for (int depth = 0; candidate != nullptr && depth < kDeepest; ++depth) {
        if (candidate != window && candidate->isVisible() && isWorkWindow(candidate)) {
            return isOrStandsOver(candidate, window) ? nullptr : candidate;
        }
        candidate = standsOver(candidate);
    }
    return nullptr;
}

// Tells the window manager what the window stands over (WM_TRANSIENT_FOR), as it is now. Qt writes
// it only for a dialog, and only as it maps it: a plain window's is written here once it is mapped,
// and any window's again when it moves on. Nothing on a platform other than X11.
void tellWindowManager(const QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return; // the offscreen platform, too, may offer an X11 interface, without a connection
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    const QWindow* handle = window->windowHandle();
    if (connection == nullptr || handle == nullptr || handle->handle() == nullptr) {
        return;
    }
    const auto own = static_cast<xcb_window_t>(handle->winId());
    const QWindow* over = handle->transientParent();
    if (over != nullptr && over->handle() != nullptr) {
        const auto parent = static_cast<xcb_window_t>(over->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, own, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &parent);
    } else {
        xcb_delete_property(connection, own, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

void standOver(QWidget* window, QWidget* opener)
{
    QWindow* handle = window->windowHandle();
    QWindow* over = opener != nullptr ? opener->windowHandle() : nullptr;
    if (handle != nullptr && handle->transientParent() != over) {
        handle->setTransientParent(over);
    }
}

// Makes each window transient for the one it was opened from as it is shown, before it is mapped, and
// moves the windows standing over a window on when it closes.
class TransientFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate &&
             type != QEvent::WindowStateChange) ||
            !watched->isWidgetType() || !isWorkWindow(static_cast<QWidget*>(watched))) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::WindowActivate) {
            activated(window);
        } else if (type == QEvent::WindowStateChange) {
            // A window minimised is activated next as it is restored, where the windows over it hide it.
            if (window->isMinimized() && !m_minimised.contains(window)) {
                m_minimised.append(window);
            }
        } else if (event->spontaneous()) {
            // Minimised or restored by the window manager: it stays what it was, and so do the windows
            // over it, which the window manager minimises and restores along with it.
        } else if (type == QEvent::Show) {
            standOverOpener(window);
        } else {
            moveOnFrom(window);
        }
        return false;
    }

private:
    // A window activated as it is restored from minimised, or wholly behind the windows over it, hands
    // the keyboard on to the one of those a person sees on top (the one of them active last): a window
    // manager restoring a window with the windows over it activates the window itself, and the keys
    // would go where nobody sees them.
    void activated(QWidget* window)
    {
        const bool restored = m_minimised.removeAll(window) > 0;
        m_minimised.removeAll(nullptr);
        m_lastActive = window;
        m_activeOrder.removeAll(window);
        m_activeOrder.removeAll(nullptr);
        m_activeOrder.append(window);
        QList<QWidget*> over;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window && other->isVisible() && !other->isMinimized() && isWorkWindow(other) &&
                isOrStandsOver(other, window)) {
                over << other;
            }
        }
        if (over.isEmpty() || (!restored && !hidesWholly(over, window))) {
            return;
        }
        QWidget* top = over.constLast();
        for (const QPointer<QWidget>& earlier : std::as_const(m_activeOrder)) {
            if (over.contains(earlier.data())) {
                top = earlier;
            }
        }
        QTimer::singleShot(0, top, [top = QPointer<QWidget>(top), window = QPointer<QWidget>(window)] {
            if (top != nullptr && top->isVisible() && window != nullptr && window->isActiveWindow()) {
                top->raise();
                top->activateWindow();
            }
        });
    }

    // Whether the windows cover the whole of the window, frames and all.
    static bool hidesWholly(const QList<QWidget*>& windows, const QWidget* window)
    {
        QRegion shown(window->frameGeometry());
        for (const QWidget* other : windows) {
            shown -= QRegion(other->frameGeometry());
        }
        return shown.isEmpty();
    }

    void standOverOpener(QWidget* window)
    {
        QWidget* opener = nullptr;
        if (!window->property(kFreeProperty).toBool()) {
            // The window it belongs to, else the one that has the keyboard, else the one that had it last.
            QWidget* candidate =
                window->parentWidget() != nullptr ? window->parentWidget()->window() : QApplication::activeWindow();
            if (candidate == nullptr || candidate == window) {
                candidate = m_lastActive;
            }
            // While a modal window waits, a window opened stands over it: behind it, it could not be used.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != window && (candidate == nullptr || !isOrStandsOver(candidate, modal))) {
                candidate = modal;
            }
            opener = shownOpener(candidate, window);
        }
        standOver(window, opener);
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
            if (window != nullptr && window->isVisible()) {
                tellWindowManager(window);
            }
        });
    }

    // The windows standing over a window that has closed (or is being deleted) move on to the window
    // it stood over, or stand free.
    static void moveOnFrom(const QWidget* closed)
    {
        const QWindow* handle = closed->windowHandle();
        if (handle == nullptr) {
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const QWindow* own = window->windowHandle();
            if (window != closed && own != nullptr && own->transientParent() == handle) {
                standOver(window, shownOpener(standsOver(closed), window));
                if (window->isVisible()) {
                    tellWindowManager(window);
                }
            }
        }
    }

    QPointer<QWidget> m_lastActive;
    QList<QPointer<QWidget>> m_activeOrder; // the windows in the order they were last active, the last last
    QList<QPointer<QWidget>> m_minimised;   // the windows minimised since they were last active
};

} // namespace

void keepFree(QWidget* window)
{
    window->setProperty(kFreeProperty, true);
    standOver(window, nullptr);
}

void install()
{
    installApplicationFilter<TransientFilter>();
}

} // namespace Korvane::TransientWindows
