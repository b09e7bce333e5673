#include "ScreenFit.h"

#include "base/ApplicationFilter.h"
#include "base/OnceLater.h"
#include "base/OwnWindows.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace Korvane::ScreenFit {
namespace {

constexpr char kScrollerName[] = "scrScreenFit";
constexpr char kContentName[] = "fraScreenFit";

// A border as wide as most window managers draw, and the room for a title bar of the desktop's font
// (the title bar is drawn by the window manager and does not scale with the window's own font).
constexpr int kBorder = 4;
constexpr int kTitleBarRoom = 32;

// The part of a window that holds its controls: a main window's central widget, any other window.
QWidget* hostOf(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window); main != nullptr && main->centralWidget() != nullptr) {
        return main->centralWidget();
    }
    return window;
}

// The least room a window's contents take: what a fixed window keeps, what a sizable one may shrink
// to.
QSize leastSize(QWidget* window)
{
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

class Scroller;
QSize scrolledSize(const Scroller* scroller, const QSize& room);
QSize roomOf(const QWidget* window);

// The scroll area around a window's contents: it keeps the room the window needs outside it (menu bar,
// status line), shows the focused control whenever the focus moves inside it, and grows the window
// within its screen when the contents come to need more room (a larger font), as a window opened
// with them would be.
class Scroller : public QScrollArea
{
public:
    Scroller(QWidget* host, QWidget* content, bool fixed)
        : QScrollArea(host), m_fixed(fixed), m_need(leastSize(content))
    {
        setObjectName(QLatin1String(kScrollerName));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(content);
        // The window's own background (its surface, its style sheet's) shows through, as before.
        viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now != nullptr && widget() != nullptr && widget()->isAncestorOf(now)) {
                ensureWidgetVisible(now);
            }
        });
    }

    // The room outside the scroll area, and whether the window kept one size before it scrolled.
    QSize chrome() const
    {
        // As laid out now: the menu bar and status line grow with the font.
        QWidget* shown = window();
        shown->layout()->activate();
        parentWidget()->layout()->activate();
        return shown->size() - size();
    }
    bool fixed() const { return m_fixed; }

    // The least room the contents take without scrolling.
    QSize contentNeed() const { return leastSize(widget()); }

protected:
    // The scroll area watches its contents: their layout's requests come here too.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && watched == widget()) {
            m_grow.ask();
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    void growWithContents()
    {
        const QSize need = contentNeed();
        const bool grew = need.width() > m_need.width() || need.height() > m_need.height();
        m_need = need;
        QWidget* shown = window();
        if (!grew || !shown->isVisible() ||
            (shown->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0) {
            return;
        }
        const QSize room = roomOf(shown);
        const QSize size = shown->size().expandedTo(scrolledSize(this, room)).boundedTo(room);
        if (size == shown->size()) {
            return;
        }
        if (m_fixed) {
            shown->setFixedSize(size);
        } else {
            shown->resize(size);
        }
    }

    const bool m_fixed;
    QSize m_need;
    OnceLater m_grow{this, [this] { growWithContents(); }};
};

Scroller* scrollerOf(QWidget* window)
{
    return hostOf(window)->findChild<Scroller*>(QLatin1String(kScrollerName), Qt::FindDirectChildrenOnly);
}

// Moves the window's contents into a scroll area in their place; none for a window without a layout.
Scroller* wrap(QWidget* window)
{
    QWidget* host = hostOf(window);
    QLayout* layout = host->layout();
    if (layout == nullptr) {
        return nullptr;
    }
    window->layout()->activate();
    const bool fixed = window->minimumSize() == window->maximumSize();
    QWidget* menuBar = layout->menuBar();
    if (menuBar != nullptr) {
        layout->setMenuBar(nullptr);
    }
    auto* content = new QWidget;
    content->setObjectName(QLatin1String(kContentName));
    // A fixed window's contents keep the size they had; a sizable window's contents take the room
    // the scroll area gives them, at least their least size.
    if (fixed) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    // The contents keep the margins of the window they filled, which a style gives a window alone.
    layout->setContentsMargins(layout->contentsMargins());
    content->setLayout(layout);
    auto* scroller = new Scroller(host, content, fixed);
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setMenuBar(menuBar);
    outer->addWidget(scroller);
    // Laid out at once, not once the event loop shows it: the room outside it is measured as laid out.
    scroller->show();
    // The window now takes the size given to it.
    window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return scroller;
}

