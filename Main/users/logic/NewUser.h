#pragma once

#include "users/logic/UserRecord.h"

#include <QDate>
#include <QSqlDatabase>

#include <optional>

namespace Korvane {

// What the new-user window collected, with the login typed at the sign-in.
struct NewUserRecord : UserRecord
{
    QString loginName;
    QString password; // as typed at the sign-in; only its hash is stored
};

// The new-user window checks its boxes as every user-record window does.
namespace NewUserChecks = UserRecordChecks;

// The new user's rows: the user number, the login row, the personal record and the birthdays.
namespace NewUserStore {

enum class Outcome
{
    Saved,
    LoginNameTaken, // another user signs in with this name (case does not count)
    NameTaken,      // a user with this first and last name exists already
};

// True when a user signs in with this login name (case does not count); the excepted user's own
// login does not count.
bool loginNameTaken(const QSqlDatabase& db, const QString& loginName, std::optional<qint32> exceptUser = std::nullopt);

// The smallest number from 1 that no user's row holds: neither a login, a personal record, a
// birthday row, start-up switches nor any table a new user receives rows in.
qint32 nextUserNumber(const QSqlDatabase& db);

// Writes the login row (the password as a hash), the personal record and the birthday row with
// the six birthdays after today, all in one transaction. A refusal or a failure writes nothing.
// Throws AppError when the number is 0 or less or already a user's, or when a write fails.
Outcome save(const QSqlDatabase& db, const NewUserRecord& record, const QDate& today);

// Removes the rows save() wrote, in one transaction. Never touches user number 0.
void remove(const QSqlDatabase& db, qint32 userNumber);

} // namespace NewUserStore

} // namespace Korvane
