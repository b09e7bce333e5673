#pragma once

#include <QColor>
#include <QImage>

namespace Korvane::Reporting::ChartPalette {

// The colour of a chart's series (or a pie's slice) by its place from 0: colours that stay apart in
// print and for the common colour-vision deficiencies, each place its own.
QColor colour(int index);

// The shape of a series' markers by its place from 0, so that series stay apart in grey too.
enum class Shape
{
    Circle,
    Square,
    Triangle,
    Diamond,
    Star,
    Pentagon,
};
Shape shape(int index);

// The marker drawn in the colour, in an image of size pixels square.
QImage marker(Shape shape, const QColor& colour, int size = 64);

} // namespace Korvane::Reporting::ChartPalette
