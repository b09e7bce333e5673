/*
 * Checks sign-ins against the stored users and moves birthdays that have come on to later years,
 * through SQL on the connection the caller passes in. The two lookups, authenticate and noUsers,
 * only read. checkBirthdate writes to two tables, and its single commit comes after both updates,
 * so the new dates and the new age are committed together.
 */
#include "SignInLogic.h"

#include "users/logic/Birthdays.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/PasswordHash.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>

namespace Korvane::SignInLogic {
namespace {

QString trimmedText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

} // namespace

Outcome authenticate(const QSqlDatabase& db, const QString& userName, const QString& password, Account* account)
{
    // The comparison follows the collation of the column Trainer_UserId, so the schema decides
    // whether case counts, not this query.
    Sql::Query users =
        Sql::exec(QStringLiteral("SELECT Trainer_Num, Trainer_Name, Trainer_LastName, Trainer_PassWord "
                                 "FROM TrainerInformation WHERE Trainer_UserId = ? ORDER BY Trainer_Num"),
                  {userName}, db);
    bool known = false;
    // Several rows may share a login name: they are tried in order of number and the first whose
    // hash matches wins. One row found is enough to make a failure WrongPassword instead of
    // UnknownName.
    while (users.next()) {
        known = true;
        if (PasswordHash::verify(users.value(3).toString(), password)) {
            // A null account is allowed; a given one is changed only on success.
            if (account != nullptr) {
                account->number = users.value(0).toInt();
                account->firstName = trimmedText(users.value(1));
                account->lastName = trimmedText(users.value(2));
            }
            return Outcome::SignedIn;
        }
    }
    return known ? Outcome::WrongPassword : Outcome::UnknownName;
}

bool noUsers(const QSqlDatabase& db)
{
    // Rows numbered 0 or below do not count as users.
    return !Sql::exec(QStringLiteral("SELECT 1 FROM TrainerInformation WHERE Trainer_Num > 0 LIMIT 1"), {}, db).next();
}

bool checkBirthdate(const QSqlDatabase& db, qint32 user, const QDate& today)
{
    Transaction transaction(db);
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT Trainee_Id, Trainee_Birthday, Trainee_Log_Date1, "
                                               "Trainee_Log_Date2, Trainee_Log_Date3, Trainee_Log_Date4, "
                                               "Trainee_Log_Date5, Trainee_Log_Date6 FROM Trainee_Dates "
                                               "WHERE Trainee_Num = ?"),
                                {user}, db);
    if (!rows.next()) {
        return false;
    }
    const QVariant key = rows.value(0);
    const QDate birthDate = QDate::fromString(rows.value(1).toString(), Qt::ISODate);
    QList<QDate> dates;
    bool come = false;
    // StoredDates must match the date columns selected above. A NULL or unreadable date stays in
    // the list as an invalid one, which keeps its place but never counts as come.
    for (int column = 2; column < 2 + Birthdays::StoredDates; ++column) {
        const QDate date = QDate::fromString(rows.value(column).toString(), Qt::ISODate);
        dates << date;
        come = come || (date.isValid() && date <= today);
    }
    // A second row is looked for only after the first has been read, because next() moves off it.
    if (rows.next() || !come) {
        return false; // not exactly one row, or nothing to celebrate
    }

    QList<QDate> moved;
    if (birthDate.isValid()) {
        moved = Birthdays::upcoming(birthDate, today);
    } else {
        // Without a birth date each stored date moves on by whole years past today.
        for (QDate date : dates) {
            // With today 2024-05-10, a stored 2022-05-10 passes 2023 and 2024, since a date equal
            // to today still moves, and ends at 2025-05-10.
            while (date.isValid() && date <= today) {
                date = date.addYears(1);
            }
            moved << date;
        }
    }
    QVariantList values;
    for (const QDate& date : moved) {
        // An invalid date is written back as NULL. Values bind by position, six dates and then the
        // key, so the list must hold exactly six.
        values << (date.isValid() ? QVariant(SystemFormats::isoDate(date)) : QVariant());
    }
    values << key;
    Sql::exec(QStringLiteral("UPDATE Trainee_Dates SET Trainee_Log_Date1 = ?, Trainee_Log_Date2 = ?, "
                             "Trainee_Log_Date3 = ?, Trainee_Log_Date4 = ?, Trainee_Log_Date5 = ?, "
                             "Trainee_Log_Date6 = ? WHERE Trainee_Id = ?"),
              values, db);

    Sql::Query person = Sql::exec(QStringLiteral("SELECT rowid, Cust_TraineeAge FROM Customers WHERE Cust_TrainerNum = "
                                                 "? ORDER BY rowid LIMIT 1"),
                                  {user}, db);
    if (!person.next()) {
        // Thrown before the commit, so the dates moved above are not committed either.
        throw AppError(
            ErrorNumber::ProviderFailure,
            QStringLiteral("The personal record of user %1 is missing; the age could not be updated.").arg(user));
    }
    // Without a birth date the stored age goes up by one; a NULL age reads as 0 and becomes 1.
    const int age = birthDate.isValid() ? Birthdays::age(birthDate, today) : person.value(1).toInt() + 1;
    Sql::exec(QStringLiteral("UPDATE Customers SET Cust_TraineeAge = ? WHERE rowid = ?"), {age, person.value(0)}, db);
    transaction.commit();
    return true;
}

} // namespace Korvane::SignInLogic
