#include "Accessibility.h"

#include "LongTextView.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace Korvane::Accessibility {
namespace {

// A combo box named by its label, with the chosen entry as its value; its children are the
// drop-down list and, when it takes typing, its text box.
class LabelledComboBox : public QAccessibleWidget
{
public:
    explicit LabelledComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(box()->view());
        }
        if (index == 1 && box()->isEditable()) {
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == box()->view()) {
            return 0;
        }
        return box()->isEditable() && child->object() == box()->lineEdit() ? 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (box()->isEditable() && box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y)))) {
            return child(1);
        }
        return nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
        } else if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// A long read-only text told as a read-only text box tells its text: read, selected and scrolled to by
// offsets into the text.
class LongText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LongText(LongTextView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? view()->toPlainText() : QAccessibleWidget::text(kind);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && selectionCount() == 1) {
            *startOffset = int(std::min(view()->anchor(), view()->cursorPosition()));
            *endOffset = int(std::max(view()->anchor(), view()->cursorPosition()));
        }
    }

    int selectionCount() const override { return view()->anchor() != view()->cursorPosition() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { view()->select(startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            view()->select(view()->cursorPosition(), view()->cursorPosition());
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            view()->select(startOffset, endOffset);
        }
    }

    int cursorPosition() const override { return int(view()->cursorPosition()); }
    void setCursorPosition(int position) override { view()->select(position, position); }

    QString text(int startOffset, int endOffset) const override
    {
        return view()->toPlainText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(view()->toPlainText().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect shown = view()->characterRect(offset);
        return shown.isEmpty() ? shown : shown.translated(view()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inView = view()->viewport()->mapFromGlobal(point);
        return view()->viewport()->rect().contains(inView) ? int(view()->positionAt(inView)) : -1;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(endIndex);
        if (view()->characterRect(startIndex).isEmpty()) {
            view()->scrollToLine(view()->lines().lineOf(startIndex));
        }
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    LongTextView* view() const { return static_cast<LongTextView*>(widget()); }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object->isWidgetType()) {
        return new LabelledComboBox(static_cast<QComboBox*>(object));
    }
    if (auto* view = qobject_cast<LongTextView*>(object);
        view != nullptr && className == QLatin1String(view->metaObject()->className())) {
        return new LongText(view);
    }
    return nullptr;
}

} // namespace

void install()
{
    QAccessible::installFactory(interfaceFor);
}

void nameCalendarArrows(QCalendarWidget* calendar)
{
    const QList<QPair<const char*, const char*>> arrows{{"qt_calendar_prevmonth", "Previous Month"},
                                                        {"qt_calendar_nextmonth", "Next Month"}};
    for (const auto& [button, name] : arrows) {
        if (auto* arrow = calendar->findChild<QToolButton*>(QLatin1String(button))) {
            arrow->setAccessibleName(QLatin1String(name));
        }
    }
}

} // namespace Korvane::Accessibility
