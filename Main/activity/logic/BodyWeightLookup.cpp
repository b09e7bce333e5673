#include "BodyWeightLookup.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

namespace Korvane::BodyWeightLookup {

std::optional<double> poundsFor(const QSqlDatabase& db, qint32 user, const QDate& activityDay, const QDate& today)
{
    // Each half reads the user's date index from one end; the second finds nothing for a day after
    // today, since no weight can be both after it and on or before today.
    const QString day = SystemFormats::isoDate(activityDay);
    Sql::Query found = Sql::exec(
        QStringLiteral("SELECT Weight_Pounds FROM ("
                       "SELECT * FROM (SELECT 0 AS Pass, Weight_Pounds FROM BodyWeight_Log "
                       "WHERE Weight_TraineeId = ? AND Weight_Pounds <> 0 AND Weight_Date <= ? "
                       "ORDER BY Weight_Date DESC, Weight_Time DESC, Weight_Id DESC LIMIT 1) "
                       "UNION ALL "
                       "SELECT * FROM (SELECT 1 AS Pass, Weight_Pounds FROM BodyWeight_Log "
                       "WHERE Weight_TraineeId = ? AND Weight_Pounds <> 0 AND Weight_Date > ? AND Weight_Date <= ? "
                       "ORDER BY Weight_Date ASC, Weight_Time DESC, Weight_Id DESC LIMIT 1)"
                       ") ORDER BY Pass LIMIT 1"),
        {user, day, user, day, SystemFormats::isoDate(today)}, db);
    if (!found.next()) {
        return std::nullopt;
    }
    return found.value(0).toDouble();
}

} // namespace Korvane::BodyWeightLookup
