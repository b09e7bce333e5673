#pragma once

#include <QSqlDatabase>

#include <functional>

namespace Korvane {

// Removes a user: the login row, the personal record and every row that carries the user's number
// in any user-number column, in one transaction. It completes or changes nothing. User number 0
// owns the template rows and is never removed.
class UserRemoval
{
public:
    // The progress window's total at the end of a removal.
    static constexpr int TotalSteps = 275;
    static constexpr qint16 StepSize = 5;

    // Called with StepSize as the removal goes through its tables.
    using Progress = std::function<void(qint16 steps)>;

    // Throws AppError for user number 0 or below, and when a deletion or the progress fails;
    // nothing is then changed. While another window writes, the removal waits the connection's busy
    // time and then fails with ErrorNumber::DatabaseBusy, which says so in words and may be retried.
    // The saves of a user's data check inside their own transaction that the user is still there
    // (UserPresence), so that none can add a row once the removal is done.
    static void remove(const QSqlDatabase& db, qint32 userNumber, const Progress& progress);
};

} // namespace Korvane
