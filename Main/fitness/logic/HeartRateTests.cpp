#include "HeartRateTests.h"

#include "fitness/logic/StoredTests.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"

#include "logic/HeartRateCalculator.h"

#include <QSqlQuery>

namespace Korvane {

namespace TargetHeartRate {

using HeartRateCalculator::Method;

std::optional<Range> reserve(int age, int resting, double intensity)
{
    if (resting >= 220 - age) {
        return std::nullopt;
    }
    const HeartRateCalculator::HeartRateTest test{age, resting};
    return Range{HeartRateCalculator::target(Method::Reserve, test, intensity),
                 HeartRateCalculator::target(Method::Reserve, test, 60),
                 HeartRateCalculator::target(Method::Reserve, test, 80)};
}

int percentOfMaximum(int age, double percent)
{
    return HeartRateCalculator::target(Method::PercentOfMaximum, {age, 0}, percent);
}

QString ageText(int age)
{
    return QStringLiteral("%1").arg(age, 2, 10, QLatin1Char('0'));
}

} // namespace TargetHeartRate

namespace {

// A whole-number text of the window as stored; a text that is no whole number of 32 bits is
// refused with a message naming the field.
QVariant whole(const QString& text, const char* field)
{
    return static_cast<qint32>(
        modVtrUtility::requireNumber(text, QLatin1String(field), modVtrUtility::NumberRange::integer32()));
}

QString shown(const QVariant& stored)
{
    return stored.isNull() ? QString() : QString::number(qRound64(stored.toDouble()));
}

const StoredTests::Table kReserveTable{"HeartRateReserve", "Heart_Id", "Heart_TraineeId"};
const StoredTests::Table kPercentMaxTable{"PercentMaxHeartRate", "Heart_Id", "Heart_TraineeId"};

} // namespace

void HeartRateStore::add(const TestOwner& owner, const ReserveTest& test, std::optional<qint64> replacing)
{
    StoredTests::add(
        m_db, kReserveTable, owner.user,
        QStringLiteral("INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_LName, Heart_FName, Heart_Date, "
                       "Heart_Time, Heart_age, Heart_Resting, Heart_Intensity, Target_HR, Lower_Range, "
                       "Upper_Range, Heart_Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {owner.user, owner.lastName, owner.firstName, SystemFormats::isoDate(test.date),
         StoredTests::minuteOf(test.time), whole(test.age, "Age"), whole(test.resting, "Resting heart rate"),
         whole(test.intensity, "Intensity"), whole(test.target, "Target heart rate"), whole(test.lower, "Lower range"),
         whole(test.upper, "Upper range"), cutText(test.notes, NotesLength)},
        replacing);
}

void HeartRateStore::add(const TestOwner& owner, const PercentMaxTest& test, std::optional<qint64> replacing)
{
    StoredTests::add(m_db, kPercentMaxTable, owner.user,
                     QStringLiteral("INSERT INTO PercentMaxHeartRate (Heart_TraineeId, Heart_LName, Heart_FName, "
                                    "Heart_Date, Heart_Time, Heart_age, Heart_Intensity, Heart_Target, Heart_Notes) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {owner.user, owner.lastName, owner.firstName, SystemFormats::isoDate(test.date),
                      StoredTests::minuteOf(test.time), whole(test.age, "Age"), whole(test.intensity, "Intensity"),
                      whole(test.target, "Target heart rate"), cutText(test.notes, NotesLength)},
                     replacing);
}

std::optional<ReserveTest> HeartRateStore::reserveTest(qint32 user, qint64 key) const
{
    QSqlQuery row = Sql::exec(QStringLiteral("SELECT Heart_Date, Heart_age, Heart_Resting, Heart_Intensity, Target_HR, "
                                             "Lower_Range, Upper_Range, Heart_Notes FROM HeartRateReserve "
                                             "WHERE Heart_Id = ? AND Heart_TraineeId = ?"),
                              {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    return ReserveTest{QDate::fromString(row.value(0).toString(), Qt::ISODate),
                       {},
                       shown(row.value(1)),
                       shown(row.value(2)),
                       shown(row.value(3)),
                       shown(row.value(4)),
                       shown(row.value(5)),
                       shown(row.value(6)),
                       row.value(7).toString()};
}

std::optional<PercentMaxTest> HeartRateStore::percentMaxTest(qint32 user, qint64 key) const
{
    QSqlQuery row = Sql::exec(QStringLiteral("SELECT Heart_Date, Heart_age, Heart_Intensity, Heart_Target, Heart_Notes "
                                             "FROM PercentMaxHeartRate WHERE Heart_Id = ? AND Heart_TraineeId = ?"),
                              {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    return PercentMaxTest{QDate::fromString(row.value(0).toString(), Qt::ISODate),
                          {},
                          shown(row.value(1)),
                          shown(row.value(2)),
                          shown(row.value(3)),
                          row.value(4).toString()};
}

} // namespace Korvane
