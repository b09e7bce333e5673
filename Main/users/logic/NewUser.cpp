#include "NewUser.h"

#include "users/logic/Provisioning.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/PasswordHash.h"

#include <QSqlQuery>
#include <QStringList>

#include <limits>

namespace Korvane {

namespace NewUserStore {
namespace {

// Every column that holds a user number outside the copies a new user receives.
const QList<QPair<QString, QString>>& ownColumns()
{
    static const QList<QPair<QString, QString>> columns{
        {QStringLiteral("TrainerInformation"), QStringLiteral("Trainer_Num")},
        {QStringLiteral("Customers"), QStringLiteral("Cust_TraineeID")},
        {QStringLiteral("Customers"), QStringLiteral("Cust_TrainerNum")},
        {QStringLiteral("Trainee_Dates"), QStringLiteral("Trainee_Num")},
        {QStringLiteral("Program_Options"), QStringLiteral("Options_TraineeNum")},
    };
    return columns;
}

// The user numbers above 0 that some row holds, as one query (the names are our own constants).
QString numbersInUse()
{
    QStringList selects;
    auto columns = ownColumns();
    columns += Provisioning::targetTables();
    for (const auto& [table, column] : columns) {
        selects << QStringLiteral("SELECT %1 AS n FROM %2").arg(column, table);
    }
    return QStringLiteral("SELECT DISTINCT n FROM (%1) WHERE n > 0").arg(selects.join(QStringLiteral(" UNION ")));
}

bool sameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool nameTaken(const QSqlDatabase& db, const QString& firstName, const QString& lastName)
{
    QSqlQuery names = Sql::exec(QStringLiteral("SELECT Cust_FirstName, Cust_LastName FROM Customers"), {}, db);
    while (names.next()) {
        if (sameText(names.value(0).toString().trimmed(), firstName) &&
            sameText(names.value(1).toString().trimmed(), lastName)) {
            return true;
        }
    }
    return false;
}

void checkNumber(const QSqlDatabase& db, qint32 user)
{
    if (user <= 0) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("User number %1 cannot be given to a new user.").arg(user));
    }
    if (Sql::exec(numbersInUse() + QStringLiteral(" AND n = ?"), {user}, db).next()) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("User number %1 already belongs to a user.").arg(user));
    }
}

} // namespace

bool loginNameTaken(const QSqlDatabase& db, const QString& loginName, std::optional<qint32> exceptUser)
{
    QSqlQuery logins = Sql::exec(QStringLiteral("SELECT Trainer_UserId, Trainer_Num FROM TrainerInformation"), {}, db);
    while (logins.next()) {
        const bool excepted = exceptUser && !logins.value(1).isNull() && logins.value(1).toInt() == *exceptUser;
        if (!excepted && sameText(logins.value(0).toString(), loginName)) {
            return true;
        }
    }
    return false;
}

qint32 nextUserNumber(const QSqlDatabase& db)
{
    QSqlQuery used = Sql::exec(numbersInUse() + QStringLiteral(" ORDER BY n"), {}, db);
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

Outcome save(const QSqlDatabase& db, const NewUserRecord& record, const QDate& today)
{
    const QString firstName = record.firstName.trimmed();
    const QString lastName = record.lastName.trimmed();
    const QString passwordHash = PasswordHash::hash(record.password);
    const qint32 user = record.userNumber;
    if (!record.birthDate.isValid()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The birth date is not a valid date."));
    }

    Transaction transaction(db);
    checkNumber(db, user);
    if (loginNameTaken(db, record.loginName)) {
        return Outcome::LoginNameTaken;
    }
    if (nameTaken(db, firstName, lastName)) {
        return Outcome::NameTaken;
    }

    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num, Trainer_UserId, Trainer_PassWord, "
                             "Trainer_Name, Trainer_LastName) VALUES (?, ?, ?, ?, ?)"),
              {user, record.loginName, passwordHash, firstName, lastName}, db);

    UserRecordStore::insertPersonalRecord(db, record);
    UserRecordStore::addBirthdays(db, user, record.birthDate, today);

    transaction.commit();
    return Outcome::Saved;
}

void remove(const QSqlDatabase& db, qint32 userNumber)
{
    if (userNumber <= 0) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("User number %1 holds the templates; it is never removed.").arg(userNumber));
    }
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM TrainerInformation WHERE Trainer_Num = ?"), {userNumber}, db);
    Sql::exec(QStringLiteral("DELETE FROM Customers WHERE Cust_TraineeID = ? OR Cust_TrainerNum = ?"),
              {userNumber, userNumber}, db);
    Sql::exec(QStringLiteral("DELETE FROM Trainee_Dates WHERE Trainee_Num = ?"), {userNumber}, db);
    transaction.commit();
}

} // namespace NewUserStore

} // namespace Korvane
