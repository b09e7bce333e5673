// The tests-entered lookup listing daily body weights beside a bare SELECT of the same rows (through
// SQLite's own C API, in turns with the lookup), over ten
// years (3,650 rows) and over a sixteenth of them, or over the number of days the command line gives
// and a sixteenth of it. The lookup should take no more than its query and 10 ms at ten years, and
// grow within 1.3 times its query's growth at any size.
//   build/bench/bench_testlookup [DAYS]
#include "Growth.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "fitness/frmFindTestsEntered.h"

#include "core/Database.h"

#include <QCoreApplication>
#include <QSqlQuery>

using namespace Korvane;

namespace {

constexpr int kTenYears = 3650;
const QDate kFirstDay(2016, 3, 10);

Bench::ListAndQuery timeListAndQuery(int days)
{
    Bench::ListAndQuery times;
    QTemporaryDir dir;
    const QString databasePath = Bench::openDailyWeights(dir, kFirstDay, days).databaseName();
    QWidget* window = nullptr;
    {
        Bench::SqliteAnchor anchor(databasePath);
        times = Bench::inTurns([&] { window = frmFindTestsEntered::LoadRecords(QStringLiteral("EditBodyWeight")); },
                               [&] {
                                   anchor.readAll(QStringLiteral("SELECT Weight_Id, Weight_Date, Weight_Time, "
                                                                 "Weight_Pounds FROM BodyWeight_Log WHERE "
                                                                 "Weight_TraineeId = ? AND Weight_Pounds > ? ORDER BY "
                                                                 "Weight_Date, Weight_Time, Weight_Id"),
                                                  {1, 0});
                               });
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Database::close();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::runGrowthBenchmark(argc, argv, kTenYears, [](int size) {
        const Bench::Growth growth =
            Bench::measureGrowth(QStringLiteral("Tests-entered lookup, days of body weights"), size, timeListAndQuery);
        Bench::printFamilyTargets(QStringLiteral("the lookup"), size, kTenYears, growth, timeListAndQuery, 10);
    });
}
