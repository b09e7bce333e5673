/*
 * Works out which settings a chart report gets and makes them on its charts. A table per report
 * key holds eight rows indexed by graph type, and settings() turns the chosen row into one ordered
 * list: the style, the row's own settings, then those of the data axis's range. applyTo() builds
 * that list once and hands it to apply() for each chart, which makes the settings in list order.
 * Keeping the list apart from the charts lets it be worked out and compared without a report.
 */
#include "ChartStyles.h"

#include "Report.h"

#include <QHash>

#include <array>
#include <optional>

namespace Korvane::ChartStyles {
namespace {

using namespace Reporting;

// The order in which a graph type sets the data axis's range.
enum class Range
{
    MaximumMinimumOff, // fixed: maximum, minimum, automatic scale off; else automatic scale on
    OffMaximumMinimum, // fixed: automatic scale off, maximum, minimum
    MaximumOffMinimum, // fixed: maximum, automatic scale off, minimum
    None,              // neither the fixed range nor the automatic scale
};

// The styling of one graph type. A row that names no range order gets MaximumMinimumOff, so
// leaving it out still sets the range or the automatic scale.
struct Row
{
    int style;
    QVector<Setting> settings;
    Range range = Range::MaximumMinimumOff;
};

// The position of a row in the array is its graph type, so moving a row changes which graph type
// it styles.
struct Table
{
    std::array<Row, 8> rows;
    std::optional<Row> otherwise; // a graph type outside 0 to 7; none: nothing is set
};

Setting groupTitle(const QString& title)
{
    return {Setting::GroupAxisTitle, title};
}
Setting dataTitle(const QString& title)
{
    return {Setting::DataAxisTitle, title};
}
Setting seriesTitle(const QString& title)
{
    return {Setting::SeriesAxisTitle, title};
}
Setting secondDataTitle(const QString& title)
{
    return {Setting::SecondDataAxisTitle, title};
}
// Switches a flag on only. A flag that a row doesn't mention is left as the chart already has it,
// not switched off.
Setting flag(Setting::Kind kind)
{
    return {kind, true};
}
// The value is held as an int. apply() converts it where the chart takes a double, as for the font
// size.
Setting number(Setting::Kind kind, int value)
{
    return {kind, value};
}

const Setting kValueLabels = flag(Setting::ValueLabels);
const Setting kMarkers = number(Setting::MarkerShape, 1);
const Setting kSmallFont = number(Setting::FontSize, 8);
const Setting kNoBarGap = number(Setting::BarGap, 0);

// The styles of graph types 3 to 6 in the weight and heart-rate reports: proportional donut, pie,
// bubble and radar.
constexpr std::array<int, 4> kRoundStyles{ChartStyle::Donut3D, ChartStyle::Pie3D, ChartStyle::Bubble,
                                          ChartStyle::Radar};

// Body weight and body fat: a line, a line with markers, 3D bars with the unit on the data axis, the
// round styles without titles, 3D bars with sides with the unit on the series axis.
Table weightTable(const QString& unit, Range markersAndBars)
{
    // The braces open the Table, the std::array, the array inside it and the first Row. The range
    // order passed in reaches graph types 1 and 2 alone; the other rows use the default. With no
    // fallback row, graph type 8 sets nothing.
    return {{{{ChartStyle::Line, {kValueLabels, dataTitle(unit)}},
              {ChartStyle::LineWithMarkers, {kMarkers, dataTitle(unit)}, markersAndBars},
              {ChartStyle::Bar3D, {dataTitle(unit)}, markersAndBars},
              {kRoundStyles[0], {}},
              {kRoundStyles[1], {}},
              {kRoundStyles[2], {}},
              {kRoundStyles[3], {}},
              {ChartStyle::Bar3DWithSides, {seriesTitle(unit)}}}},
            std::nullopt};
}

// The unit goes on the series axis for every graph type. This table alone has a fallback row, so
// graph type 9, for example, gets the same 3D bars as graph type 2.
Table measurementsTable()
{
    const Setting inches = seriesTitle(QStringLiteral("Inches "));
    const Row bars{ChartStyle::Bar3D, {inches}};
    return {{{{ChartStyle::Line, {inches}},
              {ChartStyle::StackedLine,
               {kMarkers, inches, groupTitle(QStringLiteral("Locations"))},
               Range::MaximumOffMinimum},
              bars,
              {ChartStyle::Bar, {inches}},
              {ChartStyle::Pie3D, {inches}},
              {ChartStyle::Bubble, {inches}},
              {ChartStyle::Radar, {inches}},
              {ChartStyle::Bar3DWithSides, {inches}}}},
            bars};
}

// Ideal weight and heart-rate reserve: the unit on the data axis of the pie too; with sides, on the
// axis given.
Table heartAndIdealTable(const QString& unit, Range markers, const Setting& withSides)
{
    // The last row takes a complete setting, not a text, because the callers differ in the axis:
    // Ideal Weight passes a series axis title and Heart Rate Reserve a data axis title. The range
    // order passed in is for graph type 1 only.
    return {{{{ChartStyle::Line, {kValueLabels, dataTitle(unit)}},
              {ChartStyle::LineWithMarkers, {kMarkers, dataTitle(unit)}, markers},
              {ChartStyle::Bar3D, {dataTitle(unit)}},
              {kRoundStyles[0], {}},
              {kRoundStyles[1], {dataTitle(unit)}},
              {kRoundStyles[2], {}},
              {kRoundStyles[3], {}},
              {ChartStyle::Bar3DWithSides, {withSides}}}},
            std::nullopt};
}

Table cardioTargetTable()
{
    const Setting beats = dataTitle(QStringLiteral("Beats Per Minute"));
    const Setting time = groupTitle(QStringLiteral("Time -------> / min"));
    // Graph type 0 has Range::None, so its data axis is left alone even when the options ask for a
    // fixed range. The other rows set the range in the default order. The two bar rows, 2 and 7,
    // also close the gap between the bars.
    return {{{{ChartStyle::Line, {kValueLabels, beats, kSmallFont, time}, Range::None},
              {ChartStyle::LineWithMarkers,
               {kMarkers, number(Setting::LineWidth, 4), kValueLabels, beats, kSmallFont, time}},
              {ChartStyle::Bar3D, {beats, time, kNoBarGap, kSmallFont}},
              {kRoundStyles[0], {}},
              {kRoundStyles[1], {beats, groupTitle(QStringLiteral("Workout Entries"))}},
              {kRoundStyles[2], {}},
              {kRoundStyles[3], {}},
              {ChartStyle::Bar3DWithSides, {beats, time, kNoBarGap, kSmallFont}}}},
            std::nullopt};
}

Table activityTable()
{
    // The activity log charts the minutes of each activity.
    const Setting minutes = dataTitle(QStringLiteral("Minutes"));
    // Differs from the other tables in its round styles: graph type 3 is a flat pie, and the 3D
    // pie of type 4 shows value labels, legend and percent labels. Graph type 7 puts its title on
    // the second data axis.
    return {{{{ChartStyle::SideBySideBar, {kMarkers, minutes}},
              {ChartStyle::Bar, {kMarkers, minutes}, Range::MaximumOffMinimum},
              {ChartStyle::Bar3D, {minutes}},
              {ChartStyle::Pie, {}},
              {ChartStyle::Pie3D, {kValueLabels, flag(Setting::Legend), flag(Setting::PercentLabels)}},
              {ChartStyle::Bubble, {}},
              {ChartStyle::Radar, {}},
              {ChartStyle::Bar3DWithSides, {secondDataTitle(QStringLiteral("Minutes"))}}}},
            std::nullopt};
}

// The tables are built at the first call and then kept. They copy constants such as kMarkers,
// which are set up during static initialisation, so this must not be called from another file's
// static initialiser. The keys are matched exactly, including case and blanks.
const QHash<QString, Table>& tables()
{
    static const QHash<QString, Table> all{
        {QStringLiteral("BodyWeight"), weightTable(QStringLiteral("Pounds"), Range::MaximumMinimumOff)},
        {QStringLiteral("BodyFat Report"), weightTable(QStringLiteral("Percent"), Range::OffMaximumMinimum)},
        {QStringLiteral("Measurements Report"), measurementsTable()},
        {QStringLiteral("Ideal Weight"), heartAndIdealTable(QStringLiteral("Weight \\ lbs"), Range::MaximumOffMinimum,
                                                            seriesTitle(QStringLiteral("Weight \\ lbs")))},
        {QStringLiteral("Heart Rate Reserve"),
         heartAndIdealTable(QStringLiteral("Beats Per Minute"), Range::MaximumMinimumOff,
                            dataTitle(QStringLiteral("Beats Per Minute")))},
        {QStringLiteral("Cardio Target H/R"), cardioTargetTable()},
        {QStringLiteral("ActivityLog"), activityTable()},
    };
    return all;
}

// Gives the range settings in the order asked for. With a fixed range from 100 to 200,
// OffMaximumMinimum yields automatic scale off, maximum 200, minimum 100. Without a fixed range
// the two limits are ignored and the automatic scale is switched on.
QVector<Setting> range(Range order, const Options& options)
{
    const Setting maximum{Setting::Maximum, options.maximum};
    const Setting minimum{Setting::Minimum, options.minimum};
    const Setting off{Setting::AutomaticScale, false};
    // Tested before fixedRange, because this order must set neither the limits nor the automatic
    // scale.
    if (order == Range::None) {
        return {};
    }
    if (!options.fixedRange) {
        return {{Setting::AutomaticScale, true}};
    }
    switch (order) {
    case Range::OffMaximumMinimum:
        return {off, maximum, minimum};
    case Range::MaximumOffMinimum:
        return {maximum, off, minimum};
    default:
        // Serves MaximumMinimumOff, as None has returned above.
        return {maximum, minimum, off};
    }
}

} // namespace

QVector<Setting> settings(const QString& reportKey, const Options& options)
{
    const auto table = tables().constFind(reportKey);
    if (table == tables().constEnd()) {
        return {};
    }
    // The size is cast to the signed type of graphType, so the comparison is between signed
    // numbers. A negative graph type is not listed and is treated like 8 or more.
    const bool listed = options.graphType >= 0 && options.graphType < static_cast<qint16>(table->rows.size());
    if (!listed && !table->otherwise) {
        return {};
    }
    // The reference stays valid because the tables live in a static that is not changed after it
    // is built.
    const Row& row = listed ? table->rows.at(static_cast<std::size_t>(options.graphType)) : *table->otherwise;
    // For BodyWeight with graph type 1 and a fixed range from 150 to 250 the list is: style
    // LineWithMarkers, marker shape 1, data axis title Pounds, maximum 250, minimum 150, automatic
    // scale off.
    return QVector<Setting>{{Setting::Style, row.style}} + row.settings + range(row.range, options);
}

// The order of the list is the order of the calls. A list from settings() starts with the style,
// so a code that setStyle refuses stops the work before anything else on that chart is changed.
void apply(ReportChart& chart, const QVector<Setting>& settings)
{
    for (const Setting& setting : settings) {
        const QVariant& value = setting.value;
        // Each kind has its case and there is no default, so a new kind needs a case here or it
        // would be passed over. The value must suit the conversion: QVariant gives 0 or an empty
        // text when it cannot convert.
        switch (setting.kind) {
        case Setting::Style:
            chart.setStyle(value.toInt());
            break;
        case Setting::GroupAxisTitle:
            chart.setGroupAxisTitle(value.toString());
            break;
        case Setting::DataAxisTitle:
            chart.setDataAxisTitle(value.toString());
            break;
        case Setting::SeriesAxisTitle:
            chart.setSeriesAxisTitle(value.toString());
            break;
        case Setting::SecondDataAxisTitle:
            chart.setSecondDataAxisTitle(value.toString());
            break;
        case Setting::ValueLabels:
            chart.setValueLabels(value.toBool());
            break;
        case Setting::PercentLabels:
            chart.setPercentLabels(value.toBool());
            break;
        case Setting::Legend:
            chart.setLegend(value.toBool());
            break;
        case Setting::MarkerShape:
            chart.setMarkerShape(value.toInt());
            break;
        case Setting::LineWidth:
            chart.setLineWidth(value.toInt());
            break;
        case Setting::BarGap:
            chart.setBarGap(value.toInt());
            break;
        case Setting::FontSize:
            chart.setFontSize(value.toDouble());
            break;
        case Setting::Maximum:
            chart.setDataAxisMaximum(value.toDouble());
            break;
        case Setting::Minimum:
            chart.setDataAxisMinimum(value.toDouble());
            break;
        case Setting::AutomaticScale:
            chart.setAutomaticScale(value.toBool());
            break;
        }
    }
}

void applyTo(Report& report, const QString& reportKey, const Options& options)
{
    const QVector<Setting> made = settings(reportKey, options);
    // Returns before charts() is called, since that call can itself replace shared chart settings
    // with copies.
    if (made.isEmpty()) {
        return;
    }
    // The ReportChart objects are temporary, but they refer to settings held by the report, so the
    // changes outlast the loop.
    for (ReportChart& chart : report.charts()) {
        apply(chart, made);
    }
}

} // namespace Korvane::ChartStyles
