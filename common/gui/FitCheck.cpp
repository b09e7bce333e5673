#include "FitCheck.h"

#include "ComboWidths.h"
#include "ListTabStops.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>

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
    return {};
}

} // namespace

QList<CutText> cutTexts(const QWidget* window)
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
        for (const QString& text : cutTextsOf(widget)) {
            cuts << CutText{name, text};
        }
    }
    return cuts;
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
