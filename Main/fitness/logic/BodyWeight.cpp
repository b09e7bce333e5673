/*
 * Computes target and ideal body weights, checks what is typed into the number boxes, and keeps
 * the results in three database tables. A box's text goes through check(), which tests the range
 * first and then the rule table; a save parses the same texts again with numberOf(), so storage
 * does not depend on the earlier check. The saving methods of Store parse weights before opening
 * their transaction, confirm the user inside it, then write and commit. The standing target is
 * shared state: it lives in the weight log's own rows, is copied onto new weights, and also gives
 * the percentage kept with an ideal-weight result.
 */
#include "BodyWeight.h"

#include "core/UserPresence.h"
#include "fitness/logic/BodyFat.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Korvane::BodyWeight {
namespace {

// The Metropolitan Life Insurance Company's 1959 desirable weights for men and women aged 25 and
// over: per sex and height in whole inches, the lower and upper weight of the small, medium and
// large frames.
struct IdealRow
{
    // Compared letter for letter with the sex text given to idealRange(), so it must stay spelled
    // as in kSexRows.
    const char* sex;
    int height;
    struct
    {
        // Both ends are whole pounds and are handed out unchanged as the ends of the range.
        int lower;
        int upper;
    } frames[3]; // in the order of kFrames
};

// clang-format off
const IdealRow kIdealRows[]{
    {"Female", 58, {{92, 98}, {96, 107}, {104, 119}}},
    {"Female", 59, {{94, 101}, {98, 110}, {106, 122}}},
    {"Female", 60, {{96, 104}, {101, 113}, {109, 125}}},
    {"Female", 61, {{99, 107}, {104, 116}, {112, 128}}},
    {"Female", 62, {{102, 110}, {107, 119}, {115, 131}}},
    {"Female", 63, {{105, 113}, {110, 122}, {118, 134}}},
    {"Female", 64, {{108, 116}, {113, 126}, {121, 138}}},
    {"Female", 65, {{111, 119}, {116, 130}, {125, 142}}},
    {"Female", 66, {{114, 123}, {120, 135}, {129, 146}}},
    {"Female", 67, {{118, 127}, {124, 139}, {133, 150}}},
    {"Female", 68, {{122, 131}, {128, 143}, {137, 154}}},
    {"Female", 69, {{126, 135}, {132, 147}, {141, 158}}},
    {"Female", 70, {{130, 140}, {136, 151}, {145, 163}}},
    {"Female", 71, {{134, 144}, {140, 155}, {149, 168}}},
    {"Female", 72, {{138, 148}, {144, 159}, {153, 173}}},
    {"Male", 62, {{112, 120}, {118, 129}, {126, 141}}},
    {"Male", 63, {{115, 123}, {121, 133}, {129, 144}}},
    {"Male", 64, {{118, 126}, {124, 136}, {132, 148}}},
    {"Male", 65, {{121, 129}, {127, 139}, {135, 152}}},
    {"Male", 66, {{124, 133}, {130, 143}, {138, 156}}},
    {"Male", 67, {{128, 137}, {134, 147}, {142, 161}}},
    {"Male", 68, {{132, 141}, {138, 152}, {147, 166}}},
    {"Male", 69, {{136, 145}, {142, 156}, {151, 170}}},
    {"Male", 70, {{140, 150}, {146, 160}, {155, 174}}},
    {"Male", 71, {{144, 154}, {150, 165}, {159, 179}}},
    {"Male", 72, {{148, 158}, {154, 170}, {164, 184}}},
    {"Male", 73, {{152, 162}, {158, 175}, {168, 189}}},
    {"Male", 74, {{156, 167}, {162, 180}, {173, 194}}},
    {"Male", 75, {{160, 171}, {167, 185}, {178, 199}}},
    {"Male", 76, {{164, 175}, {172, 190}, {182, 204}}},
};
// clang-format on

// The heights each sex's rows cover, and what a height outside them is told.
struct SexRows
{
    // The bounds repeat the first and last heights of the sex's rows in kIdealRows. They only feed
    // the refusal text, while the lookup reads the rows themselves, so a row added at either end
    // needs its bound changed here too.
    const char* sex;
    int lowest;
    int highest;
};
const SexRows kSexRows[]{{"Male", 62, 76}, {"Female", 58, 72}};
// The position of a word is the index into IdealRow::frames: "Medium" is 1 and picks the second
// pair. Reordering the words without the table's columns would give a frame another frame's
// weights.
const char* const kFrames[]{"Small", "Medium", "Large"};

// Chained arg() calls fill the lowest-numbered marker first, so the lowest height must be passed
// before the highest. The female rows give "58 inches to 72 inches".
QString outsideMessage(const SexRows& rows)
{
    return QStringLiteral("The range for this test is %1 inches to %2 inches in height only. Please re-enter your "
                          "height values and re-save.  If you are outside this range, you cannot use this test.")
        .arg(rows.lowest)
        .arg(rows.highest);
}

const char* const kWeightNumeric = "Weight must be numeric.";
const char* const kToContinue = "This field must be numeric to continue";

using F = Field;
using E = Event;
using C = Condition;

// clang-format off
const QList<CheckRule> kRules{
    // field,           event,     condition,          empties, status
    {F::LogWeight,     E::Change, C::Empty,           false,   nullptr},
    {F::LogWeight,     E::Change, C::Numeric,         false,   "Fill in a bodyweight value and press save. "},
    {F::LogWeight,     E::Change, C::Otherwise,       true,    kWeightNumeric},
    {F::LogWeight,     E::Leave,  C::Numeric,         false,   nullptr},
    {F::LogWeight,     E::Leave,  C::Otherwise,       true,    kWeightNumeric},
    {F::LogTarget,     E::Change, C::Numeric,         false,   "Enter a value for your target weight and press save. "},
    {F::LogTarget,     E::Change, C::Otherwise,       true,    "Target weight must be numeric then press save."},
    {F::LogTarget,     E::Leave,  C::Numeric,         false,   nullptr},
    {F::LogTarget,     E::Leave,  C::Otherwise,       true,    "Target weight must be numeric."},
    {F::Percent,       E::Change, C::NumericBelow100, false,   TargetHint},
    {F::Percent,       E::Change, C::Otherwise,       true,    "This field must be numeric and less than 100"},
    {F::Percent,       E::Leave,  C::Numeric,         false,   TargetHint},
    {F::Percent,       E::Leave,  C::Otherwise,       true,    kToContinue},
    {F::PresentWeight, E::Change, C::Numeric,         false,   TargetHint},
    {F::PresentWeight, E::Change, C::Otherwise,       true,    kWeightNumeric},
    {F::PresentWeight, E::Leave,  C::Numeric,         false,   TargetHint},
    {F::PresentWeight, E::Leave,  C::Otherwise,       true,    kWeightNumeric},
    {F::Height,        E::Leave,  C::Numeric,         false,   IdealHint},
    {F::Height,        E::Leave,  C::Otherwise,       true,    kToContinue},
    {F::IdealWeight,   E::Change, C::Numeric,         false,   IdealHint},
    {F::IdealWeight,   E::Change, C::Otherwise,       true,    kWeightNumeric},
    {F::IdealWeight,   E::Leave,  C::Numeric,         false,   IdealHint},
    {F::IdealWeight,   E::Leave,  C::Otherwise,       true,    kWeightNumeric},
};
// clang-format on

bool meets(Condition condition, const QString& text)
{
    // Otherwise accepts whatever text reaches it, so in the rule table it has to be the last rule
    // of its field and event; a rule placed after it would never be reached.
    switch (condition) {
    // The weight log's Change rules test this first, so an emptied box keeps its current status
    // text instead of drawing the hint or the refusal.
    case Condition::Empty:
        return text.isEmpty();
    case Condition::Numeric:
        return amount(text).has_value();
    case Condition::NumericBelow100: {
        // The limit itself is excluded: 99.9 meets the condition, while 100 falls through to the
        // Otherwise rule and empties the box. Text that is no number fails here too, because the
        // optional is tested before it is read.
        const std::optional<double> value = amount(text);
        return value && *value < 100;
    }
    case Condition::Otherwise:
        break;
    }
    return true;
}

// What the boxes take as a number, and what a save stores: never a negative amount, and a weight or
// a height that a person could have.
const modVtrUtility::NumberRange kTyped = modVtrUtility::NumberRange::single();
// Used by numberOf() when the caller names no range: for the percentages and the calculated
// target, which have no limit of their own beyond not being negative and fitting a
// single-precision column.
const modVtrUtility::NumberRange kAmounts{0, std::numeric_limits<float>::max()};
const modVtrUtility::NumberRange kPounds{0, MostPounds};
const modVtrUtility::NumberRange kInches{0, MostInches};

// The field name is there for the refusal's wording. A text that is no number, or one outside the
// range, ends the save with an error, so callers run this before they change any row.
double numberOf(const QString& text, const char* field, const modVtrUtility::NumberRange& range = kAmounts)
{
    return modVtrUtility::requireNumber(text, QLatin1String(field), range);
}

// The boxes that hold a weight or a height, with the name their range refusal gives them.
struct BoundedBox
{
    // A box missing from the list has no range of its own; Percent is left out, so only its rules
    // judge it.
    Field field;
    const char* name;
    // Held by reference, so an entry must name a range that lives as long as the table, as the
    // constants above do. A temporary would leave it dangling.
    const modVtrUtility::NumberRange& range;
};
const BoundedBox kBounded[]{
    {Field::LogWeight, "Weight", kPounds},     {Field::LogTarget, "Target weight", kPounds},
    {Field::PresentWeight, "Weight", kPounds}, {Field::Height, "Height", kInches},
    {Field::IdealWeight, "Weight", kPounds},
};

// The refusal of a number outside the box's range; nothing for any other text, or a box without one.
std::optional<QString> outOfRange(Field field, const QString& text)
{
    // The first entry for the field wins, so a field should be listed once.
    const auto box = std::find_if(std::begin(kBounded), std::end(kBounded),
                                  [&](const BoundedBox& each) { return each.field == field; });
    // Text that is no number is passed over here so that the rule table can answer it with the
    // box's own wording. Only a readable number can be refused for its size.
    if (box == std::end(kBounded) || !amount(text)) {
        return std::nullopt;
    }
    // The text is known to be a number by now, so a failure in this second, narrower reading means
    // that its size is the problem. With 1600 in a weight box, the first reading succeeds and this
    // one fails against the limit of 1500.
    const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(text, box->range);
    if (typed.isNumber()) {
        return std::nullopt;
    }
    return modVtrUtility::refusal(typed, QLatin1String(box->name), box->range, true);
}

// Seconds are dropped, not rounded: 14:37:52 becomes "14:37:00". An invalid time, such as the one
// weight() leaves in its entry, gives an empty string.
QString storedTime(const QTime& time)
{
    // Records are kept to the minute.
    return QTime(time.hour(), time.minute()).toString(QStringLiteral("HH:mm:ss"));
}

// A null or a text that is not an ISO date comes back as an invalid QDate, not as an error.
QDate storedDate(const QVariant& value)
{
    return QDate::fromString(value.toString(), Qt::ISODate);
}

// Adds one row of the named columns and values.
void insert(const QSqlDatabase& db, const QString& table, const QStringList& columns, const QVariantList& values)
{
    // One placeholder is made per column, so three columns give "?, ?, ?". The values must match
    // the columns in number and order. Table and column names are put into the statement as text
    // and must therefore be constants of the program, never user input.
    QStringList marks;
    for (qsizetype n = 0; n < columns.size(); ++n) {
        marks << QStringLiteral("?");
    }
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values, db);
}

