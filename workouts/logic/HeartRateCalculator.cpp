/*
 * Turns an intensity in percent into a target heart rate, using the age and resting rate that
 * newestTest() reads from the table of the chosen method. The same method must go to newestTest()
 * and target(), since a percent-of-maximum test carries no resting rate.
 */
#include "HeartRateCalculator.h"

#include "core/Database.h"
#include "core/Helpers.h"

#include <QLocale>
#include <QSqlQuery>

#include <cmath>

namespace Korvane::HeartRateCalculator {
namespace {

constexpr qint32 kHighest = 220;

// The default rounding mode sends halves to the even neighbour.
int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// A stored number as a whole number; a missing one as 0.
qint32 numberIn(const QVariant& value)
{
    return rounded(modInterfaceGlobals::ConvertNull(value, 1).toDouble());
}

} // namespace

int target(Method method, const HeartRateTest& test, double intensity)
{
    const double share = intensity / 100.0;
    if (method == Method::Reserve) {
        const qint32 reserve = kHighest - test.age - test.resting;
        // Age 40, resting 60 and 70 percent: 220 - 40 - 60 = 120, times 0.7 is 84, plus 60 gives
        // 144.
        return rounded(static_cast<double>(reserve) * share) + test.resting;
    }
    const qint32 maximum = kHighest - test.age;
    // At 50 percent, age 45 gives 87.5 and so 88, while age 47 gives 86.5 and so 86.
    return rounded(static_cast<double>(maximum) * share);
}

std::optional<double> intensityOf(const QString& text)
{
    return modVtrUtility::readNumber(text);
}

std::optional<HeartRateTest> newestTest(const QSqlDatabase& db, Method method, qint32 user)
{
    // The constant 0 stands in for the resting column, so both queries return two columns and are
    // read alike.
    const bool reserve = method == Method::Reserve;
    Sql::Query query =
        Sql::exec(QStringLiteral("SELECT Heart_age, %1 FROM %2 WHERE Heart_TraineeId = ? "
                                 "ORDER BY Heart_Date DESC, Heart_Time DESC, Heart_Id DESC LIMIT 1")
                      .arg(reserve ? QStringLiteral("Heart_Resting") : QStringLiteral("0"),
                           reserve ? QStringLiteral("HeartRateReserve") : QStringLiteral("PercentMaxHeartRate")),
                  {user}, db);
    if (!query.next()) {
        return std::nullopt;
    }
    return HeartRateTest{numberIn(query.value(0)), numberIn(query.value(1))};
}

} // namespace Korvane::HeartRateCalculator
