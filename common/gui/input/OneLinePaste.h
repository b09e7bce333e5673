#pragma once

class QLineEdit;

namespace Korvane::OneLinePaste {

// Makes a one-line box take a pasted or dropped text on one line: each CR LF, CR, LF, tab, vertical
// tab, form feed, next-line character (U+0085), line separator (U+2028) or paragraph separator (U+2029)
// in it becomes one blank, and where the paste begins or ends the box's text, the blanks it brings
// there are dropped, so that a lone line break pasted at the end changes nothing. A separator that
// arrives by a key (through an input method, say) is taken the same way. A paste also keeps to the
// box's typing limit, even while the box shows a longer stored text and its maximum length has been
// raised for that: what is pasted is cut so that the text is no longer than the limit (or than what
// the box keeps of its text around the paste), and the person is told so in the window's status line
// (or a tip at the box). Other typing is left as it is. The typing limit is the
// box's maximum length unless one is given, as here.
void keep(QLineEdit* box, int typingLimit);

// Keeps every one-line box of the application so (a text box, the text of an editable list box, of a
// number, date or time box) from when it is first shown, with its maximum length as its typing limit
// unless one was given. Each deliverable installs it once with the window rules; installing again
// changes nothing.
void install();

} // namespace Korvane::OneLinePaste
