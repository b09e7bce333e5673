/*
 * Holds the fixed table that tells, for a report key, which template file and viewer title belong
 * to it and which steps its run takes, in order. Small helpers make one step each, build() strings
 * them into entries, entries() keeps the finished table and entry() searches it by key. The steps
 * are plain data: a step names the option it depends on and never holds that option's value, so
 * one table serves every run.
 */
#include "ReportCatalogue.h"

#include "ReportError.h"

namespace Korvane::ReportCatalogue {
namespace {

using Step = CatalogueStep;
using O = ReportOption;

Step openSubreport(const char* name)
{
    return {Step::OpenSubreport, QLatin1String(name)};
}

// Called bare, it aims at the report itself; locate("CardioLines") aims at that subreport.
Step locate(const char* subreport = "")
{
    return {Step::LocateTable, QLatin1String(subreport)};
}

Step parameter(int number, ReportOption option)
{
    return {Step::Parameter, QString(), number, option};
}

Step area(int number, ReportOption option)
{
    return {Step::Area, QString(), number, option};
}

// The flag lands in the step's number and matters with WorksheetFlag: section("GF1c",
// O::WorksheetFlag, 2) follows worksheet flag 2. Other options leave it 0.
Step section(const char* name, ReportOption option, int flag = 0)
{
    return {Step::Section, QLatin1String(name), flag, option};
}

Step charts()
{
    return {Step::Charts, QString()};
}

// How the test-history reports begin: their charts set, table 1 located, then the dates and the
// user number in the first three fields.
QVector<Step> chartsAndPeriod()
{
    return {charts(), locate(), parameter(1, O::BegDate), parameter(2, O::EndDate), parameter(3, O::TraineeId)};
}

QVector<CatalogueEntry> build()
{
    const char* const workoutSubreports[] = {"subPreviousStretch", "subPreviousWeights", "subPreviewCardio",
                                             "crLines.sub",        "CardioLines",        "FlexLines"};
    QVector<Step> workouts;
    // All six subreports are opened before any of their tables is located, and the report's own
    // table follows last, ahead of the parameters: 6 + 6 + 1 + 6 = 19 steps.
    for (const char* name : workoutSubreports) {
        workouts << openSubreport(name);
    }
    for (const char* name : workoutSubreports) {
        workouts << locate(name);
    }
    workouts << locate() << parameter(1, O::ShowStretching) << parameter(2, O::ShowCardio)
             << parameter(3, O::PreviousWorkOut) << parameter(4, O::WorkOutLines) << parameter(5, O::CardioSheet)
             << parameter(6, O::StretchingLines);

    // The worksheet sections of flags 1 to 12; flags 2 and 3 drive each other's letter.
    QVector<Step> worksheets{locate(), parameter(1, O::TraineeId)};
    // The position decides the flag, so GF1c before GF1b is deliberate data; sorting the names
    // would swap two sections.
    const char* const sheetSections[] = {"GF1a", "GF1c", "GF1b", "GF1d", "GF1e", "GF1f",
                                         "GF1g", "GF1h", "GF1i", "GF1j", "GF1k", "GF1l"};
    // Flags count from 1 and the array from 0: flag 12 reads index 11, the last name.
    for (int flag = 1; flag <= 12; ++flag) {
        worksheets << section(sheetSections[flag - 1], O::WorksheetFlag, flag);
    }

    // Titles and templates may repeat ("Completed WorkOut" stands twice), so only the key tells
    // entries apart. After chartsAndPeriod() a report's own parameters start at 4, since 1 to 3
    // are taken.
    return {
        {"WorkOuts", "WorkOut Sheet", "crWorkOutSheet.rpt", {}, workouts},
        {"EnteredWorkouts",
         "Completed WorkOut",
         "crEnteredWorkouts.rpt",
         {},
         {locate(), {Step::CheckDatabase, QString()}}},
        {"Schedule", "WorkOut Schedule", "crWorkOutShedule.rpt", {}, {locate()}},
        {"WizardWorkSheets", "Wizard WorkSheet", "crWizardEntry.rpt", {}, {locate(), parameter(1, O::TraineeId)}},
        {"PreviewWorkOut", "Preview WorkOut", "crPreviewWorkOut.rpt", {}, {locate()}},
        {"ResultsWorkSheet", "Completed WorkOut", "crEnteredWorkouts.rpt", {}, {locate()}},
        {"BodyWeight",
         "BodyWeight Report",
         "crBodyWeight.rpt",
         {},
         chartsAndPeriod() + QVector<Step>{parameter(5, O::ShowChart), parameter(4, O::ShowDetails)}},
        {"BodyFat Report", "BodyFat Report", "crBodyFat.rpt", "crBodyFatFemale.rpt",
         chartsAndPeriod() + QVector<Step>{section("RHd", O::ShowChart), parameter(4, O::ShowDetails)}},
        {"Measurements Report",
         "Body Measurements",
         "crMeasurements.rpt",
         {},
         chartsAndPeriod() + QVector<Step>{area(8, O::ShowChart), parameter(4, O::ShowDetails),
                                           parameter(5, O::ShowChart), section("GH3a", O::TargetValues)}},
        {"ActivityLog",
         "Activity Log",
         "crActivityLog.rpt",
         {},
         {openSubreport("subActivityName"), locate("subActivityName"), charts(), locate(), area(8, O::ShowChart),
          parameter(1, O::ShowDetails), parameter(2, O::ActivityReport), parameter(3, O::ShowChart)}},
        {"Ideal Weight",
         "Relative Weight",
         "crRelativeBodyWeight.rpt",
         {},
         chartsAndPeriod() +
             QVector<Step>{section("GH1b", O::ShowChart), section("GH1a", O::Never), parameter(4, O::ShowDetails)}},
        {"EntryWorkSheets", "Program WorkSheet", "crTestEntry.rpt", {}, worksheets},
        {"Heart Rate Reserve",
         "Heart Rate Reserve",
         "crHeartRateReserve.rpt",
         {},
         chartsAndPeriod() + QVector<Step>{section("GH1b", O::ShowChart), parameter(4, O::ShowDetails)}},
        {"Cardio Target H/R",
         "Heart Rate Reserve",
         "crTargetHeartRange.rpt",
         {},
         {locate(), section("GH3c", O::ShowChart), parameter(1, O::ShowDetails), parameter(2, O::TraineeId), charts()}},
        {"Parq", "PAR-Q", "crParq.rpt", {}, {locate(), parameter(2, O::TraineeId)}},
    };
}

} // namespace

const QVector<CatalogueEntry>& entries()
{
    // Built once, on the first call, even when threads race for it. It then lives until the
    // program ends, so references handed out by entry() stay valid.
    static const QVector<CatalogueEntry> catalogue = build();
    return catalogue;
}

const CatalogueEntry& entry(const QString& key)
{
    // The first match wins, so a second entry with the same key would never be reached.
    for (const CatalogueEntry& entry : entries()) {
        if (entry.key == key) {
            return entry;
        }
    }
    // refuse() throws and does not return, which is why no return follows.
    Reporting::refuse(Reporting::ReportErrorNumber::NoSuchReport,
                      QStringLiteral("There is no report called \"%1\".").arg(key));
}

} // namespace Korvane::ReportCatalogue
