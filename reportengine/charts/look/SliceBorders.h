#pragma once

class QChart;

namespace Korvane::Reporting::SliceBorders {

// Each slice's white border no wider than a share of its own arc and of its neighbours' (whose
// borders it shares), and none where that is too thin to draw: the slices of a pie of hundreds of
// readings keep their colours instead of vanishing under their borders. Set once the pie's size is
// fixed.
void fit(QChart& chart);

} // namespace Korvane::Reporting::SliceBorders
