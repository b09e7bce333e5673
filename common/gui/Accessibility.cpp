#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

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

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object->isWidgetType()) {
        return new LabelledComboBox(static_cast<QComboBox*>(object));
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
