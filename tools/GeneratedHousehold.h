#pragma once

#include <QRandomGenerator>
#include <QString>

class QSqlDatabase;

namespace Korvane::ReportSamples {

// A household the fixture does not hold, made from a seed, the same household for the same seed:
// the fixture's household (tests/fixtures/reports/household.sql) with every name a person types
// (the user's, the exercises', stretches' and body parts', the activities' options) replaced by one
// of the same length, so at the limit of its box, and the activities' names, whose box takes any
// length, by ones of 46 to 120 characters; in Latin with accents, Greek, Cyrillic, Chinese and
// Japanese, Korean, Thai, Devanagari, Arabic or Hebrew, narrow ("iiii") or wide ("MWMW")
// letters, in words or as one long word, and so the tests' notes; tempos as long as their list takes; 1, 2, 239, 240 or
// 500 readings of each test spread over the two years the reports cover; the readings' values and the weights, rests
// and distances typed on the sheets and in the activity log with 0 to 3 decimals; one cardio workout of 8 exercises of
// 30 characters; and a year of daily activities.
// Of HouseholdKind::EmojiAndMarks, every name and note is written instead in emoji (alone, with a skin tone
// or a variation selector, joined into one, a flag) among Latin letters, some of them letters with their
// marks typed apart ("o" and U+031B for "ơ", as some Vietnamese keyboards type them). Of
// HouseholdKind::WidestNumbers, every weight, rest and distance typed on the sheets and in the activity log
// is 9999.999, the widest number their boxes take.
enum class HouseholdKind
{
    Scripts,
    EmojiAndMarks,
    WidestNumbers,
};

class GeneratedHousehold
{
public:
    explicit GeneratedHousehold(quint32 seed, HouseholdKind kind = HouseholdKind::Scripts);

    // The user's names, at the lengths of the fixture's.
    const QString& firstName() const { return m_firstName; }
    const QString& lastName() const { return m_lastName; }

    // Turns the fixture's household, just loaded over the connection (its temporary tables of
    // names still there), into this one.
    void apply(const QSqlDatabase& db);

    // A name of the given length in letters chosen from the seed.
    QString name(int length);

private:
    // A number between the two, with 0 to 3 decimals.
    double number(double lowest, double highest);
    // A tempo as long as its list takes, "10-10-10-10-10-10".
    QString tempo();

    void rename(const QSqlDatabase& db);
    void setReadings(const QSqlDatabase& db);
    void setTyped(const QSqlDatabase& db);
    void addCardioExercises(const QSqlDatabase& db);
    void addDailyActivities(const QSqlDatabase& db);

    QRandomGenerator m_random;
    HouseholdKind m_kind;
    QString m_firstName;
    QString m_lastName;
};

} // namespace Korvane::ReportSamples
