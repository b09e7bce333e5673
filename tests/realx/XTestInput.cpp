#include "XTestInput.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#include <xcb/xcb.h>

// The X headers last: their macros (None, KeyPress, Bool...) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace Korvane::Testing {
namespace {

constexpr int kDeliveryTimeoutMs = 10000;

// The keysym of a character: Latin-1 characters are their own, the others their Unicode value marked.
KeySym keysymOf(QChar character)
{
    const char16_t code = character.unicode();
    if ((code >= 0x20 && code <= 0x7e) || (code >= 0xa0 && code <= 0xff)) {
        return code;
    }
    // The Latin-2 letters of a Czech keyboard's digit row, which its map names by their own keysyms.
    static const QHash<char16_t, KeySym> latin2{
        {0x011B, XK_ecaron}, {0x0161, XK_scaron}, {0x010D, XK_ccaron}, {0x0159, XK_rcaron}, {0x017E, XK_zcaron}};
    return latin2.value(code, 0x01000000 | code);
}

} // namespace

// The test's own connection to the server, and a window of the program that the marks are sent to.
struct XTestInput::Display
{
    ::Display* x = nullptr;
    QWindow marks;
};

XTestInput::XTestInput() : m_display(std::make_unique<Display>())
{
    m_display->x = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (m_display->x == nullptr || !XTestQueryExtension(m_display->x, &event, &error, &major, &minor)) {
        qFatal("no X server with the XTest extension on DISPLAY '%s'", qgetenv("DISPLAY").constData());
    }
    m_marker = XInternAtom(m_display->x, "KORVANE_TEST_DELIVERED", False);
    m_display->marks.create();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XTestInput::~XTestInput()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // Nothing stays pressed for the next test.
    XTestFakeKeyEvent(m_display->x, XKeysymToKeycode(m_display->x, XK_Shift_L), False, CurrentTime);
    XCloseDisplay(m_display->x);
}

void XTestInput::press(unsigned int keycode, bool down)
{
    XTestFakeKeyEvent(m_display->x, keycode, down ? True : False, CurrentTime);
}

void XTestInput::pressKey(unsigned long keysym)
{
    const KeyCode keycode = XKeysymToKeycode(m_display->x, keysym);
    if (keycode == 0) {
        qFatal("no key of the keyboard map types the keysym 0x%lx", keysym);
    }
    press(keycode, true);
    press(keycode, false);
}

void XTestInput::typeKeysym(unsigned long keysym, const QString& character)
{
    const KeyCode keycode = XKeysymToKeycode(m_display->x, keysym);
    if (keycode == 0) {
        qFatal("no key of the keyboard map types '%s'", qPrintable(character));
    }
    // The key types the keysym by itself (level 0) or with Shift (level 1).
    const bool shifted = XkbKeycodeToKeysym(m_display->x, keycode, 0, 0) != keysym;
    if (shifted && XkbKeycodeToKeysym(m_display->x, keycode, 0, 1) != keysym) {
        qFatal("the key of '%s' types it neither alone nor with Shift", qPrintable(character));
    }
    const KeyCode shift = XKeysymToKeycode(m_display->x, XK_Shift_L);
    if (shifted) {
        press(shift, true);
    }
    press(keycode, true);
    press(keycode, false);
    if (shifted) {
        press(shift, false);
    }
}

void XTestInput::type(const QString& text)
{
    // The dead keys of the accents, for a character that no key of the map types by itself.
    static const QHash<char16_t, KeySym> deadKeys{{0x0300, XK_dead_grave},
                                                  {0x0301, XK_dead_acute},
                                                  {0x0302, XK_dead_circumflex},
                                                  {0x0303, XK_dead_tilde},
                                                  {0x0308, XK_dead_diaeresis}};
    for (const QChar character : text) {
        const KeySym keysym = keysymOf(character);
        const QString decomposed = character.decomposition();
        if (XKeysymToKeycode(m_display->x, keysym) == 0 && decomposed.size() == 2 &&
            deadKeys.contains(decomposed.at(1).unicode())) {
            typeKeysym(deadKeys.value(decomposed.at(1).unicode()), character);
            typeKeysym(keysymOf(decomposed.at(0)), character);
            continue;
        }
        typeKeysym(keysym, character);
    }
}

void XTestInput::key(const QString& name)
{
    QStringList parts = name.split(QLatin1Char('+'));
    const QString last = parts.takeLast();
    QList<KeyCode> held;
    for (const QString& modifier : parts) {
        const KeySym keysym = XStringToKeysym(qPrintable(modifier + QStringLiteral("_L")));
        held << XKeysymToKeycode(m_display->x, keysym);
        if (keysym == NoSymbol || held.constLast() == 0) {
            qFatal("no modifier key '%s'", qPrintable(modifier));
        }
        press(held.constLast(), true);
    }
    const KeySym keysym = XStringToKeysym(qPrintable(last));
    if (keysym == NoSymbol) {
        qFatal("no key named '%s'", qPrintable(last));
    }
    pressKey(keysym);
    for (auto modifier = held.crbegin(); modifier != held.crend(); ++modifier) {
        press(*modifier, false);
    }
}

void XTestInput::click(const QWidget* widget, QPoint at, Qt::MouseButton button)
{
    const unsigned int pressed = button == Qt::MiddleButton ? Button2 : button == Qt::RightButton ? Button3 : Button1;
    const QPoint global = widget->mapToGlobal(at);
    XTestFakeMotionEvent(m_display->x, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(m_display->x, pressed, True, CurrentTime);
    XTestFakeButtonEvent(m_display->x, pressed, False, CurrentTime);
}

void XTestInput::wheel(const QWidget* widget, QPoint at, int notches)
{
    // The server reports a notch as a click of button 4 (up) or 5 (down).
    const QPoint global = widget->mapToGlobal(at);
    XTestFakeMotionEvent(m_display->x, -1, global.x(), global.y(), CurrentTime);
    const unsigned int button = notches > 0 ? Button4 : Button5;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        XTestFakeButtonEvent(m_display->x, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display->x, button, False, CurrentTime);
    }
}

void XTestInput::deliver()
{
    // The server handles the fake input before the next request of this connection, so the mark sent
    // after it reaches the program after every event the input made.
    XClientMessageEvent mark{};
    mark.type = ClientMessage;
    mark.window = m_display->marks.winId();
    mark.message_type = m_marker;
    mark.format = 32;
    mark.data.l[0] = static_cast<long>(++m_sent);
    XSendEvent(m_display->x, mark.window, False, NoEventMask, reinterpret_cast<XEvent*>(&mark));
    XFlush(m_display->x);

    QEventLoop loop;
    QTimer::singleShot(kDeliveryTimeoutMs, &loop, &QEventLoop::quit);
    m_waiting = &loop;
    if (m_seen != m_sent) {
        loop.exec();
    }
    m_waiting = nullptr;
    if (m_seen != m_sent) {
        qFatal("the X server did not deliver the input within %d ms", kDeliveryTimeoutMs);
    }
}

bool XTestInput::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* mark = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (mark->type != m_marker) {
        return false;
    }
    m_seen = mark->data.data32[0];
    if (m_waiting != nullptr && m_seen == m_sent) {
        m_waiting->quit();
    }
    return true;
}

} // namespace Korvane::Testing
