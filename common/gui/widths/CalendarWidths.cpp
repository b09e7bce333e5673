#include "CalendarWidths.h"

#include "base/ApplicationFilter.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPointer>
#include <QStyle>
#include <QTableView>

#include <cmath>

namespace Korvane::CalendarWidths {
namespace {

// The least width the calendar's form gave it, and the one given here.
constexpr char kOwnMinimum[] = "korvaneOwnCalendarMinimum";
constexpr char kFittedMinimum[] = "korvaneFittedCalendarMinimum";

QTableView* daysOf(const QCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The width a column of the table needs: the widest name of a day in its header's font, and the widest
// day's number in the font of the days, plain or bold, each within the cell's margin on either side.
int columnWidth(const QTableView* days)
{
    const QAbstractItemModel* model = days->model();
    const int margin = days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1;
    const auto fontOf = [days](const QModelIndex& index) {
        const QVariant own = index.data(Qt::FontRole);
        return own.isValid() ? own.value<QFont>().resolve(days->font()) : days->font();
    };
    qreal widest = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex name = model->index(0, column);
        widest = std::max(widest, QFontMetricsF(fontOf(name)).horizontalAdvance(name.data().toString()));
    }
    QFont day = fontOf(model->index(model->rowCount() / 2, model->columnCount() / 2));
    for (const bool bold : {false, true}) {
        day.setBold(bold);
        const QFontMetricsF metrics(day);
        // In the digits the calendar draws them in, its locale's; the weeks' numbers too.
        for (int number = 1; number <= 53; ++number) {
            widest = std::max(widest, metrics.horizontalAdvance(days->locale().toString(number)));
        }
    }
    return static_cast<int>(std::ceil(widest)) + 2 * margin + (days->showGrid() ? 1 : 0);
}

void fit(QCalendarWidget* calendar)
{
    const QTableView* days = daysOf(calendar);
    if (days == nullptr || days->model() == nullptr || days->model()->columnCount() == 0) {
        return;
    }
    // A form that set the width since it was fitted gave a new one of its own.
    if (!calendar->property(kFittedMinimum).isValid() ||
        calendar->property(kFittedMinimum).toInt() != calendar->minimumWidth()) {
        calendar->setProperty(kOwnMinimum, calendar->minimumWidth());
    }
    const QMargins margins = calendar->contentsMargins();
    const int table = days->model()->columnCount() * columnWidth(days) + 2 * days->frameWidth();
    const int width = std::max(calendar->property(kOwnMinimum).toInt(), table + margins.left() + margins.right());
    calendar->setProperty(kFittedMinimum, width);
    if (calendar->minimumWidth() != width) {
        calendar->setMinimumWidth(width);
    }
}

// Fits each calendar as it is shown and when its font or style changes, once the change has reached
// its table too.
class Fitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::FontChange && type != QEvent::StyleChange) {
            return false;
        }
        auto* calendar = qobject_cast<QCalendarWidget*>(watched);
        if (calendar == nullptr) {
            return false;
        }
        if (type == QEvent::Show) {
            fit(calendar);
        } else {
            QMetaObject::invokeMethod(
                calendar, [calendar] { fit(calendar); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void install()
{
    installApplicationFilter<Fitter>();
}

} // namespace Korvane::CalendarWidths
