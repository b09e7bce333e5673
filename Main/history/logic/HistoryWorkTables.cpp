#include "HistoryWorkTables.h"

#include "HistorySchedule.h"

#include "core/Database.h"
#include "core/KeptConnection.h"

#include <QElapsedTimer>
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

void write(const QSqlDatabase& db, const WorkTablePlan& plan, const std::vector<Run>& runs)
{
    // The schedule's rows are gathered in tables of the connection's own: in memory, as they are few.
    Sql::exec(QStringLiteral("PRAGMA temp_store=MEMORY"), {}, db);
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
            WriteTodaysSchedule(db, plan.user, plan.span);
        }
        if (plan.history) {
            Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"), {}, db);
            Sql::Prepared insert(QStringLiteral("INSERT INTO History_WorkFile (rowid, History_Date, History_Time, "
                                                "History_Memo) VALUES (?, ?, ?, ?)"),
                                 db);
            qint64 row = 0;
            for (const Run& run : runs) {
                for (const Entry& entry : run) {
                    insert.run({++row, entry.date, entry.time, entry.text});
                }
            }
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

qint64 WriteWorkTables(const QSqlDatabase& db, const WorkTablePlan& plan, const std::vector<Run>& runs)
{
    QElapsedTimer clock;
    clock.start();
    workTablesConnection()
        .run([&, path = db.databaseName()] { write(workTablesConnection().connection(path), plan, runs); })
        .get();
    return clock.nsecsElapsed();
}

} // namespace Korvane::History
