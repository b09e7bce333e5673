#include "layout/items/TextFit.h"

#include "layout/RenderedReport.h"
#include "layout/Tolerance.h"
#include "template/ReportTemplate.h"
#include "text/TextBreaks.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Korvane::Reporting::ReportLayout {
namespace {

// A number, date or time too wide for its box prints in a smaller font, half a point at a time, but
// never below half its size nor below kSmallestSize points.
constexpr double kSizeStep = 0.5;
constexpr double kSmallestSize = 4;

// A line of text fits its box's height where the letters it draws do, set in the middle of the box
// as it prints: some fonts' lines are higher than any of their letters.
bool inkFits(const PageItem& item, const QFontMetricsF& metrics)
{
    if (metrics.height() <= item.rect.height() + kTolerance) {
        return true;
    }
    const QRectF ink = metrics.tightBoundingRect(item.text);
    const double baseline = item.rect.center().y() - metrics.height() / 2 + metrics.ascent();
    return baseline + ink.top() >= item.rect.top() - kTolerance &&
           baseline + ink.bottom() <= item.rect.bottom() + kTolerance;
}

// A line whose drawn letters reach out of its box's height (a font of tall lines, or letters from
// a taller font standing in) grows the box down until they fit, set in its middle as the line
// prints; what lies below moves down with it.
void growToInk(PageItem& item, const QFontMetricsF& metrics)
{
    if (inkFits(item, metrics)) {
        return;
    }
    const QRectF ink = metrics.tightBoundingRect(item.text);
    const double above = metrics.height() - 2 * (metrics.ascent() + ink.top());
    const double below = 2 * (metrics.ascent() + ink.bottom()) - metrics.height();
    item.rect.setHeight(std::max({item.rect.height(), above, below}));
}

// The width of the text's widest line, measured as its lines were broken.
double widestLine(const PageItem& item, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const QString& line : item.lines.isEmpty() ? QStringList{item.text} : item.lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The room the text takes as it prints, in its lines, set in the fonts its letters print in.
QRectF printedSize(const PageItem& item, const QFontMetricsF& metrics)
{
    return metrics.boundingRect(QRectF(0, 0, item.rect.width(), 1.0e6), item.flags, printedText(item));
}

// A field that prints a number, a date or a time: read only whole, never wrapped inside it nor
// shortened.
bool printsWholeValue(const ReportObject& object, const PageItem& item)
{
    return object.kind == ObjectKind::Field && (!object.format.isEmpty() || !item.stored.isEmpty()) &&
           !item.text.contains(QLatin1Char('\n'));
}

} // namespace

TextFitter::TextFitter() : m_measure(1, 1, QImage::Format_Mono)
{
    const int dotsPerMeter = qRound(72 / 0.0254);
    m_measure.setDotsPerMeterX(dotsPerMeter);
    m_measure.setDotsPerMeterY(dotsPerMeter);
}

TextMeasure& TextFitter::measureFor(const FontStyle& style)
{
    auto found = m_measures.find(&style); // the template's fonts outlive the layout
    if (found == m_measures.end()) {
        found = m_measures.emplace(&style, TextMeasure(QFontMetricsF(style.font(), &m_measure))).first;
    }
    return found->second;
}

void TextFitter::fit(const ReportObject& object, PageItem& item)
{
    TextMeasure& measure = measureFor(object.font);
    const double width = item.rect.width();
    const bool oneLine = measure.fits(item.text, width + kTolerance) && !item.text.contains(QLatin1Char('\n'));
    item.flags |= Qt::AlignVCenter;
    if (!oneLine && printsWholeValue(object, item) && holdLineInSmallerFont(item)) {
        return;
    }
    const QFontMetricsF& metrics = measure.metrics();
    if (object.canGrow) {
        if (!oneLine) {
            item.lines = TextBreaks::wrap(item.text, metrics, width);
        }
        const double needed = printedSize(item, metrics).height();
        if (needed > item.rect.height() + kTolerance) {
            // The room the box leaves around the lines it holds stays around the lines it grows
            // to, the lines as high as they print (letters from other fonts may make them higher).
            const double lineHeight = needed / std::max<qsizetype>(1, item.lines.size());
            const double lines = std::max(1.0, std::floor(item.rect.height() / lineHeight));
            item.rect.setHeight(needed + std::max(0.0, item.rect.height() - lines * lineHeight));
        }
        item.cut = widestLine(item, metrics) > width + kTolerance; // a letter wider than the box
        return;
    }
    if (!oneLine) {
        // A box of more than one line holds the text wrapped where its lines are enough.
        if (item.rect.height() + kTolerance >= 2 * metrics.lineSpacing()) {
            item.lines = TextBreaks::wrap(item.text, metrics, width);
            const QRectF needed = printedSize(item, metrics);
            if (widestLine(item, metrics) <= width + kTolerance && needed.height() <= item.rect.height() + kTolerance) {
                return;
            }
            item.lines.clear();
        }
        // The template's own words print whole in a smaller font where a wide one makes them too
        // long for their box: the form keeps the rows it was drawn with.
        if (object.kind == ObjectKind::Text && !item.text.contains(QLatin1Char('\n')) && holdLineInSmallerFont(item)) {
            return;
        }
        item.text = metrics.elidedText(item.text, Qt::ElideRight, width);
        item.cut = true;
    }
    if (!item.cut) {
        growToInk(item, metrics);
    }
}

// The largest size, in half points down from the item's own and no less than half of it, at which
// its text fits its box's width on one line, as measured in that font; none where even the
// smallest is too wide.
std::optional<double> TextFitter::sizeHoldingLine(const PageItem& item) const
{
    FontStyle style = item.font;
    const double smallest = std::max(kSmallestSize, item.font.size / 2);
    for (style.size = item.font.size - kSizeStep; style.size >= smallest - 1e-9; style.size -= kSizeStep) {
        if (QFontMetricsF(style.font(), &m_measure).horizontalAdvance(item.text) <= item.rect.width() + kTolerance) {
            return style.size;
        }
    }
    return std::nullopt;
}

// Sets the item's one line in the largest smaller size that its box holds (sizeHoldingLine); false
// where there is none.
bool TextFitter::holdLineInSmallerFont(PageItem& item) const
{
    const std::optional<double> size = sizeHoldingLine(item);
    if (!size) {
        return false;
    }
    item.font.size = *size;
    growToInk(item, QFontMetricsF(item.font.font(), &m_measure));
    return true;
}

} // namespace Korvane::Reporting::ReportLayout
