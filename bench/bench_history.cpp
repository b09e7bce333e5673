// The chronological "All History" of daily body weights, tasks and scheduled weights workouts shown
// and painted in the History window, beside bare SELECTs of the same rows as the history reads them
// (through SQLite's own C API, in turns with the window, as every figure below),
// over ten years (10,950 entries) and over a sixteenth of them (or the number of days the command
// line gives, and a sixteenth of it). The history of ten years should show in under 150 ms (median),
// and grow with its rows as its query does: its growth within 1.2 times the query's.
// Then the provisioned "All History" of a member of a household (eight people with thirty years of every kind of
// entry daily each, or the PEOPLExYEARS the command line gives), from Load until the text is painted, beside the
// bare queries of its records and beside the same work through SQLite's C API: the same statements, and the very
// same rows written into both work tables the history fills, in one transaction of the write-ahead log, on one
// thread. Shown in at most 500 ms; the data layer (queries, work tables and text) at most 1.2 times the same work
// (against the bare queries, which write nothing, it is shown beside). The time is split into the records read, the
// text built and the wait for the rows read on the other threads until the text is ready, the wait for the work tables'
// commit (their rows written beside the reading, as each run is read, on a thread and connection of their own, while
// the text is cut into its lines for the text box), and the text box; and the time its threads ran on the cores is set
// against the bare queries', which run on one. Between the runs, untimed, the write-ahead log is copied into the file,
// the program's copy begun after its commit waited for. Last, twenty years shown in at most twice the ten years: a
// member of a household of as many people with twenty years and one with ten taking turns, pass by pass, each beside
// its bare queries, so that a spell of a busier machine weighs on both alike. The allocator is set as the program sets
// it at its start (MemoryReturn), and each household is written out to the disk before it is timed.
//   build/bench/bench_history [DAYS] [PEOPLExYEARS]
#include "BenchRuns.h"
#include "Growth.h"
#include "ProgramFolder.h"
#include "SqliteAnchor.h"

#include "history/frmRurHistory.h"
#include "history/logic/HistoryLoad.h"
#include "history/logic/HistorySections.h"

#include "widgets/LongTextView.h"

#include "core/Database.h"
#include "core/MemoryReturn.h"
#include "core/SignIn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include <sys/resource.h>

#include <fcntl.h>
#include <unistd.h>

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
        const Sql::Query query = History::records(db, section, section.tables.constFirst(), user, {});
        statements.push_back({query.statement().lastQuery(), query.statement().boundValues()});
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

// Writes the file's pages out to the disk, so that the system's writing of a fixture just made does not fall
// into the times taken on it (a household of twenty years makes twice the pages of one of ten).
void writtenOut(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        ::fsync(file);
        ::close(file);
    }
}

// A household of people who have each recorded every kind of entry daily for the days, in a program folder of its
// own, written out to the disk.
struct Household
{
    Household(int users, int days) : users(users), days(days)
    {
        folder.addHousehold(users, days);
        writtenOut(folder.databasePath());
    }

    Bench::ProgramFolder folder;
    int users;
    int days;
};

constexpr qint32 kMember = 1;
const QString kProfile = QStringLiteral("All History");

// Makes the household's database the program's connection, its member signed in.
QSqlDatabase openTheHousehold(const Household& household)
{
    Database::close();
    const QSqlDatabase db = Database::open(household.folder.databasePath());
    Database::useWriteAheadLog(db);
    g().glngTrainerId = kMember;
    return db;
}

// The member's "All History" shown in the History window and painted.
QWidget* showTheHistory()
{
    QWidget* window = frmRurHistory::LoadSelectedProfile(kProfile, {}, {}, false);
    Bench::paintNow(window);
    return window;
}

void closeTheWindow(QWidget* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double millisecondsOf(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The time the threads of `who` (RUSAGE_SELF, RUSAGE_THREAD) have run on the cores so far, in milliseconds: all of
// it, and the part spent in the system on their behalf (memory mapped, files read and written).
struct CoresTime
{
    double all = 0;
    double system = 0;
};

CoresTime coresTime(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), ms(usage.ru_stime)};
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
    double staging = 0;    // the schedule's work-table rows made and read back, on that thread, before it writes
    double adding = 0;     // the entries' work-table rows written, on that thread, as their runs come
    double cores = 0;      // the time the data layer's threads ran on the cores, the system's part of it included
    double system = 0;     // of it, the time spent in the system
    double bareCores = 0;  // the time the bare queries ran on the core
    double sameWork = 0;   // the bare queries and the very same work-table rows written, through SQLite's C API
};

