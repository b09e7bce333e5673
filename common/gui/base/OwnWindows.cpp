/*
 * Walks the widget's meta-object chain from its own class upwards and stops at the first class
 * name that begins with the namespace prefix.
 */
#include "OwnWindows.h"

#include <QByteArray>
#include <QMetaObject>
#include <QWidget>

namespace Korvane {

bool isOwnWindow(const QWidget* window)
{
    constexpr char kOwnClasses[] = "Korvane::";
    for (const QMetaObject* type = window->metaObject(); type != nullptr; type = type->superClass()) {
        if (qstrncmp(type->className(), kOwnClasses, sizeof kOwnClasses - 1) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace Korvane
