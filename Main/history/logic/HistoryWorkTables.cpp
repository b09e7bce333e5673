#include "HistoryWorkTables.h"

#include "HistorySchedule.h"

#include "core/Database.h"
#include "core/KeptConnection.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QThread>

#include <functional>
#include <memory>

namespace Korvane::History {
namespace {

// The work tables' connection, kept from one load to the next.
Database::KeptConnection& workTablesConnection()
{
    static Database::KeptConnection kept;
    return kept;
}

bool keepsWriteAheadLog(const QSqlDatabase& db)
{
    return Sql::scalar(QStringLiteral("PRAGMA journal_mode"), {}, db)
               .toString()
               .compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

// What a checkpoint did: the log's pages and those copied into the file, -1 for both when it could not begin (another
// connection copying the log just then, or changing the log's index as it commits, which SQLite does not wait for).
struct Checkpointed
{
    qint64 pages = 0;
    qint64 copied = 0;

    bool began() const { return pages >= 0; }
};

Checkpointed checkpoint(const QSqlDatabase& db, QLatin1String mode)
{
    // busy, the log's pages, those copied into the file
    QSqlQuery done = Sql::exec(QStringLiteral("PRAGMA wal_checkpoint(%1)").arg(mode), {}, db);
    if (!done.next()) {
        return {};
    }
    return {done.value(1).toLongLong(), done.value(2).toLongLong()};
}

// Copies into the file what the write-ahead log holds, so that the load's writes begin the log anew instead of
// growing it: first the copy begun after the last load, waited for; then what it left (another connection's commits
// since, pages it could not take). Pages that a reader still uses are copied once it is done, waiting for it up to the
// busy timeout, and the log is emptied; so is a log the first copy could not begin on. A log wholly copied is begun
// anew from its start once its readers are done: the load's writes would begin it anew by themselves only where no
// reader of another connection holds a page of it just then, which beside another instance at work is seldom, and
// would otherwise follow the log's whole length. While another connection's copy holds the log, the copy is tried
// again, for as long as the busy timeout.
void copyTheLogIntoTheFile(const QSqlDatabase& db)
{
    Database::waitForCheckpoints(db.databaseName());
    const Checkpointed first = checkpoint(db, QLatin1String("PASSIVE"));
    if (first.began() && first.pages == 0) {
        return;
    }
    const QLatin1String mode(first.began() && first.copied == first.pages ? "RESTART" : "TRUNCATE");
    QElapsedTimer waited;
    waited.start();
    while (!checkpoint(db, mode).began() && waited.elapsed() < Database::kBusyTimeout) {
        QThread::msleep(2);
    }
}

// The history's entries as they are gathered, in tables of the work tables' connection: each run's in a
// table of its own, where they are added at the end as they are read. The tables stand in a database in
// memory of its own, which is let go with everything in it once the work tables are written.
QString runTable(qsizetype run)
{
    return QStringLiteral("gathered.Run%1").arg(run);
}

bool gatheringEntries(const QSqlDatabase& db)
{
    return Sql::scalar(QStringLiteral("SELECT 1 FROM pragma_database_list WHERE name = 'gathered'"), {}, db).isValid();
}

void letGoOfTheEntries(const QSqlDatabase& db)
{
    if (gatheringEntries(db)) {
        Sql::exec(QStringLiteral("DETACH DATABASE gathered"), {}, db);
    }
}

// Runs the work in one transaction that writes only the connection's own tables, and so leaves the file
// unlocked for writing: what it reads of the file, it reads at one moment.
void withoutLocking(const QSqlDatabase& db, const std::function<void()>& work)
{
    Sql::exec(QStringLiteral("BEGIN"), {}, db);
    auto rollBack = qScopeGuard([&db] { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); });
    work();
    rollBack.dismiss();
    Sql::exec(QStringLiteral("COMMIT"), {}, db);
}

// Makes anew the database the entries are gathered in, and gathers the schedule's rows; the schedule's
// rows as the history shows them, read from those gathered.
QList<ScheduledRow> gather(const QSqlDatabase& db, const WorkTablePlan& plan)
{
    // The rows are gathered in memory.
    Sql::exec(QStringLiteral("PRAGMA temp_store=MEMORY"), {}, db);
    if (plan.history) {
        letGoOfTheEntries(db);
        Sql::exec(QStringLiteral("ATTACH DATABASE ':memory:' AS gathered"), {}, db);
    }
    if (plan.schedule) {
        withoutLocking(db, [&] { StageTodaysSchedule(db, plan.user, plan.span); });
        return StagedScheduleRows(db);
    }
    return {};
}

// Gathers a run's entries.
void gatherRun(const QSqlDatabase& db, qsizetype run, const Run& entries)
{
    withoutLocking(db, [&] {
        // Made like the work table, so that the writing copies its rows whole.
        Sql::createLike(QStringLiteral("History_WorkFile"), runTable(run), db);
        Sql::RowInserts insert(
            runTable(run),
            {QStringLiteral("History_Date"), QStringLiteral("History_Time"), QStringLiteral("History_Memo")}, db);
        for (const Entry& entry : entries) {
            insert.add({entry.date, entry.time, entry.text});
        }
        insert.finish();
    });
}

// Empties the work tables and fills them with the rows gathered, in one transaction.
void fill(const QSqlDatabase& db, const WorkTablePlan& plan)
{
    const bool log = keepsWriteAheadLog(db);
    if (log) {
        Sql::exec(QStringLiteral("PRAGMA synchronous=NORMAL"), {}, db);
        Sql::exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"), {}, db);
        copyTheLogIntoTheFile(db);
    } else {
        // Without a log, the full writes open() asks for: the connection is kept from loads that had one.
        Sql::exec(QStringLiteral("PRAGMA synchronous=FULL"), {}, db);
    }
    // The pages written stay in memory until the commit writes each once: spilled into the log halfway,
    // a page written again would be written twice, and the log's checksums from it on read and written anew.
    Sql::exec(QStringLiteral("PRAGMA cache_spill=OFF"), {}, db);
    {
        Transaction transaction(db);
        if (plan.schedule) {
            WriteTodaysSchedule(db);
        }
        if (plan.history) {
            // The emptied table numbers the rows from 1, in the order of the runs.
            Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"), {}, db);
            for (qsizetype run = 0; run < plan.runs; ++run) {
                // Every column, in the order gathered: SQLite copies each row whole, without reading its values.
                Sql::exec(QStringLiteral("INSERT INTO History_WorkFile SELECT * FROM %1").arg(runTable(run)), {}, db);
            }
        }
        transaction.commit();
    }
    letGoOfTheEntries(db);
    // The pages the writing read and wrote are read anew by the next load: the cache keeps none of them.
    Sql::exec(QStringLiteral("PRAGMA shrink_memory"), {}, db);
    if (log) {
        Database::checkpointBeside(db.databaseName());
    }
}

} // namespace

WorkTables::WorkTables(const QSqlDatabase& db, const WorkTablePlan& plan)
    : m_plan(plan), m_path(db.databaseName()), m_scheduleRowsRead(m_scheduleRows.get_future())
{
    if (m_plan.schedule || m_plan.history) {
        m_gathering.push_back(workTablesConnection().run([this] {
            try {
                QElapsedTimer clock;
                clock.start();
                QList<ScheduledRow> rows = gather(workTablesConnection().connection(m_path), m_plan);
                m_times.staging = clock.nsecsElapsed();
                m_scheduleRows.set_value(std::move(rows));
            } catch (...) {
                m_scheduleRows.set_exception(std::current_exception());
                throw;
            }
        }));
    }
}

QList<ScheduledRow> WorkTables::scheduleRows()
{
    return m_scheduleRowsRead.get();
}

WorkTables::~WorkTables()
{
    const std::lock_guard lock(m_mutex);
    if (m_plan.history && !m_written.valid()) {
        // The load ended before its writing: the entries gathered are let go of all the same.
        m_gathering.push_back(workTablesConnection().run(
            [path = m_path] { letGoOfTheEntries(workTablesConnection().connection(path)); }));
    }
    for (std::future<void>& work : m_gathering) {
        work.wait();
    }
    if (m_written.valid()) {
        m_written.wait();
    }
}

void WorkTables::add(qsizetype run, const Run& entries)
{
    if (!m_plan.history) {
        return;
    }
    const std::lock_guard lock(m_mutex);
    m_gathering.push_back(workTablesConnection().run([this, run, entries] {
        QElapsedTimer clock;
        clock.start();
        gatherRun(workTablesConnection().connection(m_path), run, entries);
        m_gatheringTime += clock.nsecsElapsed();
    }));
}

void WorkTables::write()
{
    const std::lock_guard lock(m_mutex);
    if (m_gathering.empty()) {
        return;
    }
    auto gathering = std::make_shared<std::vector<std::future<void>>>(std::move(m_gathering));
    m_gathering.clear();
    m_written = workTablesConnection().run([this, gathering] {
        // Run after the gathering, which is done: its failure is the writing's.
        for (std::future<void>& work : *gathering) {
            work.get();
        }
        QElapsedTimer clock;
        clock.start();
        fill(workTablesConnection().connection(m_path), m_plan);
        m_times.writing = clock.nsecsElapsed();
    });
}

WorkTables::Times WorkTables::finish()
{
    if (m_written.valid()) {
        m_written.get();
    }
    Times times = m_times;
    times.gathering = m_gatheringTime;
    return times;
}

} // namespace Korvane::History