// The row under edit of the user goes, in the caller's transaction.
void removeReplaced(const QSqlDatabase& db, const QString& table, const QString& key, const QString& userColumn,
                    std::optional<qint64> replacing, qint32 user)
{
    // A new record has no key and deletes nothing. The user is part of the condition, so a key
    // that belongs to another user removes no row, and the caller's insert still goes ahead.
    if (replacing) {
        Sql::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?").arg(table, key, userColumn),
                  {*replacing, user}, db);
    }
}

// A weight as a percentage of the user's standing target, to one decimal; nothing without a target.
std::optional<double> percentOfTarget(const QSqlDatabase& db, qint32 user, double pounds)
{
    // Rows with a target of 0 carry none and are skipped; a NULL fails the comparison as well. The
    // lowest Weight_Id decides, the same choice standingTarget() makes.
    const QVariant target = Sql::scalar(QStringLiteral("SELECT Weight_Target FROM BodyWeight_Log WHERE "
                                                       "Weight_TrainerId = ? AND Weight_TraineeId = ? AND "
                                                       "Weight_Target <> 0 ORDER BY Weight_Id LIMIT 1"),
                                        {user, user}, db);
    // Besides a missing row this turns away a target that is not above zero, so the division below
    // has a positive divisor.
    if (!target.isValid() || target.isNull() || target.toDouble() <= 0) {
        return std::nullopt;
    }
    // Scaling by 1000 and dividing by 10 after rounding leaves one decimal of a percentage: 180
    // pounds against a target of 165 is 1.0909, then 1091, then 109.1.
    return std::round(pounds / target.toDouble() * 1000) / 10;
}

