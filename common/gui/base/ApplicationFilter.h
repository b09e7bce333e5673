#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace Korvane {

// Installs one filter of the given kind on the application, however often it is called: every event
// of the program passes it from then on.
template <typename Filter> void installApplicationFilter()
{
    static QPointer<Filter> installed;
    if (installed == nullptr) {
        installed = new Filter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(installed);
    }
}

} // namespace Korvane
