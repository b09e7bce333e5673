#include "DatabaseFiles.h"

#include "signin/logic/PCCBackup.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/DatabaseDamage.h"
#include "core/DatabasePath.h"
#include "core/ErrorFrame.h"
#include "core/ErrorLog.h"
#include "core/Schema.h"
#include "core/WorkingCopy.h"

#include <QFileInfo>
#include <QUuid>

#include <optional>

namespace Korvane::DatabaseFiles {
namespace {

AppError failure(const QString& text)
{
    return AppError(ErrorNumber::ProviderFailure, text);
}

// Removes what the journal of working copies names that killed runs left, logs each entry it left in
// place, and returns why the journal could not be read, in words (empty when it was).
QString sweepJournal()
{
    const WorkingCopy::Sweep sweep = WorkingCopy::removeJournalled();
    for (const QString& left : sweep.leftInPlace) {
        ErrorLog::append(
            ErrorLog::path(),
            ErrorLog::entryText(0, QStringLiteral("Left in place by the clean-up of working copies: %1.").arg(left),
                                QStringLiteral("removeLeftovers"), QStringLiteral("DatabaseFiles")));
    }
    if (sweep.unread.isEmpty()) {
        return {};
    }
    return QStringLiteral("Korvane could not read its list of the working files of earlier runs: %1. Korvane starts "
                          "without removing what they left, and leaves the list as it is.")
        .arg(sweep.unread);
}

} // namespace

void refusalsTold(RefusedWrite what, const QString& folder, const std::function<void()>& work)
{
    try {
        work();
    } catch (const AppError& error) {
        if (error.number() != ErrorNumber::StorageRefused) {
            throw;
        }
        // Read-only, full and failing stay what they were.
        throw storageRefused(error.storageProblem(), folder, what);
    }
}

void vacuumInto(const QSqlDatabase& db, const QString& path, RefusedWrite what)
{
    // The disk that refused is the copy's, not the database's.
    refusalsTold(what, QFileInfo(path).absolutePath(), [&] { Sql::exec(QStringLiteral("VACUUM INTO ?"), {path}, db); });
}

void checkIntegrity(const QString& path, const QString& database)
{
    const QString name = QStringLiteral("korvane-check-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString result;
    try {
        const QSqlDatabase db = Database::open(path, name);
        result = Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString();
    } catch (...) {
        Database::close(name);
        throw;
    }
    Database::close(name);
    if (result != QLatin1String("ok")) {
        // The working copy is the program's own; the family knows the database it was made from.
        DatabaseDamage::mark(database);
        throw DatabaseDamage::damaged(database);
    }
}

void checkNotInUse(const QString& path, const QString& refusal)
{
    const QString log = path + QStringLiteral("-wal");
    if (QFileInfo::exists(log)) {
        // A log that no connection holds goes into the file when the last connection to it closes;
        // one that stays then is another program's.
        const QString name = QStringLiteral("korvane-in-use-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        ErrorFrame::quietly([&] { Database::open(path, name); });
        Database::close(name);
    }
    if (QFileInfo::exists(log)) {
        throw failure(refusal);
    }
}

void reopen(const QString& path, const QStringList& names, bool writeAheadLog)
{
    for (const QString& name : names) {
        if (!QSqlDatabase::database(name, false).isOpen()) {
            ErrorFrame::quietly([&] {
                const QSqlDatabase db = Database::open(path, name);
                if (writeAheadLog) {
                    Database::useWriteAheadLog(db);
                }
            });
        }
    }
}

std::unique_ptr<WorkingCopy> checkedCopy(const QSqlDatabase& db, const QString& target, RefusedWrite what)
{
    // The target's folder may be any of the user's: what a killed run left there is known only by
    // the journal, and a file the journal does not name is the user's, whatever its name.
    sweepJournal();
    // The journal that records the copy first lies in the program's folder, whose disk may refuse it.
    // A refused disk is named as the working copy found it: the journal's or the target's.
    std::unique_ptr<WorkingCopy> copy;
    try {
        copy = std::make_unique<WorkingCopy>(target);
    } catch (const AppError& error) {
        throw retold(error, what);
    }
    vacuumInto(db, copy->path(), what);
    // Opening the copy under a connection of its own writes beside it too.
    refusalsTold(what, QFileInfo(copy->path()).absolutePath(),
                 [&] { checkIntegrity(copy->path(), db.databaseName()); });
    return copy;
}

void putInPlace(std::unique_ptr<WorkingCopy> copy, const QString& target)
{
    copy->moveOver(target, QStringLiteral("Could not write '%1'").arg(target));
    copy.reset();
    sweepJournal();
}

std::unique_ptr<WorkingCopy> plainCopy(const QString& source, const QString& target, RefusedWrite what)
{
    std::unique_ptr<WorkingCopy> copy;
    try {
        copy = std::make_unique<WorkingCopy>(target);
    } catch (const AppError& error) {
        throw retold(error, what);
    }
    refusalsTold(what, QFileInfo(target).absolutePath(), [&] { copy->copyFrom(source); });
    return copy;
}

void writeCopy(const QSqlDatabase& db, const QString& target, RefusedWrite what)
{
    putInPlace(checkedCopy(db, target, what), target);
}

QString removeLeftovers(const QString& path)
{
    // What a killed run left lies beside the file a link leads to, where the program writes.
    const QString databasePath = DatabasePath::followed(path);
    QString unread = sweepJournal();
    WorkingCopy::removeLeftovers(databasePath);
    WorkingCopy::removeLeftovers(PCCBackup::safetyCopyPath(databasePath));
    WorkingCopy::removeLeftovers(PCCBackup::defaultBackupPath(databasePath));
    for (int version = 1; version < Schema::currentVersion(); ++version) {
        WorkingCopy::removeLeftovers(Schema::keptCopyPath(databasePath, version));
    }
    return unread;
}

} // namespace Korvane::DatabaseFiles
