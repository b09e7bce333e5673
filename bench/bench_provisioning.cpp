// Provisioning one new user from the starter data that ships with the database.
#include "BenchMain.h"
#include "core/Database.h"
#include "core/Schema.h"
#include "users/logic/Provisioning.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Korvane;

namespace {

// Folder, file and schema are made before the loop, so their cost stays out of the measured time.
void provisionUser(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    {
        // The inner block ends this handle's life before Database::close() runs.
        const QSqlDatabase db = Database::open(path);
        Database::useWriteAheadLog(db);
        // Counts up with each pass, so no number is provisioned twice in one file.
        qint32 user = 1;
        for (auto _ : state) {
            Provisioning::provision(db, user++, QStringLiteral("Dana"), QStringLiteral("Smith"), {});
        }
    }
    Database::close();
}
BENCHMARK(provisionUser)->Unit(benchmark::kMillisecond)->Repetitions(Bench::repetitions(5))->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
