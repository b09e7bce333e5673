/*
 * Maps the twelve worksheet boxes to and from the columns of a user's preference row. columns()
 * fixes the pairing by position, and saved() and save() both walk it by the same index, so a box
 * is read back from the column it was written to.
 */
#include "DataEntrySheets.h"

#include "viewer/logic/ReportPreferences.h"

#include <algorithm>

namespace Korvane::DataEntrySheets {

QString reportName()
{
    return QStringLiteral("Data Entry WorkSheets");
}

const std::array<QString, Count>& columns()
{
    // The order is the box order: swapping two names would make flags already stored fill each
    // other's boxes.
    static const std::array<QString, Count> all{
        QStringLiteral("Report_Measurement"),       QStringLiteral("Report_Mens_BodyFat"),
        QStringLiteral("Report_Womens_BodyFat"),    QStringLiteral("Report_BodyWeight"),
        QStringLiteral("Report_Target_BodyWeight"), QStringLiteral("Report_Rel_BodyWeight"),
        QStringLiteral("Report_Activity_Log"),      QStringLiteral("Report_HR_Reserve"),
        QStringLiteral("Report_Percent_Max"),       QStringLiteral("Report_Stretching_Log"),
        QStringLiteral("Report_Cardio_Log"),        QStringLiteral("Report_Weights_Log")};
    return all;
}

bool anyChosen(const Boxes& boxes)
{
    return std::any_of(boxes.begin(), boxes.end(), [](qint16 box) { return box != 0; });
}

std::optional<Boxes> saved(const ReportPreferences& preferences, qint32 user, const QString& name)
{
    const std::optional<ReportPreferences::Row> row = preferences.find(user, name);
    if (!row) {
        return std::nullopt;
    }
    Boxes boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // toInt() gives 0 for a null value, which is how a missing flag comes out clear.
        boxes[i] = static_cast<qint16>(row->columns.value(columns().at(i)).toInt());
    }
    return boxes;
}

void save(ReportPreferences& preferences, qint32 user, const QString& name, const Boxes& boxes)
{
    ReportPreferences::Values values;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Clear boxes are written too, as 0: {1, 0, ...} stores 1 under Report_Measurement and 0
        // under Report_Mens_BodyFat.
        values.append({columns().at(i), boxes.at(i)});
    }
    preferences.replace(user, name, values);
}

} // namespace Korvane::DataEntrySheets
