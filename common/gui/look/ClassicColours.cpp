#include "ClassicColours.h"

#include "base/ApplicationFilter.h"
#include "base/OnceLater.h"
#include "look/OwnPalettes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace Korvane::ClassicColours {
namespace {

// Red that reads on the days' background and on the headings': the calendar's own red where it does,
// a deeper one on light colours and a paler one on dark colours, else the text colour, black or white,
// whichever reads best on both.
QColor readableRed(const QColor& text, const QColor& background, const QColor& headings)
{
    for (const QColor& red : {QColor(Qt::red), QColor(192, 0, 0), QColor(255, 144, 144)}) {
        if (contrast(red, background) >= 4.5 && contrast(red, headings) >= 4.5) {
            return red;
        }
    }
    const auto least = [&](const QColor& colour) {
        return std::min(contrast(colour, background), contrast(colour, headings));
    };
    QColor best = text;
    for (const QColor& plain : {QColor(Qt::black), QColor(Qt::white)}) {
        if (least(best) < 4.5 && least(plain) > least(best)) {
            best = plain;
        }
    }
    return best;
}

void setText(QPalette& palette, QPalette::ColorRole role, const QColor& text)
{
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    // Greyed, yet seen on the grey.
    palette.setColor(QPalette::Disabled, role, greyed());
}

bool drawnOnSurface(const QWidget* widget)
{
    if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
        return tool->autoRaise();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->isFlat();
    }
    return qobject_cast<const QMenuBar*>(widget) != nullptr || qobject_cast<const QToolBar*>(widget) != nullptr;
}

bool isSurfaceLike(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) != nullptr ||
           (control->inherits("QFrame") && !control->inherits("QAbstractScrollArea"));
}

const char* const kSurface = "classicSurface";
const char* const kAccent = "accentColour";
const char* const kFixed = "fixedBackground";
const char* const kFixedText = "fixedText";
const char* const kFixedDisabled = "fixedDisabledBackground";
const char* const kRoles = "desktopRoles";
const char* const kPlain = "plainColours";
const char* const kPlaceholderAsText = "placeholderAsText";

// A menu bar, tool bar or flat button on the grey: the classic look whole.
void paintClassicWhole(QWidget* widget, const QColor& text)
{
    QPalette classic = widget->palette();
    classic.setColor(QPalette::Button, ClassicColours::surface());
    classic.setColor(QPalette::Window, ClassicColours::surface());
    setText(classic, QPalette::ButtonText, text);
    setText(classic, QPalette::WindowText, text);
    widget->setPalette(classic);
}

// The text colour of the classic surface the widget stands on, within its window; none off one.
std::optional<QColor> surfaceText(const QWidget* widget)
{
    for (const QWidget* above = widget->parentWidget(); above != nullptr; above = above->parentWidget()) {
        const QVariant text = above->property(kSurface);
        if (text.isValid()) {
            return text.value<QColor>();
        }
        if (above->isWindow()) {
            break;
        }
    }
    return std::nullopt;
}

void applyAccent(QWidget* control)
{
    const QColor accent = control->property(kAccent).value<QColor>();
    const QPalette desktop = QApplication::palette(control);
    QPalette palette = control->palette();
    const QPalette::ColorRole text = control->foregroundRole();
    const QPalette::ColorRole background = control->backgroundRole();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, text,
                         readableAccent(accent, desktop.color(group, text), palette.color(group, background)));
    }
    control->setPalette(palette);
}

// A fixed background with the classic text on it.
void applyFixed(QWidget* control)
{
    const QColor background = control->property(kFixed).value<QColor>();
    const QColor disabled = control->property(kFixedDisabled).value<QColor>();
    QPalette palette = control->palette();
    const bool surfaceLike = isSurfaceLike(control);
    const QPalette::ColorRole role = surfaceLike ? QPalette::Window : QPalette::Base;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, role, background);
    }
    palette.setColor(QPalette::Disabled, role, disabled.isValid() ? disabled : background);
    setText(palette, surfaceLike ? QPalette::WindowText : QPalette::Text,
            control->property(kFixedText).value<QColor>());
    control->setPalette(palette);
}

