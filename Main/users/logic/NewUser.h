#pragma once

#include "users/logic/Provisioning.h"
#include "users/logic/UserRecord.h"

#include <QDate>
#include <QSqlDatabase>

#include <optional>

namespace Korvane {

// What the new-user window collected, with the login typed at the sign-in.
struct NewUserRecord : UserRecord
{
    QString loginName;
    QString passwordHash; // the password typed at the sign-in, as stored (PasswordHash::hash)
};

// The new-user window checks its boxes as every user-record window does.
namespace NewUserChecks = UserRecordChecks;

// A new user: the user number, the login row, the personal record, the birthdays and the copies of
// the starter data, stored together or not at all.
namespace NewUserStore {

enum class Outcome
{
    Saved,
    LoginNameTaken, // another user signs in with this name (case does not count)
    NameTaken,      // a user with this first and last name exists already
};

struct Created
{
    Outcome outcome = Outcome::Saved;
    qint32 userNumber = 0; // the number the user was given; 0 when nothing was stored
    StartUpSwitches switches;
};

// True when a user signs in with this login name (case does not count); the excepted user's own
// login does not count.
bool loginNameTaken(const QSqlDatabase& db, const QString& loginName, std::optional<qint32> exceptUser = std::nullopt);

// The smallest number from 1 that no column of UserColumns::all() holds.
qint32 nextUserNumber(const QSqlDatabase& db);

// Creates the user in one transaction: gives the record's user number when it is still free and
// otherwise draws the smallest free one (another window may have taken it meanwhile), writes the
// login row, the personal record and the birthday row with the six birthdays after today, and
// provisions the user's copies of the starter data and start-up switches, reporting the copies'
// progress. A refusal or a failure stores nothing. Throws AppError when the record holds no
// password or a step fails.
Created create(const QSqlDatabase& db, const NewUserRecord& record, const QDate& today,
               const Provisioning::Progress& progress = {});

} // namespace NewUserStore

} // namespace Korvane
