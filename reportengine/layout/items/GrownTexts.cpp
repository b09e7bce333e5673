#include "layout/items/GrownTexts.h"

#include "layout/RenderedReport.h"
#include "layout/Tolerance.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Korvane::Reporting::ReportLayout::GrownTexts {
namespace {

// A box that holds a text that grew (a cell of a grid) reaches down as far as the text's foot
// moved, and so do the boxes of its row (those level with it, of its height): the row's cells
// stay one height. Other boxes, a box to tick beside a grown text among them, keep theirs.
void stretchCells(QVector<PageItem>& items, const QVector<QRectF>& placed, const QVector<double>& moved,
                  const QVector<double>& growths)
{
    const auto isBox = [&](int i) { return items.at(i).kind == PageItem::Box; };
    QVector<double> reach(items.size(), 0); // how far the box's foot moves
    for (int box = 0; box < items.size(); ++box) {
        if (!isBox(box)) {
            continue;
        }
        const QRectF cell = placed.at(box).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
        for (int text = 0; text < items.size(); ++text) {
            if (growths.at(text) > 0 && items.at(text).kind == PageItem::Text && cell.contains(placed.at(text))) {
                reach[box] = std::max(reach.at(box), moved.at(text) + growths.at(text));
            }
        }
    }
    const auto level = [&](int a, int b) {
        return std::abs(placed.at(a).top() - placed.at(b).top()) <= kTolerance &&
               std::abs(placed.at(a).bottom() - placed.at(b).bottom()) <= kTolerance;
    };
    QVector<double> rowReach = reach;
    for (int holder = 0; holder < items.size(); ++holder) {
        for (int box = 0; reach.at(holder) > 0 && box < items.size(); ++box) {
            if (isBox(box) && level(box, holder)) {
                rowReach[box] = std::max(rowReach.at(box), reach.at(holder));
            }
        }
    }
    for (int box = 0; box < items.size(); ++box) {
        if (rowReach.at(box) > moved.at(box)) {
            items[box].rect.setBottom(placed.at(box).bottom() + rowReach.at(box));
        }
    }
}

} // namespace

double moveBelow(QVector<PageItem>& items, const QVector<double>& growths)
{
    if (std::all_of(growths.begin(), growths.end(), [](double growth) { return growth == 0; })) {
        return 0;
    }
    QVector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return items.at(a).rect.top() < items.at(b).rect.top(); });
    QVector<QRectF> placed(items.size()); // each item's box before anything moved
    QVector<double> moved(items.size(), 0);
    QVector<QPair<double, double>> grown; // bottom of the box as placed, how far what lies below moves
    double most = 0;
    for (int i : order) {
        PageItem& item = items[i];
        placed[i] = item.rect;
        placed[i].setHeight(item.rect.height() - growths.at(i));
        double shift = 0;
        for (const auto& [bottom, moves] : std::as_const(grown)) {
            if (item.rect.top() >= bottom - kTolerance) {
                shift = std::max(shift, moves);
            }
        }
        if (growths.at(i) > 0) {
            grown.append({placed.at(i).bottom(), shift + growths.at(i)});
        }
        item.rect.translate(0, shift);
        moved[i] = shift;
        most = std::max(most, shift + growths.at(i));
    }
    stretchCells(items, placed, moved, growths);
    return most;
}

} // namespace Korvane::Reporting::ReportLayout::GrownTexts
