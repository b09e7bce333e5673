/*
 * Checks what is typed into the user-record boxes and moves a record to and from the database. The
 * box checks keep no state of their own and return a verdict that the window applies; missing
 * repeats the required tests over a whole set of entries, and focusField picks one box from its
 * result. The store functions validate nothing, so the checks have to come first. Insert and
 * update share one column list, and load reverses its conversions, such as total inches back into
 * feet and inches.
 */
#include "UserRecord.h"

#include "users/logic/Birthdays.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace Korvane {

namespace UserRecordChecks {
namespace {

constexpr int MinimumAge = 1;
constexpr int MaximumAge = 99;
// The stored heights the height lists show.
constexpr int ShortestShownHeight = 51;
constexpr int TallestShownHeight = 90;

// Shared by the typed age and the age worked out from a birth date, so both boxes accept the same
// range, ends included.
bool isAcceptedAge(int years)
{
    return years >= MinimumAge && years <= MaximumAge;
}

} // namespace

const CheckRules& CheckRules::newUser()
{
    // Built once, on the first call, so the returned reference stays valid. The values are
    // positional and must follow the field order of CheckRules.
    static const CheckRules rules{readyStatus(), QStringLiteral("Please pick one of the title drop down entries.  "),
                                  false, false, QStringLiteral("(999)999-9999;_")};
    return rules;
}

const CheckRules& CheckRules::editUser()
{
    // This mask has blanks where the new-user mask has none, so a number stored by one window
    // needs fitPhoneNumber before the other can show it.
    static const CheckRules rules{QStringLiteral("Please edit your user information and press save....."),
                                  QStringLiteral("Please pick one of the drop down entries.  "), true, true,
                                  QStringLiteral("(999) 999 - 9999;_")};
    return rules;
}

QString readyStatus()
{
    return QStringLiteral("Please enter your user information and press save.....");
}

// The comparison is exact, so "Mr" without its dot or "mr." is refused, and a refusal empties the
// box.
Verdict title(const QString& text, const CheckRules& rules)
{
    static const QStringList titles{QStringLiteral("Ms."), QStringLiteral("Mrs."), QStringLiteral("Mr."),
                                    QStringLiteral("Miss."), QStringLiteral("Dr.")};
    if (text.isEmpty() || titles.contains(text)) {
        return {true, text, rules.ready, Colour::Normal, false};
    }
    return {false, QString(), rules.titleHint, rules.tintRefusedTitle ? Colour::Tinted : Colour::Unchanged, true};
}

// Unlike the title, an empty gender is refused. An accepted "f" comes back as "F", so the box
// holds upper case.
Verdict gender(const QString& text, const CheckRules& rules)
{
    if (isGender(text)) {
        return {true, text.toUpper(), rules.ready, Colour::Normal, false};
    }
    return {false, QString(), QStringLiteral("Please pick one of the gender drop down entries.  "), Colour::Tinted,
            true};
}

// Tests only that something is there; the text is not read as a number here.
Verdict heightFeet(const QString& text, const CheckRules& rules)
{
    if (text.isEmpty()) {
        return {false, text, QStringLiteral("Please add your height in feet  "), Colour::Tinted,
                rules.refocusMissingFeet};
    }
    return {true, text, rules.ready, Colour::Normal, false};
}

// An accepted age keeps its text as typed, so "07" stays "07", and its empty status leaves the
// status line alone. A refusal empties the box but does not pull the focus back.
Verdict age(const QString& text)
{
    if (typedAge(text)) {
        return {true, text, QString(), Colour::Normal, false};
    }
    return {false, QString(), QStringLiteral("Please enter a valid age in years."), Colour::Tinted, false};
}

BirthDateVerdict birthDate(const QString& text, const QDate& today)
{
    const QDate date = parseBirthDate(text);
    if (!date.isValid()) {
        // Without a readable date there is no age to show, so the age box is emptied too, but its
        // colour stays as it was because the mistake lies in the date.
        return {{false, QString(), QStringLiteral("Please enter a full date in the format MM/DD/YYYY "), Colour::Tinted,
                 true},
                {false, QString(), QString(), Colour::Unchanged, false}};
    }
    const int years = Birthdays::age(date, today);
    if (!isAcceptedAge(years)) {
        // The date is real but its age is out of range, for instance 0 or 100, so both boxes are
        // emptied and tinted, while the focus returns to the date only.
        return {{false, QString(),
                 QStringLiteral("You have entered an invalid date. Please check the date you have entered."),
                 Colour::Tinted, true},
                {false, QString(), QString(), Colour::Tinted, false}};
    }
    // The age is written without padding, "7" and not "07"; typedAge accepts either form.
    return {{true, text, QString(), Colour::Normal, false},
            {true, QString::number(years), QString(), Colour::Normal, false}};
}

QDate parseBirthDate(const QString& text)
{
    // Ten characters are two for the month, two for the day, four for the year and two slashes; a
    // shorter or longer text is rejected before parsing.
    if (text.size() != 10) {
        return {};
    }
    return QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
}

// An untouched masked box still holds its brackets, dash and blanks, so testing for empty text
// would not show that nothing was typed.
bool hasDigits(const QString& masked)
{
    for (const QChar c : masked) {
        if (c.isDigit()) {
            return true;
        }
    }
    return false;
}

// Example: "(12_)345-6789" with the mask "(999) 999 - 9999;_" splits into "12", "345" and "6789"
// and gives "(12_) 345 - 6789". Filling by parts keeps the short area code from borrowing the 3 of
// the next group.
QString fitPhoneNumber(const QString& stored, const QString& inputMask)
{
    const auto digitsOf = [](QStringView text) {
        QString digits;
        for (const QChar c : text) {
            if (c.isDigit()) {
                digits += c;
            }
        }
        return digits;
    };
    const qsizetype open = stored.indexOf(QLatin1Char('('));
    const qsizetype close = stored.indexOf(QLatin1Char(')'), open + 1);
    const qsizetype dash = stored.indexOf(QLatin1Char('-'), close + 1);
    QStringList parts;
    // All three marks must occur in this order. Otherwise parts stays empty and the digits are
    // used in one run, so "5551234" fills "(999)999-9999;_" as "(555)123-4___".
    if (open >= 0 && close > open && dash > close) {
        parts = {digitsOf(QStringView(stored).mid(open + 1, close - open - 1)),
                 digitsOf(QStringView(stored).mid(close + 1, dash - close - 1)),
                 digitsOf(QStringView(stored).mid(dash + 1))};
    }

    // In a Qt input mask the character after the semicolon is the blank, a space when none is
    // given. A mask with a semicolon must therefore have a character after it, or the index below
    // runs past the end.
    const qsizetype semicolon = inputMask.lastIndexOf(QLatin1Char(';'));
    const QString mask = semicolon < 0 ? inputMask : inputMask.left(semicolon);
    const QChar blank = semicolon < 0 ? QLatin1Char(' ') : inputMask.at(semicolon + 1);
    QString remaining = digitsOf(stored); // for a number without the parts
    QString text;
    int group = -1;
    qsizetype place = 0; // within the group
    bool inGroup = false;
    for (const QChar c : mask) {
        // Anything but a digit place is copied as it stands and ends the current group, so the
        // next digit place starts a new one.
        if (c != QLatin1Char('9') && c != QLatin1Char('0') && c != QLatin1Char('#')) {
            text += c;
            inGroup = false;
            continue;
        }
        if (!inGroup) {
            inGroup = true;
            ++group;
            place = 0;
        }
        QChar digit = blank;
        if (parts.isEmpty()) {
            if (!remaining.isEmpty()) {
                digit = remaining.front();
                remaining.remove(0, 1);
            }
        } else if (group < parts.size() && place < parts.at(group).size()) {
            // Reached only while the part still has a digit for this place. Digits beyond the
            // mask's places are dropped, and missing ones leave the blank.
            digit = parts.at(group).at(place);
        }
        text += digit;
        ++place;
    }
    return text;
}

bool isGender(const QString& text)
{
    const QString upper = text.toUpper();
    return upper == QLatin1String("M") || upper == QLatin1String("F");
}

// Pads with the locale's own zero so that both digits belong to one script. Negative numbers are
// left out, since a zero would land before the minus sign.
QString ageText(int years)
{
    const QString number = SystemFormats::wholeNumber(years);
    return years >= 0 && years < 10 ? SystemFormats::numberLocale().zeroDigit() + number : number;
}

std::optional<int> typedAge(const QString& text)
{
    const QString digits = text.trimmed();
    // Two digits are enough for the highest accepted age, and the limit also keeps the sum below
    // from overflowing.
    if (digits.isEmpty() || digits.size() > 2) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        if (!c.isDigit()) {
            return std::nullopt;
        }
    }
    int years = 0;
    for (const QChar c : digits) {
        // Uses each character's digit value, so digits of other scripts count too: "07" gives 0,
        // then 0 * 10 + 7 = 7. "00" gets this far but is refused by the range test.
        years = years * 10 + c.digitValue();
    }
    return isAcceptedAge(years) ? std::optional<int>(years) : std::nullopt;
}

