#pragma once

#include "core/Helpers.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

namespace Korvane {

// Who a logged activity belongs to: the signed-in user's number and names.
struct ActivityOwner
{
    qint32 user = 0;
    QString firstName;
    QString lastName;
};

// One activity as the entry window holds it, or as it is stored.
struct LoggedActivity
{
    qint64 key = 0; // of a stored row
    QString name;
    QDate date;
    QTime begin;
    QTime end;
    QString notes;
    std::optional<double> calories; // the figure shown; none while the calorie label is empty
    double met = 0;
    double distance = 0; // miles
    int rpe = 0;         // 0, or 6 to 20
    QString options;
    int averageHeartRate = 0;
    std::optional<double> weight; // the pounds the figure was worked out with
};

// The user's logged activities in Activity_Log. A row is known by its key, so of two equal rows
// only the one chosen is changed or deleted.
class ActivityLogStore
{
public:
    static constexpr int NotesLength = 254;
    static constexpr int OptionsLength = 50;

    explicit ActivityLogStore(const QSqlDatabase& db) : m_db(db) {}

    // Adds the activity as one row: its duration in minutes, the calories stored as a whole number
    // (0 without a figure), and the weight only with a figure. With `replacing`, that row of the user
    // goes in the same transaction: the edited activity takes its place. Throws AppError, storing
    // nothing, for an activity that does not end after it begins or a figure too large to store.
    qint64 add(const ActivityOwner& owner, const LoggedActivity& activity, std::optional<qint64> replacing);

    // One line of the lookup: date, tab, begin time, tab, end time, tab, activity name.
    struct Line
    {
        qint64 key = 0;
        QString text;
    };
    // The user's activities by date, begin time and name.
    QList<Line> lines(qint32 user) const;

    // The user's row with the key; nothing when it is gone.
    std::optional<LoggedActivity> stored(qint32 user, qint64 key) const;
    // Deletes the user's row with the key; false when it is gone.
    bool remove(qint32 user, qint64 key);

    // A time of day as the window and the lookup show it: "hh:mm" on the 12-hour clock and the
    // locale's AM or PM.
    static QString timeText(const QTime& time);

private:
    QSqlDatabase m_db;
};

// The numbers typed into the activity window's boxes.
namespace ActivityNumbers {

// The miles typed: a number a single-precision column holds; nothing for any other text.
std::optional<double> miles(const QString& text);
// The numbers miles() reads.
modVtrUtility::NumberRange milesRange();
// Why the MET and the average heart rate typed are refused; empty when each is blank or a number its
// column holds (a double; a whole number of 16 bits).
QString refusal(const QString& met, const QString& averageHeartRate);

} // namespace ActivityNumbers

} // namespace Korvane
