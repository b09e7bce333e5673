#include "MaskPlaceholder.h"

#include "base/ApplicationFilter.h"
#include "colours/ColourValues.h"
#include "widgets/MaskedBox.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace Korvane::MaskPlaceholder {
namespace {

// The space inside a box's frame that its text is painted in, as the box's style lays it out.
QRect textRect(const QLineEdit* box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    // The box keeps a margin of two points beside its text and one above and below it.
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 1, -2, -1);
}

bool showsPlaceholder(const QLineEdit* box)
{
    return !box->inputMask().isEmpty() && !box->placeholderText().isEmpty() && !MaskedBox::isFilled(box);
}

void paintPlaceholder(QLineEdit* box)
{
    const QRect text = textRect(box);
    QPainter painter(box);
    const QPalette palette = box->palette();
    painter.fillRect(text.adjusted(-1, 0, 1, 0), palette.brush(QPalette::Base));
    painter.setFont(box->font());
    // The order is what the box asks for: it stays readable on the box, if quieter than typed text.
    painter.setPen(ClassicColours::quietText(palette.color(QPalette::Text), palette.color(QPalette::Base)));
    const Qt::Alignment alignment =
        QStyle::visualAlignment(box->layoutDirection(), box->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    const QString shown = painter.fontMetrics().elidedText(box->placeholderText(), Qt::ElideRight, text.width());
    painter.drawText(text, static_cast<int>(alignment), shown);
    if (box->hasFocus() && !box->isReadOnly()) {
        const int x = (alignment & Qt::AlignRight) != 0 ? text.right() : text.left();
        painter.setPen(palette.color(QPalette::Text));
        const int height = painter.fontMetrics().height();
        const int top = text.top() + (text.height() - height) / 2;
        painter.drawLine(x, top, x, top + height - 1);
    }
}

class PlaceholderFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || watched == m_painting) {
            return false;
        }
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || !showsPlaceholder(box)) {
            return false;
        }
        // The box paints itself (its frame, its background), and the placeholder then over its blanks.
        m_painting = box;
        QCoreApplication::sendEvent(box, event);
        m_painting = nullptr;
        paintPlaceholder(box);
        return true;
    }

private:
    QPointer<QLineEdit> m_painting;
};

} // namespace

void install()
{
    installApplicationFilter<PlaceholderFilter>();
}

} // namespace Korvane::MaskPlaceholder