// The desktop's colours of the two roles as the control's inside, background and text.
void applyInRoles(QWidget* control)
{
    const QPoint roles = control->property(kRoles).toPoint();
    const auto background = static_cast<QPalette::ColorRole>(roles.x());
    const auto text = static_cast<QPalette::ColorRole>(roles.y());
    const QPalette desktop = QApplication::palette();
    QPalette palette = control->palette();
    const bool surfaceLike = isSurfaceLike(control);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor inside = desktop.color(group, background);
        const QColor written = desktop.color(group, text);
        palette.setColor(group, surfaceLike ? QPalette::Window : QPalette::Base, inside);
        palette.setColor(group, surfaceLike ? QPalette::WindowText : QPalette::Text,
                         group == QPalette::Disabled ? written : readableText(written, inside));
    }
    control->setPalette(palette);
}

// The background and text of what the control stands in.
void applyPlain(QWidget* control)
{
    const QPalette around = control->parentWidget() != nullptr ? control->parentWidget()->palette() : QPalette();
    QPalette palette = control->palette();
    const bool surfaceLike = isSurfaceLike(control);
    const QPalette::ColorRole background = surfaceLike ? QPalette::Window : QPalette::Base;
    const QPalette::ColorRole text = surfaceLike ? QPalette::WindowText : QPalette::Text;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, background, around.color(group, background));
        palette.setColor(group, text, around.color(group, text));
    }
    control->setPalette(palette);
}

// A drop-down, a spin box and a scroll bar draw their arrows in the text colour of the surface they
// stand on, yet on their own buttons' face: the arrows take the colour of the buttons' text, and so
// does a drop-down's placeholder where it shows a value.
bool marksOnOwnFace(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QScrollBar*>(widget) != nullptr;
}

void applyMarksOnFace(QWidget* control)
{
    QPalette palette = control->palette();
    const bool placeholder = control->property(kPlaceholderAsText).toBool();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::ButtonText));
        if (placeholder) {
            palette.setColor(group, QPalette::PlaceholderText, palette.color(group, QPalette::ButtonText));
        }
    }
    control->setPalette(palette);
}

// Every rule the window and its controls were given, again, over the desktop's colours of now: the
// surfaces first, with the bars on them, then what stands on them.
void applyAgain(QWidget* window)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    // A style sheet's colours are taken over the palette the control had when it was polished: the
    // sheet is given again, over the scheme of now.
    for (QWidget* widget : std::as_const(widgets)) {
        const QString sheet = widget->styleSheet();
        if (!sheet.isEmpty()) {
            widget->setStyleSheet(QString());
            widget->setStyleSheet(sheet);
        }
    }
    for (QWidget* widget : std::as_const(widgets)) {
        const QVariant text = widget->property(kSurface);
        if (text.isValid()) {
            paintSurface(widget, text.value<QColor>());
        }
    }
    for (QWidget* widget : std::as_const(widgets)) {
        if (widget->property(kPlain).toBool()) {
            applyPlain(widget);
        } else if (widget->property(kRoles).isValid()) {
            applyInRoles(widget);
        }
        if (widget->property(kFixed).isValid()) {
            applyFixed(widget);
        }
        if (widget->property(kAccent).isValid()) {
            applyAccent(widget);
        }
        if (marksOnOwnFace(widget)) {
            applyMarksOnFace(widget);
        }
        if (auto* calendar = qobject_cast<QCalendarWidget*>(widget)) {
            readableDays(calendar);
        }
    }
}

// The desktop's scheme or font changed and the change has reached every window: each is given its
// rules again, so that it looks as it would opened afresh.
void applyAgainToEveryWindow()
{
    // The scheme first reaches every control, in place of what a theme laid over the program's own
    // colours, then the rules are laid over it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    OwnPalettes::restoreOverlaid();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        applyAgain(window);
    }
}

