/*
 * Stores an edited personal record together with the data derived from it. One transaction covers
 * the birthday row, the personal record and the names in the login row, and the returned flags
 * tell the caller which of these were found.
 */
#include "EditUser.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QSqlQuery>

namespace Korvane::EditUserStore {
namespace {

// Removes the user's first birthday row; true when none remains, so that a new one may be added.
bool clearBirthdays(const QSqlDatabase& db, qint32 user)
{
    // Only the row with the lowest Trainee_Id goes; the query after it tells whether the user had
    // more.
    Sql::exec(
        QStringLiteral("DELETE FROM Trainee_Dates WHERE Trainee_Id = "
                       "(SELECT Trainee_Id FROM Trainee_Dates WHERE Trainee_Num = ? ORDER BY Trainee_Id LIMIT 1)"),
        {user}, db);
    return !Sql::exec(QStringLiteral("SELECT 1 FROM Trainee_Dates WHERE Trainee_Num = ? LIMIT 1"), {user}, db).next();
}

} // namespace

Outcome save(const QSqlDatabase& db, const UserRecord& record, qint32 signedInUser, const QDate& today)
{
    // Checked before the transaction opens, since the birthdays are computed from this date.
    if (!record.birthDate.isValid()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The birth date is not a valid date."));
    }
    Outcome outcome;
    Transaction transaction(db);
    if (!Sql::exec(QStringLiteral("SELECT 1 FROM Customers WHERE Cust_TraineeID = ? LIMIT 1"), {record.userNumber}, db)
             .next()) {
        return outcome;
    }
    outcome.recordFound = true;
    outcome.birthdaysSet = clearBirthdays(db, signedInUser);
    if (outcome.birthdaysSet) {
        UserRecordStore::addBirthdays(db, signedInUser, record.birthDate, today);
    }
    UserRecordStore::updatePersonalRecord(db, record, signedInUser);
    const Sql::Query login =
        Sql::exec(QStringLiteral("UPDATE TrainerInformation SET Trainer_Name = ?, Trainer_LastName = ? WHERE rowid = "
                                 "(SELECT rowid FROM TrainerInformation WHERE Trainer_Num = ? ORDER BY rowid LIMIT 1)"),
                  {record.firstName, record.lastName, signedInUser}, db);
    // A missing login row does not undo the save: the other changes are still committed and the
    // flag stays false.
    outcome.loginFound = login.numRowsAffected() > 0;
    transaction.commit();
    return outcome;
}

} // namespace Korvane::EditUserStore
