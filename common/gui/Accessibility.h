#pragma once

class QCalendarWidget;

// What assistive technology is told about the program's controls beyond what Qt tells it.
namespace Korvane::Accessibility {

// Lets a combo box keep the name of its label (its buddy, or its accessible name) once a value is
// chosen, and tell the chosen entry as its value. Each deliverable installs it with the shared
// services.
void install();

// Names the calendar's month arrows, which carry pictures only.
void nameCalendarArrows(QCalendarWidget* calendar);

} // namespace Korvane::Accessibility
