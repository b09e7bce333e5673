// The chronological "All History" of daily body weights, tasks and scheduled weights workouts shown
// and painted in the History window, beside bare SELECTs of the same rows as the history reads them
// (through SQLite's own C API, in turns with the window, as every figure below),
// over ten years (10,950 entries) and over a sixteenth of them (or the number of days the command
// line gives, and a sixteenth of it). The history of ten years should show in under 150 ms (median),
// and grow with its rows as its query does: its growth within 1.2 times the query's.
// Then the provisioned "All History" of the member of a household of ten who has recorded every kind
// of entry daily for ten years, from Load until the text is painted, beside the bare queries of its
// records: shown in at most 500 ms and at most twice the bare queries, its data layer (queries, work
// tables and text) at most 1.5 times the bare queries; and twenty years shown in at most 2.1 times the
// ten years, timed before and after the twenty. The time is split into the records read, the text built and the wait
// for the rows read on the other threads until the text is ready, the wait for the work tables (their rows gathered
// beside the reading on a thread and connection of their own, and written from the end of the reading,
// while the text is cut into its lines for the text box), and the text box.
//   build/bench/bench_history [DAYS]
#include "BenchRuns.h"
#include "Growth.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "history/frmRurHistory.h"
#include "history/logic/HistoryLoad.h"
#include "history/logic/HistorySections.h"

#include "widgets/LongTextView.h"

#include "core/Database.h"
#include "core/SignIn.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Korvane;

