// The testing reports' work tables, each fill beside the same statements through SQLite's own C API,
// the two in turns: the body-weight report over ten years of daily weighings (3,650 rows), which
// should take at most 10 ms longer than its statements (median); the cardio target table over a year
// of daily cardio workouts (1,460 rows, 365 notes), which should fill in under 100 ms (median). Then a chart
// of twenty and of thirty years of daily readings in each style the testing reports offer for it, laid out and
// painted as a report's page shows it (three series, as the heart-rate reserve report charts them; the pie the
// body fat report offers, of the first): what the chart takes of the 300 ms a report has to its first page
// (bench_household times the reports' first pages whole).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "testing/logic/TestingWorkFiles.h"

#include "charts/ChartPainting.h"
#include "layout/RenderedReport.h"

#include "core/Database.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

using namespace Korvane;
using namespace Korvane::TestingReports;

namespace {

constexpr int TenYears = 3650;
constexpr int OneYear = 365;
const QDate kFirstDay(2016, 3, 10);

void openTenYearsOfWeights(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Bench::insertDaily(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Fname, "
                                      "Weight_Lname, Weight_Date, Weight_Time, Weight_Pounds, Weight_Target, "
                                      "Weight_Notes) SELECT 1, 1, 'Ann', 'Lee', date(?, '+' || x || ' days'), "
                                      "'07:30:00', 150 + (x % 21) / 2.0, 145, 'Morning' FROM n"),
                       TenYears, kFirstDay, db);
}

const Period kTenYears{kFirstDay, kFirstDay.addDays(TenYears - 1)};

// A fresh database, the shared connection, with a year of daily cardio workouts for user 1.
void openYearOfCardio(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    // Four exercises a day, each day's workout with its notes, and a heart-rate test a month.
    Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ? * 4 - 1) "
                             "INSERT INTO CardioLog (Cardio_TraineeID, Cardio_TrainerNum, Cardio_FirstName, "
                             "Cardio_LastName, Cardio_Date, Cardio_Time, Cardio_Type, Cardio_ProgramName, "
                             "Cardio_WorkOutName, Cardio_Name, Cardio_Duration, Cardio_Intensity, Cardio_Hr) "
                             "SELECT 1, 1, 'Ann', 'Lee', date('2025-01-01', '+' || (x / 4) || ' days'), '07:00:00', "
                             "'Endurance', 'Base', 'Morning', 'Exercise ' || (x % 4), 10 + x % 4, 6, 140 FROM n"),
              {OneYear}, db);
    Bench::insertDaily(QStringLiteral("INSERT INTO Entered_Notes (Notes_Trainer, Notes_WorkOut, Notes_Type, "
                                      "Notes_Program, Notes_Date, Notes_Time, Notes_Workout_Type, Notes_Text) SELECT "
                                      "1, 'Morning', 'Endurance', 'Base', date(?, '+' || x || ' days'), '07:00:00', 2, "
                                      "'Steady' FROM n"),
                       OneYear, QDate(2025, 1, 1), db);
    Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 11) "
                             "INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Lower_Range, "
                             "Upper_Range) SELECT 1, date('2025-01-15', '+' || x || ' months'), '09:00:00', 120 + x, "
                             "150 + x FROM n"));
}

void bodyWeightOverTenYears()
{
    QTemporaryDir dir;
    openTenYearsOfWeights(dir);
    const Bench::BesideAnchor fill = Bench::timeBesideItsStatements(
        Database::connection(), [] { WorkFiles::fillBodyWeight(1, kTenYears); }, Bench::sized(15, 1));
    Bench::printBesideAnchor(
        QStringLiteral("The body-weight fill of %1 rows").arg(Bench::rowsIn(QStringLiteral("BodyWeight_Workfile"))),
        fill);
    Bench::printTarget(QStringLiteral("the body-weight fill over its statements"), fill.over, 10, " ms");
    Database::close();
}

void cardioTargetsOverAYear()
{
    QTemporaryDir dir;
    openYearOfCardio(dir);
    const Period year{QDate(2025, 1, 1), QDate(2025, 12, 31)};
    const Bench::BesideAnchor fill = Bench::timeBesideItsStatements(
        Database::connection(), [&] { WorkFiles::fillCardioTargets(1, HeartMethod::Reserve, year); },
        Bench::sized(15, 1));
    Bench::printBesideAnchor(QStringLiteral("The cardio target fill of %1 rows")
                                 .arg(Bench::rowsIn(QStringLiteral("Cardio_Target_WorkFile"))),
                             fill);
    Bench::printTarget(QStringLiteral("the cardio target fill"), fill.program, 100, " ms");
    Database::close();
}

// Days of daily heart-rate tests: the target and its training range, each the number of the day, as the
// household's generated rows give them (three lines on one, the hardest for value labels: each is as near
// another line as its own).
Reporting::ChartData dailyReadings(int style, int days)
{
    Reporting::ChartData data;
    data.settings.style = style;
    data.settings.title = QStringLiteral("Target heart rate and training range");
    data.settings.groupAxisTitle = QStringLiteral("Date");
    data.settings.dataAxisTitle = QStringLiteral("Beats Per Minute");
    data.settings.fontSize = 8;
    data.settings.combine = Reporting::ChartCombine::Average;
    data.settings.valueLabels = style == Reporting::ChartStyle::Line;
    data.settings.markerShape = style == Reporting::ChartStyle::LineWithMarkers ? 1 : 0;
    data.seriesNames = {QStringLiteral("Target"), QStringLiteral("Lower"), QStringLiteral("Upper")};
    data.values.resize(data.seriesNames.size());
    for (int day = 0; day < days; ++day) {
        data.categories << QDate(2006, 1, 1).addDays(day).toString(Qt::ISODate);
        data.rowCategories << day;
        for (int s = 0; s < data.values.size(); ++s) {
            data.values[s] << day;
        }
    }
    return data;
}

// Each style's chart of the days of readings laid out afresh and painted as a page of the viewer paints it at
// its zoom, its box of 540 by 250 points.
void aChartOfDailyReadings(int days)
{
    const std::pair<const char*, int> styles[] = {{"line", Reporting::ChartStyle::Line},
                                                  {"line with markers", Reporting::ChartStyle::LineWithMarkers},
                                                  {"3D bars", Reporting::ChartStyle::Bar3D},
                                                  {"3D bars with sides", Reporting::ChartStyle::Bar3DWithSides},
                                                  {"3D pie (body fat)", Reporting::ChartStyle::Pie3D}};
    std::printf("A chart of %d daily readings in three series, laid out and painted, median milliseconds:\n", days);
    for (const auto& [name, style] : styles) {
        const Reporting::ChartData readings = dailyReadings(style, days);
        const double painted = Bench::medianMilliseconds(
            [&readings] {
                // A copy that has not been laid out: nothing laid out before is kept for it.
                const Reporting::ChartData data = readings;
                QImage page(1080, 500, QImage::Format_ARGB32_Premultiplied);
                page.fill(Qt::white);
                QPainter painter(&page);
                painter.scale(2, 2);
                Reporting::ReportPainter::paintChart(data, painter, QRectF(0, 0, 540, 250), 200);
            },
            Bench::sized(3, 1));
        std::printf("  %-20s %9.2f\n", name, painted);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        bodyWeightOverTenYears();
        cardioTargetsOverAYear();
        // Twenty years and thirty (or a month in the smoke run).
        aChartOfDailyReadings(Bench::sized(7305, 30));
        if (!Bench::smokeRun()) {
            aChartOfDailyReadings(10958);
        }
        return 0;
    });
}