// Applies the rules as each control is first shown and again when the colour scheme changes: every
// calendar's days, the accents that are to stay readable, the fixed backgrounds, and the bars made
// after their surface.
class ColourRules : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ApplicationPaletteChange || type == QEvent::ApplicationFontChange ||
            type == QEvent::ThemeChange) {
            m_applyAgain.ask();
            return false;
        }
        if ((type != QEvent::Polish && type != QEvent::PaletteChange && type != QEvent::Show) ||
            !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        // A control still being made is not told yet: its polish comes once it is whole.
        if (type == QEvent::PaletteChange && !widget->testAttribute(Qt::WA_WState_Polished)) {
            return false;
        }
        if (type == QEvent::Show) {
            if (widget->property(kFixed).isValid()) {
                // Again after a style sheet's polish, which sets a palette of its own.
                applyFixed(widget);
            }
        } else if (auto* calendar = qobject_cast<QCalendarWidget*>(widget)) {
            readableDays(calendar);
        } else if (widget->property(kAccent).isValid()) {
            applyAccent(widget);
        } else if (marksOnOwnFace(widget)) {
            applyMarksOnFace(widget);
        } else if (type == QEvent::Polish && drawnOnSurface(widget)) {
            if (const std::optional<QColor> text = surfaceText(widget)) {
                paintClassicWhole(widget, *text);
            }
        }
        return false;
    }

private:
    OnceLater m_applyAgain{this, applyAgainToEveryWindow};
};

} // namespace

void paintSurface(QWidget* surface, const QColor& text)
{
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, ClassicColours::surface());
    setText(palette, QPalette::WindowText, text);
    surface->setPalette(palette);
    surface->setAutoFillBackground(true);
    surface->setProperty(kSurface, text);
    // Menus, tool bars and flat buttons draw their captions on the grey in the button text: theirs is
    // the classic look whole; those made later get it as they are first shown.
    for (QWidget* child : surface->findChildren<QWidget*>()) {
        if (drawnOnSurface(child)) {
            paintClassicWhole(child, text);
        }
    }
}

void paintFixed(QWidget* control, const QColor& background, const QColor& text, const QColor& disabledBackground)
{
    control->setProperty(kRoles, QVariant());
    control->setProperty(kPlain, QVariant());
    control->setProperty(kFixed, background);
    control->setProperty(kFixedText, text);
    control->setProperty(kFixedDisabled, disabledBackground);
    applyFixed(control);
}

void paintPlain(QWidget* control)
{
    control->setProperty(kFixed, QVariant());
    control->setProperty(kRoles, QVariant());
    control->setProperty(kPlain, true);
    applyPlain(control);
}

void paintAsBox(QWidget* control)
{
    paintInRoles(control, QPalette::Base, QPalette::Text);
}

void paintInRoles(QWidget* control, QPalette::ColorRole background, QPalette::ColorRole text)
{
    control->setProperty(kFixed, QVariant());
    control->setProperty(kPlain, QVariant());
    control->setProperty(kRoles, QPoint(background, text));
    applyInRoles(control);
}

void placeholderAsText(QComboBox* list)
{
    list->setProperty(kPlaceholderAsText, true);
    applyMarksOnFace(list);
}

void paintAccent(QWidget* control, const QColor& accent)
{
    control->setProperty(kAccent, accent);
    applyAccent(control);
}

void readableDays(QCalendarWidget* calendar)
{
    const QPalette& palette = calendar->palette();
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // The names of the days and the numbers of the weeks stand on the alternate colour where the text
    // reads on it, else on the days' own.
    QTextCharFormat header = calendar->headerTextFormat();
    QColor headings = palette.color(QPalette::AlternateBase);
    if (contrast(text, headings) >= 4.5) {
        header.clearBackground();
    } else {
        headings = base;
        header.setBackground(base);
    }
    if (header != calendar->headerTextFormat()) {
        calendar->setHeaderTextFormat(header);
    }
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat weekend = calendar->weekdayTextFormat(day);
        weekend.setForeground(readableRed(text, base, headings));
        calendar->setWeekdayTextFormat(day, weekend);
    }
    // The calendar draws the days of the months before and after in its greyed text.
    QPalette days = palette;
    const QColor beside = quietText(text, base);
    if (days.color(QPalette::Disabled, QPalette::Text) != beside) {
        days.setColor(QPalette::Disabled, QPalette::Text, beside);
        calendar->setPalette(days);
    }
}

void install()
{
    installApplicationFilter<ColourRules>();
}

} // namespace Korvane::ClassicColours
