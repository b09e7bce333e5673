#include "TestSupport.h"

#include <QApplication>
#include <QTest>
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

QString menuPoppedUpBy(QWidget* target, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(target, button, {}, at);
    QWidget* popUp = QApplication::activePopupWidget();
    if (popUp == nullptr) {
        return {};
    }
    const QString name = popUp->objectName();
    popUp->close();
    return name;
}

} // namespace Korvane::Testing
