#include "Compaction.h"

#include "signin/logic/DatabaseFiles.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/DatabasePath.h"
#include "core/Schema.h"
#include "core/WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace Korvane::Compaction {
namespace {

const QString kConnection = QStringLiteral("korvane-compaction");

AppError failure(const QString& text)
{
    return AppError(ErrorNumber::ProviderFailure, text);
}

} // namespace

QString copyPath(const QString& databasePath)
{
    return databasePath + QStringLiteral("Save");
}

void check(const QString& databasePath)
{
    if (const QString missing = DatabasePath::missing(databasePath); !missing.isEmpty()) {
        throw AppError(ErrorNumber::FileNotFound, missing);
    }
    // Only a Korvane database is ever renamed or removed.
    try {
        Schema::checkFile(databasePath);
    } catch (const AppError& error) {
        throw AppError(error.number(), QStringLiteral("The database was not compacted. %1").arg(error.description()));
    }
}

void compact(const QString& databasePath)
{
    check(databasePath);
    // A database reached through a link is compacted where the link leads: the compacted copy replaces
    // that file, in its folder and under its name, and the link stays as it is.
    const QString file = DatabasePath::followed(databasePath);
    const bool linked = file != databasePath;
    const QFileInfo source(file);
    const QString target =
        linked ? source.absoluteFilePath() : source.dir().filePath(QStringLiteral("Pacewell-Data.mdb"));
    const bool renamed = source.absoluteFilePath() != QFileInfo(target).absoluteFilePath();
    if (renamed && QFileInfo::exists(target)) {
        throw failure(QStringLiteral("The file '%1' already exists.").arg(target));
    }

    // A copy that a killed compaction left is removed; one that a running compaction writes is not.
    std::optional<WorkingCopy> made;
    try {
        made.emplace(copyPath(file), WorkingCopy::Naming::Fixed);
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
        DatabaseFiles::checkIntegrity(copy.path());
        closed = Database::closeEvery(file);
        DatabaseFiles::checkNotInUse(file, QStringLiteral("The database is still in use by another program; it was not "
                                                          "compacted."));
        copy.moveOver(QFileInfo(target).absoluteFilePath(),
                      QStringLiteral("Could not put the compacted database in place"));
    } catch (...) {
        Database::close(kConnection);
        DatabaseFiles::reopen(file, closed, false);
        throw;
    }
    if (renamed) {
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-shm"));
    }
}

} // namespace Korvane::Compaction
