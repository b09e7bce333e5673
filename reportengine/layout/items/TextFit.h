#pragma once

#include "layout/items/TextMeasure.h"

#include <QImage>

#include <optional>
#include <unordered_map>

class QFontMetricsF;
class QRectF;

namespace Korvane::Reporting {

struct FontStyle;
struct PageItem;
struct ReportObject;

namespace ReportLayout {

// Fits a text item to its box: measures it at 72 dots per inch (one dot a point) in the fonts it
// prints in, each font's measure kept for the layout's length.
class TextFitter
{
public:
    TextFitter();

    // A text in the middle of its box's height, measured in the fonts it prints in (those that stand
    // in for letters its font lacks included): wrapped by its script's rules and grown where the box
    // may grow, wrapped within a box of more than one line where that is enough, a template's own
    // words in a smaller font where they are not, and only then shortened with "…". A word longer
    // than its line breaks inside the word.
    void fit(const ReportObject& object, PageItem& item);

private:
    TextMeasure& measureFor(const FontStyle& style);
    std::optional<double> sizeHoldingLine(const PageItem& item) const;
    bool holdLineInSmallerFont(PageItem& item) const;

    QImage m_measure; // measures text at 72 dots per inch: one dot a point
    std::unordered_map<const FontStyle*, TextMeasure> m_measures;
};

} // namespace ReportLayout
} // namespace Korvane::Reporting
