#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace Korvane::TextRoom {

// Makes a line box or a label at least as wide as its text needs, and never narrower than the form
// made it, so that a name shown in it (greyed or not) shows whole; its window grows to make room. Call
// it when the text is set.
void widenForText(QLineEdit* box);
void widenForText(QLabel* label);

// Makes a line box at least wide enough to show as many average characters as it takes now, as long
// as it lives and in whatever font it is drawn in; a text wider still widens it further.
void widenForLength(QLineEdit* box);

// Keeps a box or a result as wide as so many digits in its font and its frame, again whenever the font
// changes.
void fitDigits(QWidget* control, int digits);

} // namespace Korvane::TextRoom
