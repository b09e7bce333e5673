#pragma once

class QWidget;

// The colours the program itself gave each control, kept apart from those a platform theme lays over
// them. A theme may give every widget its whole scheme as the widget's own palette when its settings
// change (qt6ct does, after setting the application's palette): a caption then keeps the scheme's text
// over the classic grey, and a value box loses its white. Such a palette is told from the program's by
// the roles it sets, every one the application's palette sets; the control takes back its own colours,
// or none of its own, when the change has reached every window.
namespace Korvane::OwnPalettes {

// Gives every widget whose palette a theme laid over its own its own colours again, over the scheme
// of now; a widget the theme left alone is left as it is. Applying it twice changes nothing.
void restoreOverlaid();

// Keeps each control's own colours as the program sets them; once. It is installed after the rules
// that answer a change of palette with colours of their own, so that it sees each change first.
void install();

} // namespace Korvane::OwnPalettes
