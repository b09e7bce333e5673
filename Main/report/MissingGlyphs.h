#pragma once

#include <QString>

class QFont;

namespace Korvane::Reporting::MissingGlyphs {

// The characters of the text that print as empty boxes in the font: those that neither the font nor
// any font the system falls back on for it has a glyph for. Each once, in the order they first come;
// blanks, line breaks and the invisible characters that only join or direct letters are never missing.
QString in(const QString& text, const QFont& font);

// A fault's words for them: "\"ب\" (U+0628), \"😀\" (U+1F600)".
QString named(const QString& missing);

} // namespace Korvane::Reporting::MissingGlyphs
