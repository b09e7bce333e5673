#pragma once

class QComboBox;

// How wide the program's combo boxes are: at least as wide as their widest entry, up to a limit;
// an entry longer than that is shown cut with "…", and whole in the box's tooltip.
namespace Korvane::ComboWidths {

// The widest a combo box grows for its entries, in average characters of its font.
constexpr int kMostCharacters = 40;

// Sizes every combo box of the application as above, now and whenever its entries change. Each
// deliverable installs it with the window rules.
void install();

// The room the box has for the text of its chosen entry, in pixels.
int textRoom(const QComboBox* box);

// The room the box has for its text at the widest it grows, in pixels.
int mostRoom(const QComboBox* box);

} // namespace Korvane::ComboWidths