// Example: 70 gives 5 feet 10 inches, and the limits 51 and 90 give 4 feet 3 and 7 feet 6. A
// fraction such as 70.5 gives nothing, and neither does 0, the value stored when no height is
// chosen.
std::optional<QPair<int, int>> splitHeight(double inches)
{
    if (inches != std::floor(inches) || inches < ShortestShownHeight || inches > TallestShownHeight) {
        return std::nullopt;
    }
    const int whole = static_cast<int>(inches);
    return QPair<int, int>(whole / 12, whole % 12);
}

QList<Field> missing(const Entries& entries, const QDate& today)
{
    QList<Field> fields;
    // Text that is not a number converts to 0, so it counts as missing just like an empty or
    // negative number.
    if (entries.traineeId.trimmed().toInt() <= 0) {
        fields << Field::TraineeId;
    }
    if (entries.firstName.trimmed().isEmpty()) {
        fields << Field::FirstName;
    }
    if (entries.lastName.trimmed().isEmpty()) {
        fields << Field::LastName;
    }
    // Runs the full box check, so a real date whose age on the given day is out of range is
    // reported as missing as well.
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

std::optional<Field> focusField(const QList<Field>& missing)
{
    // This order is not the order of missing: with the emergency phone and the age both missing,
    // the phone is listed first but the age gets the focus. When only the user number is missing,
    // nothing is chosen.
    for (const Field field : {Field::FirstName, Field::LastName, Field::BirthDate, Field::Age, Field::Gender,
                              Field::EmergencyPhone, Field::HeightFeet}) {
        if (missing.contains(field)) {
            return field;
        }
    }
    return std::nullopt;
}

} // namespace UserRecordChecks

