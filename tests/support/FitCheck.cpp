#include "FitCheck.h"

#include "widgets/LongTextView.h"
#include "widths/ColumnWidths.h"
#include "widths/ComboWidths.h"
#include "widths/ListTabStops.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace Korvane::FitCheck {
namespace {

// What a plain list, drawn without tab stops, takes a tab for: the next multiple of this many pixels.
constexpr int kPlainTabPixels = 80;

// The text as shown: without the "&" marks of shortcut keys.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

int width(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// The width of the widest line of a text that may break into lines.
int widestLine(const QWidget* widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = qMax(widest, width(widget, line));
    }
    return widest;
}

bool labelCut(const QLabel* label)
{
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) {
        return false;
    }
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
        return label->heightForWidth(label->width()) > label->height();
    }
    const QString text = shownText(label->text());
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    return widestLine(label, text) + indent > room.width() ||
           lines * label->fontMetrics().lineSpacing() > room.height() + 2;
}

bool buttonCut(const QAbstractButton* button)
{
    const QString text = shownText(button->text());
    if (text.isEmpty()) {
        return false;
    }
    if (qobject_cast<const QToolButton*>(button) != nullptr) {
        return button->sizeHint().width() > button->width();
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    }
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return widestLine(button, text) + icon > room;
}

bool lineEditCut(const QLineEdit* box)
{
    if (box->echoMode() != QLineEdit::Normal || box->text().isEmpty()) {
        return false;
    }
    const QMargins margins = box->textMargins();
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    // A line box leaves two pixels on each side of its text, and one for the cursor.
    const int room = box->width() - 2 * frame - margins.left() - margins.right() - 2 * 2 - 1;
    return width(box, box->text()) > room;
}

// The texts of the box that do not fit it: its chosen entry, and its widest entry once.
QStringList comboCut(const QComboBox* box)
{
    const int room = ComboWidths::textRoom(box);
    if (room >= ComboWidths::mostRoom(box)) {
        return {};
    }
    QStringList cut;
    if (!box->isEditable() && width(box, box->currentText()) > room) {
        cut << box->currentText();
    }
    QString widest;
    for (int row = 0; row < box->count(); ++row) {
        if (width(box, box->itemText(row)) > width(box, widest)) {
            widest = box->itemText(row);
        }
    }
    if (width(box, widest) > room && !cut.contains(widest)) {
        cut << widest;
    }
    return cut;
}

// Reach the members with which a box writes its texts.
struct DateTimeTexts : QDateTimeEdit
{
    using QDateTimeEdit::textFromDateTime;
};
struct IntegerTexts : QSpinBox
{
    using QSpinBox::textFromValue;
};
struct DecimalTexts : QDoubleSpinBox
{
    using QDoubleSpinBox::textFromValue;
};

// The widest of some texts, in a font.
class Widest
{
public:
    explicit Widest(const QFontMetrics& metrics) : m_metrics(metrics) {}

    void add(const QString& text)
    {
        const int advance = m_metrics.horizontalAdvance(text);
        if (advance > m_width) {
            m_width = advance;
            m_text = text;
        }
    }

    QString text() const { return m_text; }
    int width() const { return m_width; }

private:
    QFontMetrics m_metrics;
    QString m_text;
    int m_width = -1;
};

// Years of the range whose digits are alike (2222, 1999, 2000, 2011...), as wide as years come in a
// font whose digits differ in width, and both ends of the range.
QList<int> yearsOfAlikeDigits(int first, int last)
{
    QList<int> years{first, last};
    for (int digit = 0; digit <= 9; ++digit) {
        for (const int year : {digit * 1111, 1900 + digit * 11, 2000 + digit * 11, 2000 + digit}) {
            if (year >= first && year <= last) {
                years << year;
            }
        }
    }
    return years;
}

