#pragma once

#include "fitness/logic/TestRecord.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

namespace Korvane {

// The target heart rates of the two heart-rate tests, worked out in double arithmetic with halves
// going to the even neighbour.
namespace TargetHeartRate {

struct Range
{
    int target;
    int lower; // 60 % of the reserve, plus the resting rate
    int upper; // 80 %
};

// By heart-rate reserve (220 - age - resting) at the intensity in percent; nothing when the
// resting rate is at or above the age-predicted maximum, which leaves no reserve to train in.
std::optional<Range> reserve(int age, int resting, double intensity);
// The percent of the age-predicted maximum 220 - age.
int percentOfMaximum(int age, double percent);

// The age as the age boxes show it: at least two digits ("07").
QString ageText(int age);

// The window's two tests, by the index of their options.
enum Test
{
    Reserve = 0,
    PercentMax = 1,
};

// What Calculate does with a test's entries: each is the digits its box holds, nothing for a box
// not filled; digits that spell no whole number count as not filled.
enum class Outcome
{
    Calculated, // the results, and the status that asks for the save
    NoReserve,  // the results are emptied: the resting rate leaves no reserve
    Incomplete, // the results stay; the status asks for the entries
};
struct ReserveCalculation
{
    Outcome outcome = Outcome::Incomplete;
    Range range{};
    QString status;
};
ReserveCalculation calculateReserve(const std::optional<QString>& age, const std::optional<QString>& resting,
                                    const std::optional<QString>& intensity);
struct PercentMaxCalculation
{
    Outcome outcome = Outcome::Incomplete;
    int target = 0;
    QString status;
};
PercentMaxCalculation calculatePercentMax(const std::optional<QString>& age, const std::optional<QString>& percent);

// The test a stored record's edit word opens ("EditHeartRR", "EditMaxHR"), compared exactly.
std::optional<Test> editedTest(const QString& word);

// The box a value picked from the earlier values of the kind goes into: kind 1 the intensity, kind 2
// the resting rate.
enum class PickedBox
{
    Intensity,
    Resting,
};
std::optional<PickedBox> pickedBox(int kind);

// The status text of the reserve test's look-up buttons: 0 lists the intensities, any other the
// resting rates.
QString lookupHint(int button);

} // namespace TargetHeartRate

// A heart-rate-reserve test as the window shows it: the entries and results as whole-number texts.
struct ReserveTest
{
    QDate date;
    QTime time;
    QString age;
    QString resting;
    QString intensity;
    QString target;
    QString lower;
    QString upper;
    QString notes;
};

// A percent-of-maximum test.
struct PercentMaxTest
{
    QDate date;
    QTime time;
    QString age;
    QString intensity;
    QString target;
    QString notes;
};

// The user's stored heart-rate tests, one table per kind. A test is stored to the minute; a save
// with `replacing` stores the test in place of that row of the user, in one transaction.
class HeartRateStore
{
public:
    static constexpr int NotesLength = 254;

    explicit HeartRateStore(const QSqlDatabase& db) : m_db(db) {}

    void add(const TestOwner& owner, const ReserveTest& test, std::optional<qint64> replacing = std::nullopt);
    void add(const TestOwner& owner, const PercentMaxTest& test, std::optional<qint64> replacing = std::nullopt);

    // A stored test of the user by its key (the time is not read); nothing when it is gone.
    std::optional<ReserveTest> reserveTest(qint32 user, qint64 key) const;
    std::optional<PercentMaxTest> percentMaxTest(qint32 user, qint64 key) const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane
