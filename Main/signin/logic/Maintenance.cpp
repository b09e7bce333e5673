#include "Maintenance.h"

#include "signin/logic/Compaction.h"
#include "signin/logic/InstanceLock.h"

#include "core/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace Korvane::Maintenance {

Outcome compact(const QString& databasePath)
{
    Compaction::check(databasePath); // before the lock file is made beside it
    // The lock file a compaction makes goes with it: the database it guarded may be in a folder of
    // the user's, renamed, or no longer the one the program runs on.
    const QString lockFile = InstanceLock::filePath(databasePath);
    const QFileInfo lockFileInfo(lockFile);
    const bool lockFileThere = lockFileInfo.exists() || lockFileInfo.isSymLink();
    const bool alone = InstanceLock::program(databasePath).whileAlone(InstanceLock::patience(), [&] {
        const auto removeLockFile = qScopeGuard([&] {
            if (!lockFileThere) {
                QFile::remove(lockFile);
            }
        });
        Compaction::compact(databasePath);
    });
    return alone ? Outcome::Compacted : Outcome::OtherInstance;
}

bool holdForTheRun(const QString& databasePath)
{
    if (!QFileInfo::exists(databasePath)) {
        return true;
    }
    Schema::checkFile(databasePath); // before the lock file is made beside it
    return InstanceLock::program(databasePath).holdShared(InstanceLock::patience());
}

} // namespace Korvane::Maintenance
