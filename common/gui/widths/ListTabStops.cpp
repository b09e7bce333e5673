#include "ListTabStops.h"

#include "widths/ColumnWidths.h"
#include "widths/FontChanges.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <vector>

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

    // The columns as laid out over the list's lines, in pixels.
    void setColumnPixels(const QList<int>& starts) { m_pixelStarts = starts; }

    QList<ShownField> fields(const QString& line, int width, const QFontMetrics& metrics) const
    {
        const auto count = static_cast<int>(line.count(QLatin1Char('\t'))) + 1;
        if (m_pixelStarts.isEmpty()) {
            return shownFields(line, columnPixels(m_columnStarts, count, metrics), width, metrics);
        }
        QList<int> starts = m_pixelStarts.mid(0, count);
        while (starts.size() < count) {
            starts << starts.constLast() + pixels(metrics, kDefaultStopUnits);
        }
        return shownFields(line, starts, width, metrics);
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
    QList<int> m_pixelStarts;
};

TabbedLineDelegate* tabbedDelegate(const QListWidget* list)
{
    return dynamic_cast<TabbedLineDelegate*>(list->itemDelegate());
}

// What a list's columns were last laid out with, to lay them out again in a new font.
class ColumnLayout : public QObject
{
public:
    explicit ColumnLayout(QListWidget* list) : QObject(list), m_list(list)
    {
        FontChanges::layOutAgain(list, [this] { again(); });
    }

    void keep(QWidget* headingStrip, const QList<QLabel*>& headings, const QList<int>& tabStops,
              const QList<int>& columnStarts, int listUnits, int visibleLines)
    {
        m_strip = headingStrip;
        m_headings.clear();
        for (QLabel* heading : headings) {
            m_headings << heading;
        }
        m_tabStops = tabStops;
        m_columnStarts = columnStarts;
        m_listUnits = listUnits;
        m_visibleLines = visibleLines;
    }

private:
    void again()
    {
        QList<QLabel*> headings;
        for (const QPointer<QLabel>& heading : m_headings) {
            if (heading == nullptr) {
                return;
            }
            headings << heading;
        }
        if (m_strip != nullptr) {
            layOutColumns(m_list, m_strip, headings, m_tabStops, m_columnStarts, m_listUnits, m_visibleLines);
        }
    }

    QListWidget* m_list;
    QPointer<QWidget> m_strip;
    QList<QPointer<QLabel>> m_headings;
    QList<int> m_tabStops;
    QList<int> m_columnStarts;
    int m_listUnits = 0;
    int m_visibleLines = 0;
};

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
    // A list already drawn at these stops keeps its delegate, and the columns laid out over its lines.
    const bool tabbed = tabbedDelegate(list) != nullptr;
    if (list->property(kStopsProperty).isValid() && listTabStops(list) == tabStops && tabbed == !tabStops.isEmpty()) {
        list->viewport()->update();
        return;
    }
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

void appendLines(QListWidget* list, const QStringList& texts, int role, const QVariantList& values)
{
    const int first = list->count();
    list->addItems(texts);
    // The values are not shown: the view need not hear of each.
    const QSignalBlocker quiet(list->model());
    for (qsizetype at = 0; at < texts.size() && at < values.size(); ++at) {
        list->item(first + int(at))->setData(role, values.at(at));
    }
}

QList<int> listTabStops(const QListWidget* list)
{
    return list->property(kStopsProperty).value<QList<int>>();
}

ColumnMeasure::ColumnMeasure(const QFontMetrics& metrics, std::function<int(const QString&)> measure)
    : m_widest(QLatin1Char('0')), m_measure(std::move(measure))
{
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(m_widest)) {
            m_widest = QLatin1Char(digit);
        }
    }
    if (!m_measure) {
        m_measure = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    }
}

int ColumnMeasure::operator()(QStringView text)
{
    const auto shapeOf = [this](QChar character) { return character.isDigit() ? m_widest : character; };
    // A column's lines mostly share the shape of the line before (a repeated text, or the dates of
    // one month): that is seen in one pass, without a copy.
    if (m_lastWidth >= 0 && text.size() == m_shape.size() &&
        std::equal(text.begin(), text.end(), m_shape.cbegin(),
                   [&](QChar character, QChar shaped) { return shapeOf(character) == shaped; })) {
        return m_lastWidth;
    }
    // The shape is written into the one buffer, which keeps its room from text to text.
    m_shape.resize(text.size());
    std::transform(text.begin(), text.end(), m_shape.data(), shapeOf);
    auto known = m_measured.constFind(m_shape);
    if (known == m_measured.constEnd()) {
        known = m_measured.insert(m_shape, m_measure(m_shape));
    }
    m_lastWidth = *known;
    return m_lastWidth;
}

