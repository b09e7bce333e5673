#pragma once

#include <QString>

namespace Korvane::Reporting::TextDirection {

// Whether the text holds a right-to-left letter (Hebrew, Arabic, ...) outside the isolated runs it
// already holds.
bool holdsRightToLeft(const QString& text);

// The text as one run inside a longer one: a value that holds right-to-left letters (a Hebrew date,
// an Arabic time) wrapped in a first-strong isolate, so that the words around it never reorder it
// nor take its numbers; any other text as it is.
QString isolated(const QString& text);

// The direction a text box sets its text in: that of its first letter outside isolated runs, so that
// a Hebrew time reads from the right within its box; left to right where it holds no letter.
Qt::LayoutDirection of(const QString& text);

} // namespace Korvane::Reporting::TextDirection
