/*
 * Reads a user's login for display and replaces its name and password. A save goes from the checks
 * that need no database to the stored password and then to the name's uniqueness, and writes only
 * when all of them pass, so each refusal leaves the row untouched.
 */
#include "LoginChange.h"

#include "users/logic/NewUser.h"

#include "core/Database.h"
#include "core/PasswordHash.h"

#include <QSqlQuery>

namespace Korvane::LoginChange {
namespace {

QString trimmedText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

} // namespace

std::optional<Login> load(const QSqlDatabase& db, qint32 user)
{
    if (user <= 0) {
        return std::nullopt; // the template rows belong to no one
    }
    Sql::Query row = Sql::exec(QStringLiteral("SELECT Trainer_Num, Trainer_UserId, Trainer_Name, Trainer_LastName "
                                              "FROM TrainerInformation WHERE Trainer_Num = ? ORDER BY rowid LIMIT 1"),
                               {user}, db);
    if (!row.next()) {
        return std::nullopt;
    }
    return Login{row.value(0).toInt(), trimmedText(row.value(1)), trimmedText(row.value(2)), trimmedText(row.value(3))};
}

Outcome save(const QSqlDatabase& db, const Request& request)
{
    // The passwords are compared and stored exactly as typed, as the sign-in checks them: two that
    // differ only in blanks are two passwords, and storing either would lock the user out.
    if (request.newPassword.trimmed().isEmpty() || request.confirmPassword.trimmed().isEmpty()) {
        return Outcome::PasswordsBlank;
    }
    // Trimming serves only to detect a blank name; the name itself is stored untrimmed.
    if (request.loginName.trimmed().isEmpty() || request.newPassword != request.confirmPassword) {
        return Outcome::NotMatching;
    }
    if (request.user <= 0) {
        return Outcome::NoLogin;
    }
    const QVariant stored = Sql::scalar(
        QStringLiteral("SELECT Trainer_PassWord FROM TrainerInformation WHERE Trainer_Num = ? ORDER BY rowid LIMIT 1"),
        {request.user}, db);
    // An invalid value means that no row was found, which is told apart from a wrong password.
    if (!stored.isValid()) {
        return Outcome::NoLogin;
    }
    if (!PasswordHash::verify(stored.toString(), request.currentPassword)) {
        return Outcome::WrongPassword;
    }
    // Hashed before the transaction opens, so that it is not held open for this work.
    const QString passwordHash = PasswordHash::hash(request.confirmPassword);

    Transaction transaction(db);
    // The user's own row is left out of the comparison, so the name may stay the same, or change
    // only in case, while the password is replaced.
    if (NewUserStore::loginNameTaken(db, request.loginName, request.user)) {
        return Outcome::LoginNameTaken;
    }
    Sql::exec(QStringLiteral("UPDATE TrainerInformation SET Trainer_UserId = ?, Trainer_PassWord = ? "
                             "WHERE Trainer_Num = ?"),
              {request.loginName, passwordHash, request.user}, db);
    transaction.commit();
    return Outcome::Saved;
}

} // namespace Korvane::LoginChange
