#include "charts/look/ChartPalette.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <array>
#include <cmath>

namespace Korvane::Reporting::ChartPalette {
namespace {

// Okabe and Ito's colours, the dark ones first (yellow last: it fades on white paper), then eight more
// that stay apart from them and from each other, for a pie of many slices.
constexpr std::array<QRgb, 16> kColours{0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7, 0xE69F00, 0x56B4E9, 0x000000, 0xF0E442,
                                        0x882255, 0x332288, 0x999933, 0x8C564B, 0x999999, 0xFF9DA7, 0x9467BD, 0xB3DE69};

constexpr std::array<Shape, 6> kShapes{Shape::Circle,  Shape::Square, Shape::Triangle,
                                       Shape::Diamond, Shape::Star,   Shape::Pentagon};

// The corners of a regular polygon (every second one pulled in for a star) around the unit circle's
// centre, the first at the top.
QPolygonF polygon(int corners, double innerRadius = 1)
{
    QPolygonF points;
    for (int i = 0; i < corners; ++i) {
        const double radius = i % 2 == 0 ? 1 : innerRadius;
        const double angle = -M_PI / 2 + 2 * M_PI * i / corners;
        points << QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

} // namespace

QColor colour(int index)
{
    const auto place = static_cast<std::size_t>(std::max(0, index));
    const QColor base = QColor::fromRgb(kColours.at(place % kColours.size()));
    const std::size_t round = place / kColours.size();
    if (round == 0) {
        return base;
    }
    // Past the list, its colours again, each round paler than the one before, so that no two places
    // share a colour.
    const double share = 1 - std::pow(0.65, static_cast<double>(round));
    const auto paler = [share](int from) { return qRound(from + (255 - from) * share); };
    return QColor(paler(base.red()), paler(base.green()), paler(base.blue()));
}

int strongColours()
{
    return static_cast<int>(kColours.size());
}

QColor sliceColour(int index, int count)
{
    if (count <= strongColours()) {
        return colour(index);
    }
    int place = std::max(0, index) % strongColours();
    // The last slice stands beside the first as well as beside the one before it.
    if (index == count - 1 && place == 0) {
        place = 1;
    }
    return QColor::fromRgb(kColours.at(static_cast<std::size_t>(place)));
}

Shape shape(int index)
{
    return kShapes.at(static_cast<std::size_t>(index) % kShapes.size());
}

QImage marker(Shape shape, const QColor& colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size / 2.0, size / 2.0);
    const double radius = size / 2.0 - size / 10.0;
    painter.scale(radius, radius);
    painter.setPen(QPen(colour.darker(150), 0.15));
    painter.setBrush(colour);
    switch (shape) {
    case Shape::Circle:
        painter.drawEllipse(QPointF(0, 0), 0.9, 0.9);
        break;
    case Shape::Square:
        painter.drawRect(QRectF(-0.8, -0.8, 1.6, 1.6));
        break;
    case Shape::Triangle:
        painter.translate(0, 0.15);
        painter.drawPolygon(polygon(3));
        break;
    case Shape::Diamond:
        painter.drawPolygon(polygon(4));
        break;
    case Shape::Star:
        painter.drawPolygon(polygon(10, 0.45));
        break;
    case Shape::Pentagon:
        painter.drawPolygon(polygon(5));
        break;
    }
    return image;
}

} // namespace Korvane::Reporting::ChartPalette
