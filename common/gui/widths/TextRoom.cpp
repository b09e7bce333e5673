#include "TextRoom.h"

#include "widths/FontChanges.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace Korvane::TextRoom {
namespace {

constexpr char kFormWidth[] = "korvaneFormMinimumWidth";
constexpr char kFollowsFont[] = "korvaneWidensWithFont";
constexpr char kLengthRoom[] = "korvaneRoomForLength";

// Grows the window of a widget whose text changed, if need be, to what its layout needs at least now.
void growToFit(QWidget* changed)
{
    // The layouts between the widget and its window learn its new size now, not at their next event.
    QWidget* window = changed->window();
    for (QWidget* widget = changed; widget != window; widget = widget->parentWidget()) {
        widget->updateGeometry();
    }
    window->resize(window->size().expandedTo(window->minimumSizeHint()));
}

// Sets the widget's least width to what it needs, and never below what its form gave it (a layout
// takes a least width that is set over the one the widget's text asks for), and makes room for it.
void widenTo(QWidget* widget, int needed)
{
    if (!widget->property(kFormWidth).isValid()) {
        widget->setProperty(kFormWidth, widget->minimumWidth());
    }
    widget->setMinimumWidth(qMax(widget->property(kFormWidth).toInt(), needed));
    growToFit(widget);
}

// The widget is widened again whenever its font changes: a larger font needs more room.
template <typename Widget> void followFont(Widget* widget)
{
    if (!widget->property(kFollowsFont).toBool()) {
        widget->setProperty(kFollowsFont, true);
        FontChanges::layOutAgain(widget, [widget] { widenForText(widget); });
    }
}

} // namespace

void widenForText(QLineEdit* box)
{
    followFont(box);
    const QFontMetrics metrics = box->fontMetrics();
    const int text =
        qMax(metrics.horizontalAdvance(box->text()), box->property(kLengthRoom).toInt() * metrics.averageCharWidth());
    const QMargins margins = box->textMargins();
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    // A line box leaves two pixels on each side of its text, and one for the cursor.
    widenTo(box, text + 2 * frame + margins.left() + margins.right() + 2 * 2 + 1);
}

void widenForLength(QLineEdit* box)
{
    box->setProperty(kLengthRoom, box->maxLength());
    widenForText(box);
}

void fitDigits(QWidget* control, int digits)
{
    FontChanges::sizeByFont(control, [control, digits] {
        control->setFixedWidth(control->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 12);
    });
}

void widenForText(QLabel* label)
{
    followFont(label);
    widenTo(label, label->sizeHint().width());
}

} // namespace Korvane::TextRoom
