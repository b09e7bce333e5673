// The activity report's work table filled with "All Activities" over ten years of daily activities
// (3,650 rows), beside the same statements through SQLite's own C API, the two in turns. The fill
// should take at most its statements' time and 10 ms (medians).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "activity/logic/ActivityReportWorkFile.h"

#include "core/Database.h"

#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstDay(2010, 1, 1);
const QDate kLastDay = kFirstDay.addDays(TenYears - 1);

// A fresh database, the shared connection, with one activity a day for ten years, for user 1.
void openTenYearsOfActivities(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Bench::insertDaily(
        QStringLiteral(
            "INSERT INTO Activity_Log (Activity_TraineeId, Activity_FName, Activity_LName, Activity_Name, "
            "Activity_Date, Activity_Beg_Time, Activity_End_Time, Activity_Tot_Time, Activity_Notes, "
            "Activity_Calories, Activity_Met, Activity_Distance, Activity_Rpe, Activity_Options, Activity_AvgHr, "
            "Activity_Weight) SELECT 1, 'Ann', 'Lee', CASE x % 3 WHEN 0 THEN 'Walking' WHEN 1 THEN 'Swimming' "
            "ELSE 'Cycling' END, date(?, '+' || x || ' days'), '07:00:00', '07:45:00', 45, 'Felt good', "
            "180 + x % 40, 3.5, 2.5, 12, 'Outdoors', 115, 150 FROM n"),
        TenYears, kFirstDay, db);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        openTenYearsOfActivities(dir);
        ActivityReportWorkFile workFile(Database::connection());
        const ActivityReportChoice choice{1, ActivityReportWorkFile::AllActivities, kFirstDay, kLastDay};
        const Bench::BesideAnchor fill = Bench::timeBesideItsStatements(
            Database::connection(), [&] { workFile.build(choice); }, Bench::sized(15, 1));
        Bench::printBesideAnchor(
            QStringLiteral("The fill of %1 rows").arg(Bench::rowsIn(QStringLiteral("ActivityReport_WorkFile"))), fill);
        Bench::printTarget(QStringLiteral("the fill over its statements"), fill.over, 10, " ms");
        Database::close();
        return 0;
    });
}
