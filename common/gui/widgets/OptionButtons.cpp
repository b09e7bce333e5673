#include "OptionButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>

namespace Korvane::OptionButtons {
namespace {

// Gives every button of the group the Tab key's focus back once a button of it has taken the focus,
// which takes it from the others.
class TabStops : public QObject
{
public:
    explicit TabStops(QButtonGroup* group) : QObject(group), m_group(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || m_delivering) {
            return false;
        }
        m_delivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        for (QAbstractButton* button : m_group->buttons()) {
            button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus));
        }
        return true;
    }

private:
    QButtonGroup* m_group;
    bool m_delivering = false;
};

} // namespace

QButtonGroup* together(QObject* owner, const QList<QAbstractButton*>& buttons)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(false);
    auto* stops = new TabStops(group);
    for (QAbstractButton* button : buttons) {
        button->setCheckable(true);
        group->addButton(button);
        button->installEventFilter(stops);
    }
    return group;
}

} // namespace Korvane::OptionButtons
