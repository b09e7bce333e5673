#pragma once

#include <QString>

namespace Korvane::Scrambler {

// The program's self-inverse scrambler: every byte from 33 to 126 of the UTF-8 text is rotated by
// 47 places within that range; other bytes stay. Applying it twice gives the text back.
QString rotate(const QString& text);

} // namespace Korvane::Scrambler
