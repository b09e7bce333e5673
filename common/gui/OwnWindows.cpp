#include "OwnWindows.h"

#include <QByteArray>
#include <QMetaObject>
#include <QWidget>

namespace Korvane {

bool isOwnWindow(const QWidget* window)
{
    static const QByteArray ownClasses = QByteArrayLiteral("Korvane::");
    for (const QMetaObject* type = window->metaObject(); type != nullptr; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith(ownClasses)) {
            return true;
        }
    }
    return false;
}

} // namespace Korvane
