#include "ActivityReportWorkFile.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>

#include <array>

namespace Korvane {
namespace {

struct CopiedColumn
{
    const char* target;
    const char* source;
    bool numeric; // a missing value is 0, else the empty text
};

// The work table's columns in the order they are set, each from its Activity_Log column.
constexpr std::array<CopiedColumn, 16> kColumns{{
    {"Activity_TraineeId", "Activity_TraineeId", true},
    {"Activity_FName", "Activity_FName", false},
    {"Activity_LName", "Activity_LName", false},
    {"Activity_Date", "Activity_Date", false},
    {"Activity_Beg_Time", "Activity_Beg_Time", false},
    {"Activity_End_Time", "Activity_End_Time", false},
    {"Activity_Notes", "Activity_Notes", false},
    {"Activity_Name", "Activity_Name", false},
    {"Total_Time", "Activity_Tot_Time", true},
    {"Activity_Distance", "Activity_Distance", true},
    {"Activity_Rpe", "Activity_Rpe", true},
    {"Activity_Options", "Activity_Options", false},
    {"Activity_AvgHr", "Activity_AvgHr", true},
    {"Activity_Met", "Activity_Met", true},
    {"Activity_Calories", "Activity_Calories", true},
    {"Activity_Weight", "Activity_Weight", true},
}};

// INSERT … SELECT of the chosen rows; the conditions follow, their values bound.
QString copyStatement()
{
    QStringList targets;
    QStringList values;
    for (const CopiedColumn& column : kColumns) {
        targets << QLatin1String(column.target);
        // Numbers stored as numbers have no blanks: only a text is trimmed, and a blob is kept. A value
        // is a text when it sorts from '' up to the blobs (x'' is the least blob): the comparison spares
        // a call of typeof() for each value of the copy.
        values << (column.numeric
                       ? QStringLiteral(
                             "CASE WHEN %1 IS NULL THEN 0 WHEN %1 >= '' AND %1 < x'' THEN TRIM(%1) ELSE %1 END")
                       : QStringLiteral("IFNULL(TRIM(%1), '')"))
                      .arg(QLatin1String(column.source));
    }
    return QStringLiteral("INSERT INTO ActivityReport_WorkFile (%1) SELECT %2 FROM Activity_Log WHERE "
                          "Activity_TraineeId = ? AND Activity_Date >= ? AND Activity_Date <= ?")
        .arg(targets.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

} // namespace

const QString ActivityReportWorkFile::AllActivities = QStringLiteral("All Activities");

QStringList ActivityReportWorkFile::activityNames(qint32 user) const
{
    Sql::Query query = Sql::exec(
        QStringLiteral("SELECT DISTINCT Activity_Name FROM Activity_Log WHERE Activity_TraineeId = ?"), {user}, m_db);
    QStringList names;
    while (query.next()) {
        names << modInterfaceGlobals::ConvertNull(query.value(0), 0).toString();
    }
    return names;
}

bool ActivityReportWorkFile::build(const ActivityReportChoice& choice)
{
    static const QString copy = copyStatement();
    const QDate last = choice.to.value_or(choice.from);
    QString sql = copy;
    QVariantList values{choice.user, SystemFormats::isoDate(choice.from), SystemFormats::isoDate(last)};
    if (choice.activity != AllActivities) {
        sql += QStringLiteral(" AND Activity_Name = ?");
        values << choice.activity;
    }
    const QString table = QStringLiteral("ActivityReport_WorkFile");
    Sql::ownWorkTable(table, m_db);
    return Sql::refill(table, sql, values, m_db) > 0;
}

} // namespace Korvane
