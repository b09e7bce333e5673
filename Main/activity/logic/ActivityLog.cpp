#include "ActivityLog.h"

#include "activity/logic/ActivityEnergy.h"
#include "core/UserPresence.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"
#include "core/TextCut.h"

#include <QLocale>
#include <QSqlQuery>

#include <cmath>

namespace Korvane {
namespace {

// Times of day are stored as "HH:mm:ss", whole minutes.
QString storedTime(const QTime& time)
{
    return QTime(time.hour(), time.minute()).toString(QStringLiteral("HH:mm:ss"));
}

QTime readTime(const QVariant& stored)
{
    const QString text = stored.toString().trimmed();
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    return time.isValid() ? time : QTime::fromString(text, QStringLiteral("HH:mm"));
}

// A stored number read as a 16-bit column holds it: a half to the even whole number.
int wholeNumber(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

QString listedDate(const QVariant& stored)
{
    const QString text = modInterfaceGlobals::ConvertNull(stored, 0).toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? SystemFormats::shortDate(date) : text;
}

QString listedTime(const QVariant& stored)
{
    const QTime time = readTime(stored);
    return time.isValid() ? ActivityLogStore::timeText(time) : modInterfaceGlobals::ConvertNull(stored, 0).toString();
}

} // namespace

qint64 ActivityLogStore::add(const ActivityOwner& owner, const LoggedActivity& activity,
                             std::optional<qint64> replacing)
{
    const std::optional<int> minutes = ActivityEnergy::minutes(activity.begin, activity.end);
    if (!minutes) {
        throw AppError(ErrorNumber::UnexpectedFailure, QStringLiteral("An activity must end after it begins."));
    }
    const qint16 calories = activity.calories ? ActivityEnergy::storedCalories(*activity.calories) : 0;
    QString columns = QStringLiteral(
        "Activity_TraineeId, Activity_FName, Activity_LName, Activity_Name, Activity_Date, Activity_Beg_Time, "
        "Activity_End_Time, Activity_Tot_Time, Activity_Notes, Activity_Calories, Activity_Met, Activity_Distance, "
        "Activity_Rpe, Activity_Options, Activity_AvgHr");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    QVariantList values{owner.user,
                        owner.firstName,
                        owner.lastName,
                        activity.name,
                        SystemFormats::isoDate(activity.date),
                        storedTime(activity.begin),
                        storedTime(activity.end),
                        *minutes,
                        cutText(activity.notes, NotesLength),
                        calories,
                        activity.met,
                        activity.distance,
                        activity.rpe,
                        cutText(activity.options, OptionsLength),
                        activity.averageHeartRate};
    // The weight belongs to a figure: without one the column keeps its default.
    if (activity.calories) {
        columns += QStringLiteral(", Activity_Weight");
        marks += QStringLiteral(", ?");
        values << (activity.weight ? QVariant(*activity.weight) : QVariant(QMetaType(QMetaType::Double)));
    }
    Transaction transaction(m_db);
    UserPresence::require(m_db, owner.user);
    if (replacing) {
        Sql::exec(QStringLiteral("DELETE FROM Activity_Log WHERE Activity_Id = ? AND Activity_TraineeId = ?"),
                  {*replacing, owner.user}, m_db);
    }
    const Sql::Query inserted =
        Sql::exec(QStringLiteral("INSERT INTO Activity_Log (%1) VALUES (%2)").arg(columns, marks), values, m_db);
    const qint64 key = inserted.lastInsertId().toLongLong();
    transaction.commit();
    return key;
}

QList<ActivityLogStore::Line> ActivityLogStore::lines(qint32 user) const
{
    Sql::Query rows = Sql::exec(
        QStringLiteral("SELECT Activity_Id, Activity_Date, Activity_Beg_Time, Activity_End_Time, Activity_Name "
                       "FROM Activity_Log WHERE Activity_TraineeId = ? "
                       "ORDER BY Activity_Date, Activity_Beg_Time, Activity_Name, Activity_Id"),
        {user}, m_db);
    const QString tab(QLatin1Char('\t'));
    QList<Line> lines;
    while (rows.next()) {
        lines.append({rows.value(0).toLongLong(), listedDate(rows.value(1)) + tab + listedTime(rows.value(2)) + tab +
                                                      listedTime(rows.value(3)) + tab +
                                                      modInterfaceGlobals::ConvertNull(rows.value(4), 0).toString()});
    }
    return lines;
}

std::optional<LoggedActivity> ActivityLogStore::stored(qint32 user, qint64 key) const
{
    Sql::Query row = Sql::exec(
        QStringLiteral("SELECT Activity_Name, Activity_Date, Activity_Beg_Time, Activity_End_Time, Activity_Notes, "
                       "Activity_Calories, Activity_Met, Activity_Distance, Activity_Rpe, Activity_Options, "
                       "Activity_AvgHr, Activity_Weight FROM Activity_Log "
                       "WHERE Activity_Id = ? AND Activity_TraineeId = ?"),
        {key, user}, m_db);
    if (!row.next()) {
        return std::nullopt;
    }
    const auto text = [&row](int column) { return modInterfaceGlobals::ConvertNull(row.value(column), 0).toString(); };
    const auto number = [&row](int column) {
        return modInterfaceGlobals::ConvertNull(row.value(column), 1).toDouble();
    };
    LoggedActivity activity;
    activity.key = key;
    activity.name = text(0);
    activity.date = QDate::fromString(text(1), Qt::ISODate);
    activity.begin = readTime(row.value(2));
    activity.end = readTime(row.value(3));
    activity.notes = text(4);
    activity.calories = number(5);
    activity.met = number(6);
    activity.distance = number(7);
    activity.rpe = wholeNumber(number(8));
    activity.options = text(9);
    activity.averageHeartRate = wholeNumber(number(10));
    if (!row.isNull(11)) {
        activity.weight = row.value(11).toDouble();
    }
    return activity;
}

bool ActivityLogStore::remove(qint32 user, qint64 key)
{
    const Sql::Query deleted = Sql::exec(
        QStringLiteral("DELETE FROM Activity_Log WHERE Activity_Id = ? AND Activity_TraineeId = ?"), {key, user}, m_db);
    return deleted.numRowsAffected() > 0;
}

QString ActivityLogStore::timeText(const QTime& time)
{
    return SystemFormats::clockTime(time);
}

namespace ActivityNumbers {

modVtrUtility::NumberRange milesRange()
{
    return modVtrUtility::NumberRange::single();
}

std::optional<double> miles(const QString& text)
{
    const modVtrUtility::TypedNumber typed = modVtrUtility::readTyped(text, milesRange());
    return typed.isNumber() ? std::optional<double>(typed.value) : std::nullopt;
}

QString refusal(const QString& met, const QString& averageHeartRate)
{
    if (!modVtrUtility::readNumber(met) && !met.trimmed().isEmpty()) {
        return QStringLiteral("Met value must be numeric.");
    }
    const modVtrUtility::NumberRange rates = modVtrUtility::NumberRange::integer16();
    return modVtrUtility::refusal(modVtrUtility::readTyped(averageHeartRate, rates),
                                  QStringLiteral("Average heart rate"), rates, false);
}

} // namespace ActivityNumbers

} // namespace Korvane
