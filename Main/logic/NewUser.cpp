/*
 * Checks what is entered for a new user, then numbers, stores and removes that user. The checks
 * touch no database: each turns a text into a verdict with the text to keep, a status and a
 * colour, and missing() applies the same rules to all the entries at once for focusField() to
 * choose from. In the store, nextUserNumber() finds a free number, and save() tests it again with
 * the login and the name before it writes three tables in one transaction. A taken login or name
 * comes back as an outcome, while bad values are thrown.
 */
#include "NewUser.h"

#include "Birthdays.h"
#include "Provisioning.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/PasswordHash.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>
#include <QStringList>

#include <limits>

namespace Korvane {

namespace NewUserChecks {
namespace {

// Both limits hold for a typed age and for one worked out from a birth date.
constexpr int MinimumAge = 1;
constexpr int MaximumAge = 99;

bool isAcceptedAge(int years)
{
    return years >= MinimumAge && years <= MaximumAge;
}

// A whole number of years from 1 to 99, typed as digits only.
std::optional<int> typedAge(const QString& text)
{
    const QString digits = text.trimmed();
    // Two characters at most, so toInt() below cannot overflow: "100" is refused here, while "00"
    // gets through to the range check and fails there as 0.
    if (digits.isEmpty() || digits.size() > 2) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        // Compared with the characters themselves, since QChar::isDigit() also takes the digits of
        // other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    const int years = digits.toInt();
    return isAcceptedAge(years) ? std::optional<int>(years) : std::nullopt;
}

// The text is not trimmed, so "f" passes and "F " does not.
bool isGender(const QString& text)
{
    const QString upper = text.toUpper();
    return upper == QLatin1String("M") || upper == QLatin1String("F");
}

} // namespace

QString readyStatus()
{
    return QStringLiteral("Please enter your user information and press save.....");
}

// A title is optional: an empty text is accepted. Otherwise it must match an entry exactly, with
// its case and full stop, so "Mr" is refused.
Verdict title(const QString& text)
{
    static const QStringList titles{QStringLiteral("Ms."), QStringLiteral("Mrs."), QStringLiteral("Mr."),
                                    QStringLiteral("Miss."), QStringLiteral("Dr.")};
    if (text.isEmpty() || titles.contains(text)) {
        return {true, text, readyStatus(), Colour::Normal, false};
    }
    return {false, QString(), QStringLiteral("Please pick one of the title drop down entries.  "), Colour::Unchanged,
            true};
}

// Either case is accepted, and the verdict carries the capital: "m" comes back as "M".
Verdict gender(const QString& text)
{
    if (isGender(text)) {
        return {true, text.toUpper(), readyStatus(), Colour::Normal, false};
    }
    return {false, QString(), QStringLiteral("Please pick one of the gender drop down entries.  "), Colour::Tinted,
            true};
}

Verdict heightFeet(const QString& text)
{
    if (text.isEmpty()) {
        return {false, text, QStringLiteral("Please add your height in feet  "), Colour::Tinted, false};
    }
    return {true, text, readyStatus(), Colour::Normal, false};
}

// An accepted age comes back as typed, with the blanks around it that typedAge() ignores.
Verdict age(const QString& text)
{
    if (typedAge(text)) {
        return {true, text, QString(), Colour::Normal, false};
    }
    return {false, QString(), QStringLiteral("Please enter a valid age in years."), Colour::Tinted, false};
}

// Gives a verdict on the date and one on the age that follows from it. A text that is no date
// leaves the age's colour unchanged; a date whose age is outside 1 to 99 tints both; a good date
// supplies the age as text.
BirthDateVerdict birthDate(const QString& text, const QDate& today)
{
    const QDate date = parseBirthDate(text);
    if (!date.isValid()) {
        return {{false, QString(), QStringLiteral("Please enter a full date in the format MM/DD/YYYY "), Colour::Tinted,
                 true},
                {false, QString(), QString(), Colour::Unchanged, false}};
    }
    const int years = Birthdays::age(date, today);
    if (!isAcceptedAge(years)) {
        return {{false, QString(),
                 QStringLiteral("You have entered an invalid date. Please check the date you have entered."),
                 Colour::Tinted, true},
                {false, QString(), QString(), Colour::Tinted, false}};
    }
    return {{true, text, QString(), Colour::Normal, false},
            {true, QString::number(years), QString(), Colour::Normal, false}};
}

// Needs the full ten characters with leading zeros: "01/02/1990" is read, "1/2/1990" is not. A day
// that does not exist, such as "02/30/2000", gives an invalid date, which callers must test for.
QDate parseBirthDate(const QString& text)
{
    if (text.size() != 10) {
        return {};
    }
    return QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
}

// An unfilled input mask still has its brackets and dashes, so only a digit shows that something
// was entered.
bool hasDigits(const QString& masked)
{
    for (const QChar c : masked) {
        if (c.isDigit()) {
            return true;
        }
    }
    return false;
}

// The fields come in the order tested here, which is not the order of focus; focusField() has its
// own.
QList<Field> missing(const Entries& entries, const QDate& today)
{
    QList<Field> fields;
    // toInt() gives 0 for a text that is no number or too large, so these count as missing along
    // with 0 and negative numbers.
    if (entries.traineeId.trimmed().toInt() <= 0) {
        fields << Field::TraineeId;
    }
    if (entries.firstName.trimmed().isEmpty()) {
        fields << Field::FirstName;
    }
    if (entries.lastName.trimmed().isEmpty()) {
        fields << Field::LastName;
    }
    // Uses the full check, so a real date with an age out of range counts as missing too.
    if (!birthDate(entries.birthDate, today).birthDate.valid) {
        fields << Field::BirthDate;
    }
    if (!hasDigits(entries.emergencyPhone)) {
        fields << Field::EmergencyPhone;
    }
    if (!typedAge(entries.age)) {
        fields << Field::Age;
    }
    if (!isGender(entries.gender)) {
        fields << Field::Gender;
    }
    if (entries.heightFeet.isEmpty()) {
        fields << Field::HeightFeet;
    }
    return fields;
}

// The order of this list decides, not that of `missing`: with EmergencyPhone and Age both missing,
// Age gets the focus. TraineeId is not in it, so when that alone is missing there is no field to
// focus.
std::optional<Field> focusField(const QList<Field>& missing)
{
    for (const Field field : {Field::FirstName, Field::LastName, Field::BirthDate, Field::Age, Field::Gender,
                              Field::EmergencyPhone, Field::HeightFeet}) {
        if (missing.contains(field)) {
            return field;
        }
    }
    return std::nullopt;
}

} // namespace NewUserChecks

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
    // A copy, so that adding the provisioned tables leaves the static list of ownColumns() as it
    // is.
    auto columns = ownColumns();
    columns += Provisioning::targetTables();
    for (const auto& [table, column] : columns) {
        selects << QStringLiteral("SELECT %1 AS n FROM %2").arg(column, table);
    }
    // The text must end inside the WHERE clause, because callers append " AND n = ?" or " ORDER BY
    // n" to it. The condition also drops nulls and the templates' number.
    return QStringLiteral("SELECT DISTINCT n FROM (%1) WHERE n > 0").arg(selects.join(QStringLiteral(" UNION ")));
}