// These names serve the inserts and the removal of replaced rows. The SELECT and UPDATE statements
// spell the tables out themselves, so renaming a table means changing both places.
const QString kLog = QStringLiteral("BodyWeight_Log");
const QString kTargets = QStringLiteral("Target_Weight");
const QString kIdeal = QStringLiteral("Relative_Weight");

} // namespace

modVtrUtility::NumberRange typedNumbers()
{
    return kTyped;
}

std::optional<double> amount(const QString& text)
{
    // Reads with the wide single-precision range, not with a box's limits. A weight of 1600 thus
    // still counts as a number, which lets outOfRange() tell it from text that is none.
    const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(text, kTyped);
    return typed.isNumber() ? std::optional<double>(typed.value) : std::nullopt;
}

std::optional<float> targetWeight(double pounds, double percent, double desired)
{
    // Written as a negated comparison so that a NaN is turned away together with 100 and above. At
    // exactly 100 the divisor below would be zero.
    if (!(desired < 100)) {
        return std::nullopt;
    }
    // The lean weight is taken as fixed and only the fat changes. For 180 pounds at 25 percent
    // with 15 desired, the fat is 45, the lean weight 135, and 135 / 0.85 gives 158.8.
    const double fat = percent / 100 * pounds;
    const double lean = pounds - fat;
    return modVtrUtility::RoundValue(lean / (1 - desired / 100), 1);
}

