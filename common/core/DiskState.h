#pragma once

#include "AppError.h"

namespace Korvane {

// Less room than this left on a disk is no room: a write of the database or a report needs more.
constexpr qint64 kNearlyFull = 1024 * 1024;

// What the disk's state says of a refused write: a read-only disk refused it as read-only, and one
// with less than kNearlyFull left as full, whatever the failing call reported: a disk out of room
// fails a write in many ways (a short write, a file that cannot grow, a sync). A negative
// bytesAvailable is a disk whose room is not known.
StorageProblem storageProblemOf(StorageProblem reported, bool readOnlyDisk, qint64 bytesAvailable);

} // namespace Korvane
