// Calc's body-weight lookup for an activity twenty years before the first weighing, over ten years of
// daily weights: the one query, beside the same statements through SQLite's own C API, the two in
// turns, and beside a day-by-day search that reads the weights on or before each day from the
// activity's day on until it finds one. The query should answer in under 2 ms (median).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "activity/logic/BodyWeightLookup.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstWeighing(2010, 1, 1);
const QDate kToday = kFirstWeighing.addDays(TenYears - 1);
const QDate kActivityDay = kFirstWeighing.addYears(-20);

// A fresh database, the shared connection, with two weights a day, morning and evening, over ten
// years, for user 1.
void openTenYearsOfWeights(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Bench::insertDaily(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, "
                                      "Weight_Pounds) SELECT 1, date(?, '+' || x || ' days'), t.time, 150 + (x % 21) / "
                                      "2.0 FROM n, (SELECT '07:30:00' AS time UNION ALL SELECT '21:00:00') t"),
                       TenYears, kFirstWeighing, db);
}

// The search a day at a time through SQLite's own C API: the weights on or before the day, else the next
// day's, up to today.
void searchDayByDay(Bench::SqliteAnchor& anchor, qint32 user, QDate day, const QDate& today)
{
    while (anchor.readAll(QStringLiteral("SELECT Weight_Pounds FROM BodyWeight_Log WHERE Weight_TraineeId = ? AND "
                                         "Weight_Pounds <> 0 AND Weight_Date <= ? ORDER BY Weight_Date, Weight_Time"),
                          {user, SystemFormats::isoDate(day)}) == 0 &&
           day < today) {
        day = day.addDays(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        openTenYearsOfWeights(dir);
        std::optional<double> pounds;
        const Bench::BesideAnchor lookup = Bench::timeBesideItsStatements(
            Database::connection(),
            [&] { pounds = BodyWeightLookup::poundsFor(Database::connection(), 1, kActivityDay, kToday); },
            Bench::sized(15, 1));
        Bench::printBesideAnchor(QStringLiteral("The lookup (%1 pounds)").arg(pounds.value_or(0)), lookup);
        Bench::SqliteAnchor anchor(Database::connection().databaseName());
        std::printf(
            "the search a day at a time through SQLite's C API: %.2f ms\n",
            Bench::medianMilliseconds([&] { searchDayByDay(anchor, 1, kActivityDay, kToday); }, Bench::sized(5, 1)));
        Bench::printTarget(QStringLiteral("the lookup"), lookup.program, 2, " ms");
        Database::close();
        return 0;
    });
}
