#pragma once

#include <QDate>
#include <QSqlDatabase>

#include <optional>

namespace Korvane::BodyWeightLookup {

// The body weight in pounds that the calorie figure of an activity on the given day uses: the user's
// latest logged weight on or before that day (the latest time of the latest day); when there is none
// and the day is not after today, the latest weight of the first later day that has one, up to and
// including today. Weights of 0 pounds count as none. One query; nothing when no weight qualifies.
std::optional<double> poundsFor(const QSqlDatabase& db, qint32 user, const QDate& activityDay, const QDate& today);

} // namespace Korvane::BodyWeightLookup