// The widest text a date or time box shows, and its width: the widest date (every day of this year,
// and a week of every month of the years above, for the month's and weekday's names), with the widest
// time of day (every minute) beside it.
std::pair<QString, int> widestDateTime(const QDateTimeEdit* box, const QFontMetrics& metrics)
{
    const auto write = [box](const QDate& day, const QTime& time) {
        return (box->*(&DateTimeTexts::textFromDateTime))(QDateTime(day, time));
    };
    const QDate first = box->minimumDate();
    const QDate last = box->maximumDate();
    const QDate today = qBound(first, QDate::currentDate(), last);
    Widest dates(metrics);
    if ((box->displayedSections() & QDateTimeEdit::DateSections_Mask) != 0) {
        for (QDate day(today.year(), 1, 1); day.year() == today.year(); day = day.addDays(1)) {
            dates.add(write(day, QTime(0, 0)));
        }
        for (const int year : yearsOfAlikeDigits(first.year(), last.year())) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 22; day <= 28; ++day) {
                    dates.add(write(QDate(year, month, day), QTime(0, 0)));
                }
            }
        }
    }
    dates.add(write(today, QTime(0, 0)));
    Widest times(metrics);
    for (int minute = 0; minute < 24 * 60; ++minute) {
        times.add(write(today, QTime(minute / 60, minute % 60, 59)));
    }
    // The date and the time are parts of their own: the widest of each together, named by both.
    const int base = metrics.horizontalAdvance(write(today, QTime(0, 0)));
    const int width = dates.width() + times.width() - base;
    if (times.width() == base) {
        return {dates.text(), width};
    }
    return {dates.width() == base ? times.text() : dates.text() + QStringLiteral(" + ") + times.text(), width};
}

// Numbers of the range as wide as its numbers come: all of them in a small range, else both ends
// and the numbers of one digit repeated.
QList<double> widestNumbers(double first, double last, int decimals)
{
    QList<double> numbers{first, last};
    if (decimals == 0 && last - first <= 100000) {
        for (double number = first; number <= last; ++number) {
            numbers << number;
        }
        return numbers;
    }
    const double fraction = decimals > 0 ? (1 - std::pow(10.0, -decimals)) : 0;
    for (int digit = 1; digit <= 9; ++digit) {
        for (double number = digit; number <= qMax(std::abs(first), std::abs(last)); number = number * 10 + digit) {
            for (const double signed_ : {number + digit * fraction, -(number + digit * fraction)}) {
                if (signed_ >= first && signed_ <= last) {
                    numbers << signed_;
                }
            }
        }
    }
    return numbers;
}

// The widest text a box of numbers shows, and its width.
template <class Box, class Texts> std::pair<QString, int> widestNumber(const Box* box, const QFontMetrics& metrics)
{
    int decimals = 0;
    if constexpr (std::is_same_v<Box, QDoubleSpinBox>) {
        decimals = box->decimals();
    }
    Widest widest(metrics);
    for (const double number : widestNumbers(box->minimum(), box->maximum(), decimals)) {
        const auto value = static_cast<decltype(box->minimum())>(number);
        widest.add(box->prefix() + (box->*(&Texts::textFromValue))(value) + box->suffix());
    }
    return {widest.text(), widest.width()};
}

// The box's widest text and its width, read once for each box of the same font, locale and range.
std::pair<QString, int> widestBoxText(const QAbstractSpinBox* box)
{
    static QHash<QString, std::pair<QString, int>> known;
    const QFontMetrics metrics(box->font());
    std::pair<QString, int> widest;
    if (const auto* dates = qobject_cast<const QDateTimeEdit*>(box)) {
        const QString key =
            QStringList{box->font().key(), box->locale().name(), dates->displayFormat(),
                        dates->minimumDateTime().toString(Qt::ISODate), dates->maximumDateTime().toString(Qt::ISODate)}
                .join(QLatin1Char('|'));
        if (!known.contains(key)) {
            known.insert(key, widestDateTime(dates, metrics));
        }
        widest = known.value(key);
    } else if (const auto* numbers = qobject_cast<const QSpinBox*>(box)) {
        widest = widestNumber<QSpinBox, IntegerTexts>(numbers, metrics);
    } else if (const auto* numbers = qobject_cast<const QDoubleSpinBox*>(box)) {
        widest = widestNumber<QDoubleSpinBox, DecimalTexts>(numbers, metrics);
    }
    const int special = metrics.horizontalAdvance(box->specialValueText());
    if (special > widest.second) {
        widest = {box->specialValueText(), special};
    }
    return widest;
}

