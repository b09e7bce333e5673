#include "Compaction.h"

#include "signin/logic/DatabaseFiles.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/DatabasePath.h"
#include "core/Schema.h"
#include "core/WorkingCopy.h"

#include <QFileInfo>

#include <optional>

namespace Korvane::Compaction {
namespace {

const QString kConnection = QStringLiteral("korvane-compaction");

} // namespace

void check(const QString& databasePath)
{
    if (const QString missing = DatabasePath::missing(databasePath); !missing.isEmpty()) {
        throw AppError(ErrorNumber::FileNotFound, missing);
    }
    // Only a Korvane database is ever replaced by its compacted copy.
    try {
        Schema::checkFile(databasePath);
    } catch (const AppError& error) {
        throw AppError(error.number(), QStringLiteral("The database was not compacted. %1").arg(error.description()));
    }
}

void compact(const QString& databasePath)
{
    check(databasePath);
    // The file the path names is compacted and replaced in its folder under its own name: through a link,
    // the file the link leads to, and the link stays as it is.
    const QString file = QFileInfo(DatabasePath::followed(databasePath)).absoluteFilePath();

    // The copy is named as the program names its working copies, never as a file of the user's could be.
    std::optional<WorkingCopy> made;
    try {
        made.emplace(file);
    } catch (const AppError& error) {
        throw retold(error, RefusedWrite::Compaction);
    }
    WorkingCopy& copy = *made;
    QStringList closed;
    try {
        {
            const QSqlDatabase db = Database::open(file, kConnection);
            // Everything in the write-ahead log goes into the file, so nothing is left beside it.
            Sql::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, db);
            DatabaseFiles::vacuumInto(db, copy.path(), RefusedWrite::Compaction);
        }
        Database::close(kConnection);
        DatabaseFiles::checkIntegrity(copy.path(), file);
        closed = Database::closeEvery(file);
        DatabaseFiles::checkNotInUse(file, QStringLiteral("The database is still in use by another program; it was not "
                                                          "compacted."));
        copy.moveOver(file, QStringLiteral("Could not put the compacted database in place"));
    } catch (...) {
        Database::close(kConnection);
        DatabaseFiles::reopen(file, closed, false);
        throw;
    }
}

} // namespace Korvane::Compaction
