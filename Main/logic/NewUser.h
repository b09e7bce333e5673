#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace Korvane {

// What the new-user window collected, with the login typed at the sign-in. Texts are as typed;
// the store trims what it keeps trimmed.
struct NewUserRecord
{
    qint32 userNumber = 0;
    QString loginName;
    QString password; // as typed at the sign-in; only its hash is stored
    QString firstName;
    QString lastName;
    QString title;
    QDate birthDate;
    int age = 0;
    QString sex;
    int heightFeet = 0;
    int heightInches = 0; // 0 when no inches were chosen
    // The masked boxes as shown, or empty when no digit was typed.
    QString phone;
    QString fax;
    QString emergencyPhone;
    QString companyName;
    QString dept;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString email;
    QString country;
    QString notes;
};

// The checks of the new-user window's boxes, as plain functions of what was typed.
namespace NewUserChecks {

// The status line while everything typed so far is in order.
QString readyStatus();

enum class Colour
{
    Unchanged,
    Normal,
    Tinted,
};

// What a check makes of one box.
struct Verdict
{
    bool valid = true;
    QString text;   // the box's text after the check
    QString status; // the status line; empty leaves it as it is
    Colour colour = Colour::Unchanged;
    bool refocus = false; // the focus goes back to the box
};

// Title: one of the list's entries exactly; an empty title is allowed (the field is optional).
Verdict title(const QString& text);
// Gender: "M" or "F" in either case, turned into upper case.
Verdict gender(const QString& text);
// Height in feet: a chosen entry.
Verdict heightFeet(const QString& text);
// Age: whole years from 1 to 99.
Verdict age(const QString& text);

struct BirthDateVerdict
{
    Verdict birthDate;
    Verdict age; // the age box, filled from the birth date
};
// Birth date "MM/DD/YYYY": a full, real date that gives an age from 1 to 99 on the given day.
BirthDateVerdict birthDate(const QString& text, const QDate& today);

// The date of a full "MM/DD/YYYY" text; invalid for anything else.
QDate parseBirthDate(const QString& text);
// True when a masked phone box holds at least one digit.
bool hasDigits(const QString& masked);

// The required fields, in the order the save checks them.
enum class Field
{
    TraineeId,
    FirstName,
    LastName,
    BirthDate,
    EmergencyPhone,
    Age,
    Gender,
    HeightFeet,
};

struct Entries
{
    QString traineeId;
    QString firstName;
    QString lastName;
    QString birthDate;
    QString emergencyPhone;
    QString age;
    QString gender;
    QString heightFeet;
};

// The required fields that are missing or not valid, in the order of the check.
QList<Field> missing(const Entries& entries, const QDate& today);
// Where the focus goes: the first missing field in the order first name, last name, birth date,
// age, gender, emergency phone, height in feet. The user number is never typed, so never chosen.
std::optional<Field> focusField(const QList<Field>& missing);

} // namespace NewUserChecks

// The new user's rows: the user number, the login row, the personal record and the birthdays.
namespace NewUserStore {

enum class Outcome
{
    Saved,
    LoginNameTaken, // another user signs in with this name (case does not count)
    NameTaken,      // a user with this first and last name exists already
};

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
