#include "EarlierValues.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QLocale>
#include <QSqlQuery>

namespace Korvane::EarlierValues {
namespace {

// The query of each kind: the first column, the value, and any column read only for the order;
// one bound value, the user's number.
struct Reading
{
    const char* sql;
    bool dated; // the first column is a date
};

// clang-format off
const Kind kKinds[]{
    // number, caption,                  value heading, first heading,  receiver,         code
    {0, "KVN HRR Intensity",       "Int %",       DateHeading,   HeartRateWindow,  1},
    {1, "KVN R.H.R.",              "R.H.R.",      DateHeading,   HeartRateWindow,  2},
    {2, "KVN % BodyFat",           "% BodyFat",   DateHeading,   BodyWeightWindow, 3},
    {3, "KVN % BodyFat Desired ",  "% Desired",   DateHeading,   BodyWeightWindow, 4},
    {4, "KVN Weight in lbs",       "Weight/lbs",  DateHeading,   BodyWeightWindow, 5},
    {5, "KVN Height in Inches",    "Height/inch", DateHeading,   BodyWeightWindow, 6},
    {6, "KVN Weight in lbs",       "Weight/lbs ", DateHeading,   BodyWeightWindow, 7},
    {7, "KVN Groups",              "",            GroupsHeading, EstimatesWindow,  0},
};
// clang-format on

const char* const kWeights = "SELECT Weight_Date, Weight_Pounds, Weight_Time FROM BodyWeight_Log "
                             "WHERE Weight_TraineeId = ? AND Weight_Pounds > 0 ORDER BY Weight_Date, Weight_Time";

const Reading kReadings[]{
    {"SELECT Heart_Date, Heart_Intensity FROM HeartRateReserve WHERE Heart_TraineeId = ? "
     "ORDER BY Heart_Date, Heart_Intensity",
     true},
    {"SELECT DISTINCT Heart_Date, Heart_Resting FROM HeartRateReserve WHERE Heart_TraineeId = ? ORDER BY Heart_Date",
     true},
    {nullptr, true}, // by the sex: kMenFat or kWomenFat
    {"SELECT DISTINCT Target_Date, Target_Percent_Desired FROM Target_Weight WHERE Target_TraineeId = ? "
     "ORDER BY Target_Date",
     true},
    {kWeights, true},
    {"SELECT DISTINCT Weight_Date, Weight_Height FROM Relative_Weight WHERE Weight_TraineeId = ? ORDER BY Weight_Date",
     true},
    {kWeights, true},
    {"SELECT Exercise_Group FROM Weights_Groups WHERE Exercise_TrainerNum = ? ORDER BY Exercise_Group", false},
};

const char* const kMenFat = "SELECT DISTINCT BodyFatM_Date, BodyFatM_Percent, BodyFatM_Time FROM BodyFat_Men "
                            "WHERE BodyFatM_TraineeId = ? ORDER BY BodyFatM_Date, BodyFatM_Time";
const char* const kWomenFat = "SELECT DISTINCT BodyFatW_Date, BodyFatW_Percent, BodyFatW_Time FROM BodyFat_Women "
                              "WHERE BodyFatW_TraineeId = ? ORDER BY BodyFatW_Date, BodyFatW_Time";

const char* sqlOf(const Kind& kind, const QString& sex)
{
    if (kind.number != 2) {
        return kReadings[kind.number].sql;
    }
    if (sex == QLatin1String("M")) {
        return kMenFat;
    }
    return sex == QLatin1String("F") ? kWomenFat : nullptr;
}

// A stored value as the list shows it: a number in the locale's form without grouping, any other
// text trimmed.
QString valueText(const QVariant& stored, const QLocale& locale)
{
    if (stored.isNull() || modVtrUtility::isNumberType(stored)) {
        return locale.toString(stored.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    return modInterfaceGlobals::ConvertNull(stored, 1).toString();
}

} // namespace

const Kind* kind(int number)
{
    for (const Kind& candidate : kKinds) {
        if (candidate.number == number) {
            return &candidate;
        }
    }
    return nullptr;
}

QStringList rows(const QSqlDatabase& db, const Kind& kind, qint32 user, const QString& sex)
{
    QStringList lines;
    const char* sql = sqlOf(kind, sex);
    if (sql == nullptr) {
        return lines;
    }
    Sql::Query query = Sql::exec(QLatin1String(sql), {user}, db);
    const bool dated = kReadings[kind.number].dated;
    const SystemFormats::ListedForms forms;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    while (query.next()) {
        const QString first =
            dated ? forms.date(query.value(0)) : modInterfaceGlobals::ConvertNull(query.value(0), 0).toString();
        lines << (dated ? first + QLatin1Char('\t') + valueText(query.value(1), locale) : first);
    }
    return lines;
}

std::optional<Route> route(const QString& valueHeading, const QString& firstHeading)
{
    // The value heading decides, compared exactly: "Weight/lbs" and "Weight/lbs " go to different
    // boxes. A list whose first column heads the groups passes the group's name.
    for (const Kind& candidate : kKinds) {
        if (candidate.code != 0 && valueHeading == QLatin1String(candidate.valueHeading)) {
            return Route{candidate.receiver, candidate.code};
        }
    }
    if (firstHeading == QLatin1String(GroupsHeading)) {
        return Route{EstimatesWindow, 0};
    }
    return std::nullopt;
}

std::optional<Pick> pick(const QString& row, const Route& route)
{
    const QStringList fields = row.split(QLatin1Char('\t'));
    Pick picked{fields.value(0), 0, route.code};
    if (route.code == 0) {
        return picked;
    }
    const std::optional<double> value = modVtrUtility::readNumber(fields.value(1));
    if (!value) {
        return std::nullopt;
    }
    picked.value = *value;
    return picked;
}

} // namespace Korvane::EarlierValues
