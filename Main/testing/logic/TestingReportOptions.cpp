#include "TestingReportOptions.h"

#include "core/AppError.h"
#include "core/Helpers.h"

#include <utility>

namespace Korvane::TestingReports {
namespace {

const QString kRegularLine = QStringLiteral("Regular Line Graph");
const QString kLineMarkers = QStringLiteral("Line Chart w/Markers");
const QString kBar3D = QStringLiteral("3D Bar Graph");
const QString kDonut = QStringLiteral("3D Proportional Donut Graph");
const QString kRegularBar = QStringLiteral("Regular Bar Graph");
const QString kPie = QStringLiteral("3D Regular Pie Chart");
const QString kBubble = QStringLiteral("Dual Axis Bubble Graph");
const QString kRadar = QStringLiteral("Dual Axis Radar Graph");
const QString kBarSides = QStringLiteral("3D 3Axis Bar Graph w/Sides");

using StyleTable = QVector<std::pair<QString, qint16>>;

// The graph type of each chart-style text, looked up in this order.
const StyleTable& historyStyles()
{
    static const StyleTable table{{kRegularLine, 0}, {kLineMarkers, 1}, {kBar3D, 2}, {kDonut, 3},
                                  {kPie, 4},         {kBubble, 5},      {kRadar, 6}, {kBarSides, 7}};
    return table;
}

// The measurements report draws bars: the line styles and every unknown text give a 3D bar.
const StyleTable& measurementStyles()
{
    static const StyleTable table{{kLineMarkers, 0}, {kBar3D, 2}, {kRegularBar, 3}, {kPie, 4},
                                  {kBubble, 5},      {kRadar, 6}, {kBarSides, 7}};
    return table;
}
constexpr qint16 kMeasurementBar = 2;

double axisValue(const QString& text)
{
    const std::optional<double> number = modVtrUtility::readNumber(text);
    if (!number) {
        throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    }
    return *number;
}

} // namespace

const QVector<ReportEntry>& reports()
{
    static const QStringList history{kRegularLine, kLineMarkers, kBar3D, kBarSides};
    static const QVector<ReportEntry> list{
        {Report::Measurements,
         QStringLiteral("Measurements Report"),
         QStringLiteral("Measurements Report"),
         {kBar3D, kBarSides, kRegularBar}},
        {Report::BodyFat,
         QStringLiteral("BodyFat Report"),
         QStringLiteral("BodyFat Report"),
         {kRegularLine, kLineMarkers, kBar3D, kPie}},
        {Report::BodyWeight, QStringLiteral("BodyWeight Report"), QStringLiteral("BodyWeight"), history},
        {Report::IdealWeight, QStringLiteral("Ideal BodyWeight"), QStringLiteral("Ideal Weight"), history},
        {Report::HeartRateReserve, QStringLiteral("Heart Rate Reserve"), QStringLiteral("Heart Rate Reserve"), history},
        {Report::CardioTarget, QStringLiteral("Cardio Target H/R"), QStringLiteral("Cardio Target H/R"), history},
    };
    return list;
}

std::optional<Report> reportNamed(const QString& name)
{
    for (const ReportEntry& candidate : reports()) {
        if (candidate.name == name) {
            return candidate.report;
        }
    }
    return std::nullopt;
}

const ReportEntry& entry(Report report)
{
    return reports().at(static_cast<int>(report));
}

const QStringList& initialChartStyles()
{
    static const QStringList styles{kLineMarkers,
                                    QStringLiteral("Stacked Line Chart w/Markers"),
                                    QStringLiteral("3D Stacked SideBySide Bar Graph"),
                                    kDonut,
                                    kPie,
                                    kBubble,
                                    kRadar,
                                    kBarSides};
    return styles;
}

Period periodOf(const Choices& choices)
{
    return {choices.from, choices.dateRange == 1 ? choices.to : choices.from};
}

std::optional<qint16> graphType(Report report, const QString& chartStyle)
{
    const bool measurements = report == Report::Measurements;
    for (const auto& [style, type] : measurements ? measurementStyles() : historyStyles()) {
        if (style == chartStyle) {
            return type;
        }
    }
    if (measurements) {
        return kMeasurementBar;
    }
    return std::nullopt;
}

bool printReport(const Choices& choices, Report report, const Reader& reader, ReportObject& object)
{
    const Period period = periodOf(choices);
    object.setBegDate(period.first);
    if (choices.dateRange == 1) {
        object.setEndDate(period.last);
        object.setDateRange(true);
    } else {
        object.setDateRange(false);
        object.setEndDate(period.last);
    }
    object.setLastName(reader.lastName);
    object.setTraineeId(reader.traineeId);
    const bool chart = choices.showChart == 1;
    if (chart) {
        object.setShowChart(true);
        if (const std::optional<qint16> type = graphType(report, choices.chartStyle)) {
            object.setGraphType(*type);
        }
    } else {
        if (report == Report::Measurements) {
            object.setGraphType(kMeasurementBar);
        }
        object.setShowChart(false);
    }
    if (report == Report::Measurements) {
        object.setTargetValues(choices.target == 1);
    }
    if (chart) {
        const bool fixed =
            !choices.maxText.trimmed().isEmpty() && !choices.minText.trimmed().isEmpty() && choices.autoAxis == 0;
        if (fixed) {
            const double maximum = axisValue(choices.maxText);
            const double minimum = axisValue(choices.minText);
            object.setMinMaxValues(true);
            object.setMaxValues(maximum);
            object.setMinValues(minimum);
        } else {
            object.setMinMaxValues(false);
        }
    }
    object.setShowDetails(choices.showDetails == 1);
    if (report == Report::BodyFat) {
        object.setTraineeSex(reader.sex);
    }
    if (report == Report::BodyWeight || report == Report::BodyFat) {
        object.setCoverSheet(QStringLiteral("False"));
    }
    return object.PrintReport(entry(report).key);
}

} // namespace Korvane::TestingReports
