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

namespace {

const QString kCalculated = QStringLiteral("Press the save button to save this record");

// The whole number of a filled box's digits.
std::optional<double> number(const std::optional<QString>& digits)
{
    if (!digits) {
        return std::nullopt;
    }
    const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(*digits, modVtrUtility::NumberRange::integer32());
    return typed.isNumber() ? std::optional<double>(typed.value) : std::nullopt;
}

} // namespace

ReserveCalculation calculateReserve(const std::optional<QString>& age, const std::optional<QString>& resting,
                                    const std::optional<QString>& intensity)
{
    const std::optional<double> years = number(age);
    const std::optional<double> rate = number(resting);
    const std::optional<double> percent = number(intensity);
    if (!years || !rate || !percent) {
        return {Outcome::Incomplete,
                {},
                QStringLiteral("Enter age,resting heart rate and intensity. Then press calculate. ")};
    }
    if (const std::optional<Range> range = reserve(static_cast<int>(*years), static_cast<int>(*rate), *percent)) {
        return {Outcome::Calculated, *range, kCalculated};
    }
    // A resting rate at or above the maximum leaves no reserve: no target makes sense.
    return {Outcome::NoReserve,
            {},
            QStringLiteral("The resting heart rate must be below 220 minus your age. Please check your entries. ")};
}

PercentMaxCalculation calculatePercentMax(const std::optional<QString>& age, const std::optional<QString>& percent)
{
    const std::optional<double> years = number(age);
    const std::optional<double> intensity = number(percent);
    if (!years || !intensity) {
        return {Outcome::Incomplete, 0, QStringLiteral("Enter age and intensity. Then press calculate. ")};
    }
    return {Outcome::Calculated, percentOfMaximum(static_cast<int>(*years), *intensity), kCalculated};
}

std::optional<Test> editedTest(const QString& word)
{
    if (word == QLatin1String("EditHeartRR")) {
        return Reserve;
    }
    if (word == QLatin1String("EditMaxHR")) {
        return PercentMax;
    }
    return std::nullopt;
}

std::optional<PickedBox> pickedBox(int kind)
{
    return kind == 1   ? std::optional<PickedBox>(PickedBox::Intensity)
           : kind == 2 ? std::optional<PickedBox>(PickedBox::Resting)
                       : std::nullopt;
}

QString lookupHint(int button)
{
    return button == 0 ? QStringLiteral("This lookup will access all intensity % values entered.  ")
                       : QStringLiteral("This lookup will access all RHR values entered.  ");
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
    Sql::Query row =
        Sql::exec(QStringLiteral("SELECT Heart_Date, Heart_age, Heart_Resting, Heart_Intensity, Target_HR, "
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
    Sql::Query row =
        Sql::exec(QStringLiteral("SELECT Heart_Date, Heart_age, Heart_Intensity, Heart_Target, Heart_Notes "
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
