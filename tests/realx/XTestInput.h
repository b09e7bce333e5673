#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QString>

#include <Qt>

#include <memory>

class QEventLoop;
class QWidget;

namespace Korvane::Testing {

// Keys, clicks and turns of the wheel sent to the X server the test program shows its windows on,
// through its XTest extension, as a keyboard and a mouse send them: the server delivers them to the
// window that has the keyboard focus or lies under the pointer, a shifted character comes after a press
// of Shift, and two clicks in a row make a double click when the second comes within the interval. The
// input asked for is sent together, as fast as the server takes it, when `deliver` is called.
class XTestInput : public QAbstractNativeEventFilter
{
public:
    // On the display the program shows its windows on (the platform must be "xcb").
    XTestInput();
    ~XTestInput() override;
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    // The characters of the text, each on the key of the keyboard map that types it, with Shift where
    // the key types it shifted; an accented character that no key types, as its accent's dead key
    // followed by the letter.
    void type(const QString& text);
    // A key that types nothing, by its name: "Tab", "Return", "Escape", "Down", "F2"...; with Shift
    // held, "Shift+Tab".
    void key(const QString& name);
    // A click of the button (the left one unless told) at the point of the widget: the pointer moves
    // there first.
    void click(const QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Notches of the mouse wheel with the pointer at the point of the widget, which moves there first:
    // positive ones turned away from the person (up), negative ones towards them.
    void wheel(const QWidget* widget, QPoint at, int notches);

    // Sends what was asked for and waits until the program has handled all of it.
    void deliver();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void press(unsigned int keycode, bool down);
    void pressKey(unsigned long keysym);
    void typeKeysym(unsigned long keysym, const QString& character);

    struct Display;
    std::unique_ptr<Display> m_display;
    unsigned long m_marker = 0; // the atom of the messages that mark where a delivery ends
    quint32 m_sent = 0;         // the number of the last delivery's mark
    quint32 m_seen = 0;         // and of the last mark the program received
    QEventLoop* m_waiting = nullptr;
};

} // namespace Korvane::Testing
