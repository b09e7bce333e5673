#pragma once

class QPlainTextEdit;

namespace Korvane {

// Gives a notes box the maximum length of its column, as a one-line box has one: what is typed,
// pasted or set into the box is taken only as far as it fits, ending between whole characters, and
// the text that was there stays as it was. The length counts UTF-16 code units, as the columns do.
void limitNotes(QPlainTextEdit* box, int maximum);

} // namespace Korvane
