#pragma once

#include <QColor>
#include <QImage>

namespace Korvane::Reporting::ChartPalette {

// The colour of a chart's series (or a pie's slice) by its place from 0: colours that stay apart in
// print and for the common colour-vision deficiencies, each place its own.
QColor colour(int index);

// How many colours the palette holds before colour() runs on into paler ones.
int strongColours();

// The colour of a pie's slice by its place from 0 among count slices: each its own where the
// palette's strong colours go round, else those colours again in turn, neighbouring slices (the last
// and the first too) always apart; paler rounds would fade into the paper among hundreds of slices.
QColor sliceColour(int index, int count);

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
