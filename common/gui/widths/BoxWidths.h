#pragma once

class QAbstractSpinBox;

// How wide the program's date, time and number boxes are: wide enough for the longest text each can
// show (a two-digit month and day, "12:58 PM", the largest number it takes) in its own font and
// locale, whatever width its form or its window gave it. A box's own size hint reads only the texts of
// its least and greatest values, which need not be the widest.
namespace Korvane::BoxWidths {

// Sizes every date, time and number box of the application as above, when it is first shown and
// whenever its font, style, locale, display format or range changes. Each deliverable installs it
// with the window rules; installing again changes nothing.
void install();

// Sizes the one box as above now.
void fit(QAbstractSpinBox* box);

} // namespace Korvane::BoxWidths
