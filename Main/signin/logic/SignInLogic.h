#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace Korvane::SignInLogic {

struct Account
{
    qint32 number = 0;
    QString firstName;
    QString lastName;
};

enum class Outcome
{
    SignedIn,
    UnknownName,   // no user has this login name: a new account may be offered
    WrongPassword, // the name is a user's, the password is not theirs
};

// Checks a login name (without regard to case) and password against the stored password hashes.
Outcome authenticate(const QSqlDatabase& db, const QString& userName, const QString& password, Account* account);

// True when no user has signed up yet.
bool noUsers(const QSqlDatabase& db);

// Moves the user's stored birthdays that have come (on or before today) on to the next ones after
// today and brings the stored age in line with the birth date. True when a birthday had come.
// A user without exactly one row of birthdays is left alone.
bool checkBirthdate(const QSqlDatabase& db, qint32 user, const QDate& today);

} // namespace Korvane::SignInLogic
