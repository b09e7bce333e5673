/*
 * Loads a saved row through ReportPreferences::find and converts its loosely typed columns into
 * the plain numbers and texts of SavedOptions. Nulls are expected, since a save leaves out the
 * columns that don't apply, and they go through ConvertNull before any conversion.
 */
#include "SavedReportOptions.h"

#include "ReportPreferences.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Helpers.h"

namespace Korvane {
namespace {

// Nulls are replaced first, because a null's empty text would fail toInt and end as a type
// mismatch. The text "1" gives 1, while "1.5" throws.
int wholeNumber(const QVariant& stored)
{
    const QVariant value = modInterfaceGlobals::ConvertNull(stored, 1);
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    if (!ok) {
        throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    }
    return number;
}

QString text(const QVariant& stored)
{
    return modInterfaceGlobals::ConvertNull(stored, 0).toString();
}

} // namespace

std::optional<SavedOptions> readSavedOptions(qint32 user, const QString& reportName)
{
    const std::optional<ReportPreferences::Row> row = ReportPreferences(Database::connection()).find(user, reportName);
    if (!row) {
        return std::nullopt;
    }
    // A name the row lacks gives an invalid QVariant, so a misspelt column reads as a null instead
    // of failing.
    const auto column = [&row](const char* name) { return row->columns.value(QLatin1String(name)); };
    SavedOptions saved;
    saved.dateRange = wholeNumber(column("Report_DateRange"));
    saved.chartIncluded = wholeNumber(column("Report_Chart_Included"));
    saved.begDate = text(column("Report_Beg_Date"));
    saved.endDate = text(column("Report_End_Date"));
    saved.details = wholeNumber(column("Report_Details"));
    saved.chartName = text(column("Report_Chart_Name"));
    // The bounds stay text but take the null rule of the number columns. They are null in rows
    // saved with Auto Axis ticked.
    saved.minValue = modInterfaceGlobals::ConvertNull(column("Report_Min_Value"), 1).toString();
    saved.maxValue = modInterfaceGlobals::ConvertNull(column("Report_Max_Value"), 1).toString();
    saved.autoAxis = wholeNumber(column("Report_AutoAxis"));
    saved.checkTarget = wholeNumber(column("Report_Check_Target"));
    saved.heartMethod = wholeNumber(column("Report_Heart_Method"));
    return saved;
}

} // namespace Korvane
