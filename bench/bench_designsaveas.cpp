// Save As of a 40-row design with two groups and a note, beside a bare commit of one row: the copy
// should cost no more than the commit and 2 ms (median).
#include "BenchMain.h"
#include "ProgramFolder.h"

#include "logic/DesignSaveAs.h"
#include "logic/DesignStore.h"
#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"

#include <QTemporaryDir>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 1;
constexpr int kRows = 40;
constexpr int kCopies = 200;
const WorkoutNames kSource{QStringLiteral("Spring Base"), QStringLiteral("Base Program"), QStringLiteral("Day A")};

// A fresh database holding the user's 40-row weights design, its two groups and its note.
class FortyRowDesign
{
public:
    FortyRowDesign()
    {
        m_db = Bench::openFreshDatabase(m_dir);
        Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                 "INSERT INTO WeightDesign (WorkOut_ID, WorkOut_TrainerNum, WorkOut_Type, "
                                 "WorkOut_Program, WorkOut_Name, WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, "
                                 "WorkOut_Weight, WorkOut_Tempo, WorkOut_Rest, WorkOut_Max) SELECT 1, ?, ?, ?, ?, "
                                 "'Exercise ' || x, 3, 10, 135, '2/1', 60, 75 FROM n"),
                  {kRows, kUser, kSource.type, kSource.program, kSource.workout}, m_db);
        const DesignRows designs(m_db, *GridKind::of(WorkoutKind::Weights));
        designs.addLoadedGroup(kUser, kSource, QStringLiteral("Legs"));
        designs.addLoadedGroup(kUser, kSource, QStringLiteral("Back"));
        designs.insertNote({kUser, kSource, {}, {}}, QStringLiteral("Rest well between sets"));
    }
    ~FortyRowDesign()
    {
        m_db = QSqlDatabase();
        Database::close();
    }

    const QSqlDatabase& db() const { return m_db; }

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

// Each iteration saves a copy; the copy is removed again outside the time measured, so that every
// Save As meets the same table.
void saveAsFortyRows(benchmark::State& state)
{
    FortyRowDesign design;
    DesignNumbers numbers;
    const DesignSaveAs copier(design.db(), WorkoutKind::Weights, numbers);
    const WorkoutNames copy{kSource.program, kSource.type, QStringLiteral("Copy")};
    const DesignStore store(design.db(), WorkoutKind::Weights);
    for (auto _ : state) {
        const SaveAsOutcome outcome = copier.save(kUser, kSource, copy, *copier.drawNumber(kUser));
        state.PauseTiming();
        if (outcome.result != SaveAsResult::Saved || !store.remove({kUser, copy, outcome.number})) {
            state.SkipWithError("the copy was not saved");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(saveAsFortyRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::iterations(kCopies))
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

// The floor a Save As is measured against: one row added and committed.
void bareCommitOfOneRow(benchmark::State& state)
{
    FortyRowDesign design;
    for (auto _ : state) {
        Transaction transaction(design.db());
        Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Text) VALUES (?, 'x')"), {kUser},
                  design.db());
        transaction.commit();
    }
}
BENCHMARK(bareCommitOfOneRow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::iterations(kCopies))
    ->Repetitions(Bench::repetitions(9))
    ->ReportAggregatesOnly(true);

} // namespace

KORVANE_BENCHMARK_MAIN()
