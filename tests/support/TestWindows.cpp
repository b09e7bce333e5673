#include "TestSupport.h"

#include <QApplication>
#include <QWidget>

namespace Korvane::Testing {

void closeLeftoverWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            widget->close();
        }
    }
}

} // namespace Korvane::Testing
