/*
 * Estimates body fat percentages from a skinfold sum and an age, and keeps the tests in one table
 * per sex. Calculation runs from the box texts through density, siri and percent to the text that
 * shown makes. That text is parsed again on saving: complete takes the first look, refusal words
 * the message for the user, and add reads the numbers once more before it writes. The row of a
 * skinfold test, 0 to 2, indexes the coefficient, name, column and caption tables alike, so these
 * must keep the same order.
 */
#include "BodyFat.h"

#include "core/UserPresence.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"

#include <QLocale>
#include <QSqlQuery>

#include <cmath>
#include <limits>

namespace Korvane::BodyFat {
namespace {

// The terms of one equation. All four are stored as positive numbers; density subtracts b and d
// and adds a and c, so a new row must follow the same signs.
struct Coefficients
{
    double a;
    double b;
    double c;
    double d;
};

// The generalized skinfold equations: Jackson, Pollock and Ward for women, Jackson and Pollock for
// men; one row per skinfold test.
const Coefficients kWomen[SkinfoldTests]{
    {1.0994921, 0.0009929, 0.0000023, 0.0001392},
    {1.089733, 0.0009245, 0.0000025, 0.0000979},
    {1.097, 0.00046971, 0.00000056, 0.00012828},
};
const Coefficients kMen[SkinfoldTests]{
    {1.10938, 0.0008267, 0.0000016, 0.0002574},
    {1.1125025, 0.0013125, 0.0000055, 0.000244},
    {1.112, 0.00043499, 0.00000055, 0.00028826},
};

// Picks the equation by sex and test. The bio-impedance test maps to row 3, one past the tables,
// so the range check turns it into an AppError before the arrays are indexed.
const Coefficients& coefficients(Sex sex, Test test)
{
    const int row = skinfoldRow(test);
    if (row < 0 || row >= SkinfoldTests) {
        throw AppError(ErrorNumber::UnexpectedFailure, QStringLiteral("The bio-impedance test has no equation."));
    }
    return sex == Sex::Women ? kWomen[row] : kMen[row];
}

// The sum's name in Calculate's message, and its column (after the prefix of the sex's table),
// which the save's refusal names too.
const char* const kSumNames[SkinfoldTests]{"X1", "X2", "X3"};
// These differ from the on-screen names because column X2 holds the age. The second test's sum is
// called X2 in Calculate's message but is stored in X3, and the third's X3 is stored in X4.
const char* const kSumColumns[SkinfoldTests]{"X1", "X3", "X4"};

// The skinfolds each test adds up, by sex and row.
const char* const kSumCaptions[2][SkinfoldTests]{
    {"X 1 = Sum of triceps, suprailiac and thigh skinfolds",
     "X 2 = Sum of triceps, suprailiac and abdominals skin folds",
     "X 3 = Sum of triceps, abdominal, suprailiac, thigh, chest, subscapular and midaxillary skinfolds"},
    {"X 1 = Sum of chest, abdominal and thigh skinfolds", "X 2 = Sum of chest, tricep and subscapular skin folds",
     "X 3 = Sum of triceps,abdominal, suprailiac, thigh, chest, subscapular and midaxillary skinfolds"},
};

// The entries' limits: an age in whole years, a skinfold sum in millimetres, a percentage.
const modVtrUtility::NumberRange kAge{0, std::numeric_limits<qint16>::max(), true};
const modVtrUtility::NumberRange kSum{0, std::numeric_limits<float>::max()};
// Shared by complete, refusal and add, so one set of limits decides what is out of range at every
// stage of a save.
const modVtrUtility::NumberRange kPercent{0, 100};
using Verdict = modVtrUtility::TypedNumber::Verdict;

bool isSkinfold(Test test)
{
    return test != Test::BioImpedance;
}

} // namespace

std::optional<Sex> sexOf(const QString& text)
{
    if (text == QLatin1String("F")) {
        return Sex::Women;
    }
    if (text == QLatin1String("M")) {
        return Sex::Men;
    }
    return std::nullopt;
}

Sex otherSex(Sex sex)
{
    return sex == Sex::Women ? Sex::Men : Sex::Women;
}

Test skinfoldTest(int row)
{
    return static_cast<Test>(row + 1);
}

// Inverse of skinfoldTest for codes 1 to 3. The bio-impedance test gives 3, which is no valid row,
// so callers test for it before they index a table with the result.
int skinfoldRow(Test test)
{
    return static_cast<int>(test) - 1;
}

// The row must be 0 to 2; it is not checked here.
QString sumName(int row)
{
    return QLatin1String(kSumNames[row]);
}

// Uses the numeric value of the sex as the first index, so the women's captions must stay first
// for as long as Women is the first enumerator. The row must be 0 to 2.
QString sumCaption(Sex sex, int row)
{
    return QLatin1String(kSumCaptions[static_cast<int>(sex)][row]);
}

QString testName(Test test)
{
    switch (test) {
    case Test::ThreePointA:
        return QStringLiteral("3 Point A");
    case Test::ThreePointB:
        return QStringLiteral("3 Point B");
    case Test::SevenPointC:
        return QStringLiteral("7 Point C");
    case Test::BioImpedance:
        break;
    }
    // Reached by the bio-impedance case, and by a value outside the enumeration as well.
    return QStringLiteral("Bio Impedance");
}

// For women, test 3 Point A, sum 60 and age 30: 1.0994921 - 0.059574 + 0.00828 - 0.004176 =
// 1.0440221.
double density(Sex sex, Test test, double sum, double age)
{
    const Coefficients& k = coefficients(sex, test);
    double value = k.a - sum * k.b;
    value += std::pow(sum, 2) * k.c;
    value -= age * k.d;
    return value;
}

// A density of 1.1 gives 0 percent and 1.0 gives 45. Densities above 1.1 give a negative
// percentage, which the range check in refusal catches at the save.
double siri(double density)
{
    return 100 * ((4.95 / density) - 4.5);
}

// Chains density, siri and the rounding: the density 1.0440221 gives 24.128, which becomes 24.1.
float percent(Sex sex, Test test, double sum, double age)
{
    const float rounded = modVtrUtility::RoundValue(siri(density(sex, test, sum, age)), 1);
    // A density of zero makes siri divide by zero, and the infinite result must not reach the
    // label as a percentage.
    if (!std::isfinite(rounded)) {
        throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    }
    return rounded;
}

QString shown(float percent)
{
    QLocale locale;
    // The text is parsed as a number again when the test is saved, so it is kept free of group
    // separators.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(static_cast<double>(percent), 'f', 1);
    // The decimal point and zero are taken from the locale, so the ending is recognised in other
    // scripts and with a decimal comma: "20,0" becomes "20", while "24,1" stays.
    const QString wholeTenth = locale.decimalPoint() + locale.zeroDigit();
    if (text.endsWith(wholeTenth)) {
        text.chop(wholeTenth.size());
    }
    return text;
}

Calculation calculate(Sex sex, Test test, const QString& sum, const QString& age)
{
    // Blank boxes are answered with a message here, before requireNumber sees them; only text that
    // is filled in but unusable ends in an AppError.
    if (sum.trimmed().isEmpty() || age.trimmed().isEmpty()) {
        return {QStringLiteral("Please be sure there are no blank fields. ( %1, Age )")
                    .arg(QLatin1String(kSumNames[skinfoldRow(test)])),
                {}};
    }
    return {{},
            shown(percent(sex, test, modVtrUtility::requireNumber(sum, QStringLiteral("Sum"), kSum),
                          modVtrUtility::requireNumber(age, QStringLiteral("Age"), kAge)))};
}

QString afterLeaving(const QString& text)
{
    return text.isEmpty() || modVtrUtility::CheckNumeric(text) ? text : QString();
}

// Decides only whether the save goes on to the finer checks. A skinfold test with an empty sum or
// age but a result still passes here, and refusal then turns it down.
bool complete(const Entry& entry)
{
    if (!isSkinfold(entry.test)) {
        // A value that reads as a number, within the range or not: the refusal tells which.
        const Verdict verdict = modVtrUtility::readTyped(entry.percent, kPercent).verdict;
        return verdict == Verdict::Number || verdict == Verdict::OutOfRange;
    }
    // The boxes show the digits in the locale's script, which is the ASCII ones' to this test.
    return SystemFormats::inAsciiDigits(entry.sum) != QLatin1String("00.0") &&
           SystemFormats::inAsciiDigits(entry.age) != QLatin1String("00") && !entry.percent.isEmpty();
}

QString refusal(const Entry& entry)
{
    // For a skinfold test only the sum and age are looked at here; the bio-impedance test has
    // neither requirement and reuses complete.
    const bool filled =
        isSkinfold(entry.test) ? !entry.sum.trimmed().isEmpty() && !entry.age.trimmed().isEmpty() : complete(entry);
    if (!filled) {
        // The message lists database columns: 3 Point B gives "X3,X2 or %", where X2 is the age.
        // The lone percent sign is no placeholder, so arg leaves it as it is.
        const QString fields =
            isSkinfold(entry.test)
                ? QStringLiteral("%1,X2 or %").arg(QLatin1String(kSumColumns[skinfoldRow(entry.test)]))
                : QStringLiteral("%");
        return QStringLiteral("Please be sure there are no blank fields. ( %1 )").arg(fields);
    }
    if (modVtrUtility::readTyped(entry.percent, kPercent).verdict == Verdict::OutOfRange) {
        return QStringLiteral("A body fat percentage lies between 0 and 100. Please check the values you "
                              "entered.");
    }
    return {};
}

// Parses and collects everything first, then opens the transaction, so an entry that is no number
// throws before the database is touched.
void Store::add(const TestOwner& owner, const Record& record, std::optional<qint64> replacing)
{
    const Entry& entry = record.entry;
    const QString prefix = entry.sex == Sex::Women ? QStringLiteral("BodyFatW_") : QStringLiteral("BodyFatM_");
    const QString table = entry.sex == Sex::Women ? QStringLiteral("BodyFat_Women") : QStringLiteral("BodyFat_Men");
    // Drops the seconds: 14:35:42 is stored as 14:35:00.
    const QTime minute(record.time.hour(), record.time.minute());
    // Columns and values are matched by position, so an addition to one list needs its partner at
    // the same place in the other.
    QStringList columns{QStringLiteral("TrainerNum"), QStringLiteral("TraineeId"), QStringLiteral("LastName"),
                        QStringLiteral("FirstName"),  QStringLiteral("Date"),      QStringLiteral("Time"),
                        QStringLiteral("X2"),         QStringLiteral("Percent"),   QStringLiteral("ChkTest"),
                        QStringLiteral("Notes"),      QStringLiteral("Test")};
    QVariantList values{owner.user,
                        owner.user,
                        owner.lastName,
                        owner.firstName,
                        SystemFormats::isoDate(record.date),
                        minute.toString(QStringLiteral("HH:mm:ss")),
                        modVtrUtility::requireNumber(entry.age, QStringLiteral("Age"), kAge),
                        modVtrUtility::requireNumber(entry.percent, QStringLiteral("Body fat"), kPercent),
                        static_cast<int>(entry.test),
                        cutText(record.notes, NotesLength),
                        testName(entry.test)};
    // Only the column of the test's own sum is named, which leaves the other sums null; a
    // bio-impedance row names none.
    if (isSkinfold(entry.test)) {
        columns << QLatin1String(kSumColumns[skinfoldRow(entry.test)]);
        values << modVtrUtility::requireNumber(entry.sum, QStringLiteral("Sum"), kSum);
    }
    QStringList marks;
    for (QString& column : columns) {
        column.prepend(prefix);
        marks << QStringLiteral("?");
    }
    // The presence check, the delete and the insert belong to one transaction, so the old row is
    // not lost if the insert fails.
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    if (replacing) {
        // Matching the user as well as the key keeps a key of another user's row from deleting it.
        // The insert below names no Id column, so the old key need not carry over to the new row.
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2Id = ? AND %2TraineeId = ?").arg(table, prefix),
                  {*replacing, owner.user}, m_db);
    }
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values, m_db);
    transaction.commit();
}

