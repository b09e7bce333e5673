#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace Korvane::LoginChange {

// A user's login as the change-login window shows it; the password is never read out.
struct Login
{
    qint32 number = 0;
    QString loginName;
    QString firstName;
    QString lastName;
};

// The user's login row (its texts trimmed); nothing for user number 0 or less, or a user without one.
std::optional<Login> load(const QSqlDatabase& db, qint32 user);

// What the window collected, as typed.
struct Request
{
    qint32 user = 0;
    QString loginName; // stored as typed
    QString currentPassword;
    QString newPassword;     // compared with the confirmation exactly as typed
    QString confirmPassword; // the one stored, as typed
};

enum class Outcome
{
    Saved,
    PasswordsBlank, // a password box holds nothing but blanks
    NotMatching,    // the two passwords differ (blanks and case count), or the login name is blank
    NoLogin,        // the user has no login row
    WrongPassword,  // the current password is not the user's
    LoginNameTaken, // another user signs in with the new login name (case does not count)
};

// Checks the request and stores the new login name and the new password's hash in one statement.
// Anything but Saved changes nothing.
Outcome save(const QSqlDatabase& db, const Request& request);

} // namespace Korvane::LoginChange
