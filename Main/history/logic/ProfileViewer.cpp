/*
 * Lists a user's display profiles and turns the date choice of a history load into its span,
 * without writing to the database.
 */
#include "ProfileViewer.h"

#include "core/Database.h"

#include <QSqlQuery>

namespace Korvane::ProfileViewer {

QStringList profileNames(const QSqlDatabase& db, qint32 user)
{
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT DISTINCT Option_Profile FROM Display_Options WHERE "
                                               "Option_TrainerId = ? AND Option_TraineeId = ? ORDER BY Option_Profile"),
                                {user, user}, db);
    QStringList names;
    while (rows.next()) {
        names << rows.value(0).toString().trimmed();
    }
    return names;
}

History::Span span(bool allDates, const QDate& from, const QDate& to)
{
    // All dates means a default span, and whatever the two pickers hold is dropped.
    if (allDates) {
        return {};
    }
    return {true, from, to};
}

} // namespace Korvane::ProfileViewer
