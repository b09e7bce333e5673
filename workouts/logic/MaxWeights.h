#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

namespace Korvane::MaxWeights {

// The longest exercise name an estimate keeps.
constexpr int ExerciseLength = 30;

// The repetitions a reps text stands for: exactly "1" to "12", in the digits of any script; nothing for
// any other text.
std::optional<int> repetitions(const QString& text);
// The one-repetition maximum for a weight lifted that many times (1 to 12): the weight divided by
// the share of the maximum that many repetitions take, rounded with halves to the even neighbour.
int oneRepMax(int repetitions, double weight);

// An estimate to store.
struct Estimate
{
    int repetitions;
    QDate date;
    QTime time;
    QString exercise; // cut to ExerciseLength
    int weight;
};
void add(const QSqlDatabase& db, qint32 user, const Estimate& estimate);

// A stored estimate as the max-weight list shows it: exercise, date, time and weight joined by
// tabs (a null text as empty, a null weight as 0), with the row's key and its weight as a whole
// number.
struct Entry
{
    qint64 key = 0;
    QString line;
    qint16 weight = 0;
};
// The user's estimates by exercise, date and time.
QList<Entry> entries(const QSqlDatabase& db, qint32 user);
// Deletes the user's estimate that has the key; false when it is no longer stored.
bool remove(const QSqlDatabase& db, qint32 user, qint64 key);

} // namespace Korvane::MaxWeights
