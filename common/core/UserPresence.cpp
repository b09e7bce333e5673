/*
 * Looks up a user's row by number and turns its absence into an exception that carries the user's
 * message.
 */
#include "UserPresence.h"

#include "AppError.h"
#include "Database.h"

namespace Korvane::UserPresence {

void require(const QSqlDatabase& db, qint32 user)
{
    // Only the row's existence matters, so a constant is selected and one match is enough.
    if (!Sql::exec(QStringLiteral("SELECT 1 FROM TrainerInformation WHERE Trainer_Num = ? LIMIT 1"), {user}, db)
             .next()) {
        throw AppError(ErrorNumber::UserGone,
                       QStringLiteral("Your user account is no longer in the Korvane database: another Korvane window "
                                      "removed it. This user no longer exists; nothing was saved. Korvane will now "
                                      "sign you off."));
    }
}

} // namespace Korvane::UserPresence
