/*
 * Looks up which start-up windows a user gets and, on the first call for a user, stores the row
 * that later calls read.
 */
#include "StartUpOptions.h"

#include "core/Database.h"

#include <QSqlQuery>

namespace Korvane {

StartUpSwitches StartUpSwitches::readOrCreate(const QSqlDatabase& db, qint32 user)
{
    Sql::Query existing = Sql::exec(QStringLiteral("SELECT Option_Show_Wizard, Option_Show_Tips FROM Program_Options "
                                                   "WHERE Options_TraineeNum = ? ORDER BY rowid LIMIT 1"),
                                    {user}, db);
    if (existing.next()) {
        return {existing.value(0).toInt() == 1, existing.value(1).toInt() == 1};
    }
    Sql::exec(QStringLiteral("INSERT INTO Program_Options (Options_TraineeNum, Option_Show_Wizard, Option_Show_Tips) "
                             "VALUES (?, 1, 1)"),
              {user}, db);
    // Differs from the row just stored, whose two ones would switch the tips on right away as
    // well.
    return {true, false};
}

} // namespace Korvane
