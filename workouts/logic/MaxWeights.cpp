/*
 * Estimates a one-repetition maximum from a table of shares and keeps such estimates per user in
 * Max_Weight. repetitions() turns a text into a count that oneRepMax() accepts. add(), entries()
 * and remove() work on the stored rows: the key that entries() returns with each line is what
 * remove() takes.
 */
#include "MaxWeights.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QSqlQuery>

#include <array>
#include <cmath>

namespace Korvane::MaxWeights {
namespace {

// The share of the maximum that can be lifted 1 to 12 times.
constexpr std::array<double, 12> kShares{1, 0.95, 0.90, 0.88, 0.86, 0.83, 0.80, 0.78, 0.76, 0.75, 0.72, 0.70};

// The default rounding mode sends halves to the even neighbour.
int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

std::optional<int> repetitions(const QString& text)
{
    // The list writes the counts in the locale's digits, read here as the ASCII ones.
    QString plain = text;
    // Only decimal digits are replaced; other characters stay, so they still make the comparison
    // below fail.
    for (QChar& c : plain) {
        if (c.isDigit()) {
            c = QChar(u'0' + c.digitValue());
        }
    }
    // Comparing whole texts instead of parsing refuses every other spelling of a number: "05",
    // "+5", " 5" and the empty text all give nothing, as does "13".
    for (int count = 1; count <= static_cast<int>(kShares.size()); ++count) {
        if (plain == QString::number(count)) {
            return count;
        }
    }
    return std::nullopt;
}

int oneRepMax(int repetitions, double weight)
{
    // The count less one is the index, so 100 lifted 5 times uses 0.86 and gives 116.28, rounded
    // to 116. A count outside 1 to 12 makes at() throw std::out_of_range.
    return rounded(weight / kShares.at(static_cast<size_t>(repetitions - 1)));
}

void add(const QSqlDatabase& db, qint32 user, const Estimate& estimate)
{
    // Date and time are written with the largest unit first and fixed widths, so the text order
    // that entries() asks for is also the order in time.
    Sql::exec(QStringLiteral("INSERT INTO Max_Weight (WorkOut_TraineeNum, Workout_Method, WorkOut_Date, WorkOut_Time, "
                             "WorkOut_Exercise, WorkOut_Weight) VALUES (?, ?, ?, ?, ?, ?)"),
              {user, estimate.repetitions, SystemFormats::isoDate(estimate.date),
               estimate.time.toString(QStringLiteral("HH:mm:ss")), estimate.exercise.left(ExerciseLength),
               estimate.weight},
              db);
}

QList<Entry> entries(const QSqlDatabase& db, qint32 user)
{
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT WorkOut_Id, WorkOut_Exercise, WorkOut_Date, WorkOut_Time, "
                                               "WorkOut_Weight FROM Max_Weight WHERE WorkOut_TraineeNum = ? "
                                               "ORDER BY WorkOut_Exercise, WorkOut_Date, WorkOut_Time"),
                                {user}, db);
    QList<Entry> listed;
    while (rows.next()) {
        const QString exercise = modInterfaceGlobals::ConvertNull(rows.value(1), 0).toString().left(ExerciseLength);
        const QString date = modInterfaceGlobals::ConvertNull(rows.value(2), 0).toString();
        const QString time = modInterfaceGlobals::ConvertNull(rows.value(3), 0).toString();
        const QDate day = QDate::fromString(date, Qt::ISODate);
        const QTime moment = SystemFormats::storedTime(time);
        const double weight = modInterfaceGlobals::ConvertNull(rows.value(4), 1).toDouble();
        // A date or time that cannot be read is shown as it was stored, so the row still appears
        // and can be removed.
        const QStringList fields{exercise, day.isValid() ? SystemFormats::shortDate(day) : date,
                                 moment.isValid() ? SystemFormats::time(moment) : time,
                                 SystemFormats::storedNumber(weight)};
        // The line is made from the weight before rounding, the field from the rounded one: a
        // stored 102.5 gives a field of 102.
        listed << Entry{rows.value(0).toLongLong(), fields.join(QLatin1Char('\t')),
                        static_cast<qint16>(rounded(weight))};
    }
    return listed;
}

// The user is part of the condition, so a key that belongs to another user's row deletes nothing
// and gives false.
bool remove(const QSqlDatabase& db, qint32 user, qint64 key)
{
    return Sql::exec(QStringLiteral("DELETE FROM Max_Weight WHERE WorkOut_Id = ? AND WorkOut_TraineeNum = ?"),
                     {key, user}, db)
               .numRowsAffected() > 0;
}

} // namespace Korvane::MaxWeights
