#include "charts/look/SliceBorders.h"

#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartPie.h"

#include <QChart>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane::Reporting::SliceBorders {
namespace {

// The most of a slice's arc at the rim that its border (and so its neighbours' borders) may take, and
// the thinnest border drawn.
constexpr double kBorderShare = 1.0 / 12;
constexpr double kThinnestBorder = 0.25;

} // namespace

void fit(QChart& chart)
{
    for (QAbstractSeries* abstract : chart.series()) {
        auto* pie = qobject_cast<QPieSeries*>(abstract);
        const QList<QPieSlice*> slices = pie == nullptr ? QList<QPieSlice*>() : ChartPie::slices(*pie);
        if (slices.size() < 2) {
            continue;
        }
        const double radius = ChartGeometry::pieDisc(chart, *pie).radius;
        const auto arc = [&](qsizetype i) {
            const double span = slices.at((i + slices.size()) % slices.size())->angleSpan();
            // A slice of nothing draws no face, and its border goes with it.
            return span > 0 ? qDegreesToRadians(span) * radius : std::numeric_limits<double>::infinity();
        };
        QVector<double> widths;
        for (qsizetype i = 0; i < slices.size(); ++i) {
            const double narrowest = std::min({arc(i - 1), arc(i), arc(i + 1)});
            widths << std::min(ChartGeometry::sliceBorder(*slices.at(i)), narrowest * kBorderShare);
        }
        for (qsizetype i = 0; i < slices.size(); ++i) {
            QPen pen = slices.at(i)->pen();
            if (widths.at(i) < kThinnestBorder || std::isinf(arc(i))) {
                pen.setStyle(Qt::NoPen);
            } else {
                pen.setWidthF(widths.at(i));
            }
            slices.at(i)->setPen(pen);
        }
    }
}

} // namespace Korvane::Reporting::SliceBorders