// The size of a scrolled window for the room it has: its contents whole where the room allows, with
// a scroll bar across or down only where they need one.
QSize scrolledSize(const Scroller* scroller, const QSize& room)
{
    const QSize need = scroller->contentNeed();
    const QSize free = room - scroller->chrome();
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    bool across = need.width() > free.width();
    bool down = need.height() > free.height() - (across ? bar : 0);
    across = need.width() > free.width() - (down ? bar : 0);
    const QSize shown(qMin(need.width() + (down ? bar : 0), free.width()),
                      qMin(need.height() + (across ? bar : 0), free.height()));
    return scroller->chrome() + shown;
}

// The room a window has on its screen, within its frame.
QSize roomOf(const QWidget* window)
{
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen != nullptr ? screen->availableGeometry().size() : window->size();
    return available.shrunkBy(frameMargins(window));
}

bool fitting = false;

// Fits the program's windows to their screens as they are shown, and again when they grow past it.
class FitFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Resize) || !watched->isWidgetType() || fitting) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog) || !isOwnWindow(window) ||
            (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
            return false;
        }
        const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return false;
        }
        const QRect available = screen->availableGeometry();
        if (event->type() == QEvent::Resize) {
            if (!window->isVisible()) {
                return false;
            }
            // A shown window that has grown past its screen (a larger font, a longer text) is fitted
            // to it again, a scrolled one too; one that has grown past an edge of it is moved back
            // within.
            const QMargins frame = frameMargins(window);
            const QSize outer = window->size().grownBy(frame);
            if (outer.width() <= available.width() && outer.height() <= available.height()) {
                placeWithin(window, available);
                return false;
            }
        }
        fit(window, available);
        if (event->type() == QEvent::Show) {
            placeOnceShown(window);
        }
        return false;
    }

private:
    // Once the window has its final size and the window manager its frame, the frame is placed within
    // the screen again.
    static void placeOnceShown(QWidget* window)
    {
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
            if (window == nullptr || !window->isVisible() ||
                (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
                return;
            }
            const QScreen* screen = window->screen();
            if (screen != nullptr) {
                placeWithin(window, screen->availableGeometry());
            }
        });
    }
};

} // namespace

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (frame != inside) {
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    }
    return {kBorder, kTitleBarRoom, kBorder, kBorder};
}

void fit(QWidget* window, const QRect& available)
{
    QScopedValueRollback<bool> busy(fitting, true);
    const QMargins frame = frameMargins(window);
    const QSize room = available.size().shrunkBy(frame);
    Scroller* scroller = scrollerOf(window);
    if (scroller == nullptr) {
        const QSize least = leastSize(window);
        if (least.width() <= room.width() && least.height() <= room.height()) {
            if (window->width() > room.width() || window->height() > room.height()) {
                window->resize(window->size().boundedTo(room));
            }
            placeWithin(window, available);
            return;
        }
        scroller = wrap(window);
        if (scroller == nullptr) {
            placeWithin(window, available);
            return;
        }
    }
    // The menu bar and status line outside the scroll area keep their least size, where there is room.
    window->layout()->activate();
    const QSize size = scrolledSize(scroller, room).expandedTo(window->layout()->totalMinimumSize()).boundedTo(room);
    if (scroller->fixed()) {
        window->setFixedSize(size);
    } else {
        window->resize(size);
    }
    placeWithin(window, available);
}

void placeWithin(QWidget* window, const QRect& available)
{
    const QMargins frame = frameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    // A top-level window's position is that of its frame.
    const QPoint at = window->pos();
    const int x = qMax(available.left(), qMin(at.x(), available.left() + available.width() - outer.width()));
    const int y = qMax(available.top(), qMin(at.y(), available.top() + available.height() - outer.height()));
    if (QPoint(x, y) != at) {
        window->move(x, y);
    }
}

void install()
{
    installApplicationFilter<FitFilter>();
}

} // namespace Korvane::ScreenFit
