/*
 * Substitutes single bytes of a text's UTF-8 form and decodes the result.
 */
#include "Scrambler.h"

namespace Korvane::Scrambler {

QString rotate(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    for (char& c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 33 && byte <= 126) {
            // 'A' (65) becomes 33 + 79 % 94 = 112, 'p'; 'p' becomes 33 + 126 % 94 = 65 again.
            c = static_cast<char>(33 + (byte - 33 + 47) % 94);
        }
    }
    return QString::fromUtf8(bytes);
}

} // namespace Korvane::Scrambler
