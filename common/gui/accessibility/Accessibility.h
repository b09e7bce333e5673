#pragma once

class QCalendarWidget;
class QString;
class QTextCharFormat;

// What assistive technology is told about the program's controls beyond what Qt tells it.
namespace Korvane::Accessibility {

// Lets a combo box keep the name of its label (its buddy, or its accessible name) once a value is
// chosen, and tell the chosen entry as its value; lets a calendar's days tell what they hold. Each
// deliverable installs it with the window rules.
void install();

// Names the controls that would stop the Tab key without a name, as each is first shown: a list or
// table after its label (or the control it is the inside of), a calendar's days after the calendar,
// the text part of a combo box after the combo box; a list's lines that show no text are named
// "Blank line". Installed with the window rules.
void installNaming();

// Marks a calendar day's format as holding something ("a workout"), which its day then tells.
void tellHeld(QTextCharFormat& format, const QString& held);

// Names the calendar's month arrows, which carry pictures only.
void nameCalendarArrows(QCalendarWidget* calendar);

} // namespace Korvane::Accessibility