std::optional<Record> Store::stored(Sex sex, qint32 user, qint64 key) const
{
    const QString prefix = sex == Sex::Women ? QStringLiteral("BodyFatW_") : QStringLiteral("BodyFatM_");
    const QString table = sex == Sex::Women ? QStringLiteral("BodyFat_Women") : QStringLiteral("BodyFat_Men");
    // The values are read by position below. The three sums must stay together at 1 to 3 in the
    // order of kSumColumns, with the age after them at 4.
    Sql::Query row = Sql::exec(QStringLiteral("SELECT %1ChkTest, %1X1, %1X3, %1X4, %1X2, %1Percent, %1Date, %1Time, "
                                              "%1Notes FROM %2 WHERE %1Id = ? AND %1TraineeId = ?")
                                   .arg(prefix, table),
                               {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    Record record;
    const int code = row.value(0).toInt();
    record.entry.sex = sex;
    // A code outside 1 to 3, including a null that reads as 0, is taken as the bio-impedance test,
    // so no sum is looked up for it.
    record.entry.test = code >= 1 && code <= 3 ? skinfoldTest(code - 1) : Test::BioImpedance;
    if (record.entry.test != Test::BioImpedance) {
        // For 3 Point B the row is 1, so position 2 is read, which is column X3.
        record.entry.sum = SystemFormats::storedNumber(row.value(1 + skinfoldRow(record.entry.test)));
    }
    record.entry.age = SystemFormats::storedNumber(row.value(4));
    record.entry.percent = SystemFormats::storedNumber(row.value(5));
    record.date = QDate::fromString(row.value(6).toString(), Qt::ISODate);
    record.time = SystemFormats::storedTime(row.value(7).toString());
    record.notes = row.value(8).toString();
    return record;
}

} // namespace Korvane::BodyFat
