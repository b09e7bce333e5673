#pragma once

#include "WorkoutKind.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Korvane {

// The order in which a value list is offered.
enum class ValueOrder
{
    Stored,  // as the values were stored
    ByValue, // ascending by value: numbers as numbers, texts as texts (letter case not counting)
};

// One of the fifteen value lists behind the grids' value columns: the distinct values of one column
// of the user's rows of one table.
struct ValueList
{
    // What the "New Value" box must hold to be added.
    enum class Input
    {
        Numeric,  // a number
        NotEmpty, // some text besides blanks
    };
    // How an added value is stored.
    enum class Storage
    {
        Integer, // a whole number (a fraction goes to the nearest, a half to the even neighbour)
        Number,  // the number the text spells
        Text,    // the text without the blanks around it, cut to the list's width
    };

    WorkoutKind kind;
    qint32 column; // the grid column: 1 the first value column
    const char* table;
    const char* valueColumn;
    const char* ownerColumn;
    Input input;
    Storage storage;
    bool nullAsZero; // a missing value is listed as "0" rather than as an empty line
    // How many digits or characters the "New Value" box takes in the main program, the design
    // library and the exercise-entry library.
    int positions[3];

    // The grid's number of the column's drop-down.
    qint16 listNumber() const { return static_cast<qint16>(column + 1); }
    // This deliverable's mask of the box ("#" one digit, "&" any character), and its width: the
    // longest value that can be typed and stored.
    QString mask() const;
    int width() const;
};

namespace ValueLists {

// The list of a kind's grid column; nullptr when the kind's grid has no such value column.
const ValueList* find(WorkoutKind kind, qint32 column);

// The user's values as the window lists them: each once (letter case not counting), in the order
// asked for (a missing value first when sorted), trimmed; a missing value as an empty line or "0".
QStringList values(const QSqlDatabase& db, const ValueList& list, qint32 user, ValueOrder order = ValueOrder::Stored);

enum class Added
{
    Stored,
    Refused,       // the text fails the list's input test
    AlreadyListed, // the value the text would be stored as is listed already
};

// Adds the typed value as a row of the user's.
Added add(const QSqlDatabase& db, const ValueList& list, qint32 user, const QString& text);

// Adds each typed value as add() would, reading the user's values once: for many values at a time.
void addMissing(const QSqlDatabase& db, const ValueList& list, qint32 user, const QStringList& texts);

// Deletes one of the user's rows whose value is listed as the entry; false when no row holds it.
bool remove(const QSqlDatabase& db, const ValueList& list, qint32 user, const QString& entry);

} // namespace ValueLists
} // namespace Korvane
