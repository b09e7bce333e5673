#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace Korvane {

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

} // namespace Korvane
