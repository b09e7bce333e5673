#include "ListTabStops.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <limits>

namespace Korvane::modInterfaceGlobals {
namespace {

constexpr char kStopsProperty[] = "korvaneTabStops";
// Where a field starts once the positions run out: this many dialog units after the one before.
constexpr int kDefaultStopUnits = 32;
constexpr int kInset = 2;

int pixels(const QFontMetrics& metrics, int units)
{
    return units * qMax(1, metrics.averageCharWidth()) / 4;
}

// The column starts of the given tab stops: the line's start, then each stop beyond the one before.
QList<int> startsOfStops(const QList<int>& tabStops)
{
    QList<int> starts{0};
    for (int stop : tabStops) {
        if (stop > starts.constLast()) {
            starts << stop;
        }
    }
    return starts;
}

// The start of each of `count` columns, in pixels, from the column starts in dialog units.
QList<int> columnPixels(const QList<int>& startUnits, int count, const QFontMetrics& metrics)
{
    QList<int> starts;
    int units = 0;
    for (int column = 0; column < count; ++column) {
        units = column < startUnits.size() ? startUnits.at(column) : units + kDefaultStopUnits;
        starts << pixels(metrics, units);
    }
    return starts;
}

class TabbedLineDelegate : public QStyledItemDelegate
{
public:
    TabbedLineDelegate(const QList<int>& columnStarts, QObject* parent)
        : QStyledItemDelegate(parent), m_columnStarts(columnStarts)
    {}

    void setColumnStarts(const QList<int>& columnStarts) { m_columnStarts = columnStarts; }

    QList<ShownField> fields(const QString& line, int width, const QFontMetrics& metrics) const
    {
        const auto count = static_cast<int>(line.count(QLatin1Char('\t'))) + 1;
        return shownFields(line, columnPixels(m_columnStarts, count, metrics), width, metrics);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        const QString line = background.text;
        background.text.clear();
        QStyle* style = background.widget != nullptr ? background.widget->style() : nullptr;
        if (style != nullptr) {
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);
        }
        const QRect area = option.rect.adjusted(kInset, 0, -kInset, 0);
        painter->save();
        painter->setPen(option.palette.color(option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                           : QPalette::Text));
        for (const ShownField& field : fields(line, area.width(), option.fontMetrics)) {
            painter->drawText(QRect(area.left() + field.start, area.top(), qMax(0, field.room), area.height()),
                              Qt::AlignVCenter | Qt::AlignLeft, field.text);
        }
        painter->restore();
    }

    // Every line is as high as a line of text, an empty one too, so that the lines are all of one
    // size; and as wide as its last field reaches.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        const QString text = line.text;
        line.text = QStringLiteral("X");
        const QWidget* widget = option.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), widget);
        const QList<ShownField> shown = fields(text, std::numeric_limits<int>::max() / 2, option.fontMetrics);
        const int lastWidth = option.fontMetrics.horizontalAdvance(text.mid(text.lastIndexOf(QLatin1Char('\t')) + 1));
        size.setWidth(2 * kInset + shown.constLast().start + lastWidth);
        return size;
    }

    // The tooltip over a shortened field shows it whole.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || index.data(Qt::ToolTipRole).isValid()) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        const QRect area = option.rect.adjusted(kInset, 0, -kInset, 0);
        const QString line = index.data(Qt::DisplayRole).toString();
        const QStringList whole = line.split(QLatin1Char('\t'));
        const QList<ShownField> shown = fields(line, area.width(), option.fontMetrics);
        const int x = event->pos().x() - area.left();
        for (int column = static_cast<int>(shown.size()) - 1; column >= 0; --column) {
            if (x >= shown.at(column).start) {
                if (shown.at(column).shortened) {
                    QToolTip::showText(event->globalPos(), whole.at(column), view->viewport(), option.rect);
                    return true;
                }
                break;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return false;
    }

private:
    QList<int> m_columnStarts;
};

TabbedLineDelegate* tabbedDelegate(const QListWidget* list)
{
    return dynamic_cast<TabbedLineDelegate*>(list->itemDelegate());
}

} // namespace

