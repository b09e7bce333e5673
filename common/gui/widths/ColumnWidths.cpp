#include "ColumnWidths.h"

#include "base/ApplicationFilter.h"
#include "base/OnceLater.h"
#include "widths/ListTabStops.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

#include <cmath>

namespace Korvane::ColumnWidths {
namespace {

// Reach the members with which a view and its delegate make the options a cell is drawn with.
struct ViewOptions : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct DelegateOptions : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// The words (runs of letters) the locale writes dates and times with, in lower case.
QSet<QString> dateWordsOf(const QLocale& locale)
{
    QStringList names{locale.amText(), locale.pmText()};
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
            names << locale.monthName(month, form) << locale.standaloneMonthName(month, form);
        }
    }
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            names << locale.dayName(day, form) << locale.standaloneDayName(day, form);
        }
    }
    QSet<QString> words;
    for (const QString& name : names) {
        QString word;
        for (const QChar character : name + QLatin1Char(' ')) {
            if (character.isLetter() || character.isMark()) {
                word += character;
            } else if (!word.isEmpty()) {
                words.insert(word.toLower());
                word.clear();
            }
        }
    }
    return words;
}

const QSet<QString>& dateWords()
{
    static QHash<QString, QSet<QString>> known;
    const QLocale locale;
    auto found = known.constFind(locale.name());
    if (found == known.constEnd()) {
        found = known.insert(locale.name(), dateWordsOf(locale));
    }
    return *found;
}

int advance(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// Whether the window may set the column's width: a stretched or self-sizing section sizes itself.
bool sizable(const QHeaderView* header, int column)
{
    if (header->isSectionHidden(column) || header->sectionResizeMode(column) == QHeaderView::Stretch ||
        header->sectionResizeMode(column) == QHeaderView::ResizeToContents) {
        return false;
    }
    if (!header->stretchLastSection()) {
        return true;
    }
    for (int later = column + 1; later < header->count(); ++later) {
        if (!header->isSectionHidden(later)) {
            return true;
        }
    }
    return false;
}

// Fits its view again when it is shown, its rows change, a model takes the place of its own or a column
// is resized, once the change is done.
class Watcher : public QObject
{
public:
    explicit Watcher(QAbstractItemView* view)
        : QObject(view), m_view(view), m_fit(this, [this] {
              follow();
              if (m_view->isVisible()) {
                  fit(m_view);
              }
          })
    {
        if (QHeaderView* header = columnsOf(view)) {
            connect(header, &QHeaderView::sectionResized, this, &Watcher::schedule);
        }
        view->installEventFilter(this);
    }

    void schedule()
    {
        follow();
        m_fit.ask();
    }

    // A view given another model makes a selection model for it, a child of the view, once it holds the
    // new model: the rows the new model brings are fitted as those its old one gets.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view && event->type() == QEvent::ChildAdded && m_view->model() != m_model) {
            schedule();
        }
        return false;
    }

private:
    // Listens to the model the view shows now.
    void follow()
    {
        QAbstractItemModel* model = m_view->model();
        if (model == m_model) {
            return;
        }
        if (m_model != nullptr) {
            disconnect(m_model, nullptr, this, nullptr);
        }
        m_model = model;
        if (model == nullptr) {
            return;
        }
        connect(model, &QAbstractItemModel::modelReset, this, &Watcher::schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, &Watcher::schedule);
        connect(model, &QAbstractItemModel::columnsInserted, this, &Watcher::schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, &Watcher::schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &Watcher::schedule);
    }

    QAbstractItemView* m_view;
    QPointer<QAbstractItemModel> m_model;
    OnceLater m_fit;
};

class Fitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the program passes here: the few that matter are told apart before the cast.
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LocaleChange:
            break;
        default:
            return false;
        }
        auto* view = watched->isWidgetType() ? qobject_cast<QAbstractItemView*>(watched) : nullptr;
        if (view == nullptr || qobject_cast<QHeaderView*>(view) != nullptr || columnsOf(view) == nullptr) {
            return false;
        }
        Watcher* watcher = nullptr;
        for (QObject* child : view->children()) {
            watcher = watcher != nullptr ? watcher : dynamic_cast<Watcher*>(child);
        }
        if (watcher == nullptr) {
            watcher = new Watcher(view);
        }
        watcher->schedule();
        return false;
    }
};

} // namespace

bool isValue(QStringView text)
{
    const QSet<QString>& words = dateWords();
    bool digit = false;
    for (qsizetype at = 0; at < text.size();) {
        const QChar character = text.at(at);
        if (!character.isLetter()) {
            digit = digit || character.isDigit();
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        while (end < text.size() && (text.at(end).isLetter() || text.at(end).isMark())) {
            ++end;
        }
        if (!words.contains(text.mid(at, end - at).toString().toLower())) {
            return false;
        }
        at = end;
    }
    return digit;
}

QString shownText(const QAbstractItemView* view, const QModelIndex& index)
{
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index));
    const QVariant value = index.data(Qt::DisplayRole);
    return delegate != nullptr ? delegate->displayText(value, view->locale()) : value.toString();
}

QHeaderView* columnsOf(const QAbstractItemView* view)
{
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
        return tree->header();
    }
    if (const auto* table = qobject_cast<const QTableView*>(view)) {
        return table->horizontalHeader();
    }
    return nullptr;
}

CellRoom cellRoom(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    (view->*(&ViewOptions::initViewItemOption))(&option);
    option.rect = view->visualRect(index);
    if (option.rect.width() <= 0) {
        const QHeaderView* header = columnsOf(view);
        option.rect = QRect(0, 0, header != nullptr ? header->sectionSize(index.column()) : view->viewport()->width(),
                            option.fontMetrics.height());
    }
    if (const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index))) {
        (delegate->*(&DelegateOptions::initStyleOption))(&option, index);
    } else if (const QVariant font = index.data(Qt::FontRole); font.isValid()) {
        option.font = font.value<QFont>().resolve(option.font);
    }
    const QWidget* widget = option.widget != nullptr ? option.widget : view;
    QStyle* style = widget->style();
    // The style draws the text within its rectangle less a margin on each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
    return {text.width() - 2 * margin, option.font};
}

void fit(QAbstractItemView* view)
{
    QHeaderView* header = columnsOf(view);
    const QAbstractItemModel* model = view->model();
    if (header == nullptr || model == nullptr) {
        return;
    }
    const QModelIndex root = view->rootIndex();
    const int rows = model->rowCount(root);
    const QFont font = view->font();
    for (int column = 0; column < model->columnCount(root) && column < header->count(); ++column) {
        if (!sizable(header, column)) {
            continue;
        }
        // The widest value of the column in the view's font, of those wider than the room of the
        // column's first cell (a text that fits is not looked at further); a cell of a font of its own
        // on its own.
        modInterfaceGlobals::ColumnMeasure measure(QFontMetrics(font),
                                                   [&font](const QString& text) { return advance(font, text); });
        int widest = rows > 0 ? cellRoom(view, model->index(0, column, root)).room : 0;
        QModelIndex widestCell;
        QString widestText;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, column, root);
            const QString text = shownText(view, index);
            if (text.isEmpty()) {
                continue;
            }
            const QVariant own = index.data(Qt::FontRole);
            const int width = own.isValid() ? advance(own.value<QFont>().resolve(font), text) : measure(text);
            if (width > widest && isValue(text)) {
                widest = width;
                widestCell = index;
                widestText = text;
            }
        }
        if (!widestCell.isValid()) {
            continue;
        }
        const CellRoom room = cellRoom(view, widestCell);
        const int needed = header->sectionSize(column) - room.room + qMax(widest, advance(room.font, widestText));
        if (needed > header->sectionSize(column)) {
            header->resizeSection(column, needed);
        }
    }
}

void install()
{
    installApplicationFilter<Fitter>();
}

} // namespace Korvane::ColumnWidths
