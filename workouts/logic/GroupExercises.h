#pragma once

#include "WorkoutKind.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Korvane {

// The exercises of a user's group of one kind.
namespace GroupExercises {

// The longest exercise name stored.
constexpr int NameWidth = 30;

enum class Order
{
    ByName, // ascending by name
    Stored, // in the order the rows were stored
};

// The names of the user's exercises in the group, trimmed.
QStringList names(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, Order order);

// The same rows as list lines: the name, and after a tab the picture mark when the exercise has
// a picture.
QStringList markedLines(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, Order order);
// The mark of an exercise that has a picture.
QString pictureMark();
// A list line's first field, the exercise's name, and its second, the mark; a missing field is empty.
QString nameOfLine(const QString& line);
QString markOfLine(const QString& line);

enum class Added
{
    Stored,
    Blank,   // nothing but blanks was typed
    NoGroup, // no group was chosen
    Exists,  // the group holds an exercise of the name it would be stored as
};

struct AddResult
{
    Added outcome;
    QString name; // the name as stored (or as it would have been)
};

// Adds an exercise to the group under the typed name, trimmed and cut to the column's width.
AddResult add(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, const QString& typed);

// Stores a row of the name under the group, both exactly as given.
void insert(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, const QString& name);
// Adds each exercise (group, then name) the user's group does not hold yet, as add() would, reading
// the user's exercises once.
void addMissing(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QList<QPair<QString, QString>>& typed);

// Deletes one of the user's rows of the group whose exercise is listed as the name; false when no
// row holds it.
bool remove(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const QString& group, const QString& name);

} // namespace GroupExercises
} // namespace Korvane