QList<ShownField> shownFields(const QString& line, const QList<int>& columnStarts, int width,
                              const QFontMetrics& metrics)
{
    const QStringList texts = line.split(QLatin1Char('\t'));
    const int gap = pixels(metrics, kFieldGapUnits);
    QList<ShownField> fields;
    for (int column = 0; column < texts.size(); ++column) {
        ShownField field;
        field.start = columnStarts.value(column, width);
        const bool last = column + 1 == texts.size();
        field.room = qMax(0, (last ? width : columnStarts.value(column + 1, width) - gap) - field.start);
        const QString& whole = texts.at(column);
        field.shortened = metrics.horizontalAdvance(whole) > field.room;
        field.text = field.shortened ? metrics.elidedText(whole, Qt::ElideRight, field.room) : whole;
        fields << field;
    }
    return fields;
}

QList<ShownField> shownFields(const QListWidget* list, const QString& line)
{
    const TabbedLineDelegate* delegate = tabbedDelegate(list);
    if (delegate == nullptr) {
        return {};
    }
    return delegate->fields(line, list->viewport()->width() - 2 * kInset, list->fontMetrics());
}

int textInset()
{
    return kInset;
}

void SetListTabStops(QListWidget* list, const QList<int>& tabStops)
{
    QAbstractItemDelegate* previous = list->itemDelegate();
    if (tabStops.isEmpty()) {
        list->setItemDelegate(new QStyledItemDelegate(list));
        list->setUniformItemSizes(false);
    } else {
        list->setItemDelegate(new TabbedLineDelegate(startsOfStops(tabStops), list));
        list->setUniformItemSizes(true);
    }
    list->setProperty(kStopsProperty, QVariant::fromValue(tabStops));
    if (previous != nullptr && previous->parent() == list) {
        previous->deleteLater();
    }
    list->viewport()->update();
}

void appendLines(QListWidget* list, const QList<QListWidgetItem*>& items)
{
    for (QListWidgetItem* item : items) {
        list->addItem(item);
    }
}

QList<int> listTabStops(const QListWidget* list)
{
    return list->property(kStopsProperty).value<QList<int>>();
}

WidestDigits::WidestDigits(const QFontMetrics& metrics) : m_widest(QLatin1Char('0'))
{
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(m_widest)) {
            m_widest = QLatin1Char(digit);
        }
    }
}

QString WidestDigits::operator()(QString text) const
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at).isDigit()) {
            text[at] = m_widest;
        }
    }
    return text;
}

void layOutColumns(QListWidget* list, QWidget* headingStrip, const QList<QLabel*>& headings, const QList<int>& tabStops,
                   const QList<int>& columnStarts, int listUnits, int visibleLines)
{
    if (tabbedDelegate(list) == nullptr) {
        SetListTabStops(list, tabStops);
    }
    tabbedDelegate(list)->setColumnStarts(columnStarts);
    const QFontMetrics metrics(list->font());
    int widest = pixels(metrics, listUnits);
    const WidestDigits widestDigits(metrics);
    QHash<QString, int> measured;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        const QString last = widestDigits(text.mid(text.lastIndexOf(QLatin1Char('\t')) + 1));
        auto known = measured.constFind(last);
        if (known == measured.constEnd()) {
            known = measured.insert(last, metrics.horizontalAdvance(last));
        }
        const auto count = static_cast<int>(text.count(QLatin1Char('\t'))) + 1;
        widest = qMax(widest, columnPixels(columnStarts, count, metrics).constLast() + *known);
    }
    // The headings stand whole over their columns.
    const QList<int> starts = columnPixels(columnStarts, static_cast<int>(headings.size()), metrics);
    for (int column = 0; column < headings.size(); ++column) {
        headings.at(column)->adjustSize();
        widest = qMax(widest, starts.at(column) + headings.at(column)->width());
    }
    const int inset = list->frameWidth() + kInset;
    list->setFixedSize(2 * inset + widest + metrics.averageCharWidth() +
                           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                       metrics.height() * visibleLines);
    int height = 0;
    for (int column = 0; column < headings.size(); ++column) {
        QLabel* heading = headings.at(column);
        heading->move(inset + starts.at(column), 0);
        height = qMax(height, heading->sizeHint().height());
    }
    // As wide as the list, the strip stands where the layout puts the list.
    headingStrip->setFixedSize(list->width(), height);
}

} // namespace Korvane::modInterfaceGlobals
