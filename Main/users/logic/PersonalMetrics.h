#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace Korvane::PersonalMetrics {

struct Metrics
{
    qint16 age = 0;
    QString sex;
    qint32 height = 0;
};

// The user's age, sex and height (rounded to the nearest whole number, halves to even), or nothing
// when the user has no personal record.
std::optional<Metrics> read(const QSqlDatabase& db, qint32 user);

} // namespace Korvane::PersonalMetrics
