#pragma once

#include <QString>

namespace Korvane::Maintenance {

// The start-up's part in sharing the database with the other running instances (InstanceLock).

enum class Outcome
{
    Compacted,
    OtherInstance, // another instance has the database: not compacted, to be tried at a later start
};

// Compacts the database (Compaction::compact) with it to this instance alone, waiting the lock's
// patience for the other instances to let go (the one that started this instance at Log Off is
// ending). Throws AppError when the compaction fails, the file is missing or it is not a Korvane
// database (Schema::checkFile, before anything is made beside it).
Outcome compact(const QString& databasePath);

// Takes this instance's shared hold on the database for the rest of its run, waiting the lock's
// patience while another instance compacts or restores it. False when that instance still holds it
// exclusively. A missing database needs no hold: opening it reports it. Throws AppError, having made
// no file beside it, when the file is not a Korvane database (Schema::checkFile).
bool holdForTheRun(const QString& databasePath);

} // namespace Korvane::Maintenance
