#include "ColourChecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

namespace Korvane::Testing {

double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double share = channel / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb one, QRgb other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {

// A text's colours as the pixels show them, and their contrast.
struct Measured
{
    QRgb text = 0;
    QRgb behind = 0;
    double ratio = 1.0;

    QString describe() const
    {
        return QStringLiteral("%1:1, %2 on %3").arg(ratio, 0, 'f', 2).arg(QColor(text).name(), QColor(behind).name());
    }
};

// The contrast of a text drawn in the area of the picture: the area's commonest colour is taken for
// what is behind the text, and the colour farthest from it for the text's own.
Measured textContrast(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y) | 0xff000000u];
        }
    }
    QRgb behind = 0;
    int most = -1;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (each.value() > most) {
            most = each.value();
            behind = each.key();
        }
    }
    Measured farthest{behind, behind, 1.0};
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (contrast(behind, each.key()) > farthest.ratio) {
            farthest = {each.key(), behind, contrast(behind, each.key())};
        }
    }
    return farthest;
}

// A text of the window, where it stands in the window, and the least contrast it needs: text 4.5:1,
// but a selection, whose colours are the desktop's both, 3:1 for being seen.
struct ShownText
{
    QString what;
    QRect area;
    double least = 4.5;
};

constexpr double kSelection = 3.0;
// A mark that is not text (a drop-down's arrow, a check box's edge) is seen at 3:1.
constexpr double kMark = 3.0;

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

bool shows(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// The texts a person reads in the items of a list, table or calendar, and in its headers.
void itemTexts(QWidget* window, QAbstractItemView* view, QList<ShownText>& texts)
{
    if (view->model() == nullptr) {
        return;
    }
    const QRect visible = view->viewport()->rect();
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index).intersected(visible);
            if (cell.isEmpty() || !shows(index.data().toString())) {
                continue;
            }
            const bool selected = view->selectionModel() != nullptr && view->selectionModel()->isSelected(index);
            texts << ShownText{nameOf(view) + QStringLiteral(" \"") + index.data().toString() + QLatin1Char('"'),
                               QRect(view->viewport()->mapTo(window, cell.topLeft()), cell.size()),
                               selected ? kSelection : 4.5};
        }
    }
}

void headerTexts(QWidget* window, QHeaderView* header, QList<ShownText>& texts)
{
    if (header->model() == nullptr || !header->isVisibleTo(window)) {
        return;
    }
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0 || !shows(text)) {
            continue;
        }
        const int at = header->sectionViewportPosition(section);
        const QRect place = header->orientation() == Qt::Horizontal
                                ? QRect(at, 0, header->sectionSize(section), header->viewport()->height())
                                : QRect(0, at, header->viewport()->width(), header->sectionSize(section));
        const QRect cell = place.intersected(header->viewport()->rect()).adjusted(2, 2, -2, -2);
        if (!cell.isEmpty()) {
            texts << ShownText{nameOf(header) + QStringLiteral(" \"") + text + QLatin1Char('"'),
                               QRect(header->viewport()->mapTo(window, cell.topLeft()), cell.size())};
        }
    }
}

// Where a control draws its text, in its own co-ordinates; an empty rectangle for one without text.
QRect textArea(QWidget* widget)
{
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return shows(label->text()) ? label->contentsRect() : QRect();
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        return shows(box->text()) && box->echoMode() == QLineEdit::Normal
                   ? style->subElementRect(QStyle::SE_LineEditContents, &option, box)
                   : QRect();
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        // A drop-down with no entry chosen shows its placeholder, the value in force.
        const bool text = shows(list->currentText()) || (list->currentIndex() < 0 && shows(list->placeholderText()));
        return text && !list->isEditable()
                   ? style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                   : QRect();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        return shows(frame->title()) && !frame->isCheckable()
                   ? style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
                   : QRect();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && shows(button->text())) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<QCheckBox*>(button) != nullptr) {
            return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        }
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        }
        if (auto* tool = qobject_cast<QToolButton*>(button)) {
            return tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()
                       ? QRect()
                       : tool->rect().adjusted(3, 3, -3, -3);
        }
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        return shows(text->toPlainText()) ? text->viewport()->geometry() : QRect();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        return shows(text->toPlainText()) ? text->viewport()->geometry() : QRect();
    }
    return {};
}

// The middle of each of the control's arrow buttons that works, away from its frame: the face around
// the arrow is what the arrow stands on.
void arrowsAt(QWidget* window, QWidget* control, const QList<std::pair<QRect, const char*>>& buttons,
              QList<ShownText>& texts)
{
    for (const auto& [button, which] : buttons) {
        // Small buttons (a spin box's two halves) keep little more than the arrow inside their frame.
        QRect arrow = button.adjusted(1, 1, -1, -1);
        if (button.width() >= 12 && button.height() >= 12) {
            arrow = QRect(0, 0, button.width() / 2, button.height() / 2);
            arrow.moveCenter(button.center());
        }
        if (!arrow.isEmpty()) {
            texts << ShownText{nameOf(control) + QStringLiteral("'s ") + QLatin1String(which) +
                                   QStringLiteral(" arrow"),
                               QRect(control->mapTo(window, arrow.topLeft()), arrow.size()), kMark};
        }
    }
}

// A spin box's step that it cannot take shows its arrow greyed, as a control that is off.
struct SpinSteps : QAbstractSpinBox
{
    using QAbstractSpinBox::stepEnabled;
};

// The arrows of a spin box (a number, date or time box) and of a scroll bar.
void arrowsOf(QWidget* window, QWidget* widget, QList<ShownText>& texts)
{
    QStyle* style = widget->style();
    if (auto* date = qobject_cast<QDateTimeEdit*>(widget); date != nullptr && date->calendarPopup()) {
        // A date box with a calendar to drop down is drawn as a drop-down, its one arrow as a drop-down's.
        QStyleOptionComboBox option;
        option.initFrom(date);
        option.editable = true;
        arrowsAt(window, date,
                 {{style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, date), "drop-down"}},
                 texts);
    } else if (auto* box = qobject_cast<QAbstractSpinBox*>(widget);
               box != nullptr && box->buttonSymbols() != QAbstractSpinBox::NoButtons) {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.buttonSymbols = box->buttonSymbols();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        const QAbstractSpinBox::StepEnabled steps = (box->*(&SpinSteps::stepEnabled))();
        QList<std::pair<QRect, const char*>> buttons;
        if (steps.testFlag(QAbstractSpinBox::StepUpEnabled)) {
            buttons.append({style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box), "up"});
        }
        if (steps.testFlag(QAbstractSpinBox::StepDownEnabled)) {
            buttons.append({style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, box), "down"});
        }
        arrowsAt(window, box, buttons, texts);
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        if (bar->orientation() == Qt::Horizontal) {
            option.state |= QStyle::State_Horizontal;
        }
        arrowsAt(window, bar,
                 {{style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar), "first"},
                  {style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar), "last"}},
                 texts);
    }
}

// Every text a person reads in the window: of its enabled controls (a greyed one is not there to be
// read), labels, frames, boxes, buttons, lists and their headings, tabs and menus.
QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled()) {
            continue;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            if (auto* header = qobject_cast<QHeaderView*>(view)) {
                headerTexts(window, header, texts);
            } else {
                itemTexts(window, view, texts);
            }
            continue;
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabEnabled(tab) && shows(tabs->tabText(tab))) {
                    const QRect place = tabs->tabRect(tab).adjusted(3, 3, -3, -3);
                    texts << ShownText{QStringLiteral("tab \"") + tabs->tabText(tab) + QLatin1Char('"'),
                                       QRect(tabs->mapTo(window, place.topLeft()), place.size())};
                }
            }
            continue;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* menu : bar->actions()) {
                const QRect place = bar->actionGeometry(menu).adjusted(2, 2, -2, -2);
                if (menu->isVisible() && menu->isEnabled() && shows(menu->text()) && !place.isEmpty()) {
                    texts << ShownText{QStringLiteral("menu \"") + menu->text() + QLatin1Char('"'),
                                       QRect(bar->mapTo(window, place.topLeft()), place.size())};
                }
            }
            continue;
        }
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            // The middle of the arrow's button, away from its frame: the face around the arrow is what
            // the arrow stands on.
            const QRect button =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
            QRect arrow(0, 0, button.width() / 2, button.height() / 2);
            arrow.moveCenter(button.center());
            if (!arrow.isEmpty()) {
                texts << ShownText{nameOf(widget) + QStringLiteral("'s arrow"),
                                   QRect(widget->mapTo(window, arrow.topLeft()), arrow.size()), kMark};
            }
        }
        arrowsOf(window, widget, texts);
        const QRect area = textArea(widget);
        if (!area.isEmpty()) {
            // A calendar's month and year stand on its bar of the selection's colours.
            const bool onSelection = widget->parentWidget() != nullptr &&
                                     widget->parentWidget()->objectName() == QLatin1String("qt_calendar_navigationbar");
            texts << ShownText{nameOf(widget), QRect(widget->mapTo(window, area.topLeft()), area.size()),
                               onSelection ? kSelection : 4.5};
        }
    }
    return texts;
}

