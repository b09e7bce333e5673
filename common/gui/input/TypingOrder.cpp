#include "TypingOrder.h"

#include "base/ApplicationFilter.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace Korvane::TypingOrder {
namespace {

// Holds a committed text back until the window system's queued events, the keys typed before it among
// them, have been delivered, and then hands it to the object that has the focus.
class CommitAfterQueuedKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::InputMethod || m_delivering) {
            return false;
        }
        const auto* commit = static_cast<QInputMethodEvent*>(event);
        if (commit->commitString().isEmpty() || !commit->preeditString().isEmpty() ||
            QWindowSystemInterface::windowSystemEventsQueued() == 0) {
            return false;
        }
        const std::unique_ptr<QInputMethodEvent> held(commit->clone());
        const QPointer<QObject> addressed(watched);
        m_delivering = true;
        QWindowSystemInterface::flushWindowSystemEvents();
        m_delivering = false;
        // The keys delivered may have moved the focus: into a grid cell's editor they opened, say.
        QObject* target = QGuiApplication::focusObject();
        if (target == nullptr) {
            target = addressed;
        }
        if (target != nullptr) {
            QCoreApplication::sendEvent(target, held.get());
            event->setAccepted(held->isAccepted());
        }
        return true;
    }

private:
    bool m_delivering = false;
};

} // namespace

void install()
{
    installApplicationFilter<CommitAfterQueuedKeys>();
}

} // namespace Korvane::TypingOrder
