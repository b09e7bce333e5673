#include "ColourValues.h"

#include <algorithm>
#include <cmath>

namespace Korvane::ClassicColours {
namespace {

// The relative luminance of a colour and the contrast of two (WCAG 2).
double luminance(const QColor& colour)
{
    const auto linear = [](double share) {
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

QColor surface()
{
    return {192, 192, 192};
}

QColor captions()
{
    return {0, 0, 192};
}

QColor greyed()
{
    return {128, 128, 128};
}

QColor warning()
{
    return {128, 0, 0};
}

double contrast(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableText(const QColor& text, const QColor& background)
{
    if (contrast(text, background) >= 4.5) {
        return text;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

// The text colour moved towards the background as far as it still reads on it at 4.5:1 and a little
// more, for thin strokes: a quieter text, yet a readable one.
QColor quietText(const QColor& text, const QColor& background)
{
    double share = 0.6;
    while (share > 0.0 && contrast(mixed(text, background, share), background) < 7.0) {
        share -= 0.05;
    }
    return mixed(text, background, std::max(share, 0.0));
}

QColor readableAccent(const QColor& accent, const QColor& text, const QColor& background)
{
    return contrast(accent, background) >= 4.5 ? accent : text;
}

} // namespace Korvane::ClassicColours
