/*
 * Watches a control for font changes through an event filter owned by that control, and runs the
 * given lay-out from the event loop, once for all the changes that came before it ran.
 */
#include "reach/FontChanges.h"

#include <QEvent>
#include <QWidget>

namespace Korvane::FontChanges {
namespace {

class Relayer : public QObject
{
public:
    Relayer(QWidget* control, std::function<void()> layOut) : QObject(control), m_layOut(std::move(layOut))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !m_pending) {
            m_pending = true;
            // The filter sees the event before the control does, so the lay-out waits for the
            // event loop.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_pending = false;
                    m_layOut();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_layOut;
    bool m_pending = false;
};

} // namespace

void layOutAgain(QWidget* control, std::function<void()> layOut)
{
    new Relayer(control, std::move(layOut));
}

} // namespace Korvane::FontChanges
