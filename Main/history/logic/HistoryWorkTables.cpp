#include "HistoryWorkTables.h"

#include "HistorySchedule.h"

#include "core/Database.h"
#include "core/KeptConnection.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QThread>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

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
    Sql::Query done = Sql::exec(QStringLiteral("PRAGMA wal_checkpoint(%1)").arg(mode), {}, db);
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

// Makes the schedule's rows for its work table, reading the file and writing nothing of it; the schedule's rows as
// the history shows them, read from those made.
QList<ScheduledRow> stageTheSchedule(const QSqlDatabase& db, const WorkTablePlan& plan)
{
    // The rows are made in memory.
    Sql::exec(QStringLiteral("PRAGMA temp_store=MEMORY"), {}, db);
    // One transaction that writes only the connection's own tables, and so leaves the file unlocked for writing:
    // what it reads of the file, it reads at one moment.
    Sql::exec(QStringLiteral("BEGIN"), {}, db);
    auto rollBack = qScopeGuard([&db] { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); });
    StageTodaysSchedule(db, plan.user, plan.span);
    rollBack.dismiss();
    Sql::exec(QStringLiteral("COMMIT"), {}, db);
    return StagedScheduleRows(db);
}

} // namespace

// The writing of the tables, the work tables' thread's own: its transaction, the statement that adds the history's
// rows, and the runs handed over ahead of a run before them.
struct WorkTables::Writing
{
    QSqlDatabase db;
    bool log = false; // the file keeps a write-ahead log
    std::optional<Transaction> transaction;
    std::optional<Sql::RowInserts> rows;
    std::vector<std::optional<Run>> waiting; // by run, until the runs before it are written
    qsizetype next = 0;                      // the run whose entries are written next
    std::exception_ptr failure;              // the first; nothing is written after it
    QElapsedTimer locked;

    // Runs a step of the writing, unless one failed before; a failure rolls back what was written.
    template <typename Step> void step(Step&& work)
    {
        if (failure) {
            return;
        }
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
            rows.reset();
            transaction.reset();
        }
    }

    // Locks the file for writing and empties the tables the plan fills, the schedule's filled at once from the rows
    // made for it.
    void begin(const WorkTablePlan& plan)
    {
        log = keepsWriteAheadLog(db);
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
        // Spilled without a log, the file would be locked for its readers too, the load's own among them.
        Sql::exec(QStringLiteral("PRAGMA cache_spill=OFF"), {}, db);
        locked.start();
        transaction.emplace(db);
        if (plan.schedule) {
            WriteTodaysSchedule(db);
        }
        if (plan.history) {
            // The emptied table numbers the rows from 1, in the order of the runs.
            Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"), {}, db);
            rows.emplace(QStringLiteral("History_WorkFile"),
                         QStringList{QStringLiteral("History_Date"), QStringLiteral("History_Time"),
                                     QStringLiteral("History_Memo")},
                         db);
            waiting.resize(std::size_t(plan.runs));
        }
    }

    // Writes the run's entries once those of every run before it are written.
    void add(qsizetype run, Run entries)
    {
        waiting.at(std::size_t(run)) = std::move(entries);
        for (; next < qsizetype(waiting.size()) && waiting.at(std::size_t(next)); ++next) {
            for (const Entry& entry : *waiting.at(std::size_t(next))) {
                rows->add({entry.date, entry.time, entry.text});
            }
            waiting.at(std::size_t(next)).reset();
        }
    }

    void commit()
    {
        if (rows) {
            rows->finish();
            rows.reset();
        }
        transaction->commit();
        transaction.reset();
    }

    // Rolls back what is not committed. The pages read and written stay in the connection's cache for the next load,
    // which empties the tables again (letGoOfKeptPages()).
    void end()
    {
        rows.reset();
        transaction.reset();
        waiting.clear();
        db = {};
    }
};

WorkTables::WorkTables(const QSqlDatabase& db, const WorkTablePlan& plan)
    : m_plan(plan), m_path(db.databaseName()), m_writing(std::make_unique<Writing>()),
      m_scheduleRowsMade(m_scheduleRows.get_future())
{
    if (!m_plan.schedule && !m_plan.history) {
        return;
    }
    m_work.push_back(workTablesConnection().run([this] {
        Writing& writing = *m_writing;
        try {
            writing.db = workTablesConnection().connection(m_path);
            // The cache keeps the pages read and written for the next load, which reads and empties them again:
            // room for those of decades of history.
            Sql::exec(QStringLiteral("PRAGMA cache_size=-65536"), {}, writing.db);
            if (m_plan.schedule) {
                QElapsedTimer clock;
                clock.start();
                QList<ScheduledRow> rows = stageTheSchedule(writing.db, m_plan);
                m_times.staging = clock.nsecsElapsed();
                m_scheduleRows.set_value(std::move(rows));
            }
        } catch (...) {
            // The run that shows the schedule's rows fails with it.
            writing.failure = std::current_exception();
            if (m_plan.schedule) {
                m_scheduleRows.set_exception(writing.failure);
            }
            return;
        }
        writing.step([&] { writing.begin(m_plan); });
    }));
}

QList<ScheduledRow> WorkTables::scheduleRows()
{
    return m_scheduleRowsMade.get();
}

WorkTables::~WorkTables()
{
    const std::lock_guard lock(m_mutex);
    if (!m_written.valid() && !m_work.empty()) {
        // The load ended before its writing: what was written is rolled back.
        m_work.push_back(workTablesConnection().run([this] { m_writing->end(); }));
    }
    for (std::future<void>& work : m_work) {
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
    m_work.push_back(workTablesConnection().run([this, run, entries]() mutable {
        QElapsedTimer clock;
        clock.start();
        // Moved into the writing, which lets go of them once they are written.
        m_writing->step([&] { m_writing->add(run, std::move(entries)); });
        m_times.adding += clock.nsecsElapsed();
    }));
}

void WorkTables::write()
{
    const std::lock_guard lock(m_mutex);
    if (m_work.empty()) {
        return;
    }
    m_written = workTablesConnection().run([this] {
        Writing& writing = *m_writing;
        const auto end = qScopeGuard([&] { writing.end(); });
        writing.step([&] { writing.commit(); });
        if (writing.failure) {
            std::rethrow_exception(writing.failure);
        }
        m_times.writing = writing.locked.nsecsElapsed();
        if (writing.log) {
            Database::checkpointBeside(writing.db.databaseName());
        }
    });
}

void WorkTables::letGoOfKeptPages()
{
    workTablesConnection().letGoOfPages();
}

WorkTables::Times WorkTables::finish()
{
    if (m_written.valid()) {
        m_written.get();
    }
    return m_times;
}

} // namespace Korvane::History