// The least contrast between the button's look checked and its look unchecked at any one pixel of
// its indicator: the look it has is its grab, the other state is painted over the grab by the style.
double stateContrast(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage other = shown;
    {
        QPainter painter(&other);
        painter.scale(static_cast<double>(other.width()) / button->width(),
                      static_cast<double>(other.height()) / button->height());
        option.rect = indicator;
        option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.state |= button->isChecked() ? QStyle::State_Off : QStyle::State_On;
        button->style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                                       &painter, button);
    }
    const double ratio = static_cast<double>(shown.width()) / button->width();
    const QRect pixels(QPoint(qRound(indicator.left() * ratio), qRound(indicator.top() * ratio)),
                       QPoint(qRound(indicator.right() * ratio), qRound(indicator.bottom() * ratio)));
    double most = 1.0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            most = std::max(most, contrast(shown.pixel(x, y), other.pixel(x, y)));
        }
    }
    return most;
}

// The commonest colour of the picture's pixels, outside the area where one is given.
QRgb commonest(const QImage& picture, const QRect& outside = QRect())
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!outside.contains(x, y)) {
                ++counts[picture.pixel(x, y) | 0xff000000u];
            }
        }
    }
    QRgb most = 0;
    int count = -1;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (each.value() > count) {
            count = each.value();
            most = each.key();
        }
    }
    return most;
}

// Where a check box or option button has its mark, in its own co-ordinates.
QRect indicatorOf(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                           &option, button);
}

// The button drawn at twice its size, its mark unchecked.
QImage uncheckedPicture(QAbstractButton* button)
{
    QImage picture(button->size() * 2, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::black);
    button->render(&picture);
    QPainter painter(&picture);
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = indicatorOf(button);
    option.state &= ~(QStyle::State_On | QStyle::State_NoChange | QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state |= QStyle::State_Off;
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    button->style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                                   &painter, button);
    return picture;
}

} // namespace

IndicatorLook indicatorLook(QAbstractButton* button)
{
    const QImage picture = uncheckedPicture(button);
    const QRect logical = indicatorOf(button);
    const QRect mark(logical.topLeft() * 2, logical.size() * 2);
    IndicatorLook look;
    look.ground = commonest(picture, mark);
    // The edge, as a line from outside to the middle meets it on each of the four sides: the pixel of
    // the first few inside that stands out most from the ground; the edge is as seen as its least side.
    const QPoint middle = mark.center();
    const int depth = 4;
    look.edgeContrast = 21.0;
    const QList<std::pair<QPoint, QPoint>> sides{{QPoint(mark.left(), middle.y()), QPoint(1, 0)},
                                                 {QPoint(mark.right(), middle.y()), QPoint(-1, 0)},
                                                 {QPoint(middle.x(), mark.top()), QPoint(0, 1)},
                                                 {QPoint(middle.x(), mark.bottom()), QPoint(0, -1)}};
    for (const auto& [from, step] : sides) {
        double most = 1.0;
        QRgb edge = look.ground;
        for (int inward = 0; inward < depth; ++inward) {
            const QPoint at = from + step * inward;
            if (!picture.rect().contains(at)) {
                continue;
            }
            const QRgb pixel = picture.pixel(at) | 0xff000000u;
            if (contrast(pixel, look.ground) > most) {
                most = contrast(pixel, look.ground);
                edge = pixel;
            }
        }
        if (most <= look.edgeContrast) {
            look.edgeContrast = most;
            look.edge = edge;
        }
    }
    look.fill = picture.pixel(middle) | 0xff000000u;
    return look;
}

