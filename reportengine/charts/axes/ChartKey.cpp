/*
 * Sets a numbered list of category names in columns under a chart. of() wraps and measures the
 * names and picks the number of columns, reserve() adds the key's height to the bottom margin, and
 * place() draws the entries in that room. reserve() must come before place(), with the same Key,
 * as place() finds its top edge from the enlarged margin.
 */
#include "charts/axes/ChartKey.h"

#include "charts/labels/LabelText.h"
#include "text/TextBreaks.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <cmath>

namespace Korvane::Reporting::ChartKey {
namespace {

// The most columns the key takes, and the narrowest a column's names may be, in lines of text high.
constexpr int kMostColumns = 4;
constexpr double kNarrowestNames = 10;

// Between the key and the axis' title above it, and between two entries.
constexpr double kPadding = 3;
constexpr double kEntrySpacing = 1;

// The key's height with its entries in columns of that many each, top to bottom, then left to right.
double heightIn(const QVector<double>& heights, int perColumn)
{
    // Spacing counts only between entries: heights 10, 20 and 10, two to a column, give 10 + 21 =
    // 31 and 10, so 31.
    double highest = 0;
    for (int first = 0; first < heights.size(); first += perColumn) {
        double column = 0;
        for (int i = first; i < std::min<qsizetype>(heights.size(), first + perColumn); ++i) {
            column += heights.at(i) + (i > first ? kEntrySpacing : 0);
        }
        highest = std::max(highest, column);
    }
    return highest;
}

} // namespace

QStringList numbers(qsizetype count)
{
    QStringList made;
    for (qsizetype i = 1; i <= count; ++i) {
        made << QString::number(i);
    }
    return made;
}

// Tries one column, then more, and keeps a larger number only where it makes the key strictly
// lower; on a tie the fewer, wider columns stay.
Key of(const QStringList& categories, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    const double gap = metrics.height();
    Key best;
    best.font = font;
    best.numberWidth = metrics.horizontalAdvance(QString::number(categories.size())) + gap / 2;
    for (int columns = 1; columns <= std::min<qsizetype>(kMostColumns, categories.size()); ++columns) {
        // Gaps lie only between columns: a width of 400 with gaps of 20 leaves three columns (400
        // - 40) / 3 = 120 each.
        const double columnWidth = (width - (columns - 1) * gap) / columns;
        const double nameWidth = columnWidth - best.numberWidth;
        // One column is taken however narrow. Past that, names only get narrower with each further
        // column, so the search ends here.
        if (columns > 1 && nameWidth < kNarrowestNames * metrics.height()) {
            break;
        }
        Key key = best;
        key.names.clear();
        key.heights.clear();
        key.columns = columns;
        key.columnWidth = columnWidth;
        for (const QString& category : categories) {
            key.names << TextBreaks::wrap(category.simplified(), metrics, nameWidth).join(QLatin1Char('\n'));
            // This entry's height is not appended yet, so the size plus one is its number, counted
            // from 1.
            const QString number = QString::number(key.heights.size() + 1);
            key.heights << std::max(ChartLabels::shownSize(key.names.last(), font).height(),
                                    ChartLabels::shownSize(number, font).height());
        }
        // Rounded up, so ten entries in four columns stand 3, 3, 3 and 1. place() must divide the
        // same way, or the height reserved would not match the columns drawn.
        const auto perColumn = static_cast<int>((categories.size() + columns - 1) / columns);
        key.height = heightIn(key.heights, perColumn);
        if (columns == 1 || key.height < best.height) {
            best = key;
        }
    }
    return best;
}

void reserve(QChart& chart, const Key& key)
{
    QMargins margins = chart.margins();
    // Margins are whole numbers; rounding up keeps the last line within the room.
    margins.setBottom(margins.bottom() + static_cast<int>(std::ceil(kPadding + key.height)));
    chart.setMargins(margins);
}

QList<QGraphicsSimpleTextItem*> place(QChart& chart, const Key& key)
{
    QList<QGraphicsSimpleTextItem*> made;
    const double top = chart.size().height() - chart.margins().bottom() + kPadding;
    const auto perColumn = static_cast<int>((key.names.size() + key.columns - 1) / key.columns);
    const QFontMetricsF metrics(key.font);
    double y = top;
    for (int i = 0; i < key.names.size(); ++i) {
        if (i % perColumn == 0) {
            y = top;
        }
        const double left = chart.margins().left() + (i / perColumn) * (key.columnWidth + metrics.height());
        const QString number = QString::number(i + 1);
        auto* numberText = new QGraphicsSimpleTextItem(number, &chart);
        numberText->setFont(key.font);
        // Numbers are right-aligned, ending half a line's height before the names, so that 9 and
        // 10 line up on their last digit.
        numberText->setPos(left + key.numberWidth - metrics.height() / 2 - metrics.horizontalAdvance(number), y);
        auto* nameText = new QGraphicsSimpleTextItem(key.names.at(i), &chart);
        nameText->setFont(key.font);
        nameText->setPos(left + key.numberWidth, y);
        // Number and name alternate: entry i is at 2 * i and 2 * i + 1. The chart, as their
        // parent, owns the items.
        made << numberText << nameText;
        y += key.heights.at(i) + kEntrySpacing;
    }
    return made;
}

} // namespace Korvane::Reporting::ChartKey
