#pragma once

#include "template/ReportTemplate.h"

#include <QStringList>
#include <QVector>

#include <memory>

namespace Korvane::Reporting {

namespace ReportPainter {
struct ChartLayouts;
}

// A chart as it prints: its settings and the values read for it, one value per row and series.
// Rows that share a category (two weigh-ins on one day) stand under that one category.
struct ChartData
{
    ChartSettings settings;
    QStringList categories;     // each once, in the order the rows first show it
    QVector<int> rowCategories; // per row, the index of its category
    QStringList seriesNames;
    QVector<QVector<double>> values; // per series, one value per row
    // A report's chart as it was laid out lately (ChartPainting.h), kept with it while it is one of the few
    // charts laid out last: its data does not change once it is read.
    mutable std::shared_ptr<ReportPainter::ChartLayouts> laidOut;
};

} // namespace Korvane::Reporting
