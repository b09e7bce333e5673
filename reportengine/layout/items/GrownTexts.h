#pragma once

#include <QVector>

namespace Korvane::Reporting {

struct PageItem;

namespace ReportLayout::GrownTexts {

// Moves what lies below a text that grew down with it, as far as the texts above it grew in
// all, and stretches the cells of grown texts; returns how far the lowest item moved. Growths are
// per item, how much taller than its box it grew.
double moveBelow(QVector<PageItem>& items, const QVector<double>& growths);

} // namespace ReportLayout::GrownTexts
} // namespace Korvane::Reporting
