#include "ActivityReportOptions.h"

#include "core/Helpers.h"

#include <array>

namespace Korvane {
namespace {

struct ChartStyleName
{
    const char* text;
    qint16 graphType;
    bool listed;
};

// In the order the style list shows the listed ones.
constexpr std::array<ChartStyleName, 8> kStyles{{
    {"Regular Bar Graph", 1, true},
    {"3D Bar Graph", 2, true},
    {"Regular Pie Chart", 3, true},
    {"3D Regular Pie Chart", 4, true},
    {"SideBySide Bar Graph", 0, false},
    {"Dual Axis Bubble Graph", 5, false},
    {"Dual Axis Radar Graph", 6, false},
    {"3D 3Axis Bar Graph w/Sides", 7, false},
}};

const QString kAutomatic = QStringLiteral("000");

} // namespace

namespace ActivityChartStyles {

QStringList listed()
{
    QStringList texts;
    for (const ChartStyleName& style : kStyles) {
        if (style.listed) {
            texts << QLatin1String(style.text);
        }
    }
    return texts;
}

std::optional<qint16> graphType(const QString& text)
{
    for (const ChartStyleName& style : kStyles) {
        if (text == QLatin1String(style.text)) {
            return style.graphType;
        }
    }
    return std::nullopt;
}

bool isPie(const QString& text)
{
    const std::optional<qint16> type = graphType(text);
    return type == 3 || type == 4;
}

} // namespace ActivityChartStyles

namespace ActivityReportOptions {

void apply(const ActivityReportForm& form, ActivityReportTarget& target)
{
    target.setShowChart(form.showChart);
    if (form.showChart) {
        if (const std::optional<qint16> type = ActivityChartStyles::graphType(form.chartStyle)) {
            target.setGraphType(*type);
        }
        const std::optional<double> maximum = modVtrUtility::readNumber(form.maxText);
        const std::optional<double> minimum = modVtrUtility::readNumber(form.minText);
        if (!form.autoAxis && form.maxText != kAutomatic && form.minText != kAutomatic && maximum && minimum) {
            target.setMinMaxValues(true);
            target.setMaxValues(*maximum);
            target.setMinValues(*minimum);
        } else {
            target.setMinMaxValues(false);
        }
    }
    target.setShowDetails(form.showDetails);
    target.setActivityReport(form.activity);
}

QString leftAxisText(const QString& text)
{
    if (text.isEmpty() || modVtrUtility::readNumber(text)) {
        return text;
    }
    return text.left(1) + QStringLiteral("0.0");
}

} // namespace ActivityReportOptions
} // namespace Korvane
