#pragma once

#include <QColor>

class QCalendarWidget;
class QWidget;

// The colours of the classic windows, under whatever colour scheme the desktop has. The surface is
// silver grey and what stands on it (captions, frame titles, the texts of check boxes and option
// buttons, the menus and bars drawn on it) is dark blue. Boxes, lists, drop-downs, calendars, buttons
// and the marks of check boxes keep the desktop's colours, text and background alike. A background the
// window fixes (a white value label, the light grey of a missing entry) has the classic text on it,
// never the desktop's.
namespace Korvane::ClassicColours {

QColor surface();  // silver grey, 192 each
QColor captions(); // dark blue, 0, 0, 192
QColor greyed();   // the text of a disabled control on the grey
QColor warning();  // a deep red that reads on the grey and on white

// Paints the surface grey with captions of the colour on it, dark blue unless told; the bars and flat
// buttons on the surface take the classic colours whole.
void paintSurface(QWidget* surface, const QColor& text = captions());

// Gives the control a fixed background (a label's surface, a box's inside) and the classic text on it,
// dark blue unless told; a disabled control takes the disabled background where one is given.
void paintFixed(QWidget* control, const QColor& background, const QColor& text = captions(),
                const QColor& disabledBackground = QColor());
// Gives the control back the background and text of what it stands in: a box the desktop's, a label
// the surface's.
void paintPlain(QWidget* control);
// Gives the control the desktop's colours of a box's inside, background and text, a label too.
void paintAsBox(QWidget* control);

// Gives the control's text the accent colour where it reads on the control's own background, the
// desktop's, and leaves it the desktop's text where it would not.
void paintAccent(QWidget* control, const QColor& accent);
// The accent colour where it reads on the background, else the text colour.
QColor readableAccent(const QColor& accent, const QColor& text, const QColor& background);

// A quieter text that still reads on the background: a placeholder, the days beside a month.
QColor quietText(const QColor& text, const QColor& background);

// Keeps the calendar's weekends and the days of the months beside it readable on its own colours.
void readableDays(QCalendarWidget* calendar);

// Applies readableDays to every calendar of the program as it is made and when the scheme changes.
void install();

} // namespace Korvane::ClassicColours
