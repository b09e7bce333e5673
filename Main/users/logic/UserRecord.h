#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace Korvane {

// A user's personal record as the user-record windows show it. Texts are as typed; the store trims
// what it keeps trimmed.
struct UserRecord
{
    qint32 userNumber = 0;
    QString firstName;
    QString lastName;
    QString title;
    QDate birthDate;
    int age = 0;
    QString sex;
    int heightFeet = 0;   // 0 when no height is chosen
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

// The checks of the user-record windows' boxes, as plain functions of what was typed.
namespace UserRecordChecks {

// Where the new-user and the edit-user windows' checks differ.
struct CheckRules
{
    QString ready;     // the status line while everything typed so far is in order
    QString titleHint; // the status line when a title is refused
    bool tintRefusedTitle = false;
    bool refocusMissingFeet = false;
    QString phoneMask; // the input mask of the phone, fax and emergency boxes

    static const CheckRules& newUser();
    static const CheckRules& editUser();
};

// The status line of the new-user window while everything typed so far is in order.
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
Verdict title(const QString& text, const CheckRules& rules = CheckRules::newUser());
// Gender: "M" or "F" in either case, turned into upper case.
Verdict gender(const QString& text, const CheckRules& rules = CheckRules::newUser());
// Height in feet: a chosen entry.
Verdict heightFeet(const QString& text, const CheckRules& rules = CheckRules::newUser());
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
// A stored phone number as a box with the given input mask shows it, whichever window's mask it was
// stored with: the digits of its area code, exchange and line (the parts that the brackets and the
// dash set apart; read in turn when it has none of them) fill the mask's three groups of digit
// places in order, and the mask's blank stands in the places a part does not fill.
QString fitPhoneNumber(const QString& stored, const QString& inputMask);
// True for "M" or "F" in either case.
bool isGender(const QString& text);

// A stored age as the age box shows it: two digits at least ("07", "00" for none).
QString ageText(int years);
// A whole number of years from 1 to 99, typed as digits only (of any script, as the box shows a stored
// age in the locale's digits).
std::optional<int> typedAge(const QString& text);
// A stored height in inches as feet and inches, for a whole number of inches from 51 to 90;
// nothing for any other height.
std::optional<QPair<int, int>> splitHeight(double inches);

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

// The required fields that are missing or not valid, in the order of the check. An age that is
// empty or not a whole number from 1 to 99 is missing, and so is a name of blanks only.
QList<Field> missing(const Entries& entries, const QDate& today);
// Where the focus goes: the first missing field in the order first name, last name, birth date,
// age, gender, emergency phone, height in feet. The user number is never typed, so never chosen.
std::optional<Field> focusField(const QList<Field>& missing);

} // namespace UserRecordChecks

// The rows that hold a user's personal record: `Customers` and the birthday row of `Trainee_Dates`.
// Every function runs inside the caller's transaction when there is one.
namespace UserRecordStore {

// Adds the personal record; the owner columns take the record's user number.
void insertPersonalRecord(const QSqlDatabase& db, const UserRecord& record);

// Rewrites the first personal record of the record's user number, with the given owner number in
// `Cust_TrainerNum`. False when the user has no personal record.
bool updatePersonalRecord(const QSqlDatabase& db, const UserRecord& record, qint32 owner);

// Adds the user's birthday row: the birth date and the six birthdays after today.
void addBirthdays(const QSqlDatabase& db, qint32 userNumber, const QDate& birthDate, const QDate& today);

// The first personal record of the user number, as the windows show it; nothing when there is none.
std::optional<UserRecord> load(const QSqlDatabase& db, qint32 userNumber);

} // namespace UserRecordStore

} // namespace Korvane