// Compared here and not in SQL because SQLite's own case folding covers ASCII letters only, while
// Qt's covers Unicode.
bool sameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool loginNameTaken(const QSqlDatabase& db, const QString& loginName)
{
    QSqlQuery logins = Sql::exec(QStringLiteral("SELECT Trainer_UserId FROM TrainerInformation"), {}, db);
    while (logins.next()) {
        if (sameText(logins.value(0).toString(), loginName)) {
            return true;
        }
    }
    return false;
}

// Both names must match within one row. Stored names are trimmed here; the caller passes its own
// already trimmed.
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

// Throws for a number that is not positive or that some row already holds, even one left in a
// single table.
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

// Finds the lowest free number by walking the used ones in ascending order. With 1, 2 and 4 in use
// the candidate goes from 1 to 2 to 3, then 4 is greater and ends the walk with 3. With none in
// use the answer is 1.
qint32 nextUserNumber(const QSqlDatabase& db)
{
    QSqlQuery used = Sql::exec(numbersInUse() + QStringLiteral(" ORDER BY n"), {}, db);
    // Wider than the result, so that stepping past the largest qint32 does not overflow and can be
    // reported below.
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

// Nothing is stored unless the outcome is Saved: the early returns and exceptions leave before the
// commit. The number is the caller's choice, normally from nextUserNumber(), and may have been
// taken since, hence the check here.
Outcome save(const QSqlDatabase& db, const NewUserRecord& record, const QDate& today)
{
    const QString firstName = record.firstName.trimmed();
    const QString lastName = record.lastName.trimmed();
    // Hashed before the transaction begins, so that this work does not prolong it.
    const QString passwordHash = PasswordHash::hash(record.password);
    const qint32 user = record.userNumber;
    if (!record.birthDate.isValid()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The birth date is not a valid date."));
    }

    // The checks belong in the same transaction as the inserts; outside it, another connection
    // could take the number or a name in between.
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

    // The values are bound by position and must follow the column list. The user's number goes in
    // twice, as trainee and as trainer, and the height is stored in inches: 5 feet 10 gives 70.
    Sql::exec(QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_BillingAddress, Cust_City, Cust_CompanyName, "
                             "Cust_Country, Cust_CompanyOrDept, Cust_EmailAddress, Cust_FaxNumber, Cust_FirstName, "
                             "Cust_LastName, Cust_Notes, Cust_PhoneNumber, Cust_BirthDate, Cust_StateOrProvince, "
                             "Cust_PostalCode, Cust_TrainerNum, Cust_TraineeAge, Cust_TraineeSex, "
                             "Cust_EmergencyPhone, Cust_ContactTitle, Cust_Height) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {user,
               record.address.trimmed(),
               record.city.trimmed(),
               record.companyName.trimmed(),
               record.country.trimmed(),
               record.dept.trimmed(),
               record.email.trimmed(),
               record.fax,
               firstName,
               lastName,
               record.notes.trimmed(),
               record.phone,
               SystemFormats::isoDate(record.birthDate),
               record.state.trimmed(),
               record.zip.trimmed(),
               user,
               record.age,
               record.sex,
               record.emergencyPhone,
               record.title.trimmed(),
               static_cast<double>(record.heightFeet * 12 + record.heightInches)},
              db);

    // Three values start the row and the birthdays fill the six log dates, so upcoming() has to
    // return exactly six for the nine placeholders.
    QVariantList dates{user, QString(), SystemFormats::isoDate(record.birthDate)};
    for (const QDate& birthday : Birthdays::upcoming(record.birthDate, today)) {
        dates << SystemFormats::isoDate(birthday);
    }
    Sql::exec(QStringLiteral("INSERT INTO Trainee_Dates (Trainee_Num, Trainee_Name, Trainee_Birthday, "
                             "Trainee_Log_Date1, Trainee_Log_Date2, Trainee_Log_Date3, Trainee_Log_Date4, "
                             "Trainee_Log_Date5, Trainee_Log_Date6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              dates, db);

    transaction.commit();
    return Outcome::Saved;
}

// Clears the three tables that save() fills, all or none. A row left under the number in another
// table that numbersInUse() reads keeps the number taken.
void remove(const QSqlDatabase& db, qint32 userNumber)
{
    if (userNumber <= 0) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("User number %1 holds the templates; it is never removed.").arg(userNumber));
    }
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM TrainerInformation WHERE Trainer_Num = ?"), {userNumber}, db);
    // Matching either column also removes customers with a different trainee number whose trainer
    // is this user.
    Sql::exec(QStringLiteral("DELETE FROM Customers WHERE Cust_TraineeID = ? OR Cust_TrainerNum = ?"),
              {userNumber, userNumber}, db);
    Sql::exec(QStringLiteral("DELETE FROM Trainee_Dates WHERE Trainee_Num = ?"), {userNumber}, db);
    transaction.commit();
}

} // namespace NewUserStore

} // namespace Korvane
