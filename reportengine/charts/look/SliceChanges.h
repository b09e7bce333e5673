#pragma once

#include <QtGlobal>

#include <functional>

class QPieSeries;
class QPieSlice;

namespace Korvane::Reporting::SliceChanges {

// Changes each slice of a pie in a chart (by its place among the slices), and has the chart lay the
// pie out again once for them all. The chart follows each change of a slice on its own, looking
// through the connections of every slice: a pie of thousands of slices changed slice by slice would
// take a while.
void changeEach(QPieSeries& pie, const std::function<void(qsizetype, QPieSlice&)>& change);

} // namespace Korvane::Reporting::SliceChanges