void layOutColumns(QListWidget* list, QWidget* headingStrip, const QList<QLabel*>& headings, const QList<int>& tabStops,
                   const QList<int>& columnStarts, int listUnits, int visibleLines)
{
    if (tabbedDelegate(list) == nullptr) {
        SetListTabStops(list, tabStops);
    }
    // Laid out in the list's font, and again whenever it changes.
    ColumnLayout* layout = nullptr;
    for (QObject* child : list->children()) {
        layout = layout != nullptr ? layout : dynamic_cast<ColumnLayout*>(child);
    }
    if (layout == nullptr) {
        layout = new ColumnLayout(list);
    }
    layout->keep(headingStrip, headings, tabStops, columnStarts, listUnits, visibleLines);
    const QFontMetrics metrics(list->font());
    const auto columns = static_cast<int>(columnStarts.size());
    // The widest field of each column over the lines, and its widest date, time or number (and of the
    // fields past the last column, the widest line end).
    // Each column is measured on its own (the fields past the last one together).
    std::vector<ColumnMeasure> width(columns + 1, ColumnMeasure(metrics));
    QList<int> widest(columns, 0);
    QList<int> widestValue(columns, 0);
    // The room each column was given, and the most a name may take (twice that, with the gap after
    // it): only a field wider is looked at for a date, time or number.
    const int gap = pixels(metrics, kFieldGapUnits);
    QList<int> given;
    for (int column = 0; column + 1 < columns; ++column) {
        given << pixels(metrics, columnStarts.at(column + 1) - columnStarts.at(column));
    }
    given << std::numeric_limits<int>::max() / 4; // the last column is as wide as its widest field
    int beyond = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QString line = list->item(row)->text();
        int field = 0;
        for (const QStringView text : QStringView(line).tokenize(QLatin1Char('\t'))) {
            if (field < columns) {
                const int fieldWidth = width[field](text);
                widest[field] = qMax(widest.at(field), fieldWidth);
                if (fieldWidth + gap > 2 * given.at(field) && fieldWidth > widestValue.at(field) &&
                    ColumnWidths::isValue(text)) {
                    widestValue[field] = fieldWidth;
                }
            } else {
                const int start = pixels(metrics, columnStarts.constLast() + (field - columns + 1) * kDefaultStopUnits);
                beyond = qMax(beyond, start + width.back()(text));
            }
            ++field;
        }
    }
    // Each column starts at its place, or further on where the column before it holds longer values,
    // up to twice the room it was given: a longer name is shortened, a date, time or number never.
    QList<int> starts{0};
    for (int column = 1; column < columns; ++column) {
        const int room = given.at(column - 1);
        const int most = qMax(2 * room, widestValue.at(column - 1) + gap);
        starts << starts.constLast() + qMin(qMax(room, widest.at(column - 1) + gap), most);
    }
    tabbedDelegate(list)->setColumnPixels(starts);
    int reach = qMax(pixels(metrics, listUnits), qMax(beyond, starts.constLast() + widest.constLast()));
    // The headings stand whole over their columns.
    for (int column = 0; column < headings.size() && column < columns; ++column) {
        headings.at(column)->adjustSize();
        reach = qMax(reach, starts.at(column) + headings.at(column)->width());
    }
    const int inset = list->frameWidth() + kInset;
    list->setFixedSize(2 * inset + reach + metrics.averageCharWidth() +
                           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                       metrics.height() * visibleLines);
    int height = 0;
    for (int column = 0; column < headings.size() && column < columns; ++column) {
        QLabel* heading = headings.at(column);
        heading->move(inset + starts.at(column), 0);
        height = qMax(height, heading->sizeHint().height());
    }
    // As wide as the list, the strip stands where the layout puts the list.
    headingStrip->setFixedSize(list->width(), height);
}

} // namespace Korvane::modInterfaceGlobals
