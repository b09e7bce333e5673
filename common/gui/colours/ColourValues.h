#pragma once

#include <QColor>

// The colours of the classic windows, and how far two colours stand apart: what reads on what. The
// surface is silver grey and what stands on it is dark blue (look/ClassicColours paints the windows
// with them and keeps them when the desktop changes its scheme).
namespace Korvane::ClassicColours {

QColor surface();  // silver grey, 192 each
QColor captions(); // dark blue, 0, 0, 192
QColor greyed();   // the text of a disabled control on the grey
QColor warning();  // a deep red that reads on the grey and on white

// How far two colours stand apart, as WCAG 2 measures contrast: 1 for the same, 21 for black and white.
double contrast(const QColor& one, const QColor& other);

// The text where it reads on the background at 4.5:1; else black or white, whichever stands out more: a
// scheme may pair a text and a background that do not read (a dark alternate row under black text).
QColor readableText(const QColor& text, const QColor& background);

// A quieter text that still reads on the background: a placeholder, the days beside a month.
QColor quietText(const QColor& text, const QColor& background);

// The accent colour where it reads on the background, else the text colour.
QColor readableAccent(const QColor& accent, const QColor& text, const QColor& background);

} // namespace Korvane::ClassicColours
