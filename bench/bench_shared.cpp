// The shared services' hot paths: opening the connection, drawing one workout number over busy
// schedule and log tables, and writing one error-log entry.
#include "BenchMain.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorLog.h"
#include "core/Schema.h"
#include "core/WorkOutId.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

// The caller must keep dir alive while it uses the path, since QTemporaryDir deletes its folder
// when destroyed.
QString freshDatabase(const QTemporaryDir& dir)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    return path;
}

// Times the whole cycle on one existing file; closing inside the loop makes the next pass open the
// connection again.
void openConnection(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = freshDatabase(dir);
    for (auto _ : state) {
        const QSqlDatabase db = Database::open(path);
        Schema::prepare(db);
        Database::useWriteAheadLog(db);
        Database::close();
    }
}
BENCHMARK(openConnection)->Unit(benchmark::kMicrosecond);

// Fills six tables with 100,000 rows each before timing starts, then times single draws with one
// generator kept across the passes.
void drawOver(benchmark::State& state, const QSqlDatabase& db)
{
    Database::useWriteAheadLog(db);
    // x runs from 1 to 100,000, so the column gets 9, 18, 27 and so on up to 900,000, with eight
    // unused numbers between neighbours.
    const QString fill = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < "
                                        "100000) INSERT INTO %1 (%2) SELECT x * 9 FROM n");
    for (const auto& [table, column] : {std::pair{"WorkOutSchedule", "Schedule_Log"},
                                        {"CardioSchedule", "CardioSchedule_Log"},
                                        {"StretchingSchedule", "StretchingSchedule_Log"},
                                        {"ExersiseLog", "Exersise_WorkOutId"},
                                        {"CardioLog", "Cardio_WorkOutId"},
                                        {"StretchingLog", "Stretching_WorkOutId"}}) {
        Sql::exec(fill.arg(QLatin1String(table), QLatin1String(column)), {}, db);
    }
    WorkOutIdGenerator generator;
    for (auto _ : state) {
        // Keeps the compiler from dropping a draw whose result is not used.
        benchmark::DoNotOptimize(generator.next(QStringLiteral("Weights"), db));
    }
}

void workOutIdDraw(benchmark::State& state)
{
    QTemporaryDir dir;
    // The handle is a temporary that ends with this statement, so it is gone before the close
    // below.
    drawOver(state, Database::open(freshDatabase(dir)));
    Database::close();
}
BENCHMARK(workOutIdDraw)->Unit(benchmark::kMicrosecond);

void logEntry(benchmark::State& state)
{
    // Made once outside the loop, so that only the writing of entries is timed.
    const Bench::ScratchFolder log;
    for (auto _ : state) {
        modVtrUtility::WriteErrorLog(ErrorNumber::ProviderFailure, QStringLiteral("Unspecified error"),
                                     QStringLiteral("OpenConnections"), QStringLiteral("modVtrUtility"));
    }
}
BENCHMARK(logEntry)->Unit(benchmark::kMicrosecond);

} // namespace

KORVANE_BENCHMARK_MAIN()
