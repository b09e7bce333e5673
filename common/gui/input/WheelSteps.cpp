#include "WheelSteps.h"

#include "base/ApplicationFilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QStyle>
#include <QWheelEvent>

namespace Korvane::WheelSteps {
namespace {

// A list box or a spin box (numbers, dates, times).
bool isBox(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// The box a widget is or lies in, within its window.
QWidget* boxOf(QWidget* widget)
{
    for (QWidget* part = widget; part != nullptr; part = part->parentWidget()) {
        if (isBox(part)) {
            return part;
        }
        if (part->isWindow()) {
            break; // a box's own drop-down list or calendar scrolls as a list does
        }
    }
    return nullptr;
}

// The calendar a widget lies in, within its window.
QCalendarWidget* calendarOf(QWidget* widget)
{
    for (QWidget* part = widget; part != nullptr && !part->isWindow(); part = part->parentWidget()) {
        if (auto* calendar = qobject_cast<QCalendarWidget*>(part)) {
            return calendar;
        }
    }
    return nullptr;
}

bool focused(const QWidget* box)
{
    return box->hasFocus() || box->isAncestorOf(QApplication::focusWidget());
}

// The next enabled entry of the list in the direction of the notch, as the list box's own step finds
// it; the current one when there is none.
int steppedIndex(const QComboBox* box, int delta)
{
    if (delta == 0) {
        return box->currentIndex();
    }
    const int step = delta > 0 ? -1 : 1;
    for (int index = box->currentIndex() + step; index >= 0 && index < box->count(); index += step) {
        if (box->model()->index(index, box->modelColumn(), box->rootModelIndex()).flags() & Qt::ItemIsEnabled) {
            return index;
        }
    }
    return box->currentIndex();
}

// The toolkit gives list and spin boxes and calendars the focus when the wheel turns over them, and
// then steps them: a box is given the focus by a click or the keyboard only.
void takeNoFocusFromTheWheel(QWidget* widget)
{
    if (widget->focusPolicy() == Qt::WheelFocus && (isBox(widget) || calendarOf(widget) != nullptr)) {
        widget->setFocusPolicy(Qt::StrongFocus);
    }
}

class WheelFilter : public WidgetEventFilter
{
public:
    using WidgetEventFilter::WidgetEventFilter;

protected:
    bool widgetEvent(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            takeNoFocusFromTheWheel(static_cast<QWidget*>(watched));
            return false;
        }
        if (event->type() != QEvent::Wheel) {
            return false;
        }
        QWidget* box = boxOf(static_cast<QWidget*>(watched));
        if (box == nullptr) {
            // A calendar turns its page only once it has the focus.
            const QCalendarWidget* calendar = calendarOf(static_cast<QWidget*>(watched));
            if (calendar != nullptr && !focused(calendar)) {
                event->ignore();
                return true;
            }
            return false;
        }
        if (!focused(box)) {
            // Ignored, the notch goes on to the widgets around the box, as it does past any widget
            // that takes no wheel.
            event->ignore();
            return true;
        }
        auto* list = qobject_cast<QComboBox*>(box);
        if (list == nullptr || watched != list || list->view()->isVisible() ||
            !list->style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, nullptr, list)) {
            return false;
        }
        const auto* wheel = static_cast<QWheelEvent*>(event);
        list->setCurrentIndex(steppedIndex(list, wheel->angleDelta().y()));
        event->accept();
        return true;
    }
};

} // namespace

void install()
{
    installApplicationFilter<WheelFilter>();
}

} // namespace Korvane::WheelSteps
