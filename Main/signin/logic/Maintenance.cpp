#include "Maintenance.h"

#include "signin/logic/Compaction.h"
#include "signin/logic/InstanceLock.h"

#include "core/Schema.h"

#include <QFileInfo>

namespace Korvane::Maintenance {

Outcome compact(const QString& databasePath)
{
    Compaction::check(databasePath); // before the lock file is made beside it
    const bool alone = InstanceLock::program(databasePath).whileAlone(InstanceLock::patience(), [&] {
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
