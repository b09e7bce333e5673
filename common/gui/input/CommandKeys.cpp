#include "CommandKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace Korvane::CommandKeys {
namespace {

// Runs the command on its key while a modal window has the keyboard: the shortcut itself is held back
// then, as its window waits behind the modal one.
class ModalReach : public QObject
{
public:
    ModalReach(QAction* command, QWidget* window) : QObject(command), m_command(command), m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const QWidget* modal = QApplication::activeModalWidget();
        if (key->isAutoRepeat() || modal == nullptr || modal == m_window || m_window == nullptr ||
            !m_window->isVisible() || !m_command->isEnabled() ||
            !m_command->shortcuts().contains(QKeySequence(key->keyCombination()))) {
            return false;
        }
        m_command->trigger();
        return true;
    }

private:
    QAction* m_command;
    QPointer<QWidget> m_window;
};

} // namespace

void workFromEveryWindow(QAction* command, QWidget* window)
{
    command->setShortcutContext(Qt::ApplicationShortcut);
    new ModalReach(command, window);
}

} // namespace Korvane::CommandKeys
