/*
 * Translates each activation reported by the tray icon into a list of mouse message numbers and
 * emits them one at a time through Clicked. The list order is the order in which the owner sees
 * them.
 */
#include "hidden.h"

#include "chgIcon.h"
#include "core/ErrorFrame.h"

#include <QList>

namespace Korvane {

hidden::hidden(QObject* parent) : QObject(parent), m_trayIcon(new QSystemTrayIcon(this))
{
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &hidden::Form_MouseMove);
}

void hidden::Form_MouseMove(QSystemTrayIcon::ActivationReason reason)
{
    ErrorFrame frame(QStringLiteral("Hidden"), QStringLiteral("Form_Load"), &chgIcon::WriteErrorLog);
    frame.run([&] {
        // The windowing layer reports a whole click (or double click) at once: it stands for the
        // button's down and up messages in turn.
        QList<qint32> messages;
        switch (reason) {
        // A plain click emits 513 and then 514.
        case QSystemTrayIcon::Trigger:
            messages = {MouseMessage::LeftButtonDown, MouseMessage::LeftButtonUp};
            break;
        case QSystemTrayIcon::DoubleClick:
            // A double click gives the single number 515, with no button-up after it.
            messages = {MouseMessage::LeftButtonDoubleClick};
            break;
        case QSystemTrayIcon::Context:
            messages = {MouseMessage::RightButtonDown, MouseMessage::RightButtonUp};
            break;
        case QSystemTrayIcon::MiddleClick:
            messages = {MouseMessage::MiddleButtonDown, MouseMessage::MiddleButtonUp};
            break;
        // Leaves the list empty, so nothing is emitted.
        case QSystemTrayIcon::Unknown:
            break;
        }
        for (const qint32 message : messages) {
            emit Clicked(message);
        }
    });
}

} // namespace Korvane
