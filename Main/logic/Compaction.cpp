/*
 * Rebuilds a database file without its unused space. compact() vacuums it into a copy beside it,
 * checks that copy on a connection of its own, and only then moves it to a fixed name in the same
 * folder. A failure up to the move deletes the copy and is rethrown, with the source still in its
 * place.
 */
#include "Compaction.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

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

void compact(const QString& databasePath)
{
    const QFileInfo source(databasePath);
    if (!source.isFile()) {
        throw AppError(ErrorNumber::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(databasePath));
    }
    const QString copy = copyPath(databasePath);
    // Tested before the try block, whose handler deletes the copy: a file that was already there
    // must not be lost.
    if (QFileInfo::exists(copy)) {
        throw failure(QStringLiteral("The file '%1' already exists.").arg(copy));
    }
    const QString target = source.dir().filePath(QStringLiteral("Pacewell-Data.mdb"));
    const bool renamed = source.absoluteFilePath() != QFileInfo(target).absoluteFilePath();
    if (renamed && QFileInfo::exists(target)) {
        throw failure(QStringLiteral("The file '%1' already exists.").arg(target));
    }

    try {
        {
            // The inner scope ends the handle before close(), as Qt wants no QSqlDatabase alive
            // when its connection is removed.
            const QSqlDatabase db = Database::open(databasePath, kConnection);
            // Everything in the write-ahead log goes into the file, so nothing is left beside it.
            Sql::exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, db);
            Sql::exec(QStringLiteral("VACUUM INTO ?"), {copy}, db);
        }
        Database::close(kConnection);
        {
            const QSqlDatabase check = Database::open(copy, kConnection);
            const QString result = Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, check).toString();
            if (result != QLatin1String("ok")) {
                throw failure(QStringLiteral("The compacted copy is damaged: %1").arg(result));
            }
        }
        Database::close(kConnection);
        // SQLite deletes the log when the last connection closes, so one still there means that
        // another connection has the file open.
        if (QFileInfo::exists(databasePath + QStringLiteral("-wal"))) {
            throw failure(QStringLiteral("The database is still in use; it was not compacted."));
        }
        std::error_code error;
        std::filesystem::rename(copy.toStdString(), QFileInfo(target).absoluteFilePath().toStdString(), error);
        if (error) {
            throw failure(QStringLiteral("Could not put the compacted database in place: %1")
                              .arg(QString::fromStdString(error.message())));
        }
    } catch (...) {
        Database::close(kConnection);
        QFile::remove(copy);
        throw;
    }
    // Where the source already had the fixed name, the move replaced it, and removing that path
    // now would delete the compacted database.
    if (renamed) {
        QFile::remove(databasePath);
        QFile::remove(databasePath + QStringLiteral("-shm"));
    }
}

} // namespace Korvane::Compaction
