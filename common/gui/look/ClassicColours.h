#pragma once

#include "colours/ColourValues.h"

#include <QColor>
#include <QPalette>

class QCalendarWidget;
class QComboBox;
class QWidget;

// The classic windows painted in their colours (colours/ColourValues), under whatever colour scheme
// the desktop has. The surface is silver grey and what stands on it (captions, frame titles, the texts
// of check boxes and option buttons, the menus and bars drawn on it) is dark blue. Boxes, lists,
// drop-downs, calendars, buttons and the marks of check boxes keep the desktop's colours, text and
// background alike; the arrows of drop-downs, spin boxes and scroll bars take the text colour of the
// buttons they are drawn on. A background the window fixes (a white value label, the light grey of a
// missing entry) has the classic text on it, never the desktop's. Every rule given to a control holds
// when the desktop changes its scheme while the window is open.
namespace Korvane::ClassicColours {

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
// Gives the control's inside (a box's, or a label's surface) the desktop's colours of the two roles,
// background and text: a tip's, a button's face.
void paintInRoles(QWidget* control, QPalette::ColorRole background, QPalette::ColorRole text);

// Shows the drop-down's placeholder in the colour of its text where it stands: it holds a value in
// force, not a hint.
void placeholderAsText(QComboBox* list);

// Gives the control's text the accent colour where it reads on the control's own background, the
// desktop's, and leaves it the desktop's text where it would not.
void paintAccent(QWidget* control, const QColor& accent);
// Keeps the calendar's weekends, its headings and the days of the months beside it readable on its own
// colours.
void readableDays(QCalendarWidget* calendar);

// Applies readableDays to every calendar of the program as it is made and when the scheme changes, and
// gives every open window its colours again when the desktop's scheme or font changes, as the window
// has them opened afresh.
void install();

} // namespace Korvane::ClassicColours
