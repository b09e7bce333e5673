#pragma once

class QDateTimeEdit;

// A date or time box that takes typed digits wherever it was clicked: the click selects the part
// under the pointer (the hour, the minutes, the month...), as the Tab key does, so that the digits
// typed next replace that part instead of being refused beside its old ones.
namespace Korvane::TypedDateTime {

void enable(QDateTimeEdit* box);

} // namespace Korvane::TypedDateTime