namespace UserRecordStore {
namespace {

using ColumnValues = QList<QPair<QLatin1String, QVariant>>;

// The personal record's columns with the values stored for the record; `Cust_TrainerNum` holds the
// owner number.
ColumnValues personalRecord(const UserRecord& record, qint32 owner)
{
    // Insert and update both bind their values in this order. Phone numbers are kept exactly as
    // given, with mask and blanks, while the other typed texts, apart from the gender, are
    // trimmed. The height becomes total inches, so 5 feet 10 is stored as 5 * 12 + 10 = 70.
    return {
        {QLatin1String("Cust_TraineeID"), record.userNumber},
        {QLatin1String("Cust_BillingAddress"), record.address.trimmed()},
        {QLatin1String("Cust_City"), record.city.trimmed()},
        {QLatin1String("Cust_CompanyName"), record.companyName.trimmed()},
        {QLatin1String("Cust_Country"), record.country.trimmed()},
        {QLatin1String("Cust_CompanyOrDept"), record.dept.trimmed()},
        {QLatin1String("Cust_EmailAddress"), record.email.trimmed()},
        {QLatin1String("Cust_FaxNumber"), record.fax},
        {QLatin1String("Cust_FirstName"), record.firstName.trimmed()},
        {QLatin1String("Cust_LastName"), record.lastName.trimmed()},
        {QLatin1String("Cust_Notes"), record.notes.trimmed()},
        {QLatin1String("Cust_PhoneNumber"), record.phone},
        {QLatin1String("Cust_BirthDate"), SystemFormats::isoDate(record.birthDate)},
        {QLatin1String("Cust_StateOrProvince"), record.state.trimmed()},
        {QLatin1String("Cust_PostalCode"), record.zip.trimmed()},
        {QLatin1String("Cust_TrainerNum"), owner},
        {QLatin1String("Cust_TraineeAge"), record.age},
        {QLatin1String("Cust_TraineeSex"), record.sex},
        {QLatin1String("Cust_EmergencyPhone"), record.emergencyPhone},
        {QLatin1String("Cust_ContactTitle"), record.title.trimmed()},
        {QLatin1String("Cust_Height"), static_cast<double>(record.heightFeet * 12 + record.heightInches)},
    };
}

// A stored text as the windows show it: null as the empty text, anything else without the blanks
// around it.
QString shown(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

// Tries the ISO form that this store writes first, then "MM/DD/YYYY". Text in neither form gives
// an invalid date.
QDate storedDate(const QString& text)
{
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    return iso.isValid() ? iso : UserRecordChecks::parseBirthDate(text);
}

} // namespace

// The record's own number is passed as the owner. Nothing here looks for an existing record of
// that number.
void insertPersonalRecord(const QSqlDatabase& db, const UserRecord& record)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (const auto& [column, value] : personalRecord(record, record.userNumber)) {
        columns << column;
        marks << QStringLiteral("?");
        values << value;
    }
    Sql::exec(QStringLiteral("INSERT INTO Customers (%1) VALUES (%2)")
                  .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values, db);
}

bool updatePersonalRecord(const QSqlDatabase& db, const UserRecord& record, qint32 owner)
{
    QStringList assignments;
    QVariantList values;
    for (const auto& [column, value] : personalRecord(record, owner)) {
        assignments << column + QStringLiteral(" = ?");
        values << value;
    }
    // Has to be appended last, because its mark in the WHERE clause comes after those of all the
    // assignments.
    values << record.userNumber;
    // The inner query limits the change to the row with the lowest rowid, the same one load reads;
    // further rows with this user number stay untouched.
    const Sql::Query update =
        Sql::exec(QStringLiteral("UPDATE Customers SET %1 WHERE rowid = "
                                 "(SELECT rowid FROM Customers WHERE Cust_TraineeID = ? ORDER BY rowid LIMIT 1)")
                      .arg(assignments.join(QStringLiteral(", "))),
                  values, db);
    // SQLite counts a matched row even when its values stay the same, so saving without changes
    // still returns true.
    return update.numRowsAffected() > 0;
}

void addBirthdays(const QSqlDatabase& db, qint32 userNumber, const QDate& birthDate, const QDate& today)
{
    // The statement has nine marks and three are filled here, so the loop must add exactly six
    // birthdays. The name column is stored as empty text.
    QVariantList dates{userNumber, QString(), SystemFormats::isoDate(birthDate)};
    for (const QDate& birthday : Birthdays::upcoming(birthDate, today)) {
        dates << SystemFormats::isoDate(birthday);
    }
    Sql::exec(QStringLiteral("INSERT INTO Trainee_Dates (Trainee_Num, Trainee_Name, Trainee_Birthday, "
                             "Trainee_Log_Date1, Trainee_Log_Date2, Trainee_Log_Date3, Trainee_Log_Date4, "
                             "Trainee_Log_Date5, Trainee_Log_Date6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              dates, db);
}

std::optional<UserRecord> load(const QSqlDatabase& db, qint32 userNumber)
{
    // The values below are read by position, so a column added or moved here shifts their indexes.
    Sql::Query row = Sql::exec(
        QStringLiteral("SELECT Cust_BillingAddress, Cust_City, Cust_CompanyName, Cust_Country, Cust_CompanyOrDept, "
                       "Cust_EmailAddress, Cust_FaxNumber, Cust_FirstName, Cust_LastName, Cust_Notes, "
                       "Cust_PhoneNumber, Cust_BirthDate, Cust_StateOrProvince, Cust_PostalCode, Cust_ContactTitle, "
                       "Cust_TraineeAge, Cust_TraineeSex, Cust_EmergencyPhone, Cust_Height FROM Customers "
                       "WHERE Cust_TraineeID = ? ORDER BY rowid LIMIT 1"),
        {userNumber}, db);
    if (!row.next()) {
        return std::nullopt;
    }
    UserRecord record;
    record.userNumber = userNumber;
    record.address = shown(row.value(0));
    record.city = shown(row.value(1));
    record.companyName = shown(row.value(2));
    record.country = shown(row.value(3));
    record.dept = shown(row.value(4));
    record.email = shown(row.value(5));
    record.fax = shown(row.value(6));
    record.firstName = shown(row.value(7));
    record.lastName = shown(row.value(8));
    record.notes = shown(row.value(9));
    record.phone = shown(row.value(10));
    record.birthDate = storedDate(shown(row.value(11)));
    record.state = shown(row.value(12));
    record.zip = shown(row.value(13));
    record.title = shown(row.value(14));
    record.age = row.value(15).toInt();
    record.sex = shown(row.value(16));
    record.emergencyPhone = shown(row.value(17));
    // A height that cannot be split leaves both fields at 0, which stands for no height chosen.
    if (const auto height = UserRecordChecks::splitHeight(row.value(18).toDouble())) {
        record.heightFeet = height->first;
        record.heightInches = height->second;
    }
    return record;
}

} // namespace UserRecordStore

} // namespace Korvane
