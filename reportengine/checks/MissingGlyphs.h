#pragma once

#include <QString>

class QFont;

namespace Korvane::Reporting::MissingGlyphs {

// The letters of the text, each with its marks as one grapheme cluster, that print as empty boxes or
// without a mark in the font: those that neither the font nor any font the system falls back on for it
// draws whole, as the shaper lays them out (a mark typed apart that the font composes with its letter
// is drawn), and those the font that draws them draws as another letter of the same base that lacks
// one of their marks ("ờ" with the outline of "ớ", "ỡ" with that of "õ": the wrong letter prints). Each once, in the
// order they first come; blanks, line breaks and the invisible characters that only join or direct letters are never
// missing.
QString in(const QString& text, const QFont& font);

// A fault's words for them, a cluster each: "\"ب\" (U+0628), \"😀\" (U+1F600), \"ơ\" (U+006F U+031B)".
QString named(const QString& missing);

} // namespace Korvane::Reporting::MissingGlyphs