// The texts of a date, time or number box that do not fit its text field: its widest. The field's line
// shows a text whole, without scrolling it, when the text, a pixel for the cursor and the glyphs that
// reach past their advance fit two pixels in from each side.
QStringList spinBoxCut(const QAbstractSpinBox* box)
{
    const auto* line = box->findChild<const QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (line == nullptr) {
        return {};
    }
    const auto [text, width] = widestBoxText(box);
    const QFontMetrics metrics(line->font());
    const QRect room = line->contentsRect().marginsRemoved(line->textMargins()).adjusted(2, 0, -2, 0);
    const int used = qMax(0, -metrics.minLeftBearing()) + width + 1 + qMax(0, -metrics.minRightBearing());
    return used > room.width() ? QStringList{text} : QStringList{};
}

// Where a plain list, drawn without columns, draws the fields of a line, in pixels from its start.
QList<int> plainFieldStarts(const QListWidget* list, const QStringList& fields)
{
    QList<int> starts;
    int x = 0;
    for (const QString& field : fields) {
        if (!starts.isEmpty()) {
            x = (x / kPlainTabPixels + 1) * kPlainTabPixels;
        }
        starts << x;
        x += width(list, field);
    }
    return starts;
}

// A line is cut where a field has no room left at all, or where fields run into each other or past
// the list's edge; a field shortened with "…" shows as it is.
bool lineCut(const QListWidget* list, const QString& line)
{
    if (!modInterfaceGlobals::listTabStops(list).isEmpty()) {
        const int room = list->viewport()->width() - 2 * modInterfaceGlobals::textInset();
        for (const modInterfaceGlobals::ShownField& field : modInterfaceGlobals::shownFields(list, line)) {
            if (field.start >= room || (field.room <= 0 && !field.text.isEmpty())) {
                return true;
            }
        }
        return false;
    }
    const QStringList fields = line.split(QLatin1Char('\t'));
    const QList<int> starts = plainFieldStarts(list, fields);
    const int gap = modInterfaceGlobals::kFieldGapUnits * list->fontMetrics().averageCharWidth() / 4;
    for (int field = 0; field + 1 < fields.size(); ++field) {
        if (starts.at(field) + width(list, fields.at(field)) + gap > starts.at(field + 1)) {
            return true;
        }
    }
    // A plain item leaves a few pixels on each side of its text.
    return starts.constLast() + width(list, fields.constLast()) > list->viewport()->width() - 2 * 3;
}

QStringList headingsCut(const QHeaderView* header)
{
    QStringList cut;
    if (header->orientation() != Qt::Horizontal) {
        return cut;
    }
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0) {
            continue;
        }
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (!text.isEmpty() && widestLine(header, text) + 2 * margin > header->sectionSize(section)) {
            cut << text;
        }
    }
    return cut;
}

// The day names and day numbers a calendar shows cut: its table of days draws each in its cell's font
// within the cell less the item's margin on each side, and shortens what is wider or higher.
QStringList calendarCut(const QCalendarWidget* calendar)
{
    QStringList cut;
    const auto* days = calendar->findChild<const QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    const QAbstractItemModel* model = days != nullptr ? days->model() : nullptr;
    if (model == nullptr) {
        return cut;
    }
    const int margin = days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            if (text.isEmpty() || days->isColumnHidden(column) || days->isRowHidden(row) || cut.contains(text)) {
                continue;
            }
            const QVariant own = index.data(Qt::FontRole);
            const QFontMetricsF metrics(own.isValid() ? own.value<QFont>().resolve(days->font()) : days->font());
            if (metrics.horizontalAdvance(text) > days->columnWidth(column) - 2 * margin ||
                metrics.height() > days->rowHeight(row)) {
                cut << text;
            }
        }
    }
    return cut;
}

// The dates, times and numbers of a tabbed list's lines that it shows shortened.
QStringList shortenedFields(const QListWidget* list)
{
    QStringList shortened;
    for (int row = 0; row < list->count(); ++row) {
        const QString line = list->item(row)->text();
        const QStringList whole = line.split(QLatin1Char('\t'));
        const QList<modInterfaceGlobals::ShownField> shown = modInterfaceGlobals::shownFields(list, line);
        for (int field = 0; field < shown.size() && field < whole.size(); ++field) {
            if (shown.at(field).shortened && ColumnWidths::isValue(whole.at(field))) {
                shortened << whole.at(field);
            }
        }
    }
    return shortened;
}

