#include "FocusKeys.h"

#include "base/ApplicationFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Korvane::FocusKeys {
namespace {

// Whether the widget keeps Tab for itself.
bool keepsTab(const QWidget* widget)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        return view->tabKeyNavigation();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->tabChangesFocus() && !text->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !text->tabChangesFocus() && !text->isReadOnly();
    }
    return false;
}

// The control that keeps Tab which the widget is or lies in (a cell's editor lies in its grid).
QWidget* keeperOf(QWidget* widget)
{
    for (QWidget* part = widget; part != nullptr && !part->isWindow(); part = part->parentWidget()) {
        if (keepsTab(part)) {
            return part;
        }
    }
    return nullptr;
}

// Moves the focus past the control as a plain Tab or Shift+Tab, given to what holds it, moves it past
// any other.
void moveFocusPast(QWidget* control, bool back)
{
    QKeyEvent plain(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(control->parentWidget(), &plain);
}

// A text whose links Tab visits: Shift+Tab on its first link leaves it (the toolkit's own step back
// finds that link again, and the focus would never get past it).
bool isLinkText(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && (label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard) != 0 &&
           label->parentWidget() != nullptr;
}

class CtrlTabFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget() || m_delivering) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_Backtab && isLinkText(widget)) {
            return backFromLinks(static_cast<QLabel*>(widget), key);
        }
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            (key->modifiers() & Qt::ControlModifier) == 0) {
            return false;
        }
        QWidget* keeper = keeperOf(widget);
        if (keeper == nullptr || keeper->parentWidget() == nullptr) {
            return false;
        }
        moveFocusPast(keeper, key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) != 0);
        return true;
    }

private:
    // The text steps back to its link before; when that is the link it stood on, the focus leaves it.
    bool backFromLinks(QLabel* text, const QKeyEvent* key)
    {
        const int before = text->selectionStart();
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        m_delivering = true;
        QCoreApplication::sendEvent(text, &copy);
        m_delivering = false;
        if (QApplication::focusWidget() == text && text->selectionStart() == before) {
            moveFocusPast(text, true);
        }
        return true;
    }

    bool m_delivering = false;
};

} // namespace

void install()
{
    installApplicationFilter<CtrlTabFilter>();
}

} // namespace Korvane::FocusKeys
