/*
 * Turns a report window's options into one stored row, in three stages that save runs in order.
 * refusal checks the form without touching the database. A lookup then tells whether a row exists,
 * and the user must agree before it is replaced. Last, row builds the column list that
 * ReportPreferences::replace stores. Which columns go in comes from a table of bit masks keyed by
 * window, chart choice and new or replaced row, and the form's own values narrow that list
 * further.
 */
#include "ReportPreferenceSave.h"

#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/Prompts.h"
#include "core/SystemFormats.h"

#include <array>

namespace Korvane {
namespace {

// The options a save may write; the key pair always goes.
enum Written : unsigned
{
    // Each option is one bit, so a set of columns is an OR of them and row tests it with &. A new
    // option needs a free bit, a place in the masks of kPaths and a branch in row.
    DateRange = 1U << 0U,
    Dates = 1U << 1U, // the begin date, and the end date while Date Range is ticked
    ChartIncluded = 1U << 2U,
    Details = 1U << 3U,
    ChartName = 1U << 4U,
    AxisBounds = 1U << 5U, // only while Auto Axis is clear
    AutoAxis = 1U << 6U,
    CheckTarget = 1U << 7U,
    HeartMethod = 1U << 8U, // only for the cardio target report
};

// One line of the table: a window and chart choice, with the mask for a first save and the mask
// for a save over an existing row.
struct SavePath
{
    PreferenceWindow window;
    bool showChart;
    unsigned newRow;
    unsigned replacedRow;
};

// Bits 0 to 6, so 127. The testing window with a chart adds 128 and 256, giving 511.
constexpr unsigned kChartColumns = DateRange | Dates | ChartIncluded | Details | ChartName | AxisBounds | AutoAxis;

// What each save writes besides the key pair.
constexpr std::array<SavePath, 4> kPaths{{
    {PreferenceWindow::Testing, true, kChartColumns | CheckTarget | HeartMethod,
     kChartColumns | CheckTarget | HeartMethod},
    {PreferenceWindow::Testing, false, kChartColumns | CheckTarget,
     DateRange | Dates | ChartIncluded | Details | CheckTarget},
    {PreferenceWindow::Activity, true, kChartColumns, kChartColumns},
    {PreferenceWindow::Activity, false, DateRange | ChartIncluded | Details,
     DateRange | Dates | ChartIncluded | Details},
}};

// Compared exactly, letter case included, so it must match the report name the form carries.
const QString kCardioTarget = QStringLiteral("Cardio Target H/R");
const QString kCaption = QStringLiteral("Korvane Database");

// Blank or all-space text becomes the number 0; other text is passed on as typed, untrimmed.
// Without a chart refusal skips the axis check, so a blank bound can get this far.
QVariant bound(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant(0) : QVariant(text);
}

// A greyed Show Chart box (2) counts as no chart here, as it does in refusal. For example, the
// activity window without a chart leaves the dates out of a new row but writes them when
// replacing.
unsigned written(const PreferenceForm& form, bool replacing)
{
    for (const SavePath& path : kPaths) {
        if (path.window == form.window && path.showChart == (form.showChart == 1)) {
            return replacing ? path.replacedRow : path.newRow;
        }
    }
    // Not reached while kPaths holds both chart choices for both windows. A window added without
    // its two lines would save just the key pair.
    return 0;
}

} // namespace

namespace ReportPreferenceSave {

std::optional<QString> refusal(const PreferenceForm& form)
{
    if (form.reportName.isEmpty()) {
        return QStringLiteral("Please select a report name to save the preferences for");
    }
    // Without a chart the axis and the style don't matter, so the checks below are skipped.
    if (form.showChart != 1) {
        return std::nullopt;
    }
    // Equal bounds are refused too: 5 and 5 fail, 5 and 6 pass. Text that gives no number fails
    // with the same message.
    if (form.autoAxis != 1) {
        const std::optional<double> minimum = modVtrUtility::readNumber(form.minText);
        const std::optional<double> maximum = modVtrUtility::readNumber(form.maxText);
        if (!minimum || !maximum || *maximum <= *minimum) {
            return QStringLiteral("Please check your chart parameters. The min axis must be less than the Max axis.");
        }
    }
    if (form.chartStyle.trimmed().isEmpty()) {
        return QStringLiteral("Please select a chart to display.");
    }
    return std::nullopt;
}

// Builds the pairs in a fixed order and changes nothing. The activity window with no chart and
// Date Range ticked gives three pairs for a new row, and five when replacing, as the begin and end
// dates join.
ReportPreferences::Values row(const PreferenceForm& form, bool replacing)
{
    const unsigned columns = written(form, replacing);
    ReportPreferences::Values values;
    if (columns & DateRange) {
        values.append({QStringLiteral("Report_DateRange"), form.dateRange});
    }
    if (columns & Dates) {
        values.append({QStringLiteral("Report_Beg_Date"), SystemFormats::isoDate(form.from)});
        if (form.dateRange == 1) {
            values.append({QStringLiteral("Report_End_Date"), SystemFormats::isoDate(form.to)});
        }
    }
    if (columns & ChartIncluded) {
        values.append({QStringLiteral("Report_Chart_Included"), form.showChart});
    }
    if (columns & Details) {
        values.append({QStringLiteral("Report_Details"), form.showDetails});
    }
    if (columns & ChartName) {
        values.append({QStringLiteral("Report_Chart_Name"), form.chartStyle});
    }
    // The mask alone is not enough: with Auto Axis ticked the bounds stay out and are empty in the
    // stored row.
    if ((columns & AxisBounds) && form.autoAxis != 1) {
        values.append({QStringLiteral("Report_Min_Value"), bound(form.minText)});
        values.append({QStringLiteral("Report_Max_Value"), bound(form.maxText)});
    }
    if (columns & AutoAxis) {
        values.append({QStringLiteral("Report_AutoAxis"), form.autoAxis});
    }
    if (columns & CheckTarget) {
        values.append({QStringLiteral("Report_Check_Target"), form.showTarget});
    }
    if ((columns & HeartMethod) && form.reportName == kCardioTarget) {
        values.append({QStringLiteral("Report_Heart_Method"), form.heartMethod});
    }
    return values;
}

bool save(const PreferenceForm& form, ErrorFrame& frame, const QSqlDatabase& db)
{
    if (const std::optional<QString> message = refusal(form)) {
        Prompts::ask(PromptKind::Message, kCaption, *message);
        return false;
    }
    ReportPreferences preferences(db);
    // The answer picks the column mask as well as deciding on the question, so it has to be known
    // before row is called.
    const bool replacing = frame.step([&] { return preferences.find(form.user, form.reportName).has_value(); });
    if (replacing &&
        Prompts::ask(PromptKind::Question, kCaption,
                     QStringLiteral("There is a preferences record saved for this report. If you would like to"
                                    " replace this record with the new one select OK")) != PromptAnswer::Ok) {
        return false;
    }
    // Delete and insert sit inside one step, so a Retry repeats the whole replacement and does not
    // ask the question again.
    frame.step([&] { preferences.replace(form.user, form.reportName, row(form, replacing)); });
    return true;
}

} // namespace ReportPreferenceSave
} // namespace Korvane
