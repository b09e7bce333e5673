#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

namespace Korvane {

// The user's activity catalogue in Activity_Values: groups, each holding activities with their METs.
// A group is any name in the user's rows (a group row, whose activity name is empty, or activity
// rows alike). Names are stored as typed and matched by bound values, so a name with an apostrophe
// shows and compares as typed.
class ActivityCatalogue
{
public:
    // The longest group name the groups window takes.
    static constexpr int GroupNameLength = 25;

    // One of the user's groups: its name as stored (null for rows without one), which finds its rows,
    // and as a list shows it (trimmed; empty for a null).
    struct Group
    {
        QVariant stored;
        QString shown;
    };

    // One activity row: its key, its name (trimmed) and its MET (0 for a null).
    struct Activity
    {
        qint64 key = 0;
        QString name;
        double met = 0;
    };

    enum class Added
    {
        Added,
        Empty,     // no name
        Duplicate, // the user has it already
    };

    explicit ActivityCatalogue(const QSqlDatabase& db) : m_db(db) {}

    // The user's groups, each once (in any letter case), in name order.
    QList<Group> groups(qint32 user) const;
    // The group's activities in name order; the group row is none of them.
    QList<Activity> activities(qint32 user, const QVariant& group) const;
    // The MET of the user's activity row with the key; nothing when the row is gone.
    std::optional<double> met(qint32 user, qint64 key) const;

    // Adds a group row under the name as typed; refused when empty or when one of the user's rows
    // carries the name already, in any letter case.
    Added addGroup(qint32 user, const QString& name);
    // Deletes every row of the user in the groups, all in one transaction: a failure deletes none.
    void removeGroups(qint32 user, const QVariantList& groups);

    // Adds an activity under the group text and the name as typed, with the MET (0 for none);
    // refused when the name is blank or when the group (compared trimmed) holds the name (trimmed)
    // already, in any letter case. The added row comes back as stored.
    struct AddedActivity
    {
        Added outcome = Added::Added;
        Activity activity;
    };
    AddedActivity addActivity(qint32 user, const QVariant& group, const QString& name, std::optional<double> met);
    // Deletes the user's activity row with the key; false when it is gone.
    bool removeActivity(qint32 user, qint64 key);

private:
    QSqlDatabase m_db;
};

} // namespace Korvane
