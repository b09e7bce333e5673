/*
 * Reads age, sex and height from the user's first personal record by rowid; a NULL number reads as
 * 0.
 */
#include "PersonalMetrics.h"

#include "core/Database.h"

#include <QSqlQuery>

#include <cmath>

namespace Korvane::PersonalMetrics {

std::optional<Metrics> read(const QSqlDatabase& db, qint32 user)
{
    Sql::Query person = Sql::exec(QStringLiteral("SELECT Cust_TraineeAge, Cust_TraineeSex, Cust_Height FROM Customers "
                                                 "WHERE Cust_TraineeID = ? ORDER BY rowid LIMIT 1"),
                                  {user}, db);
    if (!person.next()) {
        return std::nullopt;
    }
    Metrics metrics;
    metrics.age = static_cast<qint16>(person.value(0).toInt());
    metrics.sex = person.value(1).toString().trimmed();
    // In the default rounding mode a half goes to the even neighbour: 68.5 gives 68 and 69.5 gives
    // 70.
    metrics.height = static_cast<qint32>(std::nearbyint(person.value(2).toDouble()));
    return metrics;
}

} // namespace Korvane::PersonalMetrics