QStringList faintParts(QWidget* window)
{
    // The pointer away from the window: what is under it shows lit.
    QCursor::setPos(window->screen()->geometry().bottomRight() + QPoint(100, 100));
    window->show();
    QCoreApplication::processEvents();
    // Drawn at twice the size, so that the strokes of small letters have pixels of their own colour
    // and not only their smoothed edges.
    QImage picture(window->size() * 2, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::black);
    window->render(&picture);
    const double ratio = static_cast<double>(picture.width()) / window->width();
    QStringList faint;
    for (const ShownText& text : shownTexts(window)) {
        if (!window->rect().contains(text.area)) {
            continue; // scrolled out of the window (on a small screen, in a large font): not shown
        }
        const QRect pixels(QPoint(qRound(text.area.left() * ratio), qRound(text.area.top() * ratio)),
                           QSize(qRound(text.area.width() * ratio), qRound(text.area.height() * ratio)));
        const Measured measured = textContrast(picture, pixels);
        if (measured.ratio < text.least) {
            faint << text.what + QLatin1Char(' ') + measured.describe();
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if ((qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) &&
            button->isVisibleTo(window) && button->isEnabled()) {
            const double measured = stateContrast(button);
            if (measured < 3.0) {
                faint
                    << QStringLiteral("%1 checked against unchecked %2:1").arg(nameOf(button)).arg(measured, 0, 'f', 2);
            }
            const IndicatorLook look = indicatorLook(button);
            if (look.edgeContrast < kMark) {
                faint << QStringLiteral("%1's edge %2 on %3, %4:1")
                             .arg(nameOf(button), QColor(look.edge).name(), QColor(look.ground).name())
                             .arg(look.edgeContrast, 0, 'f', 2);
            }
            if (contrast(look.fill, look.ground) < kMark && contrast(look.fill, look.edge) < kMark) {
                faint << QStringLiteral("%1's inside %2 within %3 on %4")
                             .arg(nameOf(button), QColor(look.fill).name(), QColor(look.edge).name(),
                                  QColor(look.ground).name());
            }
        }
    }
    return faint;
}

namespace {

QString placeOf(const QWidget* widget, const QWidget* window)
{
    QStringList steps;
    for (const QWidget* at = widget; at != nullptr && at != window; at = at->parentWidget()) {
        const QObject* parent = at->parent();
        int sameKind = 0;
        if (parent != nullptr) {
            for (const QObject* sibling : parent->children()) {
                if (sibling == at) {
                    break;
                }
                sameKind += sibling->metaObject() == at->metaObject() ? 1 : 0;
            }
        }
        steps.prepend(QStringLiteral("%1 %2#%3")
                          .arg(QLatin1String(at->metaObject()->className()), at->objectName())
                          .arg(sameKind));
    }
    return steps.join(QLatin1Char('/'));
}

} // namespace

Colours coloursOf(QWidget* window)
{
    Colours colours{{QStringLiteral("(the window)"), window->palette()}};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window)) {
            colours.insert(placeOf(widget, window), widget->palette());
        }
    }
    return colours;
}

QStringList unlike(const Colours& fresh, const Colours& changed)
{
    static const QList<std::pair<QPalette::ColorRole, const char*>> roles{{QPalette::Window, "surface"},
                                                                          {QPalette::WindowText, "text on the surface"},
                                                                          {QPalette::Base, "box"},
                                                                          {QPalette::Text, "box text"},
                                                                          {QPalette::Button, "button"},
                                                                          {QPalette::ButtonText, "button text"},
                                                                          {QPalette::Highlight, "selection"},
                                                                          {QPalette::HighlightedText, "selected text"},
                                                                          {QPalette::PlaceholderText, "placeholder"},
                                                                          {QPalette::AlternateBase, "other lines"}};
    QStringList differences;
    for (auto each = fresh.cbegin(); each != fresh.cend(); ++each) {
        const auto found = changed.constFind(each.key());
        if (found == changed.cend()) {
            continue; // shown only one way, as a list's line may be
        }
        for (const auto& [role, what] : roles) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
                const QColor afresh = each.value().color(group, role);
                const QColor now = found.value().color(group, role);
                if (afresh != now) {
                    differences << QStringLiteral("%1: %2%3 %4, afresh %5")
                                       .arg(each.key(), QLatin1String(what),
                                            group == QPalette::Disabled ? QStringLiteral(" (greyed)") : QString(),
                                            now.name(), afresh.name());
                }
            }
        }
    }
    return differences;
}

} // namespace Korvane::Testing
