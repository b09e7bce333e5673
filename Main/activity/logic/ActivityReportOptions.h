#pragma once

#include "ReportObject.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Korvane {

// The chart styles of the activity report: the four the style list offers, and the eight texts,
// matched exactly, letter case included, that give the report's style number.
namespace ActivityChartStyles {

QStringList listed();
// The style number of the text; none for any other text, the empty one included.
std::optional<qint16> graphType(const QString& text);
// "Regular Pie Chart" and "3D Regular Pie Chart": their axis is always automatic.
bool isPie(const QString& text);

} // namespace ActivityChartStyles

// What the activity report window's Load reads off its controls for the report object.
struct ActivityReportForm
{
    bool showChart = false;
    QString chartStyle;
    bool autoAxis = false;
    QString minText; // the axis boxes' texts as they report them
    QString maxText;
    bool showDetails = false;
    QString activity;
};

namespace ActivityReportOptions {

// Hands the form to the report object. With a chart: the style of a known text (any other leaves
// the style as it was), then the axis, fixed from Min to Max as typed only while Auto Axis is clear
// and both boxes hold numbers other than "000" (an empty box gives the automatic axis, and leaves
// the bounds as they were). Then the details and the activity text.
void apply(const ActivityReportForm& form, ActivityReportTarget& target);

// An axis box's text once the focus leaves it: a number or an empty text stays, anything else
// becomes its first character and "0.0".
QString leftAxisText(const QString& text);

} // namespace ActivityReportOptions
} // namespace Korvane