// The dates, times and numbers of a table's or tree's cells that do not fit the room it draws them in.
QStringList shortenedCells(const QAbstractItemView* view)
{
    QStringList shortened;
    const QHeaderView* header = ColumnWidths::columnsOf(view);
    const QAbstractItemModel* model = view->model();
    if (header == nullptr || model == nullptr) {
        return shortened;
    }
    const QModelIndex root = view->rootIndex();
    for (int column = 0; column < model->columnCount(root); ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) == 0) {
            continue;
        }
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex index = model->index(row, column, root);
            const QString text = ColumnWidths::shownText(view, index);
            if (text.isEmpty() || !ColumnWidths::isValue(text)) {
                continue;
            }
            const ColumnWidths::CellRoom room = ColumnWidths::cellRoom(view, index);
            if (QFontMetricsF(room.font).horizontalAdvance(text) > room.room) {
                shortened << text;
            }
        }
    }
    return shortened;
}

// The texts the widget shows cut.
QStringList cutTextsOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return labelCut(label) ? QStringList{label->text()} : QStringList{};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return buttonCut(button) ? QStringList{button->text()} : QStringList{};
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        return lineEditCut(box) ? QStringList{box->text()} : QStringList{};
    }
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        return comboCut(box);
    }
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(widget)) {
        return spinBoxCut(box);
    }
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        QStringList cut;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->isHidden() && lineCut(list, list->item(row)->text())) {
                cut << list->item(row)->text();
            }
        }
        return cut;
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
        return headingsCut(header);
    }
    if (const auto* calendar = qobject_cast<const QCalendarWidget*>(widget)) {
        return calendarCut(calendar);
    }
    return {};
}

// The texts of the window's visible widgets that `cutOf` finds, by the widgets' names.
QList<CutText> collect(const QWidget* window, const std::function<QStringList(const QWidget*)>& cutOf)
{
    QList<CutText> cuts;
    for (const QWidget* widget : window->findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            // A part of a compound control goes by the control's name.
            for (const QWidget* owner = widget->parentWidget(); owner != nullptr && owner != window;
                 owner = owner->parentWidget()) {
                if (!owner->objectName().isEmpty() && !owner->objectName().startsWith(QLatin1String("qt_"))) {
                    name = owner->objectName();
                    break;
                }
            }
        }
        for (const QString& text : cutOf(widget)) {
            cuts << CutText{name, text};
        }
    }
    return cuts;
}

} // namespace

QList<CutText> cutTexts(const QWidget* window)
{
    return collect(window, cutTextsOf);
}

QList<CutText> shortenedValues(const QWidget* window)
{
    return collect(window, [](const QWidget* widget) {
        if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            return shortenedFields(list);
        }
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (view != nullptr && qobject_cast<const QHeaderView*>(view) == nullptr) {
            return shortenedCells(view);
        }
        return QStringList();
    });
}

QStringList shownValues(const QWidget* window)
{
    QStringList shown;
    for (const QWidget* widget : window->findChildren<const QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            shown << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            shown << shownText(button->text());
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            shown << box->text();
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
            shown << text->toPlainText().split(QLatin1Char('\n'));
        } else if (const auto* longText = qobject_cast<const LongTextView*>(widget)) {
            shown << longText->toPlainText().split(QLatin1Char('\n'));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int row = 0; row < combo->count(); ++row) {
                shown << combo->itemText(row);
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            if (model == nullptr || qobject_cast<const QHeaderView*>(view) != nullptr) {
                continue;
            }
            // The rows of a tree's top level and of every list, table and grid.
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    shown << model->index(row, column).data().toString().split(QLatin1Char('\t'));
                }
            }
        }
    }
    shown.removeAll(QString());
    return shown;
}

QStringList missingValues(const QWidget* window, const QStringList& values)
{
    const QStringList shown = shownValues(window);
    QStringList missing;
    for (const QString& value : values) {
        const bool found =
            std::any_of(shown.cbegin(), shown.cend(), [&value](const QString& text) { return text.contains(value); });
        if (!found) {
            missing << value;
        }
    }
    return missing;
}

QString describe(const QList<CutText>& cuts)
{
    QStringList lines;
    for (const CutText& cut : cuts) {
        lines << QStringLiteral("%1: %2").arg(cut.widget, cut.text);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Korvane::FitCheck