namespace {

constexpr int kTenYears = 3650;
const QDate kFirstDay(2016, 3, 10);

// User 1's days: a weight, a task and a scheduled workout of two exercise rows each day, and a
// chronological profile of the three.
QSqlDatabase openDays(const QTemporaryDir& dir, int days)
{
    const QSqlDatabase db = Bench::openFreshDatabase(dir);
    for (const char* insert : {
             "INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_TrainerId, Weight_Date, Weight_Time, "
             "Weight_Pounds, Weight_Notes) SELECT 1, 1, date(?, '+' || x || ' days'), '07:30:00', 150 + x % 10, "
             "CASE x % 4 WHEN 0 THEN 'After a run' ELSE NULL END FROM n",
             "INSERT INTO TaskSchedule (Task_TraineeId, Task_Date, Task_Time, Task_Description) "
             "SELECT 1, date(?, '+' || x || ' days'), '12:00:00', 'Walk the dog' FROM n",
             "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_ID, Schedule_Type, Schedule_Program, "
             "Schedule_Name, Schedule_TraineeID, Schedule_TrainerNum, Schedule_Date, Schedule_Time, Schedule_Day, "
             "Schedule_Exersise) SELECT 1 + x, 4, 'Strength', 'Spring', 'Legs', 1, 1, date(?, '+' || x || ' days'), "
             "'18:00:00', 'Monday', e.name FROM n, (SELECT 'Squat' AS name UNION ALL SELECT 'Lunge') AS e",
         }) {
        Bench::insertDaily(QLatin1String(insert), days, kFirstDay, db);
    }
    Sql::exec(QStringLiteral("INSERT INTO Display_Options (Option_TrainerId, Option_TraineeId, Option_Profile, "
                             "Option_Order, Option_BodyWeight, Option_Tasks, Option_Schedule) "
                             "VALUES (1, 1, 'All History', 1, 1, 1, 1)"),
              {}, db);
    g().glngTrainerId = 1;
    return db;
}

// The history shown and painted, beside the bare queries of its rows through SQLite's own C API.
Bench::ListAndQuery timeTheHistoryAndQuery(const QSqlDatabase& db)
{
    Bench::SqliteAnchor anchor(db.databaseName());
    return Bench::medianShownBesideQuery(
        [] { return frmRurHistory::LoadSelectedProfile(QStringLiteral("All History"), {}, {}, false); },
        [&] {
            for (const char* select : {
                     "SELECT * FROM BodyWeight_Log WHERE Weight_TraineeId = ? AND Weight_Pounds <> 0 AND "
                     "Weight_Pounds <> '' ORDER BY rowid",
                     "SELECT * FROM TaskSchedule WHERE Task_TraineeId = ? ORDER BY rowid",
                     "SELECT Schedule_Log, Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, "
                     "Schedule_Time, Schedule_Day FROM WorkOutSchedule WHERE Schedule_TraineeId = ? ORDER BY "
                     "Schedule_Log",
                 }) {
                anchor.readAll(QLatin1String(select), {1});
            }
        });
}

// A statement and the values bound to it.
struct Statement
{
    QString sql;
    QVariantList values;
};

// The bare queries of the records "All History" shows, the statements the history runs: each section's
// records, and the three schedules' rows of the member.
std::vector<Statement> bareQueries(const QSqlDatabase& db, qint32 user)
{
    std::vector<Statement> statements;
    for (const History::Section& section : History::sections()) {
        const QSqlQuery query = History::records(db, section, section.tables.constFirst(), user, {});
        statements.push_back({query.lastQuery(), query.boundValues()});
    }
    for (const char* select : {
             "SELECT * FROM StretchingSchedule WHERE StretchingSchedule_TraineeID = ? ORDER BY rowid",
             "SELECT * FROM CardioSchedule WHERE CardioSchedule_TraineeID = ? ORDER BY rowid",
             "SELECT * FROM WorkOutSchedule WHERE Schedule_TraineeID = ? ORDER BY rowid",
         }) {
        statements.push_back({QLatin1String(select), {user}});
    }
    return statements;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The medians of a history shown and painted and of its bare queries.
struct Shown
{
    double shown = 0;
    double bare = 0;
    double dataLayer = 0;
    double untilText = 0;
    double afterText = 0;  // the wait for the work tables' commit once the text is built
    double workTables = 0; // their writing, on a thread and connection of their own
};

// The household's fully recorded member's "All History" over the days: shown and painted, its data
// layer alone with its split, and the bare queries, in turns.
Shown timeTheFamilysHistory(int days)
{
    const int users = Bench::sized(10, 2);
    Bench::ProgramFolder folder;
    const auto closeAtTheEnd = qScopeGuard([] { Database::close(); });
    folder.addHousehold(users, days);
    const QSqlDatabase db = Database::open(folder.databasePath());
    Database::useWriteAheadLog(db);
    constexpr qint32 kMember = 1;
    g().glngTrainerId = kMember;
    const QString profile = QStringLiteral("All History");

    Bench::SqliteAnchor anchor(folder.databasePath());
    const std::vector<Statement> statements = bareQueries(db, kMember);
    QWidget* window = nullptr;
    History::Split split;
    std::vector<double> queries;
    std::vector<double> text;
    std::vector<double> waits;
    std::vector<double> untilText;
    std::vector<double> afterText;
    std::vector<double> workTables;
    const std::vector<double> medians = Bench::mediansInTurns({
        [&] {
            window = frmRurHistory::LoadSelectedProfile(profile, {}, {}, false);
            Bench::paintNow(window);
        },
        [&] {
            split = {};
            History::LoadSelectedProfile(db, kMember, profile, {}, &split);
            queries.push_back(split.queries / 1e6);
            text.push_back(split.text / 1e6);
            waits.push_back(split.waits / 1e6);
            untilText.push_back((split.queries + split.text + split.waits) / 1e6);
            afterText.push_back(split.afterText / 1e6);
            workTables.push_back(split.workTables / 1e6);
        },
        [&] {
            for (const Statement& statement : statements) {
                anchor.readAll(statement.sql, statement.values);
            }
        },
    });
    // The first run of each is not timed.
    for (std::vector<double>* phase : {&queries, &text, &waits, &untilText, &afterText, &workTables}) {
        phase->erase(phase->begin());
    }
    const int lines = int(window->findChild<LongTextView*>()->lineCount());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double shown = medians.at(0);
    const double dataLayer = medians.at(1);
    const double bare = medians.at(2);
    std::printf("All History of the member of a household of %d with %d days of every entry, %d lines, median "
                "milliseconds:\n",
                users, days, lines);
    std::printf(
        "  shown and painted %9.2f\n  data layer        %9.2f\n"
        "    until the text  %9.2f   (records read %.2f, text %.2f, waiting for the rows of the other threads %.2f)\n"
        "    after the text  %9.2f   (the work tables' writing waited for, while the text is cut into its lines "
        "for the text box)\n"
        "    work tables     %9.2f   (the file locked to write them, on a thread and connection of their own, from "
        "the end of the reading)\n"
        "  text box          %9.2f   (shown, less the data layer until the text)\n"
        "  bare queries      %9.2f   (SQLite's C API: the same statements stepped to their end, every value read)\n",
        shown, dataLayer, median(untilText), median(queries), median(text), median(waits), median(afterText),
        median(workTables), shown - median(untilText), bare);
    return {shown, bare, dataLayer, median(untilText), median(afterText), median(workTables)};
}

// Ten years of the fully recorded member's history shown against its bare queries, the data layer's
// targets, and twenty years against ten.
void timeTheFamilysHistories()
{
    const int tenYears = Bench::sized(3653, 30);
    const Shown ten = timeTheFamilysHistory(tenYears);
    const Shown twenty = timeTheFamilysHistory(2 * tenYears);
    // Ten years once more after twenty, so that a machine growing busier or quieter during the run weighs on
    // both sides of their ratio alike.
    const Shown tenAgain = timeTheFamilysHistory(tenYears);
    const double tenShown = (ten.shown + tenAgain.shown) / 2;
    Bench::printTarget(QStringLiteral("All History of ten years shown"), ten.shown, 500, " ms");
    Bench::printTarget(QStringLiteral("All History of ten years shown against its bare queries"), ten.shown / ten.bare,
                       2.0, "x");
    Bench::printTarget(QStringLiteral("All History's data layer against its bare queries"), ten.dataLayer / ten.bare,
                       1.5, "x");
    if (ten.dataLayer / ten.bare > 1.5) {
        // The anchor reads; the data layer also writes its two work tables and waits for their commit
        // (synchronous = FULL) before the history shows, so that a failed write gives no history.
        std::printf("  why: of the data layer's %.2f ms, %.2f ms wait after the text for the work tables' commit "
                    "(%.2f ms of writing on their own thread and connection), which the bare queries do not do; "
                    "until its text the data layer takes %.2fx the bare queries\n",
                    ten.dataLayer, ten.afterText, ten.workTables, ten.untilText / ten.bare);
    }
    Bench::printTarget(QStringLiteral("All History's data layer until its text against its bare queries"),
                       ten.untilText / ten.bare, 1.5, "x");
    Bench::printTarget(QStringLiteral("All History of twenty years shown against ten years'"), twenty.shown / tenShown,
                       2.1, "x");
}

} // namespace

int main(int argc, char** argv)
{
    return Bench::runGrowthBenchmark(argc, argv, kTenYears, [](int size) {
        const Bench::Growth growth = Bench::measureGrowth(
            QStringLiteral("All History, days of weights, tasks and workouts"), size, [](int days) {
                QTemporaryDir dir;
                Bench::ListAndQuery times;
                {
                    const QSqlDatabase db = openDays(dir, days);
                    times = timeTheHistoryAndQuery(db);
                }
                Database::close();
                return times;
            });
        if (size == kTenYears) {
            Bench::printTarget(QStringLiteral("the history of ten years"), growth.large.list, 150, " ms");
        }
        Bench::printTarget(QStringLiteral("the history's growth against its query's"),
                           growth.listGrowth() / growth.queryGrowth(), 1.2, "x");
        timeTheFamilysHistories();
    });
}
