#include "charts/look/SliceChanges.h"

#include <QPieSeries>
#include <QPieSlice>
#include <QSignalBlocker>

namespace Korvane::Reporting::SliceChanges {

void changeEach(QPieSeries& pie, const std::function<void(qsizetype, QPieSlice&)>& change)
{
    const QList<QPieSlice*> slices = pie.slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const QSignalBlocker quiet(slices.at(i));
        change(i, *slices.at(i));
    }
    // The chart lays every slice out again, from the slice as it stands, when the pie's size changes. A
    // smaller pie would take its hole down with it: it is kept.
    const double size = pie.pieSize();
    const double hole = pie.holeSize();
    pie.setPieSize(size < 1 ? 1 : 0.5);
    pie.setPieSize(size);
    pie.setHoleSize(hole);
}

} // namespace Korvane::Reporting::SliceChanges