// The work tables a history fills, as the anchor writes them again.
const QStringList kWorkTables{QStringLiteral("ScheduleWorkFile"), QStringLiteral("History_WorkFile")};

// The household's fully recorded member's "All History": shown and painted, its data layer alone with its split,
// and the bare queries, in turns.
Shown timeTheFamilysHistory(const Household& household)
{
    const auto closeAtTheEnd = qScopeGuard([] { Database::close(); });
    const QSqlDatabase db = openTheHousehold(household);
    const QString profile = kProfile;

    const QString path = household.folder.databasePath();
    Bench::SqliteAnchor anchor(path);
    const std::vector<Statement> statements = bareQueries(db, kMember);
    // The same work on one thread: the statements, and the rows of a load written again into both work tables in one
    // transaction of the write-ahead log, as durable as the program's work tables' own (their copy into the file
    // left to a checkpoint between the runs, as the program leaves its own beside its next work).
    Bench::SqliteAnchor sameWork(path);
    sameWork.readAll(QStringLiteral("PRAGMA synchronous = NORMAL"));
    sameWork.readAll(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    History::LoadSelectedProfile(db, kMember, profile, {});
    std::vector<Bench::TableRows> workTableRows;
    for (const QString& table : kWorkTables) {
        workTableRows.push_back(sameWork.rowsOf(table));
    }
    QWidget* window = nullptr;
    History::Split split;
    std::vector<double> queries;
    std::vector<double> text;
    std::vector<double> waits;
    std::vector<double> untilText;
    std::vector<double> afterText;
    std::vector<double> workTables;
    std::vector<double> staging;
    std::vector<double> adding;
    std::vector<double> cores;
    std::vector<double> system;
    std::vector<double> bareCores;
    std::vector<double> writing;
    const std::vector<double> medians =
        Bench::mediansInTurns({
                                  [&] { window = showTheHistory(); },
                                  [&] {
                                      split = {};
                                      const CoresTime before = coresTime(RUSAGE_SELF);
                                      History::LoadSelectedProfile(db, kMember, profile, {}, &split);
                                      const CoresTime after = coresTime(RUSAGE_SELF);
                                      cores.push_back(after.all - before.all);
                                      system.push_back(after.system - before.system);
                                      queries.push_back(split.queries / 1e6);
                                      text.push_back(split.text / 1e6);
                                      waits.push_back(split.waits / 1e6);
                                      untilText.push_back((split.queries + split.text + split.waits) / 1e6);
                                      afterText.push_back(split.afterText / 1e6);
                                      workTables.push_back(split.workTables / 1e6);
                                      staging.push_back(split.staging / 1e6);
                                      adding.push_back(split.adding / 1e6);
                                  },
                                  [&] {
                                      // The anchor's own thread: a checkpoint of the data layer's commit may still run
                                      // beside it.
                                      const CoresTime before = coresTime(RUSAGE_THREAD);
                                      for (const Statement& statement : statements) {
                                          anchor.readAll(statement.sql, statement.values);
                                      }
                                      bareCores.push_back(coresTime(RUSAGE_THREAD).all - before.all);
                                  },
                                  [&] {
                                      for (const Statement& statement : statements) {
                                          sameWork.readAll(statement.sql, statement.values);
                                      }
                                      sameWork.refillInOne(workTableRows);
                                  },
                              },
                              7, [&] {
                                  Database::waitForCheckpoints(path);
                                  sameWork.readAll(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
                              });
    // The first run of each is not timed.
    for (std::vector<double>* phase : {&queries, &text, &waits, &untilText, &afterText, &workTables, &staging, &adding,
                                       &cores, &system, &bareCores}) {
        phase->erase(phase->begin());
    }
    const int lines = int(window->findChild<LongTextView*>()->lineCount());
    closeTheWindow(window);
    const double shown = medians.at(0);
    const double dataLayer = medians.at(1);
    const double bare = medians.at(2);
    const double same = medians.at(3);
    std::printf("All History of the member of a household of %d with %d days of every entry, %d lines, median "
                "milliseconds:\n",
                household.users, household.days, lines);
    std::printf(
        "  shown and painted %9.2f\n  data layer        %9.2f\n"
        "    until the text  %9.2f   (records read %.2f, text %.2f, waiting for the rows of the other threads %.2f)\n"
        "    after the text  %9.2f   (the work tables' writing waited for, while the text is cut into its lines "
        "for the text box)\n"
        "    work tables     %9.2f   (the file locked to write them, on a thread and connection of their own, "
        "beside the reading from the end of the staging)\n"
        "    staging         %9.2f   (on that thread beside the reading: the schedule's work-table rows made and "
        "read back for the history, the file not locked)\n"
        "    adding          %9.2f   (of the work tables' time: the entries' rows written as their runs are read)\n"
        "  text box          %9.2f   (shown, less the data layer until the text)\n"
        "  bare queries      %9.2f   (SQLite's C API: the same statements stepped to their end, every value read)\n"
        "  on the cores      %9.2f   (the data layer's threads, %.2f of it in the system; the bare queries %.2f)\n"
        "  the same work     %9.2f   (SQLite's C API on one thread: the bare queries, and the %lld and %lld rows "
        "of the two work tables written again in one transaction)\n",
        shown, dataLayer, median(untilText), median(queries), median(text), median(waits), median(afterText),
        median(workTables), median(staging), median(adding), shown - median(untilText), bare, median(cores),
        median(system), median(bareCores), same, static_cast<long long>(workTableRows.at(0).rows.size()),
        static_cast<long long>(workTableRows.at(1).rows.size()));
    return {shown,           bare,           dataLayer,     median(untilText), median(afterText), median(workTables),
            median(staging), median(adding), median(cores), median(system),    median(bareCores), same};
}

// Medians of the member's history shown, ten years' and twenty years', and of the bare queries of each.
struct TwentyAgainstTen
{
    double ten = 0;
    double twenty = 0;
    double tenBare = 0;
    double twentyBare = 0;
};

// The member's history of ten years and the one of twenty shown in turns, pass by pass, each beside its bare
// queries. Before each is timed, its household becomes the program's connection and its history is shown once
// untimed, so that each timed load follows one of its own household's, as one load follows another in the program.
// The first pass is not timed.
TwentyAgainstTen timeTwentyAgainstTen(const Household& ten, const Household& twenty, int passes = 7)
{
    const auto closeAtTheEnd = qScopeGuard([] { Database::close(); });
    const std::vector<Statement> statements = bareQueries(openTheHousehold(ten), kMember);
    const std::array<const Household*, 2> households{&ten, &twenty};
    std::array<std::unique_ptr<Bench::SqliteAnchor>, 2> anchors;
    std::array<std::vector<double>, 2> shown;
    std::array<std::vector<double>, 2> bare;
    for (std::size_t each = 0; each < households.size(); ++each) {
        anchors.at(each) = std::make_unique<Bench::SqliteAnchor>(households.at(each)->folder.databasePath());
    }
    QWidget* window = nullptr;
    for (int pass = 0; pass <= passes; ++pass) {
        for (std::size_t each = 0; each < households.size(); ++each) {
            openTheHousehold(*households.at(each));
            window = showTheHistory();
            const double shownNow = millisecondsOf([&] { window = showTheHistory(); });
            const double bareNow = millisecondsOf([&] {
                for (const Statement& statement : statements) {
                    anchors.at(each)->readAll(statement.sql, statement.values);
                }
            });
            if (pass > 0) {
                shown.at(each).push_back(shownNow);
                bare.at(each).push_back(bareNow);
            }
        }
    }
    closeTheWindow(window);
    const TwentyAgainstTen medians{median(shown.at(0)), median(shown.at(1)), median(bare.at(0)), median(bare.at(1))};
    std::printf("All History of the member of a household of %d with %d days of every entry against %d days, in "
                "turns, median milliseconds:\n"
                "  shown and painted %9.2f -> %9.2f   %.2fx\n"
                "  bare queries      %9.2f -> %9.2f   %.2fx\n",
                twenty.users, twenty.days, ten.days, medians.ten, medians.twenty, medians.twenty / medians.ten,
                medians.tenBare, medians.twentyBare, medians.twentyBare / medians.tenBare);
    return medians;
}

// The household the command line gives as PEOPLExYEARS: eight people with thirty years each when it gives none; two
// with a month and a half in the smoke run.
struct HouseholdSize
{
    int people = 8;
    int years = 30;
};

HouseholdSize householdSizeOf(int argc, char** argv)
{
    HouseholdSize size;
    for (int arg = 1; arg < argc; ++arg) {
        const QStringList parts = QString::fromLocal8Bit(argv[arg]).split(QLatin1Char('x'));
        bool people = false;
        bool years = false;
        if (parts.size() == 2) {
            const HouseholdSize given{parts.at(0).toInt(&people), parts.at(1).toInt(&years)};
            if (people && years && given.people > 0 && given.years > 0) {
                size = given;
            }
        }
    }
    return size;
}

int daysOf(int years)
{
    return qRound(years * 365.25);
}

// The member's history of the household shown against its bare queries and the same work through SQLite's C API,
// the data layer's targets; then twenty years against ten in a household of as many people.
void timeTheFamilysHistories(const HouseholdSize& size)
{
    const int people = Bench::sized(size.people, 2);
    Shown shown;
    const int days = Bench::sized(daysOf(size.years), 45);
    {
        const Household household(people, days);
        shown = timeTheFamilysHistory(household);
    }
    const QString household = QStringLiteral("%1 people with %2 days each").arg(people).arg(days);
    const int tenYears = Bench::sized(daysOf(10), 30);
    TwentyAgainstTen growth;
    {
        const Household ten(people, tenYears);
        const Household twenty(people, 2 * tenYears);
        growth = timeTwentyAgainstTen(ten, twenty);
    }
    Bench::printTarget(QStringLiteral("All History of %1 shown").arg(household), shown.shown, 500, " ms");
    const double againstSameWork = shown.dataLayer / shown.sameWork;
    constexpr double kMostOverSameWork = 1.2;
    std::printf("the same work through SQLite's C API: %.2f ms, the data layer %.2f ms, %.2fx (limit %.2fx): %s\n",
                shown.sameWork, shown.dataLayer, againstSameWork, kMostOverSameWork,
                againstSameWork <= kMostOverSameWork ? "met" : "NOT met");
    Bench::printTarget(QStringLiteral("All History of %1 shown against its bare queries").arg(household),
                       shown.shown / shown.bare, 2.0, "x");
    // The bare queries only read, so the data layer against them is a figure to read beside the same work, which
    // also writes the work tables, and no target of its own.
    std::printf("All History's data layer against its bare queries: %.2fx; until its text %.2fx\n",
                shown.dataLayer / shown.bare, shown.untilText / shown.bare);
    if (againstSameWork > kMostOverSameWork) {
        // The bare queries only read. The data layer also builds every entry's text, and fills its two work tables
        // in one transaction before the history shows, so that a failed write gives no history: on a thread of
        // their own beside the reading, sharing the cores with it.
        std::printf("  why: the bare queries only read; until its text the data layer takes %.2fx them, the entries' "
                    "texts built beside the same reading; beside it, on the work tables' own thread, %.2f ms make "
                    "the schedule's work-table rows and read them back, then %.2f ms lock the file to write both "
                    "tables (%.2f ms of it the entries' rows) and commit, sharing the cores with the reading, %.2f ms "
                    "of it waited for after the text\n",
                    shown.untilText / shown.bare, shown.staging, shown.workTables, shown.adding, shown.afterText);
        // What the cores can do at best: the data layer's threads share them, the bare queries run on one.
        std::printf("  why: its threads ran %.2f ms on the cores (%.2f ms of it in the system: memory mapped, the log "
                    "written), %.2fx the bare queries' %.2f ms: shared over %d cores at best %.2fx their time\n",
                    shown.cores, shown.system, shown.cores / shown.bareCores, shown.bareCores,
                    QThread::idealThreadCount(), shown.cores / shown.bareCores / QThread::idealThreadCount());
    }
    constexpr double kMostGrowth = 2.0;
    Bench::printTarget(QStringLiteral("All History of twenty years shown against ten years'"),
                       growth.twenty / growth.ten, kMostGrowth, "x");
    if (growth.twenty / growth.ten > kMostGrowth) {
        // The same records read by SQLite alone, in the same turns: what the data itself costs more than twice.
        std::printf("  why: the bare queries of the same records grow %.2fx in the same turns\n",
                    growth.twentyBare / growth.tenBare);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator as the program sets it at its start: a large block (the history's text, a run's entries) is
    // mapped apart and given back when freed, whatever was freed before it.
    MemoryReturn::mapLargeBlocksApart();
    const HouseholdSize household = householdSizeOf(argc, argv);
    return Bench::runGrowthBenchmark(argc, argv, kTenYears, [&](int size) {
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
        timeTheFamilysHistories(household);
    });
}
