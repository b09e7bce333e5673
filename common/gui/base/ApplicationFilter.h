#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

class QEvent;

namespace Korvane {

// An application filter that looks only at events on their way to a widget: the window system hands
// events to a window first, then to its widgets, and the window's copy is let by.
class WidgetEventFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) final
    {
        return watched->isWidgetType() && widgetEvent(watched, event);
    }

protected:
    // True when the filter takes the event.
    virtual bool widgetEvent(QObject* widget, QEvent* event) = 0;
};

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
