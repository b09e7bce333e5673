#pragma once

class QLineEdit;

namespace Korvane::OneLinePaste {

// Makes a one-line box take a pasted or dropped text on one line: each CR LF, CR, LF, tab, vertical
// tab, form feed, next-line character (U+0085), line separator (U+2028) or paragraph separator (U+2029)
// in it becomes one blank, and where the paste begins or ends the box's text, the blanks it brings
// there are dropped, so that a lone line break pasted at the end changes nothing. A paste also keeps
// to the box's typing limit, even while the box shows a longer stored text and its maximum length has
// been raised for that: what is pasted is cut so that the text is no longer than the limit (or than
// what the box keeps of its text around the paste). Typing is left as it is. The typing limit is the
// box's maximum length, unless one is given.
void keep(QLineEdit* box);
void keep(QLineEdit* box, int typingLimit);

} // namespace Korvane::OneLinePaste
