#include "look/ReadableMarks.h"

#include "colours/ColourValues.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace Korvane::ReadableMarks {
namespace {

constexpr double kSeen = 3.0;

double leastOf(const QColor& colour, const QColor& ground, const QColor& fill)
{
    return std::min(ClassicColours::contrast(colour, ground), ClassicColours::contrast(colour, fill));
}

} // namespace

QColor edge(const QColor& ground, const QColor& fill, const QList<QColor>& choices)
{
    QList<QColor> all = choices;
    all << QColor(Qt::black) << QColor(Qt::white);
    QColor best;
    for (const QColor& colour : std::as_const(all)) {
        if (ClassicColours::contrast(colour, ground) < kSeen) {
            continue;
        }
        if (leastOf(colour, ground, fill) >= kSeen) {
            return colour;
        }
        if (!best.isValid() || ClassicColours::contrast(colour, ground) > ClassicColours::contrast(best, ground)) {
            best = colour;
        }
    }
    return best;
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
        return;
    }
    const QPalette& palette = option->palette;
    const QColor line = edge(palette.color(QPalette::Window), palette.color(QPalette::Base),
                             {palette.color(QPalette::WindowText), palette.color(QPalette::Text)});
    if (!line.isValid()) {
        return;
    }
    painter->save();
    // A line of one pixel of the window's scale, so that on a screen of twice the pixels it still
    // covers whole pixels and is not smoothed into a grey of the fill and the ground.
    QPen pen(line);
    pen.setWidthF(1.0);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QRectF around = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        const qreal side = std::min(around.width(), around.height());
        QRectF circle(0, 0, side, side);
        circle.moveCenter(around.center());
        painter->drawEllipse(circle);
    } else {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawRect(around);
    }
    painter->restore();
}

void install()
{
    // A program without windows (a registering tool) has no style to draw with.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
        dynamic_cast<Style*>(QApplication::style()) != nullptr) {
        return;
    }
    QApplication::setStyle(new Style(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace Korvane::ReadableMarks
