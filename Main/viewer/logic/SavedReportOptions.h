#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace Korvane {

// A user's saved options for a report, each value as the report windows take it: a null number as
// 0, a null text as the empty text, any other value trimmed.
struct SavedOptions
{
    int dateRange = 0;
    int chartIncluded = 0;
    QString begDate; // stored "yyyy-MM-dd", or empty
    QString endDate;
    int details = 0;
    QString chartName;
    QString minValue;
    QString maxValue;
    int autoAxis = 0;
    int checkTarget = 0;
    int heartMethod = 0;
};

// The user's saved row of the report name; nothing when there is none. A stored number that is not a whole number fails
// with an AppError.
std::optional<SavedOptions> readSavedOptions(qint32 user, const QString& reportName);

} // namespace Korvane
