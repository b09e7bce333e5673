#pragma once

namespace Korvane::Reporting::ReportLayout {

// How far a text may reach past its box, in points, before it counts as not fitting; as near as
// boxes and lines count as meeting or level.
constexpr double kTolerance = 0.5;

} // namespace Korvane::Reporting::ReportLayout
