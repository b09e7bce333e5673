#include "HistoryWorkTables.h"

#include "HistorySchedule.h"

#include "core/Database.h"
#include "core/KeptConnection.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlQuery>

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

// Copies into the file what the write-ahead log holds, so that the load's writes begin the log anew instead of
// growing it: first the copy begun after the last load, waited for; then what it left (another connection's commits
// since, pages it could not take). Pages that a reader still uses are copied once it is done, waiting for it up to the
// busy timeout, and the log is emptied.
void copyTheLogIntoTheFile(const QSqlDatabase& db)
{
    Database::waitForCheckpoints(db.databaseName());
    bool left = false;
    {
        // busy, the log's pages, those copied into the file
        QSqlQuery copied = Sql::exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), {}, db);
        left = copied.next() && copied.value(2).toLongLong() < copied.value(1).toLongLong();
    }
    if (left) {
        Sql::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, db);
    }
}

// Gathers the schedule's rows in a table of the connection's own, in one reading of the file, which it
// does not lock for writing.
void gather(const QSqlDatabase& db, const WorkTablePlan& plan)
{
    // The rows are gathered in memory, as they are few.
    Sql::exec(QStringLiteral("PRAGMA temp_store=MEMORY"), {}, db);
    if (!plan.schedule) {
        return;
    }
    Sql::exec(QStringLiteral("BEGIN"), {}, db);
    auto endTheReading = qScopeGuard([&db] { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); });
    StageTodaysSchedule(db, plan.user, plan.span);
    endTheReading.dismiss();
    Sql::exec(QStringLiteral("COMMIT"), {}, db);
}

void fill(const QSqlDatabase& db, const WorkTablePlan& plan, const std::vector<Run>& runs)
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
    {
        Transaction transaction(db);
        if (plan.schedule) {
            WriteTodaysSchedule(db);
        }
        if (plan.history) {
            Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"), {}, db);
            Sql::RowInserts insert(QStringLiteral("History_WorkFile"),
                                   {QStringLiteral("rowid"), QStringLiteral("History_Date"),
                                    QStringLiteral("History_Time"), QStringLiteral("History_Memo")},
                                   db);
            qint64 row = 0;
            for (const Run& run : runs) {
                for (const Entry& entry : run) {
                    insert.add({++row, entry.date, entry.time, entry.text});
                }
            }
            insert.finish();
        }
        transaction.commit();
    }
    // The pages the writing read and wrote are read anew by the next load: the cache keeps none of them.
    Sql::exec(QStringLiteral("PRAGMA shrink_memory"), {}, db);
    if (log) {
        Database::checkpointBeside(db.databaseName());
    }
}

} // namespace

WorkTables::WorkTables(const QSqlDatabase& db, const WorkTablePlan& plan) : m_plan(plan), m_path(db.databaseName())
{
    if (m_plan.schedule || m_plan.history) {
        m_gathered = workTablesConnection().run(
            [plan, path = m_path] { gather(workTablesConnection().connection(path), plan); });
    }
}

WorkTables::~WorkTables()
{
    if (m_written.valid()) {
        m_written.wait();
    }
}

void WorkTables::write(const std::vector<Run>& runs)
{
    if (!m_gathered.valid()) {
        return;
    }
    m_written = workTablesConnection().run([this, &runs] {
        QElapsedTimer clock;
        clock.start();
        m_gathered.get();
        fill(workTablesConnection().connection(m_path), m_plan, runs);
        m_writing = clock.nsecsElapsed();
    });
}

qint64 WorkTables::finish()
{
    if (m_written.valid()) {
        m_written.get();
    }
    return m_writing;
}

} // namespace Korvane::History
