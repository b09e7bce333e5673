#include "clsStyle.h"

namespace Korvane {

void clsStyle::setClient(QWidget* window)
{
    m_client = window;
}

void clsStyle::setWhatsThisButton(bool shown)
{
    if (!m_client) {
        return;
    }
    QWidget* window = m_client;
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowFlags wanted =
        shown ? flags | Qt::WindowContextHelpButtonHint : flags & ~Qt::WindowContextHelpButtonHint;
    if (wanted == flags) {
        window->update();
        return;
    }
    // Changing the flags re-creates the native window: keep its place, size and visibility.
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlags(wanted);
    window->setGeometry(geometry);
    if (visible) {
        window->show();
    }
}

} // namespace Korvane