QString shown(float pounds)
{
    // Shares the body-fat tool's formatting, so a change made there also alters how targets appear
    // here.
    return BodyFat::shown(pounds);
}

IdealRange idealRange(const QString& frame, const QString& sex, double height)
{
    // Both words are looked up before the height, so an unknown frame or sex is reported as
    // Nothing even when the height is outside the table too.
    const auto frameWord = std::find_if(std::begin(kFrames), std::end(kFrames),
                                        [&](const char* word) { return frame == QLatin1String(word); });
    const auto rows = std::find_if(std::begin(kSexRows), std::end(kSexRows),
                                   [&](const SexRows& each) { return sex == QLatin1String(each.sex); });
    // The default result has the outcome Nothing, zero weights and an empty message. Returning
    // here also keeps the two iterators from being used below when they point past their arrays.
    if (frameWord == std::end(kFrames) || rows == std::end(kSexRows)) {
        return {};
    }
    // The distance from the start of kFrames is the column in each row's frames; "Medium" gives 1.
    const auto column = frameWord - std::begin(kFrames);
    for (const IdealRow& row : kIdealRows) {
        // The height must equal the row's whole number exactly; nothing is rounded. "Female" at 64
        // with column 1 yields 113 to 126, while 64.5 matches no row and ends in OutsideTable.
        if (sex == QLatin1String(row.sex) && height == row.height) {
            return {IdealOutcome::Found, row.frames[column].lower, row.frames[column].upper, {}};
        }
    }
    return {IdealOutcome::OutsideTable, 0, 0, outsideMessage(*rows)};
}

