#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace Korvane::EarlierValues {

// The windows that ask for earlier values and take a pick back.
inline constexpr const char* HeartRateWindow = "frmHeartRate";
inline constexpr const char* BodyWeightWindow = "frmRurBodyWeight";
inline constexpr const char* EstimatesWindow = "frmEstimates";

// The first-column heading of every kind but the groups, and of the groups.
inline constexpr const char* DateHeading = "Date ";
inline constexpr const char* GroupsHeading = "Exercise Groups ";

// One kind of earlier value: what the list shows it under, where it is read, and which window a
// pick goes to with which code (0 for the groups, which pass the name).
struct Kind
{
    int number;
    const char* caption;
    const char* valueHeading;
    const char* firstHeading;
    const char* receiver;
    int code;
};

// The kind of the number (0 to 7); nullptr for any other.
const Kind* kind(int number);

// The user's rows of the kind, in list order: the first column (a date in the system's short form,
// or a group name), a tab and the value (kinds 0 to 6); a null first column as the empty text, a
// null value as 0. Kind 2 reads the men's or women's tests by the sex, exactly "M" or "F", and no
// rows for any other.
QStringList rows(const QSqlDatabase& db, const Kind& kind, qint32 user, const QString& sex);

// Where a pick goes, decided by the headings the list shows.
struct Route
{
    const char* receiver;
    int code; // 1 to 7; 0: the first column's text is passed
};
std::optional<Route> route(const QString& valueHeading, const QString& firstHeading);

// A picked row taken apart: its first column, and its value read as a number (0 for a group row,
// which has none); nothing when the value is no number.
struct Pick
{
    QString text;
    double value = 0;
    int code = 0;
};
std::optional<Pick> pick(const QString& row, const Route& route);

} // namespace Korvane::EarlierValues
