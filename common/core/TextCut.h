#pragma once

#include <QString>

namespace Korvane {

// The longest beginning of the text that fits the limit, counted in UTF-16 code units as the
// columns and text boxes count, and that ends between two whole characters (grapheme clusters): an
// emoji, a letter with its combining marks or a flag is kept whole or left out, never split. Every
// text that is cut to a column's width or a fixed length goes through here.
QString cutText(const QString& text, qsizetype limit);

} // namespace Korvane
