#pragma once

#include <QObject>
#include <QSystemTrayIcon>

namespace Korvane {

// The mouse messages a click on the icon stands for.
namespace MouseMessage {
constexpr qint32 Move = 512;
constexpr qint32 LeftButtonDown = 513;
constexpr qint32 LeftButtonUp = 514;
constexpr qint32 LeftButtonDoubleClick = 515;
constexpr qint32 RightButtonDown = 516;
constexpr qint32 RightButtonUp = 517;
constexpr qint32 RightButtonDoubleClick = 518;
constexpr qint32 MiddleButtonDown = 519;
constexpr qint32 MiddleButtonUp = 520;
} // namespace MouseMessage

// The icon's receiver, never shown: it owns the notification-area icon and hands each click on it
// to its owner as the numbers of the mouse messages the click stands for.
class hidden : public QObject
{
    Q_OBJECT

public:
    explicit hidden(QObject* parent);

    QSystemTrayIcon& trayIcon() { return *m_trayIcon; }

signals:
    void Clicked(qint32 message);

private:
    void Form_MouseMove(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon* const m_trayIcon;
};

} // namespace Korvane
