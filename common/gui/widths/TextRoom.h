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

} // namespace Korvane::TextRoom
