#pragma once

#include "fitness/logic/TestRecord.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

namespace Korvane::BodyFat {

enum class Sex
{
    Women,
    Men,
};

// The sex of a user record's sex text, compared exactly: "F" women, "M" men, anything else none.
std::optional<Sex> sexOf(const QString& text);
Sex otherSex(Sex sex);

// The tests of each sex, in the order the window visits them; the value is the test's stored code.
enum class Test
{
    ThreePointA = 1,
    ThreePointB = 2,
    SevenPointC = 3,
    BioImpedance = 4,
};

// The three skinfold tests of a sex are its rows 0 to 2.
constexpr int SkinfoldTests = 3;
Test skinfoldTest(int row);
int skinfoldRow(Test test);
// The test's stored name: "3 Point A", "3 Point B", "7 Point C" or "Bio Impedance".
QString testName(Test test);
// The name of a skinfold test's sum, X1 to X3 by row, and the caption that says which skinfolds of
// the sex it adds up.
QString sumName(int row);
QString sumCaption(Sex sex, int row);

// Body density from a skinfold sum and an age by the generalized equation of the sex's test:
// a - b*sum + c*sum^2 - d*age, in this order, in double precision.
double density(Sex sex, Test test, double sum, double age);
// Percent body fat from the density by Siri's equation.
double siri(double density);
// The percent as Calculate shows it: the density's Siri percent rounded half up to one decimal.
float percent(Sex sex, Test test, double sum, double age);
// A percent as its result label shows it: the shortest form with at most one decimal ("20", not
// "20.0") and the user's decimal separator.
QString shown(float percent);

// What Calculate shows for a skinfold test's sum and age box texts: the message for a blank box,
// else the percent's text. A text that is no number fails with an AppError.
struct Calculation
{
    QString blankMessage; // empty when both boxes are filled
    QString percent;
};
Calculation calculate(Sex sex, Test test, const QString& sum, const QString& age);

// A skinfold sum or age box's text once the focus leaves it: a number (blanks around it allowed)
// or an empty box stays; anything else is emptied, never turned into another number.
QString afterLeaving(const QString& text);

// A selected test as the window shows it when it is saved.
struct Entry
{
    Sex sex = Sex::Women;
    Test test = Test::ThreePointA;
    QString sum;     // the sum box; unused by the bio-impedance test
    QString age;     // the age box, or the bio-impedance age
    QString percent; // the result label, or the typed bio-impedance value
};

// The save's first look at the deciding test: a skinfold test with a result and neither a zero sum
// nor a zero age, or a bio-impedance value that reads as a number.
bool complete(const Entry& entry);
// Why the save refuses to store the test; empty when it may be stored. A sum or age box holding
// only blanks counts as empty, and a percentage must lie between 0 and 100.
QString refusal(const Entry& entry);

// A stored body-fat test: one row of BodyFat_Women or BodyFat_Men.
struct Record
{
    Entry entry;
    QDate date;
    QTime time; // stored to the minute
    QString notes;
};

class Store
{
public:
    static constexpr int NotesLength = 254;

    explicit Store(const QSqlDatabase& db) : m_db(db) {}

    // Adds the test to its sex's table; the sums of the other tests stay null. With `replacing`,
    // that stored row of the user in the same table goes in the same transaction: the edited test
    // takes its place. A text of the entry that is no number, or a user who is no longer stored,
    // fails with an AppError, storing nothing.
    void add(const TestOwner& owner, const Record& record, std::optional<qint64> replacing = std::nullopt);
    // The user's stored test of the sex by its key, its values as the boxes show them (the sum of
    // its own test only); nothing when the row is gone.
    std::optional<Record> stored(Sex sex, qint32 user, qint64 key) const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane::BodyFat
