#pragma once

#include <QSqlDatabase>

namespace Korvane::UserPresence {

// Refuses a write for a user who has no login row any more (another instance of the program
// removed them while this one was signed in): throws AppError with ErrorNumber::UserGone, which the
// error frame answers by ending the session. Call it inside the write's transaction, so that the
// removal cannot come between the check and the write.
void require(const QSqlDatabase& db, qint32 user);

} // namespace Korvane::UserPresence
