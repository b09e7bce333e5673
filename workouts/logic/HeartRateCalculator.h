#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Korvane::HeartRateCalculator {

// The two ways of turning an intensity into a target heart rate, each from a test of its own kind.
enum class Method
{
    Reserve,          // heart-rate reserve: from the age and the resting heart rate
    PercentOfMaximum, // percent of the maximum heart rate: from the age
};

// What a heart-rate test stored: the age at the test and, for a heart-rate-reserve test, the
// resting heart rate (0 for a percent-of-maximum test).
struct HeartRateTest
{
    qint32 age = 0;
    qint32 resting = 0;
};

// The target heart rate in beats per minute for an intensity in percent, in double arithmetic (the
// intensity divided by 100 first), with halves going to the even neighbour: by heart-rate reserve,
// the reserve 220 - age - resting times the intensity, rounded, plus the resting rate; by percent
// of maximum, 220 - age times the intensity, rounded.
int target(Method method, const HeartRateTest& test, double intensity);

// The intensity a picked text stands for; nothing when it is not a number.
std::optional<double> intensityOf(const QString& text);

// The user's newest test of the method's kind (by date, then time); nothing when there is none.
std::optional<HeartRateTest> newestTest(const QSqlDatabase& db, Method method, qint32 user);

} // namespace Korvane::HeartRateCalculator