const QList<IdealEntry>& idealEntries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries follow the table's rows, with the three frames of a height side by side:
    // 30 rows make 90 entries. Their text pointers refer to string literals and own nothing.
    static const QList<IdealEntry> entries = [] {
        QList<IdealEntry> all;
        for (const IdealRow& row : kIdealRows) {
            for (std::size_t column = 0; column < std::size(kFrames); ++column) {
                all.append({row.sex, kFrames[column], row.height, row.frames[column].lower, row.frames[column].upper});
            }
        }
        return all;
    }();
    return entries;
}

CheckOutcome check(Field field, Event event, const QString& text)
{
    for (const CheckRule& rule : kRules) {
        // Rules of a field and event need not be adjacent, but their relative order matters,
        // because the first one met decides.
        if (rule.field != field || rule.event != event) {
            continue;
        }
        // Tested inside the loop so that the range only applies where the box has a rule for this
        // event. Height has rules for Leave alone, so 130 inches is left standing while it is
        // typed and refused when the focus goes.
        if (const std::optional<QString> refused = outOfRange(field, text)) {
            return {true, refused};
        }
        // Takes the first rule that fits and stops. In the Percent box on Change, 20 meets
        // NumericBelow100 and posts the target hint, whereas 120 passes on to Otherwise, which
        // empties the box.
        if (meets(rule.condition, text)) {
            CheckOutcome outcome;
            outcome.empty = rule.empties;
            // A rule without a status leaves the optional unset, which differs from an empty text:
            // the status line keeps what it shows.
            if (rule.status != nullptr) {
                outcome.status = QLatin1String(rule.status);
            }
            return outcome;
        }
    }
    // Reached when the box has no rule for the event; the default outcome neither empties the box
    // nor posts a status.
    return {};
}

const QList<CheckRule>& checkRules()
{
    return kRules;
}

