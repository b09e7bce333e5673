#pragma once

#include "fitness/logic/TestRecord.h"

#include "core/Helpers.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

// The body-weight tools without their window: the target body weight worked out from body-fat
// percentages, the ideal weight range of the height-weight table, the checks of the window's
// number boxes, and the three stores (the weight log with the standing target, target
// calculations, ideal-weight results).
namespace Korvane::BodyWeight {

// The status texts that ask for the entries of the target and the ideal-weight calculations.
inline constexpr const char* TargetHint = "Fill in the %BF,  %BFD,  and Weight. Then press calc. ";
inline constexpr const char* IdealHint = "Fill in the Height, Weight, and Frame Type. Then press calc. ";

// A typed weight, height or percentage: a number a single-precision column holds. A save refuses a
// negative one.
std::optional<double> amount(const QString& text);
// The numbers amount() reads, the kind every box of the window takes; each box's check names a number
// outside the box's own range.
modVtrUtility::NumberRange typedNumbers();

// What a person could weigh, in pounds, and be tall, in inches: the weight and height boxes take
// these, and every save of a weight or a height refuses a number outside them.
inline constexpr double MostPounds = 1500;
inline constexpr double MostInches = 120;

// The target body weight of a present weight and present and desired body-fat percentages: the
// lean weight over the desired lean share, rounded half up to one decimal. Nothing for a desired
// percentage of 100 or more, which leaves no lean share.
std::optional<float> targetWeight(double pounds, double percent, double desired);
// A target as its label shows it: at most one decimal, a whole number without one (200, 131.3).
QString shown(float pounds);

// The ideal weight range of the height-weight table.
enum class IdealOutcome
{
    Found,        // the range is in `lower` and `upper`
    OutsideTable, // the height has no row for the sex: `message` says the sex's heights
    Nothing,      // the frame or the sex is none of the table's words
};

struct IdealRange
{
    IdealOutcome outcome = IdealOutcome::Nothing;
    int lower = 0;
    int upper = 0;
    QString message;
};

// Looks the range up by the frame's text ("Small", "Medium", "Large"), the sex's text ("Male",
// "Female"), both compared exactly, and the height in whole inches (women 58 to 72, men 62 to 76);
// a height that is no whole number has no row.
IdealRange idealRange(const QString& frame, const QString& sex, double height);

// One entry of the table: a frame of a sex at a height.
struct IdealEntry
{
    const char* sex;
    const char* frame;
    int height;
    int lower;
    int upper;
};
const QList<IdealEntry>& idealEntries();

// The number boxes of the window and the checks they carry.
enum class Field
{
    LogWeight,     // txtBodyWtLog
    LogTarget,     // txtTargetWtLog
    Percent,       // fpTargetBW, either member
    PresentWeight, // fpTargetWeight
    Height,        // txtRelativeBw(0)
    IdealWeight,   // txtRelativeWeight
};

enum class Event
{
    Change, // the text changed, by typing or by code
    Leave,  // the focus leaves the box
};

// What a check does: empty the box or leave it, and the status text it posts (none: it leaves the
// status line alone).
struct CheckOutcome
{
    bool empty = false;
    std::optional<QString> status;
};

// The check of the box for the event, by the first rule of its table that the text meets; a box
// without a check of that event changes nothing. A weight or a height outside what a person could
// weigh or measure is emptied first, with a status text that gives the range.
CheckOutcome check(Field field, Event event, const QString& text);

// The rules in table order, as data.
enum class Condition
{
    Empty,
    Numeric,
    NumericBelow100,
    Otherwise,
};

struct CheckRule
{
    Field field;
    Event event;
    Condition condition;
    bool empties;
    const char* status; // nullptr: unchanged
};
const QList<CheckRule>& checkRules();

// A row of the weight log: a weight (above 0), or a target-only row (no weight).
struct LogEntry
{
    QDate date;
    QTime time;
    QString pounds; // the weight box's text
    QString notes;
};

// A target body-weight calculation as its boxes and label show it.
struct TargetCalculation
{
    QDate date;
    QTime time;
    QString percent; // % BF
    QString desired; // % BFD
    QString pounds;  // present weight
    QString target;  // the result
    QString notes;
};

// An ideal-weight result as its boxes, labels and choices show it.
struct IdealResult
{
    QDate date;
    QTime time;
    QString height;
    QString pounds;
    QString lower;
    QString upper;
    QString frame;
    std::optional<int> sex; // 0 "Male", 1 "Female"; none when neither is chosen
    QString notes;
};

// What a target save did.
struct TargetSaved
{
    bool first = false; // a first target: one target-only row was added
    int rows = 0;       // rows that took the changed target
};

// The three tables of the body-weight window. Every row belongs to the user number, both of the
// table's user columns. Each save is one transaction; a save that replaces a row under edit removes
// it in the same transaction, so a failed save leaves the stored row. A user another instance
// removed meanwhile fails with AppError (ErrorNumber::UserGone), and so does a text that is no number.
class Store
{
public:
    static constexpr int NotesLength = 254;

    explicit Store(const QSqlDatabase& db) : m_db(db) {}

    // The user's standing target, as the target box shows it; nothing when no row of the user
    // carries one other than 0.
    std::optional<QString> standingTarget(qint32 user) const;

    // Adds a weight carrying the user's standing target (0 when there is none).
    void addWeight(const TestOwner& owner, const LogEntry& entry, std::optional<qint64> replacing = std::nullopt);
    // Stores a target: with no standing target one target-only row; else the new target on every
    // row of the user, in one statement, adding none.
    TargetSaved setTarget(const TestOwner& owner, const LogEntry& entry, const QString& target);
    void addTargetCalculation(const TestOwner& owner, const TargetCalculation& calculation,
                              std::optional<qint64> replacing = std::nullopt);
    void addIdealResult(const TestOwner& owner, const IdealResult& result,
                        std::optional<qint64> replacing = std::nullopt);

    // Stored rows of the user by key, as the window shows them; nothing when the row is gone.
    std::optional<LogEntry> weight(qint32 user, qint64 key) const;
    std::optional<TargetCalculation> targetCalculation(qint32 user, qint64 key) const;
    std::optional<IdealResult> idealResult(qint32 user, qint64 key) const;

private:
    QSqlDatabase m_db;
};

} // namespace Korvane::BodyWeight
