#include "WindowRules.h"

#include "accessibility/Accessibility.h"
#include "input/EscapeKey.h"
#include "input/FocusKeys.h"
#include "input/MaskPlaceholder.h"
#include "input/NotesTab.h"
#include "input/OneLinePaste.h"
#include "input/TypedDateTime.h"
#include "input/TypingOrder.h"
#include "input/WheelSteps.h"
#include "look/ClassicColours.h"
#include "look/OwnPalettes.h"
#include "look/ReadableMarks.h"
#include "numbers/NumberArrivals.h"
#include "numbers/RefusedKeys.h"
#include "numbers/WholeNumbers.h"
#include "placing/ScreenFit.h"
#include "placing/TransientWindows.h"
#include "widths/BoxWidths.h"
#include "widths/CalendarWidths.h"
#include "widths/ColumnWidths.h"
#include "widths/ComboWidths.h"
#include "widths/FontChanges.h"

namespace Korvane::WindowRules {

// Most rules are filters on the application's events: the one installed last sees an event first.
void install()
{
    // Input
    TypedDateTime::install();   // a click in a date or time box selects the part typed digits replace
    WheelSteps::install();      // the wheel changes only the box that has the focus
    EscapeKey::install();       // Escape presses the window's cancel button; a window without one stays
    FocusKeys::install();       // Ctrl+Tab leaves a grid or a text box that keeps Tab for itself
    TypingOrder::install();     // a composed character ("é") comes after the keys typed before it
    OneLinePaste::install();    // a paste into a one-line box stays on one line, within the box's limit
    RefusedKeys::install();     // a key a number box does not take is refused in words (after the rules
                                // below, so that it sees the key the box is given)
    WholeNumbers::install();    // a whole-number box refuses a decimal point, and says so
    NumberArrivals::install();  // a number box takes a paste, drop or input-method text by its rule (after
                                // WholeNumbers, so that it sees a key as the ASCII character it stands for)
    NotesTab::install();        // Tab leaves a notes box; a pasted tab becomes a blank
    MaskPlaceholder::install(); // an empty masked box shows its placeholder ("mm/dd/yyyy")
    // Look
    ClassicColours::install(); // calendars readable in any scheme; every window recoloured when the scheme changes
    ReadableMarks::install();  // every check and option mark stands out from its ground in any scheme
    OwnPalettes::install();    // a control's own colours come back over a scheme a theme laid on it whole
    // Widths: the font they are measured in first
    FontChanges::install(); // every window takes the desktop's font when its theme changes it
    // Placing
    ScreenFit::install();        // every window whole on its screen, frame included; a larger one with scroll bars
    TransientWindows::install(); // every window stays in front of the window it was opened from
    // Accessibility
    Accessibility::install();       // a combo box keeps its label's name; a calendar day tells what it holds
    Accessibility::installNaming(); // a list, table or calendar without a name takes its label's
    // Widths
    ComboWidths::install();    // a combo box is as wide as its widest entry, up to a limit
    BoxWidths::install();      // a date, time or number box is as wide as its longest text
    CalendarWidths::install(); // a calendar is as wide as the names of its days need
    ColumnWidths::install();   // a column of dates, times or numbers is as wide as its widest one
}

} // namespace Korvane::WindowRules
