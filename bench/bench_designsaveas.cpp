// Save As of a 40-row design with two groups and a note, beside the same statements through SQLite's
// own C API, the two in turns: the copy should cost no more than its statements and 2 ms (median).
#include "Anchored.h"
#include "BenchMain.h"
#include "Growth.h"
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

} // namespace

// Each run saves a copy; the copy is removed again after each run of either, outside the time measured, so
// that every Save As meets the same table.
int main(int argc, char** argv)
{
    return Bench::withQApplication(argc, argv, [] {
        FortyRowDesign design;
        DesignNumbers numbers;
        const DesignSaveAs copier(design.db(), WorkoutKind::Weights, numbers);
        const WorkoutNames copy{kSource.program, kSource.type, QStringLiteral("Copy")};
        const DesignStore store(design.db(), WorkoutKind::Weights);
        const Bench::BesideAnchor saveAs = Bench::timeBesideItsStatements(
            design.db(),
            [&] {
                const SaveAsOutcome outcome = copier.save(kUser, kSource, copy, *copier.drawNumber(kUser));
                if (outcome.result != SaveAsResult::Saved) {
                    qFatal("the copy was not saved");
                }
            },
            Bench::sized(kCopies, 1),
            [&] {
                // The copy's number: the program's drawn for it, or the one the anchor's statements wrote.
                const qint32 number = Sql::scalar(QStringLiteral("SELECT WorkOut_ID FROM WeightDesign WHERE "
                                                                 "WorkOut_TrainerNum = ? AND WorkOut_Name = ?"),
                                                  {kUser, copy.workout}, design.db())
                                          .toInt();
                if (!store.remove({kUser, copy, number})) {
                    qFatal("the copy was not removed");
                }
            });
        Bench::printBesideAnchor(QStringLiteral("Save As of %1 rows").arg(kRows), saveAs);
        Bench::printTarget(QStringLiteral("Save As over its statements"), saveAs.over, 2, " ms");
        return 0;
    });
}