std::optional<QString> Store::standingTarget(qint32 user) const
{
    // A 0 in Weight_Target stands for no target, as addWeight() writes it when none is set.
    // Ordering by key makes the answer repeatable if rows ever carry different targets.
    Sql::Query row = Sql::exec(QStringLiteral("SELECT Weight_Target FROM BodyWeight_Log WHERE Weight_TrainerId = ? "
                                              "AND Weight_TraineeId = ? AND Weight_Target <> 0 ORDER BY Weight_Id "
                                              "LIMIT 1"),
                               {user, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    return SystemFormats::storedNumber(modInterfaceGlobals::ConvertNull(row.value(0), 1));
}

void Store::addWeight(const TestOwner& owner, const LogEntry& entry, std::optional<qint64> replacing)
{
    // Parsed before the transaction opens, so an unusable weight fails without touching the
    // database.
    const double pounds = numberOf(entry.pounds, "Weight", kPounds);
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    // Must be read before the replaced row is deleted. If the row under edit is the only one
    // carrying the target, reading afterwards would find nothing and the new row would lose it.
    const QVariant target = Sql::scalar(QStringLiteral("SELECT Weight_Target FROM BodyWeight_Log WHERE "
                                                       "Weight_Target <> 0 AND Weight_TrainerId = ? ORDER BY "
                                                       "Weight_Id LIMIT 1"),
                                        {owner.user}, m_db);
    removeReplaced(m_db, kLog, QStringLiteral("Weight_Id"), QStringLiteral("Weight_TraineeId"), replacing, owner.user);
    // The new row takes its own copy of the target, or 0.0 without one, which the target queries
    // skip. Notes are cut to NotesLength first.
    insert(m_db, kLog,
           {QStringLiteral("Weight_TrainerId"), QStringLiteral("Weight_TraineeId"), QStringLiteral("Weight_Fname"),
            QStringLiteral("Weight_Lname"), QStringLiteral("Weight_Date"), QStringLiteral("Weight_Time"),
            QStringLiteral("Weight_Pounds"), QStringLiteral("Weight_Target"), QStringLiteral("Weight_Notes")},
           {owner.user, owner.user, owner.firstName, owner.lastName, SystemFormats::isoDate(entry.date),
            storedTime(entry.time), pounds, target.isValid() ? target.toDouble() : 0.0,
            cutText(entry.notes, NotesLength)});
    transaction.commit();
}

TargetSaved Store::setTarget(const TestOwner& owner, const LogEntry& entry, const QString& target)
{
    const double pounds = numberOf(target, "Target weight", kPounds);
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    TargetSaved saved;
    // Decided inside the transaction that acts on it, and it selects between adding a row and
    // updating the existing ones.
    saved.first = !standingTarget(owner.user);
    if (saved.first) {
        // Weight_Pounds is left out of the columns on purpose: this row carries a target but
        // records no weighing.
        insert(m_db, kLog,
               {QStringLiteral("Weight_TrainerId"), QStringLiteral("Weight_TraineeId"), QStringLiteral("Weight_Fname"),
                QStringLiteral("Weight_Lname"), QStringLiteral("Weight_Date"), QStringLiteral("Weight_Time"),
                QStringLiteral("Weight_Target"), QStringLiteral("Weight_Notes")},
               {owner.user, owner.user, owner.firstName, owner.lastName, SystemFormats::isoDate(entry.date),
                storedTime(entry.time), pounds, cutText(entry.notes, NotesLength)});
    } else {
        // Every log row of the user is changed, including those still holding 0, so the target
        // read from the lowest key is the new one. The entry's date, time and notes are not used
        // on this path.
        const Sql::Query changed = Sql::exec(QStringLiteral("UPDATE BodyWeight_Log SET Weight_Target = ? WHERE "
                                                            "Weight_TrainerId = ? AND Weight_TraineeId = ?"),
                                             {pounds, owner.user, owner.user}, m_db);
        saved.rows = changed.numRowsAffected();
    }
    transaction.commit();
    return saved;
}

void Store::addTargetCalculation(const TestOwner& owner, const TargetCalculation& calculation,
                                 std::optional<qint64> replacing)
{
    // The order follows the four number columns of the insert below, with the desired percentage
    // ahead of the present one; swapping them would store each in the other's column. The target
    // is held to the wider default range because a calculation can pass the weight limit: 1400
    // pounds at 10 percent with 50 desired gives 2520.
    const QVariantList numbers{
        numberOf(calculation.pounds, "Weight", kPounds), numberOf(calculation.desired, "Desired body fat"),
        numberOf(calculation.percent, "Body fat"), numberOf(calculation.target, "Target weight")};
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    removeReplaced(m_db, kTargets, QStringLiteral("Target_Id"), QStringLiteral("Target_TraineeId"), replacing,
                   owner.user);
    insert(m_db, kTargets,
           {QStringLiteral("Target_TrainerId"), QStringLiteral("Target_TraineeId"), QStringLiteral("Target_Fname"),
            QStringLiteral("Target_Lname"), QStringLiteral("Target_Date"), QStringLiteral("Target_Time"),
            QStringLiteral("Target_Pounds"), QStringLiteral("Target_Percent_Desired"), QStringLiteral("Target_Percent"),
            QStringLiteral("Target_Weight"), QStringLiteral("Target_Notes")},
           QVariantList{owner.user, owner.user, owner.firstName, owner.lastName,
                        SystemFormats::isoDate(calculation.date), storedTime(calculation.time)} +
               numbers + QVariantList{cutText(calculation.notes, NotesLength)});
    transaction.commit();
}

void Store::addIdealResult(const TestOwner& owner, const IdealResult& result, std::optional<qint64> replacing)
{
    // The columns and the values are two parallel lists that grow together below; anything
    // appended to one needs its partner in the other at the same position.
    QStringList columns{
        QStringLiteral("Weight_TrainerId"), QStringLiteral("Weight_TraineeId"), QStringLiteral("Weight_Fname"),
        QStringLiteral("Weight_Lname"),     QStringLiteral("Weight_Date"),      QStringLiteral("Weight_Time"),
        QStringLiteral("Weight_Pounds"),    QStringLiteral("Weight_Height"),    QStringLiteral("Lower_Weight"),
        QStringLiteral("Upper_Weight"),     QStringLiteral("Weight_Frame"),     QStringLiteral("Weight_Notes")};
    const double pounds = numberOf(result.pounds, "Weight", kPounds);
    const double lower = numberOf(result.lower, "Lower weight", kPounds);
    const double upper = numberOf(result.upper, "Upper weight", kPounds);
    QVariantList values{owner.user,
                        owner.user,
                        owner.firstName,
                        owner.lastName,
                        SystemFormats::isoDate(result.date),
                        storedTime(result.time),
                        pounds,
                        numberOf(result.height, "Height", kInches),
                        lower,
                        upper,
                        result.frame,
                        cutText(result.notes, NotesLength)};
    // With no sex chosen the column is left out of the statement altogether, so the database fills
    // in its own default.
    if (result.sex) {
        columns << QStringLiteral("Weight_Gender");
        values << *result.sex;
    }
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    // The history compares the weight with the middle of the range and with the user's target.
    const std::optional<double> percent = percentOfTarget(m_db, owner.user, pounds);
    // The middle is a plain average in floating point, so 113 and 126 give 119.5. Without a
    // standing target the percentage is stored as a NULL of type double, which keeps "no target"
    // apart from a real 0.
    columns << QStringLiteral("Weight_Mid_Weight") << QStringLiteral("Weight_Percent");
    values << (lower + upper) / 2 << (percent ? QVariant(*percent) : QVariant(QMetaType(QMetaType::Double)));
    removeReplaced(m_db, kIdeal, QStringLiteral("Weight_Id"), QStringLiteral("Weight_TraineeId"), replacing,
                   owner.user);
    insert(m_db, kIdeal, columns, values);
    transaction.commit();
}

std::optional<LogEntry> Store::weight(qint32 user, qint64 key) const
{
    // The user is matched along with the key, so another user's record is reported as gone.
    Sql::Query row = Sql::exec(QStringLiteral("SELECT Weight_Date, Weight_Pounds, Weight_Notes FROM BodyWeight_Log "
                                              "WHERE Weight_Id = ? AND Weight_TraineeId = ?"),
                               {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    // The time is left invalid because the query does not fetch it; the entry needs a time set
    // before it is saved again.
    return LogEntry{storedDate(row.value(0)), {}, SystemFormats::storedNumber(row.value(1)), row.value(2).toString()};
}

std::optional<TargetCalculation> Store::targetCalculation(qint32 user, qint64 key) const
{
    Sql::Query row = Sql::exec(QStringLiteral("SELECT Target_Date, Target_Percent, Target_Percent_Desired, "
                                              "Target_Pounds, Target_Weight, Target_Notes FROM Target_Weight "
                                              "WHERE Target_Id = ? AND Target_TraineeId = ?"),
                               {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    // The indexes follow the SELECT list, where the present percentage comes before the desired
    // one, the reverse of the order used when saving. Changing that list means changing the
    // indexes below.
    TargetCalculation calculation;
    calculation.date = storedDate(row.value(0));
    calculation.percent = SystemFormats::storedNumber(row.value(1));
    calculation.desired = SystemFormats::storedNumber(row.value(2));
    calculation.pounds = SystemFormats::storedNumber(row.value(3));
    calculation.target = SystemFormats::storedNumber(row.value(4));
    calculation.notes = row.value(5).toString();
    return calculation;
}

std::optional<IdealResult> Store::idealResult(qint32 user, qint64 key) const
{
    // The stored middle weight and percentage are not fetched: IdealResult has no place for them,
    // and addIdealResult() works both out afresh, so saving an edited result uses the target
    // standing at that moment.
    Sql::Query row = Sql::exec(QStringLiteral("SELECT Weight_Date, Weight_Height, Weight_Pounds, Lower_Weight, "
                                              "Upper_Weight, Weight_Frame, Weight_Gender, Weight_Notes FROM "
                                              "Relative_Weight WHERE Weight_Id = ? AND Weight_TraineeId = ?"),
                               {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    IdealResult result;
    result.date = storedDate(row.value(0));
    result.height = SystemFormats::storedNumber(row.value(1));
    result.pounds = SystemFormats::storedNumber(row.value(2));
    result.lower = SystemFormats::storedNumber(row.value(3));
    result.upper = SystemFormats::storedNumber(row.value(4));
    result.frame = modInterfaceGlobals::ConvertNull(row.value(5), 0).toString();
    result.sex = modInterfaceGlobals::ConvertNull(row.value(6), 1).toInt();
    result.notes = row.value(7).toString();
    return result;
}

} // namespace Korvane::BodyWeight
