#include "ListTabStops.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace Korvane::modInterfaceGlobals {
namespace {

class TabStopDelegate : public QStyledItemDelegate
{
public:
    TabStopDelegate(const QList<int>& stops, QObject* parent) : QStyledItemDelegate(parent), m_stops(stops) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        const QStringList columns = background.text.split(QLatin1Char('\t'));
        background.text.clear();
        QStyle* style = background.widget != nullptr ? background.widget->style() : nullptr;
        if (style != nullptr) {
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);
        }
        // A dialog unit is a quarter of the average character width; past the last stop, columns
        // follow every 32 units as a list box's default stops do.
        const int unit = qMax(1, option.fontMetrics.averageCharWidth());
        const auto startOf = [&](int column) {
            if (column == 0) {
                return 0;
            }
            const int known = static_cast<int>(m_stops.size());
            const int units =
                column <= known ? m_stops.at(column - 1) : m_stops.value(known - 1) + 32 * (column - known);
            return units * unit / 4;
        };
        painter->save();
        painter->setPen(option.palette.color(option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                           : QPalette::Text));
        const QRect area = option.rect.adjusted(2, 0, -2, 0);
        for (int column = 0; column < columns.size(); ++column) {
            const int left = startOf(column);
            const int right = column + 1 < columns.size() ? startOf(column + 1) : area.width();
            const QRect cell(area.left() + left, area.top(), qMax(0, right - left), area.height());
            painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                              option.fontMetrics.elidedText(columns.at(column), Qt::ElideRight, cell.width()));
        }
        painter->restore();
    }

private:
    QList<int> m_stops;
};

} // namespace

void SetListTabStops(QListWidget* list, const QList<int>& tabStops)
{
    QAbstractItemDelegate* previous = list->itemDelegate();
    if (tabStops.isEmpty()) {
        list->setItemDelegate(new QStyledItemDelegate(list));
    } else {
        list->setItemDelegate(new TabStopDelegate(tabStops, list));
    }
    if (previous != nullptr && previous->parent() == list) {
        previous->deleteLater();
    }
    list->viewport()->update();
}

} // namespace Korvane::modInterfaceGlobals
