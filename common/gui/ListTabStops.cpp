#include "ListTabStops.h"

#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace Korvane::modInterfaceGlobals {
namespace {

constexpr char kStopsProperty[] = "korvaneTabStops";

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
        const QList<int> starts = tabColumnStarts(columns, m_stops, option.fontMetrics);
        painter->save();
        painter->setPen(option.palette.color(option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                           : QPalette::Text));
        const QRect area = option.rect.adjusted(2, 0, -2, 0);
        for (int column = 0; column < columns.size(); ++column) {
            const int left = starts.at(column);
            const int right = column + 1 < columns.size() ? starts.at(column + 1) : area.width();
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

QList<int> tabColumnStarts(const QStringList& columns, const QList<int>& tabStops, const QFontMetrics& metrics)
{
    QList<int> widths;
    for (const QString& column : columns) {
        widths << metrics.horizontalAdvance(column);
    }
    return tabColumnStarts(widths, tabStops, metrics.averageCharWidth());
}

QList<int> tabColumnStarts(const QList<int>& columnWidths, const QList<int>& tabStops, int averageCharWidth)
{
    // A dialog unit is a quarter of the average character width.
    const int unit = qMax(1, averageCharWidth);
    const auto pixels = [unit](int units) { return units * unit / 4; };
    const int gap = pixels(kFieldGapUnits);
    int lastStop = 0;
    for (int stop : tabStops) {
        lastStop = qMax(lastStop, stop);
    }
    QList<int> starts;
    int x = 0;
    for (int width : columnWidths) {
        if (!starts.isEmpty()) {
            x += gap;
            int next = -1;
            for (int stop : tabStops) {
                if (pixels(stop) >= x && (next < 0 || pixels(stop) < next)) {
                    next = pixels(stop);
                }
            }
            if (next < 0) {
                const int beyond = (x - pixels(lastStop) + pixels(32) - 1) / pixels(32);
                next = pixels(lastStop) + beyond * pixels(32);
            }
            x = next;
        }
        starts << x;
        x += width;
    }
    return starts;
}

void SetListTabStops(QListWidget* list, const QList<int>& tabStops)
{
    QAbstractItemDelegate* previous = list->itemDelegate();
    if (tabStops.isEmpty()) {
        list->setItemDelegate(new QStyledItemDelegate(list));
    } else {
        list->setItemDelegate(new TabStopDelegate(tabStops, list));
    }
    list->setProperty(kStopsProperty, QVariant::fromValue(tabStops));
    if (previous != nullptr && previous->parent() == list) {
        previous->deleteLater();
    }
    list->viewport()->update();
}

QList<int> listTabStops(const QListWidget* list)
{
    return list->property(kStopsProperty).value<QList<int>>();
}

void layOutColumns(QListWidget* list, QWidget* headingStrip, const QList<QLabel*>& headings, const QList<int>& tabStops,
                   const QList<int>& columnStarts, int listUnits, int visibleLines)
{
    const QFontMetrics metrics(list->font());
    const auto pixels = [&metrics](int units) { return units * qMax(1, metrics.averageCharWidth()) / 4; };
    QList<int> starts;
    for (int start : columnStarts) {
        starts << pixels(start);
    }
    int widest = pixels(listUnits);
    // The lines of a list share most of their texts, and their dates and numbers differ mostly in
    // the digits: a text is measured with every digit as wide as the widest one, which sizes the list
    // for the line at least (the first line with text, which places the headings, is measured as it
    // stands; the empty lines that separate groups of lines place nothing).
    QChar widestDigit = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit)) {
            widestDigit = QLatin1Char(digit);
        }
    }
    QHash<QString, int> measured;
    const auto width = [&](QString text, bool exact) {
        if (exact) {
            return metrics.horizontalAdvance(text);
        }
        for (QChar& character : text) {
            if (character.isDigit()) {
                character = widestDigit;
            }
        }
        auto known = measured.constFind(text);
        if (known == measured.constEnd()) {
            known = measured.insert(text, metrics.horizontalAdvance(text));
        }
        return *known;
    };
    bool placed = false;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        const bool places = !placed && !text.isEmpty();
        QList<int> widths;
        for (const QString& column : text.split(QLatin1Char('\t'))) {
            widths << width(column, places);
        }
        const QList<int> shown = tabColumnStarts(widths, tabStops, metrics.averageCharWidth());
        if (places) {
            placed = true;
            for (int column = 0; column < shown.size() && column < starts.size(); ++column) {
                starts[column] = shown.at(column);
            }
        }
        widest = qMax(widest, shown.constLast() + widths.constLast());
    }
    const int inset = list->frameWidth() + 2;
    list->setFixedSize(2 * inset + widest + metrics.averageCharWidth() +
                           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                       metrics.height() * visibleLines);
    int height = 0;
    for (int column = 0; column < headings.size() && column < starts.size(); ++column) {
        QLabel* heading = headings.at(column);
        heading->adjustSize();
        heading->move(inset + starts.at(column), 0);
        height = qMax(height, heading->sizeHint().height());
    }
    headingStrip->setFixedHeight(height);
}

} // namespace Korvane::modInterfaceGlobals
