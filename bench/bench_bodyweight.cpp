// A change of the standing target over ten years of daily weights (3,650 rows): the store's change,
// one UPDATE in one transaction, beside the same statements through SQLite's own C API, the two in
// turns. The change should commit in under 50 ms (median).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
#include "ProgramFolder.h"

#include "fitness/logic/BodyWeight.h"

#include "core/Database.h"

#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr int TenYears = 3650;
const QDate kFirstWeighing(2010, 1, 1);

// A fresh database, the shared connection, with a target-only row and a weight a day over ten years
// for user 1, who is provisioned.
void openTenYearsOfWeights(const QTemporaryDir& dir)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    Sql::exec(QStringLiteral("INSERT OR IGNORE INTO TrainerInformation (Trainer_Num) VALUES (1)"), {}, db);
    Bench::insertDaily(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                      "Weight_Time, Weight_Pounds, Weight_Target) SELECT 1, 1, date(?, '+' || x || ' "
                                      "days'), '07:30:00', 150 + (x % 21) / 2.0, 140 FROM n"),
                       TenYears, kFirstWeighing, db);
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        QTemporaryDir dir;
        openTenYearsOfWeights(dir);
        BodyWeight::Store store(Database::connection());
        const TestOwner owner{1, QStringLiteral("Ann"), QStringLiteral("Lee")};
        const BodyWeight::LogEntry entry{kFirstWeighing, QTime(8, 0), {}, {}};
        int target = 130;
        BodyWeight::TargetSaved saved;
        const Bench::BesideAnchor change = Bench::timeBesideItsStatements(
            Database::connection(),
            [&] { saved = store.setTarget(owner, entry, QString::number(++target % 40 + 120)); }, Bench::sized(15, 1));
        Bench::printBesideAnchor(QStringLiteral("The change of the target of %1 rows").arg(saved.rows), change);
        Bench::printTarget(QStringLiteral("the change"), change.program, 50, " ms");
        Database::close();
        return 0;
    });
}
