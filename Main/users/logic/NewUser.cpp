/*
 * Creates a new user as one unit. The transaction in create spans the name checks, the final
 * choice of the number, the login row, the personal record, the birthdays and the starter data, so
 * a refusal or an exception on the way leaves without the commit. Numbers are chosen by looking
 * through the columns listed in UserColumns, which makes that list decisive for what counts as
 * taken.
 */
#include "NewUser.h"

#include "users/logic/UserColumns.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QSqlQuery>
#include <QStringList>

#include <limits>

namespace Korvane {

namespace NewUserStore {
namespace {

// The user numbers above 0 that some row holds, as one query (the names are our own constants).
QString numbersInUse()
{
    // UNION merges the columns into one list of numbers, so a number held in several tables comes
    // out once.
    QStringList selects;
    for (const auto& [table, column] : UserColumns::all()) {
        selects << QStringLiteral("SELECT %1 AS n FROM %2").arg(column, table);
    }
    return QStringLiteral("SELECT DISTINCT n FROM (%1) WHERE n > 0").arg(selects.join(QStringLiteral(" UNION ")));
}

// True when no row holds the number; every user-number column leads an index.
bool numberFree(const QSqlDatabase& db, qint32 user)
{
    QStringList holders;
    QVariantList values;
    for (const auto& [table, column] : UserColumns::all()) {
        holders << QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)").arg(table, column);
        values << user;
    }
    // Builds a single SELECT of EXISTS terms joined by OR, with the number bound once per column;
    // a true result means that some row holds it.
    return !Sql::scalar(QStringLiteral("SELECT ") + holders.join(QStringLiteral(" OR ")), values, db).toBool();
}

bool sameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool nameTaken(const QSqlDatabase& db, const QString& firstName, const QString& lastName)
{
    Sql::Query names = Sql::exec(QStringLiteral("SELECT Cust_FirstName, Cust_LastName FROM Customers"), {}, db);
    while (names.next()) {
        // Only the stored side is trimmed here, so the caller must pass names that are trimmed
        // already, as create does.
        if (sameText(names.value(0).toString().trimmed(), firstName) &&
            sameText(names.value(1).toString().trimmed(), lastName)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool loginNameTaken(const QSqlDatabase& db, const QString& loginName, std::optional<qint32> exceptUser)
{
    Sql::Query logins = Sql::exec(QStringLiteral("SELECT Trainer_UserId, Trainer_Num FROM TrainerInformation"), {}, db);
    while (logins.next()) {
        // A NULL number would read as 0, so it is ruled out first; a login row without a number is
        // never excepted.
        const bool excepted = exceptUser && !logins.value(1).isNull() && logins.value(1).toInt() == *exceptUser;
        if (!excepted && sameText(logins.value(0).toString(), loginName)) {
            return true;
        }
    }
    return false;
}

qint32 nextUserNumber(const QSqlDatabase& db)
{
    Sql::Query used = Sql::exec(numbersInUse() + QStringLiteral(" ORDER BY n"), {}, db);
    // Relies on the ascending order: the candidate moves up while the numbers follow on without a
    // gap. With 1, 2 and 4 in use it reaches 3, sees 4 and stops; with none in use it stays 1. The
    // 64-bit type lets it pass the largest qint32 without overflowing, so that the check below can
    // notice it.
    qint64 candidate = 1;
    while (used.next()) {
        const qint64 number = used.value(0).toLongLong();
        if (number > candidate) {
            break;
        }
        if (number == candidate) {
            ++candidate;
        }
    }
    if (candidate > std::numeric_limits<qint32>::max()) {
        throw AppError(ErrorNumber::OutOfIdentifiers, QStringLiteral("Every user number is taken."));
    }
    return static_cast<qint32>(candidate);
}

Created create(const QSqlDatabase& db, const NewUserRecord& record, const QDate& today,
               const Provisioning::Progress& progress)
{
    if (record.passwordHash.isEmpty()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The new user has no password."));
    }
    if (!record.birthDate.isValid()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The birth date is not a valid date."));
    }
    NewUserRecord user = record;
    // Trimmed once up front, so that the name check, the login row and the copies all work with
    // the same text. The login name stays as typed.
    user.firstName = record.firstName.trimmed();
    user.lastName = record.lastName.trimmed();

    Created created;
    Transaction transaction(db);
    if (loginNameTaken(db, user.loginName)) {
        created.outcome = Outcome::LoginNameTaken;
        return created;
    }
    if (nameTaken(db, user.firstName, user.lastName)) {
        created.outcome = Outcome::NameTaken;
        return created;
    }
    // Tested inside the transaction, because the number was proposed when the window opened and
    // may have been used since.
    if (user.userNumber <= 0 || !numberFree(db, user.userNumber)) {
        user.userNumber = nextUserNumber(db);
    }

    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num, Trainer_UserId, Trainer_PassWord, "
                             "Trainer_Name, Trainer_LastName) VALUES (?, ?, ?, ?, ?)"),
              {user.userNumber, user.loginName, user.passwordHash, user.firstName, user.lastName}, db);
    UserRecordStore::insertPersonalRecord(db, user);
    UserRecordStore::addBirthdays(db, user.userNumber, user.birthDate, today);
    // Refuses a number that already owns rows in a target table, so the steps before it must not
    // write to those tables. It opens a Transaction of its own while this one is still open.
    created.switches = Provisioning::provision(db, user.userNumber, user.firstName, user.lastName, progress);

    transaction.commit();
    // Set only after the commit, so the number stays 0 in a refused result.
    created.userNumber = user.userNumber;
    return created;
}

} // namespace NewUserStore

} // namespace Korvane
